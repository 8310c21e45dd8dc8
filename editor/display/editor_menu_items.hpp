#pragma once
// The command ids of the editor's menu items that the window's drawing,
// status texts and dialogs test or check.

#include <cstdint>

namespace qv7::editor {

inline constexpr std::int32_t unlock_scroll_item = 40022;
inline constexpr std::int32_t select_item = 40024;
inline constexpr std::int32_t remove_item = 40025;
inline constexpr std::int32_t tile_layer_item = 40026;
inline constexpr std::int32_t river_layer_item = 40027;
inline constexpr std::int32_t terrain_layer_item = 40028;
inline constexpr std::int32_t resource_layer_item = 40029;
inline constexpr std::int32_t unit_layer_item = 40030;
inline constexpr std::int32_t weather_layer_item = 40031;
inline constexpr std::int32_t grid_item = 40042;
inline constexpr std::int32_t all_layers_item = 40043;
inline constexpr std::int32_t national_colors_item = 40044;
inline constexpr std::int32_t borders_item = 40045;
inline constexpr std::int32_t three_d_units_item = 40050;
inline constexpr std::int32_t military_units_item = 40051;

}  // namespace qv7::editor
