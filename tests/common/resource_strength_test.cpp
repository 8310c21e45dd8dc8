/*
 * Checks fixed cases of the resource cap and strength rules, called as static functions with no
 * game set up. The growth results follow from the caps: strength moves up by one or is cut to the
 * cap.
 */
#include <gtest/gtest.h>

#include "common/rules/resource_calculations.hpp"

namespace qv7 {
namespace {

using R = RESOURCE_CALCULATIONS;

TEST(ResourceStrength, Caps) {
  EXPECT_EQ(R::occupied_resource_cap(50), 3);
  EXPECT_EQ(R::occupied_resource_cap(100), 6);
  EXPECT_EQ(R::occupied_resource_cap(0), 1);
  EXPECT_EQ(R::connected_resource_cap(false, false, 50), 10);
  EXPECT_EQ(R::connected_resource_cap(true, false, 50), 5);
  EXPECT_EQ(R::connected_resource_cap(false, true, 50), 5);
  // Ten scaled by 59 percent is 5.9, and the fraction is dropped, not rounded.
  EXPECT_EQ(R::connected_resource_cap(false, true, 59), 5);  // truncated
  // With both flags set the result equals occupied_resource_cap(100), not the 5 that the first
  // flag gives alone.
  EXPECT_EQ(R::connected_resource_cap(true, true, 100), 6);
}

TEST(ResourceStrength, Growth) {
  // strength, fortress, occupied, efficiency, friendly -> new strength
  EXPECT_EQ(R::connected_resource_strength(7, false, false, 0, true), 8);
  EXPECT_EQ(R::connected_resource_strength(7, false, false, 0, false), 7);
  EXPECT_EQ(R::connected_resource_strength(10, false, false, 0, true), 10);
  EXPECT_EQ(R::connected_resource_strength(5, true, false, 0, true), 5);
  // The cut to the cap of 5 happens even when the last flag is false; only growth needs it.
  EXPECT_EQ(R::connected_resource_strength(8, false, true, 50, false), 5);
  EXPECT_EQ(R::connected_resource_strength(3, false, true, 50, true), 4);
  // A negative strength stays put here, but the occupied case below jumps straight to its cap.
  EXPECT_EQ(R::connected_resource_strength(-2, false, false, 50, true), -2);
  EXPECT_EQ(R::connected_resource_strength(-2, false, true, 50, true), 5);

  // strength, neutral controlled, occupied, efficiency, friendly
  EXPECT_EQ(R::non_connected_resource_strength(8, false, false, 0, true), 5);
  EXPECT_EQ(R::non_connected_resource_strength(3, false, false, 0, true), 4);
  EXPECT_EQ(R::non_connected_resource_strength(3, false, false, 0, false), 3);
  EXPECT_EQ(R::non_connected_resource_strength(3, true, true, 0, false), 4);  // neutral grows
  EXPECT_EQ(R::non_connected_resource_strength(-1, false, false, 0, true), 5);
  EXPECT_EQ(R::non_connected_resource_strength(8, false, true, 50, true), 3);
  EXPECT_EQ(R::non_connected_resource_strength(2, false, true, 50, true), 3);
}

}  // namespace
}  // namespace qv7
