// The steps the landing phases share: a unit move with surprise contact and
// the four reactions to it, the landing of a carried unit and what the
// landed unit does next.
#include "common/core/numeric.hpp"
#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "common/model/country.hpp"
#include "common/model/fog_of_war_constants.hpp"
#include "common/model/land_unit.hpp"
#include "common/model/map_edge.hpp"
#include "common/model/options.hpp"
#include "common/model/replay_id_constants.hpp"
#include "common/model/resource.hpp"
#include "common/model/resource_id_constants.hpp"
#include "common/model/unit.hpp"
#include "common/model/unit_id_constants.hpp"
#include "game/animation/campaign_lookups.hpp"
#include "game/opponent/animate_transport.hpp"

namespace qv7::game {

namespace {
using RES = RESOURCE_ID_CONSTANTS;
using FOG = FOG_OF_WAR_CONSTANTS;
using U = UNIT_ID_CONSTANTS;
using REPLAY = REPLAY_ID_CONSTANTS;

}  // namespace

// Fights one combat and plays it at once. The replay list is emptied afterwards, or the next
// playback would show the same records again. The score appears in the text and has no influence
// on the combat.
void ANIMATE_TRANSPORT::landing_phase_attack(const UNIT& attacker, const ref<MAP_POSITION>& from,
                                             const ref<MAP_POSITION>& target, bool after_move,
                                             const std::string& score) {
  draw_working_text_to_screen(localized_text("#COMBAT=") + "(" + score + "): " + unit_names()->item(attacker.id()) +
                              " -> ");
  animate_unit_combat_and_tile_control_update(*from, *target, false, after_move, false, false, false);
  animate_replay_list();
  replay_list_->wipe_out();
  draw_working_text_to_screen("");
}

// Returns null when no step was made, otherwise the tile where the path ended. The unit may have
// been lost there, so callers check that tile for a unit. As a side effect unit_movement_list is
// replaced by this unit's range, and a caller that needs its own range afterwards must compute it
// again.
ref<MAP_POSITION> ANIMATE_TRANSPORT::landing_phase_move(const ref<UNIT>& unit, const ref<MAP_POSITION>& from,
                                                        const ref<MAP_POSITION>& to, LANDING_REACTION reaction,
                                                        const ref<MAP_EDGE>& best_attack) {
  GAME& rules = *game_;
  unit_movement_list = rules.calculate_unit_movement_range_list(unit, from, std::make_shared<POSITION_LIST>());
  const ref<POSITION_LIST> path =
      rules.calculate_shortest_unit_movement_path(unit, from, to, unit_movement_list, rules.options()->fog_of_war());
  // An empty path, or one that ends where it began, is no move.
  if (path->is_empty() || same_position(*path->last(), *from)) return nullptr;
  // The path may stop before the tile asked for, so the reactions and the caller work with its
  // real last tile.
  const ref<MAP_POSITION> end = path->last();
  const std::int32_t id = unit->id();
  const bool air = id == U::air_fleet_id || id == U::bombers_id;
  // A bumped air unit takes no notice of a hidden enemy.
  const bool show_contact = !(reaction == LANDING_REACTION::land && air);
  // Every land unit that moves, pushed aside or following up, takes its
  // headquarters attachment along.
  const PHASE_MOVE move = ordinary_move_on_range(unit, from, end, true, show_contact, 0, true);
  const bool at_war = owner_at_war(*unit);
  const bool contact = move.surprise && show_contact;
  // A transport carries on with its landing instead of fighting, so it leaves before the
  // reactions, whether or not it met a hidden enemy.
  if (reaction == LANDING_REACTION::transport) return end;
  // After a surprise the attack planned beforehand is dropped. At most the weakest enemy within
  // reach is attacked, and not even that if a hidden enemy has already been fought.
  if (contact) {
    if (!move.hidden_attacked && at_war && (reaction != LANDING_REACTION::land || id != U::hq_id))
      attack_weakest_enemy_after_move(*unit, end);
    return end;
  }
  switch (reaction) {
    case LANDING_REACTION::naval:
      if (at_war) attack_weakest_enemy_after_move(*unit, end);
      break;
    case LANDING_REACTION::land:
      // A land unit pushed aside may still use the move to strike, but headquarters and air units
      // only make room.
      if (at_war && id != U::hq_id && !air) attack_weakest_enemy_after_move(*unit, end);
      break;
    case LANDING_REACTION::follow_up:
      if (!at_war || id == U::hq_id) break;
      // The planned edge names the tile to attack from as node1 and the enemy as node2. Without
      // one, as after a move to a city, whichever enemy is weakest from the new tile is taken.
      if (best_attack)
        landing_phase_attack(*unit, end, best_attack->node2(), true, format_g(best_attack->weight()));
      else
        attack_weakest_enemy_after_move(*unit, end);
      break;
    case LANDING_REACTION::transport:
      break;
  }
  return end;
}

// Plays the unloading, moves the plan entry if asked, and then lets the unit act from the landing
// tile. The entry moves before the follow-up, because the unit may leave that tile again during
// it.
void ANIMATE_TRANSPORT::land_unit(const ref<UNIT>& transport, const ref<MAP_POSITION>& position,
                                  const ref<MAP_POSITION>& landing, bool carry_plan,
                                  const ref<MAP_POSITION>& stay_goal, const ref<MAP_POSITION>& attack_goal) {
  GAME& rules = *game_;
  CAMPAIGN& campaign = *rules.campaign();
  const bool fog = rules.options()->fog_of_war();
  const MAP<std::int32_t>& hidden = *campaign.ai_fog_of_war_map();
  if (!(fog && hidden.item_at(position->x(), position->y()) == FOG::fog_hidden &&
        hidden.item_at(landing->x(), landing->y()) == 1))
    draw_working_text_to_screen(localized_text("#UNLOAD=") + ": " +
                                (fog ? unit_names()->item(transport->id()) : unit_label(*transport)));
  play_phase_record(REPLAY::unload_record, position, landing);
  if (carry_plan) {
    const auto& plans = campaign.plan_map();
    plans->put_at(plans->item_at(position->x(), position->y()), landing->x(), landing->y());
    plans->put_at(nullptr, position->x(), position->y());
  }
  landed_unit_follows_up(landing, stay_goal, attack_goal);
}

// Chooses between holding the landing tile and moving on. A unit that holds may still strike from
// where it stands; one that moves on looks for a city first, then for a better unload position,
// and last for a place to attack from.
void ANIMATE_TRANSPORT::landed_unit_follows_up(const ref<MAP_POSITION>& landing, const ref<MAP_POSITION>& stay_goal,
                                               const ref<MAP_POSITION>& attack_goal) {
  GAME& rules = *game_;
  CAMPAIGN& campaign = *rules.campaign();
  const ref<UNIT> unit = campaign.unit_map()->item_at(landing->x(), landing->y());
  // The landing may have left no land unit here.
  if (!dynamic_cast<LAND_UNIT*>(unit.get())) return;
  // Strikes without having moved, hence the false for after_move. The action points are set to 0
  // so that the unit cannot act again; without a target they are left as they are.
  auto strike_from_landing = [&] {
    const ref<MAP_POSITION> target = rules.calculate_weakest_attackable_enemy_position(
        landing, rules.calculate_unit_strike_range_list(landing), false);
    if (!target) return;
    landing_phase_attack(*unit, landing, target, false, std::to_string(rules.combat_mode()));
    unit->set_action_points(0);
  };

  // Landing on the stay goal keeps the unit there. A null stay goal never does, so a unit from a
  // free transport moves on if it has action points left.
  bool moves_on = unit->action_points() > 0 && !(stay_goal && same_position(*landing, *stay_goal));
  if (moves_on) {
    const RESOURCE* resource = campaign.resource_map()->item_at(landing->x(), landing->y()).get();
    // A landing on a resource with an id above mine_id is held rather than left while an enemy of
    // one of the listed types is near. The first type found settles it.
    if (resource != nullptr && resource->id() > RES::mine_id)
      for (const std::int32_t type : {1, 2, 3, 4, 6, 13})
        if (rules.enemy_units_within_range_of_position(1, landing, type, 1.0f, true, false)) {
          moves_on = false;
          break;
        }
  }
  if (!moves_on) {
    strike_from_landing();
    return;
  }

  unit_movement_list = rules.calculate_unit_movement_range_list(unit, landing, std::make_shared<POSITION_LIST>());
  ref<MAP_EDGE> best_attack;
  // The order sets the priorities. best_attack is filled only in the last case, so the code below
  // can tell from it whether the tile was chosen for an attack or for its own sake.
  ref<MAP_POSITION> next = rules.calculate_capturable_city_position(unit_movement_list);
  if (!next) next = rules.calculate_best_unload_position(landing, unit_movement_list);
  if (!next) {
    best_attack = rules.calculate_best_attack_position(landing, attack_goal, unit_movement_list);
    if (best_attack) next = best_attack->node1();
  }
  // With no aim at all the unit stays and does not strike.
  if (!next) return;
  // The unit already stands on the best tile. landing_phase_move would treat this as no move and
  // return before its reactions, so the attack has to be made here.
  if (same_position(*next, *landing)) {
    if (!best_attack) {
      strike_from_landing();
      return;
    }
    landing_phase_attack(*unit, landing, best_attack->node2(), false, format_g(best_attack->weight()));
    unit->set_action_points(0);
    return;
  }
  // The edge is null if a city or an unload position was chosen; the move then ends with an attack
  // on the weakest enemy, provided the owner is at war.
  landing_phase_move(unit, landing, next, LANDING_REACTION::follow_up, best_attack);
}

}  // namespace qv7::game
