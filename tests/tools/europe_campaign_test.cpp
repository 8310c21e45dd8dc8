// The grand campaign "Europe 1939" as the build writes it into the program
// folder: the map of Europe with its weather and terrain, every country on
// its side of September 1939, the forces, production and research, and the
// compiled scripts.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "common/core/array.hpp"
#include "common/core/date.hpp"
#include "common/core/linked_list.hpp"
#include "common/core/map.hpp"
#include "common/model/campaign.hpp"
#include "common/model/country.hpp"
#include "common/model/data_map_entry.hpp"
#include "common/model/map_position.hpp"
#include "common/model/plan_event.hpp"
#include "common/model/diplomacy_event.hpp"
#include "common/model/purchase_event.hpp"
#include "common/model/research_event.hpp"
#include "common/model/research.hpp"
#include "common/model/resource.hpp"
#include "common/model/terrain.hpp"
#include "common/model/tile.hpp"
#include "common/model/unit.hpp"
#include "common/model/unit_build_struct.hpp"
#include "common/model/e.hpp"
#include "common/model/weather.hpp"
#include "common/store/object_store.hpp"
#include "tools/catalogue/unit_catalogue.hpp"

namespace qv7 {
namespace {

namespace fs = std::filesystem;

const fs::path europe_file = fs::path(QV7_PROGRAM_DIR) / "Campaigns" / "Europe 1939.cgn";

// Read once: the campaign is large and every test only reads it.
const ref<CAMPAIGN>& europe() {
  static const ref<CAMPAIGN> campaign = std::dynamic_pointer_cast<CAMPAIGN>(retrieve(europe_file.string()));
  return campaign;
}

const MAP_POSITION& capital_of(const CAMPAIGN& c, std::int32_t id) {
  return *c.country_array()->item(id)->capitals_list()->first();
}

TEST(EuropeCampaign, MapHasSeaLandWeatherAndTerrainEverywhereTheyBelong) {
  const auto& c = europe();
  ASSERT_TRUE(c) << europe_file;
  EXPECT_EQ(c->name(), "Europe 1939");
  EXPECT_EQ(c->date()->year(), 1939);
  EXPECT_EQ(c->date()->month(), 9);
  const auto& tiles = *c->tile_map();
  ASSERT_EQ(tiles.width(), 120);
  ASSERT_EQ(tiles.height(), 60);
  // Arctic, northern, temperate, southern and desert zones, in that order,
  // with their climates and seasonal chances.
  ASSERT_EQ(c->weather_zone_list()->count(), 5);
  const std::int32_t climates[] = {1, 0, 0, 0, 2};
  for (std::int32_t i = 1; i <= 5; ++i) {
    const WEATHER& zone = *c->weather_zone_list()->i_th(i);
    EXPECT_EQ(zone.zone(), climates[i - 1]) << zone.name();
    for (std::int32_t period = 1; period <= 8; ++period) {
      const auto& land = *zone.primary_seasonal_array()->item(period);
      EXPECT_EQ(land.item(0) + land.item(1) + land.item(2), 100) << zone.name() << " period " << period;
    }
  }
  EXPECT_EQ(c->weather_zone_list()->i_th(2)->primary_seasonal_array()->item(4)->item(2), 80);  // northern winter snow
  std::map<std::int32_t, int> sea_and_land, terrain_kinds, zones;
  int rivers = 0;
  for (std::int32_t y = 0; y < 60; ++y)
    for (std::int32_t x = 0; x < 120; ++x) {
      const auto& tile = tiles.item_at(x, y);
      ASSERT_TRUE(tile) << x << "," << y;
      EXPECT_EQ(tile->type_id() == 2, tile->country_id() == 0) << "sea and only sea is nobody's, " << x << "," << y;
      ++sea_and_land[tile->country_id() == 0];
      ++zones[c->weather_map()->item_at(x, y)];
      if (const auto& t = c->terrain_map()->item_at(x, y)) {
        ++terrain_kinds[t->id()];
        EXPECT_NE(tile->country_id(), 0) << x << "," << y;
      }
      if (c->river_map()->item_at(x, y)) ++rivers;
    }
  EXPECT_EQ(zones[0], 60);  // only the last row's gaps of the odd columns
  for (std::int32_t zone = 1; zone <= 5; ++zone) EXPECT_GT(zones[zone], 100) << zone;
  for (std::int32_t kind = 1; kind <= 4; ++kind) EXPECT_GT(terrain_kinds[kind], 0) << "terrain " << kind;
  EXPECT_GT(terrain_kinds[2], 300);  // Alps, Carpathians, Caucasus, Scandinavia ...
  EXPECT_GT(rivers, 150);
  // Roughly half the map is sea (the Atlantic, the Mediterranean, the Baltic).
  EXPECT_GT(sea_and_land[1], 2500);
  EXPECT_GT(sea_and_land[0], 3000);
}

// The capitals lie where a map of Europe puts them, one to another.
TEST(EuropeCampaign, CapitalsLieWhereTheMapOfEuropePutsThem) {
  const auto& c = europe();
  ASSERT_TRUE(c);
  struct ORDER {
    std::int32_t west, east;  // west of
  };
  for (const ORDER o : {ORDER{34, 38}, ORDER{38, 2}, ORDER{1, 5}, ORDER{2, 5}, ORDER{5, 33}, ORDER{33, 4},
                        ORDER{25, 1}, ORDER{30, 9}, ORDER{9, 42}, ORDER{42, 27}, ORDER{27, 17}, ORDER{17, 24},
                        ORDER{24, 23}, ORDER{3, 25}})
    EXPECT_LT(capital_of(*c, o.west).x(), capital_of(*c, o.east).x()) << o.west << " west of " << o.east;
  struct ABOVE {
    std::int32_t north, south;
  };
  for (const ABOVE a : {ABOVE{32, 16}, ABOVE{16, 5}, ABOVE{5, 40}, ABOVE{40, 6}, ABOVE{6, 27}, ABOVE{19, 18},
                        ABOVE{18, 11}, ABOVE{11, 28}, ABOVE{22, 1}, ABOVE{36, 13}, ABOVE{13, 20}, ABOVE{43, 41}})
    EXPECT_LT(capital_of(*c, a.north).y(), capital_of(*c, a.south).y()) << a.north << " north of " << a.south;
}

// Every country carries the rule values the editor gives it in a new
// campaign but the share of their resources an enemy reaches: the Allies
// ship and supply their armies from the ports and towns they take from
// Italy and Libya, Poland's and France's yield Germany a share, and every
// other country's land (the countries without land left out) yields
// nothing to whoever takes it.
TEST(EuropeCampaign, EveryCountryHasTheRuleValuesOfANewCampaignButOccupation) {
  const auto& c = europe();
  ASSERT_TRUE(c);
  for (std::int32_t id = 1; id <= 45; ++id) {
    SCOPED_TRACE(id);
    const COUNTRY& k = *c->country_array()->item(id);
    const bool minor = id > 6;
    EXPECT_EQ(k.max_hq_attachments(), minor ? 3 : 5);
    EXPECT_EQ(k.max_hq_attachment_range(), minor ? 3 : 5);
    EXPECT_EQ(k.build_penalty(), minor ? 50 : 10);
    EXPECT_EQ(k.fortification_delay(), 30);
    const bool as_new = id == 6 || id == 27 || id == 7 || id == 10 || id == 15;
    const bool share = id == 2 || id == 33;
    EXPECT_EQ(k.max_occupational_efficiency(), as_new ? 80 : share ? 30 : 0);
    EXPECT_TRUE(k.cooperative());
    EXPECT_EQ(k.allied_parent_id() != 0, minor);
    EXPECT_EQ(k.axis_parent_id() != 0, minor);
  }
}

TEST(EuropeCampaign, EveryCountryStandsOnItsSideOfSeptember1939) {
  const auto& c = europe();
  ASSERT_TRUE(c);
  std::map<std::int32_t, int> land;
  for (std::int32_t y = 0; y < 60; ++y)
    for (std::int32_t x = 0; x < 120; ++x) ++land[c->tile_map()->item_at(x, y)->country_id()];
  for (std::int32_t id = 1; id <= 45; ++id) {
    const COUNTRY& country = *c->country_array()->item(id);
    // Austria and Czechoslovakia are German; Republican Spain and Vichy
    // France have no land until events give it; 7 is no country.
    const bool landless = id == 7 || id == 10 || id == 15 || id == 35 || id == 44;
    EXPECT_EQ(land[id] == 0, landless) << "country " << id;
    if (!landless) {
      ASSERT_EQ(country.capitals_list()->count(), 1) << id;
      const MAP_POSITION& p = *country.capitals_list()->first();
      EXPECT_EQ(c->resource_map()->item_at(p.x(), p.y())->id(), RESOURCE::capital_id) << id;
      EXPECT_GT(c->resource_map()->item_at(p.x(), p.y())->strength(), 0) << id;
    }
  }
  for (std::int32_t id : {10, 15}) {
    EXPECT_TRUE(c->country_array()->item(id)->annexed()) << id;
    EXPECT_EQ(c->country_array()->item(id)->occupier_id(), 5) << id;
  }
  struct SIDE {
    std::int32_t id, alignment, activation;
  };
  // The minors that joined a side lean to it under nobody until their war
  // entry fires (Turkey, Hungary); the neutrals that stayed out lean to none.
  for (const SIDE s : {SIDE{1, 2, 100}, SIDE{2, 2, 100}, SIDE{5, 1, 100}, SIDE{33, 2, 100}, SIDE{14, 2, 100},
                       SIDE{3, 2, 10}, SIDE{4, 2, 10}, SIDE{6, 1, 50}, SIDE{39, 0, 0}, SIDE{43, 2, 0},
                       SIDE{21, 1, 0}, SIDE{38, 0, 0}}) {
    const COUNTRY& country = *c->country_array()->item(s.id);
    EXPECT_EQ(country.alignment(), s.alignment) << s.id;
    EXPECT_EQ(country.activation(), s.activation) << s.id;
  }
  for (std::int32_t id : {21, 43}) EXPECT_EQ(c->country_array()->item(id)->parent_id(), 7) << id;
  // A major leads itself; a minor knows whom it follows into either side,
  // so a country joining the war hands its tiles to a real controller.
  for (std::int32_t id = 1; id <= 6; ++id) EXPECT_EQ(c->country_array()->item(id)->parent_id(), id);
  for (std::int32_t id = 8; id <= 45; ++id) {
    const COUNTRY& minor = *c->country_array()->item(id);
    if (minor.annexed()) continue;
    EXPECT_TRUE(minor.axis_parent_id() >= 1 && minor.axis_parent_id() <= 6) << id;
    EXPECT_TRUE(minor.allied_parent_id() >= 1 && minor.allied_parent_id() <= 6) << id;
  }
  EXPECT_EQ(c->country_array()->item(36)->allied_parent_id(), 4);  // Romania turns to the Soviet side
  EXPECT_EQ(c->country_array()->item(27)->axis_parent_id(), 6);    // Libya follows Italy
  // Production and research of 1939: the majors produce; Germany leads in
  // armour, Britain in radar.
  for (std::int32_t id = 1; id <= 6; ++id) {
    EXPECT_GT(c->country_array()->item(id)->mpp(), 0) << id;
    EXPECT_GT(c->country_array()->item(id)->industrial_modifier(), 0) << id;
  }
  EXPECT_EQ(c->country_array()->item(5)->research()->level_array()->item(1), 1);
  EXPECT_EQ(c->country_array()->item(1)->research()->level_array()->item(4), 1);
  EXPECT_EQ(c->country_array()->item(2)->research()->level_array()->item(1), 0);
  // The Soviet Union draws supply from its industrial cities as well.
  EXPECT_GE(c->country_array()->item(4)->industrial_centers_list()->count(), 4);
}

TEST(EuropeCampaign, HundredsOfUnitsStandOnValidTilesAndInTheirInitialLists) {
  const auto& c = europe();
  ASSERT_TRUE(c);
  std::map<std::int32_t, int> per_country;
  int on_map = 0, at_sea = 0;
  for (std::int32_t y = 0; y < 60; ++y)
    for (std::int32_t x = 0; x < 120; ++x) {
      const auto& unit = c->unit_map()->item_at(x, y);
      if (!unit) continue;
      ++on_map;
      ++per_country[unit->country_id()];
      const TILE& tile = *c->tile_map()->item_at(x, y);
      EXPECT_NE(tile.type_id(), catalogue::naval_unit(unit->id()) ? 1 : 2) << unit->name() << " at " << x << "," << y;
      if (tile.type_id() == 2) ++at_sea;
    }
  int listed = 0;
  for (std::int32_t id = 1; id <= 45; ++id) listed += c->country_array()->item(id)->initial_units_list()->count();
  EXPECT_EQ(listed, on_map);
  EXPECT_GT(on_map, 300);
  EXPECT_GT(at_sea, 40);
  // Every country at war in September 1939 has its forces.
  for (std::int32_t id = 1; id <= 45; ++id)
    if (c->country_array()->item(id)->activation() == 100) { EXPECT_GT(per_country[id], 0) << "country " << id; }
  EXPECT_GT(per_country[5], per_country[33]);
}

// The game shows a unit's type after its name: neither the units on the map
// nor the names of the build lists hold a type word, or the player would read
// "2nd Corps Corps".
TEST(EuropeCampaign, UnitNamesLeaveTheirTypeToTheGame) {
  const auto& c = europe();
  ASSERT_TRUE(c);
  const auto holds_type_word = [](const std::string& name) {
    for (const char* word : {"Corps", "Army", "Group", "Fleet", "Battleship", "Cruiser", "Carrier", "Submarine", "HQ"})
      if (name.find(word) != std::string::npos) return true;
    return false;
  };
  int named = 0;
  for (std::int32_t y = 0; y < 60; ++y)
    for (std::int32_t x = 0; x < 120; ++x)
      if (const auto& unit = c->unit_map()->item_at(x, y); unit && unit->id() != 14) {
        EXPECT_FALSE(holds_type_word(unit->name())) << unit->name() << " at " << x << "," << y;
        ++named;
      }
  EXPECT_GT(named, 300);
  const auto& names = *c->country_array()->item(5)->unit_build_info()->name_array();
  for (std::int32_t type = 1; type <= 12; ++type)
    for (const auto& name : names.item(type)->items()) EXPECT_FALSE(holds_type_word(E::decode_string(name))) << E::decode_string(name);
  EXPECT_GT(names.item(1)->count(), 0);
}

// The purchase list shows what a country may still build: its limit less
// the units it has. A country that starts above a limit would show a
// negative count and could never build that type.
TEST(EuropeCampaign, NoCountryStartsWithMoreUnitsOfATypeThanItsBuildLimit) {
  const auto& c = europe();
  ASSERT_TRUE(c);
  std::map<std::pair<std::int32_t, std::int32_t>, std::int32_t> count;
  for (std::int32_t y = 0; y < 60; ++y)
    for (std::int32_t x = 0; x < 120; ++x)
      if (const auto& unit = c->unit_map()->item_at(x, y); unit && unit->id() <= 13)
        ++count[{unit->country_id(), unit->id()}];
  ASSERT_FALSE(count.empty());
  for (const auto& [key, n] : count) {
    const auto& limits = *c->country_array()->item(key.first)->unit_build_info()->limit_array();
    EXPECT_LE(n, E::decode_integer(limits.item(key.second))) << "country " << key.first << ", unit type " << key.second;
  }
}

TEST(EuropeCampaign, ScriptsAreCompiledForEveryKind) {
  const auto& c = europe();
  ASSERT_TRUE(c);
  struct LIST {
    const char* name;
    std::int32_t count;
  };
  for (const LIST l : {LIST{"victory", c->victory_event_list()->count()},
                       LIST{"war entry", c->war_entry_event_list()->count()},
                       LIST{"annexation", c->annexation_event_list()->count()},
                       LIST{"territory", c->territory_event_list()->count()},
                       LIST{"surrender", c->surrender_event_list()->count()},
                       LIST{"partisan", c->partisan_event_list()->count()},
                       LIST{"convoy", c->convoy_event_list()->count()},
                       LIST{"naval loop", c->naval_loop_event_list()->count()},
                       LIST{"free unit", c->free_unit_event_list()->count()},
                       LIST{"purchase", c->master_purchase_event_list()->count()},
                       LIST{"research", c->master_research_event_list()->count()},
                       LIST{"diplomacy", c->master_diplomacy_event_list()->count()},
                       LIST{"garrison", c->master_garrison_event_list()->count()},
                       LIST{"offensive", c->master_offensive_event_list()->count()},
                       LIST{"amphibious", c->master_amphibious_event_list()->count()},
                       LIST{"transport", c->master_transport_event_list()->count()}})
    EXPECT_GT(l.count, 0) << l.name;
  EXPECT_EQ(c->war_entry_event_list()->count(), 19);
  // Both sides plan: purchases and research for all six majors; only
  // Germany courts (Italy), as courting would bring the leaning minors in
  // before their dates.
  const std::set<std::int32_t> majors{1, 2, 3, 4, 5, 6};
  auto planners = [](const auto& list) {
    std::set<std::int32_t> ids;
    for (std::int32_t i = 1; i <= list.count(); ++i) ids.insert(list.i_th(i)->country_id());
    return ids;
  };
  EXPECT_EQ(planners(*c->master_purchase_event_list()), majors);
  EXPECT_EQ(planners(*c->master_research_event_list()), majors);
  EXPECT_EQ(planners(*c->master_diplomacy_event_list()), std::set<std::int32_t>{5});
}

// The opponent never puts in force a plan without a goal or a friendly
// position, so such a plan would sit in the campaign doing nothing.
TEST(EuropeCampaign, EveryPlanHasTheGoalAndFriendlyPositionItIsCarriedOutFrom) {
  const auto& c = europe();
  ASSERT_TRUE(c);
  for (const auto* list : {c->master_garrison_event_list().get(), c->master_fortification_event_list().get(),
                           c->master_offensive_event_list().get(), c->master_amphibious_event_list().get(),
                           c->master_transport_event_list().get(), c->master_amphibious_minor_event_list().get(),
                           c->master_transport_minor_event_list().get(), c->master_fleet_event_list().get()})
    for (std::int32_t i = 1; i <= list->count(); ++i) {
      const PLAN_EVENT& plan = *list->i_th(i);
      EXPECT_TRUE(plan.goal_position_list() && !plan.goal_position_list()->is_empty()) << plan.name();
      EXPECT_TRUE(plan.friendly_position_list() && !plan.friendly_position_list()->is_empty()) << plan.name();
    }
}

// A transport of a landing follows its plan's route while more than two
// goal positions are left and drops a sea waypoint only by standing on it,
// so a waypoint makes a wave land one transport a turn. The Allied landings
// on France hold only their target and the coastal landing position the
// builder adds, and all their transports make for that coast at once.
TEST(EuropeCampaign, AlliedLandingsOnFranceSailStraightForTheirCoast) {
  const auto& c = europe();
  ASSERT_TRUE(c);
  const auto& plans = *c->master_amphibious_event_list();
  std::int32_t on_france = 0;
  for (std::int32_t i = 1; i <= plans.count(); ++i) {
    const PLAN_EVENT& plan = *plans.i_th(i);
    const MAP_POSITION& target = *plan.goal_position_list()->first();
    if (c->tile_map()->item_at(target.x(), target.y())->country_id() != 2 || plan.country_id() > 3) continue;
    ++on_france;
    EXPECT_EQ(plan.goal_position_list()->count(), 2) << plan.name();
  }
  EXPECT_GE(on_france, 5);
}

}  // namespace
}  // namespace qv7
