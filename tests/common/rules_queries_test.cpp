// Queries of the rules object around a position and over the map: hidden
// units, units, tiles and resources next to a position, naval-loop starts,
// headquarters attachment, build lists and unit counts.

#include <algorithm>

#include <gtest/gtest.h>

#include "common/core/array.hpp"
#include "common/core/date.hpp"
#include "common/core/linked_list.hpp"
#include "common/core/map.hpp"
#include "common/model/hq.hpp"
#include "common/model/hq_struct.hpp"
#include "common/model/map_position.hpp"
#include "common/model/naval_loop_event.hpp"
#include "common/model/production_struct.hpp"
#include "common/model/resource.hpp"
#include "common/model/transport.hpp"
#include "common/model/unit_build_struct.hpp"
#include "tests/support/rules_fixture.hpp"

namespace qv7 {
namespace {

using test::at;
using test::RULES_FIXTURE;
using V = std::vector<std::pair<int, int>>;

V coordinates(const ref<POSITION_LIST>& list) {
  V out;
  for (const auto& p : list->items()) out.emplace_back(p->x(), p->y());
  return out;
}

std::pair<int, int> xy(const ref<MAP_POSITION>& p) { return p ? std::pair{p->x(), p->y()} : std::pair{-1, -1}; }

TEST(AdjacentHiddenUnits, LastQualifyingNeighbour) {
  RULES_FIXTURE f(10, 10);
  GAME& g = f.game();
  const V around = {{5, 3}, {5, 4}, {3, 4}, {3, 3}, {4, 3}, {6, 4}, {4, 5}, {2, 4}};
  for (auto [x, y] : around) {
    f.put_unit(x, y, 1, 1, 5);
    f.campaign().fog_of_war_map()->put_at(1, x, y);
  }
  EXPECT_EQ(xy(g.adjacent_hidden_unit_position(at(4, 4), 1, 1, 1)), (std::pair{2, 4}));
  EXPECT_FALSE(g.adjacent_hidden_unit(at(4, 4), 1, 1, 2));
  // West blocked by the crossing test: North West is next in reverse order.
  f.set_tile(4, 4, 1, (1 << 8) | (1 << 14));  // rule L West: 8+14
  EXPECT_EQ(xy(g.adjacent_hidden_unit_position(at(4, 4), 1, 1, 1)), (std::pair{4, 5}));
  // Kind 3 takes any kind of unit, but the crossing test then wants coast.
  EXPECT_FALSE(g.adjacent_hidden_unit(at(4, 4), 1, 3, 1));
  f.set_tile(5, 3, 3);
  EXPECT_EQ(xy(g.adjacent_hidden_unit_position(at(4, 4), 1, 3, 1)), (std::pair{5, 3}));
}

TEST(AdjacentUnits, CountsListsAndSides) {
  RULES_FIXTURE f(10, 10, true);
  GAME& g = f.game();
  f.put_unit(5, 3, 1, 1, 1);        // Allied
  f.put_unit(2, 4, 1, 1, 1);        // Allied
  f.put_unit(4, 3, 1, 1, 5);        // Axis
  f.put_unit(6, 4, 2, 9, 1);        // Allied naval
  f.country(1).set_activation(99);
  EXPECT_EQ(g.adjacent_unit_count(at(4, 4), 1, 1, true, false), 2);
  EXPECT_EQ(coordinates(g.adjacent_unit_position_list(at(4, 4), 1, 1, true, false)), (V{{5, 3}, {2, 4}}));
  EXPECT_EQ(g.adjacent_unit_count(at(4, 4), 1, 1, true, true), 0);
  EXPECT_EQ(g.adjacent_unit_count(at(4, 4), 1, 1, false, false), 1);
  EXPECT_TRUE(g.adjacent_units(0, at(0, 0), 1, 1, true, false));
  EXPECT_TRUE(g.adjacent_units(2, at(4, 4), 1, 1, true, false));
  EXPECT_FALSE(g.adjacent_units(3, at(4, 4), 1, 1, true, false));
  EXPECT_TRUE(g.adjacent_axis_units(1, at(4, 4), 1, 1));
  EXPECT_FALSE(g.adjacent_axis_units(2, at(4, 4), 1, 1));
  f.campaign().set_axis_turn(false);
  EXPECT_TRUE(g.adjacent_axis_units(1, at(4, 4), 1, 1));
  EXPECT_TRUE(g.adjacent_allied_units(2, at(4, 4), 1, 1));
  // Lists are new on every call.
  EXPECT_NE(g.adjacent_unit_position_list(at(4, 4), 1, 1, false, false),
            g.adjacent_unit_position_list(at(4, 4), 1, 1, false, false));
}

TEST(AdjacentUnits, FourNeighbourFamilies) {
  // The kind sought is the unit's type_id (1 land, 2 naval), not its unit
  // type: the army (unit type 2) to the South is a land unit.
  RULES_FIXTURE f(10, 10);
  GAME& g = f.game();
  f.put_unit(5, 3, 1, 1, 5);   // NE, Axis corps
  f.put_unit(3, 3, 1, 1, 7);   // NW, neutral corps
  f.put_unit(4, 3, 1, 1, 1);   // N, Allied corps
  f.put_unit(6, 4, 2, 9, 1);   // E, Allied battleship
  f.put_unit(4, 5, 1, 2, 2);   // S, Allied army
  EXPECT_EQ(coordinates(g.adjacent_diagonal_unit_position_list(5, at(4, 4), 1, 5, true)), (V{{3, 3}}));
  EXPECT_EQ(coordinates(g.adjacent_diagonal_unit_position_list(0, at(4, 4), 1, 5, false)), (V{{5, 3}}));
  EXPECT_TRUE(g.adjacent_true_unit(2, at(4, 4), 1, 6, true));
  EXPECT_FALSE(g.adjacent_true_unit(3, at(4, 4), 1, 6, true));
  EXPECT_EQ(coordinates(g.adjacent_true_unit_position_list(0, at(4, 4), 1, 6, true)), (V{{4, 3}, {4, 5}}));
  EXPECT_EQ(coordinates(g.adjacent_true_unit_position_list(0, at(4, 4), 2, 2, false)), (V{{6, 4}}));
  EXPECT_FALSE(g.adjacent_diagonal_unit(1, at(4, 4), 2, 2, false));
}

TEST(AdjacentTiles, InteriorBoundsLastAcceptedAndOrder) {
  RULES_FIXTURE f(8, 8);
  GAME& g = f.game();
  // From (4, 4) all eight are interior land: the list follows the scan.
  EXPECT_EQ(coordinates(g.adjacent_tile_type_list(at(4, 4), 1, 1, false)),
            (V{{5, 3}, {5, 4}, {3, 4}, {3, 3}, {4, 3}, {6, 4}, {4, 5}, {2, 4}}));
  EXPECT_EQ(xy(g.adjacent_empty_tile_position(at(4, 4), 1, 1, false)), (std::pair{2, 4}));
  // From column 1 the tile family never takes column 0 or row 0 of even
  // columns; odd column 1, row 0: its North East and North West are skipped.
  EXPECT_EQ(coordinates(g.adjacent_tile_type_list(at(1, 0), 1, 1, false)), (V{{2, 1}, {3, 0}, {1, 1}}));
  // Units, neutral control.
  f.put_unit(2, 4, 1, 1, 5);
  f.set_tile(4, 5, 1, 0, 1, 7);
  f.set_tile(4, 3, 3, 0, 1, 7);
  EXPECT_EQ(xy(g.adjacent_empty_tile_position(at(4, 4), 1, 1, false)), (std::pair{6, 4}));
  EXPECT_EQ(coordinates(g.adjacent_empty_tile_list(at(4, 4), 1, 1, true)),
            (V{{5, 3}, {5, 4}, {3, 4}, {3, 3}, {6, 4}, {4, 5}}));
  EXPECT_TRUE(g.adjacent_tile_type(at(4, 4), 1, 1, false));
  // Neutral or not fully active neighbours.
  EXPECT_TRUE(g.adjacent_neutral_tile(at(4, 4), 1));
  RULES_FIXTURE h(8, 8);
  EXPECT_FALSE(h.game().adjacent_neutral_tile(at(4, 4), 1));
  h.country(1).set_activation(99);
  EXPECT_TRUE(h.game().adjacent_neutral_tile(at(4, 4), 1));
}

TEST(AdjacentResources, SidesKindsAndStrength) {
  RULES_FIXTURE f(8, 8, true);
  GAME& g = f.game();
  auto port = std::make_shared<RESOURCE>();
  port->set_id(0);
  port->set_type_id(1);
  port->set_strength(5);
  f.campaign().resource_map()->put_at(port, 0, 4);  // column 0: the rectangle rule takes it
  f.set_tile(0, 4, 1, 0, 1, 1);                     // Allied: enemy on the Axis turn
  EXPECT_TRUE(g.adjacent_resource_type(at(1, 4), 1, 0, 5, true));
  EXPECT_FALSE(g.adjacent_resource_type(at(1, 4), 1, 0, 6, true));
  EXPECT_FALSE(g.adjacent_resource_type(at(1, 4), 1, 3, 0, true));
  EXPECT_FALSE(g.adjacent_resource_type(at(1, 4), 1, 0, 0, false));
  EXPECT_EQ(xy(g.adjacent_resource_type_position(at(1, 4), 1, 0, 0, true)), (std::pair{0, 4}));
  EXPECT_TRUE(g.adjacent_resource(at(1, 4), 1, true, false));
  f.set_tile(0, 4, 1, 0, 5, 7);  // neutral control
  EXPECT_FALSE(g.adjacent_resource(at(1, 4), 1, true, false));
  EXPECT_TRUE(g.adjacent_resource(at(1, 4), 1, true, true));
}

// Of several qualifying ports the one visited last is answered: West after
// East after North East.
TEST(AdjacentResources, TwoPortsTheLastVisitedWins) {
  RULES_FIXTURE f(8, 8, true);
  GAME& g = f.game();
  for (const auto& [x, y] : V{{5, 3}, {2, 4}, {6, 4}}) {
    f.put_resource(x, y, 0, 5).set_type_id(1);
    f.set_tile(x, y, 1, 0, 1, 1);  // Allied: enemy on the Axis turn
  }
  EXPECT_EQ(xy(g.adjacent_resource_type_position(at(4, 4), 1, 0, 5, true)), (std::pair{2, 4}));
  f.campaign().resource_map()->put_at(nullptr, 2, 4);
  EXPECT_EQ(xy(g.adjacent_resource_type_position(at(4, 4), 1, 0, 5, true)), (std::pair{6, 4}));
}

TEST(NavalLoops, StartPositionsAroundAPosition) {
  RULES_FIXTURE f(8, 8);
  GAME& g = f.game();
  for (int x = 0; x < 8; ++x)
    for (int y = 0; y < 8; ++y) f.set_tile(x, y, 2, 0, 0, 0);
  auto loop = std::make_shared<NAVAL_LOOP_EVENT>();
  loop->set_country_id(5);
  loop->set_list(std::make_shared<GAME_LIST<ref<ANY>>>());
  loop->list()->extend(at(5, 3));
  loop->list()->extend(at(2, 4));
  f.campaign().naval_loop_event_list()->extend(loop);
  EXPECT_TRUE(g.is_naval_loop_position(at(2, 4), 5));
  EXPECT_FALSE(g.is_naval_loop_position(at(2, 4), 1));
  EXPECT_EQ(xy(g.adjacent_naval_loop_position(at(4, 4), 5, false)), (std::pair{2, 4}));
  f.put_unit(2, 4, 2, 9, 5);
  EXPECT_EQ(xy(g.adjacent_naval_loop_position(at(4, 4), 5, true)), (std::pair{5, 3}));
  EXPECT_FALSE(g.adjacent_naval_loop_position(at(4, 4), 1, false));
  EXPECT_TRUE(g.adjacent_naval_loop(at(4, 4), 5, true));
}

TEST(Headquarters, ParentListsAndValues) {
  RULES_FIXTURE f(8, 8);
  GAME& g = f.game();
  auto later = std::static_pointer_cast<HQ>(f.put_unit(5, 1, 1, 0, 5));
  auto first = std::static_pointer_cast<HQ>(f.put_unit(3, 6, 1, 0, 5));
  auto other = std::static_pointer_cast<HQ>(f.put_unit(1, 1, 1, 0, 6));
  other->attached_unit_list()->extend(at(3, 4));
  later->attached_unit_list()->extend(at(3, 4));
  first->attached_unit_list()->extend(at(2, 5));
  first->attached_unit_list()->extend(at(3, 4));
  first->attached_unit_list()->extend(at(3, 4));
  EXPECT_EQ(xy(g.parent_hq_position(at(3, 4), 5)), (std::pair{3, 6}));
  EXPECT_EQ(xy(g.parent_hq_position(at(3, 4), 6)), (std::pair{1, 1}));
  EXPECT_FALSE(g.parent_hq_position(at(3, 4), 1));
  EXPECT_EQ(g.parent_hq_rating_value(at(3, 4), 1), 0.0f);

  g.update_hq_attached_unit_list_with_new_unit_position(at(2, 5), at(3, 5), 5);
  EXPECT_EQ(coordinates(first->attached_unit_list()), (V{{3, 5}, {3, 4}, {3, 4}}));
  EXPECT_FALSE(g.parent_hq_position(at(2, 5), 5));
  g.clear_hq_attached_unit_list_of_old_unit_position(at(3, 4), 5);
  EXPECT_EQ(coordinates(first->attached_unit_list()), (V{{3, 5}, {3, 4}}));

  first->set_strength(10);
  first->set_experience(2.5f);
  first->set_hq_rating(7);
  EXPECT_EQ(g.parent_hq_experience_value(at(3, 5), 5), 2.5f);
  EXPECT_EQ(g.parent_hq_rating_value(at(3, 5), 5), 7.0f);
  struct CASE {
    float experience, change, after;
  };
  for (CASE c : {CASE{4.98f, 0.05f, 4.98f}, CASE{0.03f, -0.05f, 0.03f}, CASE{2.0f, -0.05f, 1.95f}}) {
    first->set_experience(c.experience);
    g.update_parent_hq_experience_after_unit_combat(at(3, 5), 5, c.change);
    EXPECT_FLOAT_EQ(first->experience(), c.after);
  }
}

TEST(BuildLists, NamesAndHeadquartersRatings) {
  RULES_FIXTURE f(4, 4);
  GAME& g = f.game();
  auto& hq_list = *f.country(5).unit_build_info()->hq_list();
  for (auto [name, rating] : {std::pair{"Rommel", 8}, {"Guderian", 6}, {"Kluge", 0}}) {
    auto e = std::make_shared<HQ_STRUCT>();
    e->make(E::encode_string(name), E::encode_integer(rating));
    hq_list.extend(e);
  }
  EXPECT_EQ(g.build_list_hq_rating(5, "Guderian"), 6);
  EXPECT_EQ(g.build_list_hq_rating(5, "guderian"), 0);
  g.add_build_list_name(5, 0, "Model");
  EXPECT_TRUE(g.build_list_has_unit_name(5, 0, "Model"));
  EXPECT_EQ(g.build_list_hq_rating(5, "Model"), 0);
  EXPECT_EQ(E::decode_string(*hq_list.i_th(3)->name()), "Model");  // after every positive rating
  g.replace_build_list_name(5, 0, "Rommel", "Manstein");
  EXPECT_EQ(g.build_list_hq_rating(5, "Manstein"), 8);
  EXPECT_EQ(g.build_list_hq_rating(5, "Rommel"), 0);

  g.add_build_list_name(5, 1, "I Corps");
  g.add_build_list_name(5, 1, "I Corps");
  g.add_build_list_name(5, 1, "II Corps");
  g.remove_build_list_name(5, 1, "I Corps");
  EXPECT_TRUE(g.build_list_has_unit_name(5, 1, "I Corps"));
  EXPECT_FALSE(g.build_list_has_unit_name(5, 1, "I Corps "));
  EXPECT_EQ(f.country(5).unit_build_info()->name_array()->item(1)->count(), 2);
  g.remove_build_list_name(5, 1, "Nothing");
  EXPECT_EQ(f.country(5).unit_build_info()->name_array()->item(1)->count(), 2);

  // A lost transport goes through the build list under its own kind, which
  // has no list: nothing is found or changed.
  const auto& lists = *f.country(5).unit_build_info()->name_array();
  for (const std::int32_t kind : {lists.upper() + 1, 14, 15}) {
    SCOPED_TRACE(kind);
    EXPECT_FALSE(g.build_list_has_unit_name(5, kind, "1st Transport"));
    g.add_build_list_name(5, kind, "1st Transport*");
    g.replace_build_list_name(5, kind, "1st Transport", "1st Transport*");
    g.remove_build_list_name(5, kind, "1st Transport");
    EXPECT_FALSE(g.build_list_has_unit_name(5, kind, "1st Transport*"));
  }
}

TEST(UnitsInPlay, CountsNamesAndMapLists) {
  RULES_FIXTURE f(6, 6, true);
  GAME& g = f.game();
  auto transport = std::static_pointer_cast<TRANSPORT>(f.put_unit(2, 0, 2, 14, 5));
  auto cargo = std::make_shared<UNIT>();
  cargo->make(1, 1, 5, 5, 0, 0);
  cargo->set_name("XIV Corps");
  transport->set_unit(cargo);
  f.put_unit(0, 1, 1, 1, 5);
  f.put_unit(0, 0, 1, 1, 1);  // another country's corps
  auto queued = std::make_shared<UNIT>();
  queued->make(1, 1, 5, 5, 0, 0);
  auto entry = std::make_shared<PRODUCTION_STRUCT>();
  entry->make(queued, f.campaign().date());
  f.country(5).production_list()->extend(entry);
  EXPECT_EQ(g.number_of_unit_type(5, 1), 3);
  EXPECT_EQ(g.number_of_unit_type(5, 14), 1);  // the transport itself, asked for its own type
  EXPECT_TRUE(g.has_unit_name(5, 1, "XIV Corps"));
  EXPECT_FALSE(g.has_unit_name(5, 1, "XV Corps"));
  EXPECT_EQ(coordinates(g.unit_position_list()), (V{{0, 0}, {0, 1}, {2, 0}}));
  EXPECT_EQ(coordinates(g.enemy_unit_position_list()), (V{{0, 0}}));
  EXPECT_FALSE(g.active_units());
  f.campaign().unit_map()->item_at(0, 0)->set_action_points(3);
  EXPECT_FALSE(g.active_units());
  f.campaign().unit_map()->item_at(0, 1)->set_action_points(3);
  EXPECT_TRUE(g.active_units());
}

// The counts agree with the lists they stand for, up to the limit asked.
TEST(UnitsInPlay, EnemyCountsStopAtTheirLimit) {
  RULES_FIXTURE f(6, 6, true);
  GAME& g = f.game();
  f.put_unit(0, 0, 1, 1, 1);
  f.put_unit(3, 2, 1, 1, 2);
  f.put_unit(5, 4, 2, 9, 4);
  f.put_unit(1, 1, 1, 1, 5);  // the side to move's own corps
  f.put_resource(2, 2, RESOURCE::city_id, 5);
  f.put_resource(4, 1, RESOURCE::port_id, 5);
  f.put_resource(1, 3, RESOURCE::city_id, 5);
  f.set_tile(1, 3, 1, 0, 5, 5);  // a resource on the side to move's own tile
  ASSERT_EQ(g.enemy_unit_position_list()->count(), 3);
  ASSERT_EQ(g.enemy_resource_position_list()->count(), 2);
  for (const std::int32_t limit : {1, 2, 3, 4, 50}) {
    SCOPED_TRACE(limit);
    EXPECT_EQ(g.enemy_unit_position_count(limit), std::min(limit, 3));
    EXPECT_EQ(g.enemy_resource_position_count(limit), std::min(limit, 2));
  }
}

}  // namespace
}  // namespace qv7
