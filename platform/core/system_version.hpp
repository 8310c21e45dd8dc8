#pragma once
// The operating system's version as the error log shows it: major.minor.build,
// taken from the kernel release (uname).

#include <cstdint>
#include <string>

namespace plat {

struct SystemVersion {
  std::uint32_t major = 0;
  std::uint32_t minor = 0;
  std::uint32_t build = 0;
  // "major.minor.build"
  std::string text() const;
};

// The first three dot-separated numbers of a release text such as
// "6.1.0-18-amd64" (6, 1, 0); missing numbers are 0.
SystemVersion parse_kernel_release(const std::string& release);
SystemVersion system_version();

}  // namespace plat
