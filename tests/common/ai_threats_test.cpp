// The computer opponent's threat picture: power maps, sorted unit lists,
// tactical maps and threatened lists. Hand-made cases show the rules; a
// plain version built on the public per-position queries checks the fast
// routines on many random small maps.

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <tuple>
#include <utility>
#include <vector>

#include "common/core/linked_list.hpp"
#include "common/core/map.hpp"
#include "common/core/numeric.hpp"
#include "common/model/campaign.hpp"
#include "common/model/combat_target_struct.hpp"
#include "common/model/country.hpp"
#include "common/model/hq.hpp"
#include "common/model/land_unit.hpp"
#include "common/model/map_position.hpp"
#include "common/model/options.hpp"
#include "common/model/resource.hpp"
#include "common/model/terrain.hpp"
#include "common/model/tile.hpp"
#include "common/model/transport.hpp"
#include "common/model/unit.hpp"
#include "common/game_rules/game.hpp"
#include "tests/support/campaign_builder.hpp"
#include "tests/support/rules_fixture.hpp"
#include "tests/support/temp_folder.hpp"

namespace qv7 {
namespace {

using test::CampaignBuilder;

using test::at;
using test::cells_of;

// A campaign from the builder with every tile of cost 1, and a game on it.
struct WORLD {
  CampaignBuilder b;
  ref<OPTIONS> options = std::make_shared<OPTIONS>();
  test::TempFolder folder;
  // Stays null until start() makes it, so a test has to call start() before it can use the game.
  // As the last member it is destroyed first, before the temporary folder whose program it was
  // made with.
  std::unique_ptr<GAME> game;

