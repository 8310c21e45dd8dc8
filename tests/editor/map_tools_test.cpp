// Around the map view, on synthetic sheets: the brush box and the palette,
// the palette's status texts, one tile's copy to the screen, the mini map's
// window and the switch of display mode.

#include <gtest/gtest.h>

#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "common/model/map_position.hpp"
#include "common/model/resource.hpp"
#include "common/model/tile.hpp"
#include "editor/display/map_window.hpp"
#include "platform/dd/surface.hpp"
#include "platform/ui/scroll_bar.hpp"
#include "platform/ui/status_bar.hpp"
#include "platform/win/desktop.hpp"
#include "tests/editor/map_display_fixture.hpp"
#include "tests/support/campaign_builder.hpp"
#include "window/sprite_array.hpp"

namespace qv7::test {
namespace {

CampaignBuilder land(std::int32_t w, std::int32_t h) {
  CampaignBuilder b(w, h);
  b.land(0, 0, w - 1, h - 1, 5);
  for (std::int32_t y = 0; y < h; ++y) {
    for (std::int32_t x = 0; x < w; ++x) b.tile(x, y).set_index(1);
  }
  return b;
}

class MapTools : public MapDisplayFixture {
 protected:
  void SetUp() override {
    MapDisplayFixture::SetUp();
    use_synthetic_sheets();
  }
  // The screen's pixel at a client point of the main window.
  std::uint32_t screen(std::int32_t x, std::int32_t y) {
    const plat::Point p = window->client_to_screen({x, y});
    return window->primary_surface()->bitmap()->pixel(p.x, p.y) & 0xFFFFFF;
  }
  // A palette of tile prototypes with the given sprite numbers.
  void palette_of(std::initializer_list<std::int32_t> indexes) {
    auto list = std::make_shared<editor::COMPOSITE_EDITOR_WINDOW::SPRITE_DATA_LIST>();
    for (std::int32_t index : indexes) {
      auto tile = std::make_shared<TILE>();
      tile->set_type_id(1);
      tile->set_index(index);
      list->extend(tile);
    }
    window->set_current_sprite_data_list(list);
    window->set_scroll_bar();
  }
};

TEST_F(MapTools, TheBrushBoxShowsThePickedSpriteOnTheFilledTile) {
  editor::MAIN_WINDOW& w = open(land(8, 6).campaign());
  w.refresh_surfaces();
  const plat::Rect box = w.current_sprite_rect();
  w.draw_current_sprite(nullptr);
  EXPECT_EQ(screen(box.left + 2, box.top + 2), 0xFFFFFFu);
  w.draw_current_sprite(w.current_sprite_array()->item(5).get());
  // The cell's middle block lands 64 left and 32 above the box's middle.
  const std::int32_t x = box.left + box.width() / 2 - 64 + 50;
  const std::int32_t y = box.top + box.height() / 2 - 32 + 20;
  EXPECT_EQ(screen(x, y), code(TILE_SHEET, 5));
}

TEST_F(MapTools, ThePaletteEndsWithAWhiteAreaBelowItsLastRow) {
  editor::MAIN_WINDOW& w = open(land(8, 6).campaign());
  w.refresh_surfaces();
  palette_of({3, 4});
  const plat::Rect box = w.sprite_array_rect();
  // Row r shows the picture of the row's prototype.
  w.draw_sprite_array(1);
  EXPECT_EQ(screen(box.left + 51, box.top + 21), code(TILE_SHEET, 3));
  EXPECT_EQ(screen(box.left + 51, box.top + 64 + 21), code(TILE_SHEET, 4));
  EXPECT_EQ(screen(box.left + 51, box.top + 128 + 21), 0xFFFFFFu);
  // From the last prototype: one row, then white.
  w.draw_sprite_array(2);
  EXPECT_EQ(screen(box.left + 51, box.top + 21), code(TILE_SHEET, 4));
  EXPECT_EQ(screen(box.left + 51, box.top + 64 + 21), 0xFFFFFFu);
}

// The program's own tile list starts with the sea pictures: at every
// scroll position each row shows the picture its click paints.
TEST_F(MapTools, EveryPaletteRowPaintsThePictureItShows) {
  editor::MAIN_WINDOW& w = open(land(8, 6).campaign());
  w.refresh_surfaces();
  w.on_menu_command(40026);
  const auto& prototypes = *w.tile_sprite_data_list();
  ASSERT_GT(prototypes.count(), 20);
  ASSERT_NE(prototypes.first()->index(), 1) << "the list is in picture order: the test shows nothing";
  const plat::Rect box = w.sprite_array_rect();
  const plat::Point p = w.map_surface_pixel(3, 3);
  const plat::Point on_map{w.map_rect().left + p.x + 4, w.map_rect().top + p.y + 4};
  std::int32_t painted = 0;
  for (std::int32_t first = 1; first <= prototypes.count(); first += 5) {
    w.scroll_bar().set_position(first);
    w.draw_sprite_array(first);
    for (std::int32_t row = 0; w.valid_sprite_selected(box.top + row * 64 + 30) && row < 12; ++row) {
      // Rows past the last one drawn show nothing to compare.
      const std::uint32_t pixel = screen(box.left + 51, box.top + row * 64 + 21);
      if (pixel >> 16 != static_cast<std::uint32_t>(TILE_SHEET)) break;
      const auto shown = static_cast<std::int32_t>(pixel & 0xFFFF);
      w.on_left_button_down(0, box.left + 40, box.top + row * 64 + 30);
      w.on_left_button_up(0, box.left + 40, box.top + row * 64 + 30);
      w.reset_last_map_position();
      w.on_left_button_down(0, on_map.x, on_map.y);
      w.on_left_button_up(0, on_map.x, on_map.y);
      EXPECT_EQ(w.game()->campaign()->tile_map()->item_at(3, 3)->index(), shown) << "scrolled to " << first << ", row " << row;
      ++painted;
    }
  }
  EXPECT_GE(painted, prototypes.count());
}

TEST_F(MapTools, ThePalettesStatusTextsDescribeThePrototypeUnderTheMouse) {
  editor::MAIN_WINDOW& w = open(land(8, 6).campaign());
  w.refresh_surfaces();
  palette_of({3, 4});
  const plat::Rect box = w.sprite_array_rect();
  const plat::Point p = w.client_to_screen({box.left + 40, box.top + 30});
  host->move_mouse(p.x, p.y);
  host->run_script();
  w.draw_info_text_to_screen();
  auto L = [&](const char* key) { return w.localized_text(key); };
  EXPECT_EQ(w.status_bar().text(0), L("#LEFT_OR_RIGHT_CLICK_TO_SELECT_BRUSH="));
  EXPECT_EQ(w.status_bar().text(1), L("#BRUSH=") + ": " + L("#LAND="));
  EXPECT_EQ(w.status_bar().text(3), L("#MOVEMENT_COST=") + ": 0");
  // The unit layer's palette is not a sprite array: the help text only.
  edit_layer(40030);
  w.draw_info_text_to_screen();
  EXPECT_EQ(w.status_bar().text(0), L("#FOR_HELP="));
  EXPECT_EQ(w.status_bar().text(1), "");
}

TEST_F(MapTools, OneTilesCopyCoversItsVisiblePartOnly) {
  editor::MAIN_WINDOW& w = open(land(40, 30).campaign());
  const plat::Rect area = w.map_rect();
  auto painted_rows = [&](std::int32_t x, std::int32_t y) {
    const plat::Rect screen_area = plat::Rect::xywh(w.client_to_screen({area.left, area.top}).x,
                                                    w.client_to_screen({area.left, area.top}).y, area.width(),
                                                    area.height());
    w.primary_surface()->blt_color_fill(&screen_area, 0x123456);
    MAP_POSITION p;
    p.make(x, y);
    w.draw_map_entry_to_screen(p);
    // Rows and columns of the map area that changed.
    std::int32_t rows = 0;
    std::int32_t columns = 0;
    for (std::int32_t yy = area.top; yy < area.bottom; ++yy) {
      bool any = false;
      for (std::int32_t xx = area.left; xx < area.right; ++xx) any = any || screen(xx, yy) != 0x123456;
      rows += any;
    }
    for (std::int32_t xx = area.left; xx < area.right; ++xx) {
      bool any = false;
      for (std::int32_t yy = area.top; yy < area.bottom; ++yy) any = any || screen(xx, yy) != 0x123456;
      columns += any;
    }
    return std::pair{columns, rows};
  };
  EXPECT_EQ(painted_rows(2, 0), std::pair(128, 32));  // top row, even column: the lower half
  EXPECT_EQ(painted_rows(0, 3), std::pair(64, 64 + 13));  // first column: the right half
  EXPECT_EQ(painted_rows(3, 3), std::pair(128, 64 + 13));
}

TEST_F(MapTools, TheMiniMapWindowShowsTheViewAndCentresItOnAClick) {
  editor::MAIN_WINDOW& w = open(land(40, 30).campaign());
  w.show_map_window();
  editor::MAP_WINDOW& mini = *w.map_window();
  host->run_script();
  EXPECT_TRUE(mini.is_visible());
  EXPECT_EQ(mini.client_rect().width(), 82);
  EXPECT_EQ(mini.client_rect().height(), 60);
  // The box's left edge: at the border for offset 0, at pixel 6 for 2.
  auto white = [&](std::int32_t x, std::int32_t y) {
    const plat::Point p = mini.client_to_screen({x, y});
    return (w.primary_surface()->bitmap()->pixel(p.x, p.y) & 0xFFFFFF) == 0xFFFFFF;
  };
  mini.draw_mini_map_to_screen();
  mini.draw_scroll_box_to_screen(2, 0);
  EXPECT_TRUE(white(6, 5));
  EXPECT_FALSE(white(5, 5));
  // A click on the border does nothing; inside, it centres the view.
  w.set_map_offsets(0, 0);
  mini.on_left_button_down(0, 0, 30);
  EXPECT_EQ(w.map_offset_x(), 0);
  mini.on_left_button_down(0, 41, 30);
  MAP_POSITION middle;
  middle.make(41 * 40 / 82, 30 * 30 / 60);
  EXPECT_EQ(w.map_offset_x(), w.scaled_map_offsets(middle)->x());
  EXPECT_EQ(w.map_offset_y(), w.scaled_map_offsets(middle)->y());
  // Moving over it without the button writes the fixed help text: the
  // window's own help line, the same to the letter.
  w.set_status_bar();
  const std::string help = w.status_bar().text(0);
  w.status_bar().set_text(0, "");
  mini.on_mouse_move(0, 20, 20);
  EXPECT_EQ(w.status_bar().text(0), "For Help, press F1");
  EXPECT_EQ(w.status_bar().text(0), help);
}

TEST_F(MapTools, ADisplayChangeKeepsTheMiddleOfTheViewAndReloadsTheSheets) {
  editor::MAIN_WINDOW& w = open(land(40, 30).campaign());
  w.set_map_offsets(10, 6);
  const std::int32_t middle_x = 10 + w.max_visible_horizontal_tiles() / 2;
  const std::int32_t middle_y = 6 + w.max_visible_vertical_tiles() / 2;
  const auto before = w.tile_sheet().surface;
  w.change_cooperative_level();
  EXPECT_NE(w.tile_sheet().surface, before);
  MAP_POSITION middle;
  middle.make(middle_x, middle_y);
  EXPECT_EQ(w.map_offset_x(), w.scaled_map_offsets(middle)->x());
  EXPECT_EQ(w.map_offset_y(), w.scaled_map_offsets(middle)->y());
  EXPECT_EQ(pixel(w.map_offset_x() + 1, w.map_offset_y() + 1, 64, 32), code(TILE_SHEET, 1));
}

}  // namespace
}  // namespace qv7::test
