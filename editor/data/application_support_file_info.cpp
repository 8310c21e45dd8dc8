/*
 * Answers the list of files that must stand beside the editor, as one shared string array. The
 * names are written as a plain vector first and turned into the ARRAY the base class asks for on
 * the first call; later calls return that same array, so a caller that changed an element would
 * change it for everyone.
 */
#include "editor/data/application_support_file_info.hpp"

#include <vector>

#include "common/core/array.hpp"

namespace qv7::editor {

const ref<ARRAY<std::string>>& APPLICATION_SUPPORT_FILE_INFO::support_files() const {
  // The entries add up as 36 bitmaps, 5 snf files, 7 inf files, the localization text, 16 event
  // templates, 11 AI templates and the settings file: 77. Each "\\" is a single backslash in the
  // stored name. Keep the comma after each name, because C++ joins neighbouring string literals
  // and a lost comma would merge two names into one without an error.
  static const std::vector<std::string> entries = {
    "Bitmaps\\activation_sprites.bmp", "Bitmaps\\border_sprites.bmp", "Bitmaps\\counter_sprites.bmp",
    "Bitmaps\\explosion_sprites.bmp", "Bitmaps\\filled_tile.bmp", "Bitmaps\\flag_sprites.bmp",
    "Bitmaps\\flag_sprites_mirrored.bmp", "Bitmaps\\light_resource_sprites.bmp",
    "Bitmaps\\light_river_sprites.bmp", "Bitmaps\\light_terrain_sprites.bmp",
    "Bitmaps\\light_tile_sprites.bmp", "Bitmaps\\light_weather_border_sprites.bmp",
    "Bitmaps\\military_flag_sprites.bmp", "Bitmaps\\mini_tile_sprites.bmp", "Bitmaps\\mode_sprites.bmp",
    "Bitmaps\\national_tile_sprites.bmp", "Bitmaps\\resource_level_sprites.bmp",
    "Bitmaps\\resource_silhouettes_sprites.bmp", "Bitmaps\\resource_sprites.bmp",
    "Bitmaps\\resource_strength_sprites.bmp", "Bitmaps\\river_sprites.bmp", "Bitmaps\\selection_sprites.bmp",
    "Bitmaps\\strength_sprites.bmp", "Bitmaps\\terrain_sprites.bmp", "Bitmaps\\storm_sprites.bmp",
    "Bitmaps\\tile_outline.bmp", "Bitmaps\\tile_sprites.bmp", "Bitmaps\\unit_level_sprites.bmp",
    "Bitmaps\\unit_silhouettes_sprites_3d.bmp", "Bitmaps\\unit_silhouettes_sprites_3d_mirrored.bmp",
    "Bitmaps\\unit_silhouettes_sprites_military.bmp", "Bitmaps\\unit_sprites_3d.bmp",
    "Bitmaps\\unit_sprites_3d_mirrored.bmp", "Bitmaps\\unit_sprites_military.bmp",
    "Bitmaps\\weather_border_sprites.bmp", "Bitmaps\\yellow_tile_outline.bmp", "Snf\\resource.snf",
    "Snf\\river.snf", "Snf\\terrain.snf", "Snf\\tile.snf", "Snf\\unit.snf", "Inf\\build.inf",
    "Inf\\combat.inf", "Inf\\cost.inf", "Inf\\delay.inf", "Inf\\resource.inf", "Inf\\terrain.inf",
    "Inf\\movement.inf", "localization.txt", "Templates\\Events\\convoy.txt",
    "Templates\\Events\\resource.txt", "Templates\\Events\\supply.txt", "Templates\\Events\\unit.txt",
    "Templates\\Events\\free_unit.txt", "Templates\\Events\\partisan.txt", "Templates\\Events\\territory.txt",
    "Templates\\Events\\annexation.txt", "Templates\\Events\\surrender.txt",
    "Templates\\Events\\war_entry.txt", "Templates\\Events\\activation_1.txt",
    "Templates\\Events\\activation_2.txt", "Templates\\Events\\activation_3.txt",
    "Templates\\Events\\naval_loop.txt", "Templates\\Events\\victory.txt", "Templates\\Events\\popup.txt",
    "Templates\\AI\\garrison.txt", "Templates\\AI\\fortification.txt", "Templates\\AI\\offensive.txt",
    "Templates\\AI\\amphibious.txt", "Templates\\AI\\transport.txt", "Templates\\AI\\amphibious_minor.txt",
    "Templates\\AI\\transport_minor.txt", "Templates\\AI\\fleet.txt", "Templates\\AI\\diplomacy.txt",
    "Templates\\AI\\purchase.txt", "Templates\\AI\\research.txt", "editor.ini"};
  static ref<ARRAY<std::string>> files;
  // Null only until the first call has filled it; the reference returned below stays valid because
  // the variable is static.
  if (!files) files = make_string_array(entries);
  return files;
}

}  // namespace qv7::editor
