/*
 * Cuts bracketed script values into numbered pieces along fixed delimiter forms, tests those
 * pieces and builds condition records from them. Format tests settle whether the needed pieces are
 * integers, range tests compare the numbers with their limits, and conversions copy the numbers
 * into new records without testing them. A caller therefore runs the three in that order on the
 * same value; the conversions that take a whole block do not test either. No state is kept between
 * calls: what ties the steps together is the delimiter forms, on whose piece positions the index
 * numbers below rely.
 */
#include "common/scripts/script_conditions.hpp"

#include <vector>

#include "common/core/linked_list.hpp"
#include "common/model/activation_1_condition_event_struct.hpp"
#include "common/model/activation_2_condition_event_struct.hpp"
#include "common/model/activation_event_struct.hpp"
#include "common/model/map_position.hpp"
#include "common/model/political_alignment_constants.hpp"
#include "common/model/tactical_condition_event_struct.hpp"
#include "common/model/variable_condition_event_struct.hpp"
#include "common/scripts/script_block.hpp"
#include "common/scripts/script_values.hpp"

namespace qv7 {

namespace {

using V = SCRIPT_VALUES;
using ALIGN = POLITICAL_ALIGNMENT_CONSTANTS;

// The pieces of a value of the form, or Void when the value does not hold
// exactly the given numbers of commas and brackets.
std::optional<std::vector<std::string>> counted_pieces(const std::string& value, const std::string& form,
                                                       std::int32_t commas, std::int32_t groups) {
  // Counting comes first, so a value with a surplus comma or bracket is refused whatever the cut
  // would make of it. With counts 1 and 2, "[10, 50] [1] [2]" holds three of each bracket and
  // gives Void.
  if (V::occurrences(value, ',') != commas || V::occurrences(value, '[') != groups ||
      V::occurrences(value, ']') != groups)
    return std::nullopt;
  return V::pieces(value, form);
}

// Tests just the listed positions, so gaps and tails may hold other text. The vector's operator[]
// does no bounds check, so each index must lie below the piece count of the form.
bool all_integers(const std::vector<std::string>& pieces, std::initializer_list<std::size_t> which) {
  for (std::size_t i : which)
    if (!V::is_integer(pieces[i])) return false;
  return true;
}

// A form lists the delimiters in the order they appear; n of them cut a value into n + 1 pieces,
// numbered from 0. "[,][]" has five, so "[10, 50] [1]" gives an empty piece 0, 10 and 50 at 1 and
// 2, the gap at 3, direction 1 at 4 and an empty tail at 5. Changing a form moves the indexes and
// the piece counts given to pieces_or_empty below.
const char* const kActivationForm = "[,][]";      // pre, min, max, gap, direction, tail
const char* const kConditionForm = "[][]";        // country, event, gap, alignment, tail
const char* const kVariableForm = "[][][]";       // country, alignment, gap, activation, gap, flag, tail
const char* const kPositionForm = ",[,][,][][]";  // x, y, min r, max r, gap, min u, max u, gap, al, gap, c, tail
// Equals kPositionForm without its last bracket pair, so pieces 0 to 8 mean the same in both, and
// piece 9 is the tail here.
const char* const kPlanPositionForm = ",[,][,][]";  // x, y, min r, max r, gap, min u, max u, gap, alignment, tail

}  // namespace

SCRIPT_CONDITIONS::FAULT SCRIPT_CONDITIONS::activation_format(const std::string& value) {
  const auto p = counted_pieces(value, kActivationForm, 1, 2);
  if (p && all_integers(*p, {1, 2, 4})) return std::nullopt;
  return "Invalid #ACTIVATION=" + value + "\nExpected format #ACTIVATION= [min%, max%] [political_direction]";
}

// Expects a value that passed activation_format. The tests run in the order min, max, direction,
// and the first that fails words the answer: "[-5, 120] [1]" reports only min%.
SCRIPT_CONDITIONS::FAULT SCRIPT_CONDITIONS::activation_range(const std::string& value) {
  const auto p = V::pieces_or_empty(value, kActivationForm, 6);
  const std::string head = "Invalid #ACTIVATION= " + value;
  if (V::integer(p[1]) < 0) return head + ";  invalid min% value;  expected >= 0";
  if (V::integer(p[2]) > 100) return head + ";  invalid max% value;  expected <= 100";
  const std::int32_t direction = V::integer(p[4]);
  if (direction < 0 || direction > 2) return head + ";  invalid political_direction value";
  return std::nullopt;
}

ref<ACTIVATION_EVENT_STRUCT> SCRIPT_CONDITIONS::activation(const std::string& value) {
  const auto p = V::pieces_or_empty(value, kActivationForm, 6);
  auto result = std::make_shared<ACTIVATION_EVENT_STRUCT>();
  // Piece 3, the gap between the groups, is passed over: "[10, 50] [1]" becomes make(10, 50, 1).
  result->make(V::integer(p[1]), V::integer(p[2]), V::integer(p[4]));
  return result;
}

SCRIPT_CONDITIONS::FAULT SCRIPT_CONDITIONS::condition_format(const std::string& value) {
  // This form has no comma, so only brackets are counted. A stray comma is left to the integer
  // test of the piece it falls in; one in the gap or the tail is not looked at.
  if (V::occurrences(value, '[') == 2 && V::occurrences(value, ']') == 2) {
    const auto p = V::pieces(value, kConditionForm);
    if (p && all_integers(*p, {0, 1, 3})) return std::nullopt;
  }
  return "Invalid #CONDITION=" + value +
         "\nExpected format #CONDITION= country_id [political_event] [political_alignment]";
}

SCRIPT_CONDITIONS::FAULT SCRIPT_CONDITIONS::condition_range(const std::string& value) {
  const auto p = V::pieces_or_empty(value, kConditionForm, 5);
  const std::string head = "Invalid #CONDITION=" + value;
  // is_country takes 1 to 6 and 8 to 45, so 0 fails here although condition_position_range accepts
  // it.
  if (!V::is_country(V::integer(p[0]))) return head + ";  invalid country_id value";
  const std::int32_t event = V::integer(p[1]);
  if (event < 0 || event > 1) return head + ";  invalid political_event value";
  const std::int32_t alignment = V::integer(p[3]);
  // Relies on the alignment constants being numbered in sequence from neutral up to allied, as
  // every number between the two passes.
  if (alignment < ALIGN::neutral_alignment || alignment > ALIGN::allied_alignment)
    return head + ";  invalid political_alignment value";
  return std::nullopt;
}

ref<ACTIVATION_1_CONDITION_EVENT_STRUCT> SCRIPT_CONDITIONS::condition(const std::string& value) {
  const auto p = V::pieces_or_empty(value, kConditionForm, 5);
  auto result = std::make_shared<ACTIVATION_1_CONDITION_EVENT_STRUCT>();
  result->make(V::integer(p[0]), V::integer(p[1]), V::integer(p[3]));
  return result;
}

SCRIPT_CONDITIONS::FAULT SCRIPT_CONDITIONS::variable_condition_format(const std::string& value, bool with_format_text) {
  if (V::occurrences(value, '[') == 3 && V::occurrences(value, ']') == 3) {
    const auto p = V::pieces(value, kVariableForm);
    // For "3 [1] [50] [0]" the tested pieces are 3, 1, 50 and 0; the blanks between the groups are
    // pieces 2 and 4.
    if (p && all_integers(*p, {0, 1, 3, 5})) return std::nullopt;
  }
  std::string body = "Invalid #VARIABLE_CONDITION= " + value;
  if (with_format_text)
    body += "\nExpected format #VARIABLE_CONDITION= country_id [political_alignment, activation%] [surrendered_flag]";
  return body;
}

SCRIPT_CONDITIONS::FAULT SCRIPT_CONDITIONS::variable_condition_range(const std::string& value) {
  const auto p = V::pieces_or_empty(value, kVariableForm, 7);
  const std::string head = "Invalid #VARIABLE_CONDITION= " + value;
  if (!V::is_country(V::integer(p[0]))) return head + ";  invalid country_id value";
  const std::int32_t alignment = V::integer(p[1]);
  if (alignment < ALIGN::neutral_alignment || alignment > ALIGN::allied_alignment)
    return head + ";  invalid political_alignment value";
  const std::int32_t activation = V::integer(p[3]);
  if (activation < 0 || activation > 100) return head + ";  invalid activation%;  expected range [0, 100]";
  const std::int32_t surrendered = V::integer(p[5]);
  if (surrendered < 0 || surrendered > 1) return head + ";  invalid surrendered_flag;  expected range [0, 1]";
  return std::nullopt;
}

ref<VARIABLE_CONDITION_EVENT_STRUCT> SCRIPT_CONDITIONS::variable_condition(const std::string& value) {
  const auto p = V::pieces_or_empty(value, kVariableForm, 7);
  auto result = std::make_shared<VARIABLE_CONDITION_EVENT_STRUCT>();
  // The flag becomes a boolean by comparison with 1, so any other number counts as not
  // surrendered. Only variable_condition_range tells 0 from a wrong number.
  result->make(V::integer(p[0]), V::integer(p[1]), V::integer(p[3]), V::integer(p[5]) == 1);
  return result;
}

ref<GAME_LIST<ref<VARIABLE_CONDITION_EVENT_STRUCT>>> SCRIPT_CONDITIONS::variable_conditions(const SCRIPT_BLOCK& block) {
  auto list = std::make_shared<GAME_LIST<ref<VARIABLE_CONDITION_EVENT_STRUCT>>>();
  // The list exists before the loop, so a block with no such line gives an empty list and not
  // Void. Equal lines each give their own record.
  for (const std::string& value : block.values("#VARIABLE_CONDITION=")) list->extend(variable_condition(value));
  return list;
}

// Holds the same records in the same order as variable_conditions, but as ref<ANY>. The list is
// built anew because a GAME_LIST of one element type is a class unrelated to a GAME_LIST of
// another.
ref<GAME_LIST<ref<ANY>>> SCRIPT_CONDITIONS::variable_condition_values(const SCRIPT_BLOCK& block) {
  auto list = std::make_shared<GAME_LIST<ref<ANY>>>();
  for (const std::string& value : block.values("#VARIABLE_CONDITION=")) list->extend(variable_condition(value));
  return list;
}

SCRIPT_CONDITIONS::FAULT SCRIPT_CONDITIONS::condition_position_format(const std::string& value) {
  // One comma belongs to "x,y" and one to each of the two range groups: "10,5 [0, 3] [1, 9] [2]
  // [4]" has three commas and four bracket pairs.
  const auto p = counted_pieces(value, kPositionForm, 3, 4);
  if (p && all_integers(*p, {0, 1, 2, 3, 5, 6, 8, 10})) return std::nullopt;
  return "Invalid #CONDITION_POSITION= " + value +
         "\nExpected format #CONDITION_POSITION= x,y [min_range, max_range] [min_units, max_units] [alignment] "
         "[aligned_country_id]";
}

SCRIPT_CONDITIONS::FAULT SCRIPT_CONDITIONS::condition_position_range(const CAMPAIGN& campaign,
                                                                     const std::string& value) {
  const auto p = V::pieces_or_empty(value, kPositionForm, 12);
  const std::string head = "Invalid #CONDITION_POSITION= " + value;
  // Column and row are tested together against the campaign's own map, which is why this range
  // test takes a CAMPAIGN and the others here do not.
  if (!V::on_map(campaign, V::integer(p[0]), V::integer(p[1]))) return head + ";  out of map range";
  const std::int32_t alignment = V::integer(p[8]);
  if (alignment < ALIGN::neutral_alignment || alignment > ALIGN::allied_alignment)
    return head + ";  invalid alignment value";
  const std::int32_t country = V::integer(p[10]);
  // 0 is accepted beside 1 to 6 and 8 to 45, so is_country would be too strict here.
  if (country < 0 || country > 45 || country == 7) return head + ";  invalid aligned_country_id value";
  return std::nullopt;
}

ref<ACTIVATION_2_CONDITION_EVENT_STRUCT> SCRIPT_CONDITIONS::condition_position(const std::string& value) {
  const auto p = V::pieces_or_empty(value, kPositionForm, 12);
  // The position is made first because the record's make takes the object, not two numbers. Pieces
  // 4, 7 and 9 are gaps and are passed over.
  auto position = std::make_shared<MAP_POSITION>();
  position->make(V::integer(p[0]), V::integer(p[1]));
  auto result = std::make_shared<ACTIVATION_2_CONDITION_EVENT_STRUCT>();
  result->make(position, V::integer(p[2]), V::integer(p[3]), V::integer(p[5]), V::integer(p[6]), V::integer(p[8]),
               V::integer(p[10]));
  return result;
}

ref<GAME_LIST<ref<TACTICAL_CONDITION_EVENT_STRUCT>>> SCRIPT_CONDITIONS::tactical_conditions(
    const SCRIPT_BLOCK& block) {
  auto list = std::make_shared<GAME_LIST<ref<TACTICAL_CONDITION_EVENT_STRUCT>>>();
  for (const std::string& value : block.values("#TACTICAL_CONDITION=")) {
    // Three delimiters make four pieces: "10,5 [2]" gives x 10, y 5, id 2 and a tail that is not
    // used.
    const auto p = V::pieces_or_empty(value, SCRIPT_CONDITIONS::tactical_form, 4);
    auto condition = std::make_shared<TACTICAL_CONDITION_EVENT_STRUCT>();
    condition->make(new_map_position(V::integer(p[0]), V::integer(p[1])), V::integer(p[2]));
    list->extend(condition);
  }
  return list;
}

ref<GAME_LIST<ref<ACTIVATION_2_CONDITION_EVENT_STRUCT>>> SCRIPT_CONDITIONS::plan_positions(const SCRIPT_BLOCK& block,
                                                                                         const std::string& key) {
  auto list = std::make_shared<GAME_LIST<ref<ACTIVATION_2_CONDITION_EVENT_STRUCT>>>();
  for (const std::string& value : block.values(key)) {
    const auto p = V::pieces_or_empty(value, kPlanPositionForm, 10);
    auto position = std::make_shared<ACTIVATION_2_CONDITION_EVENT_STRUCT>();
    // The closing 0 stands where condition_position passes piece 10, since this layout has no
    // country group.
    position->make(new_map_position(V::integer(p[0]), V::integer(p[1])), V::integer(p[2]), V::integer(p[3]),
                   V::integer(p[5]), V::integer(p[6]), V::integer(p[8]), 0);
    list->extend(position);
  }
  return list;
}

}  // namespace qv7
