// Countries made by the editor and the per-country export records.

#include <gtest/gtest.h>

#include "common/core/array.hpp"
#include "common/core/linked_list.hpp"
#include "common/model/country.hpp"
#include "common/model/diplomacy.hpp"
#include "common/model/flags_data_struct.hpp"
#include "common/model/map_position.hpp"
#include "common/model/modifiers_data_struct.hpp"
#include "common/model/research.hpp"
#include "common/model/status_data_struct.hpp"

namespace qv7::test {
namespace {

// The first checks compare the objects held by two countries, which would change together if they
// shared one. held and same are separate objects with equal coordinates, so has() finds the second
// just when the list compares contents and not addresses.
TEST(CountryRecords, NewCountriesShareNothingAndSearchByContent) {
  COUNTRY a;
  a.make(3, 2);
  COUNTRY b;
  b.make(4, 1);
  EXPECT_EQ(a.id(), 3);
  EXPECT_EQ(a.alignment(), 2);
  EXPECT_NE(a.diplomacy(), b.diplomacy());
  EXPECT_NE(a.research(), b.research());
  EXPECT_NE(a.capitals_list(), b.capitals_list());
  EXPECT_TRUE(a.capitals_list()->is_empty());
  auto held = std::make_shared<MAP_POSITION>();
  held->make(1, 2);
  a.capitals_list()->extend(held);
  auto same = std::make_shared<MAP_POSITION>();
  same->make(1, 2);
  EXPECT_TRUE(a.capitals_list()->has(same));
  EXPECT_EQ(a.diplomacy()->chit_array()->lower(), 1);
  EXPECT_EQ(a.diplomacy()->chit_array()->upper(), 45);
  EXPECT_EQ(a.user_name(), "");
}

TEST(CountryRecords, ExportRecordsHoldScrambledValues) {
  MODIFIERS_DATA_STRUCT modifiers;
  // 12000 lies above the cap and comes back as 9999; the second make shows that 9999 itself passes
  // unchanged.
  modifiers.make(12000, 1, 2, 3, 4, 5, 6);
  EXPECT_EQ(modifiers.mpp(), 9999);
  EXPECT_EQ(modifiers.max_hq_attachment_range(), 6);
  modifiers.make(9999, 1, 2, 3, 4, 5, 6);
  EXPECT_EQ(modifiers.mpp(), 9999);

  STATUS_DATA_STRUCT status;
  status.make(40, 7, true, false, true, false, true);
  EXPECT_EQ(status.activation(), 40);
  EXPECT_EQ(status.activation_e(), E::encode_integer(40));
  EXPECT_EQ(status.occupier_id(), 7);
  EXPECT_TRUE(status.surrendered() && status.prepared_for_war() && status.cooperative());
  EXPECT_FALSE(status.surrendered_once() || status.annexed());

  FLAGS_DATA_STRUCT flags;
  flags.make(1, 2, 3, 4, 5, 6);
  // Gives the six values a decimal digit apiece, from alignment at 100000 down to the scorched
  // earth flag at 1, so that swapped fields show: exchanging the first two would give 213456.
  EXPECT_EQ(flags.alignment() * 100000 + flags.parent_id() * 10000 + flags.allied_parent_id() * 1000 +
                flags.axis_parent_id() * 100 + flags.build_flag() * 10 + flags.scorched_earth_flag(),
            123456);
}

}  // namespace
}  // namespace qv7::test
