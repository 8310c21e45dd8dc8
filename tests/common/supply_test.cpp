// Supply fills, headquarters attachment and the supply of a side, on small
// hand-made maps. Unless a test says otherwise every tile is land of cost 1
// owned and held by the United Kingdom (country 1, Allied), so a walk down a
// column costs one per row.

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "common/core/failure.hpp"
#include "common/core/linked_list.hpp"
#include "common/core/map.hpp"
#include "common/model/hq.hpp"
#include "common/model/map_position.hpp"
#include "common/model/resource.hpp"
#include "common/model/terrain.hpp"
#include "common/model/weather.hpp"
#include "tests/support/rules_fixture.hpp"

namespace qv7 {
namespace {

using test::at;
using POSITIONS = std::vector<std::pair<std::int32_t, std::int32_t>>;

// Lays out the map a test runs on and places units, resources and terrain on it. Each placing
// helper returns a reference, so a test can adjust the piece and read it back after the
// calculation. Nothing is computed while the map is being built: supply changes only when a test
// calls a method of game(), so whatever should count must be in place before that call. Units,
// resources and terrain go into separate maps, so one position can carry a corps, a city and a
// terrain piece together.
class SupplyMap : public test::RULES_FIXTURE {
 public:
  // By default the Axis is on move. SideShipsRunDownWhenTheirSideHasMoved also passes false, to
  // see Allied ships keep their supply.
  SupplyMap(std::int32_t w, std::int32_t h, bool axis_turn = true) : RULES_FIXTURE(w, h, axis_turn) {}

