#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/gfx/bitmap.hpp"
#include "platform/gfx/brush.hpp"
#include "platform/gfx/color.hpp"
#include "platform/gfx/pen.hpp"
#include "platform/gfx/rect.hpp"
#include "platform/gfx/rop.hpp"

namespace plat {

class Font;

enum class BkMode : std::int32_t { TRANSPARENT = 1, OPAQUE = 2 };

// DrawText format flags.
inline constexpr std::uint32_t DT_LEFT = 0x0;
inline constexpr std::uint32_t DT_CENTER = 0x1;
inline constexpr std::uint32_t DT_RIGHT = 0x2;
inline constexpr std::uint32_t DT_VCENTER = 0x4;
inline constexpr std::uint32_t DT_BOTTOM = 0x8;
inline constexpr std::uint32_t DT_SINGLELINE = 0x20;
inline constexpr std::uint32_t DT_NOCLIP = 0x100;
inline constexpr std::uint32_t DT_CALCRECT = 0x400;
inline constexpr std::uint32_t DT_NOPREFIX = 0x800;

// A drawing context: a target bitmap with the drawing state (pen, brush,
// font, text and background colours, background mode) and a clip region.
// Memory contexts, window contexts (placed in the desktop framebuffer by an
// origin and clipped to the visible part) and surface contexts are all this.
// Coordinates given to drawing calls are logical: device = logical + origin.
class Dc {
 public:
  // A memory context; like a fresh one it holds a 1 x 1 monochrome bitmap.
  Dc();
  explicit Dc(std::shared_ptr<Bitmap> target);

  // Selects a bitmap to draw on; returns the one selected before.
  std::shared_ptr<Bitmap> select_bitmap(std::shared_ptr<Bitmap> bitmap);
  const std::shared_ptr<Bitmap>& bitmap() const { return bitmap_; }

  void set_origin(Point origin) { origin_ = origin; }
  Point origin() const { return origin_; }
  // Limits drawing to these device rectangles (disjoint); the bitmap's
  // bounds always limit it too.
  void set_clip_rects(std::vector<Rect> device_rects);
  void clear_clip_rects();
  bool has_clip_rects() const { return clipped_; }

  Color set_text_color(Color c);
  Color text_color() const { return text_color_; }
  Color set_bk_color(Color c);
  Color bk_color() const { return bk_color_; }
  BkMode set_bk_mode(BkMode m);
  BkMode bk_mode() const { return bk_mode_; }
  Pen select_pen(Pen p);
  const Pen& pen() const { return pen_; }
  Brush select_brush(Brush b);
  const Brush& brush() const { return brush_; }
  std::shared_ptr<Font> select_font(std::shared_ptr<Font> f);
  // The selected font, or the default font when none was selected.
  std::shared_ptr<Font> font() const;

  // Copies a w x h block from (sx, sy) of src to (x, y) combining source and
  // destination by rop. A monochrome source is coloured with this context's
  // text colour (0 bits) and background colour (1 bits); a colour source
  // copied to a monochrome target gives white where it has the source's
  // background colour and black elsewhere. src may be Void for BLACKNESS.
  // Parts of the source outside its bitmap leave the destination unchanged.
  bool bit_blt(std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h, const Dc* src, std::int32_t sx,
               std::int32_t sy, Rop rop);
  // Copies src's sw x sh block at (sx, sy) scaled to w x h at (x, y). Source
  // pixels dropped in shrinking are ANDed into the kept ones (black wins over white).
  bool stretch_blt(std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h, const Dc* src,
                   std::int32_t sx, std::int32_t sy, std::int32_t sw, std::int32_t sh, Rop rop);

  // Sets a pixel; returns the colour it got, or CLR_INVALID outside the clip.
  Color set_pixel(std::int32_t x, std::int32_t y, Color c);
  // The pixel's colour, or CLR_INVALID outside the bitmap or the clip.
  Color get_pixel(std::int32_t x, std::int32_t y) const;

  // Fills r (right and bottom excluded) with the brush; the pen is not used.
  bool fill_rect(const Rect& r, const Brush& b);
  // Moves the current position; returns the previous one.
  Point move_to(std::int32_t x, std::int32_t y);
  Point current_position() const { return position_; }
  // Draws a line with the pen from the current position to (x, y), that end
  // pixel excluded, and makes (x, y) the current position.
  bool line_to(std::int32_t x, std::int32_t y);
  // Outline with the pen, inside filled with the selected brush; right and
  // bottom excluded. With a null pen the filled area is one pixel smaller.
  bool rectangle(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom);

  // Writes text into r with the selected font and text colour (format: DT_*
  // flags). Lines break at '\n' unless single-line; vertical centring and
  // bottom alignment apply only to single-line text; "&x" underlines x and
  // "&&" writes one '&' unless DT_NOPREFIX; clipped to r unless DT_NOCLIP.
  // With DT_CALCRECT r gets the text's size and nothing is drawn. Returns the
  // height of the text.
  std::int32_t draw_text(const std::string& text, Rect& r, std::uint32_t format);
  // Width and height of one line of text in the selected font.
  Point text_extent(const std::string& text) const;

 private:
  // Device rectangles to draw in: the clip rectangles cut to the bitmap.
  template <class Fn>
  void for_each_clip(const Rect& device_area, Fn&& fn) const;
  void fill_device_span(std::int32_t x0, std::int32_t x1, std::int32_t y, const Brush& b);
  void plot_pen(std::int32_t dx, std::int32_t dy);
  bool device_visible(std::int32_t dx, std::int32_t dy) const;

  std::shared_ptr<Bitmap> bitmap_;
  Point origin_{};
  std::vector<Rect> clip_;
  bool clipped_ = false;
  Color text_color_ = Color::rgb(0, 0, 0);
  Color bk_color_ = Color::rgb(255, 255, 255);
  BkMode bk_mode_ = BkMode::OPAQUE;
  Pen pen_ = Pen::solid(1, Color::rgb(0, 0, 0));
  Brush brush_ = Brush::solid(Color::rgb(255, 255, 255));
  std::shared_ptr<Font> font_;
  Point position_{};
  // Scratch reused between calls (copies within one bitmap, stretch tables).
  std::vector<std::uint32_t> scratch_;
  std::vector<std::int32_t> map_x_;
};

template <class Fn>
inline void Dc::for_each_clip(const Rect& device_area, Fn&& fn) const {
  if (!bitmap_) return;
  const Rect area = device_area.intersect(bitmap_->bounds());
  if (area.is_empty()) return;
  if (!clipped_) {
    fn(area);
    return;
  }
  for (const Rect& c : clip_) {
    const Rect part = area.intersect(c);
    if (!part.is_empty()) fn(part);
  }
}

}  // namespace plat
