// The unit map when a country's political state changes: a joining
// country's initial units and scripted unit events are placed; a
// surrendered country's own units leave the map and the naval loops.
#include "common/core/array.hpp"
#include "common/core/date.hpp"
#include "common/core/failure.hpp"
#include "common/core/linked_list.hpp"
#include "common/core/map.hpp"
#include "common/core/numeric.hpp"
#include "common/game_rules/game.hpp"
#include "common/model/activation_2_condition_event_struct.hpp"
#include "common/model/campaign.hpp"
#include "common/model/combat_target_struct.hpp"
#include "common/model/country.hpp"
#include "common/model/data_map_entry.hpp"
#include "common/model/hq_struct.hpp"
#include "common/model/land_unit.hpp"
#include "common/model/map_position.hpp"
#include "common/model/naval_loop.hpp"
#include "common/model/naval_loop_struct.hpp"
#include "common/model/options.hpp"
#include "common/model/political_alignment_constants.hpp"
#include "common/model/replay_id_constants.hpp"
#include "common/model/replay_struct.hpp"
#include "common/model/research.hpp"
#include "common/model/research_constants.hpp"
#include "common/model/resource.hpp"
#include "common/model/resource_id_constants.hpp"
#include "common/model/tile.hpp"
#include "common/model/type_id_constants.hpp"
#include "common/model/unit.hpp"
#include "common/model/unit_build_struct.hpp"
#include "common/model/unit_event.hpp"
#include "common/model/unit_id_constants.hpp"
#include "common/store/object_store.hpp"
#include "game/animation/animation_engine.hpp"
#include "game/animation/campaign_lookups.hpp"

namespace qv7::game {

namespace {
using RES = RESOURCE_ID_CONSTANTS;
using ALIGN = POLITICAL_ALIGNMENT_CONSTANTS;
using U = UNIT_ID_CONSTANTS;
using REPLAY = REPLAY_ID_CONSTANTS;

constexpr std::int32_t land_type = TYPE_ID_CONSTANTS::land_type_id;
constexpr std::int32_t naval_type = TYPE_ID_CONSTANTS::water_type_id;

bool has_capital(const COUNTRY& country) { return country.capitals_list() && !country.capitals_list()->is_empty(); }

// The offset of a unit type within its country's block of 34 prototypes.
std::int32_t prototype_offset(std::int32_t unit_type) {
  // The three special types start at offsets 6, 12 and 18, and later types are shifted by 15 to
  // follow them. An offset has to stay below 34, or scripted_unit_prototype would read from the
  // next block.
  if (unit_type <= U::rockets_id) return unit_type;
  if (unit_type == U::tank_group_id) return 6;
  if (unit_type == U::air_fleet_id) return 12;
  if (unit_type == U::bombers_id) return 18;
  return unit_type + 15;
}

// Puts a unit on a tile for a test and restores the tile when it ends,
// also after a failure.
class TRIAL_PLACEMENT {
 public:
  // former_ is read in the initializer list, before the body puts the trial unit on the tile. Read
  // any later, it would hold the trial unit itself.
  TRIAL_PLACEMENT(GAME& rules, const ref<UNIT>& unit, const ref<MAP_POSITION>& position)
      : rules_(rules), position_(position), former_(rules.campaign()->unit_map()->item_at(position->x(), position->y())) {
    rules_.add_unit(unit, position_);
  }
  // Runs after the return expression of the enclosing scope has been evaluated, so callers can
  // compute their answer while the trial unit still stands on the tile.
  ~TRIAL_PLACEMENT() {
    if (former_) {
      rules_.add_unit(former_, position_);
    } else {
      rules_.remove_unit(position_);
    }
  }
  // A copy would restore the tile a second time, perhaps over a unit placed since.
  TRIAL_PLACEMENT(const TRIAL_PLACEMENT&) = delete;
  TRIAL_PLACEMENT& operator=(const TRIAL_PLACEMENT&) = delete;

