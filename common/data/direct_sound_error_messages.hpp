#pragma once
// Names of DirectSound result codes. Whether a code is in the table decides how the
// error log treats a failure that carries it.

#include <cstdint>
#include <string>
#include <unordered_map>

namespace qv7 {

struct DIRECT_SOUND_ERROR_MESSAGES {
  // Code (32-bit, with its sign) to lower-case name; made once.
  static const std::unordered_map<std::int32_t, std::string>& error_name_table();
};

}  // namespace qv7
