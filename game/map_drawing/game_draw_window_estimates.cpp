// The expected cost of an attack, written into the info bar before the
// player attacks: the attacker's and the defender's losses (for a strike on
// a resource under a unit also the unit's), the interceptor and escort
// icons, and with the combat debug switch the values the estimate used.
#include <algorithm>
#include <cstdio>

#include "common/core/failure.hpp"
#include "common/core/map.hpp"
#include "common/game_rules/game.hpp"
#include "common/model/air_fleet.hpp"
#include "common/model/air_fleet_mode_constants.hpp"
#include "common/model/campaign.hpp"
#include "common/model/combat_target_struct.hpp"
#include "common/model/fog_of_war_constants.hpp"
#include "common/model/map_position.hpp"
#include "common/model/options.hpp"
#include "common/model/resource.hpp"
#include "common/model/resource_id_constants.hpp"
#include "common/model/unit.hpp"
#include "common/model/unit_id_constants.hpp"
#include "game/initialization/font_colors.hpp"
#include "game/map_drawing/game_draw_window.hpp"
#include "platform/gfx/dc.hpp"

namespace qv7::game {

namespace {
using FOG = FOG_OF_WAR_CONSTANTS;
using AIR_MODE = AIR_FLEET_MODE_CONSTANTS;
using U = UNIT_ID_CONSTANTS;
using RES = RESOURCE_ID_CONSTANTS;

// A strike aimed at a resource takes the unit standing on it off the map
// while the estimate runs, and puts it back however the estimate ends.
class DEFENDER_OFF_MAP {
 public:
  // When active is false neither end touches the map, so callers can create the guard
  // unconditionally.
  DEFENDER_OFF_MAP(GAME& rules, const ref<UNIT>& defender, const ref<MAP_POSITION>& position, bool active)
      : rules_(rules), defender_(defender), position_(position), active_(active) {
    if (active_) rules_.remove_unit(position_);
  }
  // Runs at the end of the enclosing block, also when a calculation throws, so the unit cannot
  // stay lost from the game.
  ~DEFENDER_OFF_MAP() {
    if (active_) rules_.add_unit(defender_, position_);
  }
  // A copy would put the same unit back a second time.
  DEFENDER_OFF_MAP(const DEFENDER_OFF_MAP&) = delete;
  DEFENDER_OFF_MAP& operator=(const DEFENDER_OFF_MAP&) = delete;

