// Putting a unit on the map or taking it off keeps the fog-of-war value of
// its position in step, without a screen.
#include <gtest/gtest.h>

#include "common/core/map.hpp"
#include "common/rules/fog_of_war_map_updates.hpp"
#include "tests/support/rules_fixture.hpp"

namespace qv7::test {
namespace {

// Checks that putting a unit on the map writes 3 at its position when the side to move owns it or
// has a unit next to it, and 1 otherwise, and that taking a unit off writes 0. Each case builds a
// fresh fixture, fills the whole fog map with a known value, makes one call and reads back the
// position and a neighbour, so a stray write shows too.
ref<UNIT> new_unit(std::int32_t type_id, std::int32_t unit_id, std::int32_t country_id) {
  auto unit = std::make_shared<UNIT>();
  unit->make(type_id, unit_id, country_id, country_id, 0, 1);
  return unit;
}

std::int32_t fog_at(RULES_FIXTURE& f, std::int32_t x, std::int32_t y) {
  return f.campaign().fog_of_war_map()->item_at(x, y);
}

TEST(FogOfWarMapUpdates, AddedUnitsAreSeenByTheirSideOrByAFriendlyNeighbour) {
  // The Axis (Germany, 5) moves; the UK (1) is the enemy.
  struct CASE {
    const char* name;
    std::int32_t unit_country;
    std::int32_t neighbour_country;  // 0: no neighbour
    std::int32_t neighbour_type;     // 1 land, 2 naval
    bool neighbour_on_water;
    std::int32_t expected;
  };
  const CASE cases[] = {
      {"own unit", 5, 0, 1, false, 3},
      {"lonely enemy", 1, 0, 1, false, 1},
      {"enemy next to a friendly land unit", 1, 5, 1, false, 3},
      {"enemy next to another enemy", 1, 1, 1, false, 1},
      {"enemy next to a friendly ship", 1, 5, 2, true, 3},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.name);
    RULES_FIXTURE f(6, 6);
    // No case expects 2, so a call that leaves the position unwritten fails.
    f.campaign().fog_of_war_map()->fill(2);
    if (c.neighbour_country != 0) {
      // The tile has to become water before the ship is put on it.
      if (c.neighbour_on_water) f.set_tile(3, 2, 2, 0, 0, 0);
      f.put_unit(3, 2, c.neighbour_type, c.neighbour_type == 2 ? 10 : 1, c.neighbour_country);
    }
    const ref<UNIT> unit = new_unit(1, 1, c.unit_country);
    FOG_OF_WAR_MAP_UPDATES::add_unit_and_update_fog_of_war_map(f.game(), unit, at(2, 2));
    EXPECT_EQ(f.campaign().unit_map()->item_at(2, 2), unit);
    EXPECT_EQ(fog_at(f, 2, 2), c.expected);
    // Only the position itself changes.
    EXPECT_EQ(fog_at(f, 3, 2), 2);
    EXPECT_EQ(fog_at(f, 1, 2), 2);
  }
}

TEST(FogOfWarMapUpdates, ARemovedUnitLeavesNoFogEntry) {
  // None of the starting values is 0, so the 0 read below can only come from the removal.
  for (const std::int32_t before : {1, 2, 3}) {
    RULES_FIXTURE f(4, 4);
    f.put_unit(1, 1, 1, 1, 1);
    f.campaign().fog_of_war_map()->fill(before);
    FOG_OF_WAR_MAP_UPDATES::remove_unit_and_update_fog_of_war_map(f.game(), at(1, 1));
    EXPECT_EQ(f.campaign().unit_map()->item_at(1, 1), nullptr);
    EXPECT_EQ(fog_at(f, 1, 1), 0);
    EXPECT_EQ(fog_at(f, 2, 1), before);
  }
}

}  // namespace
}  // namespace qv7::test
