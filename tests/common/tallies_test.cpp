/*
 * Checks the small records that hold losses, production, strength, resources and power. The tests
 * fill a record, store it to bytes, load it back and compare, so a field dropped on the way shows
 * up as a changed value. A load can yield null, so results are asserted before use. Loss sums and
 * delivery order are computed from the stored data and are checked directly.
 */
#include <gtest/gtest.h>

#include "common/core/array.hpp"
#include "common/core/date.hpp"
#include "common/core/linked_list.hpp"
#include "common/model/losses_struct.hpp"
#include "common/model/military_strength_struct.hpp"
#include "common/model/offensive_defensive_power_struct.hpp"
#include "common/model/production_struct.hpp"
#include "common/model/resource_struct.hpp"
#include "common/model/unit.hpp"
#include "common/store/object_store.hpp"

namespace qv7 {
namespace {

TEST(Tallies, LossSumsCoverEveryUnitTypeOnce) {
  LOSSES_STRUCT losses;
  losses.make();
  EXPECT_EQ(losses.land_losses(), 0);
  EXPECT_EQ(losses.air_losses(), 0);
  EXPECT_EQ(losses.naval_losses(), 0);
  // Type t lost 2^t times: each sum names exactly its own types.
  for (std::int32_t t = 0; t <= 15; ++t) losses.unit_losses_array()->put(1 << t, t);
  EXPECT_EQ(losses.land_losses(), 0b0010'0000'0111'1111);
  EXPECT_EQ(losses.air_losses(), 0b0000'0001'1000'0000);
  EXPECT_EQ(losses.naval_losses(), 0b1101'1110'0000'0000);
  EXPECT_EQ(losses.land_losses() + losses.air_losses() + losses.naval_losses(), 0xFFFF);
}

TEST(Tallies, LossesRoundTripAndRejectWrongBounds) {
  auto losses = std::make_shared<LOSSES_STRUCT>();
  losses->make();
  // The value comes first and the type second: three lost of type 14, which counts as naval.
  losses->unit_losses_array()->put(3, 14);
  losses->set_mpp_spent(120);
  losses->set_mpp_losses(45);
  auto back = std::dynamic_pointer_cast<LOSSES_STRUCT>(retrieve_bytes(store_bytes(losses)));
  ASSERT_TRUE(back);
  EXPECT_EQ(back->naval_losses(), 3);
  EXPECT_EQ(back->mpp_spent(), 120);
  EXPECT_EQ(back->mpp_losses(), 45);
  // A stored table without its array, or with other bounds, does not load:
  // the sums index it unchecked by type.
  EXPECT_FALSE(retrieve_bytes(store_bytes(std::make_shared<LOSSES_STRUCT>())));
}

TEST(Tallies, ProductionEntriesOrderByDeliveryDay) {
  auto entry = [](std::int32_t y, std::int32_t m, std::int32_t d) {
    auto date = std::make_shared<DATE>();
    date->make(y, m, d);
    auto unit = std::make_shared<UNIT>();
    unit->make(1, 1, 5, 5, 0, 1);
    auto production = std::make_shared<PRODUCTION_STRUCT>();
    production->make(unit, date);
    return production;
  };
  EXPECT_TRUE(entry(1940, 1, 31)->is_less(*entry(1940, 2, 1)));
  EXPECT_FALSE(entry(1940, 2, 1)->is_less(*entry(1940, 1, 31)));
  // Equal days are not less in either direction, as a strict ordering for sorting requires.
  EXPECT_FALSE(entry(1940, 2, 1)->is_less(*entry(1940, 2, 1)));
  EXPECT_TRUE(entry(1939, 12, 31)->is_less(*entry(1940, 1, 1)));

  auto queued = entry(1941, 6, 22);
  auto back = std::dynamic_pointer_cast<PRODUCTION_STRUCT>(retrieve_bytes(store_bytes(queued)));
  ASSERT_TRUE(back);
  EXPECT_EQ(back->date()->text(), "1941/06/22");
  EXPECT_EQ(back->unit()->country_id(), 5);
}

TEST(Tallies, CountsStartAtZeroAndRoundTrip) {
  auto strength = std::make_shared<MILITARY_STRENGTH_STRUCT>();
  strength->make();
  EXPECT_EQ(strength->num_transport(), 0);
  strength->set_num_land(12);
  strength->set_num_transport(3);
  auto strength_back = std::dynamic_pointer_cast<MILITARY_STRENGTH_STRUCT>(retrieve_bytes(store_bytes(strength)));
  ASSERT_TRUE(strength_back);
  EXPECT_TRUE(strength_back->is_equal(*strength));

  auto resources = std::make_shared<RESOURCE_STRUCT>();
  // No make() is called here, nor for the power record below; their counts start at zero on
  // construction.
  resources->set_num_fortress(2);
  auto resources_back = std::dynamic_pointer_cast<RESOURCE_STRUCT>(retrieve_bytes(store_bytes(resources)));
  ASSERT_TRUE(resources_back);
  EXPECT_EQ(resources_back->num_fortress(), 2);

  auto power = std::make_shared<OFFENSIVE_DEFENSIVE_POWER_STRUCT>();
  power->set_naval(1.25f);
  auto power_back =
      std::dynamic_pointer_cast<OFFENSIVE_DEFENSIVE_POWER_STRUCT>(retrieve_bytes(store_bytes(power)));
  ASSERT_TRUE(power_back);
  // 1.25 is exact in binary, so comparing floats for equality is sound here.
  EXPECT_EQ(power_back->naval(), 1.25f);
  EXPECT_EQ(power_back->land(), 0.0f);
}

}  // namespace
}  // namespace qv7