 private:
  GAME& rules_;
  ref<MAP_POSITION> position_;
  ref<UNIT> former_;
};

}  // namespace

void ANIMATION_ENGINE::record_placement(const ref<UNIT>& unit, const MAP_POSITION& position) {
  const OPTIONS& options = must(game_->options());
  // Records are kept only for email and network games; in others the call does nothing.
  if (!options.email() && !options.network()) return;
  auto record = std::make_shared<REPLAY_STRUCT>();
  // The record gets its own deep copy, so what later happens to the unit on the map does not alter
  // the recorded placement.
  record->make(new_map_position(position.x(), position.y()), nullptr, 0, 0, REPLAY::placement_record, 0, nullptr,
               deep_twin(unit));
  replay_list()->extend(record);
}

// Prefers the listed tile, or with placement variation a random neighbour of it. If the listed
// tile is taken, the search widens to range 5. A null answer means the unit is not placed.
ref<MAP_POSITION> ANIMATION_ENGINE::initial_unit_target(const UNIT& unit, const MAP_POSITION& listed,
                                                        std::int32_t country_id) {
  GAME& rules = *game_;
  const CAMPAIGN& campaign = *rules.campaign();
  const ref<MAP_POSITION> p = new_map_position(listed.x(), listed.y());
  const bool land = unit.type_id() == land_type;
  auto free_home_tile = [&](const MAP_POSITION& q) {
    // A land unit also needs a tile owned by country_id; other units accept any free tile in the
    // list.
    return campaign.unit_map()->item_at(q.x(), q.y()) == nullptr &&
           (!land || campaign.tile_map()->item_at(q.x(), q.y())->country_id() == country_id);
  };
  if (!rules.has_unit(p)) {
    // Variation applies only to a tile without a resource, so a unit listed on a city or port
    // appears exactly there.
    if (!campaign.unit_placement_variation() || rules.has_resource(p)) return p;
    const ref<POSITION_LIST> around = rules.calculate_range_list_from_position(p, 1, unit.type_id(), true);
    // Has to precede the random draw, which would otherwise be asked for a number from 1 to 0.
    if (around->is_empty()) return p;
    // From a random entry to the end of the list, without wrapping.
    for (std::int32_t i = rules.random_integer(1, around->count()); i <= around->count(); ++i) {
      const MAP_POSITION& q = *around->i_th(i);
      const RESOURCE* resource = campaign.resource_map()->item_at(q.x(), q.y()).get();
      // A neighbour whose resource id is city_id or higher is passed over, so variation does not
      // shift a unit onto a city.
      if (free_home_tile(q) && (resource == nullptr || resource->id() < RES::city_id)) return around->i_th(i);
    }
    // With 8 neighbours and a draw of 6, just entries 6, 7 and 8 are tried. If none suits, the
    // listed tile is used, which is known to be free.
    return p;
  }
  const ref<POSITION_LIST> near = rules.calculate_range_list_from_position(p, 5, unit.type_id(), true);
  // Takes the first free tile in list order. Resources are not checked here, unlike in the
  // variation above.
  for (const ref<MAP_POSITION>& q : near->items())
    if (free_home_tile(*q)) return q;
  // The listed tile is taken and nothing near is free: the unit stays off
  // the map rather than replace the unit there.
  return nullptr;
}

// Returns a fresh copy, so the caller may change it without touching the shared prototype. The
// list counts from 1: a tank group of major 3 is entry (3 - 1) * 34 + 1 + 6 = 75.
ref<UNIT> ANIMATION_ENGINE::scripted_unit_prototype(std::int32_t country_id, std::int32_t unit_type) {
  const COUNTRY& country = country_in(*game_->campaign(), country_id);
  std::int32_t block = country_id;
  // Minors share two blocks by side: 8 for the axis, starting at entry 239, and 7 for the others,
  // neutral ones included, starting at entry 205.
  if (!COUNTRY_ID_CONSTANTS::is_major_country_id(country_id))
    block = country.alignment() == ALIGN::axis_alignment ? 8 : 7;
  const ref<UNIT> unit =
      deep_twin(must(game_->unit_sprite_data_list()).i_th((block - 1) * 34 + 1 + prototype_offset(unit_type)));
  unit->set_country_id(country_id);
  unit->set_control_id(country.units_controller());
  return unit;
}

// Tries the listed name, then the country's own lists, and returns an empty name when nothing is
// free. For a headquarters it also sets the rating, so it has an effect on the unit besides its
// answer. The unit must already carry its country.
std::string ANIMATION_ENGINE::scripted_unit_name(const UNIT& listed, UNIT& unit) {
  GAME& rules = *game_;
  const std::int32_t country_id = unit.country_id();
  const std::int32_t type = unit.id();
  const UNIT_BUILD_STRUCT& build = must(country_in(*rules.campaign(), country_id).unit_build_info());
  auto* land = dynamic_cast<LAND_UNIT*>(&unit);
  std::string name;
  if (!listed.name().empty() && !rules.has_unit_name(country_id, type, listed.name())) {
    name = listed.name();
    // The rating is looked up by name. A listed name that the build list does not know leaves the
    // rating as the prototype had it.
    if (type == U::hq_id && land != nullptr && rules.build_list_has_unit_name(country_id, U::hq_id, name))
      land->set_hq_rating(rules.build_list_hq_rating(country_id, name));
  } else if (type == U::hq_id) {
    for (const ref<HQ_STRUCT>& entry : must(build.hq_list()).items()) {
      const std::string candidate = entry->name() ? E::decode_string(*entry->name()) : "";
      if (rules.has_unit_name(country_id, 0, candidate)) continue;
      name = candidate;
      // Name and rating come from the same entry, so the two stay matched.
      if (land != nullptr) land->set_hq_rating(E::decode_integer(entry->rating()));
      break;
    }
  } else if (build.name_array() && build.name_array()->valid_index(type) && build.name_array()->item(type)) {
    // The first name not yet in use wins. A type without a name list never gets here and keeps the
    // empty name.
    for (const std::string& scrambled : build.name_array()->item(type)->items()) {
      const std::string candidate = E::decode_string(scrambled);
      if (rules.has_unit_name(country_id, type, candidate)) continue;
      name = candidate;
      break;
    }
  }
  // A name with an asterisk is a pattern: its last character goes.
  if (name.find('*') != std::string::npos) name.pop_back();
  // Shortening a pattern can produce a name already in use: "12*" becomes "12". The second check
  // drops such a name, and the unit goes without one.
  if (rules.has_unit_name(country_id, type, name)) name.clear();
  return name;
}

// The cost is built up in steps whose order matters: each surcharge is taken from the running
// cost, the final discount from the base cost. For a minor's headquarters of base 100 and rating
// 3, the cost is 115; a build penalty of 20 at one unit over the limit adds 46, making 161;
// production level 2 takes off 10, leaving 151.
ref<UNIT> ANIMATION_ENGINE::make_scripted_unit(const UNIT& listed, std::int32_t country_id) {
  GAME& rules = *game_;
  const COUNTRY& country = country_in(*rules.campaign(), country_id);
  const UNIT_BUILD_STRUCT& build = must(country.unit_build_info());
  // The listed unit supplies just its type, name, strength and experience. The rest comes from the
  // prototype and the country's tables.
  const ref<UNIT> made = scripted_unit_prototype(country_id, listed.id());
  UNIT& unit = *made;
  const std::int32_t type = unit.id();
  unit.set_name(scripted_unit_name(listed, unit));
  unit.set_strength(listed.strength());
  unit.set_experience(listed.experience());
  unit.set_morale(5.0f);
  // A copy of the country's entry, so changes made for this one unit do not reach the country's
  // table. The summary values in the next step are taken from it, so it has to be set first.
  unit.set_combat_target_info(deep_twin(must(country.combat_target_info()).item(type)));
  set_summary_values(unit, must(unit.combat_target_info()));
  const std::int32_t base_cost = E::decode_integer(must(build.cost_array()).item(type));
  unit.set_cost(base_cost);
  if (auto* hq = dynamic_cast<LAND_UNIT*>(&unit); hq != nullptr && type == U::hq_id) {
    // Zero means that naming found no rating. The default has to be in place before the cost is
    // raised by 5 percent per rating point, or the unit would carry no surcharge.
    if (hq->hq_rating() == 0) hq->set_hq_rating(3);
    unit.set_cost(add_rounded(unit.cost(), hq->hq_rating() * 0.05 * unit.cost()));
  }
  if (COUNTRY_ID_CONSTANTS::is_major_country_id(country_id)) {
    set_unit_levels(made);
    set_unit_level_research_combat_target_info(made);
    // The level is added to the picture index, so this has to follow set_unit_levels. At level 2 a
    // tank group moves two pictures on.
    if (type >= U::tank_group_id && type <= U::bombers_id) unit.set_index(unit.index() + unit.level());
  }
  if (rules.options()->soft_build_limits()) {
    const std::int32_t limit = E::decode_integer(must(build.limit_array()).item(type));
    const std::int32_t existing = rules.number_of_unit_type(country_id, type);
    // Reaching the limit already counts, as the unit being made would exceed it. With a limit of
    // 4, an existing 4 gives one penalty and an existing 6 gives three.
    if (limit <= existing) {
      const std::int32_t over = existing - limit;
      // The product is formed in 64 bits, so a large penalty times a large cost does not overflow
      // before the conversion to double.
      unit.set_cost(add_rounded(unit.cost(), static_cast<double>(std::int64_t{country.build_penalty()} * unit.cost()) * 0.01 * (over + 1)));
      // The ammo field takes the same multiple that the penalty was charged with.
      unit.set_ammo(over + 1);
    }
  }
  const std::int32_t discount_level =
      must(must(country.research()).level_array()).item(RESEARCH_CONSTANTS::production_technology);
  // Five percent of the base cost per technology level, so the discount does not grow with the
  // surcharges above.
  unit.set_cost(add_rounded(unit.cost(), -(base_cost * 0.05 * discount_level)));
  return made;
}

// Finds a tile for one scripted unit: the event tile if it is free and strong enough, else a tile
// the unit could reach from there, or free sea for a ship. Null means this unit cannot be placed.
ref<MAP_POSITION> ANIMATION_ENGINE::scripted_unit_target(const ref<UNIT>& unit,
                                                         const ref<MAP_POSITION>& event_position) {
  GAME& rules = *game_;
  const RESOURCE* resource = rules.campaign()->resource_map()->item_at(event_position->x(), event_position->y()).get();
  // A tile without a resource counts as too weak to take the units itself.
  if (!rules.has_unit(event_position) && resource != nullptr && resource->strength() >= 5) return event_position;
  if (unit->type_id() == land_type) {
    // The operate list is calculated for a position, so the unit has to stand there during the
    // call. The tile is restored on leaving the block, with or without a failure.
    const TRIAL_PLACEMENT trial(rules, unit, event_position);
    // Overwrites the engine's shared unit_operate_list, as unit_event_can_place does too; a caller
    // cannot rely on its earlier contents.
    unit_operate_list = rules.calculate_unit_operate_list(event_position);
    return unit_operate_list->is_empty() ? nullptr : unit_operate_list->first();
  }
  const ref<POSITION_LIST> sea = rules.calculate_range_list_from_position(event_position, 5, naval_type, true);
  for (const ref<MAP_POSITION>& q : sea->items())
    if (!rules.has_unit(q)) return q;
  return nullptr;
}

// One condition that holds is enough. An event without conditions never passes, not even after its
// date, because the date is tested inside the loop.
bool ANIMATION_ENGINE::unit_event_conditions_hold(const UNIT_EVENT& event) {
  GAME& rules = *game_;
  const CAMPAIGN& campaign = *rules.campaign();
  if (!event.list()) return false;
  for (const ref<ANY>& item : event.list()->items()) {
    const auto condition = std::dynamic_pointer_cast<ACTIVATION_2_CONDITION_EVENT_STRUCT>(item);
    if (!condition) throw FAILURE("A condition position of another kind");
    // From the event's date on, the event passes whatever its conditions say; before it, they
    // decide.
    if (!(*campaign.date() < *event.date())) return true;
    // Distance and number are drawn anew at each check, so the same event can fail now and hold
    // later with no unit having moved. With 2 to 4 units, a draw of 3 asks for three.
    const std::int32_t distance = rules.random_integer(condition->min_distance(), condition->max_distance());
    const std::int32_t units = rules.random_integer(condition->min_units(), condition->max_units());
    const ref<MAP_POSITION>& at = condition->map_position();
    const std::int32_t kind = campaign.tile_map()->item_at(at->x(), at->y())->type_id();
    bool held = false;
    // A positive number asks for that many units of the side in range. A neutral condition matches
    // neither test here and so fails.
    if (units > 0) {
      if (condition->alignment() == ALIGN::axis_alignment)
        held = rules.any_axis_units_within_range_of_position(units, at, kind, distance);
      if (condition->alignment() == ALIGN::allied_alignment)
        held = rules.any_allied_units_within_range_of_position(units, at, kind, distance);
    } else {
      // Zero asks for the side to be absent: the search is for a single unit and the answer is
      // reversed. A neutral condition then holds at once.
      if (condition->alignment() == ALIGN::axis_alignment)
        held = !rules.any_axis_units_within_range_of_position(1, at, kind, distance);
      if (condition->alignment() == ALIGN::allied_alignment)
        held = !rules.any_allied_units_within_range_of_position(1, at, kind, distance);
      if (condition->alignment() == ALIGN::neutral_alignment) held = true;
    }
    if (held) return true;
  }
  return false;
}

// Has to apply the same placement tests as scripted_unit_target; if the two differed, an event
// could fire and place nothing. The map is as before when it returns.
bool ANIMATION_ENGINE::unit_event_can_place(UNIT_EVENT& event) {
  GAME& rules = *game_;
  const CAMPAIGN& campaign = *rules.campaign();
  const ref<MAP_POSITION>& w = event.map_position();
  const TILE& tile = must(campaign.tile_map()->item_at(w->x(), w->y()));
  const COUNTRY& country = country_in(campaign, event.country_id());
  // The event tile must be held by a country of the event country's own alignment.
  if (country_in(campaign, tile.control_id()).alignment() != country.alignment()) return false;
  // On foreign land the owner has to be fully active as well. The event country's own tile is
  // exempt.
  if (country_in(campaign, tile.country_id()).activation() != ALIGN::full_activation &&
      tile.country_id() != event.country_id())
    return false;
  const RESOURCE* resource = campaign.resource_map()->item_at(w->x(), w->y()).get();
  if (!rules.has_unit(w) && resource != nullptr && resource->strength() >= 5) return true;
  // The scripted unit under the list's cursor stands in for the others.
  GAME_LIST<ref<UNIT>>& units = must(event.unit_list());
  // An empty list has no item under its cursor, so it is answered before the cursor is read.
  if (units.is_empty()) return false;
  const ref<UNIT> trial = scripted_unit_prototype(event.country_id(), units.item()->id());
  if (trial->type_id() == land_type) {
    const TRIAL_PLACEMENT placed(rules, trial, w);
    unit_operate_list = rules.calculate_unit_operate_list(w);
    // The answer is worked out while the trial unit is still in place; the tile is restored
    // afterwards.
    return !unit_operate_list->is_empty();
  }
  const ref<POSITION_LIST> sea = rules.calculate_range_list_from_position(w, 5, naval_type, true);
  for (const ref<MAP_POSITION>& q : sea->items())
    if (!rules.has_unit(q)) return true;
  return false;
}

// Each unit is placed before the next one looks for a tile, so they do not pick the same one. If
// the first takes the event tile, the second finds it occupied and moves on to the neighbours.
void ANIMATION_ENGINE::fire_unit_event(UNIT_EVENT& event) {
  change_cursot_to_wait();
  GAME_LIST<ref<UNIT>>& units = must(event.unit_list());
  for (units.start(); !units.after(); units.forth()) {
    const ref<UNIT> made = make_scripted_unit(*units.item(), event.country_id());
    const ref<MAP_POSITION> target = scripted_unit_target(made, event.map_position());
    // A unit without a tile is passed over and the remaining ones are still tried.
    if (!target) continue;
    add_unit_and_update_fog_of_war_map(made, *target);
    record_placement(made, *target);
  }
  change_cursor_to_default();
}

// Initial units go first, so the events afterwards see the tiles these occupy. The event list is
// changed on the way, as used-up events are removed from it.
void ANIMATION_ENGINE::animate_and_update_unit_map_for_a_country_when_adding_units(std::int32_t country_id) {
  try {
    GAME& rules = must(game_);
    const CAMPAIGN& campaign = must(rules.campaign());
    const COUNTRY& joining = country_in(campaign, country_id);

    for (const ref<DATA_MAP_ENTRY>& entry : must(joining.initial_units_list()).items()) {
      // The entry's own unit goes on the map, not a copy, so the changes below also show in the
      // initial list.
      const ref<UNIT> unit = std::dynamic_pointer_cast<UNIT>(entry->object());
      UNIT& u = must(unit);
      u.set_morale(5.0f);
      const COUNTRY& own = country_in(campaign, u.country_id());
      if (COUNTRY_ID_CONSTANTS::is_minor_country_id(u.country_id())) {
        // A minor's pictures follow its side; a neutral one keeps its own.
        if (own.alignment() == ALIGN::axis_alignment && u.index() >= 205 && u.index() <= 238)
          u.set_index(u.index() + 34);
        // The picture ranges match prototype blocks 7 (205 to 238) and 8 (239 to 272), 34 apart.
        // Picture 210 becomes 244 for the axis, and 244 becomes 210 for the allies. The alignment
        // lets just one of the two shifts run.
        if (own.alignment() == ALIGN::allied_alignment && u.index() >= 239 && u.index() <= 272)
          u.set_index(u.index() - 34);
      }
      u.set_control_id(own.units_controller());
      MAP_POSITION listed;
      listed.make(entry->x(), entry->y());
      const ref<MAP_POSITION> target = initial_unit_target(u, listed, country_id);
      if (!target) continue;
      add_unit_and_update_fog_of_war_map(unit, *target);
      record_placement(unit, *target);
    }

    GAME_LIST<ref<UNIT_EVENT>>& events = must(campaign.unit_event_list());
    events.start();
    while (!events.after()) {
      // Held by a ref of its own, so the event stays valid after its removal from the list.
      const ref<UNIT_EVENT> event = events.item();
      // Events that fail these tests stay in the list and can be considered again on a later call.
      if (event->country_id() != country_id || !event->flag() || joining.activation() != ALIGN::full_activation ||
          joining.surrendered() || joining.annexed() || !has_capital(joining)) {
        events.forth();
        continue;
      }
      // Conditions are checked first, so the trial placement is spared when they fail.
      const bool placeable = unit_event_conditions_hold(*event) && unit_event_can_place(*event);
      // A trigger of 25 fires on draws 1 to 25; 0 never fires and 100 always does.
      const bool fires = placeable && rules.random_integer(1, 100) <= event->trigger();
      if (fires) fire_unit_event(*event);
      // Type 0 has a single chance and goes once it was placeable, fired or not. Type 1 goes only
      // after firing, and higher types stay. An event that was not placeable stays whatever its
      // type.
      if ((fires && event->type() <= 1) || (!fires && placeable && event->type() == 0)) {
        // Removal leaves the cursor on the following event, so calling forth as well would skip
        // one.
        events.remove();
      } else {
        events.forth();
      }
    }
  } catch (...) {
    rescue("animate_and_update_unit_map_for_a_country_when_adding_units");
  }
}

void ANIMATION_ENGINE::animate_and_update_unit_map_for_a_country_when_removing_their_units(
    std::int32_t country_id, const ref<GAME_LIST<ref<MAP_POSITION>>>& kept_positions) {
  try {
    const CAMPAIGN& campaign = must(game_->campaign());
    const std::int32_t parent_id = country_in(campaign, country_id).parent_id();
    auto kept = [&](std::int32_t x, std::int32_t y) {
      // Without a list no position is spared.
      if (!kept_positions) return false;
      for (const ref<MAP_POSITION>& p : kept_positions->items())
        if (p->x() == x && p->y() == y) return true;
      return false;
    };
    for (std::int32_t x = 0; x < map_width(); ++x) {
      for (std::int32_t y = 0; y < map_height(); ++y) {
        const UNIT* unit = campaign.unit_map()->item_at(x, y).get();
        // A unit of the country that is controlled by someone other than its parent remains on the
        // map, as does one on a kept position.
        if (unit == nullptr || kept(x, y) || unit->country_id() != country_id || unit->control_id() != parent_id)
          continue;
        MAP_POSITION p;
        p.make(x, y);
        remove_unit_and_update_fog_of_war_map(p);
        // Redrawn after each removal, so the units vanish one at a time as the pass reaches them.
        draw_map_layers_on_map_surface();
        draw_map_entry_to_screen(p);
      }
    }
    // In the naval loops, the country's units held by a controller that is
    // its own parent leave.
    for (const ref<NAVAL_LOOP>& loop : must(campaign.naval_loop_list()).items()) {
      GAME_LIST<ref<NAVAL_LOOP_STRUCT>>& travelling = must(loop->unit_list());
      travelling.start();
      while (!travelling.after()) {
        const UNIT& unit = must(travelling.item()->unit());
        // The kept positions do not apply here, as units in a loop are not on the map. If the
        // controller is 3 and 3 is its own parent, the unit leaves; if 3 has parent 5, it stays.
        if (unit.country_id() == country_id &&
            unit.control_id() == country_in(campaign, unit.control_id()).parent_id()) {
          travelling.remove();
        } else {
          travelling.forth();
        }
      }
    }
  } catch (...) {
    rescue("animate_and_update_unit_map_for_a_country_when_removing_their_units");
  }
}

}  // namespace qv7::game