  // Countries 1 to 4 are put on the Allied side and 5 and 6 on the Axis side. A test that needs
  // another activation, or another country such as 9, 12 or 21, calls side() itself afterwards.
  WORLD(std::int32_t w, std::int32_t h) : b(w, h) {
    for (std::int32_t id : {1, 2, 3, 4}) b.side(id, 2);
    for (std::int32_t id : {5, 6}) b.side(id, 1);
  }
  // Makes the game; call after the map is laid out.
  GAME& start(bool axis_turn) {
    // Runs over the whole map and overwrites the tile costs, so a tile cost set before start() is
    // lost. This is why the map has to be laid out first: the game is then made on the finished
    // campaign.
    for (std::int32_t x = 0; x < campaign().tile_map()->width(); ++x)
      for (std::int32_t y = 0; y < campaign().tile_map()->height(); ++y) b.tile(x, y).set_movement_cost(1);
    campaign().set_axis_turn(axis_turn);
    game = std::make_unique<GAME>();
    game->make(b.campaign(), options, folder.program());
    game->seed_random(1);
    return *game;
  }
  CAMPAIGN& campaign() { return *b.campaign(); }
  // A unit with the combat values o, d and strike range sr, strength 10,
  // morale set so that its readiness is 10 when it has no headquarters.
  UNIT& unit(std::int32_t x, std::int32_t y, std::int32_t unit_id, std::int32_t country_id, std::int32_t o,
             std::int32_t d = 0, std::int32_t sr = 0) {
    UNIT& u = b.unit(x, y, unit_id, country_id, 10);
    u.combat_target_info()->set_o(o);
    u.combat_target_info()->set_d(d);
    u.combat_target_info()->set_sr(sr);
    // The class decides the morale, not the unit id: anything derived from LAND_UNIT, which
    // includes air fleets, gets 15 and the rest 10. With readiness 10 the factor readiness / 10 is
    // 1, so a unit's power starts from exactly the o or d passed in. Transports are the exception
    // and come to 7.5.
    const bool land = dynamic_cast<LAND_UNIT*>(&u) != nullptr;
    u.set_morale(land ? 15.0f : 10.0f);
    return u;
  }
};

// Builds a hand-made power or threat map. Only the listed cells are written; the tests count on
// the others reading as 0, for example the defence at (3, 3) in the threatened city case.
ref<MAP<float>> map_of(std::int32_t w, std::int32_t h, std::vector<std::tuple<int, int, float>> cells) {
  auto m = std::make_shared<MAP<float>>();
  m->make(w, h);
  for (const auto& [x, y, v] : cells) m->put_at(v, x, y);
  return m;
}

TEST(AiPowerMaps, RatingsActivationAndComputerBonus) {
  WORLD w(8, 6);
  w.b.land(0, 0, 7, 5, 1);
  // 99 is one below full activation, which shows that the rule asks for exactly 100 and not for
  // some lower threshold.
  w.b.side(2, 2, 99);
  w.unit(1, 1, 1, 5, 6, 4).set_experience(1.5f);          // Axis corps
  w.unit(2, 2, 10, 1, 8, 3);                               // Allied cruiser
  w.unit(3, 3, 1, 2, 5, 5);                                // Allied corps, activation 99
  w.unit(4, 4, 15, 5, 4, 2).set_experience(3.0f);          // Axis amphibious transport
  w.options->set_axis_ai(true);
  w.options->set_computer_experience_bonus(0.5f);
  GAME& g = w.start(true);
  g.calculate_offensive_power_map();
  g.calculate_defensive_power_map();
  const MAP<float>& o = *g.offensive_power_map();
  const MAP<float>& d = *g.defensive_power_map();
  // Readiness 10 gives 10 / 10 * 6 = 6; the experience of 1.5 and the computer bonus of 0.5 are
  // added on top and not scaled, which makes 8. The defensive value follows the same way from 4
  // and makes 6.
  EXPECT_FLOAT_EQ(o.item_at(1, 1), 6.0f + 1.5f + 0.5f);
  EXPECT_FLOAT_EQ(d.item_at(1, 1), 4.0f + 1.5f + 0.5f);
  EXPECT_FLOAT_EQ(o.item_at(2, 2), 8.0f);  // Allied: no bonus while the Axis is the computer
  EXPECT_EQ(o.item_at(3, 3), 0.0f);        // not fully active, other side's turn
  // Transports get the bonus but not their experience; readiness (10 * 0.5 + 10) / 2.
  EXPECT_FLOAT_EQ(o.item_at(4, 4), 7.5f / 10.0f * 4.0f + 0.5f);
  EXPECT_EQ(o.item_at(0, 0), 0.0f);
  EXPECT_EQ(o.width(), 8);
  EXPECT_EQ(o.height(), 6);

  // With the Allies to move, the corps of country 2 belongs to the moving side, so its activation
  // of 99 no longer keeps it out. It counts with its plain 5, since the bonus still goes to the
  // Axis.
  w.campaign().set_axis_turn(false);
  g.calculate_offensive_power_map();
  EXPECT_FLOAT_EQ(g.offensive_power_map()->item_at(3, 3), 5.0f);
  // A unit that has left its tile leaves nothing behind.
  w.campaign().unit_map()->put_at(nullptr, 1, 1);
  // The map is fetched from the game again after a new calculation instead of through o, so the
  // check holds whether the routine refills the old map or puts a new one in its place.
  g.calculate_offensive_power_map();
  EXPECT_EQ(g.offensive_power_map()->item_at(1, 1), 0.0f);
}

TEST(AiPowerMaps, AttachedUnitsReadTheirHeadquarters) {
  WORLD w(10, 6);
  w.b.land(0, 0, 9, 5, 5);
  // Two German headquarters both list (5, 2): the first in scan order
  // commands it. An Italian unit listed by a German headquarters has none.
  UNIT& first = w.unit(1, 4, 0, 5, 0);
  // The scan runs column by column, x outside and y inside, so (1, 4) comes before (3, 0) although
  // it lies further down. The ratings 4 and 9 differ so that picking the wrong headquarters would
  // change the readiness.
  UNIT& second = w.unit(3, 0, 0, 5, 0);
  static_cast<HQ&>(first).set_hq_rating(4);
  static_cast<HQ&>(second).set_hq_rating(9);
  first.set_experience(2.0f);
  for (UNIT* hq : {&first, &second}) {
    static_cast<HQ&>(*hq).attached_unit_list()->extend(at(5, 2));
    static_cast<HQ&>(*hq).attached_unit_list()->extend(at(7, 3));
  }
  w.unit(5, 2, 1, 5, 6);
  w.unit(7, 3, 1, 6, 6);
  GAME& g = w.start(true);
  g.calculate_offensive_power_map();
  for (auto [x, y] : {std::pair{5, 2}, std::pair{7, 3}}) {
    // The expected power is built from the public readiness query with the same order of float
    // operations, which allows an exact comparison. Morale and strength need not be worked out by
    // hand here.
    const float readiness = g.calculate_unit_readiness(w.campaign().unit_map()->item_at(x, y), at(x, y));
    EXPECT_EQ(g.offensive_power_map()->item_at(x, y), readiness / 10.0f * 6.0f) << x << "," << y;
  }
  // The loop above would also pass if headquarters were ignored both in the map and in the query.
  // These two lines rule that out: the German corps must differ from its bare 6, while the Italian
  // one must have exactly 6.
  EXPECT_NE(g.offensive_power_map()->item_at(5, 2), 6.0f);
  EXPECT_EQ(g.offensive_power_map()->item_at(7, 3), 6.0f);
}

TEST(AiSortedLists, OrderMembersAndTies) {
  WORLD w(10, 8);
  w.b.land(0, 0, 9, 5, 5);
  w.unit(4, 1, 1, 5, 3);
  w.unit(2, 3, 1, 5, 3);
  w.unit(2, 1, 1, 5, 3);
  w.unit(6, 2, 7, 6, 9);    // air fleet: a land-class unit
  w.unit(8, 4, 1, 1, 20);   // Allied: in no list
  w.unit(1, 6, 10, 5, 2, 7);
  w.unit(3, 7, 14, 5, 1, 1);  // transport: naval lists, not amphibious
  // The transports' own o and d are 0, so their order in the amphibious list can come only from
  // the values of the units they carry, set below to 2, 5 and 2.
  UNIT& amphibious_a = w.unit(5, 6, 15, 6, 0, 0);
  UNIT& amphibious_b = w.unit(7, 7, 15, 6, 0, 0);
  UNIT& amphibious_c = w.unit(9, 6, 15, 6, 0, 0);
  static_cast<TRANSPORT&>(amphibious_a).unit()->combat_target_info()->set_o(2);
  static_cast<TRANSPORT&>(amphibious_b).unit()->combat_target_info()->set_o(5);
  static_cast<TRANSPORT&>(amphibious_c).unit()->combat_target_info()->set_o(2);
  w.b.side(6, 1, 40);  // not fully active but on the side to move: listed
  GAME& g = w.start(true);
  // The land and naval lists take their sort keys from the power maps, so both maps have to be
  // calculated first. The amphibious list does not need them, as its key is the carried unit's
  // offensive value.
  g.calculate_offensive_power_map();
  g.calculate_defensive_power_map();
  g.calculate_sorted_offensive_land_unit_list();
  g.calculate_sorted_defensive_land_unit_list();
  g.calculate_sorted_offensive_naval_unit_list();
  g.calculate_sorted_defensive_naval_unit_list();
  g.calculate_sorted_amphibious_transport_list();
  using V = std::vector<std::pair<int, int>>;
  // Power 9 puts the air fleet first. The three corps tie at 3 and stay in scan order: (2, 1) and
  // (2, 3) share column 2, then (4, 1) follows, whatever the order in which they were placed.
  EXPECT_EQ(cells_of(*g.sorted_offensive_land_unit_list()), (V{{6, 2}, {2, 1}, {2, 3}, {4, 1}}));
  // All defensive powers here are 0, so nothing but the scan order is left and the air fleet falls
  // to the end.
  EXPECT_EQ(cells_of(*g.sorted_defensive_land_unit_list()), (V{{2, 1}, {2, 3}, {4, 1}, {6, 2}}));
  EXPECT_EQ(cells_of(*g.sorted_offensive_naval_unit_list()),
            (V{{1, 6}, {3, 7}, {5, 6}, {7, 7}, {9, 6}}));
  EXPECT_EQ(cells_of(*g.sorted_defensive_naval_unit_list()),
            (V{{1, 6}, {3, 7}, {5, 6}, {7, 7}, {9, 6}}));
  // The carried values 5, 2 and 2 put (7, 7) first, and the tie keeps (5, 6) ahead of (9, 6). The
  // plain transport at (3, 7) is left out.
  EXPECT_EQ(cells_of(*g.sorted_amphibious_transport_list()), (V{{7, 7}, {5, 6}, {9, 6}}));
  EXPECT_TRUE(g.sorted_offensive_land_unit_list()->object_comparison());

  // A side without units gets empty lists.
  w.campaign().set_axis_turn(false);
  // This was the only Allied unit, so once it is gone the side now moving has nothing to list. The
  // lists must come out empty and not keep the Axis entries from the earlier calls.
  w.campaign().unit_map()->put_at(nullptr, 8, 4);
  g.calculate_sorted_offensive_land_unit_list();
  g.calculate_sorted_amphibious_transport_list();
  EXPECT_TRUE(g.sorted_offensive_land_unit_list()->is_empty());
  EXPECT_TRUE(g.sorted_amphibious_transport_list()->is_empty());
}

// The Allies move; the Axis is the enemy. Power maps are laid down by hand.
TEST(AiTacticalMaps, LandNavalAndAirNeighbourhoods) {
  WORLD w(14, 10);
  w.b.land(0, 0, 13, 6, 1);
  w.unit(2, 2, 1, 1, 0);   // Allied corps
  w.unit(5, 2, 1, 5, 0);   // Axis army
  w.unit(2, 3, 1, 5, 0);   // Axis corps one step south
  w.unit(1, 2, 7, 5, 0, 0, 6);  // Axis air fleet next to the corps
  w.unit(3, 2, 8, 5, 0, 0, 6);  // Axis bombers next to it
  w.unit(2, 1, 1, 30, 0);  // neutral corps next to it
  w.b.resource(8, 4, 3);   // empty Allied city
  w.b.resource(10, 4, 1);  // empty Allied oil field: never evaluated
  w.b.resource(12, 4, 3);  // Allied city held by an Axis corps: not evaluated
  w.unit(12, 4, 1, 5, 0);
  w.b.resource(6, 6, 5);   // fortification
  w.unit(6, 8, 9, 1, 0);   // Allied battleship alone at sea
  GAME& g = w.start(false);
  const float big = 6.0f;
  // The powers of 9 on the air fleet, the bombers and the neutral corps are decoys: all three
  // stand next to the corps at (2, 2), so counting one of them by mistake would visibly raise the
  // land threat there.
  g.set_offensive_power_map(map_of(14, 10, {{5, 2, big}, {2, 3, 4.0f}, {1, 2, 9.0f}, {3, 2, 9.0f}, {2, 1, 9.0f},
                                           {12, 4, 1.0f}}));
  g.set_defensive_power_map(map_of(14, 10, {{2, 2, 3.0f}, {6, 8, 7.0f}, {2, 1, 9.0f}}));
  g.calculate_tactical_land_maps();
  g.calculate_tactical_air_maps();
  g.calculate_tactical_naval_maps();
  // A threat is divided by the rounded distance, so the expectation rounds in the same way. The
  // corps at (2, 3) is one step away and adds its full 4.
  const float d52 = static_cast<float>(round_half_away(g.calculate_distance_between_positions(at(2, 2), at(5, 2))));
  EXPECT_FLOAT_EQ(g.tactical_land_threat_map()->item_at(2, 2), big / d52 + 4.0f);
  // The land defence of a position leaves out the power of the unit standing on it: 3 is laid down
  // at (2, 2), yet the result is 0. The naval map differs, as the battleship at (6, 8) below
  // counts its own 7.
  EXPECT_EQ(g.tactical_land_defence_map()->item_at(2, 2), 0.0f);  // a corps alone
  // The empty city: the Axis corps at (5, 2) and (2, 3), and the holder of (12, 4).
  const float city_threat = g.tactical_land_threat_map()->item_at(8, 4);
  EXPECT_GT(city_threat, 0.0f);
  EXPECT_EQ(g.tactical_land_threat_map()->item_at(12, 4), 0.0f);
  EXPECT_EQ(g.tactical_land_threat_map()->item_at(10, 4), 0.0f);
  // The air fleet threatens the corps from the air; the bombers do not.
  EXPECT_FLOAT_EQ(g.tactical_air_threat_map()->item_at(2, 2), 9.0f);
  const float d84 = static_cast<float>(round_half_away(g.calculate_distance_between_positions(at(1, 2), at(8, 4))));
  // The fleet's strike range is 6. Were the city further away, the next expectation would not
  // apply, so the test stops here if the distance does not fit.
  ASSERT_LE(d84, 6.0f);
  EXPECT_FLOAT_EQ(g.tactical_air_threat_map()->item_at(8, 4), 9.0f / d84);
  EXPECT_EQ(g.tactical_air_threat_map()->item_at(10, 4), 0.0f);
  EXPECT_EQ(g.tactical_naval_defence_map()->item_at(6, 8), 7.0f);
  EXPECT_EQ(g.tactical_naval_threat_map()->item_at(6, 8), 0.0f);
  for (const auto* m : {g.tactical_land_threat_map().get(), g.tactical_air_threat_map().get(),
                        g.tactical_naval_threat_map().get(), g.tactical_land_defence_map().get(),
                        g.tactical_air_defence_map().get(), g.tactical_naval_defence_map().get()})
    EXPECT_EQ(m->item_at(6, 6), 0.0f);
}

// With the range fills remembered, the land maps are those of the plain
// fills, also after a unit leaves the map and comes back within the scope.
TEST(AiTacticalMaps, RememberedFillsGiveThePlainLandMaps) {
  WORLD w(14, 10);
  w.b.land(0, 0, 13, 9, 1);
  w.unit(2, 2, 1, 1, 0);
  w.unit(8, 6, 1, 1, 0);
  w.unit(5, 2, 1, 5, 0);
  w.unit(2, 4, 1, 5, 0);
  w.unit(6, 5, 1, 1, 0);
  w.b.resource(4, 7, 3);
  GAME& g = w.start(false);
  g.set_offensive_power_map(map_of(14, 10, {{5, 2, 6.0f}, {2, 4, 4.0f}}));
  g.set_defensive_power_map(map_of(14, 10, {{2, 2, 3.0f}, {8, 6, 2.0f}, {6, 5, 5.0f}}));
  // Returns copies of both maps, because the next calculation may change the maps the game holds.
  // The four results can then be compared with each other later.
  const auto land_maps = [&g] {
    g.calculate_tactical_land_maps();
    return std::pair{*g.tactical_land_threat_map(), *g.tactical_land_defence_map()};
  };
  MAP<ref<UNIT>>& units = *g.campaign()->unit_map();
  // Keeps a reference of its own to the unit, so that the same army, with the same values, can be
  // put back after its map cell has been cleared.
  const ref<UNIT> army = units.item_at(5, 2);
  const auto whole = land_maps();
  units.put_at(nullptr, 5, 2);
  const auto without = land_maps();
  units.put_at(army, 5, 2);
  // Makes sure the army matters at all. If both layouts gave the same threat map, the comparisons
  // below would pass even with stale fills.
  ASSERT_NE(whole.first, without.first);
  units.put_at(nullptr, 5, 2);
  // The scope needs a name: an unnamed temporary would end at the semicolon and nothing would be
  // remembered during the calls below. The army is off the map when it opens, so the first fills
  // are made without it. Putting the army back and removing it again must then show in the
  // results.
  const GAME::RANGE_FILL_MEMO_SCOPE still_map(g);
  EXPECT_EQ(land_maps(), without);
  units.put_at(army, 5, 2);
  EXPECT_EQ(land_maps(), whole);
  units.put_at(nullptr, 5, 2);
  EXPECT_EQ(land_maps(), without);
}

TEST(AiTacticalMaps, DistanceShares) {
  // An enemy army of offensive power 6 three steps away adds 2, one step
  // away 6.
  WORLD w(12, 4);
  w.b.land(0, 0, 11, 3, 1);
  w.unit(0, 1, 1, 1, 0);
  w.unit(6, 1, 1, 5, 0);
  w.unit(1, 1, 1, 5, 0);
  GAME& g = w.start(false);
  // The sum at the end rests on these two distances, so they are pinned first. Six columns along
  // the row make three steps, and 6 / 3 gives the share of 2.
  ASSERT_EQ(g.calculate_distance_between_positions(at(0, 1), at(6, 1)), 3.0f);
  ASSERT_EQ(g.calculate_distance_between_positions(at(0, 1), at(1, 1)), 1.0f);
  g.set_offensive_power_map(map_of(12, 4, {{6, 1, 6.0f}, {1, 1, 6.0f}}));
  g.set_defensive_power_map(map_of(12, 4, {}));
  g.calculate_tactical_land_maps();
  EXPECT_FLOAT_EQ(g.tactical_land_threat_map()->item_at(0, 1), 6.0f + 2.0f);
}

TEST(AiThreatenedLists, MapComparisonsOrderAndAdjacency) {
  WORLD w(12, 8);
  w.b.land(0, 0, 11, 7, 1);
  w.b.resource(1, 1, 3);  // threat 4, defence 4: not listed
  w.b.resource(2, 2, 4);  // capital, threat 5 over 3.9
  w.b.resource(3, 3, 6);  // fortress, threat 7
  w.b.resource(4, 4, 5);  // fortification, threat 9: never listed
  w.b.resource(5, 5, 3);  // threat 5, later in scan order than (2, 2)
  w.b.land(6, 6, 5).resource(6, 6, 3);  // Axis city: never listed
  w.b.resource(7, 1, 2);  // mine: never listed
  GAME& g = w.start(false);
  // The tactical maps are set by hand, so the list depends only on the comparison, the kind of
  // resource and the owner. The comparison is strict: 4 against 4 at (1, 1) is no threat, while 5
  // against 3.9 at (2, 2) is one.
  g.set_tactical_land_threat_map(map_of(12, 8, {{1, 1, 4.0f}, {2, 2, 5.0f}, {3, 3, 7.0f}, {4, 4, 9.0f},
                                                {5, 5, 5.0f}, {6, 6, 9.0f}, {7, 1, 9.0f}}));
  g.set_tactical_land_defence_map(map_of(12, 8, {{1, 1, 4.0f}, {2, 2, 3.9f}}));
  g.calculate_sorted_threatened_city_by_land_list();
  using V = std::vector<std::pair<int, int>>;
  // Sorted by threat, not by the margin over the defence: 7 comes first, then the two fives in
  // scan order, although (5, 5) has no defence and (2, 2) has 3.9.
  EXPECT_EQ(cells_of(*g.sorted_threatened_city_by_land_list()), (V{{3, 3}, {2, 2}, {5, 5}}));

  // Ports: an Axis corps next to one, a corps of a country below full
  // activation next to another, nothing next to a third.
  WORLD p(12, 8);
  p.b.land(0, 0, 11, 7, 1);
  for (std::int32_t y = 0; y <= 7; ++y) p.b.sea(6, y);
  p.b.resource(5, 2, 0).set_type_id(3);
  p.b.tile(5, 2).set_type_id(3);
  p.b.resource(5, 5, 0);
  p.b.tile(5, 5).set_type_id(3);
  p.b.resource(3, 6, 0);
  p.b.tile(3, 6).set_type_id(3);
  p.b.resource(7, 4, 3);  // city on the far coast, Allied
  p.b.tile(7, 4).set_country_id(2);
  p.unit(4, 2, 1, 5, 1);
  // Country 21 is on the Axis side but only at activation 60, so its corps at (4, 5) must not make
  // the port at (5, 5) count as threatened.
  p.b.side(21, 1, 60);
  p.unit(4, 5, 1, 21, 1);
  p.unit(6, 4, 10, 6, 1);  // Axis cruiser next to the city at (7, 4)
  GAME& h = p.start(false);
  // No tactical maps are set for this game: these two lists go by adjacent enemy units alone and
  // do not compare threat with defence.
  h.calculate_sorted_threatened_port_by_land_list();
  h.calculate_sorted_threatened_city_by_naval_list();
  EXPECT_EQ(cells_of(*h.sorted_threatened_port_by_land_list()), (V{{5, 2}}));
  EXPECT_EQ(cells_of(*h.sorted_threatened_city_by_naval_list()), (V{{7, 4}}));
}

// ---- Plain version on random maps ----------------------------------------------

// The routines as the rules state them, position by position through the
// public queries.
struct PLAIN {
  // The struct keeps references and no results, so a call works on the state the game has at that
  // moment, and a PLAIN must not outlive its WORLD. It is filled by position with braces, so the
  // order of these members matters, and w and h must be the map's real size.
  GAME& g;
  CAMPAIGN& c;
  std::int32_t w, h;

