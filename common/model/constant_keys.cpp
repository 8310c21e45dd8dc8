/*
 * Turns a code into a table index and returns the key found there.
 */
#include "common/model/constant_keys.hpp"

#include "common/core/failure.hpp"

namespace qv7 {

std::string constant_key(const char* const* keys, std::size_t count, std::int32_t first, std::int32_t code) {
  // Widened to 64 bits so the subtraction cannot overflow. With first 5, code 7 gives index 2.
  const std::int64_t at = static_cast<std::int64_t>(code) - first;
  if (at < 0 || at >= static_cast<std::int64_t>(count))
    throw FAILURE("Code " + std::to_string(code) + " has no key");
  return keys[at];
}

}  // namespace qv7
