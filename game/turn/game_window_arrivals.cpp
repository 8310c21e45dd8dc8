// Scripted reinforcements: the units of the campaign's unit events.
#include <cmath>

#include "common/core/date.hpp"
#include "common/core/failure.hpp"
#include "common/core/numeric.hpp"
#include "common/model/activation_2_condition_event_struct.hpp"
#include "common/model/campaign.hpp"
#include "common/model/combat_target_struct.hpp"
#include "common/model/country.hpp"
#include "common/model/fog_of_war_constants.hpp"
#include "common/model/hq_struct.hpp"
#include "common/model/land_unit.hpp"
#include "common/model/map_position.hpp"
#include "common/model/options.hpp"
#include "common/model/political_alignment_constants.hpp"
#include "common/model/research.hpp"
#include "common/model/research_constants.hpp"
#include "common/model/resource.hpp"
#include "common/model/tile.hpp"
#include "common/model/type_id_constants.hpp"
#include "common/model/unit_build_struct.hpp"
#include "common/model/unit_event.hpp"
#include "common/model/unit_id_constants.hpp"
#include "common/store/object_store.hpp"
#include "game/animation/campaign_lookups.hpp"
#include "game/dialogs/splashes/splash_message_dialog.hpp"
#include "game/initialization/rounding.hpp"
#include "game/sound/sound.hpp"
#include "game/turn/game_window_event_walk.hpp"

