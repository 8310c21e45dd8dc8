#pragma once
// One phase of the computer opponent's turn on the screen: combat.

#include <string>

#include "common/core/linked_list.hpp"
#include "game/opponent/ai_phase_toolkit.hpp"

namespace qv7 {
class MAP_EDGE;
class PLAN_EVENT;
}  // namespace qv7

namespace qv7::game {

class ANIMATE_COMBAT : public virtual AI_PHASE_TOOLKIT {
 public:
  // Land units attack where they stand, or move to an attack position and
  // attack, and advance after a won attack.
  void animate_land_unit_combat();
  // Air fleets and bombers strike, with interception and escort.
  void animate_air_unit_combat();
  // Paratroops prepare, and prepared paratroops drop in support of a plan.
  void animate_paratroop_unit_combat();
  // Surface ships, carriers and submarines attack and sail on.
  void animate_naval_combat();

 private:
  // --- land combat ---
  void land_unit_combat_at(const ref<MAP_POSITION>& position);
  void advance_after_land_attack(const ref<UNIT>& unit, const ref<MAP_POSITION>& position,
                                 const ref<PLAN_EVENT>& plan, const ref<MAP_POSITION>& goal,
                                 const ref<MAP_EDGE>& best);
  void attack_after_land_move(const ref<UNIT>& unit, const PHASE_MOVE& move, const ref<MAP_EDGE>& edge);
  bool land_unit_may_fight(const UNIT* unit);
  // An enemy corps, army, engineers, paratroops, tank group or partisans
  // can reach the position (or, for the friendly form, a friendly one).
  bool land_threat_in_reach(const ref<MAP_POSITION>& position);
  bool friendly_land_units_reach(const ref<MAP_POSITION>& position);
  // Shows the combat line (the edge's weight, else the combat mode), plays
  // the attack and clears the line.
  void play_land_attack(const UNIT& unit, const ref<MAP_POSITION>& from, const ref<MAP_POSITION>& target, bool moved,
                        const MAP_EDGE* edge);
  ref<MAP_POSITION> weakest_target(const ref<MAP_POSITION>& position, bool moved);

  // --- air combat ---
  bool air_unit_may_strike(const UNIT* unit);
  void air_strike_from(const ref<MAP_POSITION>& position);
  // Interception or escort, then the strike or a submarine's dive, played
  // together.
  void air_strike(const ref<UNIT>& unit, const ref<MAP_POSITION>& position, const ref<MAP_POSITION>& target);

  // --- naval combat ---
  struct NAVAL_SAIL {
    ref<MAP_POSITION> end;
    bool contact = false;
    bool hidden_attacked = false;
  };
  void naval_combat_at(const ref<MAP_POSITION>& position);
  // Along the shortest path toward to; the record carries the range mode.
  NAVAL_SAIL sail(const ref<UNIT>& unit, const ref<MAP_POSITION>& from, const ref<MAP_POSITION>& to,
                  std::int32_t mode);
  bool worth_sailing(const UNIT& unit, const ref<MAP_POSITION>& position, const ref<MAP_POSITION>& attack_position,
                     const ref<MAP_POSITION>& target, const ref<MAP_POSITION>& amphibious_goal);
  // The nearest port not threatened, else the nearest port, else the
  // position itself.
  ref<MAP_POSITION> home_port(const ref<MAP_POSITION>& position, bool active);
  ref<MAP_POSITION> nearest_amphibious_goal(const UNIT& unit, const ref<MAP_POSITION>& attack_position);
  // Answers the carrier's interceptor, if one attacked.
  ref<UNIT> naval_attack(const ref<UNIT>& unit, const ref<MAP_POSITION>& from, const ref<MAP_POSITION>& target,
                         bool moved);
  void show_naval_combat(const UNIT& unit, const std::string& number);
  void sail_on(const ref<UNIT>& unit, const ref<MAP_POSITION>& position, GAME_LIST<ref<MAP_POSITION>>* waypoints);
  void waypoint_progress(GAME_LIST<ref<MAP_POSITION>>* waypoints, const UNIT& unit, const ref<MAP_POSITION>& at,
                         bool after_sail);
  // The plan and route entries go with the ship that reached to.
  void carry_naval_entries(const ref<MAP_POSITION>& from, const ref<MAP_POSITION>& to);

  // --- paratroops ---
  void prepare_paratroops_at(const ref<MAP_POSITION>& position);
  void drop_paratroops_at(const ref<MAP_POSITION>& position);
  ref<MAP_POSITION> drop_destination(const ref<MAP_POSITION>& position, const ref<MAP_POSITION>& goal);
  void play_drop(const ref<UNIT>& unit, const ref<MAP_POSITION>& from, const ref<MAP_POSITION>& to);
  void paratroops_move_on(const ref<UNIT>& unit, const ref<MAP_POSITION>& landed);
  // Where the unit stands now, or Void when it is off the map.
  ref<MAP_POSITION> position_of(const ref<UNIT>& unit);

  // --- shared by the combat phases ---
  // With the fog of war on, the hidden enemy next to the position (of the
  // unit's kind first, then of any kind), or Void.
  ref<MAP_POSITION> hidden_enemy_next_to(const UNIT& unit, const ref<MAP_POSITION>& position);
  // Off a city, capital, fortification or fortress only while no enemy land
  // unit can reach it.
  bool free_to_leave(const ref<MAP_POSITION>& position);
  void fresh_movement_range(const ref<UNIT>& unit, const ref<MAP_POSITION>& position);
};

}  // namespace qv7::game
