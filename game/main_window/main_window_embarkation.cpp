// Embarking a land unit on a new transport or amphibious transport at sea
// next to a friendly port, and disbanding a unit for a refund. Each asks
// its price first and is recorded for the other side.
#include <cmath>

#include "common/core/failure.hpp"
#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "common/model/combat_target_struct.hpp"
#include "common/model/country.hpp"
#include "common/model/hq_boarding.hpp"
#include "common/model/land_unit.hpp"
#include "common/model/map_position.hpp"
#include "common/model/options.hpp"
#include "common/model/political_alignment_constants.hpp"
#include "common/model/replay_id_constants.hpp"
#include "common/model/replay_struct.hpp"
#include "common/model/resource.hpp"
#include "common/model/tile.hpp"
#include "common/model/transport.hpp"
#include "common/model/type_id_constants.hpp"
#include "common/model/unit.hpp"
#include "common/model/unit_id_constants.hpp"
#include "common/store/object_store.hpp"
#include "game/dialogs/splashes/question_message_main_dialog.hpp"
#include "game/dialogs/splashes/splash_message_dialog.hpp"
#include "game/initialization/rounding.hpp"
#include "game/main_window/main_window.hpp"
#include "game/sound/sound.hpp"

namespace qv7::game {

namespace {
using U = UNIT_ID_CONSTANTS;
using TYPE = TYPE_ID_CONSTANTS;
using ALIGN = POLITICAL_ALIGNMENT_CONSTANTS;
using REPLAY = REPLAY_ID_CONSTANTS;

}  // namespace

// Shared ending of embarking and disbanding, also reached when the player declines. The selection
// is therefore cleared and the flashing started again in either case. A network game sends its
// replay list last, after a record has been added.
void MAIN_WINDOW::embarkation_ending(bool redraw_buttons) {
  reset_lists_and_flags();
  draw_map_layers_on_map_surface();
  draw_map_to_screen();
  draw_mpp_text_to_screen();
  draw_unit_box_to_screen();
  draw_resource_box_to_screen();
  if (redraw_buttons) draw_all_game_menu_buttons_to_screen();
  start_unit_flashing();
  if (must(must(game_).options()).network()) send_replay_list_and_autosave();
}

// Works on the unit at the selected position, which must exist. The price is worked out once,
// before the question, so the player is charged exactly the sum shown.
void MAIN_WINDOW::embark_command(int id) {
  const CAMPAIGN& campaign = must(must(game_).campaign());
  const ref<UNIT> unit = campaign.unit_map()->item_at(last_unit_position_selected->x(), last_unit_position_selected->y());
  const bool amphibious = id == 40;
  // Id 40 is the amphibious transport, and any other id gives the plain one. The amphibious share
  // is twice the plain one, 0.2 against 0.1.
  const std::int32_t price = move_price(must(unit), amphibious ? 0.2 : 0.1);
  const char* title = amphibious ? "#AMPHIBIOUS_TRANSPORT_UNIT=" : "#TRANSPORT_UNIT=";
  const char* before = amphibious ? "#AMPHIBIOUS_TRANSPORT_UNIT_TEXT_1=" : "#TRANSPORT_UNIT_TEXT_1=";
  const char* after = amphibious ? "#AMPHIBIOUS_TRANSPORT_UNIT_TEXT_2=" : "#TRANSPORT_UNIT_TEXT_2=";
  question_message_main_dialog()->activate_dialog(
      this, plat::Color::rgb(255, 255, 255), localized_text(title), "", "",
      localized_text(before) + " " + std::to_string(price) + " " + localized_text(after));
  track_menu_popped_up_ = false;
  // Result 6 is the "yes" answer; with any other the price is not taken and the unit stays where
  // it is.
  if (question_message_main_dialog()->result_id() == 6) embark_unit(unit, amphibious, price);
  embarkation_ending(false);
}

// Takes the price, finds a sea tile, builds the transport around the unit and places it before the
// unit leaves its old tile. Then it deals with enemies met at sea. The land unit is not copied or
// destroyed: it goes on as the transport's cargo.
void MAIN_WINDOW::embark_unit(const ref<UNIT>& unit, bool amphibious, std::int32_t price) {
  GAME& rules = must(game_);
  CAMPAIGN& campaign = must(rules.campaign());
  const OPTIONS& options = must(rules.options());
  const ref<MAP_POSITION> from = last_unit_position_selected;
  const auto country = [&](std::int32_t id) -> COUNTRY& { return must(campaign.country_array()->item(id)); };
  change_cursot_to_wait();
  draw_map_to_screen();
  COUNTRY& payer = country(unit->control_id());
  // The country that controls the unit pays, which need not be the country the unit belongs to.
  payer.set_mpp(payer.mpp() - price);
  // The transport lies on the port when it is free, else on the first
  // acceptable sea tile next to it.
  const ref<MAP_POSITION> port = rules.adjacent_resource_type_position(from, 1, 0, 5, false);
  ref<MAP_POSITION> at;
  if (!rules.has_unit(port)) {
    at = port;
  } else {
    for (const auto around = rules.adjacent_empty_tile_list(port, 2, 2, true); const ref<MAP_POSITION>& q : *around) {
      // A tile that is not of the mixed land and water type is taken at once. A mixed one must
      // belong to the unit's own country, or its country and the unit's must both be fully active.
      // A mixed tile of a foreign country that is not fully active is passed over.
      const TILE& tile = must(campaign.tile_map()->item_at(q->x(), q->y()));
      if (tile.type_id() != TYPE::land_and_water_type_id ||
          (country(tile.country_id()).activation() == ALIGN::full_activation &&
           country(unit->country_id()).activation() == ALIGN::full_activation) ||
          tile.country_id() == unit->country_id()) {
        at = deep_twin(q);
        break;
      }
    }
  }
  if (!at) throw FAILURE("No sea tile for the transport");
  const ref<MAP_POSITION> transport_at = at;
  // The transport, from the prototype of the unit's nation.
  const std::int32_t block = unit_country_block(*unit);
  // Each block holds 34 entries, with the two transports near its end: for block 2 the plain one
  // is entry 64 and the amphibious one entry 65. The twin is needed because the setters below
  // would otherwise change the prototype for later transports.
  const ref<TRANSPORT> transport = std::dynamic_pointer_cast<TRANSPORT>(
      deep_twin(rules.unit_sprite_data_list()->i_th(block * 34 - (amphibious ? 3 : 4))));
  if (auto land = std::dynamic_pointer_cast<LAND_UNIT>(unit)) land->set_entrenchment(0);
  forget_attachments_of_boarding_hq(*unit);
  // The cast gives null if the entry is not a transport, and this first use stops there. From here
  // the transport carries the unit and takes over its country, control, strength, experience and
  // morale.
  must(transport).set_unit(unit);
  transport->set_country_id(unit->country_id());
  transport->set_control_id(unit->control_id());
  transport->set_strength(unit->strength());
  transport->set_experience(unit->experience());
  transport->set_morale(unit->morale());
  // A twin again, so that the averages do not end up in the country's own table. Each is a third
  // of three values, rounded: 2, 3 and 3 add up to 8, a third is about 2.67, and 3 is stored.
  const auto values = deep_twin(country(unit->country_id()).combat_target_info()->item(amphibious ? 15 : 14));
  values->set_o(rounded_half_up((values->na() + values->ca() + values->ua()) * 0.3333333333333333));
  values->set_d(rounded_half_up((values->nd() + values->cd() + values->ud()) * 0.3333333333333333));
  transport->set_combat_target_info(values);
  // An amphibious transport starts with supply 10 and cannot move at first. Its morale is
  // calculated anew and replaces the one copied from the unit; the supply is set before that, as
  // the calculation is given the transport itself.
  if (amphibious) {
    transport->set_supply(10);
    transport->set_morale(rules.calculate_individual_unit_morale(transport));
    transport->set_action_points(0);
  } else {
    // A plain transport is supplied by the strength of the port, even if it lies on a tile beside
    // it.
    const std::int32_t supply = must(campaign.resource_map()->item_at(port->x(), port->y())).strength();
    const std::int32_t points = values->ap();
    transport->set_supply(supply);
    // With 5 points, supply 6 or more leaves all 5, supply 1 to 5 leaves 4, and supply 0 leaves 2,
    // since the half is rounded down. A transport with a single point keeps it at any supply,
    // because that test comes first.
    if (supply >= 6 || points == 1) transport->set_action_points(points);
    else if (supply < 1) transport->set_action_points(points / 2);
    else transport->set_action_points(points - 1);
  }
  // The name is built from the cargo, so it shows what is on board. A unit without a name gives
  // just its type.
  const std::string type_name = unit_names()->item(unit->id());
  transport->set_name(unit->name().empty() ? type_name : unit->name() + " " + type_name);
  add_unit_and_update_fog_of_war_map(transport, *transport_at);
  // Called once in either branch below. Until then the land unit still stands on its old tile,
  // although the transport is already on the map.
  const auto leave_tile = [&] {
    rules.clear_hq_attached_unit_list_of_old_unit_position(from, unit->country_id());
    remove_unit_and_update_fog_of_war_map(*from);
    verify_mirror_status_of_unit_map();
  };
  // Recorded before the surprise contact, whose combat the other side
  // plays on the transport.
  if (options.email() || options.network()) {
    auto record = std::make_shared<REPLAY_STRUCT>();
    record->make(from, transport_at, 0, 0,
                 amphibious ? REPLAY::amphibious_embarkation_record : REPLAY::transport_embarkation_record, 0, nullptr,
                 nullptr);
    replay_list_->extend(record);
  }
  // Asked and kept before the spotting animations, so that nothing they change in the fog can
  // alter the answer.
  const bool contact = rules.adjacent_hidden_unit(transport_at, 2, 2, 1);
  const ref<MAP_POSITION> enemy_at = contact ? rules.adjacent_hidden_unit_position(transport_at, 2, 2, 1) : nullptr;
  animate_spotted_enemy_units(*transport_at);
  animate_spotted_enemy_resources(*transport_at);
  verify_mirror_status_of_unit_map();
  draw_map_layers_on_map_surface();
  draw_map_entry_to_screen(*transport_at);
  if (contact) {
    // A surprise contact at sea.
    const ref<UNIT> enemy = campaign.unit_map()->item_at(enemy_at->x(), enemy_at->y());
    leave_tile();
    draw_map_layers_on_map_surface();
    draw_map_entry_to_screen(*transport_at);
    draw_unit_selection_highlight_on_map_surface(*enemy_at);
    draw_map_to_screen();
    splash_message_dialog()->activate_dialog(2000, localized_text("#SURPRISE_ENEMY_CONTACT="), enemy->country_id());
    draw_map_to_screen();
    // The enemy strikes only if it is no transport itself, both countries are fully active and it
    // expects to lose no more than it inflicts. Estimated losses of 3 against 3 lead to a fight, 4
    // against 3 do not. Without a fight the transport keeps its points.
    if (enemy->id() != U::transport_id && enemy->id() != U::amphibious_transport_id &&
        country(unit->country_id()).activation() == ALIGN::full_activation &&
        country(enemy->country_id()).activation() == ALIGN::full_activation &&
        rules.calculate_estimated_attacker_losses(enemy_at, transport_at, true, false) <=
            rules.calculate_estimated_defender_losses(enemy_at, transport_at, true, false, true)) {
      animate_unit_combat_and_tile_control_update(*enemy_at, *transport_at, true, false, true, false, false);
      transport->set_action_points(0);
    }
  } else {
    leave_tile();
  }
  change_cursor_to_default();
}

// Offers a refund for the selected unit and, if accepted, pays it, removes the unit and records
// the step.
void MAIN_WINDOW::disband_command() {
  GAME& rules = must(game_);
  CAMPAIGN& campaign = must(rules.campaign());
  const OPTIONS& options = must(rules.options());
  const ref<MAP_POSITION> at = last_unit_position_selected;
  const ref<UNIT> unit = campaign.unit_map()->item_at(at->x(), at->y());
  // The lesser of strength and supply counts, so a strong unit that is badly supplied brings
  // little.
  const std::int32_t value = unit->strength() >= unit->supply() ? unit->supply() : unit->strength();
  const double share = unit->type_id() == TYPE::water_type_id ? 0.05 : 0.2;
  // A unit of cost 200 with strength 8 and supply 5 counts as 5: 200 * 0.1 * 5 * 0.2 gives 20. For
  // a naval unit the share of 0.05 makes it 5.
  const std::int32_t refund = rounded_half_up(unit->cost() * 0.1 * value * share);
  question_message_main_dialog()->activate_dialog(
      this, plat::Color::rgb(255, 255, 255), localized_text("#DISBAND_UNIT="), "", "",
      localized_text("#DISBAND_UNIT_TEXT_1=") + " " + std::to_string(refund) + " " + localized_text("#MPP=") +
          localized_text("#DISBAND_UNIT_TEXT_2="));
  track_menu_popped_up_ = false;
  if (question_message_main_dialog()->result_id() == 6) {
    COUNTRY& country = must(campaign.country_array()->item(unit->country_id()));
    country.set_mpp(country.mpp() + refund);
    // Only the map lets go of the unit here. The local reference still holds it, so its country,
    // id and name can be read below.
    remove_unit_and_update_fog_of_war_map(*at);
    rules.clear_hq_attached_unit_list_of_old_unit_position(at, unit->country_id());
    draw_mpp_text_to_screen();
    if (options.email() || options.network()) {
      auto record = std::make_shared<REPLAY_STRUCT>();
      // Disbanding has no second position, hence the null target.
      record->make(at, nullptr, 0, 0, REPLAY::disband_record, 0, nullptr, nullptr);
      replay_list_->extend(record);
    }
    // Partisans are left out, and for others the name is removed only if the build list really has
    // it.
    if (unit->id() != U::partisans_id && rules.build_list_has_unit_name(unit->country_id(), unit->id(), unit->name()))
      rules.remove_build_list_name(unit->country_id(), unit->id(), unit->name());
  }
  // Reached after a refusal too; here the menu buttons are redrawn as well, which embarking does
  // not ask for.
  embarkation_ending(true);
}

}  // namespace qv7::game
