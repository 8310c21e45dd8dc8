// The sprite sheets of the map display: each a surface keyed by its top-left
// pixel with the cells cut from it, loaded when a campaign is created or
// opened and again after a display change or a surface loss.

#include <algorithm>

#include "common/core/failure.hpp"
#include "editor/display/composite_editor_window.hpp"
#include "editor/display/editor_menu_items.hpp"
#include "platform/dd/dd_flags.hpp"
#include "platform/dd/dd_result.hpp"
#include "platform/dd/direct_draw.hpp"
#include "platform/dd/surface.hpp"
#include "platform/fs/fs.hpp"
#include "platform/gfx/bitmap.hpp"
#include "platform/gfx/dc.hpp"
#include "window/sprite_array.hpp"

namespace qv7::editor {

// Loads the sheets that the map and the sprite palette draw from. Each initialize method names its
// bitmap, cell size and palette layer, and load_sheet makes the surface, sets its colour key and
// has the cells cut. Sheets whose layer is checked in the menu also become the current sprite
// surface and array, which the palette shares. refresh_surfaces runs the loaders in turn to
// replace everything. The mini map tiles go another way, as a bitmap selected into a device
// context. The bitmap path list must be filled first.
void COMPOSITE_EDITOR_WINDOW::load_sheet(SHEET& sheet, const std::string& bitmap_name, std::int32_t cell_width,
                                         std::int32_t cell_height, std::int32_t layer_item) {
  // Dropped before anything can fail, so a failed load leaves the sheet without a surface and not
  // with the old one.
  sheet.surface.reset();
  const std::string path = execution_path() + bitmap_file_path(bitmap_name);
  // Opened at its own size, not read: the pixels are read as cells are
  // drawn, each kept with its column of cells.
  const plat::SurfaceDesc desc{plat::DDSD_CAPS, plat::DDSCAPS_OFFSCREENPLAIN, 0, 0};
  std::shared_ptr<plat::Surface> surface;
  const std::int32_t result =
      dd()->create_surface_from_file(plat::host_path(path), desc, surface, std::max(cell_width, 0));
  // A file that could not be read gets a message with its full path; other failures carry the
  // DirectDraw result.
  if (result == plat::DDERR_NOTFOUND) throw FAILURE("Could not read " + path);
  if (result != plat::DD_OK) throw FAILURE("Could not make the surface of " + bitmap_name, result);
  const plat::Bitmap* bitmap = surface->bitmap().get();
  // The key is the top-left pixel in the surface's own format, as the
  // game's sheets have it: a colour whose red and blue differ stays
  // transparent.
  const std::uint32_t key = bitmap->top_left_pixel();
  // The low and high ends of the key range are equal, so exactly one colour is transparent in
  // source-keyed blits.
  surface->set_color_key(plat::DDCKEY_SRCBLT, {key, key});
  // Stored after the key is set, so the sheet does not hold a surface without its key.
  sheet.surface = surface;
  // The cell width has three cases: above 0 it is the size of a cell, 0 makes one cell of the
  // whole bitmap, and below 0 no array is made and sheet.sprites stays as it was.
  if (cell_width > 0) {
    auto sprites = std::make_shared<window::SPRITE_ARRAY>();
    sprites->make(bitmap->width(), bitmap->height(), cell_width, cell_height);
    sheet.sprites = sprites;
  } else if (cell_width == 0) {
    // A sheet of one sprite: the whole bitmap.
    auto sprites = std::make_shared<window::SPRITE_ARRAY>();
    sprites->make(bitmap->width(), bitmap->height(), bitmap->width(), bitmap->height());
    sheet.sprites = sprites;
  }
  // Item 0 marks a sheet that does not serve the palette. For the checked layer both palette
  // members must follow the reload, or they would go on pointing at the replaced surface and
  // cells.
  if (layer_item != 0 && menu_checked(layer_item)) {
    current_sprite_surface_ = surface;
    current_sprite_array_ = sheet.sprites;
  }
}

void COMPOSITE_EDITOR_WINDOW::initialize_tile_outline_surface() {
  try {
    // Cell width 0: the whole bitmap is the one outline.
    load_sheet(tile_outline_, "tile_outline.bmp", 0, 0, 0);
  } catch (...) {
    rescue("initialize_tile_outline_surface");
  }
}

void COMPOSITE_EDITOR_WINDOW::initialize_tile_surface() {
  try {
    // 128 by 64 is the tile size that the map copies count in, so these cells fill a tile exactly.
    load_sheet(tile_, "tile_sprites.bmp", 128, 64, tile_layer_item);
  } catch (...) {
    rescue("initialize_tile_surface");
  }
}

void COMPOSITE_EDITOR_WINDOW::initialize_national_tile_surface() {
  try {
    load_sheet(national_tile_, "national_tile_sprites.bmp", 128, 64, 0);
  } catch (...) {
    rescue("initialize_national_tile_surface");
  }
}

void COMPOSITE_EDITOR_WINDOW::initialize_unit_surface() {
  try {
    // The menu picks the picture set, so a change of that item shows after this loader has run
    // again. Both sets use cells of 77 by 71.
    const bool three_d = menu_checked(three_d_units_item);
    load_sheet(unit_, three_d ? "unit_sprites_3d.bmp" : "unit_sprites_military.bmp", 77, 71, unit_layer_item);
    // The mirrored sheet belongs to the 3D set; with the military set it is neither loaded nor
    // cleared here.
    if (three_d) initialize_unit_mirrored_surface();
  } catch (...) {
    rescue("initialize_unit_surface");
  }
}

void COMPOSITE_EDITOR_WINDOW::initialize_unit_mirrored_surface() {
  try {
    // -1 asks for the surface alone, without a cell array of its own.
    load_sheet(unit_mirrored_, "unit_sprites_3d_mirrored.bmp", -1, -1, 0);
  } catch (...) {
    rescue("initialize_unit_mirrored_surface");
  }
}

void COMPOSITE_EDITOR_WINDOW::initialize_river_surface() {
  try {
    load_sheet(river_, "river_sprites.bmp", 128, 64, river_layer_item);
  } catch (...) {
    rescue("initialize_river_surface");
  }
}

void COMPOSITE_EDITOR_WINDOW::initialize_terrain_surface() {
  try {
    load_sheet(terrain_, "terrain_sprites.bmp", 128, 64, terrain_layer_item);
  } catch (...) {
    rescue("initialize_terrain_surface");
  }
}

void COMPOSITE_EDITOR_WINDOW::initialize_resource_surface() {
  try {
    // 77 is the tile height of 64 plus the 13 pixels by which these pictures rise above their
    // tile. draw_map_entry_to_screen copies the same 13 pixels, so the two numbers must change
    // together.
    load_sheet(resource_, "resource_sprites.bmp", 128, 77, resource_layer_item);
  } catch (...) {
    rescue("initialize_resource_surface");
  }
}

void COMPOSITE_EDITOR_WINDOW::initialize_weather_border_surface() {
  try {
    load_sheet(weather_border_, "weather_border_sprites.bmp", 128, 64, 0);
    // The weather layer has no palette sheet.
    if (menu_checked(40031)) {
      // Surface and array are emptied together, so that the palette does not go on showing the
      // sheet of the layer edited before.
      current_sprite_surface_.reset();
      current_sprite_array_.reset();
    }
  } catch (...) {
    rescue("initialize_weather_border_surface");
  }
}

void COMPOSITE_EDITOR_WINDOW::initialize_border_surface() {
  try {
    load_sheet(border_, "border_sprites.bmp", 128, 64, 0);
  } catch (...) {
    rescue("initialize_border_surface");
  }
}

void COMPOSITE_EDITOR_WINDOW::initialize_resource_flag_surface() {
  try {
    load_sheet(resource_flag_, "flag_sprites.bmp", 37, 36, 0);
  } catch (...) {
    rescue("initialize_resource_flag_surface");
  }
}

void COMPOSITE_EDITOR_WINDOW::initialize_three_d_flag_surface() {
  try {
    // The same bitmap and cell size as the resource flags, but in a sheet of its own, so either
    // can be reloaded or replaced alone.
    load_sheet(three_d_flag_, "flag_sprites.bmp", 37, 36, 0);
    // Loaded along with the upright flags, so callers need just the one call to have both.
    initialize_three_d_flag_mirrored_surface();
  } catch (...) {
    rescue("initialize_three_d_flag_surface");
  }
}

void COMPOSITE_EDITOR_WINDOW::initialize_three_d_flag_mirrored_surface() {
  try {
    load_sheet(three_d_flag_mirrored_, "flag_sprites_mirrored.bmp", -1, -1, 0);
  } catch (...) {
    rescue("initialize_three_d_flag_mirrored_surface");
  }
}

void COMPOSITE_EDITOR_WINDOW::initialize_military_flag_surface() {
  try {
    load_sheet(military_flag_, "military_flag_sprites.bmp", 34, 22, 0);
  } catch (...) {
    rescue("initialize_military_flag_surface");
  }
}

void COMPOSITE_EDITOR_WINDOW::initialize_strength_surface() {
  try {
    load_sheet(strength_, "strength_sprites.bmp", 18, 17, 0);
  } catch (...) {
    rescue("initialize_strength_surface");
  }
}

void COMPOSITE_EDITOR_WINDOW::initialize_resource_level_surface() {
  try {
    load_sheet(resource_level_, "resource_level_sprites.bmp", 14, 12, 0);
  } catch (...) {
    rescue("initialize_resource_level_surface");
  }
}

void COMPOSITE_EDITOR_WINDOW::initialize_unit_level_surface() {
  try {
    load_sheet(unit_level_, "unit_level_sprites.bmp", 10, 9, 0);
  } catch (...) {
    rescue("initialize_unit_level_surface");
  }
}

void COMPOSITE_EDITOR_WINDOW::initialize_mode_surface() {
  try {
    load_sheet(mode_, "mode_sprites.bmp", 14, 12, 0);
  } catch (...) {
    rescue("initialize_mode_surface");
  }
}

void COMPOSITE_EDITOR_WINDOW::initialize_counter_surface() {
  try {
    load_sheet(counter_, "counter_sprites.bmp", 128, 64, 0);
  } catch (...) {
    rescue("initialize_counter_surface");
  }
}

void COMPOSITE_EDITOR_WINDOW::initialize_mini_tile_dc() {
  try {
    // The old context goes first; if the file cannot be read, mini_tile_dc_ stays empty.
    mini_tile_dc_.reset();
    const std::string path = execution_path() + bitmap_file_path("mini_tile_sprites.bmp");
    auto bitmap = plat::Bitmap::load_bmp(plat::host_path(path));
    // load_bmp gives null when it has no bitmap to return, and the throw keeps that null out of
    // the member and the context.
    if (!bitmap) throw FAILURE("Could not read " + path);
    // The member keeps the bitmap alive for as long as the context has it selected.
    mini_tile_bitmap_ = bitmap;
    mini_tile_dc_ = std::make_shared<plat::Dc>();
    mini_tile_dc_->select_bitmap(mini_tile_bitmap_);
    auto sprites = std::make_shared<window::SPRITE_ARRAY>();
    // Cells of 4 by 2 pixels keep the two to one shape of the 128 by 64 map tiles.
    sprites->make(bitmap->width(), bitmap->height(), 4, 2);
    mini_tile_sprite_array_ = sprites;
  } catch (...) {
    rescue("initialize_mini_tile_dc");
  }
}

// Each loader puts a new surface in its sheet. A surface pointer copied from a sheet before this
// call still refers to the old surface and has to be fetched again.
void COMPOSITE_EDITOR_WINDOW::refresh_surfaces() {
  try {
    // Each loader sets the palette's sheet only for its own checked layer,
    // so the palette ends on the sheet of the layer being edited.
    initialize_tile_outline_surface();
    initialize_tile_surface();
    initialize_national_tile_surface();
    // Brings the mirrored unit sheet with it when 3D units are on, and the 3D flag loader below
    // brings its mirrored sheet, which is why neither is listed here.
    initialize_unit_surface();
    initialize_river_surface();
    initialize_terrain_surface();
    initialize_resource_surface();
    initialize_weather_border_surface();
    initialize_border_surface();
    initialize_resource_flag_surface();
    initialize_three_d_flag_surface();
    initialize_military_flag_surface();
    initialize_strength_surface();
    initialize_resource_level_surface();
    initialize_unit_level_surface();
    initialize_mode_surface();
    initialize_counter_surface();
    initialize_filled_tile_surface();
    initialize_yellow_tile_outline_surface();
    initialize_mini_tile_dc();
  } catch (...) {
    rescue("refresh_surfaces");
  }
}

}  // namespace qv7::editor
