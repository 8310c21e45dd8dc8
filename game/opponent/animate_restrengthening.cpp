// The computer opponent buys strength for its damaged units: ordinary
// reinforcement (paid with experience) or, failing that, elite
// reinforcement, in capitals, in cities and fortifications, in the field
// and in ports. Every test is made only when the earlier ones passed, so the
// random draws come in a fixed number and order.
#include "game/opponent/animate_restrengthening.hpp"

#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "common/model/country.hpp"
#include "common/model/fog_of_war_constants.hpp"
#include "common/model/land_unit.hpp"
#include "common/model/options.hpp"
#include "common/model/replay_id_constants.hpp"
#include "common/model/replay_struct.hpp"
#include "common/model/resource.hpp"
#include "common/model/resource_id_constants.hpp"
#include "common/model/unit.hpp"
#include "common/model/unit_id_constants.hpp"

namespace qv7::game {

namespace {
using U = UNIT_ID_CONSTANTS;
using RES = RESOURCE_ID_CONSTANTS;
using FOG = FOG_OF_WAR_CONSTANTS;
using REPLAY = REPLAY_ID_CONSTANTS;
}  // namespace

// The neighbour tests also catch places that are on none of the three lists, such as a
// fortification with an enemy beside it.
bool ANIMATE_RESTRENGTHENING::city_threatened(const ref<MAP_POSITION>& position) {
  GAME& rules = *game_;
  return list_holds_position(rules.sorted_threatened_city_by_land_list(), *position) ||
         list_holds_position(rules.sorted_threatened_city_by_air_list(), *position) ||
         list_holds_position(rules.sorted_threatened_city_by_naval_list(), *position) ||
         rules.adjacent_units(1, position, 1, 1, true, true) || rules.adjacent_units(1, position, 2, 2, true, true);
}

// A controller without a capital has none to fear for.
bool ANIMATE_RESTRENGTHENING::capital_safe(const UNIT& unit) {
  // Looks at the country that controls the unit, the same one that pays for the reinforcement.
  // Threats from the sea are not considered.
  GAME& rules = *game_;
  const COUNTRY& controller = *rules.campaign()->country_array()->item(unit.control_id());
  const auto& capitals = controller.capitals_list();
  if (!capitals || capitals->is_empty()) return true;
  const MAP_POSITION& capital = *capitals->first();
  return !list_holds_position(rules.sorted_threatened_city_by_land_list(), capital) &&
         !list_holds_position(rules.sorted_threatened_city_by_air_list(), capital);
}

// Strength 5 or less returns without any random draw. Stronger units get one draw, and the four
// favoured kinds get an easier one first. For a tank group a first draw of 3 sets the limit at 7,
// so strength 7 passes and 8 goes on to the second draw. With draws of at most 4 and at least 2,
// strength 9 never passes.
bool ANIMATE_RESTRENGTHENING::strength_wants_reinforcement(const UNIT& unit) {
  const std::int32_t strength = unit.strength();
  if (strength <= 5) return true;
  const std::int32_t id = unit.id();
  if ((id == U::hq_id || id == U::tank_group_id || id == U::air_fleet_id || id == U::bombers_id) &&
      strength <= 10 - game_->random_integer(2, 4))
    return true;
  return strength <= 10 - game_->random_integer(3, 5);
}

// Tells whether the unit gets ordinary reinforcement. The common conditions come first and the
// test of the routine last, so no random number is drawn for a unit that could not be reinforced
// anyway.
bool ANIMATE_RESTRENGTHENING::ordinary_test(RESTRENGTHENING_ROUTINE routine, const ref<MAP_POSITION>& position,
                                            const ref<UNIT>& unit, bool place) {
  GAME& rules = *game_;
  // The null test must stay ahead of the calls that use the unit, since restrengthen_at passes
  // null for an empty tile.
  if (!rules.campaign()->reinforcement() || !place || !unit || !rules.friendly_unit(unit) ||
      unit->action_points() == 0 || !unit_may_restrengthen(routine, *unit) ||
      rules.calculate_max_reinforcement_points(position) == 0)
    return false;
  switch (routine) {
    case RESTRENGTHENING_ROUTINE::cities_and_fortifications:
      return city_threatened(position);
    case RESTRENGTHENING_ROUTINE::land_units:
      return strength_wants_reinforcement(*unit);
    case RESTRENGTHENING_ROUTINE::naval_units:
      // A threatened capital refuses before the draw, so ships then use up no random number here.
      return capital_safe(*unit) && rules.random_boolean(50);
    // Capitals and the special land routine accept every unit that passed the common conditions.
    default:
      return true;
  }
}

// Asked only after ordinary_test has refused. It has the same common conditions plus a limit on
// the unit's elite value, and mostly a small chance on top.
bool ANIMATE_RESTRENGTHENING::elite_test(RESTRENGTHENING_ROUTINE routine, const ref<MAP_POSITION>& position,
                                         const ref<UNIT>& unit, bool place) {
  GAME& rules = *game_;
  if (!rules.campaign()->elite_reinforcement() || !place || !unit || !rules.friendly_unit(unit) ||
      unit->action_points() == 0 || !unit_may_restrengthen(routine, *unit) ||
      rules.calculate_max_elite_reinforcement_points(position) == 0 ||
      rules.calculate_max_elite_reinforcement_value(unit) == 0)
    return false;
  switch (routine) {
    case RESTRENGTHENING_ROUTINE::capitals:
    case RESTRENGTHENING_ROUTINE::land_units:
      return rules.random_boolean(10);
    case RESTRENGTHENING_ROUTINE::cities_and_fortifications:
      return city_threatened(position) && rules.random_boolean(10);
    case RESTRENGTHENING_ROUTINE::naval_units:
      // Here the first draw comes before the capital test, unlike in ordinary_test. Swapping them
      // would change how many random numbers are used when the capital is threatened.
      return rules.random_boolean(10) && capital_safe(*unit) && rules.random_boolean(50);
    // Only the special land routine ends here, and it takes elite reinforcement without any draw.
    default:
      return true;
  }
}

// Land routines take no unit that was just unloaded; the port routine no
// transport of either kind.
bool ANIMATE_RESTRENGTHENING::unit_may_restrengthen(RESTRENGTHENING_ROUTINE routine, const UNIT& unit) {
  if (routine == RESTRENGTHENING_ROUTINE::naval_units)
    return unit.id() != U::transport_id && unit.id() != U::amphibious_transport_id;
  const auto* land = dynamic_cast<const LAND_UNIT*>(&unit);
  // Anything that is not a land unit passes, but restrengthen_at has already dropped such units
  // for the land routines.
  return land == nullptr || !land->unloaded();
}

void ANIMATE_RESTRENGTHENING::restrengthen_at(RESTRENGTHENING_ROUTINE routine, const ref<MAP_POSITION>& position) {
  GAME& rules = *game_;
  CAMPAIGN& campaign = *rules.campaign();
  const std::int32_t x = position->x();
  const std::int32_t y = position->y();
  ref<UNIT> unit = campaign.unit_map()->item_at(x, y);
  // Land routines treat a tile with any other unit as empty; both tests then refuse it.
  if (routine != RESTRENGTHENING_ROUTINE::naval_units && !dynamic_cast<LAND_UNIT*>(unit.get())) unit = nullptr;
  const RESOURCE* resource = campaign.resource_map()->item_at(x, y).get();
  // Stays true for the two field routines, which reinforce a unit wherever it stands.
  bool place = true;
  switch (routine) {
    case RESTRENGTHENING_ROUTINE::capitals:
      place = resource != nullptr && resource->id() == RES::capital_id;
      break;
    case RESTRENGTHENING_ROUTINE::cities_and_fortifications:
      place = resource != nullptr && resource->id() > RES::mine_id && resource->id() != RES::capital_id;
      break;
    case RESTRENGTHENING_ROUTINE::naval_units:
      place = resource != nullptr && resource->id() == RES::port_id;
      break;
    default:
      break;
  }
  bool elite = false;
  // Elite is the second choice. When both tests refuse, the method returns with nothing changed.
  if (!ordinary_test(routine, position, unit, place)) {
    if (!elite_test(routine, position, unit, place)) return;
    elite = true;
  }

  // The enum value is the tag itself, so renumbering the routines changes the progress text. An
  // elite purchase by land_units shows "(3E): ".
  const std::string number = std::to_string(static_cast<int>(routine));
  // Fog only suppresses the progress text, so as not to reveal the unit; the purchase goes ahead
  // either way.
  const bool hidden =
      rules.options()->fog_of_war() && (campaign.ai_fog_of_war_map()->item_at(x, y) == FOG::fog_hidden ||
                                        campaign.ai_fog_of_war_map()->item_at(x, y) == FOG::fog_spotted);
  if (!hidden)
    draw_working_text_to_screen(localized_text("#RESTRENGTHENING=") + "(" + number + (elite ? "E" : "") +
                                "): " + unit_label(*unit));
  std::int32_t points = 0;
  std::int32_t cost = 0;
  if (elite) {
    points = rules.calculate_max_elite_reinforcement_points(position);
    cost = rules.calculate_elite_reinforcement_cost(points, unit);
  } else {
    points = rules.calculate_max_reinforcement_points(position);
    cost = rules.calculate_reinforcement_cost(points, unit);
    // Taken after the cost, so that the cost is reckoned with the unit's old experience. Elite
    // reinforcement costs no experience.
    unit->set_experience(unit->experience() - rules.calculate_experience_point_loss(unit, points));
  }
  // Both tests refuse a unit without action points, so this also keeps a later routine from
  // reinforcing it a second time in the turn.
  unit->set_action_points(0);
  auto record = std::make_shared<REPLAY_STRUCT>();
  // This method never sets the new strength itself: the points travel in the record, which
  // animate_replay_list then plays.
  record->make(new_map_position(x, y), nullptr, points, 0, REPLAY::strength_gain_record, 0, nullptr, nullptr);
  replay_list_->extend(record);
  animate_replay_list();
  // Emptied so that the next purchase does not play this record again.
  replay_list_->wipe_out();
  COUNTRY& controller = *campaign.country_array()->item(unit->control_id());
  controller.set_mpp(controller.mpp() - cost);
  draw_mpp_text_to_screen();
}

// Visits every tile, column by column. The order matters, because earlier units spend the
// controller's mpp first and the random draws follow it.
void ANIMATE_RESTRENGTHENING::restrengthen_everywhere(RESTRENGTHENING_ROUTINE routine) {
  draw_working_text_to_screen(localized_text("#THINKING=") + "...");
  for (std::int32_t x = 0; x < map_width(); ++x)
    for (std::int32_t y = 0; y < map_height(); ++y) restrengthen_at(routine, new_map_position(x, y));
}

void ANIMATE_RESTRENGTHENING::restrengthen_listed(RESTRENGTHENING_ROUTINE routine) {
  draw_working_text_to_screen(localized_text("#THINKING=") + "...");
  // Holding the list by shared reference keeps it alive through the walk even if the game replaces
  // its own. Its sorting decides which units are served first.
  const ref<POSITION_LIST> list = game_->sorted_defensive_land_unit_list();
  for (const ref<MAP_POSITION>& p : list->items()) restrengthen_at(routine, new_map_position(p->x(), p->y()));
}

// The try block covers the whole map, so an exception at one tile ends the routine for the
// remaining tiles too.
void ANIMATE_RESTRENGTHENING::animate_restrengthening_of_units_in_capitals() {
  try {
    restrengthen_everywhere(RESTRENGTHENING_ROUTINE::capitals);
  } catch (...) {
    rescue("animate_restrengthening_of_units_in_capitals");
  }
}

// Takes threatened places only, for ordinary and elite reinforcement alike.
void ANIMATE_RESTRENGTHENING::animate_restrengthening_of_units_in_cities_and_fortifications() {
  try {
    restrengthen_everywhere(RESTRENGTHENING_ROUTINE::cities_and_fortifications);
  } catch (...) {
    rescue("animate_restrengthening_of_units_in_cities_and_fortifications");
  }
}

// Depends on the strength test for ordinary reinforcement, and on a small chance for elite when
// that fails.
void ANIMATE_RESTRENGTHENING::animate_restrengthening_of_land_units() {
  try {
    restrengthen_listed(RESTRENGTHENING_ROUTINE::land_units);
  } catch (...) {
    rescue("animate_restrengthening_of_land_units");
  }
}

// Walks the same list as the routine above but without its strength test or draws, so each unit
// that meets the common conditions is reinforced.
void ANIMATE_RESTRENGTHENING::animate_restrengthening_of_land_units_special() {
  try {
    restrengthen_listed(RESTRENGTHENING_ROUTINE::land_units_special);
  } catch (...) {
    rescue("animate_restrengthening_of_land_units_special");
  }
}

// Covers ships in ports only and walks the whole map, since the sorted list used in the field is
// one of land units.
void ANIMATE_RESTRENGTHENING::animate_restrengthening_of_naval_units() {
  try {
    restrengthen_everywhere(RESTRENGTHENING_ROUTINE::naval_units);
  } catch (...) {
    rescue("animate_restrengthening_of_naval_units");
  }
}

}  // namespace qv7::game
