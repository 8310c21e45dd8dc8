// New campaign defaults, the campaign-wide helpers, deleting map entries
// and giving tiles owners.

#include <gtest/gtest.h>

#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "common/model/combat_target_struct.hpp"
#include "common/model/country.hpp"
#include "common/model/data_map_entry.hpp"
#include "common/model/e.hpp"
#include "common/model/map_position.hpp"
#include "common/model/resource.hpp"
#include "common/model/tile.hpp"
#include "common/model/unit.hpp"
#include "common/model/unit_build_struct.hpp"
#include "common/store/object_store.hpp"
#include "platform/ui/message_box.hpp"
#include "tests/editor/map_display_fixture.hpp"
#include "tests/support/campaign_builder.hpp"

namespace qv7::test {
namespace {

// Works on the campaign installed in the window, so campaign, country and select may be used only
// after open. The builder and the window share one campaign object: units added through the
// builder after open appear in the window's maps. No synthetic sheets are needed, since the tests
// read the model and not pixels.
class MapEntries : public MapDisplayFixture {
 protected:
  CAMPAIGN& campaign() { return *window->game()->campaign(); }
  COUNTRY& country(std::int32_t id) { return *campaign().country_array()->item(id); }
  void select(std::int32_t x, std::int32_t y) {
    auto p = std::make_shared<MAP_POSITION>();
    p->make(x, y);
    window->selection_list()->extend(p);
  }
  static ref<MAP_POSITION> at(std::int32_t x, std::int32_t y) {
    auto p = std::make_shared<MAP_POSITION>();
    p->make(x, y);
    return p;
  }
  // Each message box is recorded in boxes and gets the same answer until the next call of answer
  // replaces the presenter.
  void answer(std::int32_t id) {
    plat::set_message_box_presenter([this, id](const plat::MessageBoxRequest& r) {
      boxes.push_back(r);
      return id;
    });
  }
};

TEST_F(MapEntries, DefaultsAreCopiesThatShareNothing) {
  CampaignBuilder b(8, 6);
  b.land(1, 1, 6, 4, 5);
  editor::MAIN_WINDOW& w = open(b.campaign());
  const auto& defaults = *std::dynamic_pointer_cast<GAME_LIST<ref<UNIT_BUILD_STRUCT>>>(w.unit_build_list());
  // A deep copy keeps the editor's defaults as they were. Comparing it later with the live list
  // reveals a write to a country's table that reached the defaults through a shared object.
  const ref<ANY> defaults_before = deep_twin(w.unit_build_list());
  // One more than the present limit, so that a routine which wrongly resets the limits cannot pass
  // unnoticed.
  const std::int32_t limit_before = country(3).unit_build_info()->limit_array()->item(1) + 1;
  country(3).unit_build_info()->limit_array()->put(limit_before, 1);
  w.set_default_unit_cost_info();
  w.set_default_unit_delay_info();
  w.set_default_combat_target_info();
  // The writes go to country 3 after the defaults are installed. If the tables were shared, 12345
  // and 77 would also turn up in the editor's lists or at country 4, which the next checks rule
  // out.
  country(3).unit_build_info()->cost_array()->put(E::encode_integer(12345), 1);
  country(3).combat_target_info()->item(1)->set_sa(77);
  EXPECT_TRUE(deep_equal(defaults_before, w.unit_build_list()));
  EXPECT_NE(country(4).unit_build_info()->cost_array()->item(1), E::encode_integer(12345));
  EXPECT_NE(country(4).combat_target_info()->item(1)->sa(), 77);
  // The cost routine leaves the limits alone; the build routine takes them.
  EXPECT_EQ(country(3).unit_build_info()->limit_array()->item(1), limit_before);
  w.set_default_unit_build_info();
  EXPECT_EQ(country(3).unit_build_info()->limit_array()->item(1), defaults.i_th(3)->limit_array()->item(1));
  country(3).unit_build_info()->limit_array()->put(limit_before, 1);
  EXPECT_NE(country(4).unit_build_info()->limit_array(), country(3).unit_build_info()->limit_array());
  EXPECT_TRUE(deep_equal(defaults_before, w.unit_build_list()));
  w.set_default_movement_cost_info();
  w.set_default_resource_mpp_info();
  w.set_default_terrain_defence_info();
  // The first check compares contents, the next two compare pointers: the campaign must hold equal
  // values in lists of its own.
  EXPECT_TRUE(deep_equal(w.movement_cost_list(), campaign().movement_cost_list()));
  EXPECT_NE(w.movement_cost_list(), campaign().movement_cost_list());
  EXPECT_NE(w.terrain_defence_list(), campaign().terrain_defence_list());

  // A rectangle of copies, its end exclusive.
  MAP<ref<TILE>>& tiles = *campaign().tile_map();
  auto brush = std::make_shared<TILE>();
  brush->set_index(42);
  // The arguments are left, top, right and bottom. Here left and right are both 2, so the
  // rectangle is empty and nothing is written, while (0, 0, 8, 6) reaches the last tile, (7, 5).
  w.set_map_data(tiles, 2, 2, 2, 5, brush);
  EXPECT_NE(tiles.item_at(2, 2)->index(), 42);
  w.set_map_data(tiles, 0, 0, 8, 6, brush);
  EXPECT_EQ(tiles.item_at(7, 5)->index(), 42);
  tiles.item_at(0, 0)->set_index(1);
  EXPECT_EQ(tiles.item_at(1, 0)->index(), 42);
  EXPECT_EQ(brush->index(), 42);

  // A new campaign's countries.
  const ref<ARRAY<ref<COUNTRY>>> countries = w.country_array();
  struct EXPECTED {
    std::int32_t id, alignment, parent, activation, industry, penalty, attachments;
  };
  // The rows cover both sides' majors and the minors. Only 1 and 5 start fully activated, and with
  // that prepared for war. From id 7 on, countries are neutral under parent 7, with 1 and 5 as the
  // parents they would have on either side.
  for (const EXPECTED& e : {EXPECTED{1, 2, 1, 100, 100, 10, 5}, EXPECTED{3, 2, 3, 0, 0, 10, 5},
                            EXPECTED{5, 1, 5, 100, 100, 10, 5}, EXPECTED{6, 1, 6, 0, 0, 10, 5},
                            EXPECTED{7, 0, 7, 0, 100, 50, 3}, EXPECTED{45, 0, 7, 0, 100, 50, 3}}) {
    const COUNTRY& made = *countries->item(e.id);
    EXPECT_EQ(made.id(), e.id);
    EXPECT_EQ(made.alignment(), e.alignment) << e.id;
    EXPECT_EQ(made.parent_id(), e.parent) << e.id;
    EXPECT_EQ(made.activation(), e.activation) << e.id;
    EXPECT_EQ(made.prepared_for_war(), e.activation == 100) << e.id;
    EXPECT_EQ(made.industrial_modifier(), e.industry) << e.id;
    EXPECT_EQ(made.build_penalty(), e.penalty) << e.id;
    EXPECT_EQ(made.max_hq_attachments(), e.attachments) << e.id;
    EXPECT_EQ(made.max_hq_attachment_range(), e.attachments) << e.id;
    EXPECT_EQ(made.fortification_delay(), 30);
    EXPECT_EQ(made.max_occupational_efficiency(), 80);
    EXPECT_TRUE(made.cooperative());
    EXPECT_EQ(made.allied_parent_id(), e.id >= 7 ? 1 : 0) << e.id;
    EXPECT_EQ(made.axis_parent_id(), e.id >= 7 ? 5 : 0) << e.id;
  }
  EXPECT_NE(countries->item(8)->research(), countries->item(9)->research());
}

TEST_F(MapEntries, CampaignWideHelpers) {
  CampaignBuilder b(8, 6);
  b.land(1, 1, 2, 4, 7).land(3, 1, 3, 4, 12).land(4, 1, 4, 4, 9).land(5, 3, 6, 4, 10);
  b.country(12).set_annexed(true);
  editor::MAIN_WINDOW& w = open(b.campaign());
  // Country 9 owns land first in row order (row 1), country 10 only from row 3.
  EXPECT_EQ(w.country_capitals_verified(), 9);
  country(9).capitals_list()->extend(at(4, 2));
  EXPECT_EQ(w.country_capitals_verified(), 10);
  country(10).capitals_list()->extend(at(5, 3));
  EXPECT_EQ(w.country_capitals_verified(), 0);

  // Initial units are matched by the whole entry.
  UNIT& minor_unit = b.unit(4, 2, 1, 9);
  const ref<UNIT> unit = campaign().unit_map()->item_at(4, 2);
  auto entry = std::make_shared<DATA_MAP_ENTRY>();
  // The entry gets a deep copy, while the two probes point at the unit on the map. A match
  // therefore rests on equal contents, and changing the strength of the map's unit to 3 ends it.
  entry->make(deep_twin(unit), 4, 2);
  country(9).initial_units_list()->extend(entry);
  DATA_MAP_ENTRY same, elsewhere;
  same.make(unit, 4, 2);
  elsewhere.make(unit, 4, 3);
  EXPECT_TRUE(w.has_initial_unit(9, same));
  EXPECT_FALSE(w.has_initial_unit(9, elsewhere));
  minor_unit.set_strength(3);
  EXPECT_FALSE(w.has_initial_unit(9, same));
  w.wipe_out_initial_units();
  EXPECT_TRUE(country(9).initial_units_list()->is_empty());

  // Weather zones of the selection, as one undo step even when empty.
  w.set_weather_map_data(2);
  EXPECT_EQ(w.undo_list()->count(), 1);
  EXPECT_EQ(w.redo_list()->count(), 1);
  select(3, 3);
  w.set_weather_map_data(1);
  EXPECT_EQ(campaign().weather_map()->item_at(3, 3), 1);
  w.undo_edit();
  EXPECT_EQ(campaign().weather_map()->item_at(3, 3), 0);

  // Sprite variants: full sea and full land tiles only, drawn from the
  // rules' sequence.
  MAP<ref<TILE>>& tiles = *campaign().tile_map();
  tiles.item_at(0, 0)->set_index(76);
  for (std::int32_t x = 0; x < 8; ++x) tiles.item_at(x, 5)->set_index(77);
  // The four bits of 0xF0000 together mark a full land tile. Tile (3, 1) gets 0x70000, which lacks
  // the top one, and so must keep picture 5, just as the sea picture 76 is left alone.
  for (std::int32_t x = 1; x <= 2; ++x) tiles.item_at(x, 1)->set_edge_id(0xF0000);
  tiles.item_at(3, 1)->set_edge_id(0x70000);
  tiles.item_at(3, 1)->set_index(5);
  w.game()->seed_random(7);
  w.randomize_full_tile_sprite_indexes();
  const ref<ANY> first = deep_twin(std::static_pointer_cast<ANY>(campaign().tile_map()));
  EXPECT_EQ(tiles.item_at(0, 0)->index(), 76);
  EXPECT_EQ(tiles.item_at(3, 1)->index(), 5);
  for (std::int32_t x = 0; x < 8; ++x) {
    EXPECT_GE(tiles.item_at(x, 5)->index(), 77);
    EXPECT_LE(tiles.item_at(x, 5)->index(), 80);
  }
  EXPECT_GE(tiles.item_at(1, 1)->index(), 67);
  EXPECT_LE(tiles.item_at(1, 1)->index(), 72);
  // The second run starts from tiles already changed by the first. Equal maps show that the result
  // depends on the seed and not on the picture a full tile had before.
  w.game()->seed_random(7);
  w.randomize_full_tile_sprite_indexes();
  EXPECT_TRUE(deep_equal(first, std::static_pointer_cast<ANY>(campaign().tile_map())));
}

TEST_F(MapEntries, DeletingTheSelectionIsOneStepAndACapitalAnsweredNoStays) {
  CampaignBuilder b(10, 6);
  b.land(1, 1, 8, 4, 5);
  b.side(5, 1, 100, 5);
  for (std::int32_t x : {2, 3, 4}) b.unit(x, 2, 1, 5);
  b.resource(2, 3, 4);
  b.resource(3, 3, 3);
  b.country(5).capitals_list()->extend(at(2, 3));
  b.country(5).industrial_centers_list()->extend(at(2, 3));
  editor::MAIN_WINDOW& w = open(b.campaign());

  // The checked menu item and the current map are set separately, so both have to name the unit
  // layer before entries are deleted.
  edit_layer(40030);
  w.set_current_map(campaign().unit_map());
  for (std::int32_t x : {2, 3, 4}) select(x, 2);
  w.delete_map_entries();
  for (std::int32_t x : {2, 3, 4}) EXPECT_EQ(campaign().unit_map()->item_at(x, 2), nullptr);
  EXPECT_TRUE(w.selection_list()->is_empty());
  EXPECT_EQ(w.undo_list()->count(), 1);
  EXPECT_EQ(w.redo_list()->count(), 1);

  edit_layer(40029);
  w.set_current_map(campaign().resource_map());
  select(2, 3);
  select(3, 3);
  // The value comes first and the index second: stamp 2 of the events and stamp 4 of the AI
  // scripts become 5, so the later zeros can only come from the deletion.
  campaign().event_script_stamp_array()->put(5, 2);
  campaign().ai_script_stamp_array()->put(5, 4);
  answer(plat::IDNO);
  w.delete_map_entries();
  // Answering no spares just the capital and its list entries. The other selected resource, at (3,
  // 3), is deleted in the same call.
  EXPECT_NE(campaign().resource_map()->item_at(2, 3), nullptr);
  EXPECT_EQ(campaign().resource_map()->item_at(3, 3), nullptr);
  EXPECT_EQ(country(5).capitals_list()->count(), 1);
  EXPECT_EQ(country(5).industrial_centers_list()->count(), 1);
  // A removed resource invalidates the resource scripts' stamps.
  EXPECT_EQ(campaign().event_script_stamp_array()->item(2), 0);
  EXPECT_EQ(campaign().ai_script_stamp_array()->item(4), 0);
  answer(plat::IDYES);
  select(2, 3);
  w.delete_map_entries();
  EXPECT_EQ(campaign().resource_map()->item_at(2, 3), nullptr);
  EXPECT_TRUE(country(5).capitals_list()->is_empty());
  EXPECT_TRUE(country(5).industrial_centers_list()->is_empty());
  w.undo_edit();
  EXPECT_NE(campaign().resource_map()->item_at(2, 3), nullptr);
}

TEST_F(MapEntries, OwnersAndCapitalLists) {
  CampaignBuilder b(10, 6);
  b.land(1, 1, 8, 4, 5);
  b.resource(2, 2, 4).set_index(20);
  b.resource(4, 3, 4).set_index(20);
  b.resource(6, 3, 4).set_index(20);
  b.land(7, 2, 6);
  b.resource(7, 2, 4);
  b.country(6).industrial_centers_list()->extend(at(7, 2));
  editor::MAIN_WINDOW& w = open(b.campaign());
  // Writes the positions in list order, so a comparison also catches duplicates and a changed
  // order.
  auto listing = [&](const LINKED_LIST<ref<MAP_POSITION>>& list) {
    std::string text;
    for (const auto& p : list) text += "(" + std::to_string(p->x()) + "," + std::to_string(p->y()) + ")";
    return text;
  };

  // A country without capitals gets the tile's capital as its first
  // capital and first industrial centre; a second one elsewhere changes
  // its picture.
  select(2, 2);
  w.set_owner_controller(8, 8);
  EXPECT_EQ(listing(*country(8).capitals_list()), "(2,2)");
  EXPECT_EQ(listing(*country(8).industrial_centers_list()), "(2,2)");
  EXPECT_EQ(campaign().tile_map()->item_at(2, 2)->country_id(), 8);
  EXPECT_EQ(campaign().tile_map()->item_at(2, 2)->control_id(), 8);
  EXPECT_EQ(w.undo_list()->count(), 1);
  EXPECT_EQ(w.redo_list()->count(), 1);
  // The selection is emptied so that the next call works on (4, 3) alone.
  w.selection_list()->wipe_out();
  select(4, 3);
  w.set_owner_controller(8, 8);
  // The picture goes from 20 to 17 because country 8 already has its first capital at (2, 2).
  EXPECT_EQ(campaign().resource_map()->item_at(4, 3)->index(), 17);
  // A country with industrial centres but no capital gets the capital only.
  w.selection_list()->wipe_out();
  select(6, 3);
  w.set_owner_controller(6, 6);
  EXPECT_EQ(listing(*country(6).capitals_list()), "(6,3)");
  EXPECT_EQ(listing(*country(6).industrial_centers_list()), "(7,2)");
  // Rebuilding the lists from the map names each capital once.
  country(5).capitals_list()->wipe_out();
  // The second call finds the capitals already listed and must add none again.
  w.set_capitals_list();
  w.set_capitals_list();
  w.set_industrial_centers_list();
  EXPECT_EQ(listing(*country(8).capitals_list()), "(2,2)(4,3)");
  EXPECT_EQ(listing(*country(8).industrial_centers_list()), "(2,2)(4,3)");
  // Tile (7, 2) was never given a new owner; it enters the list through the rebuild, behind the
  // entry (6, 3) that was there before.
  EXPECT_EQ(listing(*country(6).capitals_list()), "(6,3)(7,2)");
}

}  // namespace
}  // namespace qv7::test