  // A null unit gives false, which tactical() relies on when it asks about empty tiles. Air fleets
  // are of this class too, so code that wants ground units only has to leave out the fliers
  // itself.
  bool land_class(const ref<UNIT>& u) { return std::dynamic_pointer_cast<LAND_UNIT>(u) != nullptr; }
  // Leaves ids 3, 4 and 6: city, capital and fortress. The fortification, 5, is cut out of the
  // middle of the range, and a null resource gives false.
  bool city(const ref<RESOURCE>& r) { return r && r->id() >= 3 && r->id() != 5; }
  bool port(const ref<RESOURCE>& r) { return r && r->id() == 0; }
  float share(float v, const ref<MAP_POSITION>& p, const ref<MAP_POSITION>& q) {
    // The distance is rounded before dividing, and a rounded 0 is taken as 1. So there is no
    // division by zero, and a power of 6 counts in full at distance 0 or 1 and as 2 at distance 3.
    std::int32_t d = round_half_away(g.calculate_distance_between_positions(p, q));
    return v / static_cast<float>(d == 0 ? 1 : d);
  }

  std::vector<float> power(bool offensive) {
    // Laid out row by row, index y * w + x, as the map's own cells are. The test compares the two
    // vectors directly, so another layout would fail even with right values.
    std::vector<float> out(static_cast<std::size_t>(w * h), 0.0f);
    for (std::int32_t x = 0; x < w; ++x)
      for (std::int32_t y = 0; y < h; ++y) {
        if (!g.has_unit(at(x, y))) continue;
        ref<UNIT> u = c.unit_map()->item_at(x, y);
        // A unit counts if its country is fully active or if it belongs to the side to move. The
        // others keep 0, which also removes them from the tactical sums later.
        if (c.country(u->country_id()).activation() != 100 && !g.friendly_unit(u)) continue;
        const auto& info = *u->combat_target_info();
        float r = g.calculate_unit_readiness(u, at(x, y)) / 10.0f *
                  static_cast<float>(offensive ? info.o() : info.d());
        if (u->id() != 14 && u->id() != 15) r += u->experience();
        // Exactly one side is the computer: the Axis if axis_ai is set, otherwise the Allies. The
        // bonus is added after the readiness factor, so a weakened unit gets all of it.
        if ((g.options()->axis_ai() && g.axis_unit(u)) || (!g.options()->axis_ai() && g.allied_unit(u)))
          r += g.options()->computer_experience_bonus();
        out[static_cast<std::size_t>(y * w + x)] = r;
      }
    return out;
  }

