#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/gfx/bitmap.hpp"
#include "platform/gfx/dc.hpp"

using namespace plat;

namespace {

constexpr std::uint32_t W = 0x00FFFFFF;
constexpr Color kMagenta = Color::rgb(255, 0, 255);

std::shared_ptr<Bitmap> bitmap_of(std::int32_t w, std::int32_t h, std::vector<std::uint32_t> px, bool mono = false) {
  auto b = Bitmap::make(w, h, mono);
  for (std::int32_t i = 0; i < w * h; ++i) b->pixels()[i] = px[static_cast<std::size_t>(i)];
  return b;
}

std::vector<std::uint32_t> pixels_of(const Bitmap& b) {
  return std::vector<std::uint32_t>(b.pixels(), b.pixels() + b.width() * b.height());
}

}  // namespace

TEST(GfxColor, ColorrefAndPixelOrders) {
  const Color c = Color::rgb(0x12, 0x34, 0x56);
  EXPECT_EQ(c.value, 0x00563412u);
  EXPECT_EQ(c.to_pixel(), 0x00123456u);
  EXPECT_EQ(Color::from_pixel(0x00123456u), c);
}

// The pixels live in one block of their own: a large new picture comes as
// untouched zero pages, so these are the reads that must still hold.
TEST(GfxBitmap, NewAndResizedPicturesReadBlackAndCopiesKeepTheirOwnPixels) {
  for (const std::int32_t side : {1, 3, 1500}) {  // 1500: a block the system maps for itself
    Bitmap picture(side, side);
    const std::size_t count = static_cast<std::size_t>(side) * side;
    EXPECT_EQ(pixels_of(picture), std::vector<std::uint32_t>(count, 0u)) << side;
    picture.fill(0x00123456);
    Bitmap copy = picture;
    copy.put_pixel(0, 0, W);
    EXPECT_EQ(picture.pixel(0, 0), 0x00123456u) << side;
    Bitmap moved = std::move(copy);
    EXPECT_EQ(moved.pixel(0, 0), W) << side;
    copy = moved;
    EXPECT_EQ(pixels_of(copy), pixels_of(moved)) << side;
    picture.resize(side + 1, side);
    EXPECT_EQ(pixels_of(picture), std::vector<std::uint32_t>(count + side, 0u)) << side;
  }
  Bitmap empty(0, 0);
  EXPECT_EQ(Bitmap(empty).width(), 0);
}

TEST(GfxDc, RasterOperationsOnColourBitmaps) {
  struct Case {
    Rop rop;
    std::vector<std::uint32_t> expected;
  };
  const std::vector<std::uint32_t> src = {0x00F0F0F0, 0x000F0F0F, 0x00123456};
  const std::vector<std::uint32_t> dst = {0x00FF00FF, 0x00FFFFFF, 0x00FF0000};
  const Case cases[] = {
      {Rop::SRCCOPY, {0x00F0F0F0, 0x000F0F0F, 0x00123456}},
      {Rop::NOTSRCCOPY, {0x000F0F0F, 0x00F0F0F0, 0x00EDCBA9}},
      {Rop::SRCAND, {0x00F000F0, 0x000F0F0F, 0x00120000}},
      {Rop::SRCINVERT, {0x000FF00F, 0x00F0F0F0, 0x00ED3456}},
      {Rop::BLACKNESS, {0, 0, 0}},
  };
  for (const Case& c : cases) {
    Dc s(bitmap_of(3, 1, src));
    Dc d(bitmap_of(3, 1, dst));
    EXPECT_TRUE(d.bit_blt(0, 0, 3, 1, c.rop == Rop::BLACKNESS ? nullptr : &s, 0, 0, c.rop));
    EXPECT_EQ(pixels_of(*d.bitmap()), c.expected) << static_cast<std::uint32_t>(c.rop);
  }
}

TEST(GfxDc, ColourToMonochromeAndBack) {
  // Colour to mono: the source's background colour becomes white (1).
  Dc colour(bitmap_of(3, 1, {kMagenta.to_pixel(), 0x00000000, 0x00FF00FE}));
  colour.set_bk_color(kMagenta);
  Dc mono(Bitmap::make(3, 1, true));
  mono.bit_blt(0, 0, 3, 1, &colour, 0, 0, Rop::SRCCOPY);
  EXPECT_EQ(pixels_of(*mono.bitmap()), (std::vector<std::uint32_t>{W, 0, 0}));

  // Mono to colour: 1 takes the destination's background colour, 0 its text colour.
  Dc target(Bitmap::make(3, 1));
  target.set_bk_color(Color::rgb(10, 20, 30));
  target.set_text_color(Color::rgb(200, 100, 50));
  target.bit_blt(0, 0, 3, 1, &mono, 0, 0, Rop::SRCCOPY);
  EXPECT_EQ(pixels_of(*target.bitmap()), (std::vector<std::uint32_t>{0x000A141E, 0x00C86432, 0x00C86432}));
}

