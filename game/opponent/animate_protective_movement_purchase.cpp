// The protective purchase of a corps: when no unit can be brought to a
// position that the computer opponent must hold, the tile's controller buys
// a corps for it, placed at once or queued for production.
#include "common/core/date.hpp"
#include "common/core/numeric.hpp"
#include "common/data/glim_delay.hpp"
#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "common/model/country.hpp"
#include "common/model/country_id_constants.hpp"
#include "common/model/fog_of_war_constants.hpp"
#include "common/model/options.hpp"
#include "common/model/production_struct.hpp"
#include "common/model/resource.hpp"
#include "common/model/resource_id_constants.hpp"
#include "common/model/tile.hpp"
#include "common/model/unit.hpp"
#include "common/model/unit_id_constants.hpp"
#include "common/store/object_store.hpp"
#include "game/dialogs/splashes/splash_message_dialog.hpp"
#include "game/opponent/animate_protective_movement.hpp"

namespace qv7::game {

namespace {
using FOG = FOG_OF_WAR_CONSTANTS;
using U = UNIT_ID_CONSTANTS;
using RES = RESOURCE_ID_CONSTANTS;

}  // namespace

// Whether a corps of the controller's prototype set may be placed on the
// target: a resource other than a fortification stands there and the
// placement list holds it.
bool ANIMATE_PROTECTIVE_MOVEMENT::corps_placeable_on(const ref<MAP_POSITION>& target, std::int32_t controller) {
  const ref<RESOURCE>& resource = phase_campaign().resource_map()->item_at(target->x(), target->y());
  const std::int32_t set = prototype_set(controller);
  // Without a prototype set there is no corps to ask about, and unit_purchase_placement_list keeps
  // its earlier contents. Past this point the call replaces that member list, whatever the answer.
  if (set == 0) return false;
  unit_purchase_placement_list = game_->calculate_unit_purchase_placement_list(unit_prototype(set, U::corps_id));
  return resource && resource->id() != RES::fortification_id && !unit_purchase_placement_list->is_empty() &&
         list_holds_position(unit_purchase_placement_list, *target);
}

// Checks price, placement and build limits, decides whose corps it will be, fits out the unit,
// then places or queues it and charges the controller. Both exits with none come before any money
// is spent, so a caller can treat none as no purchase made.
ANIMATE_PROTECTIVE_MOVEMENT::PURCHASE ANIMATE_PROTECTIVE_MOVEMENT::protective_corps_purchase(
    const ref<MAP_POSITION>& target, const std::string& key, const std::string& tag) {
  GAME& rules = *game_;
  CAMPAIGN& campaign = phase_campaign();
  const OPTIONS& options = *rules.options();
  const std::int32_t x = target->x();
  const std::int32_t y = target->y();
  const ref<TILE>& tile = campaign.tile_map()->item_at(x, y);
  const std::int32_t owner_id = tile->country_id();
  const std::int32_t controller_id = tile->control_id();
  COUNTRY& owner = phase_country(owner_id);
  COUNTRY& controller = phase_country(controller_id);
  const bool soft = options.soft_build_limits();

  // The price always follows the owner's build list, whoever pays.
  const std::int32_t base = build_cost(owner_id, U::corps_id);
  // Each production technology level takes 5 percent off the base: a base of 100 at level 2 gives
  // a price of 90.
  const std::int32_t price = round_half_away(base - base * 0.05 * production_technology_level(owner_id));
  const bool placeable = corps_placeable_on(target, controller_id);
  const bool owners_list =
      placeable && COUNTRY_ID_CONSTANTS::is_minor_country_id(owner_id) && !owner.surrendered() &&
      controller.mpp() >= price &&
      (soft || build_limit(owner_id, U::corps_id) != rules.number_of_unit_type(owner_id, U::corps_id));
  // When the owner's list is ruled out, for instance because its limit is reached, the
  // controller's own limit gets a chance. The purchase fails only if both are closed.
  if (!owners_list) {
    const bool controllers_list =
        placeable && controller.mpp() >= price &&
        (soft || build_limit(controller_id, U::corps_id) != rules.number_of_unit_type(controller_id, U::corps_id));
    if (!controllers_list) return PURCHASE::none;
  }

  // Whose unit it is: a minor's own corps when its controller can afford
  // the full price and its limit allows; else the controller's.
  std::int32_t country_id = controller_id;
  // A major owner always gets the corps as its own. For a minor the undiscounted base is compared:
  // with a base of 100, a price of 90 and 95 points in hand, the purchase goes through but the
  // corps belongs to the controller.
  if (COUNTRY_ID_CONSTANTS::is_major_country_id(owner_id)) {
    country_id = owner_id;
  } else if (!owner.surrendered() && controller.mpp() >= base &&
             (soft || build_limit(owner_id, U::corps_id) != rules.number_of_unit_type(owner_id, U::corps_id))) {
    country_id = owner_id;
  }
  const std::int32_t set = prototype_set(country_id);
  // A minor without a side has no prototypes and no controller.
  if (set == 0) return PURCHASE::none;

  const ref<UNIT> unit = unit_prototype(set, U::corps_id);
  unit->set_country_id(country_id);
  unit->set_control_id(paying_country(country_id));
  unit->set_strength(10);
  unit->set_experience(0.0f);
  unit->set_morale(5.0f);
  give_bought_unit_combat_values(*unit, country_id);
  const std::int32_t unit_base = build_cost(country_id, unit->id());
  unit->set_cost(unit_base);
  // Takes the first name on the build list that no existing unit of this country and type bears.
  // If all are taken the name stays empty.
  if (unit->name().empty())
    for (const std::string& name : build_list_names(country_id, unit->id()))
      if (!rules.has_unit_name(country_id, unit->id(), name)) {
        unit->set_name(name);
        break;
      }
  // A deep copy, because the days are added in place and would otherwise move the campaign's own
  // date.
  const ref<DATE> due = deep_twin(campaign.date());
  std::string name = unit->name();
  const bool marked = name.find('*') != std::string::npos;
  if (options.production_delay()) {
    const std::int32_t delay = build_delay(country_id, unit->id());
    // A marked name halves the delay and cuts the cost to 60 percent: a delay of 3 gives 45 days
    // instead of 90, a cost of 100 becomes 60. The mark must be the last character, as the cut
    // removes just that one. Renaming the build list entry uses the mark up.
    if (marked) {
      due->day_add(delay * 30 / 2);
      rules.replace_build_list_name(country_id, unit->id(), name, name.substr(0, name.size() - 1));
      unit->set_cost(round_half_away_held(unit->cost() * 0.6));
    } else {
      due->day_add(delay * 30);
    }
  } else if (marked) {
    rules.replace_build_list_name(country_id, unit->id(), name, name.substr(0, name.size() - 1));
  }
  if (marked) unit->set_name(name.substr(0, name.size() - 1));
  if (soft) {
    const std::int32_t left = build_limit(country_id, unit->id()) - rules.number_of_unit_type(country_id, unit->id());
    // Beyond a soft limit the ammo field carries the overrun, counting this unit: a limit of 5
    // with 7 units gives 3, and exactly 5 units give 1. The penalty below multiplies by it.
    if (left <= 0) unit->set_ammo(std::abs(left) + 1);
  }
  set_unit_levels(unit);
  set_unit_level_research_combat_target_info(unit);
  const COUNTRY& buyer = phase_country(country_id);
  // The surcharge and the discount after it are both taken from the base cost, not from a cost
  // already reduced by the mark. With a base of 100, a penalty of 10 and 3 in ammo, 30 is added;
  // two technology levels then take off 10.
  unit->set_cost(round_half_away_held(unit->cost() + static_cast<double>(std::int64_t{unit_base} * buyer.build_penalty()) * 0.01 * unit->ammo()));
  unit->set_cost(round_half_away_held(unit->cost() - unit_base * 0.05 * production_technology_level(country_id)));

  const bool fog = options.fog_of_war();
  // Under fog a hidden target suppresses the line, and a visible one is announced without its
  // place name.
  if (!(fog && campaign.ai_fog_of_war_map()->item_at(x, y) == FOG::fog_hidden))
    draw_working_text_to_screen(localized_text(key) + tag + unit_label(*unit) + " -> " +
                                (fog ? std::string() : place_label(*target, false)));
  if (!fog && !options.production_delay()) {
    splash_message_dialog()->activate_dialog(1000, localized_text("#PURCHASING=") + "...", country_id);
    draw_map_to_screen();
    GLIM_DELAY::delay(250);
    scroll_to_phase_step(*target, 500);
  }
  PURCHASE result = PURCHASE::placed;
  if (!options.production_delay()) {
    add_unit_and_update_fog_of_war_map(unit, *target);
    draw_map_layers_on_map_surface();
    draw_map_to_screen();
  } else {
    auto entry = std::make_shared<PRODUCTION_STRUCT>();
    entry->make(unit, due);
    // The list receives its own deep copy of the entry, independent of the unit and date used
    // here.
    phase_country(country_id).production_list()->extend(deep_twin(entry));
    result = PURCHASE::queued;
  }
  // The controller pays the price worked out at the start from the owner's list, even when the
  // corps is its own and carries a different cost.
  controller.set_mpp(controller.mpp() - price);
  draw_mpp_text_to_screen();
  return result;
}

}  // namespace qv7::game
