#pragma once
// One phase of the computer opponent's turn on the screen: protective movement.

#include <functional>
#include <string>
#include <vector>

#include "game/opponent/ai_phase_toolkit.hpp"

namespace qv7 {
class COUNTRY;
class LAND_UNIT;
class UNIT;
class TILE;
class PLAN_EVENT;
}  // namespace qv7

namespace qv7::game {

class ANIMATE_PROTECTIVE_MOVEMENT : public virtual AI_PHASE_TOOLKIT {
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

  // --- protection of capitals, cities, garrison positions and weak fronts ---
  // Empty threatened capitals (first pass) and cities (second pass) get a
  // land unit by an ordinary or operational move, or a bought corps.
  void animate_protection_of_cities_and_fortifications();
  // The empty land goals of the garrison plans get a unit in reach, one
  // coming closer, one by rail, or a bought corps (steps 1G to 4G).
  void animate_protection_of_land_garrison_positions();
  // Capitals threatened by land draw land units from far away until their
  // defence meets the threat.
  void animate_protection_of_capitals();
  // Land units reinforce cities threatened by land; air fleets rebase to
  // cities threatened from the air.
  void animate_protection_of_weak_fronts();

 private:
  // The search both ask: the occupant is off the unit map while it runs;
  // candidates of the types 1 to last_type that pass own_test.
  bool bumpable_position(const ref<MAP_POSITION>& position, bool operational, std::int32_t last_type,
                         const std::function<bool(const UNIT&)>& own_test);
  // A unit on the position is not taken from a plan that needs it, nor from
  // a place that an enemy land unit could reach.
  bool free_of_plan(const MAP_POSITION& position);
  bool free_to_leave_resource(const ref<MAP_POSITION>& position);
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

  // --- protection of capitals, cities, garrison positions and weak fronts ---
  // What a protective purchase of a corps came to.
  enum class PURCHASE { none, placed, queued };
  // Buys a corps for the target, paid by its tile's controller, with the
  // progress line of the calling step.
  PURCHASE protective_corps_purchase(const ref<MAP_POSITION>& target, const std::string& key, const std::string& tag);
  bool corps_placeable_on(const ref<MAP_POSITION>& target, std::int32_t controller);
  // Engineers building a fortification and paratroops ready for a drop stay.
  bool unit_not_busy(const UNIT& unit);
  // The garrison positions and, item by item, their plans.
  struct GARRISON_LISTS {
    std::vector<ref<MAP_POSITION>> positions;
    std::vector<ref<PLAN_EVENT>> plans;
  };
  GARRISON_LISTS collect_garrison_positions();
  bool garrison_unit_fit(const LAND_UNIT* unit, const PLAN_EVENT& plan);
  bool garrison_unit_may_leave(const ref<MAP_POSITION>& position);
  void garrison_move_in(const ref<MAP_POSITION>& from, const ref<MAP_POSITION>& garrison,
                        const ref<PLAN_EVENT>& plan, const std::string& tag, bool approach);
  void garrison_step_in_reach(const GARRISON_LISTS& lists);
  void garrison_step_approach(GARRISON_LISTS& lists);
  void garrison_step_operational(GARRISON_LISTS& lists);
  void garrison_step_purchase(const GARRISON_LISTS& lists);
  // The steps of the cities' protection: the unit types, whether the first
  // candidate is taken, whether a fortify plan holds a unit on a capital,
  // and whether busy engineers and paratroops are passed over.
  struct CITY_STEP {
    std::int32_t first_type;
    std::int32_t last_type;
    bool first_qualifies;
    bool fortify_holds;
    bool busy_test;
  };
  bool city_target(const ref<MAP_POSITION>& position, bool cities_too);
  bool city_guard_may_leave(const ref<MAP_POSITION>& position, bool fortify_holds);
  ref<MAP_POSITION> city_defender_in_reach(const ref<MAP_POSITION>& target, const CITY_STEP& step);
  ref<MAP_POSITION> city_defender_by_rail(const ref<MAP_POSITION>& target, const CITY_STEP& step);
  void city_move_in(const ref<MAP_POSITION>& from, const ref<MAP_POSITION>& target, const std::string& tag);
  void city_operational_move(const ref<MAP_POSITION>& from, const ref<MAP_POSITION>& target, const std::string& tag);
  void protect_capitals_with_corps(const ref<MAP_POSITION>& target);
  void protect_cities_with_land_units(const ref<MAP_POSITION>& target);
  // The capitals' and fronts' reinforcements.
  std::vector<std::int32_t> countries_with_capitals_of_side();
  void protect_capital(const COUNTRY& country);
  bool capital_candidate(const ref<MAP_POSITION>& at, const ref<MAP_POSITION>& capital, const COUNTRY& country,
                         bool hq_sent);
  ref<MAP_POSITION> reinforcement_destination(const ref<UNIT>& unit, const ref<MAP_POSITION>& from,
                                              const ref<MAP_POSITION>& city);
  ref<MAP_POSITION> reinforcement_move(const ref<UNIT>& unit, const ref<MAP_POSITION>& from,
                                       const ref<MAP_POSITION>& destination);
  float capital_defence_after(float defence, const ref<MAP_POSITION>& from, const ref<MAP_POSITION>& end,
                              const ref<MAP_POSITION>& capital);
  bool offensive_plan_releases(const PLAN_EVENT& plan, const MAP_POSITION& at, float limit);
  bool city_supported_by(const ref<TILE>& tile, const UNIT& unit);
  bool front_candidate(const ref<MAP_POSITION>& at, const ref<MAP_POSITION>& city, const ref<TILE>& tile, bool air);
  void show_front_move(const std::string& tag, const UNIT& unit, const MAP_POSITION& from, const MAP_POSITION& to,
                       const MAP_POSITION& city);
  float front_defence_after(float defence, const ref<MAP_POSITION>& from, const ref<MAP_POSITION>& end,
                            const ref<MAP_POSITION>& city);
  void reinforce_front_by_land(const ref<MAP_POSITION>& city);
  void reinforce_front_by_air(const ref<MAP_POSITION>& city);
};

}  // namespace qv7::game