// The transparent copy: a mask from the key colour, AND it into the
// background, AND the inverse mask into the sprite, XOR the two together.
TEST(GfxDc, TransparentCopyThroughMasks) {
  const std::uint32_t M = kMagenta.to_pixel();
  const std::uint32_t R = 0x00FF0000, G = 0x0000FF00, B = 0x000000FF;
  // Sheet 4 x 2; the sprite is the 2 x 2 block at (2, 0); its own corner is not the key.
  Dc sheet(bitmap_of(4, 2, {M, 0, R, M, 0, 0, M, G}));
  sheet.set_bk_color(Color::rgb(1, 2, 3));
  Dc dest(bitmap_of(2, 2, {B, B, B, B}));
  const std::vector<std::uint32_t> sheet_before = pixels_of(*sheet.bitmap());

  const Color key = sheet.get_pixel(0, 0);
  ASSERT_EQ(key, kMagenta);
  Dc mask(Bitmap::make(2, 2, true)), inverse(Bitmap::make(2, 2, true));
  Dc work(Bitmap::make(2, 2)), copy(Bitmap::make(2, 2));
  const Color old_bk = sheet.set_bk_color(key);
  mask.bit_blt(0, 0, 2, 2, &sheet, 2, 0, Rop::SRCCOPY);
  sheet.set_bk_color(old_bk);
  inverse.bit_blt(0, 0, 2, 2, &mask, 0, 0, Rop::NOTSRCCOPY);
  work.bit_blt(0, 0, 2, 2, &dest, 0, 0, Rop::SRCCOPY);
  work.bit_blt(0, 0, 2, 2, &mask, 0, 0, Rop::SRCAND);
  copy.bit_blt(0, 0, 2, 2, &sheet, 2, 0, Rop::SRCCOPY);
  copy.bit_blt(0, 0, 2, 2, &inverse, 0, 0, Rop::SRCAND);
  work.bit_blt(0, 0, 2, 2, &copy, 0, 0, Rop::SRCINVERT);
  dest.bit_blt(0, 0, 2, 2, &work, 0, 0, Rop::SRCCOPY);

  EXPECT_EQ(pixels_of(*dest.bitmap()), (std::vector<std::uint32_t>{R, B, B, G}));
  EXPECT_EQ(pixels_of(*sheet.bitmap()), sheet_before);
  EXPECT_EQ(sheet.bk_color(), Color::rgb(1, 2, 3));
}

TEST(GfxDc, BlitClipsToRegionOriginAndSource) {
  Dc src(bitmap_of(2, 2, {1, 2, 3, 4}));
  Dc d(Bitmap::make(4, 4));
  // Window-like placement: logical (0, 0) at device (1, 1), only column 2 visible.
  d.set_origin(Point{1, 1});
  d.set_clip_rects({Rect{2, 0, 3, 4}});
  d.bit_blt(0, 0, 2, 2, &src, 0, 0, Rop::SRCCOPY);
  EXPECT_EQ(pixels_of(*d.bitmap()), (std::vector<std::uint32_t>{0, 0, 0, 0, 0, 0, 2, 0, 0, 0, 4, 0, 0, 0, 0, 0}));

  // A source block partly outside its bitmap leaves that part of the target alone.
  Dc e(bitmap_of(3, 1, {9, 9, 9}));
  e.bit_blt(0, 0, 3, 1, &src, -1, 1, Rop::SRCCOPY);
  EXPECT_EQ(pixels_of(*e.bitmap()), (std::vector<std::uint32_t>{9, 3, 4}));
}

TEST(GfxDc, OverlappingCopyWithinOneBitmap) {
  Dc d(bitmap_of(4, 1, {1, 2, 3, 4}));
  d.bit_blt(1, 0, 3, 1, &d, 0, 0, Rop::SRCCOPY);
  EXPECT_EQ(pixels_of(*d.bitmap()), (std::vector<std::uint32_t>{1, 1, 2, 3}));
}

