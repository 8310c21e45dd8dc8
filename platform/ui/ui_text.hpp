#pragma once
// Text of the layer's own pop-ups (menus, tips, message boxes): one font,
// the dialog font of the system.

#include <cstdint>
#include <string>

#include "platform/gfx/dc.hpp"

namespace plat {

// Width and height of one line in the pop-up font.
Point ui_text_extent(const std::string& text);
// Draws text into r (DT_* format) in the given colour, transparently.
void draw_ui_text(Dc& dc, const std::string& text, Rect r, std::uint32_t format, Color color);

}  // namespace plat
