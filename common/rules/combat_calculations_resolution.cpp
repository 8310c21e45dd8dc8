// A combat carried out, and the computer's rating of a possible attack.
//
// A combat draws exactly two random numbers, the attacker's loss first;
// the replay and the computer opponent depend on the order.

#include "common/core/failure.hpp"
#include "common/core/map.hpp"
#include "common/model/air_fleet.hpp"
#include "common/model/campaign.hpp"
#include "common/model/combat_target_struct.hpp"
#include "common/model/land_unit.hpp"
#include "common/model/map_position.hpp"
#include "common/model/resource.hpp"
#include "common/model/type_id_constants.hpp"
#include "common/model/unit.hpp"
#include "common/model/unit_id_constants.hpp"
#include "common/rules/combat_calculations.hpp"

namespace qv7 {

namespace {
using U = UNIT_ID_CONSTANTS;
using TYPE = TYPE_ID_CONSTANTS;

// Returns a unit that can be changed even though the campaign is const, because the combat below
// writes strength, supply and experience straight into it.
UNIT& attacking_unit_on(const CAMPAIGN& campaign, const MAP_POSITION& position) {
  UNIT* unit = campaign.unit_map()->item_at(position.x(), position.y()).get();
  if (unit == nullptr)
    throw FAILURE("No attacking unit at " + std::to_string(position.x()) + "," + std::to_string(position.y()));
  return *unit;
}

}  // namespace

// Both losses are worked out first and only then applied. Strengths change first, then the
// defender's morale and entrenchment, the HQs' experience, supply and finally the units' own
// experience. Several later steps read the new strengths, so the order matters.
void COMBAT_CALCULATIONS::calculate_and_update_actual_combat_losses_and_values(
    const ref<MAP_POSITION>& attacker_position, const ref<MAP_POSITION>& defender_position, bool surprise_attack,
    bool unit_moved, bool interception) try {
  const MAP_POSITION& ap = must(attacker_position);
  const MAP_POSITION& dp = must(defender_position);
  const CAMPAIGN& c = *campaign();
  // The estimates check that the positions hold what a combat needs.
  const std::int32_t attacker_estimate =
      calculate_estimated_attacker_losses(attacker_position, defender_position, surprise_attack, unit_moved);
  const std::int32_t attacker_draw = random_integer(-1, 1);
  UNIT& attacker = attacking_unit_on(c, ap);
  const ref<UNIT>& defender_ref = c.unit_map()->item_at(dp.x(), dp.y());
  UNIT* defender = defender_ref.get();
  RESOURCE* resource = c.resource_map()->item_at(dp.x(), dp.y()).get();
  // The estimate returns only the loss and keeps the defence value as text, so the number is
  // worked out again for the actual loss.
  const std::int32_t defence = defence_value_at(attacker, defender, resource, dp.x(), dp.y());
  const std::int32_t la =
      actual_attacker_loss(attacker_estimate, attacker_draw, defence, attacker.id() == U::rockets_id);
  // Taken before any strength is written, so both estimates see the two sides as they were when
  // the combat began.
  const std::int32_t defender_estimate = calculate_estimated_defender_losses(
      attacker_position, defender_position, surprise_attack, unit_moved, interception);
  const std::int32_t ld = actual_defender_loss(defender_estimate, random_integer(-1, 1));

  attacker.set_strength(strength_after_loss(attacker.strength(), la));
  if (defender != nullptr) {
    // A loss equal to the strength destroys the unit: strength 3 with loss 3 takes the other
    // branch. Storing 0 there keeps a larger loss from leaving a negative strength.
    if (defender->strength() - ld > 0) {
      defender->set_strength(defender->strength() - ld);
      auto* land_defender = dynamic_cast<LAND_UNIT*>(defender);
      if (land_defender != nullptr && has_unit(attacker_position)) {
        const float factor = morale_loss_factor(attacker.id(), must(defender->combat_target_info()).tt());
        if (factor != 0.0f) {
          const float morale = defender->morale();
          // The attacker's strength is already reduced by its own loss here, so the morale effect
          // depends on what is left of it. The result is stored only when it is lower, so an
          // attack cannot raise the defender's morale.
          const float lowered = morale_after_attack(morale, factor, attacker.strength());
          if (lowered < morale) defender->set_morale(lowered);
        }
        // Stands outside the morale test, so entrenchment is updated even when the morale factor
        // is 0.
        land_defender->set_entrenchment(entrenchment_after_attack(land_defender->entrenchment(), attacker.id()));
      }
    } else {
      defender->set_strength(0);
    }
  } else {
    // Reached only with no unit on the tile, and the estimates have then made sure that a resource
    // exists. A resource under a defending unit loses no strength.
    resource->set_strength(strength_after_loss(resource->strength(), ld));
  }

  // Equal losses count as the defender's win.
  if (la < ld) {
    update_parent_hq_experience_after_unit_combat(attacker_position, attacker.country_id(), 0.05f);
    if (defender != nullptr)
      update_parent_hq_experience_after_unit_combat(defender_position, defender->country_id(), -0.05f);
  } else {
    if (defender != nullptr)
      update_parent_hq_experience_after_unit_combat(defender_position, defender->country_id(), 0.05f);
    update_parent_hq_experience_after_unit_combat(attacker_position, attacker.country_id(), -0.05f);
  }

  // Clearing waits until the HQ experience is settled, so that a destroyed unit's combat is still
  // counted for its parent HQ.
  if (attacker.strength() == 0) clear_hq_attached_unit_list_of_old_unit_position(attacker_position, attacker.country_id());
  if (defender != nullptr && defender->strength() == 0)
    clear_hq_attached_unit_list_of_old_unit_position(defender_position, defender->country_id());

  // The test for at least 1 keeps supply from falling below 0.
  if (attacker.type_id() == TYPE::water_type_id && attacker.strength() != 0 && attacker.supply() >= 1)
    attacker.set_supply(attacker.supply() - 1);
  if (defender != nullptr && defender->type_id() == TYPE::water_type_id && defender->supply() >= 1)
    defender->set_supply(defender->supply() - 1);

  const bool attacker_alive = attacker.strength() != 0;
  const bool defender_alive = defender != nullptr && defender->strength() != 0;
  // A land attacker qualifies against any target, other attackers only against a naval unit.
  const bool full_gain =
      attacker.type_id() == TYPE::land_type_id || (defender != nullptr && defender->type_id() == TYPE::water_type_id);
  const float gain =
      attacker_experience_gain(resource != nullptr, defender != nullptr, defender_alive, attacker_alive, full_gain);
  if (gain != 0.0f) attacker.set_experience(capped_experience(attacker.experience(), gain));
  // Only a defender that survived gains experience, and defender_alive also guarantees that the
  // pointer is not null.
  if (defender_alive)
    defender->set_experience(capped_experience(defender->experience(), defender_experience_gain(attacker.id())));
} catch (...) {
  rescue("calculate_and_update_actual_combat_losses_and_values");
}

// A positive result means the target is expected to lose more than the attacker: losses of 6 and 2
// give 4. It rests on the estimates and makes no random draw of its own.
std::int32_t COMBAT_CALCULATIONS::calcluate_defender_minus_attacker_attack_ratio(
    const ref<MAP_POSITION>& attacker_position, const ref<MAP_POSITION>& defender_position, bool surprise_attack,
    bool unit_moved) try {
  const MAP_POSITION& ap = must(attacker_position);
  const MAP_POSITION& dp = must(defender_position);
  const UNIT& attacker = attacking_unit_on(*campaign(), ap);
  const std::int32_t id = attacker.id();
  // The carrier is named separately because is_air_unit_id does not cover it, yet its attacks can
  // be intercepted as well.
  const bool air_attacker = U::is_air_unit_id(id) || id == U::carrier_id;
  ref<MAP_POSITION> readiest_interceptor;
  const bool interceptor_near =
      air_attacker && enemy_interceptors_within_range_of_position(defender_position, readiest_interceptor);
  bool interception = interceptor_near;
  if (!interception && id == U::bombers_id) {
    // Bombers meet a defending air fleet that is ready to take off.
    const auto* fleet = dynamic_cast<const AIR_FLEET*>(campaign()->unit_map()->item_at(dp.x(), dp.y()).get());
    // All the conditions must hold together: a fleet of strength 4 does not rise, nor does one
    // without supply or action points. An empty tile or another kind of unit gives a null fleet
    // and no interception.
    interception = fleet != nullptr &&
                   (fleet->mode() == AIR_FLEET::air_auto_mode || fleet->mode() == AIR_FLEET::air_intercept_mode) &&
                   fleet->supply() > 0 && fleet->strength() >= 5 && fleet->action_points() != 0;
  }
  // The target's loss is estimated as if nothing interfered. Interception enters the rating as a
  // separate loss of the attacker below.
  const std::int32_t defender_loss = calculate_estimated_defender_losses(attacker_position, defender_position,
                                                                         surprise_attack, unit_moved, false);
  if (!interception)
    return defender_loss -
           calculate_estimated_attacker_losses(attacker_position, defender_position, surprise_attack, unit_moved);
  // An interceptor found in range takes precedence; otherwise it is the defending fleet itself
  // that rises from the target tile.
  const ref<MAP_POSITION> interceptor_position = interceptor_near ? readiest_interceptor : defender_position;
  // The positions are swapped on purpose: the interceptor attacks and the attacking unit defends,
  // so this "defender" loss is what the attacker suffers on the way. With 6 for the target, 1 here
  // and 3 in the attack itself, the rating is 2.
  const std::int32_t interceptor_loss = calculate_estimated_defender_losses(
      interceptor_position, attacker_position, surprise_attack, unit_moved, true);
  return defender_loss - interceptor_loss -
         calculate_estimated_attacker_losses(attacker_position, defender_position, surprise_attack, unit_moved);
} catch (...) {
  rescue("calcluate_defender_minus_attacker_attack_ratio");
}

}  // namespace qv7
