#pragma once
// The research-bounded levels of a unit, as the editor's production queue,
// properties dialog and repairs apply them: for each unit type the research
// area that bounds its level and two auxiliary levels, the combat values
// each level raises above the country's base values, and the cost factor of
// a level point. Costs are rounded half away from zero in doubles, in the
// order the rules write them.

#include <array>
#include <cstdint>
#include <vector>

#include "common/core/any.hpp"

namespace qv7 {
class COMBAT_TARGET_STRUCT;
class UNIT;
}  // namespace qv7

namespace qv7::editor {

class UNIT_LEVEL_RULES {
 public:
  using GETTER = std::int32_t (COMBAT_TARGET_STRUCT::*)() const;
  using SETTER = void (COMBAT_TARGET_STRUCT::*)(std::int32_t);
  struct FIELD {
    GETTER get;
    SETTER set;
  };
  // Which of the unit's three levels a row governs.
  enum SLOT : std::int32_t { LEVEL = 0, AUXILIARY_1 = 1, AUXILIARY_2 = 2 };
  struct ROW {
    std::vector<std::int32_t> unit_types;
    SLOT slot;
    std::int32_t research_area;
    std::vector<FIELD> fields;
    double factor;
    bool covers(std::int32_t unit_type) const;
  };

  // The research area that lowers every cost.
  static constexpr std::int32_t production_technology = 15;

  // The level row of a unit type, or none (HQ, partisans, transports).
  static const ROW* level_row(std::int32_t unit_type);
  // The auxiliary rows of a unit type, in their fixed order.
  static std::vector<const ROW*> auxiliary_rows(std::int32_t unit_type);
  // The rows of one slot of a unit type (at most one).
  static const ROW* row_of_slot(std::int32_t unit_type, SLOT slot);

  // Sets each field of the row in the unit's values to base + position.
  static void raise(const ROW& row, COMBAT_TARGET_STRUCT& values, const COMBAT_TARGET_STRUCT& base,
                    std::int32_t position);
  // The summary attack and defence o and d of a unit's own values, by its
  // map-object kind and type.
  static void set_summary_values(std::int32_t type_id, std::int32_t unit_type, COMBAT_TARGET_STRUCT& values);

  // The level rules up to the summary values: the level row sets the cost to
  // rounded((P1 x F1 + 1.0) x base cost), each auxiliary row adds
  // rounded(base cost x F x P). The positions are those of the level,
  // auxiliary 1 and auxiliary 2 controls; a hidden control counts 0.
  // The unit keeps its cost when no row applies; the callers take their own
  // last step for production technology.
  static void apply(UNIT& unit, const COMBAT_TARGET_STRUCT& base, std::int32_t base_cost,
                            const std::array<std::int32_t, 3>& positions);

 private:
  static const std::vector<ROW>& level_table();
  static const std::vector<ROW>& auxiliary_table();
};

}  // namespace qv7::editor
