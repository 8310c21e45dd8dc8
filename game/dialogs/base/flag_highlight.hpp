#pragma once
// The frame a dialog draws around the shown power's flag on its flag row:
// the frame sheet and the buffer that keeps the screen pixels under the
// frame, so that the frame is drawn on the screen only and can be taken off
// again without a repaint.

#include <memory>
#include <string>

#include "common/fwd.hpp"
#include "platform/gfx/rect.hpp"

namespace plat {
class Bitmap;
class Dc;
}  // namespace plat

namespace qv7::window {
class SPRITE_ARRAY;
}

namespace qv7::game {

class GAME_INITIALIZATION_WINDOW;

class FLAG_HIGHLIGHT {
 public:
  // Loads the frame sheet ("flag_highlight_sprites.bmp", a failure naming
  // it when it cannot be read), cuts it into frame cells and makes the
  // buffer for the pixels under a frame.
  void load(const std::string& execution_path, const GAME_INITIALIZATION_WINDOW& paths);
  // Saves the screen under the frame of the flag rectangle, then draws the frame.
  void draw(plat::Dc& screen, const plat::Rect& flag) const;
  // Puts the saved pixels back.
  void remove(plat::Dc& screen, const plat::Rect& flag) const;
  // Releases the sheet and the buffer; a second call does nothing.
  void release();
  bool holds_resources() const;

 private:
  std::shared_ptr<plat::Dc> sprite_dc_;
  std::shared_ptr<plat::Dc> buffer_dc_;
  std::shared_ptr<plat::Bitmap> sprite_bitmap_;
  std::shared_ptr<plat::Bitmap> buffer_bitmap_;
  ref<window::SPRITE_ARRAY> sprite_array_;
};

}  // namespace qv7::game
