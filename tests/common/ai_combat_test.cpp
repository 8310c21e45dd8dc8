// River crossings of an attack and the size of a strike area.

#include <gtest/gtest.h>

#include <memory>

#include "common/core/map.hpp"
#include "common/model/campaign.hpp"
#include "common/model/map_position.hpp"
#include "common/model/options.hpp"
#include "common/model/unit.hpp"
#include "common/rules/game.hpp"
#include "tests/support/campaign_builder.hpp"
#include "tests/support/temp_folder.hpp"

namespace qv7 {
namespace {

ref<MAP_POSITION> at(std::int32_t x, std::int32_t y) { return new_map_position(x, y); }

TEST(AiRiverAttacks, SidesFacingEachOther) {
  test::CampaignBuilder b(10, 8);
  b.land(0, 0, 9, 7, 5);
  // (4, 3) is an even column: north-east of it lies (5, 2), east (6, 3).
  auto of_type = [](std::int32_t id) {
    auto u = std::make_shared<UNIT>();
    u->make(1, id, 5, 5, 0, 0);
    return u;
  };
  test::TempFolder folder;
  GAME g;
  g.make(b.campaign(), std::make_shared<OPTIONS>(), folder.program());
  auto& rivers = *b.campaign()->river_map();
  struct CASE {
    int river_x, river_y, edges;  // a single river piece
    int ax, ay, tx, ty;            // attacker, target
    int attacker_type;
    bool expected;
  };
  const CASE cases[] = {
      {5, 2, 1 << 5, 4, 3, 5, 2, 1, true},    // on the target, side facing the attacker (south-west)
      {4, 3, 1 << 1, 4, 3, 5, 2, 1, true},    // on the attacker, side facing the target (north-east)
      {4, 3, 1 << 2, 4, 3, 5, 2, 1, false},   // the set side faces another neighbour
      {5, 2, 1 << 1, 4, 3, 5, 2, 1, false},   // piece on the target, side facing away
      {4, 3, 1 << 2, 4, 3, 6, 3, 1, true},    // two columns apart in a row: east
      {6, 3, 1 << 6, 4, 3, 6, 3, 1, true},    // and west seen from the target
      {4, 3, 0xff, 4, 3, 4, 3, 1, false},     // the same tile
      {4, 3, 0xff, 4, 3, 7, 3, 1, false},     // three columns apart
      {5, 2, 1 << 5, 4, 3, 5, 2, 7, false},   // air fleet
      {4, 3, 1 << 1, 4, 3, 5, 2, 8, false},   // bombers
      {4, 3, 1 << 1, 4, 3, 5, 2, 5, false},   // rockets
      {5, 2, 1 << 5, 4, 3, 5, 2, 11, false},  // carrier: not a piece on the target
      {4, 3, 1 << 1, 4, 3, 5, 2, 11, true},   // but one on its own tile
  };
  for (const CASE& c : cases) {
    rivers.put_at(nullptr, 4, 3);
    rivers.put_at(nullptr, 5, 2);
    rivers.put_at(nullptr, 6, 3);
    b.river(c.river_x, c.river_y, c.edges);
    EXPECT_EQ(g.is_attack_across_a_river(at(c.ax, c.ay), at(c.tx, c.ty), of_type(c.attacker_type)), c.expected)
        << "river at " << c.river_x << "," << c.river_y << " edges " << c.edges << " attacker type "
        << c.attacker_type << " to " << c.tx << "," << c.ty;
  }
}

TEST(AiRiverAttacks, StrikeRangeMultiple) {
  GAME g;
  EXPECT_EQ(g.tile_strike_range_multiple(1), 8);
  EXPECT_EQ(g.tile_strike_range_multiple(2), 24);
  EXPECT_EQ(g.tile_strike_range_multiple(5), 120);
  EXPECT_EQ(g.tile_strike_range_multiple(0), 0);
  EXPECT_EQ(g.tile_strike_range_multiple(-3), 0);
}

}  // namespace
}  // namespace qv7
