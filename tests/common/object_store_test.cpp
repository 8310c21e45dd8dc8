#include <gtest/gtest.h>

#include "common/core/date.hpp"
#include "common/core/map.hpp"
#include "common/store/object_store.hpp"

namespace qv7 {
namespace {

TEST(ObjectStore, MapRoundTripKeepsCells) {
  auto map = std::make_shared<MAP<std::int32_t>>();
  map->make(4, 3);
  map->put_at(42, 3, 2);
  auto back = std::dynamic_pointer_cast<MAP<std::int32_t>>(retrieve_bytes(store_bytes(map)));
  ASSERT_TRUE(back);
  EXPECT_EQ(back->width(), 4);
  EXPECT_EQ(back->item_at(3, 2), 42);
}

TEST(ObjectStore, DamagedBytesReadAsVoid) {
  auto date = std::make_shared<DATE>();
  date->make(1939, 9, 1);
  const std::string bytes = store_bytes(date);
  ASSERT_TRUE(retrieve_bytes(bytes));
  for (std::size_t cut = 0; cut < bytes.size(); ++cut) EXPECT_FALSE(retrieve_bytes(bytes.substr(0, cut)));
  EXPECT_FALSE(retrieve_bytes(""));
  EXPECT_FALSE(retrieve_bytes("not a stored object"));
}

}  // namespace
}  // namespace qv7
