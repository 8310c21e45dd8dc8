/*
 * Bit values that DirectDraw and Surface test in the flags and caps handed to them. Values repeat
 * between the groups: 0x1 is DDSD_CAPS, DDBLTFAST_SRCCOLORKEY and DDSCL_FULLSCREEN. A bit
 * therefore has a meaning only together with the argument it is passed in.
 */
#pragma once
#include <cstdint>

namespace plat {

// Surface description fields present.
inline constexpr std::uint32_t DDSD_CAPS = 0x1;
inline constexpr std::uint32_t DDSD_HEIGHT = 0x2;
inline constexpr std::uint32_t DDSD_WIDTH = 0x4;
// Surface capabilities.
inline constexpr std::uint32_t DDSCAPS_OFFSCREENPLAIN = 0x40;
inline constexpr std::uint32_t DDSCAPS_PRIMARYSURFACE = 0x200;
inline constexpr std::uint32_t DDSCAPS_SYSTEMMEMORY = 0x800;
inline constexpr std::uint32_t DDSCAPS_VIDEOMEMORY = 0x4000;
// Colour key kinds.
inline constexpr std::uint32_t DDCKEY_SRCBLT = 0x8;
// Fast copy flags.
inline constexpr std::uint32_t DDBLTFAST_NOCOLORKEY = 0x0;
// DDBLTFAST_NOCOLORKEY is zero and has no bit to test, so blt_fast looks for this one and copies
// unkeyed without it.
inline constexpr std::uint32_t DDBLTFAST_SRCCOLORKEY = 0x1;
inline constexpr std::uint32_t DDBLTFAST_WAIT = 0x10;
// Copy flags.
inline constexpr std::uint32_t DDBLT_COLORFILL = 0x400;
inline constexpr std::uint32_t DDBLT_KEYSRC = 0x8000;
inline constexpr std::uint32_t DDBLT_WAIT = 0x1000000;
// Cooperative levels.
inline constexpr std::uint32_t DDSCL_FULLSCREEN = 0x1;
inline constexpr std::uint32_t DDSCL_ALLOWREBOOT = 0x2;
inline constexpr std::uint32_t DDSCL_NORMAL = 0x8;
inline constexpr std::uint32_t DDSCL_EXCLUSIVE = 0x10;

}  // namespace plat
