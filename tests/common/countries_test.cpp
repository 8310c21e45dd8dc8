/*
 * Checks how a country is set up, how its ids fall into classes, and which data survives being
 * stored and read back. The store tests write objects to bytes and retrieve them in memory, so no
 * file is involved. A good graph must come back with its values and its shared objects intact,
 * while an incomplete one must come back as null. Countries are made through one helper, because a
 * COUNTRY that has not gone through make lacks the records the store insists on.
 */
#include <gtest/gtest.h>

#include "common/core/array.hpp"
#include "common/core/date.hpp"
#include "common/core/linked_list.hpp"
#include "common/model/combat_target_struct.hpp"
#include "common/model/country.hpp"
#include "common/model/data_map_entry.hpp"
#include "common/model/diplomacy.hpp"
#include "common/model/losses_struct.hpp"
#include "common/model/map_position.hpp"
#include "common/model/production_struct.hpp"
#include "common/model/research.hpp"
#include "common/model/unit.hpp"
#include "common/model/unit_build_struct.hpp"
#include "common/store/object_store.hpp"

namespace qv7 {
namespace {

// Runs make after construction, which gives the country its records; a bare make_shared is what
// the damaged-load test uses as a bad example.
ref<COUNTRY> new_country(std::int32_t id, std::int32_t alignment) {
  auto country = std::make_shared<COUNTRY>();
  country->make(id, alignment);
  return country;
}

TEST(Countries, MakeGivesOwnRecords) {
  auto uk = new_country(COUNTRY::uk_id, COUNTRY::allied_alignment);
  auto france = new_country(COUNTRY::france_id, COUNTRY::allied_alignment);
  EXPECT_EQ(uk->id(), 1);
  EXPECT_EQ(uk->alignment(), 2);
  EXPECT_EQ(uk->user_name(), "");
  EXPECT_EQ(uk->mpp(), 0);
  EXPECT_FALSE(uk->surrendered());
  EXPECT_EQ(uk->combat_target_info()->lower(), 0);
  EXPECT_EQ(uk->combat_target_info()->upper(), 22);
  EXPECT_FALSE(uk->combat_target_info()->item(0));
  // These compare references, not contents: two countries must not share one record, or a write
  // for one would show in the other.
  EXPECT_NE(uk->losses(), france->losses());
  EXPECT_NE(uk->research(), france->research());
  EXPECT_NE(uk->capitals_list(), france->capitals_list());
  // The lists search by value.
  uk->capitals_list()->extend(new_map_position(10, 4));
  EXPECT_TRUE(uk->capitals_list()->has(new_map_position(10, 4)));
}

// Values above 9999 are stored as 9999, but there is no floor: -5 stays -5, so callers can meet
// negative points.
TEST(Countries, ProductionPointsAreCappedAboveOnly) {
  auto country = new_country(5, 1);
  const struct {
    std::int32_t set, stored;
  } cases[] = {{10000, 9999}, {9999, 9999}, {0, 0}, {-5, -5}, {123456, 9999}};
  for (const auto& c : cases) {
    country->set_mpp(c.set);
    EXPECT_EQ(country->mpp(), c.stored) << c.set;
  }
  country->set_activation(150);  // not clamped
  EXPECT_EQ(country->activation(), 150);
}

// Ids 1 to 6 are major and 8 to 45 minor. 0 and 7 are neither, yet both pass the major-or-neutral
// check, which therefore covers 0 to 7 without a gap.
TEST(Countries, IdClassesAndNames) {
  EXPECT_FALSE(COUNTRY::is_major_country_id(0));
  EXPECT_TRUE(COUNTRY::is_major_country_id(6));
  EXPECT_FALSE(COUNTRY::is_major_country_id(7));
  EXPECT_FALSE(COUNTRY::is_minor_country_id(7));
  EXPECT_TRUE(COUNTRY::is_minor_country_id(8));
  EXPECT_TRUE(COUNTRY::is_minor_country_id(45));
  EXPECT_FALSE(COUNTRY::is_minor_country_id(46));
  EXPECT_TRUE(COUNTRY::is_major_or_neutral_country_id(0));
  EXPECT_TRUE(COUNTRY::is_major_or_neutral_country_id(7));
  EXPECT_FALSE(COUNTRY::is_major_or_neutral_country_id(8));
  EXPECT_FALSE(COUNTRY::is_major_or_neutral_country_id(-1));
  const auto names = COUNTRY::alignment_names();
  // Equal references mean that both calls hand out one shared array, so a change made through one
  // is seen by the other.
  EXPECT_EQ(names, COUNTRY::alignment_names());
  EXPECT_EQ(names->item(0), "Neutral");
  EXPECT_EQ(names->item(1), "Axis");
  EXPECT_EQ(names->item(2), "Allied");
  EXPECT_EQ(COUNTRY::alignment_key(2), "#PA_ALLIED=");
  EXPECT_EQ(COUNTRY::scorched_earth_flag_key(3), "#SCORCHED_FULL=");
  EXPECT_EQ(COUNTRY::build_flag_key(1), "#BUILD_HOME=");
}

TEST(Countries, CountryArrayRoundTripsWithSharedObjects) {
  auto countries = std::make_shared<ARRAY<ref<COUNTRY>>>(1, 45);
  // Ids 1 to 4 become Allied (2), 5 and 6 Axis (1) and the rest Neutral (0); the read-back of
  // country 5 relies on this.
  for (std::int32_t id = 1; id <= 45; ++id) countries->put(new_country(id, id <= 4 ? 2 : (id <= 6 ? 1 : 0)), id);
  auto germany = countries->item(5);
  germany->set_mpp(250);
  germany->set_industrial_modifier(110);
  germany->set_max_occupational_efficiency(80);
  germany->set_build_penalty(12);
  germany->set_fortification_delay(3);
  germany->set_max_hq_attachments(5);
  germany->set_max_hq_attachment_range(4);
  germany->set_repurchase_percentage(50);
  germany->set_rebuild_length_percentage(75);
  germany->set_user_name("Reich");
  germany->set_scorched_earth_flag(COUNTRY::scorched_on_invasion);
  germany->set_cooperative(true);
  auto combat = std::make_shared<COMBAT_TARGET_STRUCT>();
  combat->set_sa(4);
  // Only this slot is filled; it is read back below as index 6, and the other slots stay null,
  // which the store must accept.
  germany->combat_target_info()->put(combat, COUNTRY::tank_group_id);
  auto unit = std::make_shared<UNIT>();
  unit->make(1, 6, 5, 5, 0, 1);
  auto entry = std::make_shared<DATA_MAP_ENTRY>();
  entry->make(unit, 3, 4);
  germany->initial_units_list()->extend(entry);
  auto date = std::make_shared<DATE>();
  date->make(1940, 1, 1);
  auto queued = std::make_shared<PRODUCTION_STRUCT>();
  queued->make(unit, date);  // the same unit as the initial entry
  germany->production_list()->extend(queued);

  // The cast gives null both when the load fails and when the root is of another type, so the
  // assertion after it must stop the test before back is used.
  auto back = std::dynamic_pointer_cast<ARRAY<ref<COUNTRY>>>(retrieve_bytes(store_bytes(countries)));
  ASSERT_TRUE(back);
  EXPECT_EQ(back->lower(), 1);
  EXPECT_EQ(back->upper(), 45);
  // The loop reaches all 45 countries, so a shifted or dropped entry shows even though only
  // country 5 is checked in detail.
  for (std::int32_t id = 1; id <= 45; ++id) EXPECT_EQ(back->item(id)->id(), id);
  const auto& g = *back->item(5);
  EXPECT_EQ(g.alignment(), 1);
  EXPECT_EQ(g.mpp(), 250);
  EXPECT_EQ(g.industrial_modifier(), 110);
  EXPECT_EQ(g.max_occupational_efficiency(), 80);
  EXPECT_EQ(g.build_penalty(), 12);
  EXPECT_EQ(g.fortification_delay(), 3);
  EXPECT_EQ(g.max_hq_attachments(), 5);
  EXPECT_EQ(g.max_hq_attachment_range(), 4);
  EXPECT_EQ(g.repurchase_percentage(), 50);
  EXPECT_EQ(g.rebuild_length_percentage(), 75);
  EXPECT_EQ(g.user_name(), "Reich");
  EXPECT_EQ(g.scorched_earth_flag(), 1);
  EXPECT_TRUE(g.cooperative());
  EXPECT_EQ(g.combat_target_info()->item(6)->sa(), 4);
  EXPECT_EQ(g.initial_units_list()->first()->x(), 3);
  // Compares identity, not values: a store that wrote the unit once for each holder would bring
  // back two units, and later changes to one would miss the other.
  EXPECT_EQ(g.initial_units_list()->first()->object(), g.production_list()->first()->unit());
  // The search-by-value setting is part of the stored list; without it, has would stop finding
  // equal but separate objects after a load.
  EXPECT_TRUE(g.initial_units_list()->object_comparison());
  EXPECT_EQ(g.unit_build_info()->cost_array()->upper(), 13);
}

TEST(Countries, DamagedCountriesDoNotLoad) {
  // A country without its records, or with a combat table of other bounds,
  // reads as Void instead of failing later inside the rules.
  EXPECT_FALSE(retrieve_bytes(store_bytes(std::make_shared<COUNTRY>())));
  auto country = new_country(9, 0);
  // The bounds 0 to 15 replace the 0 to 22 that make gives, so the table is present but too short.
  country->set_combat_target_info(std::make_shared<ARRAY<ref<COMBAT_TARGET_STRUCT>>>(0, 15));
  EXPECT_FALSE(retrieve_bytes(store_bytes(country)));
  auto build = std::make_shared<UNIT_BUILD_STRUCT>();
  EXPECT_FALSE(retrieve_bytes(store_bytes(build)));
  build->make();
  EXPECT_TRUE(retrieve_bytes(store_bytes(build)));
  // One null name in an otherwise complete struct is enough to turn the load that just succeeded
  // into a refusal.
  build->name_array()->put(nullptr, 3);
  EXPECT_FALSE(retrieve_bytes(store_bytes(build)));
}

}  // namespace
}  // namespace qv7
