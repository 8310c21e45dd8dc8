#pragma once
// The cell sizes of the button strips and sprite sheets that several dialogs
// cut their pictures from.

#include <cstdint>

namespace qv7::game {

// Button strips, one cell per button state side by side: menu_buttons.bmp
// and small_menu_buttons.bmp.
inline constexpr std::int32_t menu_button_cell_width = 219, menu_button_cell_height = 40;
inline constexpr std::int32_t small_menu_button_cell_width = 100, small_menu_button_cell_height = 36;

// The map sheets: tiles, terrain and rivers share the tile cell; resources
// are as wide and taller.
inline constexpr std::int32_t tile_cell_width = 128, tile_cell_height = 64;
inline constexpr std::int32_t resource_cell_height = 77;
// The small resource pictures of the war map and the reports.
inline constexpr std::int32_t small_resource_cell = 31;
// The activation markers over the small maps.
inline constexpr std::int32_t activation_marker_cell_width = 18, activation_marker_cell_height = 21;

// The pictures of a unit's panel: counter, unit, flags and level digits.
inline constexpr std::int32_t counter_cell_width = 128, counter_cell_height = 64;
inline constexpr std::int32_t unit_cell_width = 77, unit_cell_height = 71;
inline constexpr std::int32_t three_d_flag_cell_width = 37, three_d_flag_cell_height = 36;
inline constexpr std::int32_t military_flag_cell_width = 34, military_flag_cell_height = 22;
inline constexpr std::int32_t level_cell_width = 10, level_cell_height = 9;

}  // namespace qv7::game
