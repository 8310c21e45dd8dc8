/*
 * Records which units are under way, where they started, where they may arrive and the two delays
 * that govern the trip. The class only holds this data: it neither counts turns nor moves units,
 * so the code that runs the loop must do both. Fill it with make() or by loading before using the
 * lists.
 */
#pragma once
// NAVAL_LOOP: a batch of units on a naval loop: they may arrive at a finish
// position once delay turns have passed, and the loop fails after
// failed_delay turns.

#include <cstdint>

#include "common/fwd.hpp"

namespace qv7 {

class NAVAL_LOOP : public ANY {
 public:
  // The delays are not compared with each other here, so a caller must choose a pair that makes
  // sense together.
  void make(const ref<GAME_LIST<ref<NAVAL_LOOP_STRUCT>>>& unit_list,
            const ref<GAME_LIST<ref<MAP_POSITION>>>& start_list, const ref<GAME_LIST<ref<MAP_POSITION>>>& finish_list,
            std::int32_t delay, std::int32_t failed_delay);

  // Returns the loop's own reference, so a change made to the list through it changes the loop.
  const ref<GAME_LIST<ref<NAVAL_LOOP_STRUCT>>>& unit_list() const { return unit_list_; }
  const ref<GAME_LIST<ref<MAP_POSITION>>>& start_list() const { return start_list_; }
  const ref<GAME_LIST<ref<MAP_POSITION>>>& finish_list() const { return finish_list_; }
  std::int32_t delay() const { return delay_; }
  std::int32_t failed_delay() const { return failed_delay_; }

  // Swaps in another list and leaves the previous one untouched for others that still refer to it.
  void set_unit_list(const ref<GAME_LIST<ref<NAVAL_LOOP_STRUCT>>>& value) { unit_list_ = value; }
  void set_start_list(const ref<GAME_LIST<ref<MAP_POSITION>>>& value) { start_list_ = value; }
  void set_finish_list(const ref<GAME_LIST<ref<MAP_POSITION>>>& value) { finish_list_ = value; }
  void set_delay(std::int32_t value) { delay_ = value; }
  void set_failed_delay(std::int32_t value) { failed_delay_ = value; }

  // The lists are compared by the equality of ref, and the delays by value.
  bool operator==(const NAVAL_LOOP&) const = default;
  bool is_equal(const ANY& other) const override { return equal_as(*this, other); }

  template <class Archive>
  void serialize(Archive& archive, std::uint32_t version);

 private:
  // The lists have no initializer here, unlike the delays: a new loop has no list objects of its
  // own until they are supplied.
  ref<GAME_LIST<ref<NAVAL_LOOP_STRUCT>>> unit_list_;
  ref<GAME_LIST<ref<MAP_POSITION>>> start_list_;
  ref<GAME_LIST<ref<MAP_POSITION>>> finish_list_;
  std::int32_t delay_ = 0;
  std::int32_t failed_delay_ = 0;
};

}  // namespace qv7
