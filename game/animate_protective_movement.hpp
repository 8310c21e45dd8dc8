#pragma once
// One phase of the computer opponent's turn on the screen: protective movement.

#include <functional>
#include <string>
#include <vector>

#include "game/animation_engine.hpp"

namespace qv7 {
class UNIT;
class TILE;
class PLAN_EVENT;
}  // namespace qv7

namespace qv7::game {

class ANIMATE_PROTECTIVE_MOVEMENT : public virtual ANIMATION_ENGINE {
 public:
  // Whether a friendly corps of the country could take over the garrison
  // position this turn (operational moves included when allowed).
  bool bumpable_land_garrison_position(const ref<MAP_POSITION>& position, std::int32_t country_id,
                                       bool operational);
  // Whether a corps, army, engineers or paratroop unit of the side could take
  // the place of the special unit on the position this turn.
  bool bumpable_special_unit_position(const ref<MAP_POSITION>& position, bool operational);

  // --- the protective moves of the computer opponent ---
  // Weak or threatened headquarters, rockets and air units fall back out of
  // danger (steps 1 to 3).
  void animate_protective_movement_of_special_units();
  // Weak or endangered land units fall back into the nearest city and strike
  // the weakest enemy in reach (step 4).
  void animate_protective_movement_of_land_units();
  // Blocked transports unload, weak ships and idle transports go to port,
  // threatened ships go to safe ports (steps 5 to 8).
  void animate_protective_movement_of_naval_units();
  // Garrison units other than corps leave for the enemy and the readiest
  // corps moves in (two passes).
  void animate_replacement_of_garrisoned_positions();

 protected:
  // What a move of the protective step came to.
  struct PROTECTIVE_MOVE {
    bool moved = false;
    bool operational = false;
    // The position where the unit ended.
    ref<MAP_POSITION> final_position;
    // A hidden enemy was met next to the final position, and it attacked.
    bool surprise = false;
    bool hidden_attacked = false;
  };
  // The progress line at the start of a step, and its cycling dots for each
  // unit the step takes up.
  void start_protective_step();
  void advance_thinking_dots();
  // Operational movement of the unit at the position: the five conditions,
  // and the cost the controller pays.
  bool operational_movement_possible(const UNIT& unit, const ref<MAP_POSITION>& position);
  std::int32_t operational_move_cost(const UNIT& unit);
  // The unit's name, or its type's name when it has none.
  std::string protective_unit_label(const UNIT& unit);
  // The name of the resource at the position, or its kind's name when it has
  // none; without a resource, "(x,y)" when asked for, else "".
  std::string protective_place_label(const MAP_POSITION& position, bool coordinates);
  // The progress line of a move, left out when both ends lie hidden in the
  // fog of war; the target's label only with the fog of war off.
  void show_protective_move(const std::string& prefix_key, const std::string& tag, const UNIT& unit,
                            const MAP_POSITION& from, const MAP_POSITION& to, const std::string& target_label);
  // Records one move, plays it and empties the replay list.
  void play_protective_record(std::int32_t type, const ref<MAP_POSITION>& from, const ref<MAP_POSITION>& to);
  // The ordinary move: along the shortest path (or straight to end), the
  // surprise test, the record, and the headquarters attachments. A contact
  // is shown (and the hidden enemy may attack) only when show_contact.
  PROTECTIVE_MOVE ordinary_protective_move(const ref<UNIT>& unit, const ref<MAP_POSITION>& from,
                                           const ref<MAP_POSITION>& end, bool follow_path, bool surprise_test,
                                           bool show_contact, bool update_attachments = true);
  // The surprise contact with the hidden unit; whether it attacked.
  bool surprise_contact(const ref<UNIT>& unit, const ref<MAP_POSITION>& final_position,
                        const ref<MAP_POSITION>& hidden_position);
  // The operational move: record, cost, morale and attachments.
  PROTECTIVE_MOVE operational_protective_move(const ref<UNIT>& unit, const ref<MAP_POSITION>& from,
                                              const ref<MAP_POSITION>& end);
  // The moved unit strikes the weakest enemy within its strike range.
  void protective_own_attack(const UNIT& unit, const ref<MAP_POSITION>& final_position);
  // Takes the unit that left the position out of its plan.
  void leave_plan_at(const ref<MAP_POSITION>& position);
  // Whether the owner of the unit has joined the war (activation 100).
  bool owner_at_war(const UNIT& unit);
  // Air units stay grounded without rebasing, and in snow or frozen zones
  // under the weather option.
  bool air_unit_grounded(const UNIT& unit, const MAP_POSITION& position);

  std::string thinking_dots_;

 private:
  // The search both ask: the occupant is off the unit map while it runs;
  // candidates of the types 1 to last_type that pass own_test.
  bool bumpable_position(const ref<MAP_POSITION>& position, bool operational, std::int32_t last_type,
                         const std::function<bool(const UNIT&)>& own_test);
  // A unit on the position is not taken from a plan that needs it, nor from
  // a place that an enemy land unit could reach.
  bool free_of_plan(const MAP_POSITION& position);
  bool free_to_leave_resource(const ref<MAP_POSITION>& position);
  bool railhead_at(const ref<MAP_POSITION>& position);
  // The special units' three steps.
  void special_units_fall_back(const std::string& tag, bool reachable_only);
  void special_units_leave_enemy_reach();
  bool special_unit_tile(const ref<MAP_POSITION>& position);
  bool in_enemy_land_reach(const ref<MAP_POSITION>& position);
  // The naval pieces.
  ref<MAP_POSITION> protective_target_port(const UNIT& unit, const ref<MAP_POSITION>& position);
  ref<MAP_POSITION> naval_end_position(const ref<MAP_POSITION>& position, const ref<MAP_POSITION>& port);
  void clear_landing_tile(const ref<MAP_POSITION>& position);
  void push_aside(const ref<UNIT>& unit, const ref<MAP_POSITION>& from, const ref<MAP_POSITION>& bump,
                  bool attack_after_contact);
  void unload_in_port(const ref<UNIT>& transport, const ref<MAP_POSITION>& position, bool step_line);
  void blocked_transports_unload();
  void weak_ships_return_to_port();
  void threatened_ships_go_to_port(bool in_port);
  // The garrison passes.
  void garrison_pass(const std::vector<ref<MAP_POSITION>>& positions, const std::vector<ref<PLAN_EVENT>>& plans,
                     bool first_pass);
  void garrison_departure(const ref<UNIT>& unit, const ref<MAP_POSITION>& position, const std::string& tag);
  bool garrison_refill_in_reach(const ref<MAP_POSITION>& garrison, const ref<PLAN_EVENT>& plan,
                                const ref<TILE>& tile, const std::string& tag);
  void garrison_refill_by_operation(const ref<MAP_POSITION>& garrison, const ref<PLAN_EVENT>& plan);
  bool replacement_filters_pass(const ref<MAP_POSITION>& position);
  void garrison_hand_over(const UNIT& unit, const ref<MAP_POSITION>& from, const ref<MAP_POSITION>& arrival,
                          const ref<MAP_POSITION>& garrison, const ref<PLAN_EVENT>& plan);
};

}  // namespace qv7::game
