#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "common/rules/fog_of_war_calculations.hpp"

namespace qv7 {
namespace {

using F = FOG_OF_WAR_CALCULATIONS;

std::vector<std::pair<int, int>> positions(const std::vector<F::SPOTTED_TILE>& tiles) {
  std::vector<std::pair<int, int>> out;
  for (const auto& t : tiles) out.emplace_back(t.x, t.y);
  return out;
}

bool holds(const std::vector<F::SPOTTED_TILE>& tiles, int x, int y) {
  return std::any_of(tiles.begin(), tiles.end(), [&](const auto& t) { return t.x == x && t.y == y; });
}

TEST(Spotting, RangeAndWeather) {
  EXPECT_EQ(F::spotting_range(0, false), 1);
  EXPECT_EQ(F::spotting_range(-2, false), 1);
  EXPECT_EQ(F::spotting_range(3, true), 2);
  EXPECT_EQ(F::spotting_range(1, true), 1);
  EXPECT_EQ(F::spotting_range(4, false), 4);

  EXPECT_TRUE(F::spotting_halved_by_weather(7, 1, 0));   // air fleet in mud
  EXPECT_TRUE(F::spotting_halved_by_weather(8, 2, 0));   // bombers in snow
  EXPECT_TRUE(F::spotting_halved_by_weather(11, 0, 1));  // carrier in storms
  EXPECT_FALSE(F::spotting_halved_by_weather(7, 0, 1));  // air fleet over stormy sea
  EXPECT_FALSE(F::spotting_halved_by_weather(1, 2, 1));  // corps in snow

  EXPECT_FALSE(F::beyond_sea_spotting_range(1, 1.0f));
  EXPECT_FALSE(F::beyond_sea_spotting_range(4, 2.0f));
  EXPECT_TRUE(F::beyond_sea_spotting_range(4, 3.0f));
}

TEST(Spotting, FillVisitsNeighboursInOrder) {
  F fog;
  const auto& even = fog.spotting_fill(10, 10, 4, 5, 1);
  const std::vector<std::pair<int, int>> even_order = {{4, 5}, {5, 4}, {5, 5}, {3, 5}, {3, 4},
                                                       {4, 4}, {6, 5}, {4, 6}, {2, 5}};
  EXPECT_EQ(positions(even), even_order);
  EXPECT_EQ(even.front().distance, 0.0f);
  for (std::size_t i = 1; i < even.size(); ++i) EXPECT_EQ(even[i].distance, 1.0f);

  const auto& odd = fog.spotting_fill(10, 10, 5, 5, 1);
  const std::vector<std::pair<int, int>> odd_order = {{5, 5}, {6, 5}, {6, 6}, {4, 6}, {4, 5},
                                                      {5, 4}, {7, 5}, {5, 6}, {3, 5}};
  EXPECT_EQ(positions(odd), odd_order);
}

TEST(Spotting, FillKeepsToItsBounds) {
  F fog;
  // From column 1 nothing in column 0 is seen.
  const auto& left = fog.spotting_fill(12, 12, 1, 5, 3);
  for (const auto& t : left) EXPECT_NE(t.x, 0);
  // From row 1 of an even column, row 0 of that column stays out of reach.
  const auto& top = fog.spotting_fill(12, 12, 4, 1, 3);
  EXPECT_FALSE(holds(top, 4, 0));
  EXPECT_TRUE(holds(top, 5, 0));
  // The last column and the last row are never entered.
  const auto& corner = fog.spotting_fill(12, 12, 9, 9, 4);
  for (const auto& t : corner) {
    EXPECT_LT(t.x, 11);
    EXPECT_LT(t.y, 11);
  }
  // Distances are the shortest number of steps, within the range.
  const auto& wide = fog.spotting_fill(20, 20, 10, 10, 2);
  for (const auto& t : wide) {
    EXPECT_LE(t.distance, 2.0f);
    if (t.x == 14 && t.y == 10) {
      EXPECT_EQ(t.distance, 2.0f);
    }
  }
  EXPECT_TRUE(holds(wide, 14, 10));
  EXPECT_FALSE(holds(wide, 16, 10));
  // Each position is listed once.
  auto listed = positions(wide);
  std::sort(listed.begin(), listed.end());
  EXPECT_EQ(std::adjacent_find(listed.begin(), listed.end()), listed.end());
}

}  // namespace
}  // namespace qv7
