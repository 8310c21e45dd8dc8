#pragma once
// The editor program's own pictures, drawn at run time: the tool-bar strip
// (15 images of 16 x 16 on button grey), the filled-tile mask (a black
// 128 x 64 diamond on white) and the three edit-mode cursors (32 x 32, an
// arrow at the top left with the mode's picture beside it).

#include <memory>

#include "platform/gfx/bitmap.hpp"

namespace plat {
class Cursor;
}

namespace qv7::editor {

std::shared_ptr<plat::Bitmap> tool_bar_images();
std::shared_ptr<plat::Bitmap> filled_tile_bitmap();
// Cursor resources 126 (draw: pencil, hot spot 1,1), 102 (remove: crossed
// blades, 0,0) and 121 (select: hexagon outline, 0,0).
std::shared_ptr<plat::Cursor> editor_cursor(int resource);

}  // namespace qv7::editor
