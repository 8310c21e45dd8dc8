/*
 * Checks the research, diplomacy, weather and economy records: their defaults, the totals computed
 * from their tables, and what survives storing and loading. The tables are arrays with fixed
 * bounds, and put takes the value first and the index second. Totals are probed at the first and
 * last index, where a loop with a wrong limit would show. Loading is also the point where a table
 * of the wrong shape is refused, since such a record can still be built and stored.
 */
#include <gtest/gtest.h>

#include "common/model/diplomacy.hpp"
#include "common/model/economy.hpp"
#include "common/model/research.hpp"
#include "common/model/weather.hpp"
#include "common/store/object_store.hpp"
#include "tests/support/stored_values.hpp"

namespace qv7 {
namespace {

using test::round_trip;

TEST(Research, TotalChitCostCountsEveryCategory) {
  auto research = std::make_shared<RESEARCH>();
  research->make();
  EXPECT_EQ(research->total_chit_cost(), 0);  // no chits, whatever the costs
  // Only the two ends of the table hold chits, so a sum that skips index 0 or 16 misses the
  // expected 7 x 2 + 11 x 3 = 47.
  research->cost_array()->put(7, 0);
  research->chit_array()->put(2, 0);
  research->cost_array()->put(11, 16);
  research->chit_array()->put(3, 16);
  EXPECT_EQ(research->total_chit_cost(), 7 * 2 + 11 * 3);
}

TEST(Research, NewTableHasTheEditorDefaults) {
  RESEARCH research;
  research.make();
  for (std::int32_t i = 0; i <= 16; ++i) {
    EXPECT_EQ(research.cost_array()->item(i), 100);
    EXPECT_EQ(research.max_level_array()->item(i), 5);
    EXPECT_EQ(research.max_chits_array()->item(i), 5);
    EXPECT_EQ(research.level_array()->item(i), 0);
  }
  EXPECT_EQ(research.cost_array()->lower(), 0);
  EXPECT_EQ(research.cost_array()->upper(), 16);
  EXPECT_EQ(research.max_mpp(), 1000);
  EXPECT_EQ(research.it_increment_percentage(), 25);
}

TEST(Diplomacy, TotalChitsCountsIdsOneToFortyFive) {
  auto diplomacy = std::make_shared<DIPLOMACY>();
  diplomacy->make();
  EXPECT_EQ(diplomacy->total_chits(), 0);
  diplomacy->chit_array()->put(2, 1);
  // 45 is the last id that counts, so 2 at id 1 and 3 at id 45 must add up to 5.
  diplomacy->chit_array()->put(3, 45);
  EXPECT_EQ(diplomacy->total_chits(), 5);
  EXPECT_THROW(diplomacy->chit_array()->item(0), FAILURE);  // the sea has no entry
  EXPECT_EQ(diplomacy->max_chits(), 5);
  EXPECT_EQ(diplomacy->major_enemy_cost(), 150);
}

TEST(Weather, SeasonPeriodRowsAreSeparate) {
  WEATHER weather;
  weather.make();
  // One row is changed and all eight are read back. If the periods shared a single row array, the
  // 40 would turn up in every period, and in the secondary table too if that shared it.
  weather.primary_seasonal_array()->item(3)->put(40, 1);
  for (std::int32_t period = 1; period <= 8; ++period) {
    EXPECT_EQ(weather.primary_seasonal_array()->item(period)->item(1), period == 3 ? 40 : 0);
    EXPECT_EQ(weather.secondary_seasonal_array()->item(period)->item(1), 0);
  }
}

TEST(Records, RoundTripThroughTheStore) {
  auto research = std::make_shared<RESEARCH>();
  research->make();
  // This stores level 3 at index 9, not the reverse. The values put into the tables here differ
  // from their defaults, so a record that was merely made anew would not pass.
  research->level_array()->put(3, 9);
  auto diplomacy = std::make_shared<DIPLOMACY>();
  diplomacy->make();
  diplomacy->chit_array()->put(4, 20);
  auto weather = std::make_shared<WEATHER>();
  weather->make();
  weather->set_name("Steppe");
  weather->secondary_seasonal_array()->item(8)->put(55, 2);
  weather->set_primary(2);
  auto economy = std::make_shared<ECONOMY>();
  economy->make();
  economy->set_turn_length(7);

  auto research_back = round_trip(research);
  // A failed load gives a null pointer, so each record is asserted before its fields are read.
  ASSERT_TRUE(research_back);
  EXPECT_EQ(research_back->level_array()->item(9), 3);
  EXPECT_EQ(research_back->total_chit_cost(), research->total_chit_cost());
  auto diplomacy_back = round_trip(diplomacy);
  ASSERT_TRUE(diplomacy_back);
  EXPECT_EQ(diplomacy_back->total_chits(), 4);
  auto weather_back = round_trip(weather);
  ASSERT_TRUE(weather_back);
  EXPECT_EQ(weather_back->name(), "Steppe");
  EXPECT_EQ(weather_back->secondary_seasonal_array()->item(8)->item(2), 55);
  EXPECT_EQ(weather_back->primary(), 2);
  auto economy_back = round_trip(economy);
  ASSERT_TRUE(economy_back);
  EXPECT_TRUE(economy_back->is_equal(*economy));
}

TEST(Records, TablesWithOtherBoundsDoNotLoad) {
  auto research = std::make_shared<RESEARCH>();
  research->make();
  // Bounds 0 to 15 are one entry short of the 0 to 16 that make sets up. Storing goes through, and
  // the load gives null.
  research->set_chit_array(std::make_shared<ARRAY<std::int32_t>>(0, 15));
  EXPECT_FALSE(retrieve_bytes(store_bytes(research)));
  // A missing table is refused in the same way as a short one.
  research->set_chit_array(nullptr);
  EXPECT_FALSE(retrieve_bytes(store_bytes(research)));

  auto diplomacy = std::make_shared<DIPLOMACY>();
  diplomacy->make();
  // Here the table is too large: it has an entry for id 0, while the one from make starts at 1.
  // Extra entries are therefore no more acceptable than missing ones.
  diplomacy->set_chit_array(std::make_shared<ARRAY<std::int32_t>>(0, 45));
  EXPECT_FALSE(retrieve_bytes(store_bytes(diplomacy)));

  auto weather = std::make_shared<WEATHER>();
  weather->make();
  // Only the row of period 5 is replaced and the outer table keeps its bounds, so the refusal
  // shows that the inner rows are checked as well.
  weather->primary_seasonal_array()->put(std::make_shared<ARRAY<std::int32_t>>(0, 1), 5);
  EXPECT_FALSE(retrieve_bytes(store_bytes(weather)));
}

}  // namespace
}  // namespace qv7
