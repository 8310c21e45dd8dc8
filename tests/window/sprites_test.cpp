/*
 * Checks how a sheet is cut into sprites and how those sprites are drawn, mostly on small
 * in-memory bitmaps whose pixels are read back. SPRITE_ARRAY turns sheet and cell sizes into
 * source rectangles numbered from 1, and GLIM_DC_ROUTINES copies such a rectangle from one
 * plat::Dc to another, leaving out magenta pixels on request. The last test overwrites the shared
 * screen_info and resets it at its end, so that later code does not see its values.
 */
#include <gtest/gtest.h>

#include "window/glim_bitmap.hpp"
#include "window/glim_dc_routines.hpp"
#include "window/glim_display_capabilities.hpp"
#include "window/sprite_array.hpp"
#include "platform/core/screen_info.hpp"
#include "platform/gfx/bitmap.hpp"
#include "platform/gfx/dc.hpp"

using qv7::window::GLIM_BITMAP;
using qv7::window::GLIM_DC_ROUTINES;
using qv7::window::SPRITE_ARRAY;

TEST(SpriteArray, CutsWholeCellsInReadingOrder) {
  struct Case {
    std::int32_t w, h, cw, ch, count;
  };
  // 657 / 219 gives 3 columns and 80 / 40 gives 2 rows, so 6 sprites; a width of 700 leaves 43
  // spare pixels and still 3 columns. A sheet smaller than one cell, or a cell size of zero or
  // less, gives an empty array, not an error.
  const Case cases[] = {{657, 80, 219, 40, 6}, {700, 40, 219, 40, 3}, {200, 40, 219, 40, 0},
                        {657, 30, 219, 40, 0}, {657, 80, 0, 40, 0},   {657, 80, 219, -1, 0}};
  for (const Case& c : cases) {
    SPRITE_ARRAY sprites;
    sprites.make(c.w, c.h, c.cw, c.ch);
    EXPECT_EQ(sprites.count(), c.count);
    EXPECT_EQ(sprites.last_sprite_index(), c.count);
    EXPECT_EQ(sprites.array()->count(), c.count);
  }
  SPRITE_ARRAY sprites;
  sprites.make(657, 80, 219, 40);
  // Sprite 4 opens the second row, hence x 0 and y 40; sprite 3 is the third column, at 2 * 219 =
  // 438.
  EXPECT_EQ(sprites.item(4)->source_x(), 0);
  EXPECT_EQ(sprites.item(4)->source_y(), 40);
  EXPECT_EQ(sprites.item(3)->source_x(), 438);
  EXPECT_EQ(sprites.item(6)->width(), 219);
  // Callers share the array's own sprites.
  sprites.item(2)->set_height(10);
  EXPECT_EQ(sprites.item(2)->height(), 10);
  EXPECT_THROW(sprites.item(7), std::exception);
}

TEST(GlimBitmap, MakeDirectFormats) {
  GLIM_BITMAP mono;
  // The length 4 is given because the data holds zero bytes, where a plain C string would end. The
  // highest bit is the leftmost pixel and a set bit is white: 0xA0 is 1010 0000, so pixels 0 and 2
  // are white.
  mono.make_direct(3, 2, 1, 1, std::string("\xA0\x00\x40\x00", 4));  // rows padded to 16 bits
  ASSERT_TRUE(mono.item()->is_mono());
  EXPECT_EQ(mono.item()->pixel(0, 0), 0x00FFFFFFu);
  EXPECT_EQ(mono.item()->pixel(1, 0), 0u);
  EXPECT_EQ(mono.item()->pixel(2, 0), 0x00FFFFFFu);
  EXPECT_EQ(mono.item()->pixel(1, 1), 0x00FFFFFFu);
  GLIM_BITMAP colour;
  // The bytes run blue, green, red, unused, so 03 02 01 reads back as 0x00010203.
  colour.make_direct(1, 1, 1, 32, std::string("\x03\x02\x01\x00", 4));
  EXPECT_FALSE(colour.item()->is_mono());
  EXPECT_EQ(colour.item()->pixel(0, 0), 0x00010203u);
  GLIM_BITMAP empty;
  empty.make_direct(4, 4, 1, 1, "");
  EXPECT_EQ(empty.item()->width(), 4);
  // Two padded rows take 4 bytes, so a single byte is refused, though empty data passed above.
  EXPECT_THROW(empty.make_direct(2, 2, 1, 1, "x"), std::exception);
  EXPECT_THROW(empty.make_direct(2, 2, 1, 8, ""), std::exception);
}

