// Nearest units among positions a caller has gathered, and the side on which
// enemies stand. The lists are walked from first to last with their own
// cursor; among units at the same distance the one listed first wins.

#include <algorithm>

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

// One nearest-unit search: offered the positions in their order, it keeps
// the first of the nearest measured units within the maximum and asks to
// stop once a unit was measured within one step.
class PATH_AND_RANGE_CALCULATIONS::NEAREST_UNIT_SEARCH {
 public:
  using QUESTION = NEAREST_UNIT_QUESTION;

  NEAREST_UNIT_SEARCH(PATH_AND_RANGE_CALCULATIONS& rules, const ref<MAP_POSITION>& position, const QUESTION& question)
      : rules_(rules),
        position_(position),
        from_(must(position)),
        question_(question),
        alignment_(rules.alignment_of(question.country_id)),
        maximum_(static_cast<float>(question.maximum_distance)) {}

  // False once the search is over.
  bool offer(const ref<MAP_POSITION>& p) {
    return offer_at(p->x(), p->y(), [&] { return p; });
  }
  // The same for the unit at (x, y), whose position is made only when a
  // path is measured to it or it is kept: most units on the map are not.
  bool offer(std::int32_t x, std::int32_t y) {
    return offer_at(x, y, [&] { return new_map_position(x, y); });
  }

  const ref<MAP_POSITION>& answer() const { return answer_; }

 private:
  template <class POSITION_OF>
  bool offer_at(std::int32_t x, std::int32_t y, POSITION_OF&& position_of) {
    const UNIT& unit = must(rules_.campaign()->unit_map()->item_at(x, y));
    ref<MAP_POSITION> p;
    bool measured = false;
    if (qualifies(unit)) {
      if (!question_.same_region) {
        d_ = rules_.step_distance(from_.x(), from_.y(), x, y);
        measured = true;
      } else if (same_region(x, y)) {
        const float steps = rules_.step_distance(from_.x(), from_.y(), x, y);
        if (question_.straight_distance) {
          d_ = steps;
          measured = true;
        } else if (steps <= maximum_) {
          p = position_of();
          d_ = path_distance(p);
          measured = true;
        }
      }
    }
    if (measured && d_ <= maximum_ && d_ < best_) {
      best_ = d_;
      answer_ = p ? p : position_of();
    }
    // Nothing is nearer than one step in practice: stop there.
    return d_ > 1.0f;
  }

  bool land() const { return question_.unit_type == TYPE::land_type_id; }

  bool qualifies(const UNIT& unit) const {
    if (unit.type_id() != question_.unit_type) return false;
    const bool own_side = rules_.alignment_of(unit.country_id()) == alignment_;
    if (question_.enemies == own_side) return false;
    // A land search asks enemies to be active too, a naval one friends only.
    if (question_.enemies && !land()) return true;
    return !question_.active_only || rules_.activation_of(unit.country_id()) == ALIGN::full_activation;
  }

  bool same_region(std::int32_t x, std::int32_t y) const {
    const MAP<std::int32_t>& regions = must(land() ? rules_.land_connection_map() : rules_.naval_connection_map());
    return regions.item_at(from_.x(), from_.y()) == regions.item_at(x, y);
  }

  float path_distance(const ref<MAP_POSITION>& p) {
    if (!land()) return rules_.calculate_distance_between_naval_positions(position_, p);
    return rules_.calculate_distance_between_land_positions(position_, p, question_.count_terrain_costs,
                                                            question_.include_neutral);
  }

  PATH_AND_RANGE_CALCULATIONS& rules_;
  const ref<MAP_POSITION>& position_;
  const MAP_POSITION& from_;
  QUESTION question_;
  std::int32_t alignment_;
  float maximum_;
  float best_ = 10000.0f;
  float d_ = 10000.0f;
  ref<MAP_POSITION> answer_;
};

