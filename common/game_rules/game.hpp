#pragma once
// The rules object of a game: the end of the rules chain and the only rules
// class that is ever instantiated.

#include <cstdint>
#include <map>
#include <tuple>
#include <vector>

#include "common/ai/ai_diplomacy_calculations.hpp"

namespace qv7 {

class PLAN_EVENT;

class GAME : public AI_DIPLOMACY_CALCULATIONS {
 public:
  GAME();
  ~GAME() override;
  // ---- Units within range of a position ---------------------------------

  // Whether at least count units of the type, commanded by the country,
  // can move onto position in their next move. Candidates are the units met
  // by a flood fill of the given range from position; each is tested with
  // its own movement range (as the computer opponent estimates it for the
  // other side), plus one action point when asked.
  bool units_within_range_of_position(std::int32_t count, const ref<MAP_POSITION>& position, std::int32_t unit_type,
                                      std::int32_t country_id, std::int32_t range, bool extra_action_point);
  // The positions of all those units, in the order the fill met them.
  ref<POSITION_LIST> unit_position_list_within_range_of_position(const ref<MAP_POSITION>& position,
                                                                 std::int32_t unit_type, std::int32_t country_id,
                                                                 std::int32_t range, bool extra_action_point);
  // Whether one single major power of the other side (of the side to move)
  // has count such units; the fill's range is the type's action points,
  // with the power's research bonus, times the range factor.
  bool enemy_units_within_range_of_position(std::int32_t count, const ref<MAP_POSITION>& position,
                                            std::int32_t unit_type, float range_factor, bool active_countries_only,
                                            bool extra_action_point);
  bool friendly_units_within_range_of_position(std::int32_t count, const ref<MAP_POSITION>& position,
                                               std::int32_t unit_type, float range_factor,
                                               bool active_countries_only, bool extra_action_point);
  // The positions of such units of every friendly major power, power by
  // power in id order.
  ref<POSITION_LIST> friendly_unit_position_within_range_of_position(const ref<MAP_POSITION>& position,
                                                                     std::int32_t unit_type, float range_factor,
                                                                     bool active_countries_only,
                                                                     bool extra_action_point);
  // Whether a friendly attacking unit can reach the position or one of the
  // empty land tiles next to it.
  bool friendly_units_within_range_of_offensive_goal_position(const ref<MAP_POSITION>& position);
  // Whether some friendly attacking unit needs attack_position to attack
  // target_position: it reaches no other empty tile next to the target,
  // does not stand next to it already and serves no plan but an offensive.
  bool friendly_units_within_range_of_current_attack_position(const ref<MAP_POSITION>& attack_position,
                                                              const ref<MAP_POSITION>& target_position);

  // ---- Remembered reach of enemy units ------------------------------------

  // While a scope is open, the movement range an enemy unit is tested with
  // in the searches above is worked out once and remembered, for as long as
  // the unit map is not written and nothing is played (callers that play
  // records or change units without moving them call forget_reach_memo).
  // A phase that asks the same questions many times between its moves opens
  // one; the answers are the same as without it.
  class REACH_MEMO_SCOPE {
   public:
    explicit REACH_MEMO_SCOPE(GAME& rules);
    ~REACH_MEMO_SCOPE();
    REACH_MEMO_SCOPE(const REACH_MEMO_SCOPE&) = delete;
    REACH_MEMO_SCOPE& operator=(const REACH_MEMO_SCOPE&) = delete;

   private:
    GAME& rules_;
  };
  void forget_reach_memo();

  // ---- Convoy raiding and amphibious transports --------------------------

  // Where the raider at position should go to attack enemy convoys: its own
  // position when it lies next to an enemy convoy's route, else the nearest
  // safe position on such a route; Void when there is none.
  ref<MAP_POSITION> calculate_nearest_convoy_path_position(const ref<MAP_POSITION>& position, const ref<UNIT>& unit);
  // Whether at least count amphibious transports serving the plan can reach
  // its coastal goal (the last goal position).
  bool amphibious_transports_within_range_of_coastal_position(const ref<PLAN_EVENT>& plan, std::int32_t count,
                                                              float range_factor);

  // ---- Position nearest a desired destination ---------------------------

