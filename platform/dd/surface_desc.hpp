#pragma once
#include <cstdint>

namespace plat {

// What a surface is asked to be: flags (DDSD_*) say which fields count.
struct SurfaceDesc {
  std::uint32_t flags = 0;
  std::uint32_t caps = 0;
  std::int32_t width = 0;
  std::int32_t height = 0;
};

}  // namespace plat
