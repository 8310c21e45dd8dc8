// Which units of a major power can move onto a position in their next move.
//
// The core search is a breadth-first range fill from the position (the
// range fill's neighbour order and bounds, tile plus terrain costs, units
// never block it) that only gathers candidates: units of the asked type and
// commander standing in the position's connected land or sea region. Each
// candidate, in the order the fill takes its tile, is then tested with its
// own movement range from where it stands, the position emptied for the
// test. The count form stops at the candidate that makes the count; the list
// form lists every candidate that reaches, in fill order.

#include <algorithm>
#include <utility>
#include <vector>

#include "common/core/array.hpp"
#include "common/core/failure.hpp"
#include "common/core/linked_list.hpp"
#include "common/core/map.hpp"
#include "common/core/numeric.hpp"
#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "common/model/combat_target_struct.hpp"
#include "common/model/country.hpp"
#include "common/model/engineers.hpp"
#include "common/model/land_unit.hpp"
#include "common/model/map_edge.hpp"
#include "common/model/map_position.hpp"
#include "common/model/options.hpp"
#include "common/model/paratroops.hpp"
#include "common/model/plan_event.hpp"
#include "common/model/plan_id_constants.hpp"
#include "common/model/political_alignment_constants.hpp"
#include "common/model/research.hpp"
#include "common/model/type_id_constants.hpp"
#include "common/model/unit.hpp"
#include "common/model/unit_id_constants.hpp"
#include "common/rules/unit_states.hpp"

namespace qv7 {

namespace {
using U = UNIT_ID_CONSTANTS;
using TYPE = TYPE_ID_CONSTANTS;
using ALIGN = POLITICAL_ALIGNMENT_CONSTANTS;
using PLAN = PLAN_ID_CONSTANTS;

// The action points a unit is tested with. During the computer's own turn a
// unit of the other side is credited with a whole turn's points (its
// supply permitting), since it will have them when it next moves; the
// computer's own fortifying engineers stay where they are.
std::int32_t reach_action_points(const UNIT& unit, bool computer_side, bool friendly) {
  if (!computer_side) return unit.action_points();
  if (friendly) return fortifying_engineers(unit) ? 0 : unit.action_points();
  const COMBAT_TARGET_STRUCT& info = must(unit.combat_target_info());
  std::int32_t points = 0;
  if (prepared_paratroops(unit)) {
    points = info.opr();
  } else if (fortifying_engineers(unit)) {
    points = 1;
  } else {
    points = info.ap();
    const std::int32_t supply = unit.supply();
    if (supply <= 5 && points != 1) points = supply >= 1 ? points - 1 : points / 2;
  }
  return points <= 0 ? 1 : points;
}

// Puts back what a reach test changes, also when the test fails.
class REACH_TEST_STATE {
 public:
  REACH_TEST_STATE(UNIT& unit, MAP<ref<UNIT>>& units, std::int32_t x, std::int32_t y, OPTIONS& options)
      : unit_(unit),
        units_(units),
        x_(x),
        y_(y),
        options_(options),
        action_points_(unit.action_points()),
        occupant_(units.item_at(x, y)),
        fog_of_war_(options.fog_of_war()) {}
  ~REACH_TEST_STATE() {
    unit_.set_action_points(action_points_);
    units_.put_at(occupant_, x_, y_);
    options_.set_fog_of_war(fog_of_war_);
  }
  REACH_TEST_STATE(const REACH_TEST_STATE&) = delete;
  REACH_TEST_STATE& operator=(const REACH_TEST_STATE&) = delete;