TEST(GlimDcRoutines, TransparentCopiesKeepTheBackgroundAndTheSource) {
  const plat::Color magenta = plat::Color::rgb(255, 0, 255);
  const plat::Color red = plat::Color::rgb(255, 0, 0);
  const plat::Color blue = plat::Color::rgb(0, 0, 255);
  const plat::Color grey = plat::Color::rgb(128, 128, 128);
  // A sheet of two 4x4 cells: magenta corner; cell 2 has a blue corner.
  plat::Dc sheet(plat::Bitmap::make(8, 4));
  sheet.fill_rect(plat::Rect{0, 0, 8, 4}, plat::Brush::solid(magenta));
  sheet.fill_rect(plat::Rect{1, 1, 3, 3}, plat::Brush::solid(red));
  sheet.fill_rect(plat::Rect{4, 0, 8, 4}, plat::Brush::solid(blue));
  sheet.fill_rect(plat::Rect{5, 1, 7, 3}, plat::Brush::solid(magenta));
  // Grey differs from magenta, so the bk_color check below notices a copy that leaves this colour
  // changed.
  sheet.set_bk_color(grey);
  const auto before = *sheet.bitmap();

  plat::Dc screen(plat::Bitmap::make(10, 10));
  screen.fill_rect(plat::Rect{0, 0, 10, 10}, plat::Brush::solid(grey));
  SPRITE_ARRAY sprites;
  sprites.make(8, 4, 4, 4);
  GLIM_DC_ROUTINES::draw_bitmap(screen, 2, 2, sheet, *sprites.item(1), true);
  EXPECT_EQ(screen.get_pixel(2, 2), grey);  // magenta: background shows
  EXPECT_EQ(screen.get_pixel(3, 3), red);
  EXPECT_EQ(screen.get_pixel(4, 4), red);
  EXPECT_EQ(screen.get_pixel(5, 5), grey);
  // Cell 2's own corner is blue: it is drawn; its magenta centre is not.
  GLIM_DC_ROUTINES::draw_bitmap(screen, 6, 6, sheet, *sprites.item(2), true);
  EXPECT_EQ(screen.get_pixel(6, 6), blue);
  EXPECT_EQ(screen.get_pixel(7, 7), grey);
  // The source is untouched, its background colour too.
  EXPECT_EQ(sheet.bk_color(), grey);
  EXPECT_EQ(std::vector<std::uint32_t>(before.pixels(), before.pixels() + 32),
            std::vector<std::uint32_t>(sheet.bitmap()->pixels(), sheet.bitmap()->pixels() + 32));
  // Without transparency the whole cell is copied.
  GLIM_DC_ROUTINES::draw_bitmap(screen, 0, 0, sheet, *sprites.item(1), false);
  EXPECT_EQ(screen.get_pixel(0, 0), magenta);
}

TEST(GlimDcRoutines, ButtonSpritesFourStatesPerRectangle) {
  // 12 one-pixel cells, each its own grey level.
  plat::Dc sheet(plat::Bitmap::make(12, 1));
  // Sprite n carries red value n, so one pixel read back tells which sprite was drawn.
  for (std::int32_t i = 0; i < 12; ++i) sheet.set_pixel(i, 0, plat::Color::rgb(static_cast<std::uint8_t>(i + 1), 0, 0));
  SPRITE_ARRAY sprites;
  sprites.make(12, 1, 1, 1);
  qv7::ARRAY<plat::Rect> rects;
  rects.make(1, 2);
  rects.put(plat::Rect{0, 0, 1, 1}, 1);
  rects.put(plat::Rect{3, 0, 4, 1}, 2);
  plat::Dc screen(plat::Bitmap::make(5, 1));
  GLIM_DC_ROUTINES::draw_bitmap_in_rect(screen, rects, 2, sheet, sprites, 1, false);
  EXPECT_EQ(screen.get_pixel(3, 0), plat::Color::rgb(9, 0, 0));  // sprite 9
  GLIM_DC_ROUTINES::draw_bitmap_in_rect(screen, rects, 1, sheet, sprites, 2, true);
  EXPECT_EQ(screen.get_pixel(0, 0), plat::Color::rgb(2, 0, 0));
}

TEST(GlimDisplayCapabilities, ScreenValues) {
  plat::screen_info() = {1280, 1024, 16};
  using qv7::window::GLIM_DISPLAY_CAPABILITIES;
  // A failed EXPECT does not leave the test, so the reset below still runs after a mismatch.
  EXPECT_EQ(GLIM_DISPLAY_CAPABILITIES::device_capability(GLIM_DISPLAY_CAPABILITIES::BITSPIXEL), 16);
  EXPECT_EQ(GLIM_DISPLAY_CAPABILITIES::device_capability(GLIM_DISPLAY_CAPABILITIES::HORZRES), 1280);
  EXPECT_EQ(GLIM_DISPLAY_CAPABILITIES::device_capability(GLIM_DISPLAY_CAPABILITIES::VERTRES), 1024);
  plat::screen_info() = {};
}