  std::vector<std::pair<int, int>> sorted(bool (*takes)(const ref<UNIT>&), const MAP<float>* keys) {
    std::vector<std::pair<int, int>> list;
    std::vector<float> k;
    for (std::int32_t x = 0; x < w; ++x)
      for (std::int32_t y = 0; y < h; ++y) {
        ref<UNIT> u = c.unit_map()->item_at(x, y);
        // The null check has to stand first, because the naval filter reads the unit without
        // checking it.
        if (!u || !takes(u) || !g.friendly_unit(u)) continue;
        // Without a key map the key is the carried unit's offensive value. A transport that
        // carries nothing keeps 0 and so goes behind the loaded ones with a positive value.
        float key = 0.0f;
        if (keys) key = keys->item_at(x, y);
        else if (auto t = std::dynamic_pointer_cast<TRANSPORT>(u); t && t->unit())
          key = static_cast<float>(t->unit()->combat_target_info()->o());
        // Steps past entries that are greater or equal, which gives a falling order with ties in
        // scan order. With keys 9 and 3 in the list, a new 3 passes both and lands at index 2,
        // while a new 5 stops at index 1. Both vectors get the insert at the same index, so they
        // stay in step.
        std::size_t i = 0;
        while (i < k.size() && !(k[i] < key)) ++i;
        k.insert(k.begin() + static_cast<long>(i), key);
        list.insert(list.begin() + static_cast<long>(i), {x, y});
      }
    return list;
  }

