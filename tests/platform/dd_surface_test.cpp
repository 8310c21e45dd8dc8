/*
 * Checks drawing on surfaces by building tiny pixel grids, running one copy, fill or context
 * operation, and comparing the result code and the pixels left behind. A test starts from its own
 * DirectDraw object, makes surfaces through it with known content, and then draws from one to
 * another. Display settings are different: the screen, the mode list, the mode callback and the
 * screen region are set through static calls, so they outlive a DirectDraw object and the display
 * test has to put them back before it ends.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <unistd.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "platform/dd/clipper.hpp"
#include "platform/dd/dd_flags.hpp"
#include "platform/dd/dd_result.hpp"
#include "platform/dd/direct_draw.hpp"
#include "platform/dd/surface.hpp"
#include "platform/gfx/dc.hpp"
#include "platform/gfx/pixel_rows.hpp"

using namespace plat;

namespace {

// Pixels are 0x00RRGGBB with a zero top byte. Expected values are compared as whole words, so a
// stray top byte would fail a test.
constexpr std::uint32_t M = 0x00FF00FF, R = 0x00FF0000, G = 0x0000FF00, B = 0x000000FF;

// Makes an offscreen surface and fills it row by row from px, which must hold no more than w * h
// values. An empty px leaves the surface as it was created, which the tests rely on being all
// zero.
std::shared_ptr<Surface> surface_of(DirectDraw& dd, std::int32_t w, std::int32_t h, std::vector<std::uint32_t> px) {
  std::shared_ptr<Surface> s;
  EXPECT_EQ(dd.create_surface(SurfaceDesc{DDSD_CAPS | DDSD_WIDTH | DDSD_HEIGHT, DDSCAPS_OFFSCREENPLAIN, w, h}, s),
            DD_OK);
  if (!px.empty()) std::copy(px.begin(), px.end(), s->bitmap()->pixels());
  return s;
}

// Takes a copy of the pixels, row after row, so later drawing doesn't change a result already
// taken. It reads width * height values in one run, which needs rows without padding between them.
std::vector<std::uint32_t> pixels_of(const Surface& s) {
  return std::vector<std::uint32_t>(s.bitmap()->pixels(), s.bitmap()->pixels() + s.width() * s.height());
}

}  // namespace

// The codes are signed 32-bit values, but DDERR_INVALIDPARAMS is a small positive number. A caller
// must therefore compare with DD_OK; a test for negative values would miss that failure.
TEST(DdResult, CodesKeepTheirSignedValues) {
  EXPECT_EQ(DD_OK, 0);
  EXPECT_EQ(DDERR_INVALIDRECT, -2005532522);  // 0x88760096
  EXPECT_EQ(DDERR_SURFACELOST, static_cast<std::int32_t>(0x887601C2u));
  EXPECT_EQ(DDERR_INVALIDPARAMS, 5);
  EXPECT_EQ(DDERR_GENERIC, static_cast<std::int32_t>(0x80004005u));
}

TEST(DdSurface, KeyedFastCopyLeavesOutTheSheetKey) {
  auto dd = DirectDraw::make();
  // The sheet's key is its top-left pixel; the sprite is the 2 x 2 block at (2, 0).
  auto sheet = surface_of(*dd, 4, 2, {M, 0, R, M, 0, 0, M, G});
  ASSERT_EQ(sheet->set_color_key(DDCKEY_SRCBLT, ColorKey{sheet->pixel_of(Color::rgb(255, 0, 255)),
                                                         sheet->pixel_of(Color::rgb(255, 0, 255))}),
            DD_OK);
  auto dest = surface_of(*dd, 3, 2, {B, B, B, B, B, B});
  const Rect cell{2, 0, 4, 2};
  // Right and bottom edges are exclusive, so the cell holds R M over M G. Placed at x = 1, R lands
  // at (1, 0) and G at (2, 1), while the two M pixels leave the B below them.
  EXPECT_EQ(dest->blt_fast(1, 0, *sheet, &cell, DDBLTFAST_WAIT | DDBLTFAST_SRCCOLORKEY), DD_OK);
  EXPECT_EQ(pixels_of(*dest), (std::vector<std::uint32_t>{B, R, B, B, B, G}));
  // Without the key every pixel is copied.
  EXPECT_EQ(dest->blt_fast(0, 0, *sheet, &cell, DDBLTFAST_WAIT), DD_OK);
  EXPECT_EQ(pixels_of(*dest), (std::vector<std::uint32_t>{R, M, B, M, G, G}));
  // Keyed Blt, also with a key given as all bits set (white).
  auto white_keyed = surface_of(*dd, 2, 1, {0x00FFFFFF, R});
  // The key has its top byte set but the stored white pixel doesn't, so this matches only if the
  // comparison ignores the top byte. White is then skipped and the R at (0, 0) survives.
  white_keyed->set_color_key(DDCKEY_SRCBLT, ColorKey{0xFFFFFFFFu, 0xFFFFFFFFu});
  const Rect to{0, 0, 2, 1};
  EXPECT_EQ(dest->blt(&to, *white_keyed, nullptr, DDBLT_WAIT | DDBLT_KEYSRC), DD_OK);
  EXPECT_EQ(pixels_of(*dest), (std::vector<std::uint32_t>{R, R, B, M, G, G}));
  // A keyed copy from a surface without a key is refused.
  auto plain = surface_of(*dd, 1, 1, {R});
  EXPECT_EQ(dest->blt_fast(0, 0, *plain, nullptr, DDBLTFAST_SRCCOLORKEY), DDERR_COLORKEYNOTSET);
}

TEST(DdSurface, WideKeyedCopyMatchesPixelByPixel) {
  // Long rows go through the vector path; compare with the plain rule.
  auto dd = DirectDraw::make();
  // An odd width leaves pixels over after any even-sized vector step, so the end of each row is
  // tested too.
  const std::int32_t w = 37;
  std::vector<std::uint32_t> src(w * 3), dst(w * 3);
  for (std::int32_t i = 0; i < w * 3; ++i) {
    // Every third pixel is the key. As 37 is not a multiple of 3, the keyed columns shift from row
    // to row. The other values stay at or below 110 * 7919 = 871090, far under M, so none of them
    // is a key by accident.
    src[i] = (i % 3 == 0) ? M : static_cast<std::uint32_t>(i * 7919) & 0x00FFFFFF;
    dst[i] = static_cast<std::uint32_t>(i * 104729) & 0x00FFFFFF;
  }
  auto s = surface_of(*dd, w, 3, src);
  auto d = surface_of(*dd, w, 3, dst);
  s->set_color_key(DDCKEY_SRCBLT, ColorKey{M, M});
  ASSERT_EQ(d->blt_fast(0, 0, *s, nullptr, DDBLTFAST_SRCCOLORKEY | DDBLTFAST_WAIT), DD_OK);
  for (std::int32_t i = 0; i < w * 3; ++i) EXPECT_EQ(d->bitmap()->pixels()[i], src[i] == M ? dst[i] : src[i]) << i;
  // Unkeyed, a part of each row (odd width and offset).
  auto e = surface_of(*dd, w, 3, dst);
  // The part is 34 pixels wide and 2 rows high and lands at (0, 0), so e(0, 0) comes from src[37 +
  // 3]. The last three columns and the bottom row must keep their old pixels.
  const Rect part{3, 1, w, 3};
  ASSERT_EQ(e->blt_fast(0, 0, *s, &part, DDBLTFAST_WAIT), DD_OK);
  for (std::int32_t y = 0; y < 3; ++y)
    for (std::int32_t x = 0; x < w; ++x)
      EXPECT_EQ(e->bitmap()->pixel(x, y), (y < 2 && x < w - 3) ? src[(y + 1) * w + x + 3] : dst[y * w + x]) << x;
}

#if defined(__SANITIZE_ADDRESS__)
// The block kernels run their loops unchecked after checking each row: a
// block of 4 rows of 8 whose last row runs one pixel past its buffer is
// still reported, whichever side it is on.
void copy_block_short_by_one(bool source_short, bool keyed) {
  // Four rows of 8 need 32 pixels. With 31, only the last pixel of the last row is outside. The
  // source is zero, which differs from the key M, so the keyed copy really writes that pixel
  // instead of skipping it.
  std::vector<std::uint32_t> source(source_short ? 31 : 32), dest(source_short ? 32 : 31);
  if (keyed) copy_pixel_block_keyed(dest.data(), 8, source.data(), 8, 4, 8, M);
  else copy_pixel_block(dest.data(), 8, source.data(), 8, 4, 8);
}

void fill_block_short_by_one() {
  std::vector<std::uint32_t> dest(31);
  fill_pixel_block(dest.data(), 8, 4, 8, R);
}

TEST(PixelBlocksDeathTest, ABlockPastItsBufferIsReported) {
  // This style runs the test program afresh for the child process instead of only forking, which
  // is more dependable when threads may exist.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_DEATH(copy_block_short_by_one(false, true), "heap-buffer-overflow");
  EXPECT_DEATH(copy_block_short_by_one(true, true), "heap-buffer-overflow");
  EXPECT_DEATH(copy_block_short_by_one(false, false), "heap-buffer-overflow");
  EXPECT_DEATH(fill_block_short_by_one(), "heap-buffer-overflow");
  // Within their buffers the blocks copy each row at its stride.
  std::vector<std::uint32_t> source(32, G), dest(32, B);
  source[8] = M;
  // Width 7 with stride 8 leaves the last column alone, so dest[7] and dest[31] stay B. dest[8]
  // stays B because its source is the key, and dest[30], column 6 of row 3, is the last pixel
  // copied.
  copy_pixel_block_keyed(dest.data(), 8, source.data(), 8, 4, 7, M);
  EXPECT_EQ(dest[0], G);
  EXPECT_EQ(dest[7], B);
  EXPECT_EQ(dest[8], B);
  EXPECT_EQ(dest[30], G);
  EXPECT_EQ(dest[31], B);
}
#endif

TEST(DdSurface, RectanglesOutsideASurfaceAreRefused) {
  auto dd = DirectDraw::make();
  auto src = surface_of(*dd, 4, 4, {});
  auto dest = surface_of(*dd, 8, 8, {});
  const Rect whole{0, 0, 4, 4};
  const Rect beyond{2, 2, 6, 6};
  const Rect reversed{3, 0, 1, 4};
  // A 4 x 4 block on an 8 x 8 surface fits at offsets 0 to 4. At 5 it would end at 9 and is
  // refused whole, not cut; at 4 it ends exactly on the edge and is accepted.
  EXPECT_EQ(dest->blt_fast(-1, 0, *src, &whole, DDBLTFAST_WAIT), DDERR_INVALIDRECT);
  EXPECT_EQ(dest->blt_fast(5, 5, *src, &whole, DDBLTFAST_WAIT), DDERR_INVALIDRECT);
  EXPECT_EQ(dest->blt_fast(0, 0, *src, &beyond, DDBLTFAST_WAIT), DDERR_INVALIDRECT);
  EXPECT_EQ(dest->blt_fast(0, 0, *src, &reversed, DDBLTFAST_WAIT), DDERR_INVALIDRECT);
  EXPECT_EQ(dest->blt_fast(4, 4, *src, &whole, DDBLTFAST_WAIT), DD_OK);
  const Rect out{6, 6, 10, 10};
  EXPECT_EQ(dest->blt(&out, *src, &whole, DDBLT_WAIT), DDERR_INVALIDRECT);
  EXPECT_EQ(dest->blt(&whole, *src, &beyond, DDBLT_WAIT), DDERR_INVALIDRECT);
  EXPECT_EQ(dest->blt_color_fill(&out, 0), DDERR_INVALIDRECT);
}

TEST(DdSurface, StretchingCopyAndColourFill) {
  auto dd = DirectDraw::make();
  auto src = surface_of(*dd, 2, 1, {R, G});
  auto dest = surface_of(*dd, 4, 2, {});
  // A null rectangle stands for the whole surface. Going from 2 x 1 to 4 x 2, each source pixel
  // covers two columns and both rows, with no blending of R and G.
  EXPECT_EQ(dest->blt(nullptr, *src, nullptr, DDBLT_WAIT), DD_OK);
  EXPECT_EQ(pixels_of(*dest), (std::vector<std::uint32_t>{R, R, G, G, R, R, G, G}));
  auto shrink = surface_of(*dd, 1, 1, {});
  const Rect right_half{2, 0, 4, 2};
  EXPECT_EQ(shrink->blt(nullptr, *dest, &right_half, DDBLT_WAIT), DD_OK);
  EXPECT_EQ(pixels_of(*shrink), (std::vector<std::uint32_t>{G}));
  const Rect corner{0, 0, 1, 1};
  // The fill value is stored without its top byte, and the exclusive edges keep the fill to one
  // pixel, so the neighbour at (1, 0) is still R.
  EXPECT_EQ(dest->blt_color_fill(&corner, 0xFFFFFFFFu), DD_OK);
  EXPECT_EQ(dest->bitmap()->pixel(0, 0), 0x00FFFFFFu);
  EXPECT_EQ(dest->bitmap()->pixel(1, 0), R);
}

TEST(DdSurface, ClipperLimitsBltAndForbidsFastCopy) {
  auto dd = DirectDraw::make();
  auto src = surface_of(*dd, 3, 1, {R, G, B});
  auto dest = surface_of(*dd, 3, 1, {});
  std::shared_ptr<Clipper> clipper;
  ASSERT_EQ(dd->create_clipper(clipper), DD_OK);
  // The clipper gets its visible rectangles from a callable; here only column 1 may be drawn on.
  clipper->set_hwnd([] { return std::vector<Rect>{Rect{1, 0, 2, 1}}; });
  dest->set_clipper(clipper);
  // With a clipper a destination partly outside the surface is cut, not refused.
  const Rect shifted{-1, 0, 2, 1};
  // The shift puts R at x = -1, G at 0 and B at 1. R falls off the surface and G lies outside the
  // visible rectangle, so only B is drawn.
  EXPECT_EQ(dest->blt(&shifted, *src, nullptr, DDBLT_WAIT), DD_OK);
  EXPECT_EQ(pixels_of(*dest), (std::vector<std::uint32_t>{0, B, 0}));
  EXPECT_EQ(dest->blt_fast(0, 0, *src, nullptr, DDBLTFAST_WAIT), DDERR_BLTFASTCANTCLIP);
}

TEST(DdSurface, LostSurfacesRefuseWorkUntilMadeAnew) {
  auto dd = DirectDraw::make();
  auto src = surface_of(*dd, 2, 1, {R, G});
  auto dest = surface_of(*dd, 2, 1, {});
  EXPECT_EQ(dd->test_cooperative_level(), DD_OK);
  EXPECT_EQ(src->is_lost(), DD_OK);
  // Loss strikes the surfaces that exist at this moment. Their pixel memory stays readable but is
  // zeroed, while copies and context requests fail. A surface created later starts out usable,
  // even while the cooperative level reports an error.
  dd->lose_surfaces();
  EXPECT_EQ(src->is_lost(), DDERR_SURFACELOST);
  EXPECT_EQ(pixels_of(*src), (std::vector<std::uint32_t>{0, 0}));  // content gone
  EXPECT_EQ(dest->blt_fast(0, 0, *src, nullptr, DDBLTFAST_WAIT), DDERR_SURFACELOST);
  EXPECT_EQ(dest->blt(nullptr, *src, nullptr, DDBLT_WAIT), DDERR_SURFACELOST);
  std::shared_ptr<Dc> dc;
  EXPECT_EQ(dest->get_dc(dc), DDERR_SURFACELOST);
  dd->set_cooperative_level_result(DDERR_NOEXCLUSIVEMODE);
  EXPECT_EQ(dd->test_cooperative_level(), DDERR_NOEXCLUSIVEMODE);
  auto fresh = surface_of(*dd, 2, 1, {});
  EXPECT_EQ(fresh->is_lost(), DD_OK);
}

TEST(DdSurface, ContextsOnAndFromSurfaces) {
  auto dd = DirectDraw::make();
  auto s = surface_of(*dd, 4, 2, {});
  std::shared_ptr<Dc> dc;
  ASSERT_EQ(s->get_dc(dc), DD_OK);
  dc->fill_rect(Rect{0, 0, 2, 2}, Brush::solid(Color::rgb(0, 0, 255)));
  EXPECT_EQ(s->release_dc(dc), DD_OK);
  EXPECT_EQ(s->bitmap()->pixel(1, 1), B);
  // Surface rectangle into a memory context, unscaled and scaled.
  Dc memory(Bitmap::make(2, 1));
  // Both rectangles are 2 x 1, so pixels map one to one: column 1 was filled blue and column 2 was
  // left black.
  const Rect src{1, 0, 3, 1};
  const Rect dst{0, 0, 2, 1};
  EXPECT_EQ(s->blt_to_dc(memory, &src, &dst), DD_OK);
  EXPECT_EQ(memory.get_pixel(0, 0), Color::rgb(0, 0, 255));
  EXPECT_EQ(memory.get_pixel(1, 0), Color::rgb(0, 0, 0));
}

TEST(DdDisplay, ModesPrimarySurfaceAndBitmapFiles) {
  auto screen = Bitmap::make(1280, 1024);
  DirectDraw::configure_display(screen, {DisplayMode{1024, 768, 32, 0}, DisplayMode{1280, 1024, 32, 0}},
                                DisplayMode{1280, 1024, 32, 0});
  DisplayMode changed{};
  // The callback holds a reference to a local variable, so it must be removed before this test
  // returns.
  DirectDraw::on_mode_change([&](const DisplayMode& m) { changed = m; });
  auto dd = DirectDraw::make();
  EXPECT_EQ(dd->display_modes().size(), 2u);
  EXPECT_EQ(dd->set_cooperative_level(DDSCL_FULLSCREEN | DDSCL_EXCLUSIVE | DDSCL_ALLOWREBOOT), DD_OK);
  EXPECT_EQ(dd->set_display_mode(800, 600, 32, 0, 0), DDERR_INVALIDMODE);
  EXPECT_EQ(dd->set_display_mode(1024, 768, 32, 0, 0), DD_OK);
  EXPECT_EQ(changed, (DisplayMode{1024, 768, 32, 0}));
  std::shared_ptr<Surface> primary;
  // The primary surface is asked for without a size and takes it from the current mode. It shares
  // the screen's bitmap, so drawing on it shows in screen directly.
  ASSERT_EQ(dd->create_surface(SurfaceDesc{DDSD_CAPS, DDSCAPS_PRIMARYSURFACE, 0, 0}, primary), DD_OK);
  EXPECT_EQ(primary->width(), 1024);
  EXPECT_EQ(primary->bitmap(), screen);
  // Writes to the screen stay out of the parts the host keeps for itself.
  DirectDraw::set_screen_region([] { return std::vector<Rect>{Rect{0, 0, 2, 1}}; });
  auto red = surface_of(*dd, 3, 1, {R, R, R});
  // The region lists where writing is allowed, columns 0 and 1. The third red pixel is dropped yet
  // the copy still succeeds, unlike a fast copy onto a surface with a clipper.
  EXPECT_EQ(primary->blt_fast(0, 0, *red, nullptr, DDBLTFAST_WAIT), DD_OK);
  EXPECT_EQ(screen->pixel(1, 0), R);
  EXPECT_EQ(screen->pixel(2, 0), 0u);
  std::shared_ptr<Dc> screen_dc;
  ASSERT_EQ(primary->get_dc(screen_dc), DD_OK);
  EXPECT_EQ(screen_dc->set_pixel(2, 0, Color::rgb(0, 255, 0)), CLR_INVALID);
  EXPECT_EQ(primary->release_dc(screen_dc), DD_OK);
  DirectDraw::set_screen_region(nullptr);
  EXPECT_EQ(primary->blt_fast(0, 0, *red, nullptr, DDBLTFAST_WAIT), DD_OK);
  EXPECT_EQ(screen->pixel(2, 0), R);
  EXPECT_EQ(dd->restore_display_mode(), DD_OK);
  EXPECT_EQ(screen->width(), 1280);
  std::shared_ptr<Surface> bad;
  EXPECT_EQ(dd->create_surface(SurfaceDesc{DDSD_CAPS, DDSCAPS_OFFSCREENPLAIN, 0, 0}, bad), DDERR_INVALIDPARAMS);
  DirectDraw::on_mode_change(nullptr);

  // A 3 x 2 BMP written by SDL, read back as a surface.
  SDL_Surface* pic = SDL_CreateRGBSurfaceWithFormat(0, 3, 2, 24, SDL_PIXELFORMAT_BGR24);
  ASSERT_NE(pic, nullptr);
  SDL_FillRect(pic, nullptr, SDL_MapRGB(pic->format, 255, 0, 255));
  // One odd pixel in the bottom right corner shows up rows read in the wrong order, and its three
  // different channel values show up swapped red and blue, which magenta alone would hide.
  SDL_Rect one{2, 1, 1, 1};
  SDL_FillRect(pic, &one, SDL_MapRGB(pic->format, 1, 2, 3));
  const std::string path = "/tmp/qv7_dd_test_" + std::to_string(getpid()) + ".bmp";
  ASSERT_EQ(SDL_SaveBMP(pic, path.c_str()), 0);
  SDL_FreeSurface(pic);
  std::shared_ptr<Surface> sheet;
  ASSERT_EQ(dd->create_surface_from_file(path, SurfaceDesc{DDSD_CAPS, DDSCAPS_OFFSCREENPLAIN, 0, 0}, sheet), DD_OK);
  EXPECT_EQ(sheet->width(), 3);
  EXPECT_EQ(sheet->bitmap()->pixel(0, 0), M);
  EXPECT_EQ(sheet->bitmap()->pixel(2, 1), 0x00010203u);
  std::remove(path.c_str());
  // A failed load also clears the output pointer, so the surface from the earlier load is not left
  // in it.
  EXPECT_EQ(dd->create_surface_from_file(path, SurfaceDesc{}, sheet), DDERR_NOTFOUND);
  EXPECT_EQ(sheet, nullptr);
  // Leaves later tests in this process without this test's screen and mode list.
  DirectDraw::configure_display(nullptr, {}, DisplayMode{1920, 1080, 32, 0});
}