ref<MAP_POSITION> PATH_AND_RANGE_CALCULATIONS::nearest_unit_in_list(const ref<MAP_POSITION>& position,
                                                                   const ref<POSITION_LIST>& positions,
                                                                   const NEAREST_UNIT_QUESTION& question) {
  POSITION_LIST& list = must(positions);
  if (list.is_empty()) return nullptr;
  NEAREST_UNIT_SEARCH search(*this, position, question);
  for (list.start(); !list.after(); list.forth())
    if (!search.offer(list.item())) break;
  return search.answer();
}

// Every unit on the map in the order unit_position_list gives them, column
// by column: only the columns and rows that can hold a unit within the
// maximum (or within one step, which ends the search) are read.
ref<MAP_POSITION> PATH_AND_RANGE_CALCULATIONS::nearest_unit_on_map(const ref<MAP_POSITION>& position,
                                                                  const NEAREST_UNIT_QUESTION& question) {
  const MAP_POSITION& from = must(position);
  const MAP<ref<UNIT>>& units = must(campaign()->unit_map());
  // A walk of n steps crosses at most n rows and 2 n columns.
  const std::int32_t reach = std::max(question.maximum_distance, 1);
  const std::int32_t x0 = std::max(from.x() - 2 * reach, 0);
  const std::int32_t x1 = std::min(from.x() + 2 * reach, units.width() - 1);
  const std::int32_t y0 = std::max(from.y() - reach, 0);
  const std::int32_t y1 = std::min(from.y() + reach, units.height() - 1);
  NEAREST_UNIT_SEARCH search(*this, position, question);
  for (std::int32_t x = x0; x <= x1; ++x)
    for (std::int32_t y = y0; y <= y1; ++y)
      if (units.item_at(x, y) && !search.offer(x, y)) return search.answer();
  return search.answer();
}

ref<MAP_POSITION> PATH_AND_RANGE_CALCULATIONS::calculate_nearest_land_unit_position(
    const ref<MAP_POSITION>& position, std::int32_t country_id, const ref<POSITION_LIST>& positions, bool same_region,
    bool enemies, bool active_only, bool straight_distance, bool count_terrain_costs, bool include_neutral,
    std::int32_t maximum_distance) try {
  return nearest_unit_in_list(position, positions,
                              {TYPE::land_type_id, country_id, same_region, enemies, active_only, straight_distance,
                               count_terrain_costs, include_neutral, maximum_distance});
} catch (...) {
  rescue("calculate_nearest_land_unit_position");
}

ref<MAP_POSITION> PATH_AND_RANGE_CALCULATIONS::calculate_nearest_naval_unit_position(
    const ref<MAP_POSITION>& position, std::int32_t country_id, const ref<POSITION_LIST>& positions, bool same_region,
    bool enemies, bool active_only, bool straight_distance, std::int32_t maximum_distance) try {
  return nearest_unit_in_list(position, positions,
                              {TYPE::water_type_id, country_id, same_region, enemies, active_only, straight_distance,
                               false, false, maximum_distance});
} catch (...) {
  rescue("calculate_nearest_naval_unit_position");
}

ref<MAP_POSITION> PATH_AND_RANGE_CALCULATIONS::calculate_nearest_land_unit_position_on_map(
    const ref<MAP_POSITION>& position, std::int32_t country_id, bool same_region, bool enemies, bool active_only,
    bool straight_distance, bool count_terrain_costs, bool include_neutral, std::int32_t maximum_distance) try {
  return nearest_unit_on_map(position, {TYPE::land_type_id, country_id, same_region, enemies, active_only,
                                        straight_distance, count_terrain_costs, include_neutral, maximum_distance});
} catch (...) {
  rescue("calculate_nearest_land_unit_position_on_map");
}

ref<MAP_POSITION> PATH_AND_RANGE_CALCULATIONS::calculate_nearest_naval_unit_position_on_map(
    const ref<MAP_POSITION>& position, std::int32_t country_id, bool same_region, bool enemies, bool active_only,
    bool straight_distance, std::int32_t maximum_distance) try {
  return nearest_unit_on_map(position, {TYPE::water_type_id, country_id, same_region, enemies, active_only,
                                        straight_distance, false, false, maximum_distance});
} catch (...) {
  rescue("calculate_nearest_naval_unit_position_on_map");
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
