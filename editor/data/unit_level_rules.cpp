/*
 * Computes a unit's combat values and cost from base values, a base cost and three positions: one
 * for its level and two for its auxiliary slots. Two fixed tables say which unit types a slot
 * applies to, which values it raises and what share of the base cost each step adds. The work runs
 * through apply, which handles the level row first, then the auxiliary rows, and last the summary
 * values that depend on both. The lookups return pointers into the static tables, which stay valid
 * and must not be freed.
 */
#include "editor/data/unit_level_rules.hpp"

#include <algorithm>

#include "common/core/numeric.hpp"
#include "common/model/combat_target_struct.hpp"
#include "common/model/type_id_constants.hpp"
#include "common/model/unit.hpp"
#include "common/model/unit_id_constants.hpp"

namespace qv7::editor {

namespace {

using CT = COMBAT_TARGET_STRUCT;
using FIELD = UNIT_LEVEL_RULES::FIELD;
using U = UNIT_ID_CONSTANTS;
using TYPE = TYPE_ID_CONSTANTS;

const FIELD sa{&CT::sa, &CT::set_sa}, ta{&CT::ta, &CT::set_ta}, aa{&CT::aa, &CT::set_aa}, ba{&CT::ba, &CT::set_ba},
    na{&CT::na, &CT::set_na}, ca{&CT::ca, &CT::set_ca}, ua{&CT::ua, &CT::set_ua}, ra{&CT::ra, &CT::set_ra},
    sd{&CT::sd, &CT::set_sd}, td{&CT::td, &CT::set_td}, ad{&CT::ad, &CT::set_ad}, nd{&CT::nd, &CT::set_nd},
    ud{&CT::ud, &CT::set_ud}, s{&CT::s, &CT::set_s}, ap{&CT::ap, &CT::set_ap}, sr{&CT::sr, &CT::set_sr},
    opr{&CT::opr, &CT::set_opr};

}  // namespace

bool UNIT_LEVEL_RULES::ROW::covers(std::int32_t unit_type) const {
  return std::find(unit_types.begin(), unit_types.end(), unit_type) != unit_types.end();
}

const std::vector<UNIT_LEVEL_RULES::ROW>& UNIT_LEVEL_RULES::level_table() {
  // Each type from 1 to 12 stands in exactly one row, as level_row returns the first match.
  static const std::vector<ROW> table{
      {{1, 2, 3}, LEVEL, 0, {sa, sd}, 0.1},
      {{6}, LEVEL, 1, {ta, td, sa, sd}, 0.1},
      {{4}, LEVEL, 5, {opr}, 0.05},
      {{11}, LEVEL, 5, {s, sr}, 0.05},
      {{7}, LEVEL, 2, {aa, ad}, 0.1},
      {{8}, LEVEL, 3, {ra}, 0.1},
      {{12}, LEVEL, 6, {na, ca}, 0.1},
      {{9, 10}, LEVEL, 4, {na, ca, ra, nd}, 0.1},
      {{5}, LEVEL, 7, {sa, ta, aa, ba, na, ca, ua, ra, sr}, 0.1},
  };
  return table;
}

const std::vector<UNIT_LEVEL_RULES::ROW>& UNIT_LEVEL_RULES::auxiliary_table() {
  // No type has two rows for the same slot, and none of its rows here raises a value that its
  // level row raises too.
  static const std::vector<ROW> table{
      {{4}, AUXILIARY_1, 0, {sa, sd}, 0.1},          {{1, 2, 3}, AUXILIARY_1, 8, {ta, td}, 0.05},
      {{4}, AUXILIARY_2, 8, {ta, td}, 0.05},         {{1, 2, 3}, AUXILIARY_2, 9, {ap}, 0.2},
      {{5, 6}, AUXILIARY_1, 9, {ap}, 0.05},          {{7, 8}, AUXILIARY_1, 5, {s, ap, sr}, 0.05},
      {{11}, AUXILIARY_2, 2, {aa, ad}, 0.1},         {{9, 10, 11}, AUXILIARY_1, 10, {ua, ud}, 0.05},
  };
  return table;
}

const UNIT_LEVEL_RULES::ROW* UNIT_LEVEL_RULES::level_row(std::int32_t unit_type) {
  for (const ROW& row : level_table()) {
    if (row.covers(unit_type)) return &row;
  }
  return nullptr;
}

std::vector<const UNIT_LEVEL_RULES::ROW*> UNIT_LEVEL_RULES::auxiliary_rows(std::int32_t unit_type) {
  std::vector<const ROW*> rows;
  for (const ROW& row : auxiliary_table()) {
    if (row.covers(unit_type)) rows.push_back(&row);
  }
  return rows;
}

const UNIT_LEVEL_RULES::ROW* UNIT_LEVEL_RULES::row_of_slot(std::int32_t unit_type, SLOT slot) {
  if (slot == LEVEL) return level_row(unit_type);
  for (const ROW* row : auxiliary_rows(unit_type)) {
    if (row->slot == slot) return row;
  }
  return nullptr;
}

// The new value is base plus position, not the present value plus position, so repeating a call
// changes nothing. Two rows with a common field would not add up: the later would overwrite the
// earlier.
void UNIT_LEVEL_RULES::raise(const ROW& row, COMBAT_TARGET_STRUCT& values, const COMBAT_TARGET_STRUCT& base,
                             std::int32_t position) {
  for (const FIELD& field : row.fields) (values.*field.set)((base.*field.get)() + position);
}

void UNIT_LEVEL_RULES::set_summary_values(std::int32_t type_id, std::int32_t unit_type, COMBAT_TARGET_STRUCT& v) {
  // Halves round away from zero: 5 and 4 give 4.5 and so 5.
  if (type_id == TYPE::land_type_id && (unit_type == U::air_fleet_id || unit_type == U::bombers_id)) {
    v.set_o(round_half_away(static_cast<double>(v.aa() + v.ba()) * 0.5));
    v.set_d(round_half_away(static_cast<double>(v.ad() + v.bd()) * 0.5));
  } else if (type_id == TYPE::land_type_id) {
    v.set_o(round_half_away(static_cast<double>(v.sa() + v.ta()) * 0.5));
    v.set_d(round_half_away(static_cast<double>(v.sd() + v.td()) * 0.5));
  } else {
    // A product with the double nearest one third, not a division.
    v.set_o(round_half_away(static_cast<double>(v.na() + v.ca() + v.ua()) * 0.3333333333333333));
    v.set_d(round_half_away(static_cast<double>(v.nd() + v.cd() + v.ud()) * 0.3333333333333333));
  }
}

void UNIT_LEVEL_RULES::apply(UNIT& unit, const COMBAT_TARGET_STRUCT& base, std::int32_t base_cost,
                             const std::array<std::int32_t, 3>& positions) {
  COMBAT_TARGET_STRUCT& values = *unit.combat_target_info();
  const double k = base_cost;
  if (const ROW* row = level_row(unit.id())) {
    raise(*row, values, base, positions[LEVEL]);
    // This restarts the cost from the base, so repeated calls do not pile up. With base cost 200,
    // level position 2 and factor 0.1 it becomes 240.
    unit.set_cost(round_half_away_held((positions[LEVEL] * row->factor + 1.0) * k));
  }
  for (const ROW* row : auxiliary_rows(unit.id())) {
    const std::int32_t position = positions[row->slot];
    raise(*row, values, base, position);
    // The surcharge is a share of the base cost, not of the raised one: position 3 at 0.05 adds 30
    // to those 240, giving 270.
    unit.set_cost(add_rounded(unit.cost(), k * row->factor * position));
  }
  // Must come last, since it reads the values the rows have just raised.
  set_summary_values(unit.type_id(), unit.id(), values);
}

}  // namespace qv7::editor