 private:
  UNIT& unit_;
  MAP<ref<UNIT>>& units_;
  std::int32_t x_;
  std::int32_t y_;
  OPTIONS& options_;
  std::int32_t action_points_;
  ref<UNIT> occupant_;
  bool fog_of_war_;
};

}  // namespace

bool GAME::units_reaching_position(std::int32_t count, const ref<MAP_POSITION>& position, std::int32_t unit_type,
                                   std::int32_t country_id, std::int32_t range, bool extra_action_point,
                                   POSITION_LIST* list) {
  const MAP_POSITION& target = must(position);
  const std::int32_t tx = target.x();
  const std::int32_t ty = target.y();
  CAMPAIGN& c = *campaign();
  OPTIONS& o = *options();
  MAP<ref<UNIT>>& units = must(c.unit_map());
  const MAP<std::int32_t>& land_regions = must(land_connection_map());
  const MAP<std::int32_t>& naval_regions = must(naval_connection_map());
  const bool computer_side = c.axis_turn() == o.axis_ai();
  const std::int32_t search_kind = LAND_UNIT::is_land_unit_type(unit_type) ? TYPE::land_type_id : TYPE::water_type_id;
  const auto no_exclusions = std::make_shared<POSITION_LIST>();

  std::int32_t counter = 0;
  bool found = false;
  bool appended = false;
  // Most tiles hold no candidate: look before taking a reference.
  auto candidate = [&](const UNIT* seen) {
    return seen != nullptr && seen->id() == unit_type && seen->control_id() == country_id;
  };
  auto take = [&](std::int32_t x, std::int32_t y) {
    if (!candidate(units.item_at(x, y).get())) return true;
    const ref<UNIT> unit = units.item_at(x, y);
    const MAP<std::int32_t>* regions = unit->type_id() == TYPE::land_type_id    ? &land_regions
                                       : unit->type_id() == TYPE::water_type_id ? &naval_regions
                                                                                : nullptr;
    if (regions == nullptr || regions->item_at(tx, ty) != regions->item_at(x, y)) return true;

    bool reached = false;
    if (reach_memo_depth_ > 0 && computer_side && !friendly_unit(unit)) {
      std::int32_t points = reach_action_points(*unit, computer_side, false);
      if (extra_action_point) ++points;
      reached = remembered_enemy_reach(unit, x, y, tx, ty, points);
    } else {
      REACH_TEST_STATE restore(*unit, units, tx, ty, o);
      units.put_at(nullptr, tx, ty);
      const bool friendly = friendly_unit(unit);
      std::int32_t points = reach_action_points(*unit, computer_side, friendly);
      if (extra_action_point) ++points;
      unit->set_action_points(points);
      o.set_fog_of_war(false);
      const ref<MAP_POSITION> from = new_map_position(x, y);
      const ref<EDGE_LIST> reach = computer_side && !friendly
                                       ? calculate_unit_movement_range_list_for_ai_enemy_units(unit, from, no_exclusions)
                                       : calculate_unit_movement_range_list(unit, from, no_exclusions);
      reached = edge_list_has_map_position(reach, position);
    }
    if (list != nullptr) {
      if (reached) {
        list->extend(new_map_position(x, y));
        appended = true;
      }
      return true;
    }
    if (reached) ++counter;
    found = counter >= count;
    return !found;
  };
  const std::int32_t w = map_width();
  const bool map_sized = units.width() == w && units.height() == map_height();
  // The count form's answer does not depend on the order candidates are
  // tested in; the list form lists them in fill order.
  const auto remembered = [&] {
    if (!map_sized) return RANGE_FILL_CELLS();
    return list == nullptr ? range_fill_cells_in_any_order(tx, ty, range, search_kind, true)
                           : range_fill_cells(tx, ty, range, search_kind, true);
  };
  if (const RANGE_FILL_CELLS cells = remembered()) {
    // A remembered fill, replayed without a call for each empty tile: its
    // occupied cells while they are known, else every cell.
    const RANGE_FILL_CELLS occupied = occupied_range_fill_cells(cells);
    const std::vector<ref<UNIT>>& occupants = units.cells();
    for (const std::int32_t p : occupied ? *occupied : *cells)
      if (candidate(occupants[static_cast<std::size_t>(p)].get()) && !take(p % w, p / w)) break;
    // Each reach test put back the unit it lifted from the target: the
    // cells occupied before the replay are those occupied after it.
    if (occupied) unit_map_as_listed();
  } else {
    range_fill(tx, ty, range, search_kind, true, take);
  }
  return list != nullptr ? appended : found;
}

// ---- Remembered reach of enemy units ----------------------------------------------

GAME::REACH_MEMO_SCOPE::REACH_MEMO_SCOPE(GAME& rules) : rules_(rules) {
  if (rules_.reach_memo_depth_++ == 0) rules_.forget_reach_memo();
}

GAME::REACH_MEMO_SCOPE::~REACH_MEMO_SCOPE() {
  if (--rules_.reach_memo_depth_ == 0) rules_.forget_reach_memo();
}

void GAME::forget_reach_memo() {
  reach_memo_.clear();
  reach_memo_writes_ = campaign() && campaign()->unit_map() ? campaign()->unit_map()->writes().count() : 0;
}

bool GAME::remembered_enemy_reach(const ref<UNIT>& unit, std::int32_t x, std::int32_t y, std::int32_t tx,
                                  std::int32_t ty, std::int32_t points) {
  MAP<ref<UNIT>>& units = must(campaign()->unit_map());
  if (units.writes().count() != reach_memo_writes_) forget_reach_memo();
  const std::int32_t w = units.width();
  const std::int32_t target_cell = ty * w + tx;
  // Emptying a tile that stands empty changes nothing: such a range serves
  // every empty target.
  const bool target_taken = units.item_at(tx, ty) != nullptr;
  const REACH_KEY key{unit.get(), x, y, points, target_taken ? target_cell : -1};
  auto found = reach_memo_.find(key);
  if (found == reach_memo_.end()) {
    OPTIONS& o = *options();
    ref<EDGE_LIST> reach;
    {
      REACH_TEST_STATE restore(*unit, units, tx, ty, o);
      units.put_at(nullptr, tx, ty);
      unit->set_action_points(points);
      o.set_fog_of_war(false);
      reach = calculate_unit_movement_range_list_for_ai_enemy_units(unit, new_map_position(x, y),
                                                                    std::make_shared<POSITION_LIST>());
    }
    // The test put back what it took: the map is as it was remembered.
    reach_memo_writes_ = units.writes().count();
    std::vector<char> cells(static_cast<std::size_t>(w) * static_cast<std::size_t>(units.height()), 0);
    for (const ref<MAP_EDGE>& edge : reach->items())
      if (const ref<MAP_POSITION>& node = edge->node2())
        if (units.valid_position(node->x(), node->y())) cells[static_cast<std::size_t>(node->y() * w + node->x())] = 1;
    found = reach_memo_.emplace(key, std::move(cells)).first;
  }
  return found->second[static_cast<std::size_t>(target_cell)] != 0;
}

bool GAME::units_within_range_of_position(std::int32_t count, const ref<MAP_POSITION>& position,
                                          std::int32_t unit_type, std::int32_t country_id, std::int32_t range,
                                          bool extra_action_point) try {
  return units_reaching_position(count, position, unit_type, country_id, range, extra_action_point, nullptr);
} catch (...) {
  rescue("units_within_range_of_position");
}

ref<POSITION_LIST> GAME::unit_position_list_within_range_of_position(const ref<MAP_POSITION>& position,
                                                                     std::int32_t unit_type, std::int32_t country_id,
                                                                     std::int32_t range,
                                                                     bool extra_action_point) try {
  auto result = std::make_shared<POSITION_LIST>();
  result->compare_objects();
  units_reaching_position(1, position, unit_type, country_id, range, extra_action_point, result.get());
  return result;
} catch (...) {
  rescue("unit_position_list_within_range_of_position");
}

// ---- Side queries -----------------------------------------------------------------

std::int32_t GAME::side_query_range(std::int32_t country_id, std::int32_t unit_type, float range_factor) {
  const COUNTRY& country = must(campaign()->country_array()->item(country_id));
  // Motorization lengthens the moves of the land combat types, amphibious
  // warfare those of amphibious transports.
  std::int32_t bonus = 0;
  if (unit_type >= U::corps_id && unit_type <= U::tank_group_id)
    bonus = must(must(country.research()).level_array()).item(RESEARCH::motorization);
  if (unit_type == U::amphibious_transport_id)
    bonus = must(must(country.research()).level_array()).item(RESEARCH::amphibious_warfare);
  const std::int32_t points = must(must(country.combat_target_info()).item(unit_type)).ap();
  return round_half_away(static_cast<float>(points + bonus) * range_factor);
}

bool GAME::side_query_takes_part(std::int32_t country_id, std::int32_t alignment, bool active_countries_only) {
  const COUNTRY& country = must(campaign()->country_array()->item(country_id));
  return country.alignment() == alignment && (!active_countries_only || country.activation() == ALIGN::full_activation);
}

bool GAME::side_units_within_range(std::int32_t alignment, std::int32_t count, const ref<MAP_POSITION>& position,
                                   std::int32_t unit_type, float range_factor, bool active_countries_only,
                                   bool extra_action_point) {
  // The count is met by one power alone: units of two powers never add up.
  for (std::int32_t k = 1; k <= 6; ++k) {
    if (!side_query_takes_part(k, alignment, active_countries_only)) continue;
    if (units_reaching_position(count, position, unit_type, k, side_query_range(k, unit_type, range_factor),
                                extra_action_point, nullptr))
      return true;
  }
  return false;
}

bool GAME::enemy_units_within_range_of_position(std::int32_t count, const ref<MAP_POSITION>& position,
                                                std::int32_t unit_type, float range_factor,
                                                bool active_countries_only, bool extra_action_point) try {
  return side_units_within_range(other_side(), count, position, unit_type, range_factor, active_countries_only,
                                 extra_action_point);
} catch (...) {
  rescue("enemy_units_within_range_of_position");
}

bool GAME::friendly_units_within_range_of_position(std::int32_t count, const ref<MAP_POSITION>& position,
                                                   std::int32_t unit_type, float range_factor,
                                                   bool active_countries_only, bool extra_action_point) try {
  return side_units_within_range(side_to_move(), count, position, unit_type, range_factor, active_countries_only,
                                 extra_action_point);
} catch (...) {
  rescue("friendly_units_within_range_of_position");
}

ref<POSITION_LIST> GAME::friendly_unit_position_within_range_of_position(const ref<MAP_POSITION>& position,
                                                                         std::int32_t unit_type, float range_factor,
                                                                         bool active_countries_only,
                                                                         bool extra_action_point) try {
  auto result = std::make_shared<POSITION_LIST>();
  result->compare_objects();
  // A power whose count query (count 1) holds is one whose list is not
  // empty, so the list form alone decides what is appended.
  for (std::int32_t k = 1; k <= 6; ++k) {
    if (!side_query_takes_part(k, side_to_move(), active_countries_only)) continue;
    units_reaching_position(1, position, unit_type, k, side_query_range(k, unit_type, range_factor),
                            extra_action_point, result.get());
  }
  return result;
} catch (...) {
  rescue("friendly_unit_position_within_range_of_position");
}

// ---- Attack preparation -------------------------------------------------------------

bool GAME::attacking_units_within_range(const ref<MAP_POSITION>& position) {
  for (std::int32_t unit_type : attacking_types)
    if (friendly_units_within_range_of_position(1, position, unit_type, 1.0f, true, false)) return true;
  return false;
}

bool GAME::friendly_units_within_range_of_offensive_goal_position(const ref<MAP_POSITION>& position) try {
  if (attacking_units_within_range(position)) return true;
  const ref<POSITION_LIST> around = adjacent_empty_tile_list(position, 1, 1, false);
  for (const auto& p : around->items())
    if (attacking_units_within_range(p)) return true;
  return false;
} catch (...) {
  rescue("friendly_units_within_range_of_offensive_goal_position");
}

bool GAME::friendly_units_within_range_of_current_attack_position(const ref<MAP_POSITION>& attack_position,
                                                                  const ref<MAP_POSITION>& target_position) try {
  using CELL = std::pair<std::int32_t, std::int32_t>;
  const MAP_POSITION& attack = must(attack_position);
  const MAP_POSITION& target = must(target_position);
  std::vector<ref<MAP_POSITION>> others;
  if (adjacent_empty_tile(target_position, 1, 1, false)) {
    const ref<POSITION_LIST> around = adjacent_empty_tile_list(target_position, 1, 1, false);
    for (const auto& p : around->items())
      if (!(p->x() == attack.x() && p->y() == attack.y())) others.push_back(p);
  }

  const MAP<ref<PLAN_EVENT>>& plans = must(campaign()->plan_map());
  for (std::int32_t unit_type : attacking_types) {
    // The side query is true exactly where the position list is not empty.
    const ref<POSITION_LIST> reaching = friendly_unit_position_within_range_of_position(
        attack_position, unit_type, 1.0f, true, false);
    if (reaching->is_empty()) continue;
    std::vector<CELL> candidates;
    for (const auto& p : reaching->items()) candidates.emplace_back(p->x(), p->y());
    for (const auto& other : others) {
      const ref<POSITION_LIST> elsewhere =
          friendly_unit_position_within_range_of_position(other, unit_type, 1.0f, true, false);
      for (const auto& p : elsewhere->items())
        std::erase(candidates, CELL{p->x(), p->y()});
    }
    std::erase_if(candidates, [&](const CELL& cell) {
      const ref<PLAN_EVENT>& plan = plans.item_at(cell.first, cell.second);
      return plan && plan->id() != PLAN::offensive_plan;
    });
    for (const CELL& cell : candidates)
      if (step_distance(cell.first, cell.second, target.x(), target.y()) != 1.0f) return true;
  }
  return false;
} catch (...) {
  rescue("friendly_units_within_range_of_current_attack_position");
}

}  // namespace qv7
