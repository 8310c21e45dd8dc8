#pragma once
// The system's standard small tool-bar images: 15 pictures of 16 x 16 pixels
// on the button grey (192, 192, 192), in the standard order (cut, copy,
// paste, undo, redo, delete, new, open, save, ...). The layer draws the six
// the programs use (3 to 8); the others are plain.

#include <memory>

#include "platform/gfx/bitmap.hpp"

namespace plat {

std::shared_ptr<Bitmap> standard_small_images();

}  // namespace plat
