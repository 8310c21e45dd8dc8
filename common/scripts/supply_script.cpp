/*
 * Checks supply event scripts and turns their blocks into SUPPLY_EVENT objects in the campaign's
 * list. verify goes from form to meaning: first the keys, numbers, date and line formats, then
 * ranges and map positions block by block. The later tests use pieces that the earlier ones proved
 * to be there, so their order has to stay. extract does its own, more tolerant cutting of the same
 * lines and reports no faults, which is why verify should have passed first.
 */
#include "common/scripts/supply_script.hpp"

#include "common/model/campaign.hpp"
#include "common/model/map_position.hpp"
#include "common/model/supply_event.hpp"
#include "common/model/supply_event_struct.hpp"
#include "common/model/unit_id_constants.hpp"
#include "common/scripts/script_values.hpp"

namespace qv7 {

namespace {

using V = SCRIPT_VALUES;
using U = UNIT_ID_CONSTANTS;

// "x,y [unit_id]": x, y, unit_id, tail.
std::optional<std::vector<std::string>> source_pieces(const std::string& value) {
  // The counts refuse extra delimiters, which pieces would overlook. The cut below refuses a wrong
  // order: "[5] 1,2" has the right counts but no "[" after its comma.
  if (V::occurrences(value, ',') != 1 || V::occurrences(value, '[') != 1 || V::occurrences(value, ']') != 1)
    return std::nullopt;
  auto p = V::pieces(value, ",[]");
  // Blanks around the numbers are accepted, so "3,4 [5]" passes with "4 " as its second piece. The
  // tail after "]" is not tested.
  if (!p || !V::is_integer((*p)[0]) || !V::is_integer((*p)[1]) || !V::is_integer((*p)[2])) return std::nullopt;
  return p;
}

// "x,y [min, max]": x, y, min, max, tail.
std::optional<std::vector<std::string>> destination_pieces(const std::string& value) {
  // Two commas are expected here, one in the position and one between the bounds.
  if (V::occurrences(value, ',') != 2 || V::occurrences(value, '[') != 1 || V::occurrences(value, ']') != 1)
    return std::nullopt;
  auto p = V::pieces(value, ",[,]");
  if (!p) return std::nullopt;
  // Covers x, y, min and max; the fifth piece is the tail after "]" and is left out.
  for (std::size_t i = 0; i < 4; ++i)
    if (!V::is_integer((*p)[i])) return std::nullopt;
  return p;
}

// Returns nothing when the value is in order, else the message to show. An empty value is in
// order, because a supply event may have no source.
SCRIPT_CHECK::FAULT source_fault(const CAMPAIGN& campaign, const std::string& value) {
  if (value.empty()) return std::nullopt;
  const std::string head = "Invalid #SOURCE_POSITION= " + value;
  // Dereferenced without a test: the format check of the same lines in verify comes earlier and
  // has refused any value that would give nothing here.
  const std::vector<std::string> p = *source_pieces(value);
  if (!V::on_map(campaign, V::integer(p[0]), V::integer(p[1]))) return head + ";  out of map range";
  const std::int32_t unit_id = V::integer(p[2]);
  // The accepted ids are the run from hq_id to sub_id, both included, and transport_id, which is
  // tested by itself.
  if (!((unit_id >= U::hq_id && unit_id <= U::sub_id) || unit_id == U::transport_id))
    return head + ";  invalid unit_id value";
  return std::nullopt;
}

// Unlike a source, a destination cannot be empty: the format check in verify already refuses an
// empty value, so the pieces can be dereferenced here.
SCRIPT_CHECK::FAULT supply_destination_fault(const CAMPAIGN& campaign, const std::string& value) {
  const std::string head = "Invalid #DESTINATION_RESOURCE= " + value;
  const std::vector<std::string> p = *destination_pieces(value);
  const std::int32_t x = V::integer(p[0]);
  const std::int32_t y = V::integer(p[1]);
  // Comes before the resource lookup so that a position off the map gets its own message. It also
  // catches the last row of an odd column, which resource_at does not treat as outside.
  if (!V::on_map(campaign, x, y)) return head + ";  out of map range";
  if (!V::resource_at(campaign, x, y)) return head + ";  map resource not found";
  // Both bounds are inclusive: "[0, 10]" passes.
  if (V::integer(p[2]) < 0) return head + ";  invalid min value;  expected >= 0";
  if (V::integer(p[3]) > 10) return head + ";  invalid max value;  expected <= 10";
  return std::nullopt;
}

}  // namespace

const std::vector<std::string>& SUPPLY_SCRIPT::keyword_list() const {
  // Built at the first call and kept until the program ends, so the returned reference stays
  // valid. The keys include their "=" and must be spelled exactly as in verify and extract.
  static const std::vector<std::string> keys{"#NAME=",
                                             "#POPUP=",
                                             "#FLAG=",
                                             "#TYPE=",
                                             "#AI=",
                                             "#COUNTRY_ID=",
                                             "#TRIGGER=",
                                             "#SEASON_FLAG=",
                                             "#DATE=",
                                             "#SOURCE_POSITION=",
                                             "#DESTINATION_RESOURCE="};
  return keys;
}

bool SUPPLY_SCRIPT::verify(SCRIPT_CHECK& check) {
  const CAMPAIGN& campaign = check.campaign();
  // The chain stops at the first test that fails, so a later test runs only on text that passed
  // those before it. A new test that converts values belongs after the one for their format.
  return check.structure() && check.presence(keyword_list()) &&
         check.integers({"#FLAG=", "#TYPE=", "#AI=", "#COUNTRY_ID=", "#TRIGGER=", "#SEASON_FLAG="}) &&
         check.date("#DATE=") &&
         check.each_line("#SOURCE_POSITION=",
                         [](const std::string& value) -> SCRIPT_CHECK::FAULT {
                           // An empty value passes here and again in source_fault; the two have to
                           // agree, since source_fault cuts any value that is not empty.
                           if (value.empty() || source_pieces(value)) return std::nullopt;
                           return "Invalid #SOURCE_POSITION= " + value +
                                  ";  expected format #SOURCE_POSITION= x,y [unit_id]";
                         }) &&
         check.each_line("#DESTINATION_RESOURCE=",
                         [](const std::string& value) -> SCRIPT_CHECK::FAULT {
                           if (destination_pieces(value)) return std::nullopt;
                           return "Invalid #DESTINATION_RESOURCE= " + value +
                                  "\nExpected format #DESTINATION_RESOURCE= x,y [min, max]";
                         }) &&
         check.each_block([&](const SCRIPT_BLOCK& b) -> SCRIPT_CHECK::FAULT {
           // A fault is an optional text: f counts as true only when it holds a message, and the
           // first one found ends the tests of the block.
           if (auto f = event_switches(b)) return f;
           if (auto f = country(b, "#COUNTRY_ID=")) return f;
           if (auto f = range(b, "#TRIGGER=", 0, 100)) return f;
           if (auto f = range(b, "#SEASON_FLAG=", 0, 4)) return f;
           // Goes through all source lines of the block, so one bad line is enough to refuse the
           // script.
           for (const std::string& value : b.values("#SOURCE_POSITION="))
             if (auto f = source_fault(campaign, value)) return f;
           for (const std::string& value : b.values("#DESTINATION_RESOURCE="))
             if (auto f = supply_destination_fault(campaign, value)) return f;
           return std::nullopt;
         });
}

void SUPPLY_SCRIPT::extract(SCRIPT_CONTEXT& context, const SCRIPT_TEXT& text) {
  fill<SUPPLY_EVENT>(context, text, *context.script_campaign().supply_event_list(),
                     [](const SCRIPT_BLOCK& b) -> ref<SUPPLY_EVENT> {
                       const ref<DATE> date = b.date("#DATE=");
                       // A block without a usable date gives null in place of an event.
                       if (!date) return nullptr;
                       // An empty source: no source position, and a unit type
                       // that nothing reads.
                       ref<MAP_POSITION> source;
                       std::int32_t unit_id = 0;
                       const std::string source_value = b.trimmed("#SOURCE_POSITION=");
                       if (!source_value.empty()) {
                         std::optional<std::vector<std::string>> p = V::pieces(source_value, ",[]");
                         // When a delimiter is missing the whole value stands in for x and the
                         // rest is empty, which converts to 0. "3,4" has no bracket, so it gives x
                         // 3, y 0 and unit 0. The four entries keep the indices below in range.
                         if (!p) p = std::vector<std::string>{source_value, "", "", ""};
                         source = std::make_shared<MAP_POSITION>();
                         source->make(V::integer((*p)[0]), V::integer((*p)[1]));
                         unit_id = V::integer((*p)[2]);
                       }
                       // Made before the loop, so the event gets an empty list and not null when
                       // there are no destination values.
                       auto destinations = std::make_shared<GAME_LIST<ref<ANY>>>();
                       for (const std::string& value : b.values("#DESTINATION_RESOURCE=")) {
                         std::optional<std::vector<std::string>> p = V::pieces(value, ",[,]");
                         // The same fallback with five entries, one more than for a source because
                         // the brackets hold two numbers.
                         if (!p) p = std::vector<std::string>{value, "", "", "", ""};
                         auto position = std::make_shared<MAP_POSITION>();
                         position->make(V::integer((*p)[0]), V::integer((*p)[1]));
                         auto destination = std::make_shared<SUPPLY_EVENT_STRUCT>();
                         // For "3,4 [2, 8]" this stores the position 3,4 with min 2 and max 8.
                         destination->make(position, V::integer((*p)[2]), V::integer((*p)[3]));
                         destinations->extend(destination);
                       }
                       auto event = std::make_shared<SUPPLY_EVENT>();
                       // The name and the popup text are dereferenced directly, so the block must
                       // hold both keys; the presence test in verify is given both. source is
                       // still null here when the script named none.
                       event->make(destinations, *b.value("#NAME="), *b.value("#POPUP="), b.integer("#TRIGGER="),
                                   b.flag("#FLAG="), b.integer("#TYPE="), b.integer("#AI="), b.integer("#COUNTRY_ID="),
                                   b.integer("#SEASON_FLAG="), date, source, unit_id);
                       return event;
                     });
}

}  // namespace qv7
