// The move that ends each reorganization phase: the reachable position
// nearest to the destination, the progress line, the ordinary or
// operational move, the surprise contact and the follow-up attack.
#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "common/model/country.hpp"
#include "common/model/country_id_constants.hpp"
#include "common/model/options.hpp"
#include "common/model/plan_event.hpp"
#include "common/model/plan_id_constants.hpp"
#include "common/model/political_alignment_constants.hpp"
#include "common/model/tile.hpp"
#include "common/model/unit.hpp"
#include "common/model/unit_id_constants.hpp"
#include "game/animation/campaign_lookups.hpp"
#include "game/opponent/animate_reorganization.hpp"

namespace qv7::game {

namespace {
using U = UNIT_ID_CONSTANTS;
using ALIGN = POLITICAL_ALIGNMENT_CONSTANTS;
using IDS = COUNTRY_ID_CONSTANTS;
using PLAN = PLAN_ID_CONSTANTS;

// A destination on neutral ground takes neutral tiles into the land regions
// for the move; the map is rebuilt without them however the move ends.
class NEUTRAL_REGIONS {
 public:
  NEUTRAL_REGIONS(GAME& rules, bool neutral) : rules_(rules), neutral_(neutral) {
    // Built only for a neutral destination; in the ordinary case neither the constructor nor the
    // destructor touches the map.
    if (neutral_) rules_.calculate_land_connection_map(true);
  }
  // A destructor does this because reorganization_move has several early returns and may also be
  // left by an exception.
  ~NEUTRAL_REGIONS() {
    if (neutral_) rules_.calculate_land_connection_map(false);
  }
  // Not copyable, because the destructor of a copy would rebuild the map while the original still
  // needs the neutral regions.
  NEUTRAL_REGIONS(const NEUTRAL_REGIONS&) = delete;
  NEUTRAL_REGIONS& operator=(const NEUTRAL_REGIONS&) = delete;

