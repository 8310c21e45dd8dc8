/*
 * Holds the settings of the event as plain data; no code here moves a unit or checks a value. A
 * caller passes everything at once through make, or replaces this class's own four fields one by
 * one through the setters. Code that only has an ANY compares through is_equal, which hands over
 * to equal_as.
 */
#pragma once
// NAVAL_LOOP_EVENT: takes country_id's units at the start positions of list
// off the map and brings them back at a finish position after delay turns.

#include <cstdint>

#include "common/fwd.hpp"
#include "common/model/game_event.hpp"

namespace qv7 {

class NAVAL_LOOP_EVENT : public GAME_EVENT {
 public:
  // country_id, delay and failed_delay are neighbours of one type, so swapped arguments still
  // compile.
  void make(const ref<GAME_LIST<ref<ANY>>>& list, const std::string& name, const std::string& popup,
            std::int32_t trigger, bool flag, std::int32_t type, std::int32_t ai, std::int32_t country_id,
            std::int32_t delay, std::int32_t failed_delay, const ref<GAME_LIST<ref<MAP_POSITION>>>& finish_list);

  // Refers to the member itself, so a later set_finish_list shows through it.
  const ref<GAME_LIST<ref<MAP_POSITION>>>& finish_list() const { return finish_list_; }
  std::int32_t country_id() const { return country_id_; }
  std::int32_t delay() const { return delay_; }
  std::int32_t failed_delay() const { return failed_delay_; }

  void set_finish_list(const ref<GAME_LIST<ref<MAP_POSITION>>>& value) { finish_list_ = value; }
  void set_country_id(std::int32_t value) { country_id_ = value; }
  void set_delay(std::int32_t value) { delay_ = value; }
  void set_failed_delay(std::int32_t value) { failed_delay_ = value; }

  bool operator==(const NAVAL_LOOP_EVENT&) const = default;
  bool is_equal(const ANY& other) const override { return equal_as(*this, other); }

  template <class Archive>
  void serialize(Archive& archive, std::uint32_t version);

 private:
  ref<GAME_LIST<ref<MAP_POSITION>>> finish_list_;
  std::int32_t country_id_ = 0;
  std::int32_t delay_ = 0;
  std::int32_t failed_delay_ = 0;
};

}  // namespace qv7
