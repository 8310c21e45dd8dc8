// Nearest units among positions a caller has gathered, and the side on which
// enemies stand. The lists are walked from first to last with their own
// cursor; among units at the same distance the one listed first wins.

#include "common/core/failure.hpp"
#include "common/core/linked_list.hpp"
#include "common/core/map.hpp"
#include "common/model/campaign.hpp"
#include "common/model/map_position.hpp"
#include "common/model/political_alignment_constants.hpp"
#include "common/model/type_id_constants.hpp"
#include "common/model/unit.hpp"
#include "common/rules/path_and_range_calculations.hpp"

namespace qv7 {

namespace {
using TYPE = TYPE_ID_CONSTANTS;
using ALIGN = POLITICAL_ALIGNMENT_CONSTANTS;
}  // namespace

ref<MAP_POSITION> PATH_AND_RANGE_CALCULATIONS::calculate_nearest_land_unit_position(
    const ref<MAP_POSITION>& position, std::int32_t country_id, const ref<POSITION_LIST>& positions, bool same_region,
    bool enemies, bool active_only, bool straight_distance, bool count_terrain_costs, bool include_neutral,
    std::int32_t maximum_distance) try {
  POSITION_LIST& list = must(positions);
  if (list.is_empty()) return nullptr;
  const MAP_POSITION& from = must(position);
  const std::int32_t alignment = alignment_of(country_id);
  const float maximum = static_cast<float>(maximum_distance);
  float best = 10000.0f;
  float d = 10000.0f;
  ref<MAP_POSITION> answer;
  for (list.start(); !list.after(); list.forth()) {
    const ref<MAP_POSITION>& p = list.item();
    const UNIT& unit = must(campaign()->unit_map()->item_at(p->x(), p->y()));
    bool qualifies = unit.type_id() == TYPE::land_type_id && (enemies ? alignment_of(unit.country_id()) != alignment
                                                                      : alignment_of(unit.country_id()) == alignment);
    if (qualifies && active_only) qualifies = activation_of(unit.country_id()) == ALIGN::full_activation;
    bool measured = false;
    if (qualifies && !same_region) {
      d = step_distance(from.x(), from.y(), p->x(), p->y());
      measured = true;
    } else if (qualifies) {
      const MAP<std::int32_t>& regions = must(land_connection_map());
      if (regions.item_at(from.x(), from.y()) == regions.item_at(p->x(), p->y())) {
        const float steps = step_distance(from.x(), from.y(), p->x(), p->y());
        if (straight_distance) {
          d = steps;
          measured = true;
        } else if (steps <= maximum) {
          d = calculate_distance_between_land_positions(position, p, count_terrain_costs, include_neutral);
          measured = true;
        }
      }
    }
    if (measured && d <= maximum && d < best) {
      best = d;
      answer = p;
    }
    // Nothing is nearer than one step in practice: stop there.
    if (d <= 1.0f) break;
  }
  return answer;
} catch (...) {
  rescue("calculate_nearest_land_unit_position");
}

ref<MAP_POSITION> PATH_AND_RANGE_CALCULATIONS::calculate_nearest_naval_unit_position(
    const ref<MAP_POSITION>& position, std::int32_t country_id, const ref<POSITION_LIST>& positions, bool same_region,
    bool enemies, bool active_only, bool straight_distance, std::int32_t maximum_distance) try {
  POSITION_LIST& list = must(positions);
  if (list.is_empty()) return nullptr;
  const MAP_POSITION& from = must(position);
  const std::int32_t alignment = alignment_of(country_id);
  const float maximum = static_cast<float>(maximum_distance);
  float best = 10000.0f;
  float d = 10000.0f;
  ref<MAP_POSITION> answer;
  for (list.start(); !list.after(); list.forth()) {
    const ref<MAP_POSITION>& p = list.item();
    const UNIT& unit = must(campaign()->unit_map()->item_at(p->x(), p->y()));
    const std::int32_t side = alignment_of(unit.country_id());
    const bool qualifies =
        unit.type_id() == TYPE::water_type_id &&
        (enemies ? side != alignment
                 : side == alignment && (!active_only || activation_of(unit.country_id()) == ALIGN::full_activation));
    bool measured = false;
    if (qualifies && !same_region) {
      d = step_distance(from.x(), from.y(), p->x(), p->y());
      measured = true;
    } else if (qualifies) {
      const MAP<std::int32_t>& regions = must(naval_connection_map());
      if (regions.item_at(from.x(), from.y()) == regions.item_at(p->x(), p->y())) {
        const float steps = step_distance(from.x(), from.y(), p->x(), p->y());
        if (straight_distance) {
          d = steps;
          measured = true;
        } else if (steps <= maximum) {
          d = calculate_distance_between_naval_positions(position, p);
          measured = true;
        }
      }
    }
    if (measured && d <= maximum && d < best) {
      best = d;
      answer = p;
    }
    if (d <= 1.0f) break;
  }
  return answer;
} catch (...) {
  rescue("calculate_nearest_naval_unit_position");
}

// 2 (East) or 6 (West): the side that last held more enemies within the
// distance; 0 while neither ever had more.
std::int32_t PATH_AND_RANGE_CALCULATIONS::weighted_enemy_unit_direction(const ref<MAP_POSITION>& position,
                                                                        std::int32_t country_id,
                                                                        const ref<POSITION_LIST>& positions,
                                                                        float maximum_distance) try {
  POSITION_LIST& list = must(positions);
  const MAP_POSITION& from = must(position);
  const std::int32_t alignment = alignment_of(country_id);
  std::int32_t answer = 0;
  std::int32_t east = 0;
  std::int32_t west = 0;
  for (list.start(); !list.after() && !list.is_empty(); list.forth()) {
    const ref<MAP_POSITION>& p = list.item();
    const UNIT& unit = must(campaign()->unit_map()->item_at(p->x(), p->y()));
    if (alignment_of(unit.country_id()) != alignment &&
        step_distance(from.x(), from.y(), p->x(), p->y()) <= maximum_distance) {
      if (p->x() > from.x()) ++east;
      if (p->x() < from.x()) ++west;
    }
    if (east > west) answer = 2;
    if (east < west) answer = 6;
  }
  return answer;
} catch (...) {
  rescue("weighted_enemy_unit_direction");
}

}  // namespace qv7
