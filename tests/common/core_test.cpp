/*
 * Pins the edge behaviour of the containers, pooled memory, number and text helpers, dates and
 * run-once values with small hand-worked cases. Each test builds its own objects and shares no
 * fixture. Out-of-range indexes, impossible dates and numbers too big for an integer must throw
 * FAILURE, while a text search that finds nothing answers 0.
 */
#include <gtest/gtest.h>

#include <set>
#include <thread>
#include <vector>

#include "common/core/array.hpp"
#include "common/core/date.hpp"
#include "common/core/linked_list.hpp"
#include "common/core/map.hpp"
#include "common/core/numeric.hpp"
#include "common/core/once.hpp"
#include "common/core/pool_allocator.hpp"
#include "common/core/str.hpp"

namespace qv7 {
namespace {

// Both bounds belong to the array, so 0 to 16 makes 17 items and 17 is the first bad index above.
TEST(Array, BoundsAreCheckedAndKept) {
  ARRAY<std::int32_t> levels(0, 16);
  EXPECT_EQ(levels.count(), 17);
  levels.put(5, 16);
  EXPECT_EQ(levels.item(16), 5);
  EXPECT_THROW(levels.item(17), FAILURE);
  EXPECT_THROW(levels.put(1, -1), FAILURE);
}

TEST(Map, LinearNumberingIsRowMajorFromOne) {
  MAP<std::int32_t> map;
  map.make(5, 3);
  EXPECT_EQ(map.width(), 5);
  EXPECT_EQ(map.height(), 3);
  EXPECT_EQ(map.upper(), 15);
  map.put_at(7, 0, 0);
  // The linear number is y * width + x + 1: here 2 * 5 + 4 + 1 = 15, the last cell.
  map.put_at(8, 4, 2);
  map.put_at(9, 0, 1);
  EXPECT_EQ(map.item(1), 7);
  EXPECT_EQ(map.item(15), 8);
  EXPECT_EQ(map.item(6), 9);
  EXPECT_THROW(map.item_at(5, 0), FAILURE);
  EXPECT_THROW(map.item_at(0, 3), FAILURE);
}

TEST(LinkedList, CursorFollowsItsItemThroughChanges) {
  LINKED_LIST<std::int32_t> list;
  EXPECT_THROW(list.item(), FAILURE);
  for (int v : {10, 20, 30}) list.extend(v);
  EXPECT_TRUE(list.before());
  EXPECT_EQ(list.item(), 10);  // before answers the first item
  list.go_i_th(2);
  // The insertion moves 20 from index 2 to 3 and the cursor goes with it. Each remove then leaves
  // the cursor on the right neighbour, or after the end when there is none.
  list.put_front(5);
  EXPECT_EQ(list.item(), 20);
  list.remove();
  EXPECT_EQ(list.item(), 30);
  list.remove();
  EXPECT_TRUE(list.after());
  list.extend(40);
  EXPECT_TRUE(list.after());
  EXPECT_EQ(list.item(), 40);  // after answers the last item
  list.start();
  list.search(40);
  EXPECT_EQ(list.index(), 3);
}

struct Rated : ANY {
  int rating = 0;
  int id = 0;
  bool operator<(const Rated& other) const { return rating < other.rating; }
};

TEST(SortedList, NewestFirstAmongEquals) {
  SORTED_TWO_WAY_LIST<Rated> list;
  int id = 0;
  for (int rating : {3, 1, 3, 2}) {
    auto r = std::make_shared<Rated>();
    r->rating = rating;
    r->id = ++id;
    list.extend(r);
  }
  // An equal rating goes in front of those already there: the second 3 (id 3) precedes the first
  // (id 1).
  std::vector<int> ids;
  for (const auto& r : list) ids.push_back(r->id);
  EXPECT_EQ(ids, (std::vector<int>{2, 4, 3, 1}));
}

// Pooled objects keep their values while held; dropped ones are served
// again; a block dropped by another thread than the one that took it is
// served to that other thread.
TEST(PoolAllocator, ServesDroppedBlocksAgainOnAnyThread) {
  struct CELL {
    std::int32_t x;
    std::int32_t y;
  };
  std::vector<std::shared_ptr<CELL>> held;
  for (std::int32_t i = 0; i < 5000; ++i) held.push_back(make_pooled<CELL>(CELL{i, -i}));
  std::set<const CELL*> addresses;
  for (std::int32_t i = 0; i < 5000; ++i) {
    ASSERT_EQ(held[static_cast<std::size_t>(i)]->x, i);
    ASSERT_EQ(held[static_cast<std::size_t>(i)]->y, -i);
    addresses.insert(held[static_cast<std::size_t>(i)].get());
  }
  EXPECT_EQ(addresses.size(), 5000u);
  // Kept only to compare addresses; after the pop it must not be read through.
  const CELL* last = held.back().get();
  held.pop_back();
  EXPECT_EQ(make_pooled<CELL>(CELL{1, 2}).get(), last);

  std::thread other([&held] {
    held.clear();
    const auto again = make_pooled<CELL>(CELL{3, 4});
    EXPECT_EQ(again->x, 3);
  });
  // The join must come before held is read here, since the other thread clears it.
  other.join();
  EXPECT_TRUE(held.empty());
  EXPECT_EQ(make_pooled<CELL>(CELL{5, 6})->y, 6);
}

TEST(Numeric, RoundsHalvesAwayFromZeroInOwnPrecision) {
  EXPECT_EQ(round_half_away(2.5), 3);
  EXPECT_EQ(round_half_away(-2.5), -3);
  // In float the sum with 0.5 rounds up to 1.0; in double it would stay below 1 and give 0.
  EXPECT_EQ(round_half_away(0.49999997f), 1);
  EXPECT_EQ(round_half_away(-0.4), 0);
  EXPECT_THROW(truncate_to_int(3e9), FAILURE);
  EXPECT_EQ(format_g(0.5), "0.5");
  EXPECT_EQ(format_g(100000.0), "100000");
  EXPECT_EQ(format_g(1e6), "1e+06");
}

TEST(Str, OneBasedPositions) {
  EXPECT_EQ(str::substring("abcdef", 2, 4), "bcd");
  EXPECT_EQ(str::substring("abc", 2, 1), "");
  // The search starts at position 3, past the comma at 2, and the answer still counts from the
  // start of the text.
  EXPECT_EQ(str::index_of("a,b,c", ',', 3), 4);
  EXPECT_EQ(str::index_of("abc", ','), 0);
  EXPECT_EQ(str::item("abc", 3), 'c');
  EXPECT_THROW(str::item("abc", 4), FAILURE);
  EXPECT_TRUE(str::is_integer("-2147483648"));
  EXPECT_FALSE(str::is_integer("2147483648"));
  EXPECT_FALSE(str::is_integer("1x"));
}

TEST(Date, DayArithmeticCrossesMonthsAndLeapYears) {
  DATE d;
  d.make(1940, 2, 27);
  d.day_add(3);
  EXPECT_EQ(d.text(), "1940/03/01");
  DATE e;
  e.make(1941, 3, 1);
  // The leap day of 1940 lies before d, so the span is 365 days, not 366.
  EXPECT_EQ(d.days_to(e), 365);
  EXPECT_TRUE(d < e);
  EXPECT_THROW(d.make(1939, 2, 29), FAILURE);
}

TEST(Once, KeepsTheFirstResultOrFailure) {
  static ONCE<int> value;
  int calls = 0;
  EXPECT_EQ(value.get([&] { return ++calls; }), 1);
  EXPECT_EQ(value.get([&] { return ++calls; }), 1);
  static ONCE<int> failing;
  EXPECT_THROW(failing.get([]() -> int { throw FAILURE("x"); }), FAILURE);
  // The first failure is kept, so this callable does not run and its 2 is not seen.
  EXPECT_THROW(failing.get([] { return 2; }), FAILURE);
  reset_all_onces();
  EXPECT_EQ(value.get([&] { return ++calls; }), 2);
}

}  // namespace
}  // namespace qv7
