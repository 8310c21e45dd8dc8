/*
 * Tests the lines of the position and condition keys in two stages. The syntax stage looks at the
 * text alone: it counts separators, splits the value by a form and asks for whole numbers. The
 * value stage splits the same text again and compares it with the campaign's map, tiles and
 * resources. It uses the parsed position without a test of its own, so it must follow a syntax
 * stage that passed. Variable conditions are handed to SCRIPT_CONDITIONS in both stages.
 */
#include "common/scripts/position_condition_checks.hpp"

#include <algorithm>

#include "common/model/campaign.hpp"
#include "common/model/map_position.hpp"
#include "common/model/political_alignment_constants.hpp"
#include "common/model/resource.hpp"
#include "common/model/resource_id_constants.hpp"
#include "common/model/tile.hpp"
#include "common/model/type_id_constants.hpp"
#include "common/scripts/script_block.hpp"
#include "common/scripts/script_check.hpp"
#include "common/scripts/script_conditions.hpp"
#include "common/scripts/script_values.hpp"

namespace qv7 {

namespace {

using V = SCRIPT_VALUES;
using TYPE = TYPE_ID_CONSTANTS;
using RES = RESOURCE_ID_CONSTANTS;
using ALIGN = POLITICAL_ALIGNMENT_CONSTANTS;

// The nine separators cut a value into ten pieces: "3,4 [1,5] [0,10] [2]" gives 3 and 4, 1 and 5,
// a gap, 0 and 10, a gap, 2 and the tail.
const char* const kActivateForm = ",[,][,][]";  // x, y, min r, max r, gap, min u, max u, gap, alignment, tail

// Counting comes before splitting so that a surplus separator is refused: "3,4,5 [1]" has two
// commas where the tactical form allows one.
std::optional<std::vector<std::string>> counted(const std::string& value, const char* form, std::int32_t commas,
                                                std::int32_t groups) {
  if (V::occurrences(value, ',') != commas || V::occurrences(value, '[') != groups ||
      V::occurrences(value, ']') != groups)
    return std::nullopt;
  return V::pieces(value, form);
}

// Tests just the listed pieces; each index must lie within p.
bool integers(const std::vector<std::string>& p, std::initializer_list<std::size_t> which) {
  for (std::size_t i : which)
    if (!V::is_integer(p[i])) return false;
  return true;
}

}  // namespace

const std::vector<std::string>& POSITION_CONDITION_CHECKS::keys() {
  static const std::vector<std::string> list{"#FRIENDLY_POSITION=", "#VARIABLE_CONDITION=", "#TACTICAL_CONDITION=",
                                             "#ACTIVATE_POSITION=", "#CANCEL_POSITION="};
  return list;
}

POSITION_CONDITION_CHECKS::FAULT POSITION_CONDITION_CHECKS::syntax(const std::string& key, const std::string& value,
                                                                   bool variable_format_text) {
  if (key == "#FRIENDLY_POSITION=") return SCRIPT_CHECK::position_fault(key, value, true);
  if (key == "#VARIABLE_CONDITION=") return SCRIPT_CONDITIONS::variable_condition_format(value, variable_format_text);
  if (key == "#TACTICAL_CONDITION=") {
    const auto p = counted(value, SCRIPT_CONDITIONS::tactical_form, 1, 1);
    if (p && integers(*p, {0, 1, 2})) return std::nullopt;
    return "Invalid #TACTICAL_CONDITION= " + value + "\nExpected format #TACTICAL_CONDITION= x,y [tactical_id]";
  }
  // The activate and cancel keys share this form. Pieces 4, 7 and 9 are the gaps and the tail, so
  // they are left out of the number test.
  const auto p = counted(value, kActivateForm, 3, 3);
  if (p && integers(*p, {0, 1, 2, 3, 5, 6, 8})) return std::nullopt;
  return "Invalid " + key + " " + value + "\nExpected format " + key +
         " x,y [min_range, max_range] [min_units, max_units] [alignment]";
}

POSITION_CONDITION_CHECKS::FAULT POSITION_CONDITION_CHECKS::values(const CAMPAIGN& campaign, const std::string& key,
                                                                   const std::string& value) {
  const std::string head = "Invalid " + key + " " + value;
  if (key == "#FRIENDLY_POSITION=") {
    // An empty value passes here as it does in syntax, and must leave before p is dereferenced
    // below.
    if (value.empty()) return std::nullopt;
    const ref<MAP_POSITION> p = V::position(value);
    if (!V::on_map(campaign, p->x(), p->y())) return head + ";  out of map range";
    const TILE* tile = V::tile_at(campaign, p->x(), p->y());
    // A missing tile gets the same message as one of the wrong type, and the null test must come
    // first.
    if (!tile || (tile->type_id() != TYPE::land_type_id && tile->type_id() != TYPE::land_and_water_type_id))
      return head + ";  must be a valid land tile";
    return std::nullopt;
  }
  if (key == "#VARIABLE_CONDITION=") return SCRIPT_CONDITIONS::variable_condition_range(value);
  if (key == "#TACTICAL_CONDITION=") {
    std::vector<std::string> p =
        V::pieces(value, SCRIPT_CONDITIONS::tactical_form).value_or(std::vector<std::string>());
    // If the split fails the list is empty; resizing keeps the reads of p[0] to p[2] within
    // bounds.
    p.resize(4);
    const std::int32_t x = V::integer(p[0]);
    const std::int32_t y = V::integer(p[1]);
    if (!V::on_map(campaign, x, y)) return head + ";  out of map range";
    const std::int32_t tactical_id = V::integer(p[2]);
    if (tactical_id < 0 || tactical_id > 3) return head + ";  invalid tactical_id";
    // The map range has been tested by now, so the lookup is made just for a position on the map.
    const RESOURCE* resource = V::resource_at(campaign, x, y);
    if (!resource) return head + ";  map resource not found";
    const std::int32_t kind = resource->id();
    if (kind != RES::port_id && kind != RES::city_id && kind != RES::capital_id && kind != RES::fortress_id)
      return head + ";  resource must be: port, city, capital, fortress";
    return std::nullopt;
  }
  std::vector<std::string> p = V::pieces(value, kActivateForm).value_or(std::vector<std::string>());
  // Makes index 8 valid even when the split gave nothing.
  p.resize(10);
  if (!V::on_map(campaign, V::integer(p[0]), V::integer(p[1]))) return head + ";  out of map range";
  const std::int32_t alignment = V::integer(p[8]);
  // Both ends are allowed. The test relies on the alignment constants being ordered from neutral
  // to allied.
  if (alignment < ALIGN::neutral_alignment || alignment > ALIGN::allied_alignment)
    return head + ";  invalid alignment value";
  return std::nullopt;
}

bool POSITION_CONDITION_CHECKS::syntax_passes(SCRIPT_CHECK& check, bool variable_format_text) {
  // The outer loop goes by key, so a bad line of an earlier key is reported before a bad line of a
  // later key, even if it stands further down the file.
  for (const std::string& key : keys())
    if (!check.each_line(key, [&](const std::string& value) { return syntax(key, value, variable_format_text); }))
      return false;
  return true;
}

POSITION_CONDITION_CHECKS::FAULT POSITION_CONDITION_CHECKS::value_lines(const CAMPAIGN& campaign,
                                                                        const SCRIPT_BLOCK& block,
                                                                        const std::string& key) {
  const std::vector<std::string>& five = keys();
  // Without this guard another key would fall through values to the activate form and be tested as
  // one. With it, a caller can pass any key of a block.
  if (std::find(five.begin(), five.end(), key) == five.end()) return std::nullopt;
  for (const std::string& value : block.values(key))
    if (FAULT fault = values(campaign, key, value)) return fault;
  return std::nullopt;
}

}  // namespace qv7
