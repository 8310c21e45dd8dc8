#pragma once
// GetSystemMetrics: the screen size from the screen information and the
// constant sizes of the frame the layer stands in for (borders 4, caption
// buttons 18, menu bar 19).

#include <cstdint>

namespace plat {

inline constexpr int SM_CXSCREEN = 0;
inline constexpr int SM_CYSCREEN = 1;
inline constexpr int SM_CYMENU = 15;
inline constexpr int SM_CYSIZE = 31;
inline constexpr int SM_CXFRAME = 32;
inline constexpr int SM_CYFRAME = 33;

// 0 for an index the layer does not know.
std::int32_t get_system_metrics(int index);

}  // namespace plat
