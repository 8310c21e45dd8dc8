// The units of countries that join a side or surrender: initial units,
// scripted unit events and removal, on small maps made in code and on the
// large generated campaign.
#include <gtest/gtest.h>

#include "common/core/array.hpp"
#include "common/core/date.hpp"
#include "common/core/linked_list.hpp"
#include "common/core/map.hpp"
#include "common/core/numeric.hpp"
#include "common/core/random_sequence.hpp"
#include "common/model/activation_2_condition_event_struct.hpp"
#include "common/model/country.hpp"
#include "common/model/data_map_entry.hpp"
#include "common/model/e.hpp"
#include "common/model/land_unit.hpp"
#include "common/model/map_position.hpp"
#include "common/model/naval_loop.hpp"
#include "common/model/naval_loop_struct.hpp"
#include "common/model/research.hpp"
#include "common/model/resource.hpp"
#include "common/model/tile.hpp"
#include "common/model/unit.hpp"
#include "common/model/unit_build_struct.hpp"
#include "common/model/unit_event.hpp"
#include "tests/game/animation_fixture.hpp"
#include "tests/game/game_screen_fixture.hpp"
#include "tests/support/rules_fixture.hpp"

namespace qv7::test {
namespace {

// The Axis minor 20 on the land of columns 0 to 5, Germany its parent.
struct JOINING : ANIMATION_FIXTURE {
  JOINING() {
    builder.land(0, 0, 5, 9, 20).side(20, 1, 100, 5);
    builder.country(20).capitals_list()->extend(at(1, 1));
  }
  // A unit of the country listed at (x, y) among its initial units, off the map.
  UNIT& initial(std::int32_t x, std::int32_t y, std::int32_t unit_id, std::int32_t country_id) {
    const ref<UNIT> standing = builder.campaign()->unit_map()->item_at(x, y);
    builder.unit(x, y, unit_id, country_id);
    const ref<UNIT> made = builder.campaign()->unit_map()->item_at(x, y);
    builder.campaign()->unit_map()->put_at(standing, x, y);
    auto entry = std::make_shared<DATA_MAP_ENTRY>();
    entry->make(made, x, y);
    builder.country(country_id).initial_units_list()->extend(entry);
    return *made;
  }
  // Joins as the join handler does: control first, then the units.
  void join(std::int32_t country_id) {
    window->animate_and_update_control_id_for_a_joining_country(country_id);
    window->animate_and_update_unit_map_for_a_country_when_adding_units(country_id);
  }
  bool on(std::int32_t x, std::int32_t y, const UNIT& unit) { return unit_at(x, y) == &unit; }
};

// Without placement variation: a free listed tile is taken as it is, a
// taken one gives way to the first free tile of the country nearby; a unit
// with no free tile near stays off the map and the unit there stays.
TEST(JoiningUnits, InitialUnitsGoToTheirTileOrTheNearestFreeOneOfTheCountry) {
  JOINING f;
  f.options->set_email(true);
  f.builder.campaign()->set_unit_placement_variation(false);
  UNIT& first = f.initial(1, 1, 1, 20);
  first.set_index(210);
  UNIT& second = f.initial(2, 2, 1, 20);
  for (const auto& [x, y] : {std::pair{2, 2}, {2, 1}, {2, 3}, {1, 2}, {3, 1}}) f.builder.unit(x, y, 1, 5);
  f.builder.land(8, 8, 21).side(21, 2, 100, 2);
  UNIT& crowded = f.initial(8, 8, 1, 21);
  crowded.set_index(250);
  UNIT& french = f.builder.unit(8, 8, 1, 2);
  f.builder.land(10, 0, 22);
  UNIT& neutral = f.initial(10, 0, 1, 22);
  neutral.set_index(210);
  f.start();
  f.join(20);
  f.join(21);
  f.window->animate_and_update_unit_map_for_a_country_when_adding_units(22);
  EXPECT_TRUE(f.on(1, 1, first));
  EXPECT_EQ(first.index(), 244);
  EXPECT_EQ(first.control_id(), 5);
  EXPECT_FLOAT_EQ(first.morale(), 5.0f);
  EXPECT_TRUE(f.on(3, 2, second));
  EXPECT_TRUE(f.on(8, 8, french));
  EXPECT_EQ(crowded.index(), 216);
  EXPECT_EQ(neutral.index(), 210);
  EXPECT_TRUE(f.on(10, 0, neutral));
  // One placement record per unit placed for the other side.
  ASSERT_EQ(f.window->replay_list()->count(), 3);
  EXPECT_EQ(f.window->replay_list()->first()->type(), 13);
  EXPECT_EQ(f.window->replay_list()->i_th(2)->start_position()->x(), 3);
  EXPECT_EQ(f.draws(), 0);
}

// The random_integer(1, count) of a generator with the seed.
std::int32_t first_pick(std::int32_t seed, std::int32_t count) {
  RANDOM_SEQUENCE sequence;
  sequence.set_seed(seed);
  sequence.forth();
  sequence.forth();
  return round_half_away(static_cast<float>(count - 1) * sequence.real_item() + 1.0f);
}

// With placement variation the search starts at a random tile of the ring
// around the listed tile and walks to the ring's end without wrapping.
TEST(JoiningUnits, PlacementVariationWalksForwardWithoutWrapping) {
  for (const bool blocked_to_end : {true, false}) {
    SCOPED_TRACE(blocked_to_end);
    JOINING f;
    f.builder.campaign()->set_unit_placement_variation(true);
    UNIT& unit = f.initial(2, 4, 1, 20);
    f.start();
    const ref<POSITION_LIST> ring = f.game->calculate_range_list_from_position(at(2, 4), 1, 1, true);
    const std::int32_t n = ring->count();
    std::int32_t seed = 1;
    while (first_pick(seed, n) < 2 || first_pick(seed, n) >= n) ++seed;
    const std::int32_t start = first_pick(seed, n);
    f.game->seed_random(seed);
    // Blocked from the start to the end, or only at the start.
    for (std::int32_t i = start; i <= (blocked_to_end ? n : start); ++i)
      f.game->add_unit(std::make_shared<UNIT>(), ring->i_th(i));
    f.join(20);
    const ref<MAP_POSITION> expected = blocked_to_end ? at(2, 4) : ring->i_th(start + 1);
    EXPECT_TRUE(f.on(expected->x(), expected->y(), unit));
    EXPECT_EQ(f.draws(seed), 1);
  }
}

ref<ACTIVATION_2_CONDITION_EVENT_STRUCT> condition(std::int32_t units, std::int32_t alignment) {
  auto c = std::make_shared<ACTIVATION_2_CONDITION_EVENT_STRUCT>();
  c->make(at(0, 0), 1, 3, units, units, alignment, 0);
  return c;
}

ref<UNIT> scripted(std::int32_t unit_id, const std::string& name) {
  auto u = std::make_shared<UNIT>();
  u->set_id(unit_id);
  u->set_strength(7);
  u->set_name(name);
  return u;
}

ref<UNIT_EVENT> unit_event(std::int32_t country_id, std::pair<int, int> where, const ref<DATE>& date,
                           std::int32_t trigger, std::vector<ref<UNIT>> units) {
  auto conditions = std::make_shared<GAME_LIST<ref<ANY>>>();
  conditions->extend(condition(0, 0));
  auto list = std::make_shared<GAME_LIST<ref<UNIT>>>();
  for (const ref<UNIT>& u : units) list->extend(u);
  auto e = std::make_shared<UNIT_EVENT>();
  e->make(conditions, "u", "", trigger, true, 0, 0, country_id, false, date, at(where.first, where.second), list);
  return e;
}

ref<DATE> first_of_september(std::int32_t year) {
  auto d = std::make_shared<DATE>();
  d->make(year, 9, 1);
  return d;
}

// The draws: a pending condition draws its distance and count; a tested
// event one chance. A passed date needs no condition draws; a position of
// the other side fails the test without a chance; events of other countries
// are passed over.
TEST(JoiningUnits, UnitEventsDrawInOrderAndPlaceNamedPricedUnits) {
  JOINING f;
  f.options->set_soft_build_limits(true);
  f.builder.land(8, 0, 9, 9, 2);
  f.builder.resource(2, 2, 3, 2);
  f.builder.resource(4, 6, 3, 10);
  f.builder.resource(0, 8, 2, 10);
  COUNTRY& minor = f.builder.country(20);
  minor.set_build_penalty(20);
  minor.research()->level_array()->put(2, 15);
  UNIT_BUILD_STRUCT& build = *minor.unit_build_info();
  build.cost_array()->put(E::encode_integer(100), 0);
  build.cost_array()->put(E::encode_integer(60), 1);
  build.limit_array()->put(E::encode_integer(5), 0);
  build.limit_array()->put(E::encode_integer(0), 1);
  build.name_array()->item(1)->extend(E::encode_string("Alpha"));
  build.name_array()->item(1)->extend(E::encode_string("Beta"));
  f.builder.unit(5, 9, 1, 20).set_name("Alpha");
  GAME_LIST<ref<UNIT_EVENT>>& events = *f.builder.campaign()->unit_event_list();
  events.extend(unit_event(20, {2, 2}, first_of_september(1939), 100, {scripted(0, "Rommel*"), scripted(1, "")}));
  const ref<UNIT_EVENT> pending = unit_event(20, {8, 4}, first_of_september(1941), 100, {scripted(1, "")});
  events.extend(pending);
  events.extend(unit_event(20, {0, 8}, first_of_september(1939), 0, {scripted(1, "")}));
  const ref<UNIT_EVENT> other = unit_event(21, {0, 8}, first_of_september(1939), 100, {scripted(1, "")});
  events.extend(other);
  f.start();
  f.join(20);

  UNIT* hq = f.unit_at(2, 2);
  ASSERT_NE(hq, nullptr);
  EXPECT_EQ(hq->name(), "Rommel");
  EXPECT_EQ(hq->strength(), 7);
  EXPECT_EQ(hq->control_id(), 5);
  EXPECT_EQ(dynamic_cast<LAND_UNIT&>(*hq).hq_rating(), 3);
  EXPECT_EQ(hq->cost(), 100 + 15 - 10);
  // The corps finds the event's tile taken and goes to the operate list's first.
  ASSERT_FALSE(f.window->unit_operate_list->is_empty());
  const MAP_POSITION& p = *f.window->unit_operate_list->first();
  UNIT* corps = f.unit_at(p.x(), p.y());
  ASSERT_NE(corps, nullptr);
  EXPECT_EQ(corps->id(), 1);
  EXPECT_EQ(corps->name(), "Beta");
  // One over the limit: the penalty twice, and the excess plus one marked.
  EXPECT_EQ(corps->cost(), 60 + 24 - 6);
  EXPECT_EQ(corps->ammo(), 2);
  ASSERT_EQ(events.count(), 2);
  EXPECT_EQ(events.first(), pending);
  EXPECT_EQ(events.last(), other);
  EXPECT_EQ(f.draws(), 4);
}

// A surrendered country's own units leave the map and, held by their own
// parent, the naval loops; units of other controllers or on kept positions
// stay.
TEST(JoiningUnits, RemovalTakesOnlyTheCountrysOwnUnits) {
  ANIMATION_FIXTURE f;
  f.builder.land(0, 0, 5, 9, 20).side(20, 2, 100, 2).side(21, 2, 100, 2);
  f.builder.unit(1, 1, 1, 20).set_control_id(2);
  UNIT& held = f.builder.unit(1, 2, 1, 20);
  held.set_control_id(5);
  UNIT& kept = f.builder.unit(1, 3, 1, 20);
  kept.set_control_id(2);
  UNIT& other = f.builder.unit(1, 4, 1, 21);
  other.set_control_id(2);
  auto loop_units = std::make_shared<GAME_LIST<ref<NAVAL_LOOP_STRUCT>>>();
  auto ship = [&](std::int32_t country_id, std::int32_t control_id) {
    auto u = std::make_shared<UNIT>();
    u->make(2, 9, country_id, control_id, 0, 9);
    auto entry = std::make_shared<NAVAL_LOOP_STRUCT>();
    entry->make(u, nullptr, std::make_shared<GAME_LIST<ref<MAP_POSITION>>>(), 0);
    loop_units->extend(entry);
    return u;
  };
  ship(20, 2);
  const ref<UNIT> own_flag = ship(20, 20);
  const ref<UNIT> foreign = ship(21, 2);
  auto loop = std::make_shared<NAVAL_LOOP>();
  loop->set_unit_list(loop_units);
  f.builder.campaign()->naval_loop_list()->extend(loop);
  f.start();
  f.builder.campaign()->fog_of_war_map()->put_at(3, 1, 1);
  auto keep = std::make_shared<GAME_LIST<ref<MAP_POSITION>>>();
  keep->extend(at(1, 3));
  f.window->animate_and_update_unit_map_for_a_country_when_removing_their_units(20, keep);
  EXPECT_EQ(f.unit_at(1, 1), nullptr);
  EXPECT_EQ(f.builder.campaign()->fog_of_war_map()->item_at(1, 1), 0);
  EXPECT_EQ(f.unit_at(1, 2), &held);
  EXPECT_EQ(f.unit_at(1, 3), &kept);
  EXPECT_EQ(f.unit_at(1, 4), &other);
  ASSERT_EQ(loop_units->count(), 2);
  EXPECT_EQ(loop_units->first()->unit(), own_flag);
  EXPECT_EQ(loop_units->last()->unit(), foreign);
}

// Every unit on a tile of its own kind, a land unit of the country on the
// country's land.
void expect_valid_unit_map(const CAMPAIGN& campaign, std::int32_t joined) {
  const MAP<ref<UNIT>>& units = *campaign.unit_map();
  for (std::int32_t x = 0; x < units.width(); ++x) {
    for (std::int32_t y = 0; y < units.height(); ++y) {
      const UNIT* u = units.item_at(x, y).get();
      if (u == nullptr) continue;
      SCOPED_TRACE(std::to_string(x) + "," + std::to_string(y));
      const TILE& tile = *campaign.tile_map()->item_at(x, y);
      EXPECT_EQ(tile.type_id(), u->type_id());
      if (u->country_id() == joined && u->type_id() == 1) {
        EXPECT_EQ(tile.country_id(), joined);
      }
    }
  }
}

// The neutral minor 9 of the large campaign joins with its units off the
// map, placement variation on; then it surrenders to its conqueror.
TEST(JoiningUnits, AJoinAndASurrenderOnTheLargeCampaignKeepTheUnitMapValid) {
  SCENARIO scenario;
  ASSERT_EQ(scenario.start(), -1);
  const ref<CAMPAIGN> campaign = CampaignBuilder::large();
  campaign->set_unit_placement_variation(true);
  COUNTRY& minor = *campaign->country_array()->item(9);
  minor.set_allied_parent_id(1);
  std::int32_t listed = 0;
  MAP<ref<UNIT>>& units = *campaign->unit_map();
  for (std::int32_t x = 0; x < units.width(); ++x) {
    for (std::int32_t y = 0; y < units.height(); ++y) {
      const ref<UNIT> u = units.item_at(x, y);
      if (!u || u->country_id() != 9) continue;
      auto entry = std::make_shared<DATA_MAP_ENTRY>();
      entry->make(u, x, y);
      minor.initial_units_list()->extend(entry);
      units.put_at(nullptr, x, y);
      ++listed;
      if (!minor.capitals_list()->is_empty()) continue;
      minor.capitals_list()->extend(at(x, y));
    }
  }
  ASSERT_GT(listed, 0);
  auto options = std::make_shared<OPTIONS>();
  options->make();
  auto game = std::make_shared<GAME>();
  RECORDING_WINDOW& window = scenario.window();
  game->make(campaign, options, window.execution_path());
  game->seed_random(1);
  game->calculate_land_connection_map(false);
  game->calculate_naval_connection_map(true);
  window.set_game(game);
  make_game_screen(window, *campaign);
  window.set_sound_effects(false);

  window.handle_country_join(9, 2);
  std::int32_t placed = 0;
  for (std::int32_t x = 0; x < units.width(); ++x)
    for (std::int32_t y = 0; y < units.height(); ++y)
      if (units.item_at(x, y) && units.item_at(x, y)->country_id() == 9) ++placed;
  EXPECT_EQ(placed, listed);
  expect_valid_unit_map(*campaign, 9);

  const ref<MAP_POSITION>& capital = minor.capitals_list()->first();
  campaign->tile_map()->item_at(capital->x(), capital->y())->set_control_id(5);
  window.animate_and_update_unit_map_for_a_country_when_removing_their_units(
      9, std::make_shared<GAME_LIST<ref<MAP_POSITION>>>());
  window.animate_and_update_control_id_for_a_surrendered_country(9, 5);
  window.animate_and_update_auxilary_control_id_for_a_surrendered_country(9);
  for (std::int32_t x = 0; x < units.width(); ++x)
    for (std::int32_t y = 0; y < units.height(); ++y)
      if (const UNIT* u = units.item_at(x, y).get()) {
        EXPECT_NE(u->country_id(), 9);
      }
  expect_valid_unit_map(*campaign, 9);
}

}  // namespace
}  // namespace qv7::test
