/*
 * Measures text and draws it into the context's bitmap with the selected font or the default one.
 * draw_text splits the string into lines, then either only sizes r to them or has the font render
 * each line to a mask, adds underlines to that mask and copies it through the clip. Layout stays
 * in logical coordinates until a line's box is built with origin_ added.
 */
#include <algorithm>
#include <vector>

#include "platform/gfx/dc.hpp"
#include "platform/gfx/font.hpp"

namespace plat {

namespace {

struct TextLine {
  std::string text;                  // what is shown
  std::vector<std::size_t> underline;  // positions of characters that had a '&' before them
};

// Splits at line breaks (CR LF, LF or CR) unless single-line, where breaks are
// dropped; then turns "&x" into an underlined x and "&&" into '&'.
std::vector<TextLine> split_text(const std::string& text, std::uint32_t format) {
  // Starting with one line means empty text still counts as a line high, and "a" followed by a
  // break gives two lines.
  std::vector<TextLine> lines(1);
  const bool single = (format & DT_SINGLELINE) != 0;
  const bool prefix = (format & DT_NOPREFIX) == 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\r' || c == '\n') {
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      if (!single) lines.emplace_back();
      continue;
    }
    if (prefix && c == '&') {
      if (i + 1 < text.size() && text[i + 1] == '&') {
        lines.back().text += '&';
        ++i;
      } else if (i + 1 < text.size() && text[i + 1] != '\r' && text[i + 1] != '\n') {
        // The marked character is not appended yet, so the current length is its index: "E&xit"
        // becomes "Exit" with position 1. A '&' at the end or before a break is dropped.
        lines.back().underline.push_back(lines.back().text.size());
      }
      continue;
    }
    lines.back().text += c;
  }
  return lines;
}

}  // namespace

// Still null when nothing is selected and the default font could not be opened, so callers test
// the result.
std::shared_ptr<Font> Dc::font() const { return font_ ? font_ : Font::default_font(); }

Point Dc::text_extent(const std::string& text) const {
  const std::shared_ptr<Font> f = font();
  return f ? f->extent(text) : Point{};
}

std::int32_t Dc::draw_text(const std::string& text, Rect& r, std::uint32_t format) {
  const std::shared_ptr<Font> f = font();
  // This comes before the measuring branch, so DT_CALCRECT needs a bitmap too and r stays
  // unchanged without one.
  if (!f || !bitmap_) return 0;
  const std::vector<TextLine> lines = split_text(text, format);
  const std::int32_t line_height = f->height();
  const std::int32_t total = line_height * static_cast<std::int32_t>(lines.size());
  if (format & DT_CALCRECT) {
    std::int32_t widest = 0;
    for (const TextLine& line : lines) widest = std::max(widest, f->extent(line.text).x);
    r.right = r.left + widest;
    r.bottom = r.top + total;
    return total;
  }
  const bool single = (format & DT_SINGLELINE) != 0;
  std::int32_t y = r.top;
  // In a rectangle 30 high, a 16-pixel line starts (30 - 16) / 2 = 7 below the top.
  if (single && (format & DT_VCENTER)) y = r.top + (r.height() - line_height) / 2;
  else if (single && (format & DT_BOTTOM)) y = r.bottom - line_height;

  // DT_NOCLIP lifts only the limit of r; for_each_clip still applies. Halving the extremes keeps
  // this rectangle's width and height within 32 bits.
  const Rect limit = (format & DT_NOCLIP) ? Rect{INT32_MIN / 2, INT32_MIN / 2, INT32_MAX / 2, INT32_MAX / 2}
                                          : r.offset(origin_.x, origin_.y);
  const std::uint32_t ink = bitmap_->pixel_of(text_color_);
  const std::uint32_t back = bitmap_->pixel_of(bk_color_);
  std::vector<std::uint8_t> mask;
  for (const TextLine& line : lines) {
    std::int32_t w = 0;
    std::int32_t h = 0;
    f->render(line.text, mask, w, h);
    for (std::size_t pos : line.underline) {
      // Underline the character under the baseline, within the cell.
      const std::int32_t x0 = f->extent(line.text.substr(0, pos)).x;
      // The prefix widths can differ from the rendered width, so the end is held to w; otherwise
      // the stroke would run into the next mask row.
      const std::int32_t x1 = std::min(w, f->extent(line.text.substr(0, pos + 1)).x);
      // A font whose ascent fills the cell has no row below it, so the last row is used.
      const std::int32_t uy = std::min(f->ascent() + 1, h - 1);
      for (std::int32_t x = x0; x < x1; ++x) mask[static_cast<std::size_t>(uy) * w + x] = 1;
    }
    std::int32_t x = r.left;
    if (format & DT_RIGHT) x = r.right - w;
    else if (format & DT_CENTER) x = r.left + (r.width() - w) / 2;
    const Rect box = Rect::xywh(x + origin_.x, y + origin_.y, w, h);
    const bool opaque = bk_mode_ == BkMode::OPAQUE;
    for_each_clip(box.intersect(limit), [&](const Rect& part) {
      for (std::int32_t row = part.top; row < part.bottom; ++row) {
        // The mask is indexed from the box, not from the clipped part: with box.top 20, device row
        // 23 reads mask row 3.
        const std::uint8_t* m = mask.data() + static_cast<std::size_t>(row - box.top) * w;
        std::uint32_t* d = bitmap_->row(row);
        for (std::int32_t px = part.left; px < part.right; ++px) {
          if (m[px - box.left]) d[px] = ink;
          else if (opaque) d[px] = back;
        }
      }
    });
    y += line_height;
  }
  return total;
}

}  // namespace plat