  // kind 0 land, 1 air, 2 naval: threat and defence maps.
  std::pair<std::vector<float>, std::vector<float>> tactical(int kind) {
    // The power maps are read from the game and not from power(), so they must have been
    // calculated or set before. A mismatch found here then lies in the neighbourhood rules and not
    // in the powers.
    const MAP<float>& off = *g.offensive_power_map();
    const MAP<float>& def = *g.defensive_power_map();
    std::vector<float> t(static_cast<std::size_t>(w * h), 0.0f), d(t);
    std::vector<ref<MAP_POSITION>> evaluated;
    for (std::int32_t x = 0; x < w; ++x)
      for (std::int32_t y = 0; y < h; ++y) {
        ref<UNIT> u = c.unit_map()->item_at(x, y);
        ref<RESOURCE> r = c.resource_map()->item_at(x, y);
        const bool friendly_tile = g.friendly_tile(c.tile_map()->item_at(x, y));
        bool e = false;
        // A friendly city is evaluated even without a garrison, but one held by an enemy land unit
        // fails both halves and stays 0. A ship on the tile does not stop this, whereas in the air
        // and naval cases below any unit on the tile rules out the empty-place half.
        if (kind == 0) e = (land_class(u) && g.friendly_unit(u)) || (!land_class(u) && city(r) && friendly_tile);
        if (kind == 1) e = (u && g.friendly_unit(u)) || (!u && (port(r) || city(r)) && friendly_tile);
        if (kind == 2) e = (u && u->type_id() == 2 && g.friendly_unit(u)) || (!u && port(r) && friendly_tile);
        if (e) evaluated.push_back(at(x, y));
      }
    for (const auto& p : evaluated) {
      float T = 0.0f, D = 0.0f;
      if (kind == 1) {
        if (g.enemy_air_fleet_within_range_of_position(p, false, false, false, false, true)) {
          auto hits = g.enemy_air_fleet_position_list_within_range_of_position(p, false, false, false, false, true);
          for (const auto& q : hits->items()) T += share(off.item_at(q->x(), q->y()), p, q);
        }
        if (g.friendly_air_fleet_within_range_of_position(p, false, false, false, false, true)) {
          auto hits = g.friendly_air_fleet_position_list_within_range_of_position(p, false, false, false, false, true);
          for (const auto& q : hits->items()) D += share(def.item_at(q->x(), q->y()), p, q);
        }
      } else {
        // Only the naval defence starts with the power on the position itself; for land it begins
        // at 0.
        if (kind == 2) D = def.item_at(p->x(), p->y());
        auto around = g.calculate_range_list_from_position(p, 5, kind == 0 ? 1 : 2, kind == 2);
        for (const auto& q : around->items()) {
          ref<UNIT> u = c.unit_map()->item_at(q->x(), q->y());
          // Whatever passes this line is a real unit, since an empty tile is dropped in both
          // cases, so the id can be read next. Neutral units pass too, but then match neither the
          // enemy nor the friendly branch.
          if (kind == 0 ? !land_class(u) : (!u || u->type_id() != 2)) continue;
          const bool flier = u->id() == 7 || u->id() == 8;
          if (g.enemy_unit(u) && (kind == 2 || !flier))
            T += share(off.item_at(q->x(), q->y()), p, q);
          else if (g.friendly_unit(u) && (kind == 2 || !flier))
            D += share(def.item_at(q->x(), q->y()), p, q);
        }
      }
      t[static_cast<std::size_t>(p->y() * w + p->x())] = T;
      d[static_cast<std::size_t>(p->y() * w + p->x())] = D;
    }
    return {t, d};
  }

