// The loss test of the drawing surfaces, their rebuild, and the map sheets.
#include "common/core/failure.hpp"
#include "game/map_drawing/game_draw_window.hpp"
#include "platform/dd/dd_flags.hpp"
#include "platform/dd/dd_result.hpp"
#include "platform/dd/direct_draw.hpp"
#include "platform/dd/surface.hpp"
#include "platform/fs/fs.hpp"
#include "window/sprite_array.hpp"

namespace qv7::game {

bool GAME_DRAW_WINDOW::lost_surfaces() {
  try {
    // The list holds the addresses of the members, so no surface is copied or kept alive by the
    // test. The first lost one ends the search, since a single loss is enough to rebuild them all.
    for (const std::shared_ptr<plat::Surface>* surface :
         {&primary_surface_, &map_surface_, &buffer_surface_, &map_buffer_surface_, &war_map_buffer_surface_,
          &tile_outline_surface_, &tile_surface_, &national_tile_surface_, &unit_surface_, &river_surface_,
          &terrain_surface_, &resource_surface_, &light_tile_surface_, &light_river_surface_,
          &light_terrain_surface_, &light_resource_surface_, &weather_border_surface_,
          &light_weather_border_surface_, &storm_surface_, &border_surface_, &resource_flag_surface_,
          &three_d_flag_surface_, &military_flag_surface_, &resource_strength_surface_, &strength_surface_,
          &resource_level_surface_, &unit_level_surface_, &mode_surface_, &activation_surface_,
          &resource_silhouettes_surface_, &unit_silhouettes_surface_, &counter_surface_, &selection_surface_,
          &explosion_surface_}) {
      // A surface not made yet (no game screen, or a sheet not loaded) is not lost.
      if (*surface && (*surface)->is_lost() == plat::DDERR_SURFACELOST) return true;
    }
    // The mirrored twins are rebuilt with their sheets, so a lost twin must
    // start the rebuild too; flat counters have none.
    for (const std::shared_ptr<plat::Surface>* twin :
         {&unit_mirrored_surface_, &three_d_flag_mirrored_surface_, &unit_silhouettes_mirrored_surface_})
      if (*twin && (*twin)->is_lost() == plat::DDERR_SURFACELOST) return true;
    return false;
  } catch (...) {
    rescue("lost_surfaces");
  }
}

void GAME_DRAW_WINDOW::restore_lost_surfaces() {
  try {
    // The old surfaces go before new ones are made. The screen and map surfaces follow, and the
    // sheets are loaded last.
    release_surfaces();
    initialize_primary_surface();
    initialize_buffer_surface();
    initialize_map_buffer_surface();
    initialize_map_surface();
    initialize_war_map_buffer_surface();
    // This has its own handler, so a sheet that fails to load is first reported under the name
    // refresh_surfaces.
    refresh_surfaces();
  } catch (...) {
    rescue("restore_lost_surfaces");
  }
}

std::string GAME_DRAW_WINDOW::sheet_host_path(const std::string& file) {
  const std::optional<std::string> entry = bitmap_file_path(file);
  // A missing entry stops here with the file's name, before a surface is created.
  if (!entry) throw FAILURE("Could not find " + file);
  return plat::host_path(execution_path() + *entry);
}

void GAME_DRAW_WINDOW::load_sheet(const std::string& file, std::int32_t cell_width, std::int32_t cell_height,
                                  std::shared_ptr<plat::Surface>& surface, ref<window::SPRITE_ARRAY>* sprites) {
  // The old surface is let go first. If the file cannot be found the member stays empty, which
  // lost_surfaces counts as not lost.
  surface.reset();
  // The size is left at 0 by 0 because it comes from the file; the real width and height are read
  // back from the surface below. The pixels live in system memory.
  const plat::SurfaceDesc desc{plat::DDSD_CAPS, plat::DDSCAPS_OFFSCREENPLAIN | plat::DDSCAPS_SYSTEMMEMORY, 0, 0};
  std::int32_t result = must(dd_).create_surface_from_file(sheet_host_path(file), desc, surface, cell_width);
  if (result != plat::DD_OK) throw FAILURE("Could not load " + file, result);
  // The colour of the sheet's top-left pixel is transparent everywhere in it.
  const std::uint32_t key = surface->bitmap()->top_left_pixel();
  // Both ends of the key range are the same value, so exactly one colour is left out when the
  // sheet is the source of a blit.
  result = surface->set_color_key(plat::DDCKEY_SRCBLT, plat::ColorKey{key, key});
  if (result != plat::DD_OK) throw FAILURE("Could not set the colour key of " + file, result);
  // Null is passed for sheets that borrow the cells of another sheet, as the light and mirrored
  // ones do, and for the outline, which has a single sprite. Otherwise a new array replaces the
  // old one on each load, so a cell kept from before a reload belongs to the old array.
  if (!sprites) return;
  *sprites = std::make_shared<window::SPRITE_ARRAY>();
  (*sprites)->make(surface->width(), surface->height(), cell_width, cell_height);
}

void GAME_DRAW_WINDOW::refresh_surfaces() {
  try {
    // The loads run in order, and the first failure skips the rest of the list.
    load_sheet("tile_outline.bmp", 128, 64, tile_outline_surface_, nullptr);
    tile_outline_sprite = std::make_shared<window::SPRITE>();
    // One sprite covers the whole outline surface, starting at its top-left corner.
    tile_outline_sprite->make(tile_outline_surface_->width(), tile_outline_surface_->height(), 0, 0);
    load_sheet("tile_sprites.bmp", 128, 64, tile_surface_, &tile_sprite_array);
    load_sheet("national_tile_sprites.bmp", 128, 64, national_tile_surface_, &national_tile_sprite_array);
    // The choice is made once per call, so after a change of three_d_units the sheets fit the
    // setting only when this has run again. Both kinds use cells of 77 by 71, which keeps the
    // placement in draw_sprite valid for either.
    if (three_d_units) {
      load_sheet("unit_sprites_3d.bmp", 77, 71, unit_surface_, &unit_sprite_array);
      load_sheet("unit_sprites_3d_mirrored.bmp", 77, 71, unit_mirrored_surface_, nullptr);
    } else {
      load_sheet("unit_sprites_military.bmp", 77, 71, unit_surface_, &unit_sprite_array);
      // Flat counters have no mirrored sheet. Emptying the member keeps a twin from an earlier 3D
      // load out of the loss test.
      unit_mirrored_surface_.reset();
    }
    load_sheet("river_sprites.bmp", 128, 64, river_surface_, &river_sprite_array);
    load_sheet("terrain_sprites.bmp", 128, 64, terrain_surface_, &terrain_sprite_array);
    // 77 is the tile's 64 rows plus the 13 that draw_sprite lifts above the tile; the light and
    // silhouette sheets need the same height.
    load_sheet("resource_sprites.bmp", 128, 77, resource_surface_, &resource_sprite_array);
    // The light sheets get no array: draw_sprite cuts them with the cells of the normal sheet, so
    // cell 12 must show the same tile in both files.
    load_sheet("light_tile_sprites.bmp", 128, 64, light_tile_surface_, nullptr);
    load_sheet("light_river_sprites.bmp", 128, 64, light_river_surface_, nullptr);
    load_sheet("light_terrain_sprites.bmp", 128, 64, light_terrain_surface_, nullptr);
    load_sheet("light_resource_sprites.bmp", 128, 77, light_resource_surface_, nullptr);
    load_sheet("weather_border_sprites.bmp", 128, 64, weather_border_surface_, &weather_border_sprite_array);
    load_sheet("light_weather_border_sprites.bmp", 128, 64, light_weather_border_surface_, nullptr);
    load_sheet("storm_sprites.bmp", 128, 64, storm_surface_, &storm_sprite_array);
    load_sheet("border_sprites.bmp", 128, 64, border_surface_, &border_sprite_array);
    load_sheet("flag_sprites.bmp", 37, 36, resource_flag_surface_, &resource_flag_sprite_array);
    // The same file is loaded a second time on purpose of placement: sheet_of knows a sheet by its
    // surface, and flags on resources sit 24 pixels in while those of units sit 30 or 58 in.
    load_sheet("flag_sprites.bmp", 37, 36, three_d_flag_surface_, &three_d_flag_sprite_array);
    // Loaded in both unit modes, though draw_sprite turns to it only with 3D units.
    load_sheet("flag_sprites_mirrored.bmp", 37, 36, three_d_flag_mirrored_surface_, nullptr);
    load_sheet("military_flag_sprites.bmp", 34, 22, military_flag_surface_, &military_flag_sprite_array);
    load_sheet("resource_strength_sprites.bmp", 22, 23, resource_strength_surface_,
               &resource_strength_sprite_array);
    load_sheet("strength_sprites.bmp", 18, 17, strength_surface_, &strength_sprite_array);
    load_sheet("resource_level_sprites.bmp", 14, 12, resource_level_surface_, &resource_level_sprite_array);
    // The height of 9 is what the bands in draw_sprite count in; another cell height would move
    // their limits of 45 and 90.
    load_sheet("unit_level_sprites.bmp", 10, 9, unit_level_surface_, &unit_level_sprite_array);
    load_sheet("mode_sprites.bmp", 14, 12, mode_surface_, &mode_sprite_array);
    load_sheet("activation_sprites.bmp", 18, 21, activation_surface_, &activation_sprite_array);
    load_sheet("resource_silhouettes_sprites.bmp", 128, 77, resource_silhouettes_surface_,
               &resource_silhouettes_sprite_array);
    // Must follow the same setting as the unit sheets above, since a silhouette is placed and
    // mirrored just like its unit.
    if (three_d_units) {
      load_sheet("unit_silhouettes_sprites_3d.bmp", 77, 71, unit_silhouettes_surface_,
                 &unit_silhouettes_sprite_array);
      load_sheet("unit_silhouettes_sprites_3d_mirrored.bmp", 77, 71, unit_silhouettes_mirrored_surface_, nullptr);
    } else {
      load_sheet("unit_silhouettes_sprites_military.bmp", 77, 71, unit_silhouettes_surface_,
                 &unit_silhouettes_sprite_array);
      unit_silhouettes_mirrored_surface_.reset();
    }
    // These last three sheets have cells of exactly one tile, so on the map surface they are drawn
    // at the tile's corner without a shift.
    load_sheet("counter_sprites.bmp", 128, 64, counter_surface_, &counter_sprite_array);
    load_sheet("selection_sprites.bmp", 128, 64, selection_surface_, &selection_sprite_array);
    load_sheet("explosion_sprites.bmp", 128, 64, explosion_surface_, &explosion_sprite_array);
  } catch (...) {
    rescue("refresh_surfaces");
  }
}

}  // namespace qv7::game
