/*
 * Turns the release text that uname reports into three numbers, all 0 when uname fails.
 */
#include "platform/core/system_version.hpp"

#include <sys/utsname.h>

namespace plat {

std::string SystemVersion::text() const {
  return std::to_string(major) + "." + std::to_string(minor) + "." + std::to_string(build);
}

SystemVersion parse_kernel_release(const std::string& release) {
  std::uint32_t parts[3] = {0, 0, 0};
  std::size_t at = 0;
  for (int i = 0; i < 3; ++i) {
    if (at >= release.size() || release[at] < '0' || release[at] > '9') break;
    std::uint64_t value = 0;
    while (at < release.size() && release[at] >= '0' && release[at] <= '9') {
      // Adding digits stops once the value reaches the 32-bit maximum, so the 64-bit value cannot
      // wrap; further digits are still skipped.
      if (value < 0xFFFFFFFFull) value = value * 10 + static_cast<std::uint64_t>(release[at] - '0');
      ++at;
    }
    parts[i] = value > 0xFFFFFFFFull ? 0xFFFFFFFFu : static_cast<std::uint32_t>(value);
    // Any character but a dot ends the parse: "5.15-rc1" gives 5, 15, 0.
    if (at < release.size() && release[at] == '.') ++at;
    else break;
  }
  return {parts[0], parts[1], parts[2]};
}

SystemVersion system_version() {
  utsname names{};
  if (uname(&names) != 0) return {};
  return parse_kernel_release(names.release);
}

}  // namespace plat