  // Works in two ways. With a threat map, a place is listed if its threat is greater than its
  // defence, highest threat first. With a null threat map the defence is not read, and adjacent
  // units decide, in plain scan order; position_type and unit_type are used only in this case.
  std::vector<std::pair<int, int>> threatened(bool ports, const MAP<float>* threat, const MAP<float>* defence,
                                              int position_type, int unit_type) {
    std::vector<std::pair<int, int>> list;
    std::vector<float> k;
    for (std::int32_t x = 0; x < w; ++x)
      for (std::int32_t y = 0; y < h; ++y) {
        if (!g.has_resource(at(x, y))) continue;
        ref<RESOURCE> r = c.resource_map()->item_at(x, y);
        if (!g.friendly_resource(r, at(x, y)) || !(ports ? port(r) : city(r))) continue;
        if (threat == nullptr) {
          if (g.adjacent_units(1, at(x, y), position_type, unit_type, true, true)) list.emplace_back(x, y);
          continue;
        }
        const float key = threat->item_at(x, y);
        if (!(key > defence->item_at(x, y))) continue;
        // The same insertion as in sorted(): equal threats stay in scan order.
        std::size_t i = 0;
        while (i < k.size() && !(k[i] < key)) ++i;
        k.insert(k.begin() + static_cast<long>(i), key);
        list.insert(list.begin() + static_cast<long>(i), {x, y});
      }
    return list;
  }
};

// These three are plain functions because sorted() takes a function pointer.
bool plain_land(const ref<UNIT>& u) { return std::dynamic_pointer_cast<LAND_UNIT>(u) != nullptr; }
bool plain_water(const ref<UNIT>& u) { return u->type_id() == 2; }
bool plain_amphibious(const ref<UNIT>& u) { return std::dynamic_pointer_cast<TRANSPORT>(u) && u->id() == 15; }

// A random map: land, sea and coast of several countries of both sides and
// neutrals, some not fully active; impassable and costly terrain; every kind
// of resource; units of every type with random values, headquarters with
// attached lists that also name units of other countries and empty tiles.
void random_world(WORLD& w, std::mt19937& rng) {
  // Gives 0 to n - 1, so n must not be 0. All draws come from the one generator, so adding or
  // moving a draw changes everything after it, and a seed then stands for another world.
  auto below = [&](std::uint32_t n) { return static_cast<std::int32_t>(rng() % n); };
  const std::int32_t W = 14, H = 10;
  const std::int32_t owners[] = {1, 2, 5, 6, 9, 12, 30};
  w.b.side(2, 2, below(2) ? 100 : 70);
  w.b.side(6, 1, below(2) ? 100 : 50);
  w.b.side(9, 1, 100);
  w.b.side(12, 2, 90);
  for (std::int32_t x = 0; x < W; ++x)
    for (std::int32_t y = 0; y < H; ++y) {
      // Six tiles in ten become land with a random owner; the rest are left as the builder made
      // them.
      const std::int32_t kind = below(10);
      if (kind < 6) {
        w.b.land(x, y, owners[below(7)]);
        if (below(8) == 0) w.b.tile(x, y).set_type_id(3);
        if (below(10) == 0) w.b.tile(x, y).set_edge_id(below(256));
        if (below(6) == 0) w.b.terrain(x, y, 1).set_movement_cost(below(4) - 1);
        if (below(6) == 0) w.b.resource(x, y, below(7), 1 + below(9));
      }
    }
  std::vector<UNIT*> hqs;
  // These are 45 tries and not 45 units, since an occupied tile is skipped. The skip also means
  // that no placed unit is replaced, so the pointers kept in hqs stay valid.
  for (int n = 0; n < 45; ++n) {
    const std::int32_t x = below(W), y = below(H);
    if (w.campaign().unit_map()->item_at(x, y)) continue;
    const std::int32_t id = below(16);
    UNIT& u = w.unit(x, y, id, owners[below(7)], below(9), below(9), below(7));
    // About one unit in five draws its controller anew, so that country and controller can differ
    // and a routine that reads the wrong one of the two shows up.
    u.set_control_id(below(5) == 0 ? owners[below(7)] : u.country_id());
    u.set_strength(1 + below(12));
    u.set_morale(static_cast<float>(below(200)) / 10.0f);
    u.set_experience(static_cast<float>(below(40)) / 10.0f);
    if (id == 0) {
      static_cast<HQ&>(u).set_hq_rating(below(10));
      hqs.push_back(&u);
    }
    // Some amphibious transports lose their cargo, which covers the key of 0 in the amphibious
    // list.
    if (id == 15 && below(4) == 0) static_cast<TRANSPORT&>(u).set_unit(nullptr);
  }
  for (UNIT* hq : hqs)
    for (int n = 0; n < 6; ++n) static_cast<HQ&>(*hq).attached_unit_list()->extend(at(below(W), below(H)));
  w.options->set_axis_ai(below(2) == 0);
  // The bonus runs from 0 to 1 in quarters, which a float holds exactly.
  w.options->set_computer_experience_bonus(static_cast<float>(below(5)) * 0.25f);
}

std::vector<float> cells(const ref<MAP<float>>& m) { return m->cells(); }

TEST(AiThreatPicture, MatchesPlainVersionOnRandomMaps) {
  // How often each map and list came out non-empty, so that the comparison
  // is not one of empty maps.
  int seen[12] = {};
  auto any = [](const std::vector<float>& v) {
    for (float f : v)
      if (f != 0.0f) return true;
    return false;
  };
  // Seeds are fixed, so the same worlds come up on each run, and the trace names the seed of a
  // failing one. Even seeds let the Axis move and odd seeds the Allies.
  for (std::uint32_t seed = 1; seed <= 60; ++seed) {
    SCOPED_TRACE(seed);
    std::mt19937 rng(seed);
    WORLD w(14, 10);
    random_world(w, rng);
    GAME& g = w.start(seed % 2 == 0);
    PLAIN plain{g, w.campaign(), 14, 10};
    g.calculate_offensive_power_map();
    g.calculate_defensive_power_map();
    // Compared exactly and with ASSERT: the lists and tactical maps below are built on these maps,
    // so after a difference here the test stops instead of reporting errors that merely follow
    // from it.
    ASSERT_EQ(cells(g.offensive_power_map()), plain.power(true));
    ASSERT_EQ(cells(g.defensive_power_map()), plain.power(false));

    g.calculate_sorted_offensive_land_unit_list();
    g.calculate_sorted_defensive_land_unit_list();
    g.calculate_sorted_offensive_naval_unit_list();
    g.calculate_sorted_defensive_naval_unit_list();
    g.calculate_sorted_amphibious_transport_list();
    EXPECT_EQ(cells_of(*g.sorted_offensive_land_unit_list()),
              plain.sorted(plain_land, g.offensive_power_map().get()));
    EXPECT_EQ(cells_of(*g.sorted_defensive_land_unit_list()),
              plain.sorted(plain_land, g.defensive_power_map().get()));
    EXPECT_EQ(cells_of(*g.sorted_offensive_naval_unit_list()),
              plain.sorted(plain_water, g.offensive_power_map().get()));
    EXPECT_EQ(cells_of(*g.sorted_defensive_naval_unit_list()),
              plain.sorted(plain_water, g.defensive_power_map().get()));
    EXPECT_EQ(cells_of(*g.sorted_amphibious_transport_list()), plain.sorted(plain_amphibious, nullptr));

    g.calculate_tactical_land_maps();
    g.calculate_tactical_air_maps();
    g.calculate_tactical_naval_maps();
    const auto land = plain.tactical(0);
    const auto air = plain.tactical(1);
    const auto naval = plain.tactical(2);
    EXPECT_EQ(cells(g.tactical_land_threat_map()), land.first);
    EXPECT_EQ(cells(g.tactical_land_defence_map()), land.second);
    EXPECT_EQ(cells(g.tactical_air_threat_map()), air.first);
    EXPECT_EQ(cells(g.tactical_air_defence_map()), air.second);
    EXPECT_EQ(cells(g.tactical_naval_threat_map()), naval.first);
    EXPECT_EQ(cells(g.tactical_naval_defence_map()), naval.second);
    seen[0] += any(land.first);
    seen[1] += any(land.second);
    seen[2] += any(air.first);
    seen[3] += any(air.second);
    seen[4] += any(naval.first);
    seen[5] += any(naval.second);

    // Four of these six lists compare threat with defence, so the tactical maps must be calculated
    // before. The city-by-naval and port-by-land lists go by adjacency, which is why their plain
    // calls pass null maps.
    g.calculate_sorted_threatened_city_by_land_list();
    g.calculate_sorted_threatened_city_by_air_list();
    g.calculate_sorted_threatened_city_by_naval_list();
    g.calculate_sorted_threatened_port_by_land_list();
    g.calculate_sorted_threatened_port_by_air_list();
    g.calculate_sorted_threatened_port_by_naval_list();
    EXPECT_EQ(cells_of(*g.sorted_threatened_city_by_land_list()),
              plain.threatened(false, g.tactical_land_threat_map().get(), g.tactical_land_defence_map().get(), 0, 0));
    EXPECT_EQ(cells_of(*g.sorted_threatened_city_by_air_list()),
              plain.threatened(false, g.tactical_air_threat_map().get(), g.tactical_air_defence_map().get(), 0, 0));
    EXPECT_EQ(cells_of(*g.sorted_threatened_city_by_naval_list()), plain.threatened(false, nullptr, nullptr, 1, 2));
    EXPECT_EQ(cells_of(*g.sorted_threatened_port_by_land_list()), plain.threatened(true, nullptr, nullptr, 2, 1));
    EXPECT_EQ(cells_of(*g.sorted_threatened_port_by_air_list()),
              plain.threatened(true, g.tactical_air_threat_map().get(), g.tactical_air_defence_map().get(), 0, 0));
    EXPECT_EQ(cells_of(*g.sorted_threatened_port_by_naval_list()),
              plain.threatened(true, g.tactical_naval_threat_map().get(), g.tactical_naval_defence_map().get(), 0, 0));
    seen[6] += !g.sorted_threatened_city_by_land_list()->is_empty();
    seen[7] += !g.sorted_threatened_city_by_air_list()->is_empty();
    seen[8] += !g.sorted_threatened_city_by_naval_list()->is_empty();
    seen[9] += !g.sorted_threatened_port_by_land_list()->is_empty();
    seen[10] += !g.sorted_threatened_port_by_air_list()->is_empty();
    seen[11] += !g.sorted_threatened_port_by_naval_list()->is_empty();
  }
  // Each of the twelve maps and lists must have held something for at least 4 of the 60 seeds. If
  // a change to random_world makes one too rare, this fails even though the comparisons still
  // match.
  for (int i = 0; i < 12; ++i) EXPECT_GT(seen[i], 3) << "map or list " << i;
}

}  // namespace
}  // namespace qv7
