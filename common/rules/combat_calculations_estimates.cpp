// Estimated losses of a combat, read from the campaign: the attacking unit,
// the defending unit or resource, terrain, rivers, fortifications and the
// weather zones of both tiles. The numbers themselves are worked out by the
// plain-value routines of the class.

#include "common/core/array.hpp"
#include "common/core/failure.hpp"
#include "common/core/linked_list.hpp"
#include "common/core/map.hpp"
#include "common/model/campaign.hpp"
#include "common/model/combat_target_struct.hpp"
#include "common/model/country.hpp"
#include "common/model/fortification.hpp"
#include "common/model/hq.hpp"
#include "common/model/land_unit.hpp"
#include "common/model/map_position.hpp"
#include "common/model/options.hpp"
#include "common/model/resource.hpp"
#include "common/model/terrain.hpp"
#include "common/model/terrain_struct.hpp"
#include "common/model/tile.hpp"
#include "common/model/type_id_constants.hpp"
#include "common/model/unit.hpp"
#include "common/model/unit_id_constants.hpp"
#include "common/model/weather.hpp"
#include "common/rules/combat_calculations.hpp"

namespace qv7 {

namespace {
using U = UNIT_ID_CONSTANTS;
using TYPE = TYPE_ID_CONSTANTS;

bool is_rockets(const UNIT& u) { return u.id() == U::rockets_id; }

const COMBAT_TARGET_STRUCT& info_of(const UNIT& u) { return must(u.combat_target_info()); }

// Callers add 2 to a terrain id and 7 to a resource id before asking, so both kinds of entry share
// this one list and the offsets must stay in step with its order.
const TERRAIN_STRUCT& defence_entry(const CAMPAIGN& campaign, std::int32_t index) {
  return must(must(campaign.terrain_defence_list()).i_th(index));
}

// The attacking unit, which every estimate needs.
const ref<UNIT>& attacker_on(const CAMPAIGN& campaign, const MAP_POSITION& position) {
  const ref<UNIT>& unit = must(campaign.unit_map()).item_at(position.x(), position.y());
  if (!unit) throw FAILURE("No attacking unit at " + std::to_string(position.x()) + "," + std::to_string(position.y()));
  return unit;
}

}  // namespace

// Null stands for two cases, the weather option switched off and a tile outside any zone. Callers
// test for it and then leave out the weather effect, so no further check of the option is needed.
const WEATHER* COMBAT_CALCULATIONS::weather_zone_at(std::int32_t x, std::int32_t y) {
  if (!options()->weather()) return nullptr;
  const std::int32_t zone = campaign()->weather_map()->item_at(x, y);
  // Zone 0 marks a tile that lies in no zone. Any other number goes unchanged to i_th as the index
  // into the zone list.
  if (zone == 0) return nullptr;
  return &must(must(campaign()->weather_zone_list()).i_th(zone));
}

// The same readiness as calculate_unit_readiness, with the parent HQ looked
// up once for its rating and its experience: the computer rates many fights
// a turn.
float COMBAT_CALCULATIONS::readiness_factor(const ref<UNIT>& unit, const ref<MAP_POSITION>& position) {
  const UNIT& u = must(unit);
  // The shortcut below serves land units other than HQs. The rest take the general routine,
  // divided by the same 10 so that both paths return one scale: a readiness of 75 comes back as
  // 7.5.
  if (u.as_land_unit() == nullptr || u.id() == U::hq_id)
    return calculate_unit_readiness(unit, position) / 10.0f;
  // Both values stay 0 when no parent HQ of the unit's country is found, and the readiness is then
  // worked out with zeros in their place.
  float rating = 0.0f;
  float experience = 0.0f;
  const MAP_POSITION& p = must(position);
  if (const HQ* hq = parent_hq_at(p.x(), p.y(), u.country_id())) {
    rating = hq_rating_value(*hq);
    experience = hq_experience_value(*hq);
  }
  return readiness_with_parent_values(u, rating, experience) / 10.0f;
}

// The axis_ai option says which side the computer plays: axis when set, allied otherwise. Only
// that side's units get the bonus, and it is added to the returned figure without being stored in
// the unit.
float COMBAT_CALCULATIONS::combat_experience(const ref<UNIT>& unit) {
  const bool computer_side = options()->axis_ai() ? axis_unit(unit) : allied_unit(unit);
  return computer_side ? unit->experience() + options()->computer_experience_bonus() : unit->experience();
}

std::int32_t COMBAT_CALCULATIONS::defence_value_at(const UNIT& attacker, const UNIT* defender,
                                                   const RESOURCE* resource, std::int32_t x, std::int32_t y) {
  const std::int32_t attacker_type = info_of(attacker).tt();
  // A unit on the tile takes the attack in place of the resource under it, so the resource and its
  // level are not consulted here when both are present.
  if (defender != nullptr) return defence_value_against(info_of(*defender), attacker_type);
  if (resource == nullptr)
    throw FAILURE("No defending unit or resource at " + std::to_string(x) + "," + std::to_string(y));
  // The values for a resource come from the country that controls the tile at this moment, so they
  // change with its control. The entry is found by offset: resource id 3 reads item 19.
  const TILE& tile = must(campaign()->tile_map()->item_at(x, y));
  const COUNTRY& controller = must(campaign()->country_array()->item(tile.control_id()));
  const COMBAT_TARGET_STRUCT& info = must(must(controller.combat_target_info()).item(16 + resource->id()));
  std::int32_t d = defence_value_against(info, attacker_type);
  // Against bombers a resource also defends with its level, so a value of 2 at level 5 becomes 7.
  // A unit standing on the resource has returned above and gets no such addition.
  if (attacker.id() == U::bombers_id) d += resource->level();
  return d;
}

// Readiness and experience of both sides and the defence value give a base loss, which the weather
// at both tiles, surprise and the rockets rule then adjust. The defence value used is also left as
// text in defender_type_value_, overwritten by each call.
std::int32_t COMBAT_CALCULATIONS::calculate_estimated_attacker_losses(const ref<MAP_POSITION>& attacker_position,
                                                                     const ref<MAP_POSITION>& defender_position,
                                                                     bool surprise_attack, bool unit_moved) try {
  const MAP_POSITION& ap = must(attacker_position);
  const MAP_POSITION& dp = must(defender_position);
  const CAMPAIGN& c = *campaign();
  const ref<UNIT>& attacker_ref = attacker_on(c, ap);
  const UNIT& attacker = *attacker_ref;
  const ref<UNIT>& defender = c.unit_map()->item_at(dp.x(), dp.y());
  const RESOURCE* resource = c.resource_map()->item_at(dp.x(), dp.y()).get();

  // Rockets and air units are ruled out by id as well as by type, so the flag is false for them
  // whatever their type id says.
  const bool ready_land_attacker = !unit_moved && attacker.type_id() == TYPE::land_type_id && !is_rockets(attacker) &&
                                   !U::is_air_unit_id(attacker.id());
  // The transport argument is false here, while the defender's estimate passes the real answer.
  // Against a transport the two estimates may therefore work with different readiness for the same
  // attacker.
  const float ra = adjusted_attacker_readiness(readiness_factor(attacker_ref, attacker_position),
                                               ready_land_attacker, false, surprise_attack);
  // This has to come before the readiness of the defending side: it throws when the tile holds
  // neither unit nor resource, which is what allows resource->strength() to be read below without
  // a test.
  const std::int32_t d = defence_value_at(attacker, defender.get(), resource, dp.x(), dp.y());
  const float rd = defender ? readiness_factor(defender, defender_position)
                            : resource_readiness_factor(resource->strength());
  defender_type_value_ = std::to_string(d);

  const float ea = combat_experience(attacker_ref);
  const float ed = defender ? combat_experience(defender) : 0.0f;
  // The experience of HQs and transports is left out of the base loss. With only a resource on the
  // tile the flag is false too, and ed is 0.
  const bool defender_experience_counts = defender && defender->id() != U::hq_id && !U::is_transport_id(defender->id());
  const std::int32_t base = attacker_base_loss(d, rd, ea, ra, defender_experience_counts, ed);

  bool halved_at_attacker = false;
  // The two tiles are judged by different rules: the attacker's zone against the attacking unit's
  // id, the defender's zone by its zone number. The flags stay separate, so either, both or
  // neither can apply.
  if (const WEATHER* zone = weather_zone_at(ap.x(), ap.y()))
    halved_at_attacker = weather_hampers_attacker(attacker.id(), zone->primary(), zone->secondary());
  bool halved_at_defender = false;
  if (const WEATHER* zone = weather_zone_at(dp.x(), dp.y()))
    halved_at_defender = weather_hampers_fighting(zone->zone(), zone->primary(), zone->secondary());
  return finished_attacker_loss(base, halved_at_attacker, halved_at_defender, surprise_attack, d,
                                is_rockets(attacker));
} catch (...) {
  rescue("calculate_estimated_attacker_losses");
}

// The attack value, both readiness figures, the ground's defence bonus, experience and
// entrenchment give a base loss. Terrain, rivers, rocket distance, weather and surprise adjust it
// afterwards. The interception flag matters only for the choice of the defender kind. The attack
// value and the bonus are also left as text in members.
std::int32_t COMBAT_CALCULATIONS::calculate_estimated_defender_losses(const ref<MAP_POSITION>& attacker_position,
                                                                     const ref<MAP_POSITION>& defender_position,
                                                                     bool surprise_attack, bool unit_moved,
                                                                     bool interception) try {
  const MAP_POSITION& ap = must(attacker_position);
  const MAP_POSITION& dp = must(defender_position);
  const CAMPAIGN& c = *campaign();
  const ref<UNIT>& attacker_ref = attacker_on(c, ap);
  const UNIT& attacker = *attacker_ref;
  const ref<UNIT>& defender = c.unit_map()->item_at(dp.x(), dp.y());
  const RESOURCE* resource = c.resource_map()->item_at(dp.x(), dp.y()).get();
  // The branch for a tile without a unit reads the resource directly, so the case of neither must
  // be stopped here.
  if (!defender && resource == nullptr)
    throw FAILURE("No defending unit or resource at " + std::to_string(dp.x()) + "," + std::to_string(dp.y()));

  const COMBAT_TARGET_STRUCT& attacker_info = info_of(attacker);
  const std::int32_t attacker_type = attacker_info.tt();
  const bool ready_land_attacker = !unit_moved && attacker.type_id() == TYPE::land_type_id && !is_rockets(attacker) &&
                                   !U::is_air_unit_id(attacker.id());
  const float ra = adjusted_attacker_readiness(readiness_factor(attacker_ref, attacker_position), ready_land_attacker,
                                               defender && U::is_transport_id(defender->id()), surprise_attack);
  const std::int32_t a = defender ? attack_value_against(attacker_info, info_of(*defender).tt()) : attacker_info.ra();
  attacker_type_value_ = std::to_string(a);

  float rd = 0.0f;
  std::int32_t bonus = 0;
  const LAND_UNIT* land_defender = nullptr;
  if (defender) {
    rd = readiness_factor(defender, defender_position);
    // The bonus is handed on from call to call: terrain starts from 0, and a resource on the same
    // tile receives the terrain's result as its input. Swapping the two calls could change the
    // outcome.
    if (const TERRAIN* terrain = c.terrain_map()->item_at(dp.x(), dp.y()).get())
      bonus = defence_bonus_against(defence_entry(c, terrain->id() + 2), attacker_type, bonus);
    if (resource != nullptr) bonus = defence_bonus_against(defence_entry(c, resource->id() + 7), attacker_type, bonus);
    land_defender = defender->as_land_unit();
    if (land_defender != nullptr) {
      // A unit out of supply, or shut in a city with no free tile and no
      // friend beside it, gets nothing from its ground.
      bool cut_off = false;
      if (land_defender->supply() == 0) {
        cut_off = true;
      } else if (resource != nullptr &&
                 (resource->id() == RESOURCE::city_id || resource->id() == RESOURCE::capital_id) &&
                 !adjacent_empty_tile(defender_position, 1, 1, false)) {
        // The defender belongs to the side that is not moving, so in the axis turn its friends are
        // allied units, and otherwise axis units.
        cut_off = c.axis_turn() ? !adjacent_allied_units(1, defender_position, 1, 1)
                                : !adjacent_axis_units(1, defender_position, 1, 1);
      }
      // Only the bonus from terrain and resource is lost. Entrenchment is read further down and
      // still counts for a unit that is cut off.
      if (cut_off) bonus = 0;
    }
    // A fortification shields only the sides it was built on, and not
    // against attacks from the air or by rockets.
    if (const auto* fortification = dynamic_cast<const FORTIFICATION*>(resource)) {
      const std::int32_t id = attacker.id();
      if (id != U::air_fleet_id && id != U::bombers_id && id != U::carrier_id && id != U::rockets_id) {
        // The direction runs from the defender to the attacker and picks one bit of edge_id. For d
        // = 2 the mask is 4: edge_id 5 has that bit and keeps the bonus, edge_id 3 lacks it and
        // the whole bonus, terrain included, drops to 0. A negative d leaves the bonus alone.
        const std::int32_t d = direction_to_neighbour(dp.x(), dp.y(), ap.x(), ap.y());
        if (d >= 0 && (fortification->edge_id() & (1 << d)) == 0) bonus = 0;
      }
    }
    // Stored after all the resets, so the text agrees with the bonus used in the calculation. The
    // other branch clears it, or the figure of an earlier defender would remain.
    defender_bonus_value_ = defence_bonus_text(bonus);
  } else {
    rd = resource_readiness_factor(resource->strength());
    defender_bonus_value_.clear();
  }

  const float ea = combat_experience(attacker_ref);
  const float ed = defender ? combat_experience(defender) : 0.0f;
  // The order of the tests decides. Interception comes first for land units, so an intercepted HQ
  // counts as land_intercepted and not as land_plain. A transport keeps its own kind even when
  // intercepted.
  DEFENDER_KIND kind = DEFENDER_KIND::resource;
  if (defender) {
    if (defender->type_id() == TYPE::land_type_id) {
      if (interception)
        kind = DEFENDER_KIND::land_intercepted;
      else if (defender->id() == U::hq_id || attacker.type_id() == TYPE::water_type_id || is_rockets(*defender))
        kind = DEFENDER_KIND::land_plain;
      else
        kind = DEFENDER_KIND::land;
    } else if (U::is_transport_id(defender->id())) {
      kind = DEFENDER_KIND::transport;
    } else {
      kind = interception ? DEFENDER_KIND::naval_intercepted : DEFENDER_KIND::naval;
    }
  }
  const std::int32_t entrenchment = land_defender != nullptr ? land_defender->entrenchment() : 0;
  const std::int32_t base = defender_base_loss(kind, a, ea, ra, rd, ed, bonus, entrenchment);

  // The ground under the attacker counts here; the defender's ground has already had its say
  // through the bonus.
  bool hampered = false;
  if (const TERRAIN* terrain = c.terrain_map()->item_at(ap.x(), ap.y()).get())
    hampered = !U::is_air_unit_id(attacker.id()) && !is_rockets(attacker) &&
               hampering_terrain(defence_entry(c, terrain->id() + 2));

  // A river along the side between the tiles halves the loss once for the
  // defender's bank and once more for the attacker's.
  std::int32_t river_halvings = 0;
  const std::int32_t id = attacker.id();
  if (id != U::air_fleet_id && id != U::bombers_id && id != U::carrier_id && id != U::rockets_id &&
      id != U::battleship_id && id != U::cruiser_id) {
    // Each tile's river carries its own edge bits, so the shared side is looked up twice, once
    // from each tile with the direction reversed. The count ends at 0, 1 or 2.
    if (const TERRAIN* river = c.river_map()->item_at(dp.x(), dp.y()).get()) {
      const std::int32_t d = direction_to_neighbour(dp.x(), dp.y(), ap.x(), ap.y());
      if (d >= 0 && (river->edge_id() & (1 << d)) != 0) ++river_halvings;
    }
    if (const TERRAIN* river = c.river_map()->item_at(ap.x(), ap.y()).get()) {
      const std::int32_t d = direction_to_neighbour(ap.x(), ap.y(), dp.x(), dp.y());
      if (d >= 0 && (river->edge_id() & (1 << d)) != 0) ++river_halvings;
    }
  }
  const std::int32_t rockets = is_rockets(attacker) ? rockets_distance_adjustment(ap.x(), ap.y(), dp.x(), dp.y()) : 0;

  bool halved_for_weather = false;
  // Both weather tests read the zone of the attacker's tile and are joined by "or", so the weather
  // halves this loss at most once. A defending transport skips them.
  if (!defender || !U::is_transport_id(defender->id()))
    if (const WEATHER* zone = weather_zone_at(ap.x(), ap.y()))
      halved_for_weather = weather_hampers_attacker(id, zone->primary(), zone->secondary()) ||
                           weather_hampers_fighting(zone->zone(), zone->primary(), zone->secondary());
  // Surprise is passed on only for attackers of the land type. For others it has already entered
  // through the attacker's readiness.
  return finished_defender_loss(base, hampered, river_halvings, rockets, halved_for_weather,
                                surprise_attack && attacker.type_id() == TYPE::land_type_id);
} catch (...) {
  rescue("calculate_estimated_defender_losses");
}

}  // namespace qv7
