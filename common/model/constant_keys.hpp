#pragma once
// Look-up of the localization key that names an enumerated code.

#include <cstddef>
#include <cstdint>
#include <string>

namespace qv7 {

// The key of code in a table whose first entry names code first; a code
// outside the table is a FAILURE.
std::string constant_key(const char* const* keys, std::size_t count, std::int32_t first, std::int32_t code);

template <std::size_t N>
std::string constant_key(const char* const (&keys)[N], std::int32_t first, std::int32_t code) {
  return constant_key(keys, N, first, code);
}

}  // namespace qv7
