// Units, terrain and resources following the campaign's tables and the
// countries' research.

#include <gtest/gtest.h>

#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "common/model/combat_target_struct.hpp"
#include "common/model/country.hpp"
#include "common/core/date.hpp"
#include "common/model/e.hpp"
#include "common/model/hq_struct.hpp"
#include "common/model/land_unit.hpp"
#include "common/model/production_struct.hpp"
#include "common/model/research.hpp"
#include "common/model/resource.hpp"
#include "common/model/terrain.hpp"
#include "common/model/transport.hpp"
#include "common/model/unit.hpp"
#include "common/model/unit_build_struct.hpp"
#include "tests/editor/map_display_fixture.hpp"
#include "tests/support/campaign_builder.hpp"

namespace qv7::test {
namespace {

// The static helpers write straight into the builder's campaign, so each test fills its tables
// first and then calls open() on that campaign. unit() reads through the window's game and can be
// used only after open().
class TableChecks : public MapDisplayFixture {
 protected:
  static void set_cost(CampaignBuilder& b, std::int32_t country, std::int32_t unit_id, std::int32_t cost) {
    // put takes the value first and the index second. Costs are kept encoded, while the research
    // levels below are stored as plain numbers.
    b.country(country).unit_build_info()->cost_array()->put(E::encode_integer(cost), unit_id);
  }
  static void set_research(CampaignBuilder& b, std::int32_t country, std::int32_t area, std::int32_t level) {
    b.country(country).research()->level_array()->put(level, area);
  }
  // The country's combat record of a unit type, made zero when missing.
  static COMBAT_TARGET_STRUCT& base(CampaignBuilder& b, std::int32_t country, std::int32_t unit_id) {
    auto& table = *b.country(country).combat_target_info();
    for (std::int32_t id = table.lower(); id <= table.upper(); ++id) {
      // Every empty slot gets its own zero record, not just the one asked for. Filled slots are
      // kept, so repeated calls for one type add to the same record, as aa and ba do for type 7.
      if (!table.item(id)) table.put(std::make_shared<COMBAT_TARGET_STRUCT>(), id);
    }
    return *table.item(unit_id);
  }
  static UNIT& queue(CampaignBuilder& b, std::int32_t country, const ref<UNIT>& unit) {
    auto order = std::make_shared<PRODUCTION_STRUCT>();
    auto date = std::make_shared<DATE>();
    date->make(1940, 1, 1);
    order->make(unit, date);
    b.country(country).production_list()->extend(order);
    // A caller may pass a temporary, as with loose_unit, so the returned reference stays usable in
    // later statements only while the order in the list holds the unit.
    return *unit;
  }
  // A unit made as the builder makes it, for a production queue.
  static ref<UNIT> loose_unit(CampaignBuilder& b, std::int32_t unit_id, std::int32_t country) {
    // Square 0,0 is borrowed: its occupant is saved, the builder puts the new unit there, and the
    // occupant goes back once the new unit is held. Without the last step the unit would be on the
    // map as well as in the queue.
    const ref<UNIT> made = b.campaign()->unit_map()->item_at(0, 0);
    b.unit(0, 0, unit_id, country);
    ref<UNIT> unit = b.campaign()->unit_map()->item_at(0, 0);
    b.campaign()->unit_map()->put_at(made, 0, 0);
    return unit;
  }
  const UNIT& unit(std::int32_t x, std::int32_t y) { return *window->game()->campaign()->unit_map()->item_at(x, y); }
};

TEST_F(TableChecks, CostsLimitsNamesAndCombatValuesFollowTheCountryTables) {
  CampaignBuilder b(10, 6);
  b.land(0, 0, 9, 5, 5);
  base(b, 5, 0);
  set_cost(b, 5, 0, 250);
  set_cost(b, 5, 1, 80);
  dynamic_cast<LAND_UNIT&>(b.unit(2, 2, 0, 5)).set_hq_rating(5);
  dynamic_cast<LAND_UNIT&>(b.unit(2, 3, 0, 5)).set_hq_rating(0);
  UNIT& transport = b.unit(4, 2, 14, 5);
  transport.set_cost(7);
  // Eight corps: five on the map, one carried by the transport, two
  // ordered; the limit of five is raised.
  for (std::int32_t x = 1; x <= 5; ++x) b.unit(x, 4, 1, 5).set_name(x == 1 ? "Old name" : "");
  queue(b, 5, loose_unit(b, 1, 5)).set_name("");
  queue(b, 5, loose_unit(b, 1, 5)).set_name("");
  auto& limits = *b.country(5).unit_build_info()->limit_array();
  limits.put(E::encode_integer(5), 1);
  // No unit of type 2 is placed, so the 9 shows that a limit above the number in use is not
  // lowered.
  limits.put(E::encode_integer(9), 2);
  // One corps already carries this name, so adding it again would make the count 2 below. The
  // blank names must stay out of the list too.
  b.country(5).unit_build_info()->name_array()->item(1)->extend(E::encode_string("Old name"));
  // Combat records: an air fleet and a battleship.
  base(b, 5, 7).set_aa(3);
  base(b, 5, 7).set_ba(4);
  base(b, 5, 9).set_na(5);
  base(b, 5, 9).set_ca(5);
  base(b, 5, 9).set_ua(6);
  // Type id and type together choose the values behind the summary; for type id 1 and type 7 they
  // are aa and ba.
  b.unit(6, 2, 7, 5).set_type_id(1);
  // The land call above covered the whole map, so the square is turned to sea before the
  // battleship is placed on it.
  b.sea(6, 3);
  b.unit(6, 3, 9, 5);
  // Terrain and resources.
  b.campaign()->movement_cost_list()->wipe_out();
  // The list was emptied first so that 3 becomes its first entry, the cost expected below for the
  // terrain square.
  for (std::int32_t cost : {3, 4, 5, 6}) b.campaign()->movement_cost_list()->extend(cost);
  b.river(7, 2, 1).set_movement_cost(9);
  b.terrain(7, 3, 1).set_movement_cost(9);
  b.resource(8, 2, 3).set_level(3);
  b.resource(8, 3, 3).set_level(0);
  set_research(b, 5, 11, 1);
  editor::MAIN_WINDOW& w = open(b.campaign());

  w.verify_integrity_of_unit_cost_values();
  // Rating 5 brings the cost a quarter above the table's 250: 312.5, rounded up to 313. Rating 0
  // leaves it at 250.
  EXPECT_EQ(unit(2, 2).cost(), 313);
  EXPECT_EQ(unit(2, 3).cost(), 250);
  EXPECT_EQ(unit(4, 2).cost(), 7);
  EXPECT_EQ(unit(3, 4).cost(), 80);

  w.verify_integrity_of_unit_build_info();
  // 5 on the map + 1 carried + 2 ordered = 8. The reference was taken from the builder's table, so
  // this also relies on the editor working on that same campaign.
  EXPECT_EQ(E::decode_integer(limits.item(1)), 8);
  EXPECT_EQ(E::decode_integer(limits.item(2)), 9);
  const auto& corps_names = *w.game()->campaign()->country(5).unit_build_info()->name_array()->item(1);
  EXPECT_EQ(corps_names.count(), 1);
  // The named headquarters join the headquarters list with their rating.
  EXPECT_TRUE(w.game()->build_list_has_unit_name(5, 0, "Unit 2,2"));
  EXPECT_TRUE(w.game()->build_list_has_unit_name(5, 0, "Unit 2,3"));
  bool rated = false;
  for (const auto& hq : w.game()->campaign()->country(5).unit_build_info()->hq_list()->items())
    rated = rated || (E::decode_string(*hq->name()) == "Unit 2,2" && E::decode_integer(hq->rating()) == 5);
  EXPECT_TRUE(rated);

  w.verify_integrity_of_unit_combat_target_info();
  // Air fleet: (3 + 4) x 0.5 = 3.5, rounded away from zero to 4. Battleship: (5 + 5 + 6) / 3 =
  // 5.33, rounded to 5.
  EXPECT_EQ(unit(6, 2).combat_target_info()->o(), 4);
  EXPECT_EQ(unit(6, 3).combat_target_info()->o(), 5);
  // The unit gets a record of its own.
  EXPECT_NE(unit(6, 3).combat_target_info(), w.game()->campaign()->country(5).combat_target_info()->item(9));

  w.verify_integrity_of_movement_cost_values();
  w.verify_integrity_of_resource_research_values();
  const CAMPAIGN& c = *w.game()->campaign();
  EXPECT_EQ(c.river_map()->item_at(7, 2)->movement_cost(), 9);
  EXPECT_EQ(c.terrain_map()->item_at(7, 3)->movement_cost(), 3);
  // Area 11 at level 1 cuts the resource level from 3 to 1. The level 0 below is under that cap
  // and is not raised to it.
  EXPECT_EQ(c.resource_map()->item_at(8, 2)->level(), 1);
  EXPECT_EQ(c.resource_map()->item_at(8, 3)->level(), 0);
}

TEST_F(TableChecks, ResearchValuesLowerLevelsAndSetValuesAndCost) {
  CampaignBuilder b(12, 6);
  b.land(0, 0, 11, 5, 5);
  // The pairs are area and level. Areas 7 and 5 hold different levels, so the result tells which
  // of them capped a rocket unit.
  for (auto [area, level] : {std::pair{0, 2}, {8, 1}, {9, 0}, {15, 1}, {1, 1}, {5, 0}, {7, 2}, {4, 1}})
    set_research(b, 5, area, level);
  // The loop stops at 13, which leaves the transports, type 14, without a table cost.
  for (std::int32_t id = 0; id <= 13; ++id) set_cost(b, 5, id, 100);
  COMBAT_TARGET_STRUCT& army = base(b, 5, 2);
  army.set_sa(3);
  army.set_sd(2);
  army.set_ta(1);
  army.set_td(1);
  army.set_ap(4);
  base(b, 5, 5).set_sr(2);
  base(b, 5, 9).set_sa(1);
  // The worked example: an army at levels 3, 1 and 1.
  UNIT& example = b.unit(2, 2, 2, 5);
  example.set_level(3);
  example.set_auxilary_level_1(1);
  example.set_auxilary_level_2(1);
  // Tank groups above and below their research.
  UNIT& tanks = b.unit(3, 2, 6, 5);
  tanks.set_level(3);
  tanks.set_index(50);
  UNIT& green_tanks = b.unit(4, 2, 6, 5);
  set_research(b, 5, 1, 1);
  green_tanks.set_level(1);
  green_tanks.set_index(50);
  // Rockets and a battleship on the map and in the queue; transports too.
  b.unit(5, 2, 5, 5).set_level(3);
  b.sea(6, 2);
  b.unit(6, 2, 9, 5).set_level(1);
  b.sea(7, 2);
  b.unit(7, 2, 14, 5).set_cost(100);
  UNIT& queued_rockets = queue(b, 5, loose_unit(b, 5, 5));
  queued_rockets.set_level(3);
  UNIT& queued_ship = queue(b, 5, loose_unit(b, 9, 5));
  queued_ship.set_level(1);
  UNIT& queued_transport = queue(b, 5, loose_unit(b, 14, 5));
  queued_transport.set_cost(100);
  editor::MAIN_WINDOW& w = open(b.campaign());

  w.verify_integrity_of_unit_research_values();
  const UNIT& army_unit = unit(2, 2);
  // Level 3 is cut to the 2 of area 0 and the second auxiliary level to the 0 of area 9. The first
  // auxiliary level already equals the 1 of area 8.
  EXPECT_EQ(army_unit.level(), 2);
  EXPECT_EQ(army_unit.auxilary_level_1(), 1);
  EXPECT_EQ(army_unit.auxilary_level_2(), 0);
  const COMBAT_TARGET_STRUCT& own = *army_unit.combat_target_info();
  // The values start from the country's base record: sa 3 + 2 and sd 2 + 2 for the level, ta and
  // td 1 + 1 for the first auxiliary level, ap 4 + 0. Then o is (5 + 2) x 0.5 = 3.5, rounded to 4,
  // and d is (4 + 2) x 0.5 = 3.
  EXPECT_EQ(own.sa(), 5);
  EXPECT_EQ(own.sd(), 4);
  EXPECT_EQ(own.ta(), 2);
  EXPECT_EQ(own.td(), 2);
  EXPECT_EQ(own.ap(), 4);
  EXPECT_EQ(own.o(), 4);
  EXPECT_EQ(own.d(), 3);
  // Level 2 takes the base cost from 100 to 120, the first auxiliary level adds 5, and one step of
  // production technology takes 5 off again.
  EXPECT_EQ(army_unit.cost(), 120);
  EXPECT_EQ(unit(3, 2).level(), 1);
  // The index falls with the level: 3 to 1 and 50 to 48. The unit already at level 1 keeps its 50.
  EXPECT_EQ(unit(3, 2).index(), 48);
  EXPECT_EQ(unit(4, 2).level(), 1);
  EXPECT_EQ(unit(4, 2).index(), 50);
  // Rockets: on the map area 7 caps and sr is raised; queued, area 5 caps
  // and sr stays.
  EXPECT_EQ(unit(5, 2).level(), 2);
  // Base sr 2 plus the capped level 2.
  EXPECT_EQ(unit(5, 2).combat_target_info()->sr(), 4);
  EXPECT_EQ(queued_rockets.level(), 0);
  EXPECT_EQ(queued_rockets.combat_target_info()->sr(), 0);
  // Capital ships: only queued ones get sa raised.
  EXPECT_EQ(unit(6, 2).combat_target_info()->sa(), 0);
  // Base sa 1 plus level 1.
  EXPECT_EQ(queued_ship.combat_target_info()->sa(), 2);
  // Transports have no base cost: their price stays, however often the
  // check runs.
  EXPECT_EQ(unit(7, 2).cost(), 100);
  EXPECT_EQ(queued_transport.cost(), 100);
  w.verify_integrity_of_unit_research_values();
  EXPECT_EQ(queued_transport.cost(), 100);
  // The cost is worked out from the table's 100 on each run; starting from the first run's 120
  // would not give 120 again.
  EXPECT_EQ(unit(2, 2).cost(), 120);
}


TEST_F(TableChecks, NamedPartisansAndTransportsNeedNoNameList) {
  CampaignBuilder b(10, 6);
  b.land(0, 0, 9, 5, 5);
  // A named unit of type 13 stands next to a named corps: the check has to get past the first and
  // still add the second's name to its list.
  b.unit(2, 2, 13, 5).set_name("Maquis");
  b.unit(3, 3, 1, 5).set_name("Corps A");
  editor::MAIN_WINDOW& w = open(b.campaign());
  w.verify_integrity_of_unit_build_info();
  EXPECT_TRUE(exits.empty());
  EXPECT_TRUE(w.game()->build_list_has_unit_name(5, 1, "Corps A"));
}

}  // namespace
}  // namespace qv7::test