 private:
  GAME& rules_;
  bool neutral_;
};

}  // namespace

// Fills the shared movement and operate lists, picks the best reachable position from them, and
// then makes an ordinary or an operational move. The early returns all come before the unit moves,
// so a unit that stays keeps its action points and its plan entry.
void ANIMATE_REORGANIZATION::reorganization_move(const ref<UNIT>& unit, const ref<MAP_POSITION>& position,
                                                 const ref<MAP_POSITION>& destination, bool safe,
                                                 REORGANIZATION_KIND kind, const std::string& tag,
                                                 const ref<PLAN_EVENT>& plan) {
  GAME& rules = *game_;
  CAMPAIGN& campaign = *rules.campaign();
  const bool naval = kind == REORGANIZATION_KIND::naval;
  const bool air = kind == REORGANIZATION_KIND::air;
  const bool fog = rules.options()->fog_of_war();
  const TILE& tile = *campaign.tile_map()->item_at(destination->x(), destination->y());
  const bool neutral_destination = tile.control_id() == IDS::neutral_id;
  // Lives to the end of the method, so the range, the choice of position and the path all work on
  // the same land regions.
  const NEUTRAL_REGIONS regions(rules, !naval && neutral_destination);

  // What the unit can reach this turn.
  std::int32_t range_kind = 0;
  if (naval && unit->id() == U::sub_id) {
    if (fog) rules.random_boolean(100);
    unit_movement_list = rules.calculate_unit_movement_range_list_for_ai_naval_units(unit, position, true, true);
    // Records which routine filled the movement list. It is handed on with the move, so it must
    // change whenever the list is refilled, as in the submarine fallback below.
    range_kind = 1;
  } else {
    unit_movement_list = rules.calculate_unit_movement_range_list(unit, position, std::make_shared<POSITION_LIST>());
  }
  // The list is a shared member and may still hold the positions of the previous unit. For ships
  // it stays empty.
  unit_operate_list->wipe_out();
  if (!naval && operational_movement_possible(*unit, position))
    unit_operate_list = rules.calculate_unit_operate_list(position);

  // The reachable position nearest to the destination. A destination at sea
  // (a plan's goal may lie there) belongs to no country and sets no limit.
  std::int32_t limit = 0;
  // The sea test must come before the country lookup, which would otherwise be asked for a country
  // that does not exist.
  if (!naval && !neutral_destination && tile.country_id() != IDS::sea_id &&
      campaign.country_array()->item(tile.country_id())->activation() == ALIGN::full_activation)
    limit = air ? 1000 : 5;
  // Reads the lists at the time of the call, so calling it again after the movement list is
  // refilled searches the new one.
  auto nearest = [&](bool threat_checks) {
    return rules.calculate_position_nearest_desired_destination_position(position, destination, unit_movement_list,
                                                                         unit_operate_list, 0, limit, threat_checks,
                                                                         false);
  };
  ref<MAP_POSITION> reached = nearest(safe);
  // Ships retry without threat checks. A submarine that still has nowhere to go then repeats both
  // tries with the ordinary movement range.
  if (naval) {
    if (!reached) reached = nearest(false);
    if (!reached && unit->id() == U::sub_id) {
      unit_movement_list = rules.calculate_unit_movement_range_list(unit, position, std::make_shared<POSITION_LIST>());
      range_kind = 0;
      reached = nearest(safe);
      if (!reached) reached = nearest(false);
    }
  }
  if (air) {
    if (air_unit_grounded(*unit, *position)) reached = nullptr;
    // An air unit moves only if it gets strictly closer: going from distance 6 to 5 is accepted,
    // from 6 to another 6 is not.
    if (!reached ||
        rules.calculate_distance_between_positions(reached, destination) >=
            rules.calculate_distance_between_positions(position, destination))
      return;
    // Relies on the build-up plan ids being consecutive. Units of such a plan fly even when
    // cancel_air_fleet_move would hold them back.
    const bool build_up =
        plan && plan->id() >= PLAN::build_up_offensive_plan && plan->id() <= PLAN::build_up_transport_minor_plan;
    if (rules.cancel_air_fleet_move(position, reached) && !build_up) return;
  }
  if (!reached || same_position(*reached, *position)) return;
  // A position found in both lists counts as ordinary; only one missing from the movement list is
  // reached by operational movement.
  const bool ordinary = rules.edge_list_has_map_position(unit_movement_list, reached);
  if (naval && !ordinary) return;

  show_phase_move("#REORGANIZATION=", tag, *unit, *position, *reached, place_label(*destination, true));

  const auto& plan_map = campaign.plan_map();
  if (ordinary) {
    ref<MAP_POSITION> end = reached;
    // Land and naval units stop at the last step of their path, which need not be the position
    // chosen above. Air units go straight there.
    if (!air) {
      const ref<POSITION_LIST> path =
          rules.calculate_shortest_unit_movement_path(unit, position, reached, unit_movement_list, fog);
      end = path->is_empty() ? nullptr : path->last();
    }
    // A path that is empty or ends where it began is no move at all.
    if (!end || same_position(*end, *position)) return;
    const PHASE_MOVE move = ordinary_move_on_range(unit, position, end, !air, true, range_kind, !naval);
    const bool at_war = owner_at_war(*unit);
    // After a surprise the unit strikes unless the hidden enemy was already attacked, and
    // headquarters never do. Without a surprise, rockets and air units hold back as well.
    bool attack = false;
    if (move.surprise) attack = !move.hidden_attacked && at_war && (naval || unit->id() != U::hq_id);
    else if (!air)
      attack = at_war && (naval || (unit->id() != U::hq_id && unit->id() != U::rockets_id));
    if (attack && rules.has_unit(end)) attack_weakest_enemy_after_move(*unit, end);
    if (!naval && plan_map->item_at(position->x(), position->y())) {
      // Asked again because the attack above may have destroyed the mover.
      if (air || rules.has_unit(end)) {
        const ref<MAP_POSITION>& arrival = air ? reached : end;
        // The entry is copied to the new tile before the old one is cleared. This needs two
        // different tiles, which the test for a path ending where it began ensures.
        plan_map->put_at(plan_map->item_at(position->x(), position->y()), arrival->x(), arrival->y());
        plan_map->put_at(nullptr, position->x(), position->y());
      } else {
        // The mover was destroyed on arrival: it leaves its plan.
        rules.remove_entry_from_plan(position);
      }
    }
  } else {
    // An operational move has no path, surprise or follow-up attack, so the plan entry moves along
    // unconditionally.
    operational_phase_move(unit, position, reached);
    if (plan_map->item_at(position->x(), position->y())) {
      plan_map->put_at(plan_map->item_at(position->x(), position->y()), reached->x(), reached->y());
      plan_map->put_at(nullptr, position->x(), position->y());
    }
  }

  unit->set_action_points(0);
  // Ships give up their plan after moving, whereas the plan entries of land and air units have
  // travelled with them.
  if (naval)
    leave_plan_at(position);
  else
    draw_mpp_text_to_screen();
}

}  // namespace qv7::game
