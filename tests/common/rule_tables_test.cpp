/*
 * Checks that the rule table objects keep their values when store_bytes turns them into bytes and
 * retrieve_bytes builds them again. Each round trip casts the result back to its concrete type and
 * stops the test if that fails, since the later lines dereference it. The headquarters tests also
 * fix the sort order, which the build table's list relies on before and after a round trip.
 */
#include <gtest/gtest.h>

#include "common/core/array.hpp"
#include "common/core/linked_list.hpp"
#include "common/model/combat_target_struct.hpp"
#include "common/model/hq_struct.hpp"
#include "common/model/kills_struct.hpp"
#include "common/model/terrain_struct.hpp"
#include "common/model/unit_build_struct.hpp"
#include "common/store/object_store.hpp"

namespace qv7 {
namespace {

TEST(RuleTables, CombatValuesRoundTripThroughSettersAndStore) {
  using SET = void (COMBAT_TARGET_STRUCT::*)(std::int32_t);
  using GET = std::int32_t (COMBAT_TARGET_STRUCT::*)() const;
  // Setter and getter of one attribute sit side by side, and the position in this table decides
  // the test value: tt gets 1, s gets 2, opr gets 20.
  const std::pair<SET, GET> values[] = {
      {&COMBAT_TARGET_STRUCT::set_tt, &COMBAT_TARGET_STRUCT::tt},   {&COMBAT_TARGET_STRUCT::set_s, &COMBAT_TARGET_STRUCT::s},
      {&COMBAT_TARGET_STRUCT::set_sa, &COMBAT_TARGET_STRUCT::sa},   {&COMBAT_TARGET_STRUCT::set_ta, &COMBAT_TARGET_STRUCT::ta},
      {&COMBAT_TARGET_STRUCT::set_aa, &COMBAT_TARGET_STRUCT::aa},   {&COMBAT_TARGET_STRUCT::set_ba, &COMBAT_TARGET_STRUCT::ba},
      {&COMBAT_TARGET_STRUCT::set_na, &COMBAT_TARGET_STRUCT::na},   {&COMBAT_TARGET_STRUCT::set_ca, &COMBAT_TARGET_STRUCT::ca},
      {&COMBAT_TARGET_STRUCT::set_ua, &COMBAT_TARGET_STRUCT::ua},   {&COMBAT_TARGET_STRUCT::set_ra, &COMBAT_TARGET_STRUCT::ra},
      {&COMBAT_TARGET_STRUCT::set_sd, &COMBAT_TARGET_STRUCT::sd},   {&COMBAT_TARGET_STRUCT::set_td, &COMBAT_TARGET_STRUCT::td},
      {&COMBAT_TARGET_STRUCT::set_ad, &COMBAT_TARGET_STRUCT::ad},   {&COMBAT_TARGET_STRUCT::set_bd, &COMBAT_TARGET_STRUCT::bd},
      {&COMBAT_TARGET_STRUCT::set_nd, &COMBAT_TARGET_STRUCT::nd},   {&COMBAT_TARGET_STRUCT::set_cd, &COMBAT_TARGET_STRUCT::cd},
      {&COMBAT_TARGET_STRUCT::set_ud, &COMBAT_TARGET_STRUCT::ud},   {&COMBAT_TARGET_STRUCT::set_ap, &COMBAT_TARGET_STRUCT::ap},
      {&COMBAT_TARGET_STRUCT::set_sr, &COMBAT_TARGET_STRUCT::sr},   {&COMBAT_TARGET_STRUCT::set_opr, &COMBAT_TARGET_STRUCT::opr},
  };
  auto combat = std::make_shared<COMBAT_TARGET_STRUCT>();
  // These two are set outside the table, with a negative value to show that the sign survives
  // storage.
  combat->set_o(-3);
  combat->set_d(41);
  // Distinct values per field show that no two accessors share an attribute.
  std::int32_t v = 1;
  for (const auto& [set, get] : values) (combat.get()->*set)(v++);
  // Overwrites the 3 that the loop gave this field, so that a zero also goes through the store.
  combat->set_sa(0);
  auto back = std::dynamic_pointer_cast<COMBAT_TARGET_STRUCT>(retrieve_bytes(store_bytes(combat)));
  ASSERT_TRUE(back);
  v = 1;
  for (const auto& [set, get] : values) {
    // The counter still advances past the zeroed field, so ta is expected to hold 4, just as it
    // was set.
    const std::int32_t expected = get == &COMBAT_TARGET_STRUCT::sa ? 0 : v;
    EXPECT_EQ((back.get()->*get)(), expected) << v;
    ++v;
  }
  EXPECT_EQ(back->o(), -3);
  EXPECT_EQ(back->d(), 41);
}

TEST(RuleTables, TerrainBonusesRoundTrip) {
  auto terrain = std::make_shared<TERRAIN_STRUCT>();
  terrain->set_tdb(1);
  terrain->set_sdb(2);
  terrain->set_adb(3);
  terrain->set_bdb(4);
  terrain->set_ndb(5);
  terrain->set_cdb(6);
  terrain->set_udb(7);
  terrain->set_me(-8);
  auto back = std::dynamic_pointer_cast<TERRAIN_STRUCT>(retrieve_bytes(store_bytes(terrain)));
  ASSERT_TRUE(back);
  // Comparing all eight values as one vector makes a swap between two fields show up in a single
  // failure message.
  EXPECT_EQ((std::vector<std::int32_t>{back->tdb(), back->sdb(), back->adb(), back->bdb(), back->ndb(), back->cdb(),
                                       back->udb(), back->me()}),
            (std::vector<std::int32_t>{1, 2, 3, 4, 5, 6, 7, -8}));
}

ref<HQ_STRUCT> hq(const char* name, std::int32_t rating) {
  auto entry = std::make_shared<HQ_STRUCT>();
  // Name and rating are handed over in encoded form, so readers must decode them, as the checks
  // below do.
  entry->make(E::encode_string(name), E::encode_integer(rating));
  return entry;
}

TEST(RuleTables, HeadquartersSortByDescendingRating) {
  // Equal ratings are not less in either direction, so the name does not break ties.
  EXPECT_FALSE(hq("a", 4)->is_less(*hq("b", 4)));
  EXPECT_FALSE(hq("b", 4)->is_less(*hq("a", 4)));
  // The higher rating counts as less, which is what puts the best headquarters first in an
  // ascending list.
  EXPECT_TRUE(hq("a", 9)->is_less(*hq("b", 3)));
  // Compared unscrambled: 10 scrambles to a smaller stored value than 9.
  ASSERT_LT(E::encode_integer(10), E::encode_integer(9));
  EXPECT_TRUE(hq("a", 10)->is_less(*hq("b", 9)));

  SORTED_TWO_WAY_LIST<HQ_STRUCT> list;
  // The ratings go in unsorted, so the order 9, 5, 3 below can only come from extend placing each
  // entry.
  for (std::int32_t r : {3, 9, 5}) list.extend(hq("x", r));
  ASSERT_EQ(list.count(), 3);
  EXPECT_EQ(E::decode_integer(list.i_th(1)->rating()), 9);
  EXPECT_EQ(E::decode_integer(list.i_th(2)->rating()), 5);
  EXPECT_EQ(E::decode_integer(list.i_th(3)->rating()), 3);

  HQ_STRUCT unnamed;
  // The name is optional and stays empty when none is given, so callers must test it before
  // dereferencing.
  unnamed.make(std::nullopt, 0);
  EXPECT_FALSE(unnamed.name());
}

TEST(RuleTables, NewBuildTableAndItsRoundTrip) {
  auto build = std::make_shared<UNIT_BUILD_STRUCT>();
  build->make();
  EXPECT_EQ(build->limit_array()->lower(), 0);
  EXPECT_EQ(build->limit_array()->upper(), 13);
  EXPECT_EQ(build->cost_array()->upper(), 13);
  EXPECT_EQ(build->delay_array()->upper(), 12);
  EXPECT_EQ(build->name_array()->lower(), 1);
  EXPECT_EQ(build->name_array()->upper(), 12);
  // This compares the references, not the contents: one list shared by all slots would mix the
  // names of different unit kinds.
  EXPECT_NE(build->name_array()->item(1), build->name_array()->item(2));  // separate lists
  EXPECT_TRUE(build->hq_list()->is_empty());

  build->cost_array()->put(E::encode_integer(250), 9);
  auto& corps = *build->name_array()->item(1);
  for (const char* name : {"XX Corps", "I Corps", "V Corps"}) corps.extend(E::encode_string(name));
  // The order checked is that of the encoded strings. Positions start at 1, and the loop stops one
  // short of the count so that i + 1 stays valid: three names give the pairs 1-2 and 2-3.
  for (std::int32_t i = 1; i < corps.count(); ++i) EXPECT_LT(corps.i_th(i), corps.i_th(i + 1));
  // The lower rating goes in first, so finding the 9 at the front after the round trip shows that
  // the list was sorted.
  build->hq_list()->extend(hq("Rommel", 8));
  build->hq_list()->extend(hq("Guderian", 9));

  auto back = std::dynamic_pointer_cast<UNIT_BUILD_STRUCT>(retrieve_bytes(store_bytes(build)));
  ASSERT_TRUE(back);
  EXPECT_EQ(E::decode_integer(back->cost_array()->item(9)), 250);
  EXPECT_EQ(back->name_array()->item(1)->count(), 3);
  EXPECT_TRUE(back->name_array()->item(1)->has(E::encode_string("I Corps")));
  // Only slot 1 received names, so slot 12 must come back empty.
  EXPECT_TRUE(back->name_array()->item(12)->is_empty());
  EXPECT_EQ(E::decode_string(*back->hq_list()->first()->name()), "Guderian");
  // The retrieved list still sorts.
  back->hq_list()->extend(hq("Manstein", 10));
  // Encoded, 10 is smaller than 9, so this also shows that the retrieved list compares decoded
  // ratings.
  EXPECT_EQ(E::decode_string(*back->hq_list()->first()->name()), "Manstein");
}

TEST(RuleTables, KillsRoundTrip) {
  auto kills = std::make_shared<KILLS_STRUCT>();
  kills->set_hq_kills(1);
  kills->set_transport_kills(16);
  kills->set_sub_kills(14);
  auto back = std::dynamic_pointer_cast<KILLS_STRUCT>(retrieve_bytes(store_bytes(kills)));
  ASSERT_TRUE(back);
  EXPECT_TRUE(back->is_equal(*kills));
  EXPECT_EQ(back->transport_kills(), 16);
  // A counter that was never set reads zero after the round trip.
  EXPECT_EQ(back->corps_kills(), 0);
}

}  // namespace
}  // namespace qv7
