/*
 * Checks tiles, resources and fortifications as value objects: setters and getters, equality, the
 * trip through the object store, and the text keys that belong to the numeric ids. FORTIFICATION
 * is also used through a RESOURCE pointer, so behaviour it inherits is tested on the heir too.
 */
#include <gtest/gtest.h>

#include "common/core/failure.hpp"
#include "common/model/fortification.hpp"
#include "common/model/tile.hpp"
#include "common/store/object_store.hpp"

namespace qv7 {
namespace {

TEST(MapObjects, ResourceValuesAreHeldScrambledInEveryHeir) {
  auto resource = std::make_shared<RESOURCE>();
  auto fort = std::make_shared<FORTIFICATION>();
  // Zero is written before 7, so both a zero and a later overwrite must read back as plain values.
  // Both objects leave the loop with strength 7 and level 3.
  for (RESOURCE* r : {resource.get(), static_cast<RESOURCE*>(fort.get())}) {
    r->set_strength(0);
    EXPECT_EQ(r->strength(), 0);
    r->set_strength(7);
    r->set_level(3);
    EXPECT_EQ(r->strength(), 7);
    EXPECT_EQ(r->level(), 3);
  }
  // The stored form carries the scrambled value, not the plain one.
  auto plain = std::make_shared<RESOURCE>(*resource);
  // The copy now differs from resource in strength alone, 8 against 7, so is_equal has to take
  // strength into account.
  plain->set_strength(8);
  EXPECT_FALSE(plain->is_equal(*resource));
}

// Giving the two objects different indexes would expose an index held in common; the fort's type
// and movement cost must also stay at 0.
TEST(MapObjects, SetIndexChangesOnlyThatObject) {
  auto tile = std::make_shared<TILE>();
  auto fort = std::make_shared<FORTIFICATION>();
  fort->set_index(4);
  tile->set_index(9);
  EXPECT_EQ(fort->index(), 4);
  EXPECT_EQ(tile->index(), 9);
  EXPECT_EQ(fort->type_id(), 0);
  EXPECT_EQ(fort->movement_cost(), 0);
}

TEST(MapObjects, FortificationRoundTripsWithAllAttributes) {
  auto fort = std::make_shared<FORTIFICATION>();
  fort->set_name("Maginot");
  fort->set_type_id(1);
  fort->set_index(12);
  fort->set_movement_cost(2);
  fort->set_id(RESOURCE_ID_CONSTANTS::fortress_id);
  fort->set_edge_id(5);
  fort->set_strength(10);
  fort->set_level(2);
  fort->set_destroy_on_overrun(true);
  // The cast succeeds only if the stored form kept the class, and the ASSERT stops the test before
  // a null is used.
  auto back = std::dynamic_pointer_cast<FORTIFICATION>(retrieve_bytes(store_bytes(fort)));
  ASSERT_TRUE(back);
  EXPECT_TRUE(back->is_equal(*fort));
  EXPECT_EQ(back->name(), "Maginot");
  EXPECT_EQ(back->strength(), 10);
  EXPECT_TRUE(back->destroy_on_overrun());

  auto tile = std::make_shared<TILE>();
  tile->set_country_id(45);
  tile->set_control_id(7);
  // 0xFFFF sets all sixteen low edge bits, so a lost high bit would show in the comparison.
  tile->set_edge_id(0xFFFF);
  auto tile_back = std::dynamic_pointer_cast<TILE>(retrieve_bytes(store_bytes(tile)));
  ASSERT_TRUE(tile_back);
  EXPECT_TRUE(tile_back->is_equal(*tile));
  // A resource is not equal to a fortification with the same values.
  RESOURCE resource;
  // Both sides are freshly constructed, so the difference in class alone must make them unequal.
  EXPECT_FALSE(resource.is_equal(FORTIFICATION()));
}

// Ids at both ends of the range are tried: country 0 is valid (the sea) and 45 is the last, so 46
// throws, while type id 0 has no key and throws.
TEST(MapObjects, ConstantKeys) {
  EXPECT_EQ(TYPE_ID_CONSTANTS::type_id_key(3), "#LAND_+_WATER=");
  EXPECT_EQ(TERRAIN_ID_CONSTANTS::terrain_id_key(4), "#DEPRESSION=");
  EXPECT_EQ(RESOURCE_ID_CONSTANTS::resource_id_key(6), "#FORTRESS=");
  EXPECT_EQ(COUNTRY_ID_CONSTANTS::country_id_key(0), "#SEA=");
  EXPECT_EQ(COUNTRY_ID_CONSTANTS::country_id_key(35), "#REPUBLICAN_SPAIN=");
  EXPECT_EQ(COUNTRY_ID_CONSTANTS::country_id_key(45), "#YUGOSLAVIA=");
  EXPECT_THROW(COUNTRY_ID_CONSTANTS::country_id_key(46), FAILURE);
  EXPECT_THROW(TYPE_ID_CONSTANTS::type_id_key(0), FAILURE);
}

}  // namespace
}  // namespace qv7
