// What the map drawing relies on of the surfaces: new surfaces are black,
// a stretching copy samples the nearest source pixel by
// source = destination * source size / destination size, keys compare the
// colour only, a surface whose context is out takes no copy, and a
// recorder sees every copy made.
#include <gtest/gtest.h>

#include <memory>

#include "platform/dd/dd_flags.hpp"
#include "platform/dd/dd_result.hpp"
#include "platform/dd/direct_draw.hpp"
#include "platform/dd/draw_recorder.hpp"
#include "platform/dd/surface.hpp"
#include "platform/gfx/dc.hpp"

using namespace plat;

namespace {

std::shared_ptr<Surface> make_surface(DirectDraw& dd, std::int32_t w, std::int32_t h) {
  std::shared_ptr<Surface> s;
  EXPECT_EQ(dd.create_surface(SurfaceDesc{DDSD_CAPS | DDSD_WIDTH | DDSD_HEIGHT, DDSCAPS_OFFSCREENPLAIN, w, h}, s),
            DD_OK);
  return s;
}

}  // namespace

TEST(DdMapNeeds, NewSurfacesAreBlackAndStretchingSamplesByTheFormula) {
  auto dd = DirectDraw::make();
  auto source = make_surface(*dd, 7, 1);
  for (std::int32_t x = 0; x < 7; ++x) EXPECT_EQ(source->bitmap()->pixel(x, 0), 0u);
  for (std::int32_t x = 0; x < 7; ++x) source->bitmap()->put_pixel(x, 0, static_cast<std::uint32_t>(x + 1));
  auto dest = make_surface(*dd, 3, 1);
  const Rect all{0, 0, 7, 1};
  const Rect small{0, 0, 3, 1};
  ASSERT_EQ(dest->blt(&small, *source, &all, DDBLT_WAIT), DD_OK);
  // Destination x takes source x * 7 / 3: 0, 2, 4.
  EXPECT_EQ(dest->bitmap()->pixel(0, 0), 1u);
  EXPECT_EQ(dest->bitmap()->pixel(1, 0), 3u);
  EXPECT_EQ(dest->bitmap()->pixel(2, 0), 5u);
}

TEST(DdMapNeeds, KeysCompareTheColourOnly) {
  auto dd = DirectDraw::make();
  auto source = make_surface(*dd, 2, 1);
  source->bitmap()->put_pixel(0, 0, 0x00FF00FFu);
  source->bitmap()->put_pixel(1, 0, 0x00123456u);
  // A key given with a high byte set still matches the colour.
  ASSERT_EQ(source->set_color_key(DDCKEY_SRCBLT, ColorKey{0xAAFF00FFu, 0xAAFF00FFu}), DD_OK);
  auto dest = make_surface(*dd, 2, 1);
  ASSERT_EQ(dest->blt_fast(0, 0, *source, nullptr, DDBLTFAST_WAIT | DDBLTFAST_SRCCOLORKEY), DD_OK);
  EXPECT_EQ(dest->bitmap()->pixel(0, 0), 0u);
  EXPECT_EQ(dest->bitmap()->pixel(1, 0), 0x00123456u);
}

TEST(DdMapNeeds, ASurfaceWithItsContextOutTakesNoCopy) {
  auto dd = DirectDraw::make();
  auto source = make_surface(*dd, 2, 2);
  auto dest = make_surface(*dd, 2, 2);
  std::shared_ptr<Dc> dc;
  ASSERT_EQ(dest->get_dc(dc), DD_OK);
  std::shared_ptr<Dc> second;
  EXPECT_EQ(dest->get_dc(second), DDERR_DCALREADYCREATED);
  EXPECT_EQ(dest->blt_fast(0, 0, *source, nullptr, DDBLTFAST_WAIT), DDERR_SURFACEBUSY);
  EXPECT_EQ(dest->blt(nullptr, *source, nullptr, DDBLT_WAIT), DDERR_SURFACEBUSY);
  EXPECT_EQ(dest->blt_color_fill(nullptr, 0), DDERR_SURFACEBUSY);
  // Reading from it stays allowed.
  EXPECT_EQ(source->blt_fast(0, 0, *dest, nullptr, DDBLTFAST_WAIT), DD_OK);
  EXPECT_EQ(dest->release_dc(dc), DD_OK);
  EXPECT_EQ(dest->release_dc(dc), DDERR_NODC);
  EXPECT_EQ(dest->blt_fast(0, 0, *source, nullptr, DDBLTFAST_WAIT), DD_OK);
}

TEST(DdMapNeeds, TheRecorderSeesEveryCopyMadeAndNoneRefused) {
  auto dd = DirectDraw::make();
  auto source = make_surface(*dd, 4, 4);
  auto dest = make_surface(*dd, 8, 8);
  const Rect cell{2, 2, 4, 4};
  DrawRecorder outer;
  {
    DrawRecorder recorder;
    ASSERT_EQ(dest->blt_fast(5, 6, *source, &cell, DDBLTFAST_WAIT), DD_OK);
    EXPECT_EQ(dest->blt_fast(7, 7, *source, &cell, DDBLTFAST_WAIT), DDERR_INVALIDRECT);
    const Rect target{0, 0, 8, 8};
    ASSERT_EQ(dest->blt(&target, *source, nullptr, DDBLT_WAIT), DD_OK);
    ASSERT_EQ(recorder.calls().size(), 2u);
    const DrawCall& first = recorder.calls()[0];
    EXPECT_EQ(first.dest, dest.get());
    EXPECT_EQ(first.src, source.get());
    EXPECT_EQ(first.src_rect, cell);
    EXPECT_EQ(first.dest_rect, (Rect{5, 6, 7, 8}));
    EXPECT_TRUE(first.fast);
    EXPECT_FALSE(recorder.calls()[1].fast);
    EXPECT_EQ(recorder.calls()[1].dest_rect, target);
  }
  // The outer recorder is active again.
  ASSERT_EQ(dest->blt_fast(0, 0, *source, &cell, DDBLTFAST_WAIT), DD_OK);
  EXPECT_EQ(outer.calls().size(), 1u);
}

TEST(DdMapNeeds, GetPixelOutsideTheBitmapAnswersInvalid) {
  Dc dc(Bitmap::make(2, 2));
  EXPECT_EQ(dc.get_pixel(2, 0).value, 0xFFFFFFFFu);
  EXPECT_EQ(dc.get_pixel(-1, 1).value, 0xFFFFFFFFu);
  EXPECT_EQ(dc.get_pixel(1, 1).value, 0u);
}
