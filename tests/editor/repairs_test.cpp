// The silent repairs after an edit: map layers, capitals, units, facing
// and occupiers, each on a small campaign that holds its cases side by
// side.

#include <gtest/gtest.h>

#include <string>

#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "common/model/country.hpp"
#include "common/model/data_map_entry.hpp"
#include "common/model/map_position.hpp"
#include "common/model/resource.hpp"
#include "common/model/terrain.hpp"
#include "common/model/tile.hpp"
#include "common/model/unit.hpp"
#include "common/model/weather.hpp"
#include "common/store/object_store.hpp"
#include "platform/ui/status_bar.hpp"
#include "tests/editor/map_display_fixture.hpp"
#include "tests/support/campaign_builder.hpp"
#include "tests/support/rules_fixture.hpp"

namespace qv7::test {
namespace {

std::string positions(const LINKED_LIST<ref<MAP_POSITION>>& list) {
  std::string text;
  for (const ref<MAP_POSITION>& p : list) text += "(" + std::to_string(p->x()) + "," + std::to_string(p->y()) + ")";
  return text;
}

class Repairs : public MapDisplayFixture {
 protected:
  CAMPAIGN& campaign() { return *window->game()->campaign(); }
  // A copy of the campaign, for "a second run changes nothing".
  ref<ANY> snapshot() { return deep_twin(std::static_pointer_cast<ANY>(window->game()->campaign())); }
  bool unchanged_since(const ref<ANY>& copy) {
    return deep_equal(copy, std::static_pointer_cast<ANY>(window->game()->campaign()));
  }
  const UNIT* unit(std::int32_t x, std::int32_t y) { return campaign().unit_map()->item_at(x, y).get(); }
  const RESOURCE* resource(std::int32_t x, std::int32_t y) { return campaign().resource_map()->item_at(x, y).get(); }
  TILE& tile(std::int32_t x, std::int32_t y) { return *campaign().tile_map()->item_at(x, y); }
  COUNTRY& country(std::int32_t id) { return *campaign().country_array()->item(id); }
  void add_initial_unit(std::int32_t country_id, const ref<UNIT>& unit, std::int32_t x, std::int32_t y) {
    auto entry = std::make_shared<DATA_MAP_ENTRY>();
    entry->make(unit, x, y);
    country(country_id).initial_units_list()->extend(entry);
  }
};

TEST_F(Repairs, LayerChecksClearWhatNoLongerFitsItsTile) {
  CampaignBuilder b(8, 6);
  b.land(0, 0, 7, 5, 5);
  // The gap of column 1 holds an entry in every layer.
  b.river(1, 5, 1);
  b.terrain(1, 5, 1);
  b.resource(1, 5, 1);
  // Rivers and terrain on a land-and-water tile; terrain at sea.
  b.tile(2, 2).set_type_id(3);
  b.tile(3, 2).set_type_id(3);
  b.river(2, 2, 1);
  b.river(3, 2, 1).set_type_id(3);
  b.terrain(2, 2, 1);
  b.sea(4, 2);
  b.terrain(4, 2, 1);
  // Ports on the top row of an even and an odd column, oil at the edge.
  b.resource(2, 0, 0);
  b.resource(3, 0, 0);
  b.resource(0, 2, 1);
  // Neutral land: a capital goes, a city stays.
  b.land(5, 2, 7).land(5, 3, 7);
  b.resource(5, 2, 4);
  b.resource(5, 3, 3);
  // Land of the sea's owner: cleared unless impassable terrain holds it.
  b.land(6, 2, 0).land(6, 3, 0);
  b.resource(6, 2, 3);
  b.resource(6, 3, 3);
  b.terrain(6, 3, 2).set_movement_cost(-1);
  ref<CAMPAIGN> c = b.campaign();
  auto zones = std::make_shared<GAME_LIST<ref<WEATHER>>>();
  for (int i = 0; i < 3; ++i) {
    auto zone = std::make_shared<WEATHER>();
    zone->make();
    zones->extend(zone);
  }
  c->set_weather_zone_list(zones);
  c->weather_map()->put_at(1, 1, 5);
  c->weather_map()->put_at(3, 3, 2);
  c->weather_map()->put_at(4, 4, 2);
  editor::MAIN_WINDOW& w = open(c);

  w.verify_integrity_of_river_map();
  w.verify_integrity_of_terrain_map();
  w.verify_integrity_of_resource_map();
  w.verify_integrity_of_weather_map();
  EXPECT_EQ(campaign().river_map()->item_at(1, 5), nullptr);
  EXPECT_EQ(campaign().terrain_map()->item_at(1, 5), nullptr);
  EXPECT_EQ(resource(1, 5), nullptr);
  EXPECT_EQ(campaign().weather_map()->item_at(1, 5), 0);
  EXPECT_EQ(campaign().river_map()->item_at(2, 2), nullptr);
  EXPECT_NE(campaign().river_map()->item_at(3, 2), nullptr);
  EXPECT_NE(campaign().terrain_map()->item_at(2, 2), nullptr);
  EXPECT_EQ(campaign().terrain_map()->item_at(4, 2), nullptr);
  EXPECT_EQ(resource(2, 0), nullptr);
  EXPECT_NE(resource(3, 0), nullptr);
  EXPECT_NE(resource(0, 2), nullptr);
  EXPECT_EQ(resource(5, 2), nullptr);
  EXPECT_NE(resource(5, 3), nullptr);
  EXPECT_EQ(resource(6, 2), nullptr);
  EXPECT_NE(resource(6, 3), nullptr);
  EXPECT_EQ(campaign().weather_map()->item_at(3, 2), 3);
  EXPECT_EQ(campaign().weather_map()->item_at(4, 2), 0);

  const ref<ANY> once = snapshot();
  w.verify_integrity_of_river_map();
  w.verify_integrity_of_terrain_map();
  w.verify_integrity_of_resource_map();
  w.verify_integrity_of_weather_map();
  EXPECT_TRUE(unchanged_since(once));
  // Without zones every zone number goes.
  campaign().weather_zone_list()->wipe_out();
  w.verify_integrity_of_weather_map();
  EXPECT_EQ(campaign().weather_map()->item_at(3, 2), 0);
}

TEST_F(Repairs, CapitalListsKeepCitiesAndCapitalsOfTheirOwnLandBehindACapital) {
  CampaignBuilder b(10, 6);
  b.land(1, 1, 4, 4, 5).land(5, 1, 8, 4, 6);
  b.resource(2, 2, 4);
  b.resource(3, 2, 3);
  b.resource(2, 3, 3);
  b.resource(6, 2, 4);
  b.resource(7, 2, 3);
  b.resource(6, 3, 4);
  ref<CAMPAIGN> c = b.campaign();
  auto fill = [&](std::int32_t id, std::initializer_list<std::pair<int, int>> entries, bool centres = false) {
    COUNTRY& country = *c->country_array()->item(id);
    auto& list = centres ? *country.industrial_centers_list() : *country.capitals_list();
    for (auto [x, y] : entries) list.extend(at(x, y));
  };
  // Germany: capital, city, city, all at home.
  fill(5, {{2, 2}, {3, 2}, {2, 3}});
  // Its centres: a German capital first, then a city now French.
  fill(5, {{2, 2}, {7, 2}}, true);
  // Italy (6): a city first loses everything, capitals behind it too.
  fill(6, {{7, 2}, {6, 2}});
  // Italy's centres: a German capital first is dropped, the next entry is
  // judged as the first; an entry off the map is dropped.
  fill(6, {{2, 2}, {6, 3}, {7, 2}, {20, 3}}, true);
  // Country 8: an entry off the map first empties the list.
  fill(8, {{20, 3}, {6, 3}});
  editor::MAIN_WINDOW& w = open(c);

  w.verify_integrity_of_capitals_list();
  w.verify_integrity_of_industrial_centers_list();
  EXPECT_EQ(positions(*country(5).capitals_list()), "(2,2)(3,2)(2,3)");
  EXPECT_EQ(positions(*country(5).industrial_centers_list()), "(2,2)");
  EXPECT_EQ(positions(*country(6).capitals_list()), "");
  EXPECT_EQ(positions(*country(6).industrial_centers_list()), "(6,3)(7,2)");
  EXPECT_EQ(positions(*country(8).capitals_list()), "");
  const ref<ANY> once = snapshot();
  w.verify_integrity_of_capitals_list();
  w.verify_integrity_of_industrial_centers_list();
  EXPECT_TRUE(unchanged_since(once));
}

TEST_F(Repairs, TheUnitCheckKeepsUnitsOnlyWhereTheyMayStand) {
  CampaignBuilder b(12, 8);
  b.land(0, 0, 5, 7, 5).land(6, 0, 11, 7, 2);
  b.side(5, 1, 100, 5).side(2, 2, 100, 2);
  b.side(9, 0, 0, 7).side(10, 1, 100, 5).side(11, 2, 100, 2);
  b.land(3, 5, 9).land(4, 5, 9).land(2, 6, 10).land(4, 6, 11);
  // Edges: column 0, row 0 of an even column; row 0 of an odd one stays.
  b.unit(0, 3, 1, 5);
  b.unit(2, 0, 1, 5);
  b.unit(3, 0, 1, 5);
  // A land-and-water tile takes a corps, not a battleship.
  b.tile(2, 3).set_type_id(3);
  b.tile(2, 4).set_type_id(3);
  b.unit(2, 3, 9, 5);
  b.unit(2, 4, 1, 5);
  // Impassable terrain.
  b.terrain(3, 3, 2).set_movement_cost(-1);
  b.unit(3, 3, 1, 5);
  // Open sea takes anyone's ship; a French port only a ship at war on
  // France's side; a port of an Axis minor at war a German ship.
  b.sea(4, 2);
  b.unit(4, 2, 12, 5);
  b.sea(8, 2).tile(8, 2).set_country_id(2);
  b.tile(8, 2).set_control_id(2);
  b.resource(8, 2, 0).set_type_id(2);
  b.unit(8, 2, 9, 5);
  b.sea(8, 4).tile(8, 4).set_country_id(10);
  b.tile(8, 4).set_control_id(10);
  b.resource(8, 4, 0).set_type_id(2);
  b.unit(8, 4, 9, 5);
  // Bookkeeping of a German corps; a German corps on French land.
  UNIT& corps = b.unit(2, 2, 1, 5);
  corps.set_control_id(3);
  corps.set_ammo(5);
  b.unit(7, 3, 1, 5);
  // Minor countries' pictures and a neutral minor's initial units.
  b.unit(2, 6, 1, 10).set_index(205);
  b.unit(4, 6, 1, 11).set_index(239);
  b.unit(3, 5, 1, 9).set_control_id(7);
  b.unit(4, 5, 2, 9).set_control_id(9);
  ref<CAMPAIGN> c = b.campaign();
  editor::MAIN_WINDOW& w = open(c);

  w.verify_integrity_of_unit_map();
  EXPECT_EQ(unit(0, 3), nullptr);
  EXPECT_EQ(unit(2, 0), nullptr);
  EXPECT_NE(unit(3, 0), nullptr);
  EXPECT_EQ(unit(2, 3), nullptr);
  EXPECT_NE(unit(2, 4), nullptr);
  EXPECT_EQ(unit(3, 3), nullptr);
  EXPECT_NE(unit(4, 2), nullptr);
  EXPECT_EQ(unit(8, 2), nullptr);
  EXPECT_NE(unit(8, 4), nullptr);
  EXPECT_EQ(unit(2, 2)->control_id(), 5);
  EXPECT_EQ(unit(2, 2)->ammo(), 0);
  EXPECT_EQ(tile(7, 3).control_id(), 5);
  EXPECT_EQ(unit(2, 6)->index(), 239);
  EXPECT_EQ(unit(4, 6)->index(), 205);
  // A neutral minor's unit commanded by itself is dropped; one commanded by
  // no one becomes an initial unit, once however often the check runs.
  EXPECT_EQ(unit(4, 5), nullptr);
  ASSERT_NE(unit(3, 5), nullptr);
  EXPECT_EQ(unit(3, 5)->control_id(), 7);
  w.verify_integrity_of_unit_map();
  EXPECT_EQ(country(9).initial_units_list()->count(), 1);

  // Putting initial units back: an entry off the map or on foreign land
  // goes; one at an edge or over another unit stays off the map.
  const ref<UNIT> reserve = deep_twin(campaign().unit_map()->item_at(3, 5));
  b.land(3, 6, 9).land(4, 0, 9);
  add_initial_unit(9, reserve, 3, 6);
  add_initial_unit(9, reserve, 7, 5);
  add_initial_unit(9, reserve, 20, 2);
  add_initial_unit(9, reserve, 3, 7);
  add_initial_unit(9, reserve, 4, 0);
  const ref<UNIT> ship = deep_twin(campaign().unit_map()->item_at(4, 2));
  ship->set_country_id(9);
  ship->set_control_id(7);
  add_initial_unit(9, ship, 4, 2);
  w.verify_integrity_of_unit_map();
  EXPECT_NE(unit(3, 6), nullptr);
  EXPECT_EQ(unit(4, 0), nullptr);
  EXPECT_EQ(unit(4, 2)->country_id(), 5);
  std::string kept;
  for (const auto& entry : *country(9).initial_units_list())
    kept += "(" + std::to_string(entry->x()) + "," + std::to_string(entry->y()) + ")";
  EXPECT_EQ(kept, "(3,5)(3,6)(4,0)(4,2)");
}

TEST_F(Repairs, UnitsFaceTheirNearestEnemy) {
  CampaignBuilder b(12, 8);
  b.land(1, 1, 10, 6, 5);
  b.land(7, 1, 10, 6, 2);
  b.side(5, 1, 100, 5).side(2, 2, 100, 2);
  b.unit(4, 3, 1, 5);
  b.unit(2, 3, 1, 2);
  b.unit(4, 5, 1, 5);
  b.unit(6, 5, 1, 2);
  // An enemy on a diagonal neighbour, to the left.
  b.unit(9, 2, 1, 5);
  b.unit(8, 2, 1, 2);
  editor::MAIN_WINDOW& w = open(b.campaign());
  auto faces = [&](std::int32_t x, std::int32_t y) {
    const std::int32_t bits = unit(x, y)->edge_id() & (8 | 32);
    return bits == 8 ? "right" : bits == 32 ? "left" : "both or none";
  };
  set_check(40050, false);
  w.verify_mirror_status_of_unit_map();
  for (auto [x, y] : {std::pair{4, 3}, {2, 3}, {4, 5}, {6, 5}}) EXPECT_STREQ(faces(x, y), "right");
  set_check(40050, true);
  w.verify_mirror_status_of_unit_map();
  EXPECT_STREQ(faces(4, 3), "left");
  EXPECT_STREQ(faces(4, 5), "right");
  EXPECT_STREQ(faces(6, 5), "left");
  EXPECT_STREQ(faces(9, 2), "left");
  EXPECT_STREQ(faces(8, 2), "right");
  // A country drawn mirrored faces left until an enemy stands to its right.
  country(5).set_mirrored_units(true);
  campaign().unit_map()->put_at(nullptr, 2, 3);
  w.verify_mirror_status_of_unit_map();
  EXPECT_STREQ(faces(4, 5), "right");
  EXPECT_STREQ(faces(4, 3), "right");
}

TEST_F(Repairs, OccupiersFollowWarSurrenderAndAnnexation) {
  CampaignBuilder b(12, 8);
  b.land(1, 1, 3, 6, 5).land(4, 1, 6, 6, 2).land(7, 1, 8, 6, 3).land(9, 1, 10, 3, 9).land(9, 4, 10, 6, 13);
  b.side(5, 1, 100, 5).side(2, 2, 100, 2).side(3, 2, 0, 3).side(9, 0, 0, 7).side(13, 2, 100, 2);
  // France surrendered to Germany and held a German tile.
  b.country(2).set_surrendered(true);
  b.country(2).set_occupier_id(5);
  b.tile(2, 2).set_control_id(2);
  // A minor annexed by Germany with its capital.
  b.country(13).set_annexed(true);
  b.country(13).set_occupier_id(5);
  b.resource(9, 5, 4).set_index(10);
  b.country(13).capitals_list()->extend(at(9, 5));
  b.country(13).industrial_centers_list()->extend(at(9, 5));
  // A German tile held by Britain (3, at war after the change below).
  b.tile(3, 3).set_control_id(3);
  editor::MAIN_WINDOW& w = open(b.campaign());

  w.verify_integrity_of_tile_map();
  EXPECT_EQ(tile(5, 3).control_id(), 5);
  EXPECT_EQ(tile(2, 2).control_id(), 5);
  EXPECT_EQ(tile(9, 2).control_id(), 7);
  EXPECT_EQ(tile(7, 2).control_id(), 3);
  EXPECT_EQ(tile(10, 5).control_id(), 5);
  EXPECT_EQ(resource(9, 5)->id(), 3);
  EXPECT_EQ(resource(9, 5)->index(), 7);
  EXPECT_TRUE(country(13).capitals_list()->is_empty());
  EXPECT_TRUE(country(13).industrial_centers_list()->is_empty());

  // An enemy at war keeps the tile it holds only while keep is asked for.
  country(3).set_activation(100);
  tile(3, 3).set_control_id(3);
  w.verify_integrity_of_tile_map();
  EXPECT_EQ(tile(3, 3).control_id(), 3);
  GAME_LIST<std::int32_t> germany;
  germany.extend(5);
  w.update_country_occupier(germany, false);
  EXPECT_EQ(tile(3, 3).control_id(), 5);
  // A tile controlled by no one: the keep rule has no holder to keep.
  tile(3, 4).set_control_id(0);
  w.update_country_occupier(germany, true);
  EXPECT_EQ(tile(3, 4).control_id(), 5);
}

// A layer switch whose repairs take something off the map says what and
// where, and Undo brings it back; a sound campaign is left alone.
TEST_F(Repairs, ALayerSwitchThatRemovesSaysWhatAndUndoBringsItBack) {
  CampaignBuilder b(8, 6);
  b.land(1, 1, 6, 4, 5);
  b.resource(3, 2, 3);
  // A city on land of the sea's owner: the resource check clears it.
  b.land(4, 3, 0);
  b.resource(4, 3, 3);
  editor::MAIN_WINDOW& w = open(b.campaign());
  const ref<ANY> opened = snapshot();
  w.on_menu_command(40029);
  EXPECT_FALSE(resource(4, 3));
  EXPECT_TRUE(resource(3, 2));
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_NE(boxes[0].text.find("city at 4,3"), std::string::npos) << boxes[0].text;
  EXPECT_EQ(boxes[0].text.find("3,2"), std::string::npos) << boxes[0].text;
  EXPECT_NE(w.status_bar().text(0).find("city at 4,3"), std::string::npos);
  w.on_menu_command(40019);
  EXPECT_TRUE(unchanged_since(opened));
  // The next switch finds the same city and says so again; on a campaign
  // the repairs leave alone, nothing is said.
  campaign().resource_map()->put_at(nullptr, 4, 3);
  const ref<ANY> sound = snapshot();
  boxes.clear();
  w.on_menu_command(40026);
  w.on_menu_command(40027);
  EXPECT_TRUE(boxes.empty());
  EXPECT_TRUE(unchanged_since(sound));
}

}  // namespace
}  // namespace qv7::test
