/*
 * Checks the small map objects (positions, path positions, edges, data map entries, maps) and the
 * direction texts. Most tests build an object, pass it through checked_round_trip and compare what
 * comes back, looking at object identity as well as values, because two references to one object
 * must still be one object after loading. The path order and the direction texts are checked
 * directly, without the store.
 */
#include <gtest/gtest.h>

#include "common/core/array.hpp"
#include "common/core/map.hpp"
#include "common/model/data_map_entry.hpp"
#include "common/model/direction_constants.hpp"
#include "common/model/map_edge.hpp"
#include "common/model/map_path_position.hpp"
#include "common/model/map_position.hpp"
#include "common/model/raider_edge.hpp"
#include "common/model/tile.hpp"
#include "common/store/object_store.hpp"

namespace qv7 {
namespace {

// Stores the object to bytes, reads it back and casts the result to T, so a null result or another
// class is reported here. EXPECT is used because gtest's ASSERT macros cannot stand in a function
// that returns a value.
template <class T>
ref<T> checked_round_trip(const ref<T>& object) {
  auto back = std::dynamic_pointer_cast<T>(retrieve_bytes(store_bytes(object)));
  EXPECT_TRUE(back);
  return back;
}

TEST(MapPosition, EqualityByCoordinatesIdentityApart) {
  auto a = new_map_position(3, 4);
  auto b = new_map_position(3, 4);
  EXPECT_TRUE(a->is_equal(*b));
  // Compares the two references, not the coordinates: equal positions remain separate objects, so
  // the set_y below changes b alone.
  EXPECT_NE(a, b);
  b->set_y(5);
  EXPECT_FALSE(a->is_equal(*b));
  auto back = checked_round_trip(a);
  EXPECT_EQ(back->x(), 3);
  EXPECT_EQ(back->y(), 4);
}

// The larger distance compares as less (3 < 2 here), so a largest-first queue such as
// std::priority_queue would hand out the nearest position first. Coordinates play no part: (0, 0)
// and (5, 5) at distance 2 tie.
TEST(MapPathPosition, OrderIsByDistanceReversed) {
  MAP_PATH_POSITION near, far, same;
  near.make(0, 0, 2.0f);
  far.make(1, 1, 3.0f);
  same.make(5, 5, 2.0f);
  EXPECT_TRUE(far < near);
  EXPECT_FALSE(near < far);
  EXPECT_FALSE(near < same);
  EXPECT_FALSE(same < near);
  EXPECT_TRUE(near > far);
  EXPECT_TRUE(near <= same);
  EXPECT_TRUE(near >= same);
  // A NaN distance is less than nothing and nothing is less than it, as with plain floats.
  MAP_PATH_POSITION unordered;
  unordered.make(0, 0, std::numeric_limits<float>::quiet_NaN());
  EXPECT_FALSE(unordered < near);
  EXPECT_FALSE(near < unordered);
}

TEST(MapEdges, KeepTheirPositionsAndSharingThroughTheStore) {
  auto p = new_map_position(1, 2);
  auto q = new_map_position(3, 4);
  auto edge = std::make_shared<MAP_EDGE>();
  edge->make(p, q, 1.5f);
  EXPECT_EQ(edge->node1(), p);  // kept, not copied
  auto back = checked_round_trip(edge);
  EXPECT_EQ(back->node2()->x(), 3);
  EXPECT_EQ(back->weight(), 1.5f);

  auto raider = std::make_shared<RAIDER_EDGE>();
  raider->make(p, q, p);
  auto raider_back = checked_round_trip(raider);
  EXPECT_EQ(raider_back->node1(), raider_back->node3());  // one shared position stays one
  EXPECT_EQ(raider_back->node2()->y(), 4);
}

TEST(DataMapEntry, RoundTripKeepsObjectClass) {
  auto tile = std::make_shared<TILE>();
  tile->set_country_id(5);
  auto entry = std::make_shared<DATA_MAP_ENTRY>();
  entry->make(tile, 7, 8);
  auto back = checked_round_trip(entry);
  auto back_tile = std::dynamic_pointer_cast<TILE>(back->object());
  ASSERT_TRUE(back_tile);
  EXPECT_EQ(back_tile->country_id(), 5);
  EXPECT_EQ(back->x(), 7);
  EXPECT_EQ(back->y(), 8);
}

TEST(Map, ObjectLayerRoundTripsAndRejectsHugeSizes) {
  auto map = std::make_shared<MAP<ref<GAME_OBJECT>>>();
  map->make(5, 3);
  // Items count from 1, so a 5 by 3 map ends at 15; (0, 0) is item 1 and (4, 2) is item 15.
  EXPECT_EQ(map->upper(), 15);
  for (std::int32_t i = 1; i <= 15; ++i) EXPECT_FALSE(map->item(i));
  auto tile = std::make_shared<TILE>();
  map->put_at(tile, 4, 2);
  map->put_at(tile, 0, 0);
  auto back = checked_round_trip(map);
  // Two empty items would also be equal, so the next line makes sure a tile is there.
  EXPECT_EQ(back->item(15), back->item(1));
  EXPECT_TRUE(std::dynamic_pointer_cast<TILE>(back->item_at(4, 2)));
  map->put_at(nullptr, 0, 0);
  EXPECT_FALSE(map->item(1));
  MAP<std::int32_t> huge;
  // 100000 * 100000 is 10,000,000,000, beyond 32 bits; make must throw instead of wrapping to a
  // small size.
  EXPECT_THROW(huge.make(100000, 100000), FAILURE);
}

TEST(DirectionConstants, NamesAndTexts) {
  const auto names = DIRECTION_CONSTANTS::direction_names();
  EXPECT_EQ(names, DIRECTION_CONSTANTS::direction_names());  // built once, shared
  EXPECT_EQ(names->lower(), 0);
  EXPECT_EQ(names->upper(), 7);
  const struct {
    std::int32_t mask;
    const char* text;
  } cases[] = {
      {0, ""},
      {5, "North + East"},
      {255, "North + North East + East + South East + South + South West + West + North West"},
      {256, ""},
      {256 + 128, "North West"},
  };
  // Bit 0 is North and the bits run clockwise to bit 7, North West: 5 = 1 + 4 gives North and
  // East. Bit 8 (256) names no direction and is ignored.
  for (const auto& c : cases) EXPECT_EQ(DIRECTION_CONSTANTS::directions_text(c.mask), c.text) << c.mask;
}

}  // namespace
}  // namespace qv7
