#pragma once
// The one exception type of the program: a routine's failure with its text
// and, for failures raised by the drawing and sound layer, the result code.

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>

#include "common/core/any.hpp"

namespace qv7 {

class FAILURE : public std::runtime_error {
 public:
  explicit FAILURE(const std::string& text, std::optional<std::int32_t> code = std::nullopt);

  ~FAILURE() override;

  std::optional<std::int32_t> code;
};

// The failures of the checked containers' accesses. Their texts are built
// here, once, rather than in every instantiation of every container: an
// access then inlines to a compare and a call.
[[noreturn, gnu::cold]] void fail_list_cursor(std::int32_t position);
[[noreturn, gnu::cold]] void fail_empty_list_item();
[[noreturn, gnu::cold]] void fail_list_item(std::int32_t index, std::int32_t count);
[[noreturn, gnu::cold]] void fail_array_index(std::int32_t index, std::int32_t lower, std::int32_t upper);
[[noreturn, gnu::cold]] void fail_map_size(std::int32_t width, std::int32_t height);
[[noreturn, gnu::cold]] void fail_map_position(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height);
[[noreturn, gnu::cold]] void fail_map_item(std::int32_t index, std::int32_t upper);

// The object a reference names; a Void reference is a failure of the caller.
template <class T>
T& must(const ref<T>& target) {
  if (!target) throw FAILURE("Void target");
  return *target;
}

// The text of the failure being handled, for loggers called inside a catch.
std::string current_failure_text();

}  // namespace qv7
