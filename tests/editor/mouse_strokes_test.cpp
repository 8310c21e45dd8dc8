// Strokes of the mouse tools over the map, driven through the headless
// host: the left button goes down (the stroke's start as the button
// handler leaves it), the pointer crosses tiles, the button goes up.

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "common/model/country.hpp"
#include "common/model/data_map_entry.hpp"
#include "common/model/map_position.hpp"
#include "common/model/resource.hpp"
#include "common/model/terrain.hpp"
#include "common/model/tile.hpp"
#include "common/model/unit.hpp"
#include "platform/ui/menu.hpp"
#include "platform/ui/message_box.hpp"
#include "platform/ui/status_bar.hpp"
#include "platform/win/cursor.hpp"
#include "platform/win/win_constants.hpp"
#include "tests/editor/map_display_fixture.hpp"
#include "tests/support/campaign_builder.hpp"

namespace qv7::test {
namespace {

using TILES = std::initializer_list<std::pair<std::int32_t, std::int32_t>>;

class MouseStrokes : public MapDisplayFixture {
 protected:
  CAMPAIGN& campaign() { return *window->game()->campaign(); }
  // A client point inside a tile, just below and right of an even
  // column's middle or an odd column's top corner, so that the half tiles
  // at the view's edges are inside the view too.
  plat::Point client_point(std::int32_t x, std::int32_t y) {
    const plat::Point p = window->map_surface_pixel(x, y);
    const plat::Rect r = window->map_rect();
    return {r.left + p.x + 4, r.top + p.y + 4};
  }
  plat::Point screen_point(std::int32_t x, std::int32_t y) { return window->client_to_screen(client_point(x, y)); }
  // Mode (40023 draw, 40024 select, 40025 remove) and layer.
  void tool(std::int32_t mode, std::int32_t layer, const ref<ANY>& map) {
    for (std::int32_t item = 40023; item <= 40025; ++item) set_check(item, item == mode);
    edit_layer(layer);
    window->set_current_map(map);
  }
  // A stroke over the tiles, released at the last one; outside: released
  // off the window and noticed at the next move over the map.
  void stroke(TILES tiles, bool release_outside = false) {
    auto first = *tiles.begin();
    // The pointer comes to the first tile, and the press there is a click
    // on it (with its undo point); the moves carry the stroke on.
    const plat::Point start = screen_point(first.first, first.second);
    window->reset_last_map_position();
    host->move_mouse(start.x, start.y);
    host->press_left(start.x, start.y);
    host->run_script();
    for (auto [x, y] : tiles) {
      const plat::Point p = screen_point(x, y);
      host->move_mouse(p.x, p.y);
      host->run_script();
    }
    if (release_outside) {
      host->release_left(5000, 5000);
      host->run_script();
      EXPECT_TRUE(window->left_button_down());
      const plat::Point back = screen_point(first.first, first.second);
      host->move_mouse(back.x, back.y);
      host->move_mouse(back.x + 1, back.y);
    } else {
      const plat::Point end = screen_point(tiles.end()[-1].first, tiles.end()[-1].second);
      host->release_left(end.x, end.y);
    }
    host->run_script();
  }
  void answer(std::int32_t id) {
    plat::set_message_box_presenter([this, id](const plat::MessageBoxRequest& r) {
      boxes.push_back(r);
      return id;
    });
  }
  bool cursor_is_no() { return window->cursor() && window->cursor()->system_identifier() == plat::IDC_NO; }
  // The cursor on a tile, as the pointer enters it.
  bool no_cursor_at(std::int32_t x, std::int32_t y) {
    window->reset_last_map_position();
    const plat::Point p = client_point(x, y);
    window->on_mouse_move(0, p.x, p.y);
    return cursor_is_no();
  }
  static ref<TILE> prototype(std::int32_t index) {
    auto tile = std::make_shared<TILE>();
    tile->set_type_id(1);
    tile->set_index(index);
    tile->set_country_id(6);
    tile->set_control_id(6);
    return tile;
  }
};

CampaignBuilder germany_by_the_sea() {
  CampaignBuilder b(10, 8);
  b.land(2, 1, 7, 6, 5);
  b.side(5, 1, 100, 5);
  for (std::int32_t y = 0; y < 8; ++y) {
    for (std::int32_t x = 0; x < 10; ++x) b.tile(x, y).set_index(1);
  }
  return b;
}

TEST_F(MouseStrokes, RemovingTilesAndCapitals) {
  CampaignBuilder b = germany_by_the_sea();
  b.resource(4, 3, 4);
  b.country(5).capitals_list()->extend(std::make_shared<MAP_POSITION>());
  b.country(5).capitals_list()->first()->make(4, 3);
  for (std::int32_t i = 0; i <= 15; ++i) b.campaign()->event_script_stamp_array()->put(100, i);
  editor::MAIN_WINDOW& w = open(b.campaign());
  auto prototypes = std::make_shared<editor::COMPOSITE_EDITOR_WINDOW::SPRITE_DATA_LIST>();
  prototypes->extend(prototype(9));
  w.set_current_sprite_data_list(prototypes);

  // Sea tiles stay; land tiles become the first prototype once.
  tool(40025, 40026, campaign().tile_map());
  stroke({{1, 3}, {2, 3}, {3, 3}, {2, 3}});
  EXPECT_EQ(campaign().tile_map()->item_at(1, 3)->country_id(), 0);
  EXPECT_EQ(campaign().tile_map()->item_at(2, 3)->index(), 9);
  EXPECT_EQ(campaign().tile_map()->item_at(3, 3)->country_id(), 6);
  EXPECT_EQ(campaign().event_script_stamp_array()->item(11), 0);
  EXPECT_EQ(campaign().event_script_stamp_array()->item(4), 100);
  EXPECT_EQ(w.undo_list()->count(), 1);
  EXPECT_EQ(w.redo_list()->count(), 1);
  EXPECT_FALSE(w.left_button_down());

  // A capital asks once per entry into its tile: No keeps it.
  tool(40025, 40029, campaign().resource_map());
  answer(plat::IDNO);
  const std::size_t asked = boxes.size();
  stroke({{4, 3}, {4, 3}, {5, 3}});
  EXPECT_EQ(boxes.size(), asked + 1);
  EXPECT_NE(campaign().resource_map()->item_at(4, 3), nullptr);
  EXPECT_EQ(campaign().country(5).capitals_list()->count(), 1);
  answer(plat::IDYES);
  stroke({{4, 3}}, true);
  EXPECT_EQ(campaign().resource_map()->item_at(4, 3), nullptr);
  EXPECT_TRUE(campaign().country(5).capitals_list()->is_empty());
  EXPECT_EQ(campaign().event_script_stamp_array()->item(2), 0);
  // The release outside the window closed the stroke once.
  EXPECT_EQ(w.undo_list()->count(), 3);
  EXPECT_EQ(w.redo_list()->count(), 3);
  w.undo_edit();
  EXPECT_NE(campaign().resource_map()->item_at(4, 3), nullptr);
}

TEST_F(MouseStrokes, RemovingAMinorsUnitDropsItsInitialEntry) {
  CampaignBuilder b = germany_by_the_sea();
  b.land(4, 4, 9).land(5, 4, 9);
  b.side(9, 0, 0, 7);
  b.unit(4, 4, 1, 9).set_control_id(7);
  b.unit(4, 2, 1, 5);
  editor::MAIN_WINDOW& w = open(b.campaign());
  w.verify_integrity_of_unit_map();
  ASSERT_EQ(campaign().country(9).initial_units_list()->count(), 1);
  tool(40025, 40030, campaign().unit_map());
  stroke({{4, 4}, {4, 3}, {4, 2}});
  EXPECT_EQ(campaign().unit_map()->item_at(4, 4), nullptr);
  EXPECT_EQ(campaign().unit_map()->item_at(4, 2), nullptr);
  EXPECT_TRUE(campaign().country(9).initial_units_list()->is_empty());
}

TEST_F(MouseStrokes, SelectingTilesOfOneOwner) {
  CampaignBuilder b = germany_by_the_sea();
  b.land(6, 2, 7, 4, 2);
  editor::MAIN_WINDOW& w = open(b.campaign());
  tool(40024, 40026, campaign().tile_map());
  stroke({{6, 3}, {5, 3}, {4, 3}, {7, 3}, {6, 3}});
  std::string selected;
  for (const auto& item : w.selection_list()->items()) {
    const auto& p = *std::dynamic_pointer_cast<MAP_POSITION>(item);
    selected += "(" + std::to_string(p.x()) + "," + std::to_string(p.y()) + ")";
  }
  EXPECT_EQ(selected, "(6,3)(7,3)");
  // A German tile shows the not-allowed cursor; Export map positions is
  // offered while tiles are selected on the tile layer.
  EXPECT_TRUE(no_cursor_at(4, 3));
  EXPECT_FALSE(no_cursor_at(7, 4));
  EXPECT_TRUE(w.main_menu().is_enabled(40081));
  edit_layer(40027);
  no_cursor_at(4, 3);
  EXPECT_FALSE(w.main_menu().is_enabled(40081));
}

TEST_F(MouseStrokes, DrawingResources) {
  CampaignBuilder b = germany_by_the_sea();
  b.land(0, 0, 9, 7, 5);
  RESOURCE& old_city = b.resource(4, 3, 3);
  old_city.set_name("Old town");
  old_city.set_level(4);
  editor::MAIN_WINDOW& w = open(b.campaign());
  auto brush = [](std::int32_t id) {
    auto r = std::make_shared<RESOURCE>();
    r->set_type_id(1);
    r->set_id(id);
    r->set_index(id);
    r->set_name("New");
    return r;
  };
  tool(40023, 40029, campaign().resource_map());
  // A city along the top row of an even column and the first column draws
  // nothing; oil is drawn there.
  w.set_last_sprite_selected(brush(3));
  EXPECT_TRUE(no_cursor_at(2, 0));
  stroke({{2, 0}, {0, 3}, {3, 0}});
  EXPECT_EQ(campaign().resource_map()->item_at(2, 0), nullptr);
  EXPECT_EQ(campaign().resource_map()->item_at(0, 3), nullptr);
  EXPECT_NE(campaign().resource_map()->item_at(3, 0), nullptr);
  w.set_last_sprite_selected(brush(1));
  stroke({{2, 0}, {0, 3}});
  EXPECT_NE(campaign().resource_map()->item_at(2, 0), nullptr);
  EXPECT_NE(campaign().resource_map()->item_at(0, 3), nullptr);
  // Re-drawing keeps the name and level; a capital is never dragged.
  w.set_last_sprite_selected(brush(3));
  stroke({{4, 3}});
  EXPECT_EQ(campaign().resource_map()->item_at(4, 3)->name(), "Old town");
  EXPECT_EQ(campaign().resource_map()->item_at(4, 3)->level(), 4);
  // The press itself is a click, which places the capital; the drag on to
  // the next tile places no second one.
  w.set_last_sprite_selected(brush(4));
  EXPECT_FALSE(no_cursor_at(5, 4));
  stroke({{5, 4}, {6, 4}});
  EXPECT_NE(campaign().resource_map()->item_at(5, 4), nullptr);
  EXPECT_EQ(campaign().resource_map()->item_at(6, 4), nullptr);
}

TEST_F(MouseStrokes, DrawingTilesAndTerrain) {
  CampaignBuilder b = germany_by_the_sea();
  b.resource(4, 3, 3);
  b.terrain(5, 3, 1).set_name("Black Forest");
  for (std::int32_t i = 0; i <= 15; ++i) b.campaign()->event_script_stamp_array()->put(100, i);
  editor::MAIN_WINDOW& w = open(b.campaign());
  // Sea drawn over a city: the resource check clears it, and the stamps of
  // both maps are reset.
  auto sea = std::make_shared<TILE>();
  sea->set_type_id(2);
  sea->set_index(77);
  tool(40023, 40026, campaign().tile_map());
  w.set_last_sprite_selected(sea);
  stroke({{4, 3}, {4, 4}});
  EXPECT_EQ(campaign().tile_map()->item_at(4, 4)->type_id(), 2);
  EXPECT_NE(campaign().tile_map()->item_at(4, 3), campaign().tile_map()->item_at(4, 4));
  EXPECT_EQ(campaign().resource_map()->item_at(4, 3), nullptr);
  const auto& events = *campaign().event_script_stamp_array();
  EXPECT_EQ(events.item(11), 0);
  EXPECT_EQ(events.item(2), 0);
  EXPECT_EQ(events.item(4), 100);
  EXPECT_EQ(events.item(12), 100);
  EXPECT_EQ(w.undo_list()->count(), 1);
  // Terrain: re-drawn forest keeps its name; none at sea.
  auto forest = std::make_shared<TERRAIN>();
  forest->set_type_id(1);
  forest->set_id(1);
  forest->set_name("Forest");
  tool(40023, 40028, campaign().terrain_map());
  w.set_last_sprite_selected(forest);
  EXPECT_TRUE(no_cursor_at(1, 3));
  stroke({{5, 3}, {1, 3}, {6, 3}});
  EXPECT_EQ(campaign().terrain_map()->item_at(5, 3)->name(), "Black Forest");
  EXPECT_EQ(campaign().terrain_map()->item_at(1, 3), nullptr);
  EXPECT_NE(campaign().terrain_map()->item_at(6, 3), nullptr);
}

// A tile painted over a city takes it off the map; the status bar says so
// while the pointer moves on, until the next edit begins.
TEST_F(MouseStrokes, TheNoticeOfARemovalStaysUntilTheNextEdit) {
  CampaignBuilder b = germany_by_the_sea();
  b.resource(4, 3, 3);
  editor::MAIN_WINDOW& w = open(b.campaign());
  auto sea = std::make_shared<TILE>();
  sea->set_type_id(2);
  sea->set_index(77);
  tool(40023, 40026, campaign().tile_map());
  w.set_last_sprite_selected(sea);
  stroke({{4, 3}});
  ASSERT_EQ(campaign().resource_map()->item_at(4, 3), nullptr);
  const std::string notice = w.status_bar().text(0);
  EXPECT_EQ(notice.rfind("Removed as it no longer fits its tile: city at 4,3", 0), 0u) << notice;
  const plat::Point next = screen_point(3, 2);
  host->move_mouse(next.x, next.y);
  host->run_script();
  EXPECT_EQ(w.status_bar().text(1).rfind("(3, 2)", 0), 0u);
  EXPECT_EQ(w.status_bar().text(0), notice);
  screenshot("paint_removal_notice");
  stroke({{3, 2}});
  EXPECT_NE(w.status_bar().text(0), notice);
}

TEST_F(MouseStrokes, DropCursorOfAMovedShip) {
  CampaignBuilder b = germany_by_the_sea();
  b.side(2, 2, 100, 2).side(3, 2, 0, 3);
  b.unit(1, 3, 9, 5);
  // A French port at sea.
  b.tile(1, 5).set_country_id(2);
  b.tile(1, 5).set_control_id(2);
  b.resource(1, 5, 0).set_type_id(2);
  editor::MAIN_WINDOW& w = open(b.campaign());
  tool(40024, 40030, campaign().unit_map());
  auto origin = std::make_shared<MAP_POSITION>();
  origin->make(1, 3);
  w.selection_list()->extend(origin);
  w.set_moving_object(true);
  EXPECT_FALSE(no_cursor_at(1, 4));
  EXPECT_TRUE(no_cursor_at(1, 5));
  EXPECT_TRUE(no_cursor_at(3, 3));
  // The port's country at war on the ship's side, and its controller too.
  campaign().country_array()->item(2)->set_alignment(1);
  EXPECT_FALSE(no_cursor_at(1, 5));
  w.set_moving_object(false);
}

}  // namespace
}  // namespace qv7::test
