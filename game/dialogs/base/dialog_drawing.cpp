/*
 * Copies pictures, draws frames and fields, and breaks or shortens text for the dialogs. The
 * functions keep no state between calls: each works on the contexts, rectangles and fonts it is
 * handed, and picture contexts are made on demand. Text is measured through one helper, so
 * wrapping and shortening agree on what fits a width.
 */
#include "game/dialogs/base/dialog_drawing.hpp"

#include <algorithm>
#include <cmath>

#include "common/core/failure.hpp"
#include "game/main_screen/main_initialization_window.hpp"
#include "platform/gfx/bitmap.hpp"
#include "platform/gfx/dc.hpp"
#include "platform/gfx/font.hpp"
#include "window/glim_dc_routines.hpp"

namespace qv7::game {

// Looks up the picture's own size and passes it to the overload below, which does the copying.
void draw_picture(plat::Dc& target, const std::shared_ptr<plat::Bitmap>& picture, std::int32_t x, std::int32_t y) {
  const plat::Bitmap& p = must(picture);
  draw_picture(target, picture, x, y, p.width(), p.height());
}

void draw_picture(plat::Dc& target, const std::shared_ptr<plat::Bitmap>& picture, std::int32_t x, std::int32_t y,
                  std::int32_t w, std::int32_t h) {
  must(picture);
  // The source context lives only for this call; callers that copy from the same picture
  // repeatedly can keep one from picture_dc instead.
  plat::Dc source;
  source.select_bitmap(picture);
  target.bit_blt(x, y, w, h, &source, 0, 0, plat::Rop::SRCCOPY);
}

// The key colour is read from the context at each call, so sheets with different background
// colours need no setting. Pixel (0, 0) of the sheet must therefore hold background, not image.
void draw_keyed_picture(plat::Dc& target, plat::Dc& picture, std::int32_t x, std::int32_t y, std::int32_t w,
                        std::int32_t h) {
  window::GLIM_DC_ROUTINES::draw_transparent_bitmap(target, x, y, w, h, picture, 0, 0, picture.get_pixel(0, 0));
}

void draw_highlight_frame(plat::Dc& target, const plat::Rect& box) {
  // The previous pen is kept and selected again at the end, so the caller's context leaves with
  // the pen it came with.
  const plat::Pen old = target.select_pen(plat::Pen::solid(1, *FONT_COLORS::yellow()));
  target.move_to(box.left, box.top);
  target.line_to(box.right, box.top);
  target.move_to(box.left, box.bottom);
  target.line_to(box.right, box.bottom);
  target.move_to(box.left, box.top);
  target.line_to(box.left, box.bottom);
  target.move_to(box.right - 1, box.top);
  target.line_to(box.right - 1, box.bottom);
  target.select_pen(old);
}

void copy_rect(plat::Dc& target, plat::Dc& source, const plat::Rect& r) {
  target.bit_blt(r.left, r.top, r.width(), r.height(), &source, r.left, r.top, plat::Rop::SRCCOPY);
}

void draw_main_menu_help_line(MAIN_INITIALIZATION_WINDOW& window, const std::string& text) {
  DRAW_TEXT_ROUTINES::draw_outlined_text(must(window.client_dc_of_window()), must(window.client_buffer_dc()), text,
                                         window.main_menu_text_rect(), plat::DT_CENTER, FONTS::courier_16_font(),
                                         plat::Color::rgb(255, 255, 255), plat::Color::rgb(0, 0, 0), true, true,
                                         false);
}

// Works by overpainting: each fill covers part of the one before, so the order matters. For a text
// rectangle of (10, 10) to (50, 20) the outer box is (6, 6) to (54, 24) and the well (8, 8) to
// (52, 22).
void draw_entry_field(plat::Dc& target, const plat::Rect& text) {
  const auto fill = [&target](std::int32_t l, std::int32_t t, std::int32_t r, std::int32_t b, std::uint8_t red,
                              std::uint8_t green, std::uint8_t blue) {
    target.fill_rect({l, t, r, b}, plat::Brush::solid(plat::Color::rgb(red, green, blue)));
  };
  const std::int32_t l = text.left - 4, t = text.top - 4, r = text.right + 4, b = text.bottom + 4;
  fill(l, t, r, b, 96, 100, 78);          // lit lower and right edges
  fill(l, t, r - 2, t + 2, 36, 38, 30);  // shaded upper edge
  fill(l, t, l + 2, b - 2, 36, 38, 30);  // shaded left edge
  fill(l + 2, t + 2, r - 2, b - 2, 24, 26, 22);
}

bool switch_value_on(float value) { return std::trunc(value) == 1.0f; }

std::shared_ptr<plat::Dc> picture_dc(const std::shared_ptr<plat::Bitmap>& picture) {
  must(picture);
  auto dc = std::make_shared<plat::Dc>();
  dc->select_bitmap(picture);
  return dc;
}

namespace {

// A text exactly as wide as the width still fits.
bool fits(const plat::Font& font, const std::string& text, std::int32_t width) {
  return font.extent(text).x <= width;
}

// The longest start of the word that fits the width; at least one
// character, so that every line takes something.
std::size_t fitting_prefix(const plat::Font& font, const std::string& word, std::int32_t width) {
  // Starts at 1 without measuring, so the result can be too wide when even one character exceeds
  // the width. The caller's loop relies on it never being 0 to make progress.
  std::size_t n = 1;
  while (n < word.size() && fits(font, word.substr(0, n + 1), width)) ++n;
  return n;
}

}  // namespace

// Words are taken left to right onto the current line while the line with
// the word still fits; runs of blanks count as one break.
std::vector<std::string> wrapped_lines(const plat::Font& font, const std::string& text, std::int32_t width) {
  std::vector<std::string> lines;
  std::string line;
  std::size_t at = 0;
  while (at < text.size()) {
    if (text[at] == ' ') {
      ++at;
      continue;
    }
    // Without a further blank, find gives npos, and the minimum turns that into the end of the
    // text.
    const std::size_t end = std::min(text.find(' ', at), text.size());
    std::string word = text.substr(at, end - at);
    at = end;
    if (!line.empty() && fits(font, line + " " + word, width)) {
      line += " " + word;
      continue;
    }
    // The word does not fit behind the current line, so that line is finished first; an overlong
    // word thus starts on a line of its own.
    if (!line.empty()) lines.push_back(line);
    line.clear();
    while (!fits(font, word, width)) {
      const std::size_t n = fitting_prefix(font, word, width);
      // A single character wider than the line cannot be split further. It is kept as it is, since
      // otherwise the loop would not end.
      if (n >= word.size()) break;
      lines.push_back(word.substr(0, n));
      word = word.substr(n);
    }
    // The rest of a broken word stays open as the current line, so the next word can still join
    // it.
    line = word;
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

std::string fitted_line(const plat::Font& font, const std::string& text, std::int32_t width) {
  if (fits(font, text, width)) return text;
  std::size_t end = text.size();
  while (end != std::string::npos && end > 0) {
    // Searching from end - 1 moves the cut strictly leftwards each time. For "one two three" the
    // tries are "one two..." and then "one...".
    end = text.rfind(' ', end - 1);
    if (end == std::string::npos) break;
    std::string start = text.substr(0, end);
    while (!start.empty() && start.back() == ' ') start.pop_back();
    if (!start.empty() && fits(font, start + "...", width)) return start + "...";
  }
  // Not even the first word fits: as much of it as fits.
  const std::string dots = "...";
  // May stay 0 in a very narrow width; the result is then the three dots alone, even if they are
  // wider than the width.
  std::size_t n = 0;
  while (n < text.size() && fits(font, text.substr(0, n + 1) + dots, width)) ++n;
  return text.substr(0, n) + dots;
}

plat::Rect offset_rect(std::int32_t x0, std::int32_t y0, std::int32_t l, std::int32_t t, std::int32_t r,
                       std::int32_t b) {
  return {x0 + l, y0 + t, x0 + r, y0 + b};
}

}  // namespace qv7::game
