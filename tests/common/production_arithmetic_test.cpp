/*
 * Checks the formulas for income, surrender worth and plunder on plain numbers, calling static
 * functions directly so that no game or map has to be built. The expected values fix the rounding
 * as well as the formulas: surrender worth rounds halves up, while plunder is cut to a whole
 * number. Float results that may carry a small error are rounded or compared with a tolerance.
 */
#include <gtest/gtest.h>

#include "common/core/numeric.hpp"
#include "common/rules/military_and_country_calculations.hpp"

namespace qv7 {
namespace {

using M = MILITARY_AND_COUNTRY_CALCULATIONS;

TEST(ProductionArithmetic, ResourceShares) {
  // A major power's own city: V 5, strength 10, activation 100, modifier 100.
  EXPECT_EQ(round_half_away(M::resource_production_share(true, 5, 10, 100, 100, 0, 5)), 50);
  // Two steps of 5 percent add a tenth: 50 x 1.10 = 55.
  EXPECT_EQ(round_half_away(M::resource_production_share(true, 5, 10, 100, 100, 2, 5)), 55);
  // A minor country's city yields V x S, without percentages.
  EXPECT_EQ(M::resource_production_share(false, 5, 8, 40, 50, 3, 5), 40.0f);
  EXPECT_EQ(M::owner_resource_production_share(false, 5, 8, 40, 50), 40.0f);
  // The per-owner share leaves out industrial technology.
  EXPECT_FLOAT_EQ(M::owner_resource_production_share(true, 5, 10, 100, 100), 50.0f);
  // Both percentages multiply: 5 x 10 x 0.50 x 0.80 = 20.
  EXPECT_FLOAT_EQ(M::owner_resource_production_share(true, 5, 10, 50, 80), 20.0f);
}

TEST(ProductionArithmetic, EconomyFactor) {
  struct Case { std::int32_t month, day, days; };
  // The dates sit on both sides of each change of season: the 20th still has the old length, the
  // 21st the new one. The winter value runs across the year's end, so 21 December and 1 January
  // both give 28.
  const Case cases[] = {{1, 1, 28},  {3, 20, 28}, {3, 21, 14}, {6, 20, 14}, {6, 21, 7},
                        {9, 20, 7},  {9, 21, 14}, {12, 20, 14}, {12, 21, 28}, {12, 31, 28}};
  for (const auto& c : cases)
    EXPECT_EQ(M::seasonal_production_days(c.month, c.day), c.days) << c.month << "/" << c.day;

  // The season's days over the 28-day period scale the income: 14 / 28 on 20 June, 7 / 28 a day
  // later. While the first flag is true, the 14 passed in has no effect.
  EXPECT_EQ(M::economy_adjusted_production(100.0f, true, true, 14, 28, 6, 20), 50.0f);
  EXPECT_EQ(M::economy_adjusted_production(100.0f, true, true, 14, 28, 6, 21), 25.0f);
  EXPECT_EQ(M::economy_adjusted_production(100.0f, true, true, 14, 28, 12, 21), 100.0f);
  // With the first flag false the 7 days passed in count, giving 7 / 28, although the season here
  // would give 28 / 28. With the second flag false the income stays whole.
  EXPECT_EQ(M::economy_adjusted_production(100.0f, false, true, 7, 28, 1, 1), 25.0f);
  EXPECT_EQ(M::economy_adjusted_production(100.0f, true, false, 7, 28, 6, 21), 100.0f);
  // A normalized economy without a period keeps the income whole.
  EXPECT_EQ(M::economy_adjusted_production(100.0f, true, true, 7, 0, 6, 21), 100.0f);
  EXPECT_EQ(M::economy_adjusted_production(100.0f, false, true, 7, 0, 6, 21), 100.0f);

  // Difficulty 3 adds 30 percent; rounding absorbs any float error in the factor.
  EXPECT_EQ(round_half_away(M::difficulty_adjusted_production(100.0f, 3)), 130);
  EXPECT_EQ(M::difficulty_adjusted_production(100.0f, 0), 100.0f);
}

}  // namespace
}  // namespace qv7

namespace qv7 {
namespace {

using M = MILITARY_AND_COUNTRY_CALCULATIONS;

TEST(SurrenderArithmetic, WorthAndPlunder) {
  EXPECT_EQ(M::resource_surrender_worth(10), 75);
  EXPECT_EQ(M::resource_surrender_worth(1), 8);  // 7.5 rounds up
  EXPECT_EQ(M::unit_surrender_worth(20, 10), 1);
  EXPECT_EQ(M::unit_surrender_worth(30, 10), 2);  // 1.5 rounds up

  EXPECT_EQ(M::plunder_amount(173, 0, true, true, 3), 0);
  EXPECT_EQ(M::plunder_amount(150, 100, false, false, 2), 150);
  EXPECT_EQ(M::plunder_amount(150, 100, false, true, 2), 150);  // hot seat: no change
  // Difficulty 2 moves the plunder by 50 percent, up or down by the fourth argument: 150 x 1.5 =
  // 225 and 150 x 0.5 = 75.
  EXPECT_EQ(M::plunder_amount(150, 100, true, true, 2), 225);
  EXPECT_EQ(M::plunder_amount(150, 100, true, false, 2), 75);
  EXPECT_EQ(M::plunder_amount(199, 3, true, false, 0), 5);      // 597 / 100 truncates
}

}  // namespace
}  // namespace qv7
