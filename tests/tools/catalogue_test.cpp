// The picture catalogues shared by the sheet generator and the prototype
// lists: the rules, the map drawing and the sounds depend on these facts.
#include <gtest/gtest.h>

#include <set>

#include "tools/catalogue/resource_catalogue.hpp"
#include "tools/catalogue/tile_catalogue.hpp"
#include "tools/catalogue/unit_catalogue.hpp"

namespace {

using namespace qv7::catalogue;

TEST(TileCatalogue, SeaLandAndCoastPicturesCarryConsistentSideFlags) {
  std::set<std::uint32_t> coasts;
  for (int i = 1; i <= tile_count; ++i) {
    std::uint32_t e = tile_edge_ids[i];
    EXPECT_EQ(e >> 20, 0u) << i;
    // A whole-side flag is set exactly when all four part flags of the side are.
    for (int s = 0; s < 4; ++s)
      EXPECT_EQ(((e >> (4 * s)) & 0xF) == 0xF, ((e >> (16 + s)) & 1) == 1) << "picture " << i << " side " << s;
    if (i > land_tile_count) {
      EXPECT_EQ(e, 0u) << "open sea picture " << i;  // storms and new maps rely on it
      EXPECT_EQ(tile_type_id(i), 2);
    } else if (i > 66) {
      EXPECT_EQ(e, 0xFFFFFu) << "full land picture " << i;
      EXPECT_EQ(tile_type_id(i), 1);
    } else {
      EXPECT_NE(e, 0u) << i;
      EXPECT_NE(e, 0xFFFFFu) << i;
      EXPECT_EQ(tile_type_id(i), 3);
      EXPECT_TRUE(coasts.insert(e).second) << "coast picture " << i << " repeats another";
    }
  }
}

TEST(ResourceCatalogue, FixedPicturesAndFortificationMasks) {
  for (int i = 9; i <= 11; ++i) EXPECT_EQ(resource_pictures_table[i].kind, 3) << i;  // cities by region
  for (int i = 12; i <= 20; ++i) EXPECT_EQ(resource_pictures_table[i].kind, 4) << i;  // capitals
  for (int m = 1; m <= 6; ++m) EXPECT_EQ(resource_pictures_table[14 + m].major, m);
  // The fortify dialog looks pictures up by mask: sides 1, 3, 5 or 7 from
  // direction 0, 2, 4 or 6, each mask exactly once.
  std::set<std::uint32_t> masks;
  for (const auto& r : resource_pictures_table)
    if (r.kind == 5) {
      EXPECT_TRUE(masks.insert(r.edge_id).second);
    }
  EXPECT_EQ(masks.size(), 16u);
  EXPECT_TRUE(masks.count(1u));    // North only
  EXPECT_TRUE(masks.count(7u));    // North, North East, East
  EXPECT_TRUE(masks.count(4u));    // East only
  EXPECT_TRUE(masks.count(127u));  // all but North West
}

TEST(UnitCatalogue, SlotsFollowTheSheetRows) {
  EXPECT_EQ(unit_slot_table[1].unit_id, 0);   // HQ
  EXPECT_EQ(unit_slot_table[6].unit_id, 5);   // rockets
  EXPECT_EQ(unit_slot_table[7].unit_id, 6);   // tank group, level 0
  EXPECT_EQ(unit_slot_table[12].level, 5);
  EXPECT_EQ(unit_slot_table[13].unit_id, 7);  // air fleet
  EXPECT_EQ(unit_slot_table[19].unit_id, 8);  // bombers
  EXPECT_EQ(unit_slot_table[25].unit_id, 9);  // battleship
  EXPECT_EQ(unit_slot_table[29].unit_id, 13); // partisans
  EXPECT_EQ(unit_slot_table[31].unit_id, 15); // amphibious transport
}

}  // namespace
