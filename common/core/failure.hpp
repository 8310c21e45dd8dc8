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

  std::optional<std::int32_t> code;
};

// The object a reference names; a Void reference is a failure of the caller.
template <class T>
T& must(const ref<T>& target) {
  if (!target) throw FAILURE("Void target");
  return *target;
}

// The text of the failure being handled, for loggers called inside a catch.
std::string current_failure_text();

}  // namespace qv7
