// The sheets that follow the unit style: reloaded when the options switch
// between 3-D pictures and military symbols during a game.
#include "game/map_drawing/game_draw_window.hpp"
#include "platform/dd/surface.hpp"

namespace qv7::game {

void GAME_DRAW_WINDOW::initialize_unit_surface() {
  try {
    if (three_d_units) {
      load_sheet("unit_sprites_3d.bmp", 77, 71, unit_surface_, &unit_sprite_array);
      load_sheet("unit_sprites_3d_mirrored.bmp", 77, 71, unit_mirrored_surface_, nullptr);
    } else {
      unit_mirrored_surface_.reset();
      load_sheet("unit_sprites_military.bmp", 77, 71, unit_surface_, &unit_sprite_array);
    }
  } catch (...) {
    rescue("initialize_unit_surface");
  }
}

void GAME_DRAW_WINDOW::initialize_unit_silhouettes_surface() {
  try {
    if (three_d_units) {
      load_sheet("unit_silhouettes_sprites_3d.bmp", 77, 71, unit_silhouettes_surface_, &unit_silhouettes_sprite_array);
      load_sheet("unit_silhouettes_sprites_3d_mirrored.bmp", 77, 71, unit_silhouettes_mirrored_surface_, nullptr);
    } else {
      unit_silhouettes_mirrored_surface_.reset();
      load_sheet("unit_silhouettes_sprites_military.bmp", 77, 71, unit_silhouettes_surface_,
                 &unit_silhouettes_sprite_array);
    }
  } catch (...) {
    rescue("initialize_unit_silhouettes_surface");
  }
}

void GAME_DRAW_WINDOW::initialize_three_d_flag_surface() {
  try {
    load_sheet("flag_sprites.bmp", 37, 36, three_d_flag_surface_, &three_d_flag_sprite_array);
    // The mirrored flags are drawn with mirrored 3-D units only, but are
    // kept in both styles so that no switch leaves a sheet missing.
    load_sheet("flag_sprites_mirrored.bmp", 37, 36, three_d_flag_mirrored_surface_, nullptr);
  } catch (...) {
    rescue("initialize_three_d_flag_surface");
  }
}

}  // namespace qv7::game
