#pragma once
// The computer opponent's plans: the bookkeeping of the plans in force and
// the units serving them, the condition tests of its scripts, the order of
// units by distance and the air cover check before an air fleet moves.

#include <cstdint>
#include <vector>

#include "common/ai/ai_position_calculations.hpp"

namespace qv7 {

class PLAN_EVENT;
class ACTIVATION_2_CONDITION_EVENT_STRUCT;
class TACTICAL_CONDITION_EVENT_STRUCT;

using PLAN_LIST = LINKED_LIST<ref<PLAN_EVENT>>;

// Puts a unit into a cell of the unit map for a trial and gives the cell its
// own content back when the trial ends, however it ends.
class TRIAL_UNIT_PLACEMENT {
 public:
  TRIAL_UNIT_PLACEMENT(MAP<ref<UNIT>>& unit_map, const ref<UNIT>& unit, std::int32_t x, std::int32_t y);
  TRIAL_UNIT_PLACEMENT(const TRIAL_UNIT_PLACEMENT&) = delete;
  TRIAL_UNIT_PLACEMENT& operator=(const TRIAL_UNIT_PLACEMENT&) = delete;
  ~TRIAL_UNIT_PLACEMENT();

 private:
  MAP<ref<UNIT>>& unit_map_;
  ref<UNIT> saved_;
  std::int32_t x_;
  std::int32_t y_;
};

class AI_PLANNING_CALCULATIONS : public AI_POSITION_CALCULATIONS {
 public:
  AI_PLANNING_CALCULATIONS();
  ~AI_PLANNING_CALCULATIONS() override;
  // ---- Plans in force and their entries ----------------------------------
  //
  // A plan is known by its key: country, plan type and first goal position.
  // Every look-up compares keys only, so any copy of a plan finds the one
  // held in the campaign's plan_event_list, and the first one in list order
  // wins when two share a key.

  bool has_plan(const ref<PLAN_EVENT>& plan);
  // The same test for the key given by its parts, without a plan to probe.
  bool has_plan_with_goal(std::int32_t plan_id, std::int32_t country_id, const MAP_POSITION& goal);
  // The list position of the stored plan, 0 when there is none.
  std::int32_t plan_index(const ref<PLAN_EVENT>& plan);
  // The stored plan, Void when there is none.
  ref<PLAN_EVENT> retrieve_plan(const ref<PLAN_EVENT>& plan);
  // Whether the active plan that follows a build-up plan is in force.
  bool has_active_plan(const ref<PLAN_EVENT>& plan);
  bool has_plan_type(std::int32_t plan_id, std::int32_t country_id);
  // Removes the first stored plan with the key (the list's cursor then
  // stands on the plan that followed it, or after the list) and clears
  // every plan_map cell holding that key, unpreparing paratroops there.
  void remove_plan(const ref<PLAN_EVENT>& plan);
  void remove_all_plans(std::int32_t country_id);
  void increment_plans();
  // Enters the unit at the position into the stored plan; nothing happens
  // when the plan is not in force.
  void add_entry_to_plan(const ref<MAP_POSITION>& position, const ref<PLAN_EVENT>& plan);
  void remove_entry_from_plan(const ref<MAP_POSITION>& position);
  bool plan_has_unit_type(const ref<PLAN_EVENT>& plan, std::int32_t unit_id);
  std::int32_t plan_unit_type_count(const ref<PLAN_EVENT>& plan, std::int32_t unit_id);
  // The same plans, largest size first, equal sizes in the given order.
  ref<PLAN_LIST> sorted_plan_list_by_size(const ref<PLAN_LIST>& plans);

  // ---- Plan script conditions ---------------------------------------------
  //
  // True means the plan must not be acted on (for the cancel test: it is
  // cancelled). The activate and cancel tests draw two random numbers per
  // condition they examine.

  bool plan_variable_condition_failure(const ref<PLAN_EVENT>& plan);
  bool plan_tactical_condition_failure(const ref<PLAN_EVENT>& plan);
  bool plan_friendly_position_failure(const ref<PLAN_EVENT>& plan);
  bool plan_position_activate_failure(const ref<PLAN_EVENT>& plan);
  bool plan_position_cancel_failure(const ref<PLAN_EVENT>& plan);

  // ---- Units by distance and air cover -----------------------------------

  // The positions of the other side's units (enemy) or of the side to move,
  // nearest to the position first, equal distances in column order.
  ref<POSITION_LIST> sorted_unit_distance_list_from_position(const ref<MAP_POSITION>& position, bool enemy);
  // True when the air fleet at from must stay: moving it to the empty tile
  // to would take its cover from a city threatened by air, or from a
  // friendly city, capital or fortress whose air defence would then fall
  // below its air threat. The unit map is as before afterwards.
  bool cancel_air_fleet_move(const ref<MAP_POSITION>& from, const ref<MAP_POSITION>& to);

 protected:
  // The condition tests shared by the plan, research, diplomacy and
  // purchase scripts, on one event's lists.
  bool variable_conditions_fail(const ref<GAME_LIST<ref<ANY>>>& conditions);
  bool tactical_conditions_fail(const ref<GAME_LIST<ref<TACTICAL_CONDITION_EVENT_STRUCT>>>& conditions);
  bool friendly_positions_fail(const ref<GAME_LIST<ref<MAP_POSITION>>>& positions);
  bool activate_positions_fail(const ref<GAME_LIST<ref<ACTIVATION_2_CONDITION_EVENT_STRUCT>>>& conditions);
  bool cancel_positions_met(const ref<GAME_LIST<ref<ACTIVATION_2_CONDITION_EVENT_STRUCT>>>& conditions);

 private:
  bool position_condition_met(const ACTIVATION_2_CONDITION_EVENT_STRUCT& condition);
  // Whether the stored plan's cells on the plan map hold units of the type
  // (carried units of transports when another type is asked); counts them
  // all when count is set, else stops at the first.
  std::int32_t plan_map_unit_type_count(const PLAN_EVENT& plan, std::int32_t unit_id, bool count);

  // The cells that hold a unit, in scan order (x outer, y inner), so that
  // the distance list reads these only. Remembered while the unit map is the
  // same object and unwritten.
  const std::vector<std::int32_t>& occupied_unit_cells();
  std::vector<std::int32_t> occupied_cells_;
  ref<MAP<ref<UNIT>>> occupied_cells_map_;
  std::uint64_t occupied_cells_writes_ = 0;
  std::int32_t occupied_cells_width_ = -1;
  std::int32_t occupied_cells_height_ = -1;
  // Scratch of sorted_unit_distance_list_from_position: the kept units'
  // cells and distances, and the bucket counts by distance.
  std::vector<std::int32_t> distance_cells_;
  std::vector<std::int32_t> distance_steps_;
  std::vector<std::int32_t> distance_buckets_;
  std::vector<std::int32_t> distance_order_;
  // Scratch of cancel_air_fleet_move: the tiles the fleet reaches from its
  // destination, marked with the current call's stamp.
  std::vector<std::uint32_t> reach_marks_;
  std::uint32_t reach_stamp_ = 0;
};

}  // namespace qv7