 private:
  GAME& rules_;
  // Shared ownership keeps the unit alive while the map no longer holds it.
  ref<UNIT> defender_;
  ref<MAP_POSITION> position_;
  bool active_;
};

// Unit types whose attack can be aimed at the resource instead of the unit standing on it.
bool bombarding_kind(std::int32_t unit_type) {
  return unit_type == U::rockets_id || unit_type == U::bombers_id || unit_type == U::battleship_id ||
         unit_type == U::cruiser_id;
}
// Unit types that enemy air fleets in range can intercept. Bombers belong to both groups.
bool air_attacker(std::int32_t unit_type) {
  return unit_type == U::air_fleet_id || unit_type == U::bombers_id || unit_type == U::carrier_id;
}

}  // namespace

// Works on the live game: for a resource strike the unit map changes briefly and is restored
// before the return. The order is interception, attacker losses, defender losses, caps, then the
// text built from the capped numbers.
COMBAT_ESTIMATE GAME_DRAW_WINDOW::estimated_combat_losses(const MAP_POSITION& attacker_at,
                                                          const MAP_POSITION& target_at) {
  GAME& rules = must(game_);
  const CAMPAIGN& campaign = must(rules.campaign());
  const bool fog = must(rules.options()).fog_of_war();
  const ref<MAP_POSITION> from = new_map_position(attacker_at.x(), attacker_at.y());
  const ref<MAP_POSITION> target = new_map_position(target_at.x(), target_at.y());
  const ref<UNIT> attacker = campaign.unit_map()->item_at(from->x(), from->y());
  if (!attacker) throw FAILURE("No attacker at (" + std::to_string(from->x()) + ", " + std::to_string(from->y()) + ")");
  const ref<UNIT> defender = campaign.unit_map()->item_at(target->x(), target->y());
  const ref<RESOURCE> resource = campaign.resource_map()->item_at(target->x(), target->y());
  const auto fog_at = [&](const MAP_POSITION& p) { return campaign.fog_of_war_map()->item_at(p.x(), p.y()); };

  COMBAT_ESTIMATE e;
  // Needs both a unit and a resource other than a fortification. Without a unit there is nothing
  // to lift off the map, and the resource still caps the losses below.
  e.resource_strike =
      bombarding_kind(attacker->id()) && defender && resource && resource->id() != RES::fortification_id;
  const bool enemy_air_in_range = air_attacker(attacker->id()) && rules.enemy_air_fleet_within_range_of_position(
                                                                      target, true, true, true, false, false);
  // Null when the target is empty or holds another kind of unit.
  const auto defending_air = std::dynamic_pointer_cast<AIR_FLEET>(defender);
  // Bombers can also be intercepted by the very air fleet they attack, if it is in a fitting mode,
  // has supply and action points, and a strength of at least 5.
  e.interception =
      enemy_air_in_range ||
      (attacker->id() == U::bombers_id && defending_air &&
       (defending_air->mode() == AIR_MODE::air_auto_mode || defending_air->mode() == AIR_MODE::air_intercept_mode) &&
       defending_air->supply() > 0 && defending_air->strength() >= 5 && defending_air->action_points() != 0);
  // If no other fleet is in range, the intercepting fleet is the defender itself, so its position
  // is the target.
  const ref<MAP_POSITION> interceptor = enemy_air_in_range ? rules.enemy_air_fleet_position_within_range_of_position(
                                                                 target, true, true, true, false, false)
                                                           : target;
  e.escorted = attacker->id() == U::bombers_id &&
               rules.friendly_air_fleet_within_range_of_position(target, false, true, false, true, false);

  const ref<ARRAY<std::string>> type_names = target_type_names();
  {
    DEFENDER_OFF_MAP off(rules, defender, target, e.resource_strike);
    e.attacker_losses = rules.calculate_estimated_attacker_losses(from, target, false, unit_moved);
    // Wider than a resource strike, as it also covers an empty target and a fortification. The
    // defender is read only when this is false, so it is not null there.
    const bool strategic = !defender || (resource && bombarding_kind(attacker->id()));
    e.right_debug = type_names->item(strategic ? 7 : must(defender->combat_target_info()).tt()) + " -> " +
                    rules.defender_type_value();
  }
  // An escort cancels the extra losses, and a fleet hidden by fog is left out of the number. The
  // guard above has ended by now, which matters when the interceptor is the unit on the target.
  if (e.interception && !e.escorted && !(fog && fog_at(must(interceptor)) == FOG::fog_hidden)) {
    // The roles are swapped: the interceptor strikes the attacker's position, and the losses of
    // that defender are added to the attacker's.
    e.attacker_losses += rules.calculate_estimated_defender_losses(interceptor, from, false, false, true);
  }
  // The cap follows the addition: losses of 4 and 5 against a strength of 6 give 6.
  e.attacker_losses = std::min(e.attacker_losses, attacker->strength());
  {
    // The unit was put back for the interception, so it has to be lifted off again.
    DEFENDER_OFF_MAP off(rules, defender, target, e.resource_strike);
    e.defender_losses = rules.calculate_estimated_defender_losses(from, target, false, unit_moved, false);
    e.left_debug = type_names->item(must(attacker->combat_target_info()).tt()) + " -> " + rules.attacker_type_value();
    // The bonus belongs to this second calculation but is appended to the right text, which must
    // therefore exist already.
    if (!rules.defender_bonus_value().empty()) e.right_debug += rules.defender_bonus_value();
  }
  // With neither a unit nor a resource on the target there is nothing to cap by.
  if ((!defender || e.resource_strike) && resource && resource->strength() < e.defender_losses) {
    // A resource of strength 3 with estimated losses of 5 shows 3.
    e.defender_losses = resource->strength();
  } else if (defender && defender->strength() < e.defender_losses) {
    e.defender_losses = defender->strength();
  }
  if (e.resource_strike) {
    // Calculated with the unit standing on the map again, since this is its own share of the
    // losses.
    e.unit_losses =
        std::min(rules.calculate_estimated_defender_losses(from, target, false, false, false), defender->strength());
  }

  e.hidden = fog && (fog_at(*target) == FOG::fog_spotted || (fog_at(*target) == FOG::fog_hidden && resource));
  const std::string attacker_label = localized_text("#ATTACKER=") + "=";
  const std::string defender_label = "  :  " + localized_text("#DEFENDER=") + "=";
  if (e.hidden) {
    e.middle = attacker_label + " ?" + defender_label + " ?";
  } else {
    e.middle = attacker_label + std::to_string(e.attacker_losses) + defender_label + std::to_string(e.defender_losses);
    // The unit's losses follow in brackets, as in 3(2) for a resource losing 3 and its unit 2.
    if (e.resource_strike) e.middle += "(" + std::to_string(e.unit_losses) + ")";
  }
  // An escort does not suppress the interceptor icon, only its losses. Under fog the position
  // needs a value above fog_hidden.
  e.interceptor_shown = e.interception && !(fog && fog_at(must(interceptor)) <= FOG::fog_hidden);
  return e;
}

void GAME_DRAW_WINDOW::draw_estimated_combat_losses_text_to_screen(const MAP_POSITION& attacker,
                                                                   const MAP_POSITION& target) {
  try {
    // The bar is painted first because the texts and icons go on top of it.
    draw_info_bar_to_screen();
    const COMBAT_ESTIMATE e = estimated_combat_losses(attacker, target);
    plat::Dc& screen = must(client_dc_);
    plat::Dc& buffer = must(client_buffer_dc_);
    draw_outlined_text(screen, buffer, e.middle, info_bar_middle_text_rect(), plat::DT_CENTER, arial_font(), *gold(),
                       black, true, false, false);
    if (e.interceptor_shown) {
      draw_interceptor_escort_to_screen(true);
      // The escort icon appears only together with the interceptor's.
      if (e.escorted) draw_interceptor_escort_to_screen(false);
    }
    if (!debug_combat_) return;
    draw_outlined_text(screen, buffer, e.left_debug, info_bar_left_text_rect(), plat::DT_CENTER, arial_font(), *gold(),
                       black, true, false, false);
    draw_outlined_text(screen, buffer, e.right_debug, info_bar_right_text_rect(), plat::DT_CENTER, arial_font(),
                       *gold(), black, true, false, false);
  } catch (...) {
    rescue("draw_estimated_combat_losses_text_to_screen");
  }
}

}  // namespace qv7::game
