// The editor's creation of units, events and map entries: plain
// constructors that store their arguments and make the containers the
// object owns.

#include <gtest/gtest.h>

#include <functional>

#include "common/core/linked_list.hpp"
#include "common/model/air_fleet.hpp"
#include "common/model/carrier.hpp"
#include "common/model/combat_target_struct.hpp"
#include "common/model/data_map_entry.hpp"
#include "common/model/engineers.hpp"
#include "common/model/hq.hpp"
#include "common/model/kills_struct.hpp"
#include "common/model/map_position.hpp"
#include "common/model/paratroops.hpp"
#include "common/model/partisan_event.hpp"
#include "common/model/sub.hpp"
#include "common/model/surrender_event.hpp"
#include "common/model/transport.hpp"
#include "common/store/object_store.hpp"

namespace qv7 {

namespace {

// Makes a new object per call, so two calls with the same coordinates give different pointers to
// equal values. The position checks at the end of the unit test depend on that difference.
ref<MAP_POSITION> position(std::int32_t x, std::int32_t y) {
  auto made = std::make_shared<MAP_POSITION>();
  made->make(x, y);
  return made;
}

}  // namespace

TEST(Creation, EveryUnitClassStoresItsSixValuesAndOwnsFreshRecords) {
  // The factories return the base type, so a single loop body drives nine classes through the UNIT
  // interface. The name beside each factory is printed when a check fails, and it also picks out
  // the HQ entry.
  const std::vector<std::pair<const char*, std::function<ref<UNIT>()>>> classes = {
      {"UNIT", [] { return std::make_shared<UNIT>(); }},
      {"LAND_UNIT", [] { return std::make_shared<LAND_UNIT>(); }},
      {"HQ", [] { return std::make_shared<HQ>(); }},
      {"ENGINEERS", [] { return std::make_shared<ENGINEERS>(); }},
      {"PARATROOPS", [] { return std::make_shared<PARATROOPS>(); }},
      {"AIR_FLEET", [] { return std::make_shared<AIR_FLEET>(); }},
      {"TRANSPORT", [] { return std::make_shared<TRANSPORT>(); }},
      {"SUB", [] { return std::make_shared<SUB>(); }},
      {"CARRIER", [] { return std::make_shared<CARRIER>(); }},
  };
  // Null on the first pass, so the comparison of records between two units begins with the second
  // class.
  ref<UNIT> previous;
  for (const auto& [name, create] : classes) {
    const ref<UNIT> unit = create();
    unit->make(0, 17, 5, 5, 0, 1);
    EXPECT_EQ(unit->type_id(), 0) << name;
    EXPECT_EQ(unit->id(), 17) << name;
    EXPECT_EQ(unit->country_id(), 5) << name;
    EXPECT_EQ(unit->control_id(), 5) << name;
    EXPECT_EQ(unit->edge_id(), 0) << name;
    EXPECT_EQ(unit->index(), 1) << name;
    EXPECT_EQ(unit->name(), "") << name;
    // An ASSERT, because the checks below dereference these pointers and a null one has to end the
    // test here.
    ASSERT_TRUE(unit->battle_honours() && unit->kills() && unit->combat_target_info()) << name;
    EXPECT_TRUE(unit->battle_honours()->is_empty()) << name;
    // Compares contents with a freshly made record, so a new unit must start with default figures.
    EXPECT_TRUE(deep_equal(unit->kills(), std::make_shared<KILLS_STRUCT>())) << name;
    EXPECT_TRUE(deep_equal(unit->combat_target_info(), std::make_shared<COMBAT_TARGET_STRUCT>())) << name;
    EXPECT_EQ(unit->strength(), 0) << name;
    // Every unit owns its records.
    if (previous) { EXPECT_NE(unit->kills(), previous->kills()) << name; }
    previous = unit;
    const auto* hq = dynamic_cast<const HQ*>(unit.get());
    // Holds in both directions: the HQ factory must give an HQ, and no other entry may be
    // convertible to one.
    EXPECT_EQ(hq != nullptr, std::string(name) == "HQ");
    if (!hq) continue;
    ASSERT_TRUE(hq->attached_unit_list() && hq->attachment_range_list());
    EXPECT_TRUE(hq->attached_unit_list()->is_empty());
    EXPECT_TRUE(hq->attachment_range_list()->is_empty());
    // Were both names to refer to one list, the position added below would also turn up among the
    // attached units.
    EXPECT_NE(hq->attached_unit_list(), hq->attachment_range_list());
    EXPECT_EQ(hq->mode(), 0);
    // The lists compare positions by value.
    hq->attachment_range_list()->extend(position(3, 4));
    // This position is a different object from the one added, so a search by pointer would miss
    // it. Swapped coordinates must not match.
    EXPECT_TRUE(hq->attachment_range_list()->has(position(3, 4)));
    EXPECT_FALSE(hq->attachment_range_list()->has(position(4, 3)));
  }
}

TEST(Creation, EventsShareTheirCallersObjectsAndKeepTheirOwnSwitches) {
  auto list = std::make_shared<GAME_LIST<ref<ANY>>>();
  PARTISAN_EVENT partisans;
  partisans.make(list, "Partisans", "#POPUP=", 30, false, 1, 0, 33, 2, 3, true, false);
  SURRENDER_EVENT surrender;
  surrender.make(list, "Surrender", "", 0, true, 0, 0, 2, 5, 5);
  // Added after both events were made, so the count of 1 read through the surrender event can only
  // come from a shared list.
  list->extend(position(1, 1));
  EXPECT_EQ(partisans.list(), surrender.list());
  EXPECT_EQ(surrender.list()->count(), 1);
  EXPECT_TRUE(partisans.add_unit());
  EXPECT_FALSE(partisans.restricted());
  EXPECT_FALSE(partisans.flag());
  EXPECT_EQ(partisans.range(), 3);
  EXPECT_EQ(surrender.surrendered_to(), 5);

  auto unit = std::make_shared<UNIT>();
  unit->make(1, 1, 5, 5, 0, 1);
  DATA_MAP_ENTRY entry;
  entry.make(unit, 7, 8);
  // Compares pointers: the entry must refer to this very unit, not to an equal one.
  EXPECT_EQ(entry.object(), unit);
  EXPECT_EQ(entry.x(), 7);
  EXPECT_EQ(entry.y(), 8);
}

}  // namespace qv7