  // Where the unit at start_position moves this turn on its way to
  // destination_position: the position of movement_list (or of its movement
  // path) nearest the point its action points reach toward the destination
  // that passes the safety tests of its type, or a position of operate_list
  // when operational movement gets it nearer; Void when it should stay.
  // extra_range skips the ordinary move when the unit already stands within
  // its action points plus that margin of the point; operate_radius (0 for
  // none) bounds the operational positions' distance from the destination;
  // threat_checks adds the enemy-threat tests; any_distance accepts
  // positions no nearer than the start.
  ref<MAP_POSITION> calculate_position_nearest_desired_destination_position(
      const ref<MAP_POSITION>& start_position, const ref<MAP_POSITION>& destination_position,
      const ref<EDGE_LIST>& movement_list, const ref<POSITION_LIST>& operate_list, std::int32_t extra_range,
      std::int32_t operate_radius, bool threat_checks, bool any_distance);

  // ---- Plans, attacks and bought units -----------------------------------

  // Whether the plan cannot be manned now: fewer of its country's units
  // than its size qualify (nearest to its reference position first). Kinds
  // without a size test answer false.
  bool plan_size_failure(const ref<PLAN_EVENT>& plan);
  // The best attack of the unit at position this turn: an edge from the
  // position to attack from (its own or one of movement_list's) to the
  // target, weighted with the combat mode; Void when it can attack nothing.
  // Tries the unit on the reachable positions and leaves the campaign as it
  // was, also when a failure passes through.
  ref<MAP_EDGE> calculate_best_attack_position(const ref<MAP_POSITION>& position, const ref<MAP_POSITION>& goal,
                                               const ref<EDGE_LIST>& movement_list);
  // Where to put a bought unit: the safe position of placement_list nearest
  // to desired_position with the strongest resource on or beside it, or a
  // free city, capital or port beside that position; Void when none.
  ref<MAP_POSITION> calculate_placement_position_nearest_desired_purchase_position(
      const ref<UNIT>& unit, const ref<MAP_POSITION>& desired_position, const ref<POSITION_LIST>& placement_list);

 private:
  // Whether no enemy warship, air fleet or bomber can strike the position.
  bool safe_from_enemy_strikes(const ref<MAP_POSITION>& position);
  // The core search of the count and list forms: with list Void it stops
  // once count units reach the position and answers whether they did; with
  // a list it appends every reaching unit's position and answers true when
  // it appended one.
  bool units_reaching_position(std::int32_t count, const ref<MAP_POSITION>& position, std::int32_t unit_type,
                               std::int32_t country_id, std::int32_t range, bool extra_action_point,
                               POSITION_LIST* list);
  // Whether the enemy unit at (x, y), tested with the points, reaches the
  // target (tx, ty), from the remembered ranges.
  bool remembered_enemy_reach(const ref<UNIT>& unit, std::int32_t x, std::int32_t y, std::int32_t tx,
                              std::int32_t ty, std::int32_t points);
  // The search range of a major power for a unit type.
  std::int32_t side_query_range(std::int32_t country_id, std::int32_t unit_type, float range_factor);
  bool side_query_takes_part(std::int32_t country_id, std::int32_t alignment, bool active_countries_only);
  bool side_units_within_range(std::int32_t alignment, std::int32_t count, const ref<MAP_POSITION>& position,
                               std::int32_t unit_type, float range_factor, bool active_countries_only,
                               bool extra_action_point);
  // The friendly side query with count 1, factor 1.0, active countries only
  // and no extra point, for the attacking types in order until one answers.
  bool attacking_units_within_range(const ref<MAP_POSITION>& position);

  // The remembered ranges: cells reached per (unit, x, y, points, target
  // cell or -1 when the target stood empty), valid at the unit map's write
  // count reach_memo_writes_.
  using REACH_KEY = std::tuple<const UNIT*, std::int32_t, std::int32_t, std::int32_t, std::int32_t>;
  std::int32_t reach_memo_depth_ = 0;
  std::uint64_t reach_memo_writes_ = 0;
  std::map<REACH_KEY, std::vector<char>> reach_memo_;
};

}  // namespace qv7
