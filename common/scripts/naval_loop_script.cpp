/*
 * Checks naval loop blocks and compiles each into a NAVAL_LOOP_EVENT on the campaign's list. The
 * check goes from form to meaning: keys, whole numbers and the "x,y" form of both position keys
 * come first, and only then are ranges and tiles examined. The order matters, because the later
 * steps parse values without asking again whether they can be parsed.
 */
#include "common/scripts/naval_loop_script.hpp"

#include "common/model/campaign.hpp"
#include "common/model/map_position.hpp"
#include "common/model/naval_loop_event.hpp"
#include "common/model/tile.hpp"
#include "common/model/type_id_constants.hpp"
#include "common/scripts/script_values.hpp"

namespace qv7 {

namespace {

using V = SCRIPT_VALUES;
using TYPE = TYPE_ID_CONSTANTS;

// Returns the message for a position that is off the map or not on water, or nothing when it is
// acceptable. The value must already have the "x,y" form, since the parsed position is used at
// once. The map range is tested before the tile is looked up, so each case gets its own message.
SCRIPT_CHECK::FAULT water_fault(const CAMPAIGN& campaign, const std::string& key, const std::string& value) {
  const std::string head = "Invalid " + key + " " + value;
  const ref<MAP_POSITION> p = V::position(value);
  if (!V::on_map(campaign, p->x(), p->y())) return head + ";  out of map range";
  const TILE* tile = V::tile_at(campaign, p->x(), p->y());
  if (!tile || tile->type_id() != TYPE::water_type_id) return head + ";  must be of type WATER";
  return std::nullopt;
}

}  // namespace

const std::vector<std::string>& NAVAL_LOOP_SCRIPT::keyword_list() const {
  static const std::vector<std::string> keys{
      "#NAME=",  "#POPUP=",        "#FLAG=",           "#TYPE=",           "#AI=", "#COUNTRY_ID=", "#TRIGGER=",
      "#DELAY=", "#FAILED_DELAY=", "#START_POSITION=", "#FINISH_POSITION="};
  return keys;
}

bool NAVAL_LOOP_SCRIPT::verify(SCRIPT_CHECK& check) {
  const CAMPAIGN& campaign = check.campaign();
  return check.structure() && check.presence(keyword_list()) &&
         check.integers({"#FLAG=", "#TYPE=", "#AI=", "#COUNTRY_ID=", "#TRIGGER=", "#DELAY=", "#FAILED_DELAY="}) &&
         check.position_lines("#START_POSITION=") &&
         check.each_line("#FINISH_POSITION=",
                         [](const std::string& value) -> SCRIPT_CHECK::FAULT {
                           if (V::is_position(value)) return std::nullopt;
                           return "Invalid #FINISH_POSITION= " + value + "\nExpected format #FINISH_POSITION= x,y";
                         }) &&
         check.each_block([&](const SCRIPT_BLOCK& b) -> SCRIPT_CHECK::FAULT {
           if (auto f = event_switches(b)) return f;
           // The owner must be one of the ids 1 to 6, a fixed range where the free unit and
           // partisan scripts use the country rule.
           if (auto f = range(b, "#COUNTRY_ID=", 1, 6)) return f;
           if (auto f = range(b, "#TRIGGER=", 0, 100)) return f;
           const std::int32_t delay = b.integer("#DELAY=");
           if (delay < 0) return V::out_of_range("#DELAY=");
           const std::int32_t failed_delay = b.integer("#FAILED_DELAY=");
           if (failed_delay < 0) return V::out_of_range("#FAILED_DELAY=");
           // Equal delays pass: with "#DELAY=" 5, a failed delay of 5 is accepted and 4 is
           // refused.
           if (failed_delay < delay)
             return std::string("Invalid #FAILED_DELAY value;  #FAILED_DELAY value must be >= #DELAY value");
           // Every start line is tested before any finish line, and the first fault ends the
           // block's check.
           for (const char* key : {"#START_POSITION=", "#FINISH_POSITION="})
             for (const std::string& value : b.values(key))
               if (auto f = water_fault(campaign, key, value)) return f;
           return std::nullopt;
         });
}

void NAVAL_LOOP_SCRIPT::extract(SCRIPT_CONTEXT& context, const SCRIPT_TEXT& text) {
  fill<NAVAL_LOOP_EVENT>(context, text, *context.script_campaign().naval_loop_event_list(), [](const SCRIPT_BLOCK& b) {
    auto event = std::make_shared<NAVAL_LOOP_EVENT>();
    event->make(b.position_values("#START_POSITION="), *b.value("#NAME="), *b.value("#POPUP="), b.integer("#TRIGGER="),
                b.flag("#FLAG="), b.integer("#TYPE="), b.integer("#AI="), b.integer("#COUNTRY_ID="),
                b.integer("#DELAY="), b.integer("#FAILED_DELAY="), b.positions("#FINISH_POSITION="));
    return event;
  });
}

}  // namespace qv7
