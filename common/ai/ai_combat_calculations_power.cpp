// Power maps and sorted unit lists. Both scan the map column by column (x
// outer, y inner). A sorted list inserts each new position before the first
// entry with a strictly smaller key, so equal keys keep scan order.

#include "common/ai/ai_combat_calculations.hpp"
#include "common/core/failure.hpp"
#include "common/core/linked_list.hpp"
#include "common/core/map.hpp"
#include "common/model/campaign.hpp"
#include "common/model/combat_target_struct.hpp"
#include "common/model/hq.hpp"
#include "common/model/land_unit.hpp"
#include "common/model/map_position.hpp"
#include "common/model/options.hpp"
#include "common/model/political_alignment_constants.hpp"
#include "common/model/transport.hpp"
#include "common/model/type_id_constants.hpp"
#include "common/model/unit.hpp"
#include "common/model/unit_id_constants.hpp"

namespace qv7 {

namespace {
using U = UNIT_ID_CONSTANTS;
using TYPE = TYPE_ID_CONSTANTS;
using ALIGN = POLITICAL_ALIGNMENT_CONSTANTS;
}  // namespace

// Fills a new map that the callers install only after it is complete, so a failure part way
// through does not reach the setter. Tiles whose unit is missing or not counted are skipped
// without a write.
ref<MAP<float>> AI_COMBAT_CALCULATIONS::power_map(bool offensive) {
  const std::int32_t w = map_width();
  const std::int32_t h = map_height();
  auto map = std::make_shared<MAP<float>>();
  map->make(w, h);
  // One side always counts as the computer's: with axis_ai off it is the allied one.
  const std::int32_t computer_side = options()->axis_ai() ? ALIGN::axis_alignment : ALIGN::allied_alignment;
  const float bonus = options()->computer_experience_bonus();
  for (std::int32_t x = 0; x < w; ++x)
    for (std::int32_t y = 0; y < h; ++y) {
      const UNIT* unit = unit_at(x, y);
      if (unit == nullptr) continue;
      const std::int32_t side = alignment_of(unit->control_id());
      // Activation is read from the unit's country but the side from its controller. A unit of a
      // country that is not fully active is still rated when a friendly side controls it.
      if (activation_of(unit->country_id()) != ALIGN::full_activation && !friendly_alignment(side)) continue;
      // Both stay zero for a unit without a parent headquarters, so its readiness is worked out
      // with no headquarters share.
      float parent_rating = 0.0f;
      float parent_experience = 0.0f;
      if (const HQ* hq = parent_hq_at(x, y, unit->country_id())) {
        parent_rating = hq_rating_value(*hq);
        parent_experience = hq_experience_value(*hq);
      }
      const float readiness = readiness_with_parent_values(*unit, parent_rating, parent_experience);
      const COMBAT_TARGET_STRUCT& info = must(unit->combat_target_info());
      // Readiness scales only the combat value; experience and the bonus are added whole
      // afterwards. With readiness 50, a value of 6, experience 2 and a bonus of 1 the rating is
      // 50 / 10 * 6 + 2 + 1 = 33. Transports go without the experience term.
      float rating = readiness / 10.0f * static_cast<float>(offensive ? info.o() : info.d());
      if (!U::is_transport_id(unit->id())) rating += unit->experience();
      if (side == computer_side) rating += bonus;
      map->put_at(rating, x, y);
    }
  return map;
}

void AI_COMBAT_CALCULATIONS::calculate_offensive_power_map() try {
  set_offensive_power_map(power_map(true));
} catch (...) {
  rescue("calculate_offensive_power_map");
}

void AI_COMBAT_CALCULATIONS::calculate_defensive_power_map() try {
  set_defensive_power_map(power_map(false));
} catch (...) {
  rescue("calculate_defensive_power_map");
}

namespace {

bool land_class(const UNIT& unit) { return unit.as_land_unit() != nullptr; }
bool water_unit(const UNIT& unit) { return unit.type_id() == TYPE::water_type_id; }
// The as_transport test matters beyond the id: sorted_unit_list casts the units taken by this
// filter to TRANSPORT without a check of its own.
bool amphibious_transport(const UNIT& unit) {
  return unit.as_transport() != nullptr && unit.id() == U::amphibious_transport_id;
}

}  // namespace

// keys is the power map to sort by; without one the key is the o value of
// the unit on board (0 with nothing on board).
ref<POSITION_LIST> AI_COMBAT_CALCULATIONS::sorted_unit_list(bool (*takes)(const UNIT&), const MAP<float>* keys) {
  auto list = std::make_shared<POSITION_LIST>();
  list->compare_objects();
  // cells_ and keys_ run in parallel, entry i of one belonging to entry i of the other, so they
  // must be cleared and inserted into together.
  cells_.clear();
  keys_.clear();
  for (std::int32_t x = 0; x < map_width(); ++x)
    for (std::int32_t y = 0; y < map_height(); ++y) {
      const UNIT* unit = unit_at(x, y);
      if (unit == nullptr || !takes(*unit) || !friendly_alignment(alignment_of(unit->control_id()))) continue;
      float key = 0.0f;
      // A call without keys must pass a filter that takes transports only, because the other
      // branch casts the unit unchecked.
      if (keys != nullptr) {
        key = keys->item_at(x, y);
      } else if (const ref<UNIT>& aboard = static_cast<const TRANSPORT*>(unit)->unit()) {
        key = static_cast<float>(must(aboard->combat_target_info()).o());
      }
      // Passes every key that is not smaller than the new one. With keys 9, 5, 5, 2 a new 5 stops
      // at index 3, behind the equal ones scanned earlier.
      std::size_t i = 0;
      while (i < keys_.size() && !(keys_[i] < key)) ++i;
      keys_.insert(keys_.begin() + static_cast<std::ptrdiff_t>(i), key);
      // Packs the position into one number: on a map 10 wide, (3, 2) becomes 23, and the loop
      // below gets back 23 % 10 = 3 and 23 / 10 = 2.
      cells_.insert(cells_.begin() + static_cast<std::ptrdiff_t>(i), y * map_width() + x);
    }
  for (std::int32_t cell : cells_) list->extend(new_map_position(cell % map_width(), cell / map_width()));
  return list;
}

void AI_COMBAT_CALCULATIONS::calculate_sorted_offensive_land_unit_list() try {
  // Needs calculate_offensive_power_map to have run for the current units, since the keys are read
  // from the map as it stands.
  set_sorted_offensive_land_unit_list(sorted_unit_list(land_class, &must(offensive_power_map())));
} catch (...) {
  rescue("calculate_sorted_offensive_land_unit_list");
}

void AI_COMBAT_CALCULATIONS::calculate_sorted_defensive_land_unit_list() try {
  set_sorted_defensive_land_unit_list(sorted_unit_list(land_class, &must(defensive_power_map())));
} catch (...) {
  rescue("calculate_sorted_defensive_land_unit_list");
}

void AI_COMBAT_CALCULATIONS::calculate_sorted_offensive_naval_unit_list() try {
  // Ships are sorted by the same map as land units, as power_map rates units of every type.
  set_sorted_offensive_naval_unit_list(sorted_unit_list(water_unit, &must(offensive_power_map())));
} catch (...) {
  rescue("calculate_sorted_offensive_naval_unit_list");
}

void AI_COMBAT_CALCULATIONS::calculate_sorted_defensive_naval_unit_list() try {
  set_sorted_defensive_naval_unit_list(sorted_unit_list(water_unit, &must(defensive_power_map())));
} catch (...) {
  rescue("calculate_sorted_defensive_naval_unit_list");
}

void AI_COMBAT_CALCULATIONS::calculate_sorted_amphibious_transport_list() try {
  // Passing no map selects the cargo's combat value as the key, so this list does not depend on
  // either power map.
  set_sorted_amphibious_transport_list(sorted_unit_list(amphibious_transport, nullptr));
} catch (...) {
  rescue("calculate_sorted_amphibious_transport_list");
}

}  // namespace qv7
