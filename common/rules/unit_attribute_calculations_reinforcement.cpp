// Reinforcement: the cost of strength points, the strength a unit may reach
// where it stands, and the experience that new points dilute. Full strength
// is 10; each elite point above it uses up one whole unit of experience.

#include <algorithm>
#include <cmath>

#include "common/core/failure.hpp"
#include "common/core/numeric.hpp"
#include "common/core/map.hpp"
#include "common/model/campaign.hpp"
#include "common/model/country.hpp"
#include "common/model/map_position.hpp"
#include "common/model/political_alignment_constants.hpp"
#include "common/model/resource.hpp"
#include "common/model/tile.hpp"
#include "common/model/type_id_constants.hpp"
#include "common/model/unit.hpp"
#include "common/model/unit_id_constants.hpp"
#include "common/rules/unit_attribute_calculations.hpp"

namespace qv7 {

namespace {
using U = UNIT_ID_CONSTANTS;
using TYPE = TYPE_ID_CONSTANTS;
using ALIGN = POLITICAL_ALIGNMENT_CONSTANTS;
}  // namespace

namespace {
// A share of the unit's price for each point, counted in 64 bits and held
// within the INTEGER range: a price has no upper bound.
std::int32_t points_price(const UNIT& unit, std::int32_t points, double share) {
  const std::int64_t whole = std::int64_t{unit.cost()} * points;
  return clamp_to_int(static_cast<std::int64_t>(std::floor(static_cast<double>(whole) * share)));
}
}  // namespace

std::int32_t UNIT_ATTRIBUTE_CALCULATIONS::calculate_reinforcement_cost(std::int32_t points, const ref<UNIT>& unit) try {
  return points_price(must(unit), points, 0.05);
} catch (...) {
  rescue("calculate_reinforcement_cost");
}

std::int32_t UNIT_ATTRIBUTE_CALCULATIONS::calculate_elite_reinforcement_cost(std::int32_t points,
                                                                            const ref<UNIT>& unit) try {
  return points_price(must(unit), points, 0.1);
} catch (...) {
  rescue("calculate_elite_reinforcement_cost");
}

std::int32_t UNIT_ATTRIBUTE_CALCULATIONS::calculate_max_reinforcement_value(const ref<UNIT>& unit) try {
  must(unit);
  return 10;
} catch (...) {
  rescue("calculate_max_reinforcement_value");
}

std::int32_t UNIT_ATTRIBUTE_CALCULATIONS::calculate_max_elite_reinforcement_value(const ref<UNIT>& unit) try {
  const UNIT& u = must(unit);
  if (u.id() != U::hq_id && u.strength() >= 10 && u.experience() - static_cast<float>(u.strength() - 10) >= 1.0f)
    return u.strength() + 1;
  return 0;
} catch (...) {
  rescue("calculate_max_elite_reinforcement_value");
}

float UNIT_ATTRIBUTE_CALCULATIONS::calculate_experience_point_loss(const ref<UNIT>& unit, std::int32_t points) try {
  const UNIT& u = must(unit);
  return u.experience() * static_cast<float>(points) / static_cast<float>(calculate_max_reinforcement_value(unit));
} catch (...) {
  rescue("calculate_experience_point_loss");
}

// A city, capital or fortress with an edge mask, no free land neighbour and
// no friendly fully active land unit beside it.
bool UNIT_ATTRIBUTE_CALCULATIONS::encircled_in_city(const ref<MAP_POSITION>& position) {
  const RESOURCE* resource = resource_at(position->x(), position->y());
  if (resource == nullptr || resource->id() <= RESOURCE::mine_id || resource->id() == RESOURCE::fortification_id)
    return false;
  if (must(campaign()->tile_map()->item_at(position->x(), position->y())).edge_id() == 0) return false;
  if (adjacent_empty_tile(position, 1, 1, false)) return false;
  return !adjacent_units(1, position, 1, 1, false, true);
}

std::int32_t UNIT_ATTRIBUTE_CALCULATIONS::calculate_max_reinforcement_points(const ref<MAP_POSITION>& position) try {
  const MAP_POSITION& p = must(position);
  const ref<UNIT>& unit = campaign()->unit_map()->item_at(p.x(), p.y());
  const UNIT& u = must(unit);
  auto reachable = [&](std::int32_t supply) {
    if (supply >= 6) return calculate_max_reinforcement_value(unit);
    if (supply >= 1) return supply + 3;
    return 0;
  };
  std::int32_t m = 0;
  if (u.type_id() == TYPE::land_type_id)
    m = reachable(u.supply());
  else if (const RESOURCE* resource = resource_at(p.x(), p.y()))
    m = reachable(resource->strength());
  if (activation_of(u.country_id()) == ALIGN::full_activation && m > 5 && encircled_in_city(position)) m = 5;
  std::int32_t points = std::max(m - u.strength(), 0);
  const std::int32_t mpp = campaign()->country(u.control_id()).mpp();
  if (points > 0 && mpp < calculate_reinforcement_cost(points, unit)) {
    // What the country can pay for at 5 percent a point; a unit without a
    // cost or a country in debt gets none rather than a division by zero or
    // a negative count.
    if (u.cost() <= 0 || mpp < 0)
      points = 0;
    else
      points = static_cast<std::int32_t>(std::floor(static_cast<double>(mpp) / static_cast<double>(u.cost()) * 20.0));
  }
  return points;
} catch (...) {
  rescue("calculate_max_reinforcement_points");
}

std::int32_t UNIT_ATTRIBUTE_CALCULATIONS::calculate_max_elite_reinforcement_points(
    const ref<MAP_POSITION>& position) try {
  const MAP_POSITION& p = must(position);
  const ref<UNIT>& unit = campaign()->unit_map()->item_at(p.x(), p.y());
  const UNIT& u = must(unit);
  std::int32_t m = 0;
  if (u.type_id() == TYPE::land_type_id) {
    m = u.supply() < 6 ? 0 : calculate_max_elite_reinforcement_value(unit);
  } else if (const RESOURCE* resource = resource_at(p.x(), p.y())) {
    m = resource->strength() < 6 ? 0 : calculate_max_elite_reinforcement_value(unit);
  }
  if (encircled_in_city(position)) m = 0;
  if (activation_of(u.country_id()) == ALIGN::full_activation) {
    const bool no_edges = must(campaign()->tile_map()->item_at(p.x(), p.y())).edge_id() == 0;
    if ((no_edges && adjacent_unit_count(position, 1, 2, true, true) >= 1) ||
        adjacent_unit_count(position, 1, 1, true, true) >= 1)
      m = 0;
  }
  std::int32_t result = m != 0 ? 1 : 0;
  if (result == 1 && campaign()->country(u.control_id()).mpp() < calculate_elite_reinforcement_cost(1, unit))
    result = 0;
  return result;
} catch (...) {
  rescue("calculate_max_elite_reinforcement_points");
}

}  // namespace qv7