  // A negative control_id means that the unit is commanded by its own country. Giving another one
  // splits the two: corps(2, 1, 2, 1) is a French corps under the command of the United Kingdom.
  // The default unit_id 1 is a plain corps, while 7 makes an air fleet.
  LAND_UNIT& corps(std::int32_t x, std::int32_t y, std::int32_t country_id = 1, std::int32_t control_id = -1,
                   std::int32_t unit_id = 1) {
    auto u = std::make_shared<LAND_UNIT>();
    u->make(1, unit_id, country_id, control_id < 0 ? country_id : control_id, 0, 0);
    // The map shares ownership of the unit, which is why the reference returned below outlives the
    // local pointer.
    campaign().unit_map()->put_at(u, x, y);
    return *u;
  }
  HQ& hq(std::int32_t x, std::int32_t y, std::int32_t supply, std::int32_t mode = 0, std::int32_t country_id = 1,
         std::int32_t control_id = -1) {
    auto u = std::make_shared<HQ>();
    u->make(1, 0, country_id, control_id < 0 ? country_id : control_id, 0, 0);
    u->set_supply(supply);
    u->set_mode(mode);
    // Units that take their rating from a headquarters show this 7 in hq_rating(), and untouched
    // ones show 0, so the tests can tell the two apart.
    u->set_hq_rating(7);
    campaign().unit_map()->put_at(u, x, y);
    return *u;
  }
  UNIT& ship(std::int32_t x, std::int32_t y, std::int32_t unit_id, std::int32_t supply, std::int32_t country_id = 1,
             std::int32_t control_id = -1) {
    auto u = std::make_shared<UNIT>();
    u->make(2, unit_id, country_id, control_id < 0 ? country_id : control_id, 0, 0);
    u->set_supply(supply);
    campaign().unit_map()->put_at(u, x, y);
    return *u;
  }
  // The kinds used here are 0 for a port, 2 for a mine and 3 for a city. A port supplies ships as
  // well as land units, and a mine supplies nobody.
  RESOURCE& resource(std::int32_t x, std::int32_t y, std::int32_t kind, std::int32_t strength) {
    auto r = std::make_shared<RESOURCE>();
    r->set_id(kind);
    r->set_strength(strength);
    campaign().resource_map()->put_at(r, x, y);
    return *r;
  }
  // The cost given here comes on top of the 1 that a bare tile costs: with cost 2 a step into the
  // tile takes 3, so a corps two steps from a source of strength 6 gets 6 - 1 - 3 = 2. A cost of
  // -1 makes the tile impassable.
  TERRAIN& terrain(std::int32_t x, std::int32_t y, std::int32_t cost) {
    auto t = std::make_shared<TERRAIN>();
    t->set_movement_cost(cost);
    campaign().terrain_map()->put_at(t, x, y);
    return *t;
  }
  // Both corners are included, so water(3, 3, 14, 3) is a single row of twelve tiles. The tiles
  // get no edges and country 0 as owner and controller.
  void water(std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1) {
    for (std::int32_t x = x0; x <= x1; ++x)
      for (std::int32_t y = y0; y <= y1; ++y) set_tile(x, y, 2, 0, 0, 0);
  }
  // The range is a path cost, not a number of tiles, and its limit is included: with range 3 a
  // unit at cost 3 is in range and one at cost 4 is not.
  void attachment_rules(std::int32_t country_id, std::int32_t slots, std::int32_t range) {
    country(country_id).set_max_hq_attachments(slots);
    country(country_id).set_max_hq_attachment_range(range);
  }
};

// Keeps the order of the list and its duplicates, so a comparison also checks the order in which
// the walk met the units and how often.
POSITIONS positions(const POSITION_LIST& list) {
  POSITIONS out;
  for (const auto& p : list.items()) out.emplace_back(p->x(), p->y());
  return out;
}

// ---- Land supply from a source --------------------------------------------

TEST(Supply, SourceOffersStrengthLessPathCost) {
  SupplyMap f(5, 12);
  f.resource(2, 0, 3, 8);
  LAND_UNIT& on_source = f.corps(2, 0);
  LAND_UNIT& three_out = f.corps(2, 3);
  LAND_UNIT& eight_out = f.corps(2, 8);
  // The offer here is 8 - 2 = 6, less than the 7 the corps already has.
  LAND_UNIT& rich = f.corps(2, 2);
  rich.set_supply(7);
  LAND_UNIT& german = f.corps(2, 1, 5);
  f.game().calculate_land_unit_supply(false, at(2, 0));
  EXPECT_EQ(on_source.supply(), 8);
  EXPECT_EQ(three_out.supply(), 5);
  EXPECT_EQ(eight_out.supply(), 0);  // 8 - 8 is no raise
  EXPECT_EQ(rich.supply(), 7);       // supply is only ever raised
  EXPECT_EQ(german.supply(), 0);     // the other side's
}

// For a headquarters the offer only decides whether it is supplied at all; the amount then depends
// on the strength of the source. Strength 5 at cost 3 offers 2, which beats 0, and gives 8.
// Strength 6 at cost 5 offers just 1 and still gives 10.
TEST(Supply, HeadquartersFromSourceGetEightOrTen) {
  struct CASE {
    std::int32_t strength;
    std::int32_t distance;
    std::int32_t before;
    std::int32_t after;
  };
  // The last three cases test the comparison with the supply already there. Strength 9 at cost 0
  // offers 9, beats 8 and gives 10; at cost 1 it offers 8, which is no raise, so the 8 stays.
  // Strength 3 at cost 3 offers 0 and gives nothing.
  for (const CASE& c : {CASE{5, 3, 0, 8}, CASE{6, 5, 0, 10}, CASE{9, 0, 8, 10}, CASE{9, 1, 8, 8}, CASE{3, 3, 0, 0}}) {
    SupplyMap f(5, 8);
    f.resource(2, 0, 4, c.strength);
    HQ& hq = f.hq(2, c.distance, c.before);
    f.game().calculate_land_unit_supply(false, at(2, 0));
    EXPECT_EQ(hq.supply(), c.after) << "strength " << c.strength << " at " << c.distance;
  }
}

TEST(Supply, SourceSharesWithOtherCountriesByCooperationOrControl) {
  // France (2) is Allied like the United Kingdom; Germany (5) is Axis.
  struct CASE {
    const char* what;
    std::int32_t tile_owner;
    bool owner_cooperative;
    bool controller_cooperative;
    bool unit_cooperative;
    std::int32_t unit_control;
    bool supplied;
  };
  const CASE cases[] = {
      {"neither cooperative", 1, false, false, false, 2, false},
      {"both cooperative", 1, true, false, true, 2, true},
      {"only the unit cooperative", 1, false, false, true, 2, false},
      {"commanded by the source's controller", 1, false, false, false, 1, true},
      {"occupied, cooperative controller", 5, false, true, true, 2, true},
      {"occupied, controller not cooperative", 5, false, false, true, 2, false},
  };
  for (const CASE& c : cases) {
    SupplyMap f(5, 8);
    f.resource(2, 0, 3, 6);
    // Only the owner changes. The tile stays under the control of the United Kingdom, which makes
    // owner 5 an occupied source.
    f.tile(2, 0).set_country_id(c.tile_owner);
    f.country(c.tile_owner).set_cooperative(c.owner_cooperative);
    // With owner 1, owner and controller are the same country, and a second write would wipe out
    // the flag just set: "both cooperative" would end up with a source that is not cooperative.
    if (c.tile_owner != 1) f.country(1).set_cooperative(c.controller_cooperative);
    f.country(2).set_cooperative(c.unit_cooperative);
    LAND_UNIT& french = f.corps(2, 1, 2, c.unit_control);
    f.game().calculate_land_unit_supply(false, at(2, 0));
    // The corps stands one step from a source of strength 6, so it gets 5 when the source shares
    // with it.
    EXPECT_EQ(french.supply(), c.supplied ? 5 : 0) << c.what;
  }
}

TEST(Supply, LandFillIsBoundedByTerrainControlActivationAndEdges) {
  // A column of land from the source at (2, 0); each case spoils (2, 2) or
  // the step into it, and the corps at (2, 2) gets 6 - 2 or nothing. The
  // diagonal detours are water.
  struct CASE {
    const char* what;
    void (*spoil)(SupplyMap&);
    std::int32_t supply;
  };
  const CASE cases[] = {
      {"open", [](SupplyMap&) {}, 4},
      {"impassable terrain", [](SupplyMap& f) { f.terrain(2, 2, -1); }, 0},
      {"costly terrain", [](SupplyMap& f) { f.terrain(2, 2, 2); }, 2},
      {"held by the Axis", [](SupplyMap& f) { f.tile(2, 2).set_control_id(5); }, 0},
      {"owner not fully active, other controller",
       [](SupplyMap& f) {
         f.tile(2, 2).set_country_id(2);
         f.tile(2, 2).set_control_id(2);
         f.country(2).set_activation(50);
       },
       0},
      {"owner not fully active, same controller",
       [](SupplyMap& f) {
         f.tile(2, 2).set_country_id(2);
         f.country(2).set_activation(50);
       },
       4},
      {"river edges close the step south", [](SupplyMap& f) { f.tile(2, 1).set_edge_id((1 << 4) | (1 << 10)); }, 0},
      {"edges of a coast tile close the land step",
       [](SupplyMap& f) { f.set_tile(2, 1, 3, (1 << 4) | (1 << 10)); }, 0},
      {"a coast tile is entered whatever the edges",
       [](SupplyMap& f) {
         f.tile(2, 1).set_edge_id((1 << 4) | (1 << 10));
         f.set_tile(2, 2, 3);
       },
       4},
      {"an enemy unit does not stop supply", [](SupplyMap& f) { f.corps(2, 1, 5, 5); }, 4},
  };
  for (const CASE& c : cases) {
    SupplyMap f(5, 6);
    // Water on both sides leaves column 2 as the only way south. Without it the walk could go
    // round a spoiled (2, 1) and the corps would still be supplied.
    f.water(0, 0, 1, 5);
    f.water(3, 0, 4, 5);
    f.resource(2, 0, 3, 6);
    LAND_UNIT& corps = f.corps(2, 2, 1);
    // Runs after the column is built, since a case may replace whole tiles that the setup has
    // already laid.
    c.spoil(f);
    f.game().calculate_land_unit_supply(false, at(2, 0));
    EXPECT_EQ(corps.supply(), c.supply) << c.what;
  }
}

TEST(Supply, LandFillFindsTheCheapestPath) {
  // Straight south through a costly tile first, then round it: the corps
  // ends with the offer of the cheaper detour.
  SupplyMap f(5, 6);
  f.resource(2, 0, 3, 8);
  // Through (2, 1) the path costs 5 + 1 = 6 and offers 2; round it the path costs 3 and offers 5.
  // The fill must therefore accept a cheaper visit to a position it has already reached.
  f.terrain(2, 1, 4);
  LAND_UNIT& corps = f.corps(2, 2);
  f.game().calculate_land_unit_supply(false, at(2, 0));
  EXPECT_EQ(corps.supply(), 5);  // (3, 0), (3, 1), (2, 2)
}

// ---- Headquarters --------------------------------------------------------------

TEST(Supply, HeadquartersSupplyAttachAndRate) {
  struct CASE {
    std::int32_t mode;
    POSITIONS attached;
    std::vector<std::int32_t> ratings;
    POSITIONS in_range;
  };
  const CASE cases[] = {
      {0, {{2, 1}, {2, 2}}, {7, 7, 0}, {{2, 3}}},
      {2, {}, {7, 7, 7}, {{2, 1}, {2, 2}, {2, 3}}},
  };
  for (const CASE& c : cases) {
    SupplyMap f(5, 12);
    f.attachment_rules(1, 2, 3);
    HQ& hq = f.hq(2, 0, 7, c.mode);
    LAND_UNIT* corps[] = {&f.corps(2, 1), &f.corps(2, 2), &f.corps(2, 3)};
    // Costs 7 and 8 against a supply of 7 would leave 0 and -1; both corps stay at 0, so an offer
    // below zero never reaches a unit.
    LAND_UNIT& far = f.corps(2, 7);
    LAND_UNIT& beyond = f.corps(2, 8);
    LAND_UNIT& french = f.corps(4, 0, 2);
    // Both flags are needed for the French corps at (4, 0), one step east, to draw 7 - 1 = 6. They
    // do not open attachment to it.
    f.country(1).set_cooperative(true);
    f.country(2).set_cooperative(true);
    f.game().calculate_land_unit_supply_and_rating_from_hq(false, at(2, 0));
    EXPECT_EQ(positions(*hq.attached_unit_list()), c.attached) << "mode " << c.mode;
    EXPECT_EQ(positions(*hq.attachment_range_list()), c.in_range) << "mode " << c.mode;
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(corps[i]->supply(), 6 - i) << "mode " << c.mode;
      EXPECT_EQ(corps[i]->hq_rating(), c.ratings[i]) << "mode " << c.mode << " corps " << i;
    }
    EXPECT_EQ(far.supply(), 0);
    EXPECT_EQ(beyond.supply(), 0);
    EXPECT_EQ(hq.supply(), 7);
    // A French corps of the same side draws supply but is not taken.
    EXPECT_EQ(french.supply(), 6);
    EXPECT_EQ(french.hq_rating(), 0);
  }
}

TEST(Supply, HeadquartersLeaveUnitsOfAnotherHeadquarters) {
  SupplyMap f(5, 8);
  f.attachment_rules(1, 4, 4);
  HQ& first = f.hq(2, 0, 8);
  HQ& other = f.hq(4, 5, 8);
  LAND_UNIT& corps = f.corps(2, 2);
  // Puts the corps on the list of the other headquarters before the fill. The first one has free
  // slots and the corps is within its range, yet it may only list it; supply is given all the
  // same, 8 - 2 = 6.
  other.attached_unit_list()->extend(at(2, 2));
  f.game().calculate_land_unit_supply_and_rating_from_hq(false, at(2, 0));
  EXPECT_TRUE(first.attached_unit_list()->is_empty());
  EXPECT_EQ(corps.hq_rating(), 0);
  EXPECT_EQ(corps.supply(), 6);
  EXPECT_EQ(positions(*first.attachment_range_list()), (POSITIONS{{2, 2}}));
}

// Compares three routines on one map. The potential list holds each eligible unit in range,
// attached or not. The routine for one position leaves out units already attached and appends to
// the list it finds. The routine for a side empties the list first.
TEST(Supply, AttachmentRangeLists) {
  SupplyMap f(5, 12);
  f.attachment_rules(1, 4, 3);
  HQ& hq = f.hq(2, 0, 9);
  f.corps(2, 1);                  // attached below
  f.corps(2, 3, 1, -1, 7);        // an air fleet, cost 3
  f.corps(2, 4);                  // cost 4: out of range
  f.corps(4, 0, 2);               // French
  f.hq(0, 0, 5);                  // another headquarters
  f.ship(1, 0, 10, 5);            // ships never count
  f.set_tile(1, 0, 3);
  hq.attached_unit_list()->extend(at(2, 1));
  // A marker that lies outside the 5 by 12 map, so no walk can add it. Its presence or absence
  // later shows whether a routine kept the old entries or cleared them.
  hq.attachment_range_list()->extend(at(9, 9));

  auto potential = f.game().calculate_potential_hq_attachment_list_from_position(false, at(2, 0));
  EXPECT_EQ(positions(*potential), (POSITIONS{{2, 1}, {2, 3}}));

  f.game().calculate_hq_attachment_range_list_from_position(false, at(2, 0));
  EXPECT_EQ(positions(*hq.attachment_range_list()), (POSITIONS{{9, 9}, {2, 3}}));

  // The side-wide routine clears first, and skips a headquarters whose
  // controller is of the other side.
  HQ& captured = f.hq(4, 8, 9, 0, 1, 5);
  captured.attachment_range_list()->extend(at(9, 9));
  f.game().calculate_allied_hq_attachment_range_lists();
  EXPECT_EQ(positions(*hq.attachment_range_list()), (POSITIONS{{2, 3}}));
  EXPECT_EQ(positions(*captured.attachment_range_list()), (POSITIONS{{9, 9}}));
  f.game().calculate_axis_hq_attachment_range_lists();
  EXPECT_TRUE(captured.attachment_range_list()->is_empty());
}

// Fixes that the list is not made unique, so code that counts its entries may count a unit twice.
TEST(Supply, PositionReachedTwiceIsListedTwice) {
  // (2, 2) leaves the queue first at cost 4 through the costly (2, 1), then
  // at cost 3 round it; both visits are within the range.
  SupplyMap f(5, 6);
  // Range 4 is the smallest that admits both visits; with 3 the visit at cost 4 would drop out.
  // The 0 slots show that listing does not depend on a free slot.
  f.attachment_rules(1, 0, 4);
  HQ& hq = f.hq(2, 0, 9);
  f.terrain(2, 1, 2);
  f.corps(2, 2);
  f.game().calculate_hq_attachment_range_list_from_position(false, at(2, 0));
  EXPECT_EQ(positions(*hq.attachment_range_list()), (POSITIONS{{2, 2}, {2, 2}}));
}

// ---- Naval supply --------------------------------------------------------------

// The port at (1, 3) on a coast tile of the United Kingdom; with open set,
// sea of cost 1 fills the columns from 2 eastwards, otherwise only row 3
// from column 3 on is sea, a channel whose mouth is (3, 3). Along row 3 a
// step east crosses two columns: (3, 3) costs 1, (5, 3) 2, (7, 3) 3.
class PortMap : public SupplyMap {
 public:
  PortMap(bool open, std::int32_t strength) : SupplyMap(15, 8) {
    if (open)
      water(2, 0, 14, 7);
    else
      water(3, 3, 14, 3);
    set_tile(1, 3, 3);
    resource(1, 3, 0, strength);
  }
};

// A port offers 10 less the path cost whatever its strength; the strength only limits how far the
// offer reaches. With strength 5 the ship at cost 3 gets 7, and the one at cost 6 gets nothing,
// although 10 - 6 would be 4.
TEST(Supply, PortSuppliesShipsWithinItsStrength) {
  PortMap f(true, 5);
  UNIT& in_port = f.ship(1, 3, 10, 0);
  UNIT& three_out = f.ship(7, 3, 10, 4);
  UNIT& rich = f.ship(6, 4, 9, 8);  // cost 3 as well
  UNIT& six_out = f.ship(13, 3, 10, 0);
  // Unit type 15 is passed over by the port even at cost 1, while the transport, type 14, is
  // supplied like a warship.
  UNIT& amphibious = f.ship(3, 3, 15, 2);
  UNIT& transport = f.ship(2, 3, 14, 2);
  UNIT& french = f.ship(2, 4, 10, 2, 2);
  UNIT& german = f.ship(4, 3, 10, 2, 5);
  f.game().calculate_naval_unit_supply(false, at(1, 3));
  EXPECT_EQ(in_port.supply(), 10);
  EXPECT_EQ(three_out.supply(), 7);
  EXPECT_EQ(rich.supply(), 8);
  EXPECT_EQ(six_out.supply(), 0);
  EXPECT_EQ(amphibious.supply(), 2);
  EXPECT_EQ(transport.supply(), 9);
  EXPECT_EQ(french.supply(), 2);  // neither country cooperative
  EXPECT_EQ(german.supply(), 2);
}

TEST(Supply, PortSharesWithOtherCountriesByActivationAndCooperation) {
  // A French cruiser next to the port (1, 3), owned by `owner` and held by
  // the United Kingdom.
  struct CASE {
    const char* what;
    std::int32_t owner;
    std::int32_t owner_activation;
    bool owner_cooperative;
    bool controller_cooperative;
    bool ship_cooperative;
    std::int32_t ship_control;
    bool supplied;
  };
  // A ship of another country needs a fully active owner, its own country cooperative, and either
  // the owner or the controller cooperative. Being commanded by the port's controller replaces all
  // of these, as the fourth case shows with activation 50 and no cooperation.
  const CASE cases[] = {
      {"both cooperative", 1, 100, true, true, true, 2, true},
      {"ship's country not cooperative", 1, 100, true, true, false, 2, false},
      {"owner not fully active", 1, 50, true, true, true, 2, false},
      {"commanded by the port's controller", 1, 50, false, false, false, 1, true},
      {"occupied by a cooperative controller", 5, 100, false, true, true, 2, true},
      {"cooperative owner, occupied", 5, 100, true, false, true, 2, true},
      {"owner and controller not cooperative", 5, 100, false, false, true, 2, false},
  };
  for (const CASE& c : cases) {
    PortMap f(true, 5);
    f.tile(1, 3).set_country_id(c.owner);
    f.country(c.owner).set_activation(c.owner_activation);
    f.country(c.owner).set_cooperative(c.owner_cooperative);
    if (c.owner != 1) f.country(1).set_cooperative(c.controller_cooperative);
    f.country(2).set_cooperative(c.ship_cooperative);
    UNIT& french = f.ship(3, 3, 10, 2, 2, c.ship_control);
    f.game().calculate_naval_unit_supply(false, at(1, 3));
    // One step from the port the offer is 10 - 1 = 9; a ship that is refused keeps the 2 it
    // started with.
    EXPECT_EQ(french.supply(), c.supplied ? 9 : 2) << c.what;
  }
}

// Edge bits that close a step at sea in all eight directions.
constexpr std::int32_t closed_at_sea = (1 << 0) | (1 << 2) | (1 << 4) | (1 << 6) | (1 << 8) | (1 << 14);

// A blocked route leaves the cruiser at its starting supply of 2, so 2 in the table means that no
// offer arrived.
TEST(Supply, SeaRouteClosedByEnemyShipsResourcesAndEdges) {
  // The cruiser at (7, 3) in the channel gets 10 - 3 when the route is open.
  struct CASE {
    const char* what;
    void (*block)(PortMap&);
    std::int32_t supply;
  };
  const CASE cases[] = {
      {"open", [](PortMap&) {}, 7},
      {"enemy ship in the mouth", [](PortMap& f) { f.ship(3, 3, 9, 5, 5); }, 2},
      {"friendly ship in the mouth", [](PortMap& f) { f.ship(3, 3, 9, 5, 2); }, 7},
      {"friendly coastal city in the mouth",
       [](PortMap& f) {
         f.set_tile(3, 3, 3);
         f.resource(3, 3, 3, 5);
       },
       2},
      {"friendly port in the mouth",
       [](PortMap& f) {
         f.set_tile(3, 3, 3);
         f.resource(3, 3, 0, 5);
       },
       7},
      {"enemy coast in the mouth", [](PortMap& f) { f.set_tile(3, 3, 3, 0, 5, 5); }, 2},
      {"edges of a tile entered from open water",
       [](PortMap& f) { f.tile(7, 3).set_edge_id(closed_at_sea); },
       2},
      {"edges of a tile entered from the coast are not read",
       [](PortMap& f) { f.tile(3, 3).set_edge_id(closed_at_sea); },
       7},
  };
  for (const CASE& c : cases) {
    // The narrow channel is what makes the cases work: in open sea the fill would pass round a
    // blocked mouth and the cruiser would still get its 7.
    PortMap f(false, 5);
    UNIT& cruiser = f.ship(7, 3, 10, 2);
    c.block(f);
    f.game().calculate_naval_unit_supply(false, at(1, 3));
    EXPECT_EQ(cruiser.supply(), c.supply) << c.what;
  }
}

// ---- Supply of a side -----------------------------------------------------------

TEST(Supply, SideLandUnitsStartFromNothing) {
  // A city of strength 6 at (2, 0), a mine at (2, 11) and a headquarters at
  // (2, 6) that no source reaches.
  SupplyMap f(5, 12);
  f.attachment_rules(1, 5, 3);
  f.resource(2, 0, 3, 6);
  f.resource(2, 11, 2, 9);
  LAND_UNIT& near_city = f.corps(2, 1);
  near_city.set_supply(9);
  near_city.set_hq_rating(4);
  // The city is at cost 6 and offers 6 - 6 = 0, so this headquarters stays without a source. The
  // side routine still gives it 5, from which the corps at cost 2 gets 3.
  HQ& hq = f.hq(2, 6, 0);
  LAND_UNIT& near_hq = f.corps(2, 8);
  // Next to the mine, which would offer 8 if it were a source. Its cost of 4 from the headquarters
  // is beyond the attachment range of 3, so it draws supply but no rating.
  LAND_UNIT& near_mine = f.corps(2, 10);
  // Five rows below the headquarters, so at least cost 5 away: the offer is used up and the reset
  // value 0 remains.
  LAND_UNIT& lost = f.corps(0, 11);
  lost.set_supply(9);
  LAND_UNIT& german = f.corps(4, 11, 5);
  german.set_supply(6);
  f.game().calculate_allied_supply();
  EXPECT_EQ(near_city.supply(), 5);
  EXPECT_EQ(near_city.hq_rating(), 0);
  EXPECT_EQ(hq.supply(), 5);
  EXPECT_EQ(near_hq.supply(), 3);
  EXPECT_EQ(near_hq.hq_rating(), 7);
  EXPECT_EQ(near_mine.supply(), 1);  // from the headquarters at cost 4
  EXPECT_EQ(near_mine.hq_rating(), 0);
  EXPECT_EQ(lost.supply(), 0);
  EXPECT_EQ(german.supply(), 6);
  EXPECT_EQ(positions(*hq.attached_unit_list()), (POSITIONS{{2, 8}}));
  EXPECT_TRUE(hq.attachment_range_list()->is_empty());
}

// One port feeds both fills by different rules: the corps at cost 2 gets strength less cost, 5 - 2
// = 3, and the cruiser at cost 1 gets 10 - 1 = 9.
TEST(Supply, SidePortSuppliesLandUnitsAndShips) {
  PortMap f(true, 5);
  LAND_UNIT& corps = f.corps(1, 1);
  UNIT& cruiser = f.ship(3, 3, 10, 0);
  f.game().calculate_allied_supply();
  EXPECT_EQ(corps.supply(), 3);
  EXPECT_EQ(cruiser.supply(), 9);
}

TEST(Supply, SideShipsRunDownWhenTheirSideHasMoved) {
  struct CASE {
    const char* what;
    std::int32_t unit_id;
    std::int32_t before;
    bool on_move;
    bool weather;
    std::int32_t zone_condition;  // -1: outside every zone
    std::int32_t after;
  };
  // The loss is 1 for the cruiser and for the amphibious transport, 2 for the latter in a storm
  // with weather on, and nothing for the submarine. It stops at 0: supply 1 in a storm ends at 0,
  // not -1.
  const CASE cases[] = {
      {"cruiser", 10, 3, false, false, -1, 2},
      {"cruiser without supply", 10, 0, false, false, -1, 0},
      {"cruiser on move", 10, 3, true, false, -1, 3},
      {"submarine", 12, 3, false, false, -1, 3},
      {"amphibious transport in a storm", 15, 3, false, true, 1, 1},
      {"amphibious transport in a storm, supply 1", 15, 1, false, true, 1, 0},
      {"amphibious transport in calm water", 15, 3, false, true, 0, 2},
      {"amphibious transport outside every zone", 15, 3, false, true, -1, 2},
      {"amphibious transport, weather off", 15, 3, false, false, 1, 2},
      {"amphibious transport on move", 15, 3, true, true, 1, 3},
  };
  for (const CASE& c : cases) {
    SupplyMap f(4, 4, !c.on_move);
    // With sea everywhere and no port, nothing can refill the ship, so any change comes from the
    // running down alone.
    f.water(0, 0, 3, 3);
    f.options().set_weather(c.weather);
    auto zones = std::make_shared<GAME_LIST<ref<WEATHER>>>();
    auto zone = std::make_shared<WEATHER>();
    zone->set_secondary(c.zone_condition < 0 ? 0 : c.zone_condition);
    zones->extend(zone);
    f.campaign().set_weather_zone_list(zones);
    // The weather map holds the number of a zone, and 1 picks the only one in the list. For -1 the
    // tile is left unset, so the condition stored in the zone plays no part.
    if (c.zone_condition >= 0) f.campaign().weather_map()->put_at(1, 2, 2);
    UNIT& ship = f.ship(2, 2, c.unit_id, c.before);
    f.game().calculate_allied_supply();
    EXPECT_EQ(ship.supply(), c.after) << c.what;
  }
}

TEST(Supply, SideHeadquartersKeepOrRebuildAttachments) {
  // The headquarters at (2, 0) starts with supply 3 and the corps at cost 2
  // and cost 4 attached; its fill after the reset runs with supply 5.
  struct CASE {
    std::int32_t mode;
    POSITIONS attached;
    std::int32_t near_rating;
    std::int32_t far_rating;
    POSITIONS in_range;
  };
  const CASE cases[] = {
      {0, {{2, 2}, {2, 4}}, 7, 7, {}},
      {1, {{2, 2}, {2, 4}}, 0, 7, {}},
      {2, {{2, 2}}, 0, 7, {{2, 4}}},
  };
  // Supply is the same in each mode, 5 - 2 = 3 and 5 - 4 = 1; the mode decides only the lists and
  // ratings. In mode 2 the far corps moves from the attached list to the range list.
  for (const CASE& c : cases) {
    SupplyMap f(5, 8);
    f.attachment_rules(1, 5, 5);
    HQ& hq = f.hq(2, 0, 3, c.mode);
    LAND_UNIT& near = f.corps(2, 2);
    LAND_UNIT& far = f.corps(2, 4);
    hq.attached_unit_list()->extend(at(2, 2));
    hq.attached_unit_list()->extend(at(2, 4));
    // No unit stands at (3, 3). The entry must be gone afterwards in every mode, which shows that
    // the range list is built anew.
    hq.attachment_range_list()->extend(at(3, 3));
    f.game().calculate_allied_supply();
    EXPECT_EQ(positions(*hq.attached_unit_list()), c.attached) << "mode " << c.mode;
    EXPECT_EQ(near.hq_rating(), c.near_rating) << "mode " << c.mode;
    EXPECT_EQ(far.hq_rating(), c.far_rating) << "mode " << c.mode;
    EXPECT_EQ(positions(*hq.attachment_range_list()), c.in_range) << "mode " << c.mode;
    EXPECT_EQ(hq.supply(), 5);
    EXPECT_EQ(near.supply(), 3);
    EXPECT_EQ(far.supply(), 1);
  }
}

TEST(Supply, HeadquartersFillsRunInScanOrder) {
  // The city at (2, 0) belongs to France, not fully active, so its supply
  // stays on the rows held by the United Kingdom (0 and 1); the rows below
  // are held by France. The headquarters at (2, 1) gets 10 from the city,
  // raises the one at (2, 4) to 7 and takes the corps between them before
  // the later headquarters comes to it.
  SupplyMap f(5, 12);
  f.attachment_rules(1, 5, 5);
  f.resource(2, 0, 3, 6);
  f.tile(2, 0).set_country_id(2);
  f.country(2).set_activation(50);
  for (std::int32_t x = 0; x < 5; ++x)
    for (std::int32_t y = 2; y < 12; ++y) f.tile(x, y).set_control_id(2);
  HQ& first = f.hq(2, 1, 0);
  HQ& second = f.hq(2, 4, 0);
  // From the first headquarters it is offered 10 - 2 = 8, from the second 7 - 1 = 6. The first
  // fill therefore settles supply and attachment, and the second can neither raise the one nor
  // take over the other.
  LAND_UNIT& shared = f.corps(2, 3);
  f.game().calculate_allied_supply();
  EXPECT_EQ(first.supply(), 10);
  EXPECT_EQ(second.supply(), 7);
  EXPECT_EQ(shared.supply(), 8);
  EXPECT_EQ(shared.hq_rating(), 7);
  EXPECT_EQ(positions(*first.attached_unit_list()), (POSITIONS{{2, 3}}));
  EXPECT_TRUE(second.attached_unit_list()->is_empty());
}

// ---- Failures -------------------------------------------------------------------

TEST(Supply, MissingSourceOrHeadquartersFails) {
  SupplyMap f(5, 6);
  // A plain corps, so (2, 2) is occupied but holds neither a resource nor a headquarters. The
  // calls below must fail on that, and also on the empty (1, 1), on (7, 2) outside the five
  // columns, and on a null position.
  f.corps(2, 2);
  auto& g = f.game();
  EXPECT_THROW(g.calculate_land_unit_supply(false, at(2, 2)), FAILURE);
  EXPECT_THROW(g.calculate_naval_unit_supply(false, at(2, 2)), FAILURE);
  EXPECT_THROW(g.calculate_land_unit_supply_and_rating_from_hq(false, at(2, 2)), FAILURE);
  EXPECT_THROW(g.calculate_hq_attachment_range_list_from_position(false, at(2, 2)), FAILURE);
  EXPECT_THROW(g.calculate_potential_hq_attachment_list_from_position(false, at(1, 1)), FAILURE);
  EXPECT_THROW(g.calculate_land_unit_supply(false, at(7, 2)), FAILURE);
  EXPECT_THROW(g.calculate_land_unit_supply(false, nullptr), FAILURE);
}

}  // namespace
}  // namespace qv7
