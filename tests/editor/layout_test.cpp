// The client area's geometry: the game rectangle, the map rectangle, the
// status bar's parts, the boxes beside the map, the scroll bar and the
// sprite box's rows.

#include <gtest/gtest.h>

#include "common/model/game_object.hpp"
#include "platform/dd/surface.hpp"
#include "platform/ui/scroll_bar.hpp"
#include "platform/gfx/dc.hpp"
#include "platform/ui/status_bar.hpp"
#include "platform/win/cursor.hpp"
#include "platform/win/win_constants.hpp"
#include "tests/editor/editor_fixture.hpp"

namespace qv7::test {
namespace {

// A 24-bit BMP file of one colour.
std::string solid_bmp(std::int32_t width, std::int32_t height, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
  // Rows of a BMP are padded to a multiple of four bytes: a width of 3 takes 9 bytes and is stored
  // as 12, while 128 takes 384 and needs no padding.
  const std::int32_t row = (width * 3 + 3) / 4 * 4;
  const std::int32_t size = 54 + row * height;
  std::string f(static_cast<std::size_t>(size), '\0');
  auto put32 = [&](std::size_t at, std::int32_t v) {
    // Low byte first, as the format stores its numbers; the result does not depend on the
    // machine's byte order.
    for (int k = 0; k < 4; ++k) f[at + k] = static_cast<char>((v >> (8 * k)) & 0xFF);
  };
  f[0] = 'B';
  f[1] = 'M';
  put32(2, size);
  put32(10, 54);
  put32(14, 40);
  put32(18, width);
  put32(22, height);
  // The plane count and the bits per pixel are 16-bit fields. Their high bytes, like the header
  // fields not written here, stay zero from the string's fill.
  f[26] = 1;
  f[28] = 24;
  for (std::int32_t y = 0; y < height; ++y) {
    for (std::int32_t x = 0; x < width; ++x) {
      // Rows are stored bottom-up in such a file, but with a single colour the order makes no
      // difference.
      const std::size_t at = 54 + static_cast<std::size_t>(y * row + x * 3);
      f[at] = static_cast<char>(b);
      f[at + 1] = static_cast<char>(g);
      f[at + 2] = static_cast<char>(r);
    }
  }
  return f;
}

class Layout : public EditorFixture {
 public:
  // The screen has start's default size of 1280 x 1024; the tests then set the window and map
  // sizes they need themselves.
  editor::MAIN_WINDOW& started() {
    skip_video_mode_dialog();
    return start();
  }
};

TEST_F(Layout, GameRectangleIsWholeTilesBesideTheSpriteBox) {
  editor::MAIN_WINDOW& window = started();
  // 1024 wide: X = 1024 - 8 - 20 - 141 = 855, 13 columns of 64; 768 high
  // with a 28-pixel tool bar and a 20-pixel status bar: Y = 666, 10 rows.
  EXPECT_EQ(window.tool_bar().rect().height(), 28);
  struct Case {
    std::int32_t width, height, map_width;
    plat::Rect expected;
  };
  // The left top corner stays at 9, 33. Thirteen columns end at 9 + 13 * 64 = 841 and ten rows at
  // 33 + 10 * 64 = 673. With a map 13 wide the view drops to 12 columns and ends at 9 + 12 * 64 =
  // 777.
  const Case cases[] = {
      {1024, 768, 0, {9, 33, 841, 673}},   // no campaign: the capped count 0 is even
      {1024, 768, 13, {9, 33, 777, 673}},  // 13 visible columns would be odd
      {1024, 741, 0, {9, 33, 841, 609}},   // Y = 639: 9 rows
      {1024, 742, 0, {9, 33, 841, 673}},   // Y = 640: 10 rows
  };
  for (const Case& c : cases) {
    window.set_main_window_size(c.width, c.height);
    window.set_map_size(c.map_width, 32);
    // Comes after both sizes, because the rectangle depends on the window's size and on the map's
    // width.
    window.set_game_rect();
    EXPECT_EQ(window.game_rect(), c.expected) << c.width << "x" << c.height << " map " << c.map_width;
  }
}

TEST_F(Layout, MapRectangle) {
  editor::MAIN_WINDOW& window = started();
  window.set_map_size(10, 8);
  window.set_map_rect();
  // The rectangle is one tile short of the map's count in both directions: (10 - 1) * 64 = 576
  // gives 585, and (8 - 1) * 64 = 448 gives 481.
  EXPECT_EQ(window.map_rect(), (plat::Rect{9, 33, 585, 481}));
  // Wider than the view: the game rectangle's width; the height apart.
  window.set_map_size(100, 8);
  window.set_map_rect();
  EXPECT_EQ(window.map_rect(), (plat::Rect{9, 33, 9 + window.game_rect().width(), 481}));
}

TEST_F(Layout, StatusPartsFollowTheWindowWidth) {
  editor::MAIN_WINDOW& window = started();
  // The first edge is half the width less 30: 1024 / 2 - 30 = 482, 800 / 2 - 30 = 370. An edge of
  // -1 lets the last part run to the right end of the bar.
  const std::pair<std::int32_t, std::vector<std::int32_t>> cases[] = {
      {1024, {482, 629, 826, -1}}, {800, {370, 480, 640, -1}}, {1280, {610, 800, 1040, -1}}};
  for (const auto& [width, edges] : cases) {
    window.set_main_window_size(width, 768);
    window.set_status_bar();
    EXPECT_EQ(window.status_bar().parts(), edges);
    EXPECT_FALSE(window.status_bar().is_simple());
    EXPECT_EQ(window.status_bar().text(0), "For Help, press F1");
  }
  // Laid along the bottom of the client area.
  EXPECT_EQ(window.status_bar().rect().bottom, window.client_rect().bottom);
}

TEST_F(Layout, BoxesStandBesideTheScrollBar) {
  editor::MAIN_WINDOW& window = started();
  // A client area 1024 wide with a 16-pixel bar: both boxes span 878..1008.
  window.move_frame(plat::Rect::xywh(0, 0, 1032, 768), false);
  // The boxes are placed by the bar's actual width: their right edge is 1024 - 16 = 1008, and
  // being 130 wide they begin at 878.
  window.scroll_bar().move(0, 0, 16, 0, false);
  const plat::Rect current = window.current_sprite_rect();
  const plat::Rect array = window.sprite_array_rect();
  EXPECT_EQ(current, (plat::Rect{878, window.game_rect().top - 1, 1008, window.game_rect().top - 1 + 92}));
  // The upper box ends at top + 91 and this one begins at top + 128, which leaves 37 pixels
  // between them. Its lower edge follows the game rectangle, so it grows with the window.
  EXPECT_EQ(array, (plat::Rect{878, window.game_rect().top + 128, 1008, window.game_rect().bottom + 2}));
}

TEST_F(Layout, ScrollBarAndSpriteRows) {
  editor::MAIN_WINDOW& window = started();
  auto list = std::make_shared<editor::COMPOSITE_EDITOR_WINDOW::SPRITE_DATA_LIST>();
  for (int i = 1; i <= 5; ++i) list->extend(std::make_shared<GAME_OBJECT>());
  // The weather layer: an empty list, nothing is valid.
  window.set_current_sprite_data_list(std::make_shared<editor::COMPOSITE_EDITOR_WINDOW::SPRITE_DATA_LIST>());
  EXPECT_FALSE(window.valid_sprite_selected(window.sprite_array_rect().top + 10));
  window.set_current_sprite_data_list(list);
  // A position beyond the five items, as a longer list could leave behind; after set_scroll_bar
  // the bar has to stand at the first item again.
  window.scroll_bar().set_position(7);
  window.set_scroll_bar();
  // The range is the list's own index range, counted from 1, so the position is the number of the
  // item shown in the top row.
  EXPECT_EQ(window.scroll_bar().min(), 1);
  EXPECT_EQ(window.scroll_bar().max(), 5);
  EXPECT_EQ(window.scroll_bar().position(), 1);
  EXPECT_EQ(window.scroll_bar().page(), 1);
  // The 28 is the tool bar's height; the bar begins 132 pixels below it and takes its height from
  // the game rectangle.
  EXPECT_EQ(window.scroll_bar().rect(),
            plat::Rect::xywh(window.client_rect().width() - 20, 28 + 132, 20, window.game_rect().height() - 125));
  const std::int32_t top = window.sprite_array_rect().top;
  // Rows of 64 from 2 pixels below the top; no lower bound.
  for (std::int32_t y : {top, top + 1, top + 2, top + 65}) EXPECT_EQ(window.sprite_selected(y), list->i_th(1)) << y;
  // The first row covers top + 2 to top + 65, and the two pixels above it count as part of it, so
  // top + 66 is the first pixel of the second row.
  EXPECT_EQ(window.sprite_selected(top + 66), list->i_th(2));
  window.scroll_bar().set_position(3);
  // The item is the position plus the row counted from 0: 3 + 2 = 5 is the last of the list, while
  // 3 + 3 = 6 in the next check lies past its end.
  EXPECT_TRUE(window.valid_sprite_selected(top + 2 + 2 * 64));   // item 5
  EXPECT_FALSE(window.valid_sprite_selected(top + 2 + 3 * 64));  // item 6
  window.scroll_bar().set_position(4);
  EXPECT_EQ(window.sprite_selected(top + 10), list->i_th(4));
}

TEST_F(Layout, ALayerWithoutPrototypesHasNoRows) {
  editor::MAIN_WINDOW& window = started();
  // No list at all, unlike the empty one of the test above. The range shrinks to the single
  // position 1 and the bar is disabled.
  window.set_current_sprite_data_list(nullptr);
  window.set_scroll_bar();
  EXPECT_EQ(window.scroll_bar().min(), 1);
  EXPECT_EQ(window.scroll_bar().max(), 1);
  EXPECT_FALSE(window.scroll_bar().is_enabled());
  EXPECT_FALSE(window.valid_sprite_selected(window.sprite_array_rect().top + 10));
  // An entry here would mean that the null list had ended the program through the exit function.
  EXPECT_TRUE(exits.empty());
}

TEST_F(Layout, SheetKeyIsTheTopLeftPixelAsTheSurfaceHoldsIt) {
  editor::MAIN_WINDOW& window = started();
  // A key whose red and blue differ stays the sheet's own colour.
  temp.write("Bitmaps/yellow_tile_outline.bmp", solid_bmp(128, 64, 0xFF, 0x80, 0x00));
  window.set_support_file_paths();
  window.initialize_yellow_tile_outline_surface();
  ASSERT_TRUE(window.yellow_tile_outline_surface());
  // The file stores blue first, as the bytes 00 80 FF. Read rightly they give 0x00FF8000; with red
  // and blue exchanged the key would be 0x000080FF.
  EXPECT_EQ(window.yellow_tile_outline_surface()->color_key(), (plat::ColorKey{0x00FF8000, 0x00FF8000}));
  // Initializing again, with a surface already there, has to leave a usable one.
  window.initialize_yellow_tile_outline_surface();
  EXPECT_EQ(window.yellow_tile_outline_surface()->width(), 128);
}

TEST_F(Layout, FramesKeepTheContextsPen) {
  editor::MAIN_WINDOW& window = started();
  auto dc = window.client_dc_of_window();
  // A pen that is neither black nor one pixel wide, so that a frame drawn with it, or a pen left
  // behind by the drawing, shows up below. The former pen is kept to be put back at the end.
  const plat::Pen before = dc->select_pen(plat::Pen::solid(2, plat::Color::rgb(1, 2, 3)));
  window.draw_sprite_array_box_to_screen();
  window.draw_current_sprite_box_to_screen();
  EXPECT_EQ(dc->pen(), plat::Pen::solid(2, plat::Color::rgb(1, 2, 3)));
  const plat::Rect box = window.current_sprite_rect();
  // A point on the left edge, clear of the corner: black shows that the frame was really drawn,
  // and not with the pen selected above.
  EXPECT_EQ(dc->get_pixel(box.left, box.top + 10), plat::Color::rgb(0, 0, 0));
  dc->select_pen(before);
}

TEST_F(Layout, EditModeCursors) {
  editor::MAIN_WINDOW& window = started();
  struct Case {
    void (editor::COMPOSITE_EDITOR_WINDOW::*change)();
    plat::Point hot;
  };
  const Case cases[] = {{&editor::COMPOSITE_EDITOR_WINDOW::change_cursor_to_draw, {1, 1}},
                        {&editor::COMPOSITE_EDITOR_WINDOW::change_cursor_to_remove, {0, 0}},
                        {&editor::COMPOSITE_EDITOR_WINDOW::change_cursor_to_select, {0, 0}}};
  // Each change runs twice, so that the second call starts from a cursor of the same kind.
  for (const Case& c : cases) {
    (window.*c.change)();
    auto first = window.cursor();
    (window.*c.change)();
    EXPECT_NE(window.cursor(), first);  // a new cursor replaces the old one
    ASSERT_TRUE(window.cursor()->picture());
    EXPECT_EQ(window.cursor()->hot_spot(), c.hot);
    EXPECT_EQ(plat::current_cursor(), window.cursor());
  }
  // This one is a system cursor, so it is known by its identifier instead of by a picture and a
  // hot spot.
  window.change_cursor_to_no();
  EXPECT_EQ(window.cursor()->system_identifier(), plat::IDC_NO);
}

}  // namespace
}  // namespace qv7::test
