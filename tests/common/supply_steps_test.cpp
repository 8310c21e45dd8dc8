/*
 * Pins down the single-step rules of supply with cases worked out by hand: which edge bits close
 * which directions, which neighbours a tile has and in what order, and when a land supply step is
 * open. Small helpers turn bit masks and a filled array into vectors that compare in one go. The
 * rules get what they need as arguments, so no game or campaign is built and the tests share no
 * state. Directions are numbered clockwise, from 0 for north to 7 for north-west.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "common/model/terrain.hpp"
#include "common/model/tile.hpp"
#include "common/rules/unit_supply_calculations.hpp"

namespace qv7 {
namespace {

using S = UNIT_SUPPLY_CALCULATIONS;

// Bits 7 and 9 give 128 + 512 = 640. A bit named twice counts once.
std::int32_t edges(std::initializer_list<int> list) {
  std::int32_t m = 0;
  for (int b : list) m |= 1 << b;
  return m;
}

// The index in the result is the direction, so a whole row of the table below is checked at once.
std::vector<bool> land(std::int32_t bits) {
  std::vector<bool> out;
  for (int d = 0; d < 8; ++d) out.push_back(S::land_passage_blocked(bits, d));
  return out;
}

std::vector<bool> naval(std::int32_t bits) {
  std::vector<bool> out;
  for (int d = 0; d < 8; ++d) out.push_back(S::naval_passage_blocked(bits, d));
  return out;
}

TEST(SupplySteps, PassageTests) {
  const std::vector<bool> none(8, false);
  EXPECT_EQ(land(0), none);
  EXPECT_EQ(naval(0), none);
  //                                N      NE     E      SE     S      SW     W      NW
  EXPECT_EQ(land(edges({7, 9})), (std::vector<bool>{true, true, true, false, false, false, true, true}));
  // More edges can open directions: with bits 1 and 15 added to 7 and 9, north, north-east and
  // north-west are free again and only east and west stay closed.
  EXPECT_EQ(land(edges({1, 7, 9, 15})),
            (std::vector<bool>{false, false, true, false, false, false, true, false}));
  EXPECT_EQ(land(edges({3, 5, 10, 12})),
            (std::vector<bool>{true, false, false, false, true, false, false, false}));
  EXPECT_EQ(naval(edges({0, 6})), (std::vector<bool>{true, true, true, true, true, false, false, false}));
  // Bit 6 closes different directions depending on its partner: with 0 it shut north round to
  // south, with 8 it shuts north alone.
  EXPECT_EQ(naval(edges({6, 8})), (std::vector<bool>{true, false, false, false, false, false, false, false}));
  EXPECT_EQ(naval(edges({10, 12})), (std::vector<bool>{false, false, true, false, false, false, false, false}));
  // Bits above 15 are never read.
  EXPECT_EQ(land(edges({16, 17, 20})), none);
}

// Only the first n entries are read, since near an edge fewer than eight steps are filled in.
std::vector<std::pair<int, int>> steps_from(int w, int h, int x, int y) {
  S::TILE_STEP steps[8];
  const int n = S::supply_steps(w, h, x, y, steps);
  std::vector<std::pair<int, int>> out;
  for (int i = 0; i < n; ++i) out.emplace_back(steps[i].x, steps[i].y);
  return out;
}

TEST(SupplySteps, StepOrderAndBounds) {
  EXPECT_EQ(steps_from(10, 10, 4, 5), (std::vector<std::pair<int, int>>{
                                          {4, 4}, {6, 5}, {4, 6}, {2, 5}, {5, 4}, {5, 5}, {3, 5}, {3, 4}}));
  EXPECT_EQ(steps_from(10, 10, 5, 5), (std::vector<std::pair<int, int>>{
                                          {5, 4}, {7, 5}, {5, 6}, {3, 5}, {6, 5}, {6, 6}, {4, 6}, {4, 5}}));
  // Corners: the map's own edges are entered, the tile-less last row of the
  // odd columns is not.
  EXPECT_EQ(steps_from(10, 10, 0, 0), (std::vector<std::pair<int, int>>{{2, 0}, {0, 1}, {1, 0}}));
  // South of (4,9) lies off the map, and south-east and south-west would be (5,9) and (3,9) in the
  // tile-less row, so five steps are left.
  EXPECT_EQ(steps_from(10, 10, 4, 9), (std::vector<std::pair<int, int>>{
                                          {4, 8}, {6, 9}, {2, 9}, {5, 8}, {3, 8}}));
  EXPECT_EQ(steps_from(10, 10, 5, 8), (std::vector<std::pair<int, int>>{
                                          {5, 7}, {7, 8}, {3, 8}, {6, 8}, {6, 9}, {4, 9}, {4, 8}}));
  S::TILE_STEP steps[8];
  ASSERT_EQ(S::supply_steps(10, 10, 4, 5, steps), 8);
  // The four straight directions come first and the diagonals after them, while each keeps its
  // clockwise number.
  const int directions[] = {0, 2, 4, 6, 1, 3, 5, 7};
  for (int i = 0; i < 8; ++i) EXPECT_EQ(steps[i].direction, directions[i]);
}

}  // namespace
}  // namespace qv7


namespace qv7 {
namespace {

using S = UNIT_SUPPLY_CALCULATIONS;

TILE tile(std::int32_t type, std::int32_t control, std::int32_t edge_bits = 0) {
  TILE t;
  t.set_type_id(type);
  t.set_control_id(control);
  t.set_edge_id(edge_bits);
  return t;
}

TEST(SupplySteps, LandSupplyStep) {
  const TILE land = tile(1, 2);
  const TILE coast_walled = tile(3, 2, (1 << 7) | (1 << 9));
  const TILE walled = tile(1, 2, (1 << 7) | (1 << 9));
  const TILE water = tile(2, 0);
  TERRAIN impassable;
  impassable.set_movement_cost(-1);
  TERRAIN forest;
  forest.set_movement_cost(1);

  // from, to, terrain, held, active, anchor control, cost(from), step, reach, direction, queued, cost(to)
  EXPECT_TRUE(S::land_supply_step_open(&land, &land, &forest, true, true, 2, 3, 2, 5, 0, false, 0));
  EXPECT_FALSE(S::land_supply_step_open(&land, &land, &impassable, true, true, 2, 0, 1, 5, 0, false, 0));
  // 3 + 3 = 6 passes the reach of 5, whereas 3 + 2 = 5 in the first case just fits.
  EXPECT_FALSE(S::land_supply_step_open(&land, &land, nullptr, true, true, 2, 3, 3, 5, 0, false, 0));
  EXPECT_FALSE(S::land_supply_step_open(&land, &water, nullptr, true, true, 2, 0, 1, 5, 0, false, 0));
  EXPECT_FALSE(S::land_supply_step_open(&land, &land, nullptr, false, true, 2, 0, 1, 5, 0, false, 0));
  // Not fully active: only the anchor's own controller lets supply in.
  EXPECT_FALSE(S::land_supply_step_open(&land, &land, nullptr, true, false, 3, 0, 1, 5, 0, false, 0));
  EXPECT_TRUE(S::land_supply_step_open(&land, &land, nullptr, true, false, 2, 0, 1, 5, 0, false, 0));
  // Re-queued only along a strictly cheaper path.
  EXPECT_TRUE(S::land_supply_step_open(&land, &land, nullptr, true, true, 2, 2, 1, 5, 0, true, 4));
  // 2 + 2 only equals the known cost of 4 and is refused; 2 + 1 = 3 was let in.
  EXPECT_FALSE(S::land_supply_step_open(&land, &land, nullptr, true, true, 2, 2, 2, 5, 0, true, 4));
  // Edges of the origin close land steps, not steps into a coast tile.
  EXPECT_FALSE(S::land_supply_step_open(&walled, &land, nullptr, true, true, 2, 0, 1, 5, 0, false, 0));
  EXPECT_TRUE(S::land_supply_step_open(&walled, &land, nullptr, true, true, 2, 0, 1, 5, 4, false, 0));
  EXPECT_TRUE(S::land_supply_step_open(&walled, &coast_walled, nullptr, true, true, 2, 0, 1, 5, 0, false, 0));
  // The exemption depends on the tile entered, not the one left: a walled coast tile still closes
  // the way north onto land.
  EXPECT_FALSE(S::land_supply_step_open(&coast_walled, &land, nullptr, true, true, 2, 0, 1, 5, 0, false, 0));
  // A position without a tile is never entered.
  EXPECT_FALSE(S::land_supply_step_open(&land, nullptr, nullptr, true, true, 2, 0, 1, 5, 0, false, 0));
}

}  // namespace
}  // namespace qv7
