// The flag sheet of the game screen and the dialogs.
#include "common/core/failure.hpp"
#include "game/initialization/game_initialization_window.hpp"
#include "platform/fs/fs.hpp"
#include "platform/gfx/bitmap.hpp"
#include "platform/gfx/dc.hpp"
#include "window/sprite_array.hpp"

namespace qv7::game {

void GAME_INITIALIZATION_WINDOW::initialize_flag_sprite_dc() {
  try {
    // The DC is let go before the bitmap selected into it, and both before loading, so a failed
    // load leaves them empty, not holding the old sheet.
    flag_sprite_dc_.reset();
    flag_sprite_bitmap_.reset();
    const std::optional<std::string> entry = interface_file_path("flag_sprites.bmp");
    // A sheet missing from the interface list and one that cannot be loaded give different
    // messages; both exceptions end in the handler below.
    if (!entry) throw FAILURE("Could not find flag_sprites.bmp");
    flag_sprite_bitmap_ = plat::Bitmap::load_bmp(plat::host_path(execution_path() + *entry));
    if (!flag_sprite_bitmap_) throw FAILURE("Could not load " + *entry);
    flag_sprite_dc_ = std::make_shared<plat::Dc>();
    flag_sprite_dc_->select_bitmap(flag_sprite_bitmap_);
    flag_sprite_array_ = std::make_shared<window::SPRITE_ARRAY>();
    // The 35 x 22 cell is the size of the rectangles from mpp_flag_rects, so a flag fits there
    // without scaling.
    flag_sprite_array_->make(flag_sprite_bitmap_->width(), flag_sprite_bitmap_->height(), 35, 22);
  } catch (...) {
    // Called inside the handler, so the exception is still the current one while rescue runs.
    rescue("initialize_flag_sprite_dc");
  }
}

}  // namespace qv7::game