namespace qv7::game {

namespace {
using U = UNIT_ID_CONSTANTS;
using TYPE = TYPE_ID_CONSTANTS;
using ALIGN = POLITICAL_ALIGNMENT_CONSTANTS;
using FOG = FOG_OF_WAR_CONSTANTS;

}  // namespace

// Builds a unit by deep-copying a prototype, so a caller can alter the result without touching the
// shared sprite data list. handle_unit_scripts uses it twice: for a throwaway unit that only
// probes for a free position, and for each unit that really arrives. Name, strength and cost are
// not settled here but in complete_scripted_unit.
ref<UNIT> GAME_WINDOW::new_unit_of_prototype(std::int32_t country_id, std::int32_t unit_id) {
  const COUNTRY& c = country_of(country_id);
  // A minor fights with its side's pictures; a neutral one (reaching the
  // war on its own) with the Allied ones.
  std::int32_t group = country_id;
  // Majors use their own id as the group; group 8 serves Axis minors and 7 all other non-majors,
  // the neutral ones included.
  if (!COUNTRY_ID_CONSTANTS::is_major_country_id(country_id)) group = c.alignment() == ALIGN::axis_alignment ? 8 : 7;
  // Each group takes 34 consecutive entries of the list, so group 8 begins 7 * 34 = 238 entries in
  // and the slot of the type is added to that.
  const ref<UNIT> unit = deep_twin(game()->unit_sprite_data_list()->i_th((group - 1) * 34 + prototype_slot(unit_id)));
  unit->set_country_id(country_id);
  unit->set_control_id(c.units_controller());
  // A campaign without the country's values for the type keeps the prototype's.
  const ref<COMBAT_TARGET_STRUCT>& own = c.combat_target_info()->item(unit->id());
  // Copied because set_o and set_d below write into the values; without the copy they would change
  // the country's own table or the prototype.
  const auto values = deep_twin(own ? own : unit->combat_target_info());
  // Air fleets and bombers carry the land type here, so they must be caught before the general
  // land case, which would average other values for them.
  if (unit->type_id() == TYPE::land_type_id && (unit->id() == U::air_fleet_id || unit->id() == U::bombers_id)) {
    // Dividing by 2.0 keeps the half for the rounding: 3 and 4 give 3.5, where integer division
    // would already have cut it to 3.
    values->set_o(rounded_half_up((values->aa() + values->ba()) / 2.0));
    values->set_d(rounded_half_up((values->ad() + values->bd()) / 2.0));
  } else if (unit->type_id() == TYPE::land_type_id) {
    values->set_o(rounded_half_up((values->sa() + values->ta()) / 2.0));
    values->set_d(rounded_half_up((values->sd() + values->td()) / 2.0));
  } else {
    // Units of the remaining types average three values instead of two; 2, 3 and 3 give about 2.67
    // before rounding.
    values->set_o(rounded_half_up((values->na() + values->ca() + values->ua()) / 3.0));
    values->set_d(rounded_half_up((values->nd() + values->cd() + values->ud()) / 3.0));
  }
  unit->set_combat_target_info(values);
  return unit;
}

// Turns a raw prototype into the listed unit. The order matters: the HQ rating must be known
// before the cost, and the levels before the index. The caller places the unit on the map only
// afterwards, so the build limit count further down does not include it.
void GAME_WINDOW::complete_scripted_unit(const ref<UNIT>& made, const UNIT& listed, std::int32_t country_id) {
  UNIT& unit = *made;
  GAME& rules = *game();
  const COUNTRY& c = country_of(country_id);
  const UNIT_BUILD_STRUCT& build = *c.unit_build_info();
  auto* hq = dynamic_cast<LAND_UNIT*>(&unit);
  const std::int32_t id = unit.id();
  std::string name;
  // A listed name counts only while the country has no unit of this type with that name; otherwise
  // the search falls through to the country's own name lists.
  if (!listed.name().empty() && !rules.has_unit_name(country_id, id, listed.name())) {
    name = listed.name();
    // A listed name that the build list does not know leaves the rating as the prototype had it; a
    // rating of 0 is replaced before the cost is worked out.
    if (id == U::hq_id && hq && rules.build_list_has_unit_name(country_id, U::hq_id, name))
      hq->set_hq_rating(rules.build_list_hq_rating(country_id, name));
  } else if (id == U::hq_id) {
    // The first HQ entry with a free name wins and brings its rating along. Names and ratings are
    // stored encoded, so both are decoded before use. If every name is taken, the name stays
    // empty.
    for (const ref<HQ_STRUCT>& entry : build.hq_list()->items()) {
      const std::string candidate = entry->name() ? E::decode_string(*entry->name()) : "";
      if (!rules.has_unit_name(country_id, 0, candidate)) {
        name = candidate;
        if (hq) hq->set_hq_rating(E::decode_integer(entry->rating()));
        break;
      }
    }
  } else if (build.name_array() && build.name_array()->valid_index(id) && build.name_array()->item(id)) {
    for (const std::string& scrambled : build.name_array()->item(id)->items()) {
      const std::string candidate = E::decode_string(scrambled);
      if (!rules.has_unit_name(country_id, id, candidate)) {
        name = candidate;
        break;
      }
    }
  }
  // A name ending in an asterisk is a template: the asterisk goes.
  if (!name.empty() && name.back() == '*') name.pop_back();
  // Removing the asterisk can produce a name that is already in use: "Guard*" may have been free
  // while "Guard" is not. The test is therefore repeated on the final name, and a clash leaves the
  // unit unnamed.
  if (rules.has_unit_name(country_id, id, name)) name.clear();
  unit.set_name(name);
  unit.set_strength(listed.strength());
  unit.set_experience(listed.experience());
  unit.set_morale(5.0f);
  // The base cost is kept apart from the running cost because the production technology discount
  // at the end is taken from the base, not from the raised cost.
  const std::int32_t base_cost = E::decode_integer(build.cost_array()->item(id));
  std::int32_t cost = base_cost;
  if (id == U::hq_id && hq) {
    if (hq->hq_rating() == 0) hq->set_hq_rating(3);
    // Each rating point adds 5 percent: a cost of 200 with rating 3 is raised by 30.
    cost = add_rounded(cost, hq->hq_rating() * 0.05 * cost);
  }
  // Only majors get levels and research values; a minor's unit keeps the level of its prototype.
  // This has to run before the index is moved, since that step reads the level.
  if (COUNTRY_ID_CONSTANTS::is_major_country_id(country_id)) {
    set_unit_levels(made);
    set_unit_level_research_combat_target_info(made);
  }
  if (id == U::tank_group_id || id == U::air_fleet_id || id == U::bombers_id)
    unit.set_index(unit.index() + unit.level());
  // The limit is soft: it makes the unit dearer but does not stop it. With a limit of 5 and 7 on
  // the map, k is 2 and the penalty counts three times; exactly at the limit k is 0 and it counts
  // once.
  const std::int32_t limit = E::decode_integer(build.limit_array()->item(id));
  const std::int32_t on_map = rules.number_of_unit_type(country_id, id);
  if (rules.options()->soft_build_limits() && on_map >= limit) {
    const std::int32_t k = on_map - limit;
    // The product is formed in 64 bits so that penalty times cost cannot overflow. A penalty of 10
    // on a cost of 200 with k at 2 adds 2000 * 0.01 * 3 = 60.
    cost = add_rounded(cost, static_cast<double>(std::int64_t{c.build_penalty()} * cost) * 0.01 * (k + 1));
    unit.set_ammo(k + 1);
  }
  // Each technology level takes off 5 percent of the base cost: base 200 at level 2 gives 20 less,
  // whatever surcharges were added before.
  cost = add_rounded(
      cost, -(base_cost * 0.05 * c.research()->level_array()->item(RESEARCH_CONSTANTS::production_technology)));
  unit.set_cost(cost);
}

// Finds where the unit can appear, or null when there is no place. The destination itself serves
// only when it is empty and has a resource of strength 5 or more; otherwise land units and all
// others search in different ways. It does not leave the unit on the map, but it does overwrite
// unit_operate_list.
ref<MAP_POSITION> GAME_WINDOW::arrival_position(const ref<UNIT>& unit, const ref<MAP_POSITION>& destination) {
  GAME& rules = *game();
  CAMPAIGN& campaign = *rules.campaign();
  const ref<RESOURCE>& resource = campaign.resource_map()->item_at(destination->x(), destination->y());
  if (!rules.has_unit(destination) && resource && resource->strength() >= 5) return destination;
  if (unit->type_id() == TYPE::land_type_id) {
    // The operate list is asked with the unit standing on the destination.
    const ref<UNIT> former = campaign.unit_map()->item_at(destination->x(), destination->y());
    // The former unit was copied into its own reference first, because this call gives its place
    // on the map to the arriving unit.
    add_unit_and_update_fog_of_war_map(unit, *destination);
    unit_operate_list = rules.calculate_unit_event_operate_list(destination);
    // Puts the map back as it was, with the former unit or with an empty position. The event test
    // also comes through here, when nothing may arrive yet.
    if (former) {
      add_unit_and_update_fog_of_war_map(former, *destination);
    } else {
      rules.remove_unit(destination);
    }
    return unit_operate_list->is_empty() ? nullptr : unit_operate_list->first();
  }
  const ref<POSITION_LIST> sea = rules.calculate_range_list_from_position(destination, 5, 2, true);
  for (const ref<MAP_POSITION>& p : sea->items())
    if (!rules.has_unit(p)) return p;
  return nullptr;
}

// Hands the event walk two callbacks: the first tells whether an event can run now, the second
// brings its units in.
void GAME_WINDOW::handle_unit_scripts() {
  try {
    GAME& rules = *game();
    CAMPAIGN& campaign = *rules.campaign();
    const OPTIONS& options = *rules.options();
    walk_event_list(
        *campaign.unit_event_list(),
        [&](UNIT_EVENT& e) {
          const COUNTRY& c = country_of(e.country_id());
          // The country must be in the war, as a major that is not neutral or as any fully active
          // country, and must still stand with a capital.
          if (!((COUNTRY_ID_CONSTANTS::is_major_country_id(c.id()) && c.alignment() != ALIGN::neutral_alignment) ||
                c.activation() == ALIGN::full_activation) ||
              c.surrendered() || c.annexed() || !has_capital(c))
            return false;
          bool met = false;
          // The conditions are alternatives, so the first that holds is enough. An event with a
          // null or empty list is never met.
          if (e.list()) {
            const bool date_met = date_reached(e.date());
            for (const ref<ANY>& item : e.list()->items()) {
              const auto condition = std::dynamic_pointer_cast<ACTIVATION_2_CONDITION_EVENT_STRUCT>(item);
              // An item of another kind is not skipped: the exception leaves the whole walk and
              // ends in the handler at the bottom.
              if (!condition) throw FAILURE("A condition position of another kind");
              if (condition_position_holds(*condition, false, date_met)) {
                met = true;
                break;
              }
            }
          }
          if (!met) return false;
          const ref<MAP_POSITION>& d = e.map_position();
          const ref<TILE>& tile = campaign.tile_map()->item_at(d->x(), d->y());
          // The destination must be controlled by the country's side, and must belong either to a
          // fully active country or to the arriving country itself.
          if (c.alignment() != country_of(tile->control_id()).alignment() ||
              (country_of(tile->country_id()).activation() != ALIGN::full_activation && tile->country_id() != c.id()))
            return false;
          const ref<RESOURCE>& resource = campaign.resource_map()->item_at(d->x(), d->y());
          if (!rules.has_unit(d) && resource && resource->strength() >= 5) return true;
          if (!e.unit_list() || e.unit_list()->is_empty()) return false;
          // Only the first listed unit is probed, with a throwaway that gets no name or cost.
          // Later units may still find no place, which is why the arrival code tests the position
          // again.
          return arrival_position(new_unit_of_prototype(c.id(), e.unit_list()->first()->id()), d) != nullptr;
        },
        [&](UNIT_EVENT& e) {
          const ref<MAP_POSITION>& d = e.map_position();
          if (!e.popup().empty()) {
            center_map_on_map_position(*d, true);
            delay(500);
            play_movement_sound();
            splash(e.popup(), e.country_id(), 2000);
            draw_map_to_screen();
            delay(500);
            add_activity(e.popup(), e.country_id());
          }
          if (!e.unit_list()) return;
          // Units are placed one by one, and each asks for its position after the previous one
          // stands on the map. If the first takes the destination, the second finds it occupied
          // and is sent elsewhere.
          for (const ref<UNIT>& listed : e.unit_list()->items()) {
            const ref<UNIT> unit = new_unit_of_prototype(e.country_id(), listed->id());
            complete_scripted_unit(unit, *listed, e.country_id());
            const ref<MAP_POSITION> p = arrival_position(unit, d);
            // A unit without a position is dropped, and the loop goes on with the next one.
            if (p) add_unit_and_update_fog_of_war_map(unit, *p);
            // Both fog maps are brought up to date before the visibility test below reads them, so
            // the new unit's own effect on the fog counts.
            rules.calculate_fog_of_war(false);
            rules.calculate_ai_fog_of_war(true);
            verify_mirror_status_of_unit_map();
            draw_map_layers_on_map_surface();
            if (p) {
              // With fog on, visibility is judged from the moving side's map: the computer's
              // during its own turn, the other one otherwise.
              const bool ai_moving = options.ai() && ai_turn;
              const bool visible =
                  !options.fog_of_war() ||
                  (!ai_moving && campaign.fog_of_war_map()->item_at(p->x(), p->y()) != FOG::fog_hidden) ||
                  (ai_moving && campaign.ai_fog_of_war_map()->item_at(p->x(), p->y()) != FOG::fog_hidden);
              if (visible) {
                draw_unit_selection_highlight_on_map_surface(*p);
                draw_map_to_screen();
                delay(300);
              }
            }
            draw_map_layers_on_map_surface();
            draw_map_to_screen();
          }
        });
  } catch (...) {
    rescue("handle_unit_scripts");
  }
}

}  // namespace qv7::game
