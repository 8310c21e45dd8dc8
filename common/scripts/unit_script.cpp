/*
 * Checks the blocks of a unit script and builds from each a UNIT_EVENT with its own conditions and
 * units. Condition and unit lines are cut into pieces by a separator form, and the same form and
 * piece numbers serve the format pass, the value pass and the building, so a change to a form must
 * reach all three. The value pass ties each unit to the destination tile, whose type decides
 * between land and water units. Building assumes checked lines and repeats no rule except a guard
 * on the size of the experience.
 */
#include "common/scripts/unit_script.hpp"

#include <cfloat>
#include <cmath>

#include "common/model/activation_2_condition_event_struct.hpp"
#include "common/model/campaign.hpp"
#include "common/model/map_position.hpp"
#include "common/model/political_alignment_constants.hpp"
#include "common/model/resource.hpp"
#include "common/model/resource_id_constants.hpp"
#include "common/model/tile.hpp"
#include "common/model/type_id_constants.hpp"
#include "common/model/unit.hpp"
#include "common/model/unit_event.hpp"
#include "common/model/unit_id_constants.hpp"
#include "common/scripts/script_values.hpp"

namespace qv7 {

namespace {

using V = SCRIPT_VALUES;
using U = UNIT_ID_CONSTANTS;
using TYPE = TYPE_ID_CONSTANTS;
using RES = RESOURCE_ID_CONSTANTS;
using ALIGN = POLITICAL_ALIGNMENT_CONSTANTS;

// "x,y [min_range, max_range] [min_units, max_units] [alignment]":
// x, y, min range, max range, gap, min units, max units, gap, alignment, tail.
const char* const kUnitConditionForm = ",[,][,][]";
// "unit_id [strength] [experience] [name]": unit, strength, gap, experience,
// gap, name, tail.
const char* const kUnitForm = "[][][]";

SCRIPT_CHECK::FAULT destination_format(const std::string& value) {
  // The position parser's own test decides, so a value that passes here can be handed to
  // V::position later without a null test.
  if (V::is_position(value)) return std::nullopt;
  return "Invalid #DESTINATION_RESOURCE= " + value + ";  expected format #DESTINATION_RESOURCE= x,y";
}

SCRIPT_CHECK::FAULT condition_format(const std::string& value) {
  // Counting the separators first refuses surplus ones. A line such as "10,20 [0,5] [1,3] [2]" has
  // three of each and is cut into 10, 20, 0, 5, a gap, 1, 3, a gap, 2 and a tail.
  if (V::occurrences(value, ',') == 3 && V::occurrences(value, '[') == 3 && V::occurrences(value, ']') == 3) {
    const auto p = V::pieces(value, kUnitConditionForm);
    // Pieces 4, 7 and 9 are the gaps and the tail, so the tests skip them.
    if (p && V::is_integer((*p)[0]) && V::is_integer((*p)[1]) && V::is_integer((*p)[2]) && V::is_integer((*p)[3]) &&
        V::is_integer((*p)[5]) && V::is_integer((*p)[6]) && V::is_integer((*p)[8]))
      return std::nullopt;
  }
  return "Invalid #CONDITION_POSITION= " + value +
         "\nExpected format #CONDITION_POSITION= x,y [min_range, max_range] [min_units, max_units] [alignment]";
}

SCRIPT_CHECK::FAULT unit_format(const std::string& value) {
  // Commas are not counted, so a unit name may contain them; a further square bracket in the name
  // breaks the count and refuses the line.
  if (V::occurrences(value, '[') == 3 && V::occurrences(value, ']') == 3) {
    const auto p = V::pieces(value, kUnitForm);
    // For "0 [10] [1.5] [Guard]" the pieces tested are 0, 10 and 1.5. Only the experience may have
    // a fraction. The name, piece 5, is left to script_unit_fault.
    if (p && V::is_integer((*p)[0]) && V::is_integer((*p)[1]) && V::is_real((*p)[3])) return std::nullopt;
  }
  return "Invalid #UNIT= " + value + ";  expected format #UNIT= unit_id [strength] [experience] [name]";
}

SCRIPT_CHECK::FAULT unit_destination_fault(const CAMPAIGN& campaign, const std::string& value) {
  const std::string head = "Invalid #DESTINATION_RESOURCE= " + value;
  const ref<MAP_POSITION> p = V::position(value);
  if (!V::on_map(campaign, p->x(), p->y())) return head + ";  out of map range";
  const RESOURCE* resource = V::resource_at(campaign, p->x(), p->y());
  // The resource must exist before its kind is read, so a bare tile gets a message of its own.
  if (!resource) return head + ";  map resource not found";
  const std::int32_t kind = resource->id();
  if (kind != RES::port_id && kind != RES::city_id && kind != RES::capital_id && kind != RES::fortress_id)
    return head + ";  must be either a port, city or fortress";
  return std::nullopt;
}

SCRIPT_CHECK::FAULT condition_fault(const CAMPAIGN& campaign, const std::string& value) {
  const std::string head = "Invalid #CONDITION_POSITION= " + value;
  // The form has nine separators and so gives ten pieces; the count and the indices used below
  // have to follow any change to it.
  const std::vector<std::string> p = V::pieces_or_empty(value, kUnitConditionForm, 10);
  if (!V::on_map(campaign, V::integer(p[0]), V::integer(p[1]))) return head + ";  out of map range";
  const std::int32_t alignment = V::integer(p[8]);
  // Compares against the two ends of the alignment constants, so it relies on their numeric order.
  if (alignment < ALIGN::neutral_alignment || alignment > ALIGN::allied_alignment)
    return head + ";  invalid alignment value";
  return std::nullopt;
}

// tile_type is the destination tile's type id; a tile of land and water (3)
// takes land and water units alike.
SCRIPT_CHECK::FAULT script_unit_fault(const std::string& value, std::int32_t tile_type) {
  const std::string head = "Invalid #UNIT= " + value;
  // Six separators give seven pieces, numbered as in unit_format.
  const std::vector<std::string> p = V::pieces_or_empty(value, kUnitForm, 7);
  const std::int32_t unit_id = V::integer(p[0]);
  const std::int32_t unit_type = UNIT_SCRIPT::type_id_for_unit_id(unit_id);
  // This test comes before the id range test, and an id outside the land set counts as water. An
  // id far above the range is therefore reported as a type mismatch on a land tile, and as an
  // invalid unit_id only on a water or mixed tile.
  if (unit_type != tile_type && tile_type != TYPE::land_and_water_type_id)
    return head + ";  Type (" + UNIT_SCRIPT::type_name(unit_type) + ") does not match #DESTINATION_RESOURCE type (" +
           UNIT_SCRIPT::type_name(tile_type) + ")";
  if (unit_id < U::hq_id || unit_id > U::sub_id) return head + ";  invalid unit_id value";
  // In reals, so that an experience as large as 1e30 reaches its own test.
  const double experience = V::real(p[3]);
  const double strength = V::integer(p[1]);
  // Whole points of experience raise the strength limit of 10: experience 2.7 allows 12 and
  // refuses 13, and the top experience of 5 allows 15. As strength is tested first, a bad
  // experience can show up as a strength fault.
  if (strength < 0 || strength > 10.0 + std::floor(experience)) return head + ";  invalid strength value";
  // Written as a negated range so that a NaN, for which both comparisons are false, is refused as
  // well.
  if (!(experience >= 0.0 && experience <= 5.0)) return head + ";  invalid experience value";
  if (p[5].find('*') != std::string::npos) return head + ";  invalid unit name";
  return std::nullopt;
}

}  // namespace

std::int32_t UNIT_SCRIPT::type_id_for_unit_id(std::int32_t unit_id) {
  // Whatever is not listed falls to water, including ids that name no unit; callers that care must
  // test the range themselves.
  return (unit_id >= U::hq_id && unit_id <= U::bombers_id) || unit_id == U::partisans_id ? TYPE::land_type_id
                                                                                         : TYPE::water_type_id;
}

std::string UNIT_SCRIPT::type_name(std::int32_t type_id) {
  if (type_id == TYPE::land_type_id) return "Land";
  if (type_id == TYPE::water_type_id) return "Water";
  // Reached by a tile type of 0, which verify uses when there is no tile.
  return "None";
}

const std::vector<std::string>& UNIT_SCRIPT::keyword_list() const {
  static const std::vector<std::string> keys{"#NAME=",    "#POPUP=",
                                             "#FLAG=",    "#TYPE=",
                                             "#AI=",      "#COUNTRY_ID=",
                                             "#TRIGGER=", "#DESTINATION_RESOURCE=",
                                             "#DATE=",    "#CONDITION_POSITION=",
                                             "#UNIT="};
  return keys;
}

bool UNIT_SCRIPT::verify(SCRIPT_CHECK& check) {
  const CAMPAIGN& campaign = check.campaign();
  // The format passes come before the block pass, which takes pieces by index and dereferences
  // parsed positions without testing them again.
  return check.structure() && check.presence(keyword_list()) &&
         check.integers({"#FLAG=", "#TYPE=", "#AI=", "#COUNTRY_ID=", "#TRIGGER="}) &&
         check.each_line("#DESTINATION_RESOURCE=", destination_format) && check.date("#DATE=") &&
         check.each_line("#CONDITION_POSITION=", condition_format) && check.each_line("#UNIT=", unit_format) &&
         check.each_block([&](const SCRIPT_BLOCK& b) -> SCRIPT_CHECK::FAULT {
           if (auto f = event_switches(b)) return f;
           if (auto f = country(b, "#COUNTRY_ID=")) return f;
           if (auto f = range(b, "#TRIGGER=", 0, 100)) return f;
           const std::string destination = b.trimmed("#DESTINATION_RESOURCE=");
           // Must pass before the tile lookup below, as it proves that the destination is on the
           // map and has a suitable resource.
           if (auto f = unit_destination_fault(campaign, destination)) return f;
           for (const std::string& value : b.values("#CONDITION_POSITION="))
             if (auto f = condition_fault(campaign, value)) return f;
           const ref<MAP_POSITION> p = V::position(destination);
           const TILE* tile = V::tile_at(campaign, p->x(), p->y());
           // Type 0 matches neither land nor water, so without a tile every unit line is refused.
           const std::int32_t tile_type = tile ? tile->type_id() : 0;
           for (const std::string& value : b.values("#UNIT="))
             if (auto f = script_unit_fault(value, tile_type)) return f;
           return std::nullopt;
         });
}

void UNIT_SCRIPT::extract(SCRIPT_CONTEXT& context, const SCRIPT_TEXT& text) {
  fill<UNIT_EVENT>(context, text, *context.script_campaign().unit_event_list(),
                   [](const SCRIPT_BLOCK& b) -> ref<UNIT_EVENT> {
                     const ref<DATE> date = b.date("#DATE=");
                     // Leaves before any condition or unit is created; null stands for no event
                     // from this block.
                     if (!date) return nullptr;
                     auto conditions = std::make_shared<GAME_LIST<ref<ANY>>>();
                     for (const std::string& value : b.values("#CONDITION_POSITION=")) {
                       const std::vector<std::string> p = V::pieces_or_empty(value, kUnitConditionForm, 10);
                       auto position = std::make_shared<MAP_POSITION>();
                       position->make(V::integer(p[0]), V::integer(p[1]));
                       auto condition = std::make_shared<ACTIVATION_2_CONDITION_EVENT_STRUCT>();
                       // The indices jump from 3 to 5 and from 6 to 8 because pieces 4 and 7 are
                       // the gaps between brackets.
                       condition->make(position, V::integer(p[2]), V::integer(p[3]), V::integer(p[5]), V::integer(p[6]),
                                       V::integer(p[8]), 0);
                       conditions->extend(condition);
                     }
                     // Read once, as the event and each of its units carry the same country.
                     const std::int32_t country_id = b.integer("#COUNTRY_ID=");
                     auto units = std::make_shared<GAME_LIST<ref<UNIT>>>();
                     for (const std::string& value : b.values("#UNIT=")) {
                       const std::vector<std::string> p = V::pieces_or_empty(value, kUnitForm, 7);
                       auto unit = std::make_shared<UNIT>();
                       unit->make(0, V::integer(p[0]), country_id, country_id, 0, 1);
                       unit->set_strength(V::integer(p[1]));
                       // A checked file holds 0 to 5; keep any other value
                       // within the single-precision range.
                       const double experience = std::fmin(std::fmax(V::real(p[3]), -FLT_MAX), FLT_MAX);
                       // Converting a double beyond the range of float is undefined in C++, hence
                       // the clamp: 1e300 becomes FLT_MAX. A NaN becomes -FLT_MAX, because fmax
                       // returns its other argument.
                       unit->set_experience(static_cast<float>(experience));
                       unit->set_name(p[5]);
                       units->extend(unit);
                     }
                     auto event = std::make_shared<UNIT_EVENT>();
                     // Comes after both loops, so the event receives complete lists, in the order
                     // of the lines in the block.
                     event->make(conditions, *b.value("#NAME="), *b.value("#POPUP="), b.integer("#TRIGGER="),
                                 b.flag("#FLAG="), b.integer("#TYPE="), b.integer("#AI="), country_id, false, date,
                                 V::position(b.trimmed("#DESTINATION_RESOURCE=")), units);
                     return event;
                   });
}

}  // namespace qv7
