#pragma once
// What every phase of the computer opponent's turn shares: the progress line
// (thinking dots, unit and place labels, scrolling to a step), the recorded
// moves (ordinary with surprise contact and ambush, operational with its cost
// and morale loss), the attack after a move, and the plan and route entries
// that follow a moved unit.

#include <cstdint>
#include <string>
#include <vector>

#include "game/animation/animation_engine.hpp"

namespace qv7 {
class COUNTRY;
class UNIT;
}  // namespace qv7

namespace qv7::game {

class AI_PHASE_TOOLKIT : public virtual ANIMATION_ENGINE {
 protected:
  // What a move of a phase came to.
  struct PHASE_MOVE {
    bool moved = false;
    bool operational = false;
    // The position where the unit ended.
    ref<MAP_POSITION> final_position;
    // A hidden enemy was met next to the final position, and it attacked.
    bool surprise = false;
    bool hidden_attacked = false;
  };

  // --- phase context ---
  CAMPAIGN& phase_campaign();
  COUNTRY& phase_country(std::int32_t id);
  // Whether the owner of the unit has joined the war (activation 100).
  bool owner_at_war(const UNIT& unit);
  // Air units stay grounded without rebasing, and in snow or frozen zones
  // under the weather option.
  bool air_unit_grounded(const UNIT& unit, const MAP_POSITION& position);

  // --- progress text ---
  // "#THINKING=..." at the start of a phase, and its cycling dots for each
  // unit the phase weighs.
  void start_thinking();
  void advance_thinking_dots();
  // The unit's name, or its type's name when it has none.
  std::string unit_label(const UNIT& unit);
  // The name of the resource at the position, or its kind's name when it has
  // none; without a resource, "(x,y)" when asked for, else "".
  std::string place_label(const MAP_POSITION& position, bool coordinates);
  // The progress line of a move, left out when both ends lie hidden in the
  // fog of war; the target's label only with the fog of war off.
  void show_phase_move(const std::string& prefix_key, const std::string& tag, const UNIT& unit,
                       const MAP_POSITION& from, const MAP_POSITION& to, const std::string& target_label);
  // Whether a step at one position (a placement, an upgrade) is shown: the
  // fog of war is off, or the opponent's fog map holds 3 there.
  bool phase_step_visible(const MAP_POSITION& position);
  // Centres the map on a shown step near the edge of the view, then waits.
  void scroll_to_phase_step(const MAP_POSITION& position, std::int32_t wait_milliseconds);

  // --- recorded moves ---
  // Records one action, plays it and empties the replay list.
  void play_phase_record(std::int32_t type, const ref<MAP_POSITION>& from, const ref<MAP_POSITION>& to,
                         std::int32_t value_1 = 0);
  // The ordinary move: along the shortest path (or straight to end), the
  // surprise test, the record, and the headquarters attachments. A contact
  // is shown (and the hidden enemy may attack) only when show_contact.
  PHASE_MOVE ordinary_phase_move(const ref<UNIT>& unit, const ref<MAP_POSITION>& from, const ref<MAP_POSITION>& end,
                                 bool follow_path, bool surprise_test, bool show_contact,
                                 bool update_attachments = true);
  // The surprise contact with the hidden unit; whether it attacked.
  bool surprise_contact(const ref<UNIT>& unit, const ref<MAP_POSITION>& final_position,
                        const ref<MAP_POSITION>& hidden_position);
  // The moved unit strikes the weakest enemy within its strike range.
  void attack_weakest_enemy_after_move(const UNIT& unit, const ref<MAP_POSITION>& final_position);

  // --- reorganization, transports and fleets: moves on a given range ---
  // The ordinary move to an end already taken from the path, recorded with
  // the kind of movement range (value_1) that derives the path again: the
  // surprise test, the record, the attachments when asked, and a contact
  // shown when show_contact.
  PHASE_MOVE ordinary_move_on_range(const ref<UNIT>& unit, const ref<MAP_POSITION>& from,
                                    const ref<MAP_POSITION>& end, bool surprise_test, bool show_contact,
                                    std::int32_t range_kind, bool update_attachments);

  // --- operational movement ---
  // The five conditions, in their order, and the cost the controller pays.
  bool operational_movement_possible(const UNIT& unit, const ref<MAP_POSITION>& position);
  std::int32_t operational_move_cost(const UNIT& unit);
  // The operational move: record, cost, morale and attachments.
  PHASE_MOVE operational_phase_move(const ref<UNIT>& unit, const ref<MAP_POSITION>& from,
                                    const ref<MAP_POSITION>& end);
  // Lowers the unit's morale by the percentage of itself.
  static void reduce_morale(UNIT& unit, double percent);

  // --- plan and route entries ---
  // Takes the unit that left the position out of its plan.
  void leave_plan_at(const ref<MAP_POSITION>& position);
  // The plan map and route map entries follow a unit from one position to
  // another; nothing happens when both are the same.
  void move_plan_entries(const MAP_POSITION& from, const MAP_POSITION& to);
  // Clears the plan map and route map entries at the position.
  void clear_plan_entries(const MAP_POSITION& position);

  // --- threats, plans and lists of the protective phases ---
  // Whether an enemy land unit (headquarters, corps, army, engineers,
  // paratroops, tank group or partisans, tested in this order) could reach
  // the position.
  bool enemy_land_reach(const ref<MAP_POSITION>& position, bool one_more_step);
  // Takes the unit that left the position out of its plan; an offensive or
  // defensive plan expects one unit less, unless the unit is a
  // headquarters, rockets or an air unit.
  void leave_plan_counting_down(const UNIT& unit, const ref<MAP_POSITION>& position);
  // Whether the list holds a position with the same coordinates (a list not
  // made yet holds none).
  static bool list_holds_position(const ref<POSITION_LIST>& list, const MAP_POSITION& position);

  // --- units the computer opponent buys ---
  // The prototype set of the buyer: a major power's own id, 7 or 8 for a
  // minor of the Allies or the Axis, 0 for a minor of neither side.
  std::int32_t prototype_set(std::int32_t country_id);
  // Who pays for and controls the buyer's units: a major power itself, a
  // minor's parent; 0 for a minor without one, which buys nothing.
  std::int32_t paying_country(std::int32_t country_id);
  // A copy of the prototype of the type in the set.
  ref<UNIT> unit_prototype(std::int32_t set, std::int32_t type);
  // A copy of the country's combat values for the unit's type, with the
  // summary attack and defence of a new unit.
  void give_bought_unit_combat_values(UNIT& unit, std::int32_t country_id);
  // The country's build lists, decoded.
  std::int32_t build_cost(std::int32_t country_id, std::int32_t type);
  std::int32_t build_limit(std::int32_t country_id, std::int32_t type);
  std::int32_t build_delay(std::int32_t country_id, std::int32_t type);
  std::int32_t production_technology_level(std::int32_t country_id);
  std::vector<std::string> build_list_names(std::int32_t country_id, std::int32_t type);
  // The first name of the type's list that no unit of the country bears.
  std::string first_free_build_name(std::int32_t country_id, std::int32_t type);
  // Soft build limits, or room under the hard limit for one more unit.
  bool within_build_limit(std::int32_t country_id, std::int32_t type);
  // Under soft build limits, a unit at or over its country's limit carries
  // the excess plus one in its ammo.
  void mark_excess_over_soft_limit(UNIT& unit);
  // The positions of a list of the opponent's calculations; none for a list
  // not made yet.
  static ref<POSITION_LIST> positions_in(const ref<POSITION_LIST>& list);

  std::string thinking_dots_;
};

}  // namespace qv7::game
