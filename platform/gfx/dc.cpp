/*
 * Copies and scales pixel blocks between bitmaps and reads or sets single pixels, using a
 * changeable drawing state. Logical coordinates become device coordinates by adding the origin;
 * the area is then cut to the bitmap and the clip rectangles, by for_each_clip for blocks and by
 * device_visible for single pixels. Block copies turn source pixels into the target's format,
 * monochrome or colour, before the raster operation combines them with the target. When source and
 * target are the same bitmap, the source is buffered first.
 */
#include "platform/gfx/dc.hpp"

#include "platform/gfx/pixel_rows.hpp"

#include <algorithm>
#include <cstring>
#include <utility>

namespace plat {

namespace {

// Also the mask that keeps the top byte of a pixel zero: ~0 is 0xFFFFFFFF, but a stored white must
// be 0x00FFFFFF to compare equal.
constexpr std::uint32_t kWhite = 0x00FFFFFFu;

// How source pixels are turned into the destination's format before the
// raster operation.
enum class Conversion { none, mono_to_color, color_to_mono };

// One row of a raster operation over n pixels.
void apply_row(std::uint32_t* d, const std::uint32_t* s, std::int32_t n, Rop rop, Conversion conv,
               std::uint32_t one_pixel, std::uint32_t zero_pixel, std::uint32_t src_bk) {
  if (rop == Rop::BLACKNESS) {
    std::fill(d, d + n, 0u);
    return;
  }
  if (conv == Conversion::none && rop == Rop::SRCCOPY) {
    copy_pixels(d, s, n);
    return;
  }
  for (std::int32_t i = 0; i < n; ++i) {
    std::uint32_t v = s[i];
    if (conv == Conversion::mono_to_color) v = v ? one_pixel : zero_pixel;
    else if (conv == Conversion::color_to_mono) v = (v == src_bk) ? kWhite : 0u;
    switch (rop) {
      case Rop::SRCCOPY: d[i] = v; break;
      case Rop::NOTSRCCOPY: d[i] = ~v & kWhite; break;
      case Rop::SRCAND: d[i] = (v & d[i]) & kWhite; break;
      case Rop::SRCINVERT: d[i] = (v ^ d[i]) & kWhite; break;
      case Rop::BLACKNESS: d[i] = 0; break;
    }
  }
}

// The raster operation for one pixel already converted to the target's format; stretch_blt uses it
// because its source value is gathered from a span.
std::uint32_t apply_pixel(std::uint32_t d, std::uint32_t v, Rop rop) {
  switch (rop) {
    case Rop::SRCCOPY: return v;
    case Rop::NOTSRCCOPY: return ~v & kWhite;
    case Rop::SRCAND: return v & d;
    case Rop::SRCINVERT: return (v ^ d) & kWhite;
    case Rop::BLACKNESS: return 0;
  }
  return v;
}

}  // namespace

Dc::Dc() : bitmap_(Bitmap::make(1, 1, true)) {}

Dc::Dc(std::shared_ptr<Bitmap> target) : bitmap_(std::move(target)) {}

// After the swap the by-value parameter holds the old bitmap. Origin, clip and colours stay as
// they were.
std::shared_ptr<Bitmap> Dc::select_bitmap(std::shared_ptr<Bitmap> bitmap) {
  std::swap(bitmap_, bitmap);
  return bitmap;
}

// An empty list hides everything, unlike clear_clip_rects, which lifts the limit. Overlapping
// rectangles would run the raster operation twice on shared pixels, and a second SRCINVERT
// restores the first value.
void Dc::set_clip_rects(std::vector<Rect> device_rects) {
  clip_ = std::move(device_rects);
  clipped_ = true;
}

void Dc::clear_clip_rects() {
  clip_.clear();
  clipped_ = false;
}

Color Dc::set_text_color(Color c) { return std::exchange(text_color_, c); }
Color Dc::set_bk_color(Color c) { return std::exchange(bk_color_, c); }
BkMode Dc::set_bk_mode(BkMode m) { return std::exchange(bk_mode_, m); }
Pen Dc::select_pen(Pen p) { return std::exchange(pen_, p); }
Brush Dc::select_brush(Brush b) { return std::exchange(brush_, b); }
std::shared_ptr<Font> Dc::select_font(std::shared_ptr<Font> f) { return std::exchange(font_, std::move(f)); }

// The single-pixel counterpart of for_each_clip. It also covers a null bitmap, so callers may use
// bitmap_ once it returns true.
bool Dc::device_visible(std::int32_t dx, std::int32_t dy) const {
  if (!bitmap_ || !bitmap_->bounds().contains(dx, dy)) return false;
  if (!clipped_) return true;
  return std::any_of(clip_.begin(), clip_.end(), [&](const Rect& c) { return c.contains(dx, dy); });
}

bool Dc::bit_blt(std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h, const Dc* src, std::int32_t sx,
                 std::int32_t sy, Rop rop) {
  if (!bitmap_) return false;
  if (w <= 0 || h <= 0) return true;
  Rect dest = Rect::xywh(x + origin_.x, y + origin_.y, w, h);
  if (rop == Rop::BLACKNESS) {
    for_each_clip(dest, [&](const Rect& part) {
      for (std::int32_t row = part.top; row < part.bottom; ++row)
        std::fill(bitmap_->row(row) + part.left, bitmap_->row(row) + part.right, 0u);
    });
    return true;
  }
  if (!src || !src->bitmap_) return false;
  // The const reference selects the reading overloads of Bitmap; the others count a write and make
  // a shared picture take its own pixels.
  const Bitmap& sb = *src->bitmap_;
  // Source device position minus destination device position.
  const std::int32_t off_x = sx + src->origin_.x - dest.left;
  const std::int32_t off_y = sy + src->origin_.y - dest.top;
  // Moves the source's bounds into destination coordinates and cuts there. With dest 100..200, sx
  // 10 and a source 64 wide, off_x is -90, the bounds become 90..154 and dest shrinks to 100..154,
  // which reads source columns 10..63.
  dest = dest.intersect(sb.bounds().offset(-off_x, -off_y)).intersect(bitmap_->bounds());
  if (dest.is_empty()) return true;

  Conversion conv = Conversion::none;
  if (sb.is_mono() && !bitmap_->is_mono()) conv = Conversion::mono_to_color;
  else if (!sb.is_mono() && bitmap_->is_mono()) conv = Conversion::color_to_mono;
  const std::uint32_t one_pixel = bk_color_.to_pixel();
  const std::uint32_t zero_pixel = text_color_.to_pixel();
  const std::uint32_t src_bk = src->bk_color_.to_pixel();

  // A copy within one bitmap may overlap: take the source block first.
  const bool same = &sb == bitmap_.get();
  const std::int32_t dw = dest.width();
  if (same) {
    // Holds the block after cutting, so rows are dw apart and start at dest.left. It must be
    // filled before the first row is written.
    scratch_.resize(static_cast<std::size_t>(dw) * dest.height());
    for (std::int32_t row = dest.top; row < dest.bottom; ++row)
      std::memcpy(scratch_.data() + static_cast<std::size_t>(row - dest.top) * dw,
                  sb.row(row + off_y) + dest.left + off_x, static_cast<std::size_t>(dw) * sizeof(std::uint32_t));
  }
  // Only the source block is read: a sheet decodes the cells copied.
  const Bitmap::View source =
      same ? Bitmap::View{scratch_.data(), static_cast<std::size_t>(dw)} : sb.prepared(dest.offset(off_x, off_y));
  for_each_clip(dest, [&](const Rect& part) {
    for (std::int32_t row = part.top; row < part.bottom; ++row) {
      // The view starts at dest's top left corner, so a clipped part is addressed relative to
      // dest, not to the bitmap.
      const std::uint32_t* s =
          source.first + static_cast<std::size_t>(row - dest.top) * source.stride + (part.left - dest.left);
      apply_row(bitmap_->row(row) + part.left, s, part.width(), rop, conv, one_pixel, zero_pixel, src_bk);
    }
  });
  return true;
}

bool Dc::stretch_blt(std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h, const Dc* src,
                     std::int32_t sx, std::int32_t sy, std::int32_t sw, std::int32_t sh, Rop rop) {
  if (w == sw && h == sh) return bit_blt(x, y, w, h, src, sx, sy, rop);
  if (!bitmap_) return false;
  // A zero size succeeds without drawing; a negative one fails.
  if (w <= 0 || h <= 0 || sw <= 0 || sh <= 0) return w >= 0 && h >= 0 && sw >= 0 && sh >= 0;
  if (rop == Rop::BLACKNESS) return bit_blt(x, y, w, h, nullptr, 0, 0, rop);
  if (!src || !src->bitmap_) return false;
  // Within one bitmap, read from a copy of it.
  std::shared_ptr<Bitmap> source_holder = src->bitmap_;
  // Target pixels are written while later spans are still being read, so reading the live bitmap
  // would pick up results.
  if (source_holder == bitmap_) source_holder = std::make_shared<Bitmap>(*bitmap_);
  const Bitmap& sb = *source_holder;

  Conversion conv = Conversion::none;
  if (sb.is_mono() && !bitmap_->is_mono()) conv = Conversion::mono_to_color;
  else if (!sb.is_mono() && bitmap_->is_mono()) conv = Conversion::color_to_mono;
  const std::uint32_t one_pixel = bk_color_.to_pixel();
  const std::uint32_t zero_pixel = text_color_.to_pixel();
  const std::uint32_t src_bk = src->bk_color_.to_pixel();
  auto convert = [&](std::uint32_t v) {
    if (conv == Conversion::mono_to_color) return v ? one_pixel : zero_pixel;
    if (conv == Conversion::color_to_mono) return (v == src_bk) ? kWhite : 0u;
    return v;
  };

  // Source span [first, last) of each destination column and row, in source
  // device coordinates; a span is at least one pixel.
  const std::int32_t sdx = sx + src->origin_.x;
  const std::int32_t sdy = sy + src->origin_.y;
  // One buffer holds both tables, w + 1 column entries and then h + 1 row entries; the extra entry
  // closes the last span. The pointers are taken after the resize, which may move the buffer.
  map_x_.resize(static_cast<std::size_t>(w + 1) + static_cast<std::size_t>(h + 1));
  std::int32_t* col = map_x_.data();
  std::int32_t* line = col + (w + 1);
  // Shrinking 10 columns to 4 gives starts 0, 2, 5, 7, 10, so spans of 2, 3, 2 and 3. The 64-bit
  // product keeps i * sw from overflowing.
  for (std::int32_t i = 0; i <= w; ++i)
    col[i] = sdx + static_cast<std::int32_t>(static_cast<std::int64_t>(i) * sw / w);
  for (std::int32_t j = 0; j <= h; ++j)
    line[j] = sdy + static_cast<std::int32_t>(static_cast<std::int64_t>(j) * sh / h);

  const Rect dest = Rect::xywh(x + origin_.x, y + origin_.y, w, h);
  const Rect sbounds = sb.bounds();
  for_each_clip(dest, [&](const Rect& part) {
    for (std::int32_t row = part.top; row < part.bottom; ++row) {
      const std::int32_t j = row - dest.top;
      const std::int32_t y0 = line[j];
      // Enlarging 2 to 4 gives 0, 0, 1, 1, 2, where some spans are empty; this widens them to one
      // pixel, so that source rows repeat.
      const std::int32_t y1 = std::max(line[j + 1], y0 + 1);
      // A span even partly outside the source leaves the target untouched.
      if (y0 < sbounds.top || y1 > sbounds.bottom) continue;
      std::uint32_t* d = bitmap_->row(row);
      for (std::int32_t px = part.left; px < part.right; ++px) {
        const std::int32_t i = px - dest.left;
        const std::int32_t x0 = col[i];
        const std::int32_t x1 = std::max(col[i + 1], x0 + 1);
        if (x0 < sbounds.left || x1 > sbounds.right) continue;
        // White is the neutral start for the AND, which runs on converted pixels, in the target's
        // colours.
        std::uint32_t v = kWhite;
        for (std::int32_t yy = y0; yy < y1; ++yy) {
          const std::uint32_t* s = sb.row(yy);
          for (std::int32_t xx = x0; xx < x1; ++xx) v &= convert(s[xx]);
        }
        d[px] = apply_pixel(d[px], v, rop);
      }
    }
  });
  return true;
}

Color Dc::set_pixel(std::int32_t x, std::int32_t y, Color c) {
  const std::int32_t dx = x + origin_.x;
  const std::int32_t dy = y + origin_.y;
  if (!device_visible(dx, dy)) return CLR_INVALID;
  const std::uint32_t p = bitmap_->pixel_of(c);
  bitmap_->put_pixel(dx, dy, p);
  // On a monochrome target this is black or white, not necessarily c.
  return Color::from_pixel(p);
}

Color Dc::get_pixel(std::int32_t x, std::int32_t y) const {
  const std::int32_t dx = x + origin_.x;
  const std::int32_t dy = y + origin_.y;
  if (!device_visible(dx, dy)) return CLR_INVALID;
  return Color::from_pixel(bitmap_->pixel(dx, dy));
}

}  // namespace plat
