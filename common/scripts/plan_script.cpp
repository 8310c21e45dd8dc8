/*
 * Runs the common check and compilation of all plan files, with virtual hooks for what differs
 * between them. The key list of the derived script steers both: its order decides which keys must
 * be whole numbers and in which order values are judged, and its content decides whether a plan
 * field is read from the block or takes a fixed value. Checking stops at the first fault.
 * Compiling reads the values without repeating the rules, so it depends on a check that passed.
 */
#include "common/scripts/plan_script.hpp"

#include <algorithm>

#include "common/core/failure.hpp"
#include "common/model/campaign.hpp"
#include "common/model/country_id_constants.hpp"
#include "common/model/map_position.hpp"
#include "common/model/plan_event.hpp"
#include "common/model/resource.hpp"
#include "common/model/resource_id_constants.hpp"
#include "common/model/tile.hpp"
#include "common/model/type_id_constants.hpp"
#include "common/scripts/position_condition_checks.hpp"
#include "common/scripts/script_conditions.hpp"
#include "common/scripts/script_values.hpp"

namespace qv7 {

namespace {

using V = SCRIPT_VALUES;
using TYPE = TYPE_ID_CONSTANTS;
using RES = RESOURCE_ID_CONSTANTS;
using IDS = COUNTRY_ID_CONSTANTS;

// The value of a key of the file's list, or the plan's fixed value for a key
// the file does not have (a "#STEAL=" line in "fleet.txt" is not read).
std::int32_t keyed(const SCRIPT_BLOCK& block, bool has_key, const std::string& key, std::int32_t fixed) {
  return has_key ? block.integer(key) : fixed;
}

// Every "#EDGE=" line sets the bit of its edge number; an empty line sets
// none.
std::int32_t edge_bits(const SCRIPT_BLOCK& block) {
  // Edges 0 and 3 give 1 + 8 = 9. A repeated edge changes nothing, and the order of the lines does
  // not matter.
  std::int32_t bits = 0;
  for (const std::string& value : block.values("#EDGE=")) {
    if (value.empty()) continue;
    const std::int32_t edge = V::integer(value);
    // The bounds keep the shift valid and the result within the low eight bits.
    if (edge >= 0 && edge <= 7) bits |= 1 << edge;
  }
  return bits;
}

}  // namespace

// The order built here is relied on elsewhere. The size keys go between "#LEVEL=" and
// "#GOAL_POSITION=" so that number_keys picks them up as whole numbers. With three size keys and
// stealing, the list has 7 + 3 + 2 + 1 + 5 = 18 keys.
std::vector<std::string> PLAN_SCRIPT::plan_keys(const std::vector<std::string>& sizes, bool steal) {
  std::vector<std::string> keys{"#NAME=", "#POPUP=", "#FLAG=", "#TYPE=", "#COUNTRY_ID=", "#TRIGGER=", "#LEVEL="};
  keys.insert(keys.end(), sizes.begin(), sizes.end());
  keys.push_back("#GOAL_POSITION=");
  keys.push_back("#DATE=");
  if (steal) keys.push_back("#STEAL=");
  const std::vector<std::string>& conditions = POSITION_CONDITION_CHECKS::keys();
  keys.insert(keys.end(), conditions.begin(), conditions.end());
  return keys;
}

const std::vector<std::string>& PLAN_SCRIPT::build_up_keys() {
  // Built on the first call and kept, so the returned reference stays valid for callers that hold
  // on to it.
  static const std::vector<std::string> keys = plan_keys({"#SIZE=", "#BUILD_LENGTH=", "#LENGTH="}, true);
  return keys;
}

bool PLAN_SCRIPT::has_key(const std::string& key) const {
  const std::vector<std::string>& keys = keyword_list();
  return std::find(keys.begin(), keys.end(), key) != keys.end();
}

std::vector<std::string> PLAN_SCRIPT::number_keys() const {
  const std::vector<std::string>& keys = keyword_list();
  const auto first = std::find(keys.begin(), keys.end(), "#FLAG=");
  const auto last = std::find(keys.begin(), keys.end(), "#GOAL_POSITION=");
  // The range excludes "#GOAL_POSITION=" itself. "#STEAL=" stands after the date, outside this
  // range, and is therefore added by hand. Both markers have to be in the key list, with "#FLAG="
  // first, for the range to be valid.
  std::vector<std::string> result(first, last);
  if (has_key("#STEAL=")) result.push_back("#STEAL=");
  return result;
}

std::vector<SCRIPT_FILE::POSITION_KEY> PLAN_SCRIPT::position_keys() const {
  std::vector<POSITION_KEY> keys = condition_position_keys();
  keys.insert(keys.begin(), POSITION_KEY{"#GOAL_POSITION=", false});
  return keys;
}

bool PLAN_SCRIPT::verify(SCRIPT_CHECK& check) {
  // Each pass relies on those before it: && stops at the first failure, so value_fault never sees
  // a block with a missing key, a malformed number or a malformed position.
  return check.structure() && check.presence(keyword_list()) && check.integers(number_keys()) &&
         check.position_lines("#GOAL_POSITION=", true) && check.date("#DATE=") &&
         POSITION_CONDITION_CHECKS::syntax_passes(check, false) &&
         check.each_block_labelled([&](const SCRIPT_BLOCK& block) { return value_fault(check, block); });
}

// Judges one block key by key in list order and returns the first fault, so the key list also
// decides which of several faults is reported.
SCRIPT_CHECK::LABELLED_FAULT PLAN_SCRIPT::value_fault(SCRIPT_CHECK& check, const SCRIPT_BLOCK& block) {
  for (const std::string& key : keyword_list()) {
    if (key == "#GOAL_POSITION=" || key == "#FRIENDLY_POSITION=") {
      if (auto fault = position_fault(check, block, key)) return fault;
      continue;
    }
    // The two position keys have left the loop body by now. Other keys face the edge rule or the
    // standard rule, and the condition rules only if that found nothing; the empty label leaves
    // the message under the script's own.
    SCRIPT_CHECK::FAULT fault = key == "#EDGE=" ? edge_fault(check, block) : standard_value(block, key);
    if (!fault) fault = POSITION_CONDITION_CHECKS::value_lines(check.campaign(), block, key);
    if (fault) return SCRIPT_CHECK::LABELLED_BODY{std::string(), *fault};
  }
  return std::nullopt;
}

// Judges each non-empty line of a position key and returns the first refusal. Empty lines are
// skipped without using up the "first" mark, so the first line with a value gets the
// first-position rule even when blank ones precede it.
SCRIPT_CHECK::LABELLED_FAULT PLAN_SCRIPT::position_fault(SCRIPT_CHECK& check, const SCRIPT_BLOCK& block,
                                                         const std::string& key) {
  const bool goal = key == "#GOAL_POSITION=";
  bool first = true;
  for (const std::string& value : block.values(key)) {
    if (value.empty()) continue;
    const ref<MAP_POSITION> p = V::position(value);
    VERDICT verdict;
    // Goals must lie inside the map's frame, while friendly positions may also stand on it. The
    // range test comes before the verdict hooks, so these may assume coordinates on the map.
    if (goal ? !V::inside_map(check.campaign(), p->x(), p->y()) : !V::on_map(check.campaign(), p->x(), p->y()))
      verdict = REFUSAL{";  out of map range", ""};
    else if (goal)
      verdict = goal_verdict(check, block, p->x(), p->y(), first);
    else
      verdict = friendly_verdict(check.campaign(), p->x(), p->y(), first);
    // The pieces join to, for example, "Invalid #GOAL_POSITION= 3,4;  out of map range", which is
    // why each reason begins with its own semicolon.
    if (verdict) return SCRIPT_CHECK::LABELLED_BODY{verdict->label, "Invalid " + key + " " + value + verdict->reason};
    first = false;
  }
  return std::nullopt;
}

PLAN_SCRIPT::VERDICT PLAN_SCRIPT::goal_verdict(SCRIPT_CHECK& /*check*/, const SCRIPT_BLOCK& /*block*/,
                                               std::int32_t /*x*/, std::int32_t /*y*/, bool /*first*/) {
  return std::nullopt;
}

PLAN_SCRIPT::VERDICT PLAN_SCRIPT::friendly_verdict(const CAMPAIGN& campaign, std::int32_t x, std::int32_t y,
                                                   bool /*first*/) {
  const TILE* tile = V::tile_at(campaign, x, y);
  // Tiles that are both land and water pass as well as pure land.
  if (!tile || (tile->type_id() != TYPE::land_type_id && tile->type_id() != TYPE::land_and_water_type_id))
    return REFUSAL{";  must be a valid land tile", ""};
  return std::nullopt;
}

PLAN_SCRIPT::VERDICT PLAN_SCRIPT::owned_tile(const CAMPAIGN& campaign, std::int32_t x, std::int32_t y) {
  const TILE* tile = V::tile_at(campaign, x, y);
  // Ownership is judged by the tile's country id alone, not its type, so a water tile that belongs
  // to a country passes.
  if (!tile || tile->country_id() == IDS::sea_id) return REFUSAL{";  must be a valid land or coastal tile", ""};
  return std::nullopt;
}

PLAN_SCRIPT::VERDICT PLAN_SCRIPT::city_goal(const CAMPAIGN& campaign, std::int32_t x, std::int32_t y) {
  const RESOURCE* resource = V::resource_at(campaign, x, y);
  // An empty tile gets its own message, and the test also guards the id comparisons below.
  if (!resource) return REFUSAL{";  map resource not found", ""};
  if (resource->id() != RES::city_id && resource->id() != RES::capital_id && resource->id() != RES::fortress_id)
    return REFUSAL{";  resource must be: city, capital, fortress", ""};
  return std::nullopt;
}

PLAN_SCRIPT::VERDICT PLAN_SCRIPT::water_goal(const CAMPAIGN& campaign, std::int32_t x, std::int32_t y,
                                             const std::string& reason, const std::string& label) {
  const TILE* tile = V::tile_at(campaign, x, y);
  // Reason and label come from the caller, so scripts can share the test and word the refusal
  // their own way.
  if (!tile || tile->type_id() != TYPE::water_type_id) return REFUSAL{reason, label};
  return std::nullopt;
}

SCRIPT_CHECK::FAULT PLAN_SCRIPT::edge_fault(SCRIPT_CHECK& /*check*/, const SCRIPT_BLOCK& /*block*/) {
  return std::nullopt;
}

void PLAN_SCRIPT::complete_goals(SCRIPT_CONTEXT& /*context*/, const SCRIPT_BLOCK& /*block*/,
                                 GAME_LIST<ref<MAP_POSITION>>& /*goals*/) {}

void PLAN_SCRIPT::extract(SCRIPT_CONTEXT& context, const SCRIPT_TEXT& text) {
  fill<PLAN_EVENT>(context, text, plan_list(context.script_campaign()), [&](const SCRIPT_BLOCK& b) -> ref<PLAN_EVENT> {
    const ref<DATE> date = b.date("#DATE=");
    // A block whose date cannot be had yields no event, and this is settled before its goals are
    // built.
    if (!date) return nullptr;
    const ref<GAME_LIST<ref<MAP_POSITION>>> goals = b.positions("#GOAL_POSITION=", true);
    // The hook may extend the goal list in place, so it runs before the event is made from that
    // list.
    complete_goals(context, b, *goals);
    auto event = std::make_shared<PLAN_EVENT>();
    // Fields whose key is not in the file's list get fixed values: the size comes from
    // fixed_size(), the build length, length, edges and stealing are 0. A garrison plan, with
    // neither "#SIZE=" nor "#STEAL=", thus has size 0 and does not steal. The choice depends on
    // the file's key list, not on what a block contains.
    event->make(SCRIPT_CONDITIONS::variable_condition_values(b), *b.value("#NAME="), *b.value("#POPUP="),
                b.integer("#TRIGGER="), b.flag("#FLAG="), b.integer("#TYPE="), b.integer("#COUNTRY_ID="),
                b.integer("#LEVEL="), plan_id(), keyed(b, has_key("#SIZE="), "#SIZE=", fixed_size()),
                keyed(b, has_key("#BUILD_LENGTH="), "#BUILD_LENGTH=", 0), keyed(b, has_key("#LENGTH="), "#LENGTH=", 0),
                has_key("#EDGE=") ? edge_bits(b) : 0, goals, date, keyed(b, has_key("#STEAL="), "#STEAL=", 0),
                b.positions("#FRIENDLY_POSITION=", true), SCRIPT_CONDITIONS::tactical_conditions(b),
                SCRIPT_CONDITIONS::plan_positions(b, "#ACTIVATE_POSITION="),
                SCRIPT_CONDITIONS::plan_positions(b, "#CANCEL_POSITION="));
    return event;
  });
}

}  // namespace qv7