TEST(GfxDc, PixelsKeepExactColoursAndRefuseOutside) {
  Dc d(Bitmap::make(3, 3));
  EXPECT_EQ(d.set_pixel(1, 2, Color::rgb(1, 2, 3)), Color::rgb(1, 2, 3));
  EXPECT_EQ(d.get_pixel(1, 2), Color::rgb(1, 2, 3));
  EXPECT_EQ(d.get_pixel(3, 0), CLR_INVALID);
  EXPECT_EQ(d.set_pixel(-1, 0, Color{}), CLR_INVALID);
  d.set_clip_rects({Rect{0, 0, 1, 1}});
  EXPECT_EQ(d.get_pixel(1, 2), CLR_INVALID);
  // A monochrome bitmap takes the nearer of black and white.
  Dc m(Bitmap::make(1, 1, true));
  EXPECT_EQ(m.set_pixel(0, 0, Color::rgb(200, 200, 200)), Color::rgb(255, 255, 255));
}

TEST(GfxDc, LineLeavesOutItsEndPixel) {
  Dc d(Bitmap::make(5, 5));
  d.select_pen(Pen::solid(1, Color::rgb(255, 0, 0)));
  d.move_to(0, 0);
  d.line_to(4, 0);  // (0,0)..(3,0)
  d.line_to(4, 4);  // (4,0)..(4,3)
  d.move_to(0, 4);
  d.line_to(3, 1);  // diagonal (0,4),(1,3),(2,2)
  const std::uint32_t r = 0x00FF0000;
  EXPECT_EQ(pixels_of(*d.bitmap()), (std::vector<std::uint32_t>{r, r, r, r, r,  //
                                                                 0, 0, 0, 0, r,  //
                                                                 0, 0, r, 0, r,  //
                                                                 0, r, 0, 0, r,  //
                                                                 r, 0, 0, 0, 0}));
  EXPECT_EQ(d.current_position(), (Point{3, 1}));
}

TEST(GfxDc, RectanglesAndBrushes) {
  const std::uint32_t k = 0, w = W, g = 0x0000FF00;
  Dc d(Bitmap::make(4, 3));
  d.fill_rect(Rect{0, 0, 4, 3}, Brush::solid(Color::rgb(0, 255, 0)));
  d.rectangle(0, 0, 4, 3);  // default black pen, white brush
  EXPECT_EQ(pixels_of(*d.bitmap()), (std::vector<std::uint32_t>{k, k, k, k, k, w, w, k, k, k, k, k}));
  // With a null pen the filled area loses its last row and column.
  d.fill_rect(Rect{0, 0, 4, 3}, Brush::solid(Color::rgb(0, 255, 0)));
  d.select_pen(Pen::null());
  d.rectangle(0, 0, 3, 2);
  EXPECT_EQ(pixels_of(*d.bitmap()), (std::vector<std::uint32_t>{w, w, g, g, g, g, g, g, g, g, g, g}));
  // Diagonal cross hatch, transparent mode: only the hatch lines change.
  Dc h(Bitmap::make(8, 8));
  h.set_bk_mode(BkMode::TRANSPARENT);
  h.fill_rect(Rect{0, 0, 8, 8}, Brush::hatched(HS_DIAGCROSS, Color::rgb(0, 0, 255)));
  for (std::int32_t y = 0; y < 8; ++y)
    for (std::int32_t x = 0; x < 8; ++x)
      EXPECT_EQ(h.bitmap()->pixel(x, y), (x == y || x + y == 7) ? 0x000000FFu : 0u) << x << "," << y;
}

TEST(GfxDc, StretchShrinksWithAndAndEnlargesByRepeat) {
  // 4 x 1 to 2 x 1: each kept pixel is the AND of the two it stands for.
  Dc s(bitmap_of(4, 1, {W, 0x00FF0000, W, W}));
  Dc d(Bitmap::make(2, 1));
  d.stretch_blt(0, 0, 2, 1, &s, 0, 0, 4, 1, Rop::SRCCOPY);
  EXPECT_EQ(pixels_of(*d.bitmap()), (std::vector<std::uint32_t>{0x00FF0000, W}));
  Dc small(bitmap_of(2, 1, {1, 2}));
  Dc big(Bitmap::make(4, 2));
  big.stretch_blt(0, 0, 4, 2, &small, 0, 0, 2, 1, Rop::SRCCOPY);
  EXPECT_EQ(pixels_of(*big.bitmap()), (std::vector<std::uint32_t>{1, 1, 2, 2, 1, 1, 2, 2}));
}
