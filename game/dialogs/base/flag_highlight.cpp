/*
 * Keeps one frame sheet and one save buffer for marking a flag on the screen. After load, draw and
 * remove work as a pair on the same flag rectangle, and the drawing itself is done by the flag row
 * functions. As there is a single buffer, a second draw before the remove overwrites the pixels
 * saved by the first.
 */
#include "game/dialogs/base/flag_highlight.hpp"

#include "common/core/failure.hpp"
#include "game/dialogs/base/dialog_drawing.hpp"
#include "game/dialogs/base/dialog_pictures.hpp"
#include "game/dialogs/base/flag_row.hpp"
#include "platform/gfx/bitmap.hpp"
#include "platform/gfx/dc.hpp"
#include "window/sprite_array.hpp"

namespace qv7::game {

void FLAG_HIGHLIGHT::load(const std::string& execution_path, const GAME_INITIALIZATION_WINDOW& paths) {
  sprite_bitmap_ = load_dialog_picture(execution_path, paths, "flag_highlight_sprites.bmp");
  sprite_dc_ = picture_dc(sprite_bitmap_);
  sprite_array_ = std::make_shared<window::SPRITE_ARRAY>();
  sprite_array_->make(sprite_bitmap_->width(), sprite_bitmap_->height(), flag_highlight_width, flag_highlight_height);
  // The buffer is exactly one frame cell in size, matching the area that is saved and put back.
  buffer_bitmap_ = plat::Bitmap::make(flag_highlight_width, flag_highlight_height);
  buffer_dc_ = picture_dc(buffer_bitmap_);
}

void FLAG_HIGHLIGHT::draw(plat::Dc& screen, const plat::Rect& flag) const {
  draw_flag_highlight(screen, must(buffer_dc_), must(sprite_dc_), must(sprite_array_), flag);
}

void FLAG_HIGHLIGHT::remove(plat::Dc& screen, const plat::Rect& flag) const {
  remove_flag_highlight(screen, must(buffer_dc_), flag);
}

// The contexts go before the bitmaps selected into them. The cell array stays, and holds_resources
// does not count it.
void FLAG_HIGHLIGHT::release() {
  sprite_dc_.reset();
  buffer_dc_.reset();
  sprite_bitmap_.reset();
  buffer_bitmap_.reset();
}

bool FLAG_HIGHLIGHT::holds_resources() const { return sprite_dc_ || buffer_dc_ || sprite_bitmap_ || buffer_bitmap_; }

}  // namespace qv7::game
