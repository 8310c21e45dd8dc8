#pragma once
// Drawing steps shared by the bitmap-drawn set-up and options dialogs:
// pictures copied at their own size, switch pictures keyed on their top-left
// pixel, the yellow frame of a selected list row and the main screen's help
// line.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/gfx/rect.hpp"

namespace plat {
class Bitmap;
class Dc;
class Font;
}  // namespace plat

namespace qv7::game {

class MAIN_INITIALIZATION_WINDOW;

// The picture at (x, y), opaque, at its own size (or w x h of it).
void draw_picture(plat::Dc& target, const std::shared_ptr<plat::Bitmap>& picture, std::int32_t x, std::int32_t y);
void draw_picture(plat::Dc& target, const std::shared_ptr<plat::Bitmap>& picture, std::int32_t x, std::int32_t y,
                  std::int32_t w, std::int32_t h);
// The picture held by the context, w x h at (x, y), leaving out the colour
// of its pixel (0, 0).
void draw_keyed_picture(plat::Dc& target, plat::Dc& picture, std::int32_t x, std::int32_t y, std::int32_t w,
                        std::int32_t h);
// Four one-pixel lines in yellow around a row box: top and bottom edges,
// the left edge and the right edge one pixel inside.
void draw_highlight_frame(plat::Dc& target, const plat::Rect& box);
// A dark entry field over the text rectangle: the well reaches 2 pixels
// beyond it, inside a 2-pixel sunken edge, as the pictures' own fields.
void draw_entry_field(plat::Dc& target, const plat::Rect& text);
// Copies the rectangle from the buffer to the screen context.
void copy_rect(plat::Dc& target, plat::Dc& source, const plat::Rect& r);
// The text centred in the main screen's help line, white with a black
// shadow in the Courier 16 font, over the window's buffer.
void draw_main_menu_help_line(MAIN_INITIALIZATION_WINDOW& window, const std::string& text);
// The text in lines no wider than the width in the font, broken at blanks;
// a word wider than a whole line is broken where it stops fitting. An empty
// text gives no line.
std::vector<std::string> wrapped_lines(const plat::Font& font, const std::string& text, std::int32_t width);
// The text when it fits the width; else its longest start that ends with a
// whole word and still fits with "..." after it.
std::string fitted_line(const plat::Font& font, const std::string& text, std::int32_t width);
// A settings value as a switch: on when it truncates to 1.
bool switch_value_on(float value);
// The rectangle from (l, t) to (r, b) measured from the origin (x0, y0).
plat::Rect offset_rect(std::int32_t x0, std::int32_t y0, std::int32_t l, std::int32_t t, std::int32_t r,
                       std::int32_t b);
// A memory context holding the picture.
std::shared_ptr<plat::Dc> picture_dc(const std::shared_ptr<plat::Bitmap>& picture);

}  // namespace qv7::game
