// Morale, which drifts each turn towards a level set by strength and supply,
// and readiness, which combines morale, strength and the headquarters.
// Single precision unless a formula says double.

#include <algorithm>

#include "common/core/failure.hpp"
#include "common/core/map.hpp"
#include "common/model/campaign.hpp"
#include "common/model/land_unit.hpp"
#include "common/model/map_position.hpp"
#include "common/model/unit.hpp"
#include "common/model/unit_id_constants.hpp"
#include "common/rules/unit_attribute_calculations.hpp"

namespace qv7 {

namespace {
using U = UNIT_ID_CONSTANTS;
}  // namespace

// Returns the new morale without storing it, though it does raise a stored value below 1. At
// strength 10 and supply 10, a morale of 8 gives 6 + 3.2 = 9.2, 10 stays at 10, and 12 sinks to 9
// + 2.25 = 11.25. With supply 0 the gain vanishes and a quarter is lost.
float UNIT_ATTRIBUTE_CALCULATIONS::calculate_individual_unit_morale(const ref<UNIT>& unit) try {
  UNIT& u = must(unit);
  // The gain is multiplied by morale, so a unit at 0 would stay at 0 for good without this floor.
  if (u.morale() < 1.0f) u.set_morale(1.0f);
  const float m = u.morale();
  const float s = static_cast<float>(std::min(u.strength(), 10));
  const float c = std::min(m, 10.0f);
  const float supply = static_cast<float>(u.supply());
  const float g = (s - 0.75f * c) * supply / 10.0f * m / 10.0f;
  if (m <= 10.0f) return 0.75f * m + g;
  return 0.75f * m + 0.75f * g;
} catch (...) {
  rescue("calculate_individual_unit_morale");
}

void UNIT_ATTRIBUTE_CALCULATIONS::calculate_unit_morale() try {
  const MAP<ref<UNIT>>& units = *campaign()->unit_map();
  for (std::int32_t x = 0; x < map_width(); ++x)
    for (std::int32_t y = 0; y < map_height(); ++y) {
      const ref<UNIT>& unit = units.item_at(x, y);
      // Each result depends on that unit's own values alone, so the visiting order does not
      // matter.
      if (unit != nullptr) unit->set_morale(calculate_individual_unit_morale(unit));
    }
} catch (...) {
  rescue("calculate_unit_morale");
}

void UNIT_ATTRIBUTE_CALCULATIONS::calculate_initial_unit_morale() try {
  const MAP<ref<UNIT>>& units = *campaign()->unit_map();
  for (std::int32_t x = 0; x < map_width(); ++x)
    for (std::int32_t y = 0; y < map_height(); ++y) {
      UNIT* unit = units.item_at(x, y).get();
      if (unit == nullptr) continue;
      unit->set_morale(static_cast<float>(unit->supply()));
      // A unit without supply starts at 5 instead of 0.
      if (unit->morale() == 0.0f) unit->set_morale(5.0f);
    }
} catch (...) {
  rescue("calculate_initial_unit_morale");
}

float UNIT_ATTRIBUTE_CALCULATIONS::calculate_unit_readiness(const ref<UNIT>& unit, const ref<MAP_POSITION>& position) try {
  const UNIT& u = must(unit);
  // Other units pass zeros, which their formulas never read.
  if (u.as_land_unit() != nullptr && u.id() != U::hq_id)
    return readiness_with_parent_values(u, parent_hq_rating_value(position, u.country_id()),
                                        parent_hq_experience_value(position, u.country_id()));
  return readiness_with_parent_values(u, 0.0f, 0.0f);
} catch (...) {
  rescue("calculate_unit_readiness");
}

float UNIT_ATTRIBUTE_CALCULATIONS::readiness_with_parent_values(const UNIT& u, float parent_rating,
                                                                float parent_experience) {
  const float strength = static_cast<float>(u.strength());
  if (const LAND_UNIT* land = u.as_land_unit()) {
    if (u.id() == U::hq_id)
      return static_cast<float>(
          (static_cast<double>(land->hq_rating() + u.strength()) * 0.5 + static_cast<double>(u.morale())) / 2.0);
    // Strength 10, rating 6, morale 8 and experience value 1 give (8 + 8 + 1) / 2 = 8.5.
    return ((parent_rating + strength) / 2.0f + u.morale() + parent_experience) / 2.0f;
  }
  if (U::is_transport_id(u.id())) {
    // Half the strength counts, up to 5: strength 8 with morale 6 gives (4 + 6) / 2 = 5, and
    // strength above 10 adds nothing more.
    if (u.strength() <= 10)
      return static_cast<float>((static_cast<double>(u.strength()) * 0.5 + static_cast<double>(u.morale())) / 2.0);
    return static_cast<float>((static_cast<double>(u.morale()) + 5.0) / 2.0);
  }
  return (strength + u.morale()) / 2.0f;
}

}  // namespace qv7
