/*
 * Carries out copies and fills between 32-bit surfaces, with colour keys, clipping and
 * nearest-pixel scaling. Each call first checks its state and rectangles and answers an error code
 * before touching a pixel. for_each_part then cuts the destination into the parts that may be
 * written, and copy_block or a fill handles each part. A lost surface, or one whose drawing
 * context is out, refuses to be written by these calls. Carried-out copies are reported to
 * DrawRecorder with their full rectangles, not the clipped parts.
 */
#include "platform/dd/surface.hpp"

#include <algorithm>
#include <cstring>
#include <utility>


#include "platform/dd/clipper.hpp"
#include "platform/dd/dd_flags.hpp"
#include "platform/dd/dd_result.hpp"
#include "platform/dd/draw_recorder.hpp"
#include "platform/gfx/dc.hpp"
#include "platform/gfx/pixel_rows.hpp"

namespace plat {

namespace {

// Keys and fill values are both cut to these bits: 0xFF00FF00 is stored as 0x0000FF00 either way,
// so a filled area still matches the key.
constexpr std::uint32_t kColorBits = 0x00FFFFFFu;

// Empty rectangles pass; only reversed ones fail, such as left 10 with right 5.
bool well_formed(const Rect& r) { return r.left <= r.right && r.top <= r.bottom; }

// Both ends of the key range are left out, and the packed value is compared as one number, not
// channel by channel: with lo 0 and hi 0x010000, the pixel 0x0000FF is skipped too.
void copy_keyed_range(std::uint32_t* d, const std::uint32_t* s, std::int32_t n, std::uint32_t lo, std::uint32_t hi) {
  for (std::int32_t i = 0; i < n; ++i)
    if (s[i] < lo || s[i] > hi) d[i] = s[i];
}

}  // namespace

Surface::Surface(const SurfaceDesc& desc, std::shared_ptr<Bitmap> pixels) : desc_(desc), bitmap_(std::move(pixels)) {}

std::int32_t Surface::set_color_key(std::uint32_t flags, ColorKey key) {
  if (!(flags & DDCKEY_SRCBLT)) return DDERR_UNSUPPORTED;
  key_ = ColorKey{key.low & kColorBits, key.high & kColorBits};
  has_key_ = true;
  return DD_OK;
}

// A null clipper takes the limit away, after which blt_fast is allowed again and blt insists on a
// destination inside the surface.
std::int32_t Surface::set_clipper(std::shared_ptr<Clipper> clipper) {
  clipper_ = std::move(clipper);
  return DD_OK;
}

std::int32_t Surface::is_lost() const { return lost_ ? DDERR_SURFACELOST : DD_OK; }

void Surface::mark_lost() {
  lost_ = true;
  // The primary surface shows the screen itself, which stays as it is.
  if (!(desc_.caps & DDSCAPS_PRIMARYSURFACE)) bitmap_->fill(0);
}

// Only this surface's context matters; one that is out on another source surface does not stop
// reading from it.
std::int32_t Surface::check_copy(const Surface& src) const {
  if (lost_ || src.lost_) return DDERR_SURFACELOST;
  if (dc_out_) return DDERR_SURFACEBUSY;
  return DD_OK;
}

// Copies the part `dest` of the destination rectangle `full_dest`, whose
// source is `s` (same size, or scaled by nearest pixel).
void Surface::copy_block(const Rect& dest, const Rect& full_dest, Surface& src, const Rect& s, bool keyed) {
  const Bitmap& sb = *src.bitmap_;
  // Judged on the full rectangles, not on the part, so a clipped copy picks the same source pixels
  // as an unclipped one.
  const bool scaled = full_dest.width() != s.width() || full_dest.height() != s.height();
  const std::uint32_t lo = src.key_.low;
  const std::uint32_t hi = src.key_.high;
  // A copy within one surface reads from a copy of the source block.
  const bool same = &src == this;
  if (same) {
    scratch_.resize(static_cast<std::size_t>(s.width()) * s.height());
    for (std::int32_t y = s.top; y < s.bottom; ++y)
      std::memcpy(scratch_.data() + static_cast<std::size_t>(y - s.top) * s.width(), sb.row(y) + s.left,
                  static_cast<std::size_t>(s.width()) * sizeof(std::uint32_t));
  }
  // Only the source block is read: a sheet decodes the cells copied.
  const Bitmap::View source = same ? Bitmap::View{scratch_.data(), static_cast<std::size_t>(s.width())} : sb.prepared(s);
  // Pointer to the source pixel (s.left, sy).
  auto source_row = [&](std::int32_t sy) { return source.first + static_cast<std::size_t>(sy - s.top) * source.stride; };
  // The block is read from s.top on without an offset, so the part must be the full destination,
  // and neither side may have gaps between its rows.
  if (!scaled && !keyed && !same && dest.left == 0 && dest.width() == bitmap_->width() && s.left == 0 &&
      s.width() == sb.width() && source.stride == static_cast<std::size_t>(s.width()) && dest == full_dest) {
    // Whole rows on both sides: one block.
    copy_pixels(bitmap_->row(dest.top), source_row(s.top), dest.width() * dest.height());
    return;
  }
  if (!scaled) {
    // The part's offset inside the full destination is also its offset in the source: with
    // full_dest.left 100 and dest.left 120, reading starts 20 pixels right of s.left.
    const std::uint32_t* first = source_row(s.top + (dest.top - full_dest.top)) + (dest.left - full_dest.left);
    const std::size_t first_stride = source.stride;
    const auto dest_stride = static_cast<std::size_t>(bitmap_->width());
    std::uint32_t* d = bitmap_->row(dest.top) + dest.left;
    const std::int32_t n = dest.width();
    if (!keyed) copy_pixel_block(d, dest_stride, first, first_stride, dest.height(), n);
    else if (lo == hi) copy_pixel_block_keyed(d, dest_stride, first, first_stride, dest.height(), n, lo);
    else
      for (std::int32_t y = 0; y < dest.height(); ++y)
        copy_keyed_range(d + y * dest_stride, first + y * first_stride, n, lo, hi);
    return;
  }
  for (std::int32_t y = dest.top; y < dest.bottom; ++y) {
    std::uint32_t* d = bitmap_->row(y);
    // Rounds down to the nearest source row: 2 rows stretched to 4 are read as 0, 0, 1, 1. The
    // product is taken in 64 bits so that large sizes do not overflow, and the result stays below
    // s.bottom because y is below full_dest.bottom.
    const std::int32_t sy =
        s.top + static_cast<std::int32_t>(static_cast<std::int64_t>(y - full_dest.top) * s.height() / full_dest.height());
    const std::uint32_t* srow = source_row(sy);
    for (std::int32_t x = dest.left; x < dest.right; ++x) {
      const std::int32_t sx =
          s.left + static_cast<std::int32_t>(static_cast<std::int64_t>(x - full_dest.left) * s.width() / full_dest.width());
      const std::uint32_t v = srow[sx - s.left];
      if (!keyed || v < lo || v > hi) d[x] = v;
    }
  }
}

template <class Fn>
void Surface::for_each_part(const Rect& d, bool clip, Fn&& fn) {
  // The row pointers used by the callers are not checked again, so this cut is what keeps a
  // clipped destination from running off the bitmap.
  const Rect area = d.intersect(bounds());
  if (area.is_empty()) return;
  const bool clipped = clip && clipper_;
  if (!clipped && !write_region_) {
    fn(area);
    return;
  }
  // An empty list from the clipper or the region means that nothing is written, whereas having no
  // clipper and no region means the whole area.
  const std::vector<Rect> clips = clipped ? clipper_->clip_rects() : std::vector<Rect>{area};
  const std::vector<Rect> region = write_region_ ? write_region_() : std::vector<Rect>{area};
  for (const Rect& c : clips)
    for (const Rect& w : region) {
      // For example, area (0, 0, 100, 100), clip (50, 0, 200, 100) and region (0, 0, 100, 40)
      // leave (50, 0, 100, 40).
      const Rect part = area.intersect(c).intersect(w);
      if (!part.is_empty()) fn(part);
    }
}

std::int32_t Surface::blt_fast(std::int32_t x, std::int32_t y, Surface& src, const Rect* src_rect, std::uint32_t flags) {
  if (const std::int32_t r = check_copy(src); r != DD_OK) return r;
  if (clipper_) return DDERR_BLTFASTCANTCLIP;
  const Rect s = src_rect ? *src_rect : src.bounds();
  if (!well_formed(s) || !src.bounds().contains(s)) return DDERR_INVALIDRECT;
  const Rect d = Rect::xywh(x, y, s.width(), s.height());
  if (!bounds().contains(d)) return DDERR_INVALIDRECT;
  const bool keyed = (flags & DDBLTFAST_SRCCOLORKEY) != 0;
  if (keyed && !src.has_key_) return DDERR_COLORKEYNOTSET;
  // An empty rectangle draws nothing but is still recorded and answers DD_OK; blt returns before
  // recording one.
  if (!d.is_empty()) for_each_part(d, false, [&](const Rect& part) { copy_block(part, d, src, s, keyed); });
  DrawRecorder::note(DrawCall{this, &src, s, d, flags, true});
  return DD_OK;
}

std::int32_t Surface::blt(const Rect* dest_rect, Surface& src, const Rect* src_rect, std::uint32_t flags) {
  if (const std::int32_t r = check_copy(src); r != DD_OK) return r;
  const Rect d = dest_rect ? *dest_rect : bounds();
  const Rect s = src_rect ? *src_rect : src.bounds();
  if (!well_formed(d) || !well_formed(s) || !src.bounds().contains(s)) return DDERR_INVALIDRECT;
  // With a clipper the destination may hang over the edge, since for_each_part cuts it: a copy to
  // columns 620 to 684 of a surface 640 wide writes at most 20 columns.
  if (!clipper_ && !bounds().contains(d)) return DDERR_INVALIDRECT;
  const bool keyed = (flags & DDBLT_KEYSRC) != 0;
  if (keyed && !src.has_key_) return DDERR_COLORKEYNOTSET;
  // copy_block divides by the destination's size when scaling, so empty rectangles must stop here.
  if (d.is_empty() || s.is_empty()) return DD_OK;
  for_each_part(d, true, [&](const Rect& part) { copy_block(part, d, src, s, keyed); });
  DrawRecorder::note(DrawCall{this, &src, s, d, flags, false});
  return DD_OK;
}

std::int32_t Surface::blt_color_fill(const Rect* dest_rect, std::uint32_t pixel) {
  if (lost_) return DDERR_SURFACELOST;
  if (dc_out_) return DDERR_SURFACEBUSY;
  const Rect d = dest_rect ? *dest_rect : bounds();
  if (!well_formed(d)) return DDERR_INVALIDRECT;
  if (!clipper_ && !bounds().contains(d)) return DDERR_INVALIDRECT;
  const std::uint32_t p = pixel & kColorBits;
  for_each_part(d, true, [&](const Rect& part) {
    fill_pixel_block(bitmap_->row(part.top) + part.left, static_cast<std::size_t>(bitmap_->width()), part.height(),
                     part.width(), p);
  });
  return DD_OK;
}

std::int32_t Surface::blt_to_dc(Dc& dc, const Rect* src_rect, const Rect* dest_rect) {
  if (lost_) return DDERR_SURFACELOST;
  const Rect s = src_rect ? *src_rect : bounds();
  if (!well_formed(s) || !bounds().contains(s)) return DDERR_INVALIDRECT;
  // Without a destination the block goes to the context's origin at its own size.
  const Rect d = dest_rect ? *dest_rect : Rect{0, 0, s.width(), s.height()};
  if (!well_formed(d)) return DDERR_INVALIDRECT;
  Dc source(bitmap_);
  dc.stretch_blt(d.left, d.top, d.width(), d.height(), &source, s.left, s.top, s.width(), s.height(), Rop::SRCCOPY);
  return DD_OK;
}

std::int32_t Surface::get_dc(std::shared_ptr<Dc>& dc) {
  if (lost_) return DDERR_SURFACELOST;
  if (dc_out_) return DDERR_DCALREADYCREATED;
  dc = std::make_shared<Dc>(bitmap_);
  // The region is asked for once here, unlike in copies, which ask at each write.
  if (write_region_) dc->set_clip_rects(write_region_());
  dc_out_ = true;
  return DD_OK;
}

// The argument is not looked at, as the surface only knows whether a context is out. Release also
// works on a lost surface.
std::int32_t Surface::release_dc(const std::shared_ptr<Dc>&) {
  if (!dc_out_) return DDERR_NODC;
  dc_out_ = false;
  return DD_OK;
}

}  // namespace plat
