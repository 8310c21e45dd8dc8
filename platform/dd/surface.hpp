#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/dd/color_key.hpp"
#include "platform/dd/surface_desc.hpp"
#include "platform/gfx/bitmap.hpp"
#include "platform/gfx/color.hpp"
#include "platform/gfx/rect.hpp"

namespace plat {

class Clipper;
class Dc;

// A drawing surface: a 32-bit picture (0x00RRGGBB) with an optional source
// colour key and clipper. Every call answers a result code (dd_result.hpp).
// A lost surface stays alive but has lost its content and refuses copies and
// contexts until it is made anew.
class Surface {
 public:
  Surface(const SurfaceDesc& desc, std::shared_ptr<Bitmap> pixels);

  const SurfaceDesc& desc() const { return desc_; }
  std::int32_t width() const { return bitmap_->width(); }
  std::int32_t height() const { return bitmap_->height(); }
  Rect bounds() const { return bitmap_->bounds(); }
  const std::shared_ptr<Bitmap>& bitmap() const { return bitmap_; }
  // A colour in this surface's pixel format.
  std::uint32_t pixel_of(Color c) const { return c.to_pixel(); }

  // Only source keys (DDCKEY_SRCBLT) are kept; the key compares the colour bits.
  std::int32_t set_color_key(std::uint32_t flags, ColorKey key);
  bool has_color_key() const { return has_key_; }
  ColorKey color_key() const { return key_; }
  std::int32_t set_clipper(std::shared_ptr<Clipper> clipper);

  // DD_OK, or DDERR_SURFACELOST.
  std::int32_t is_lost() const;

  // Copies src's rectangle (whole surface when Void) to (x, y) unscaled and
  // unclipped; both rectangles must lie inside their surfaces
  // (DDERR_INVALIDRECT). DDBLTFAST_SRCCOLORKEY leaves out src's key colour.
  std::int32_t blt_fast(std::int32_t x, std::int32_t y, Surface& src, const Rect* src_rect, std::uint32_t flags);
  // Copies src's rectangle into the destination rectangle, scaled when the
  // sizes differ (nearest pixel); Void rectangles are whole surfaces.
  // DDBLT_KEYSRC leaves out src's key colour. Without a clipper the
  // destination must lie inside the surface; with one it is clipped.
  std::int32_t blt(const Rect* dest_rect, Surface& src, const Rect* src_rect, std::uint32_t flags);
  // Fills the rectangle (whole surface when Void) with a pixel value.
  std::int32_t blt_color_fill(const Rect* dest_rect, std::uint32_t pixel);
  // Copies a rectangle of this surface into a drawing context, scaled to dest.
  std::int32_t blt_to_dc(Dc& dc, const Rect* src_rect, const Rect* dest_rect);
  // A drawing context on the surface's pixels. While it is out (until
  // release_dc) copies onto the surface are refused with DDERR_SURFACEBUSY,
  // and a second context is refused with DDERR_DCALREADYCREATED.
  std::int32_t get_dc(std::shared_ptr<Dc>& dc);
  std::int32_t release_dc(const std::shared_ptr<Dc>& dc);
  bool dc_out() const { return dc_out_; }

  // Loss of the surface's memory (the display was taken away).
  void mark_lost();
  // Limits every write to these parts (the screen's primary surface: the
  // host keeps its own pop-ups out of reach). Void = no limit.
  using Region = std::function<std::vector<Rect>()>;
  void set_write_region(Region region) { write_region_ = std::move(region); }

 private:
  std::int32_t check_copy(const Surface& src) const;
  void copy_block(const Rect& dest, const Rect& full_dest, Surface& src, const Rect& s, bool keyed);
  // Calls fn for each part of d that may be written: d cut by the clipper
  // (when `clip`), the write region and the surface bounds.
  template <class Fn>
  void for_each_part(const Rect& d, bool clip, Fn&& fn);

  SurfaceDesc desc_;
  std::shared_ptr<Bitmap> bitmap_;
  ColorKey key_{};
  bool has_key_ = false;
  bool lost_ = false;
  bool dc_out_ = false;
  std::shared_ptr<Clipper> clipper_;
  Region write_region_;
  std::vector<std::uint32_t> scratch_;
};

}  // namespace plat
