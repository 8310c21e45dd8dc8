// Tile control when a country is liberated, joins a side or surrenders, on
// small maps made in code.
#include <gtest/gtest.h>

#include "common/core/linked_list.hpp"
#include "common/core/map.hpp"
#include "common/model/country.hpp"
#include "common/model/fortification.hpp"
#include "common/model/map_position.hpp"
#include "common/model/resource.hpp"
#include "common/model/tile.hpp"
#include "common/model/unit.hpp"
#include "tests/game/animation_fixture.hpp"

namespace qv7::test {
namespace {

struct CONTROL : ANIMATION_FIXTURE {
  std::int32_t control(std::int32_t x, std::int32_t y) { return builder.tile(x, y).control_id(); }
  std::int32_t auxilary(std::int32_t x, std::int32_t y) { return builder.campaign()->control_map()->item_at(x, y); }
  void hold(std::int32_t x, std::int32_t y, std::int32_t control_id, std::int32_t auxilary_id) {
    builder.tile(x, y).set_control_id(control_id);
    builder.campaign()->control_map()->put_at(auxilary_id, x, y);
  }
  void capital(std::int32_t country_id, std::int32_t x, std::int32_t y) {
    builder.country(country_id).capitals_list()->extend(new_map_position(x, y));
  }
  // A unit of the country held by another controller.
  UNIT& unit(std::int32_t x, std::int32_t y, std::int32_t unit_id, std::int32_t country_id, std::int32_t control_id) {
    UNIT& u = builder.unit(x, y, unit_id, country_id);
    u.set_control_id(control_id);
    return u;
  }
};

struct EXPECTED {
  std::int32_t x, y, control, auxilary;
};

void expect_tiles(CONTROL& f, const std::vector<EXPECTED>& rows) {
  for (const EXPECTED& row : rows) {
    SCOPED_TRACE(std::to_string(row.x) + "," + std::to_string(row.y));
    EXPECT_EQ(f.control(row.x, row.y), row.control);
    EXPECT_EQ(f.auxilary(row.x, row.y), row.auxilary);
  }
}

// A minor follows the holder of its capital; a major keeps its parent, and
// a minor without capitals too. Tiles held by the other side stay.
TEST(CountryControl, LiberationHandsTheCountrysOwnSideTilesToItsParent) {
  CONTROL f;
  f.builder.land(0, 0, 3, 3, 20).side(20, 2, 100, 4);
  f.capital(20, 1, 1);
  f.hold(1, 1, 2, 2);
  f.hold(0, 0, 20, 0);
  f.hold(3, 3, 5, 5);
  f.builder.land(6, 0, 8, 3, 3).side(3, 2, 100, 3);
  f.capital(3, 7, 1);
  f.hold(7, 1, 2, 2);
  f.builder.land(10, 0, 11, 1, 21).side(21, 2, 100, 4);
  f.hold(10, 0, 2, 2);
  f.start();
  for (const std::int32_t id : {20, 3, 21}) f.window->animate_and_update_control_id_for_a_liberated_country(id);
  EXPECT_EQ(f.builder.country(20).parent_id(), 2);
  EXPECT_EQ(f.builder.country(3).parent_id(), 3);
  EXPECT_EQ(f.builder.country(21).parent_id(), 4);
  expect_tiles(f, {{1, 1, 2, 20}, {0, 0, 2, 20}, {3, 3, 5, 5}, {7, 1, 3, 3}, {10, 0, 4, 21}});
  EXPECT_EQ(f.draws(), 0);
}

// A joining minor's resources all go to strength 5, occupied or not; a
// major's keep theirs. Control goes to the parent, auxiliary control stays.
TEST(CountryControl, AJoiningMinorsResourcesGoToStrengthFive) {
  CONTROL f;
  f.builder.land(0, 0, 3, 3, 20).side(20, 1, 100, 5);
  f.builder.resource(0, 0, 3, 2);
  f.builder.resource(1, 1, 2, 9);
  f.builder.unit(1, 1, 1, 20);
  f.hold(2, 2, 20, 33);
  f.builder.land(6, 0, 8, 3, 3).side(3, 2, 100, 3);
  f.builder.resource(6, 0, 3, 2);
  f.start();
  f.window->animate_and_update_control_id_for_a_joining_country(20);
  f.window->animate_and_update_control_id_for_a_joining_country(3);
  const MAP<ref<RESOURCE>>& resources = *f.builder.campaign()->resource_map();
  EXPECT_EQ(resources.item_at(0, 0)->strength(), 5);
  EXPECT_EQ(resources.item_at(1, 1)->strength(), 5);
  EXPECT_EQ(resources.item_at(6, 0)->strength(), 2);
  expect_tiles(f, {{0, 0, 5, 0}, {2, 2, 5, 33}, {6, 0, 3, 0}});
}

// The Axis moves; the Allied minor 20 surrenders to Germany (5) and the
// Allied minor 21 to the neutral country (7), case by case.
TEST(CountryControl, SurrenderCasesDecideEachTile) {
  CONTROL f;
  f.builder.side(3, 2, 100, 3);
  f.builder.land(0, 0, 5, 9, 20).side(20, 2, 100, 2);
  for (std::int32_t x = 0; x <= 5; ++x)
    for (std::int32_t y = 0; y <= 9; ++y) f.hold(x, y, 20, 20);
  // 1: an enemy ship in a port takes it, in its controller's name.
  f.builder.resource(0, 0, 0);
  f.unit(0, 0, 9, 3, 2);
  // 2: a port beside an enemy-held city goes with the city's unit; beside a
  // friendly unit it keeps its control.
  f.builder.resource(2, 0, 0);
  f.builder.resource(2, 1, 3);
  f.unit(2, 1, 2, 20, 2);
  f.builder.resource(4, 0, 0);
  f.builder.resource(4, 1, 3);
  f.unit(4, 1, 1, 5, 5);
  // 3: an empty tile falls to the conqueror; a fortress destroyed on overrun
  // disappears unless the side to move holds it; its level goes to 0.
  auto& fortress = dynamic_cast<FORTIFICATION&>(f.builder.resource(1, 3, 6));
  fortress.set_destroy_on_overrun(true);
  f.builder.resource(1, 5, 6).set_level(2);
  dynamic_cast<FORTIFICATION&>(f.builder.resource(1, 7, 6)).set_destroy_on_overrun(true);
  f.hold(1, 7, 5, 5);
  // 4: a friendly land unit takes the tile for the conqueror, an enemy one
  // for its controller in its country's name.
  f.unit(3, 3, 1, 5, 5);
  f.unit(3, 5, 1, 20, 2);
  // The same enemy ship under a neutral conqueror: the tile falls to it.
  f.builder.land(8, 0, 9, 1, 21).side(21, 2, 100, 2);
  f.hold(8, 0, 21, 21);
  f.builder.resource(8, 0, 0);
  f.unit(8, 0, 9, 3, 2);
  f.start();
  f.window->animate_and_update_control_id_for_a_surrendered_country(20, 5);
  f.window->animate_and_update_control_id_for_a_surrendered_country(21, 7);
  expect_tiles(f, {{0, 0, 2, 2},
                   {2, 0, 2, 20},
                   {4, 0, 20, 20},
                   {1, 3, 5, 5},
                   {1, 5, 5, 5},
                   {1, 7, 5, 5},
                   {5, 9, 5, 5},
                   {3, 3, 5, 5},
                   {3, 5, 2, 20},
                   {8, 0, 7, 7}});
  const MAP<ref<RESOURCE>>& resources = *f.builder.campaign()->resource_map();
  EXPECT_EQ(resources.item_at(1, 3), nullptr);
  ASSERT_NE(resources.item_at(1, 5), nullptr);
  EXPECT_EQ(resources.item_at(1, 5)->level(), 0);
  EXPECT_NE(resources.item_at(1, 7), nullptr);
}

// Land that the surrendered country held in others' names goes to a land
// unit's controller, else to whoever holds the owner's capital; an owner
// without a capital leaves the tile as it is.
TEST(CountryControl, AuxiliaryControlOfASurrenderedCountryGoesBack) {
  CONTROL f;
  f.builder.land(0, 0, 3, 3, 22).side(22, 2, 100, 2);
  f.capital(22, 0, 0);
  f.hold(0, 0, 5, 22);
  f.hold(1, 1, 2, 20);
  f.unit(1, 1, 1, 2, 3);
  f.hold(2, 2, 2, 20);
  f.unit(2, 2, 9, 2, 2);
  f.hold(3, 3, 2, 20);
  f.builder.land(6, 0, 7, 1, 23);
  f.hold(6, 0, 2, 20);
  f.start();
  f.window->animate_and_update_auxilary_control_id_for_a_surrendered_country(20);
  expect_tiles(f, {{1, 1, 3, 2}, {2, 2, 5, 22}, {3, 3, 5, 22}, {6, 0, 2, 20}, {0, 0, 5, 22}});
}

}  // namespace
}  // namespace qv7::test
