#pragma once
// NAVAL_LOOP_STRUCT: one unit travelling on a naval loop, with the plan and
// waypoints it had at its start position and the turns it has travelled.

#include <cstdint>

#include "common/fwd.hpp"

namespace qv7 {

class NAVAL_LOOP_STRUCT : public ANY {
 public:
  void make(const ref<UNIT>& unit, const ref<PLAN_EVENT>& plan, const ref<GAME_LIST<ref<MAP_POSITION>>>& waypoint_list,
            std::int32_t turns_passed);

  const ref<UNIT>& unit() const { return unit_; }
  const ref<PLAN_EVENT>& plan() const { return plan_; }
  const ref<GAME_LIST<ref<MAP_POSITION>>>& waypoint_list() const { return waypoint_list_; }
  std::int32_t turns_passed() const { return turns_passed_; }

  void set_unit(const ref<UNIT>& value) { unit_ = value; }
  void set_plan(const ref<PLAN_EVENT>& value) { plan_ = value; }
  void set_waypoint_list(const ref<GAME_LIST<ref<MAP_POSITION>>>& value) { waypoint_list_ = value; }
  void set_turns_passed(std::int32_t value) { turns_passed_ = value; }

  bool operator==(const NAVAL_LOOP_STRUCT&) const = default;
  bool is_equal(const ANY& other) const override { return equal_as(*this, other); }

  template <class Archive>
  void serialize(Archive& archive, std::uint32_t version);

 private:
  ref<UNIT> unit_;
  ref<PLAN_EVENT> plan_;
  ref<GAME_LIST<ref<MAP_POSITION>>> waypoint_list_;
  std::int32_t turns_passed_ = 0;
};

}  // namespace qv7
