/*
 * Checks resource events and loads them into the campaign's resource event list. verify first
 * settles the form of each line, then compares the positions with the map, the block's country and
 * the resources there. The second part dereferences parsed positions, so it depends on the first
 * having passed. extract then keeps the resources as common event values and the triggers as a
 * separate list of positions.
 */
#include "common/scripts/resource_script.hpp"

#include "common/model/campaign.hpp"
#include "common/model/map_position.hpp"
#include "common/model/resource_event.hpp"
#include "common/model/tile.hpp"
#include "common/scripts/script_values.hpp"

namespace qv7 {

namespace {

using V = SCRIPT_VALUES;

// The tests go from the widest to the narrowest: on the map, on a tile of the given country, on a
// resource. A block for country 3 that names a tile of country 4 fails at the second test, whether
// or not a resource lies there.
SCRIPT_CHECK::FAULT resource_position_fault(const CAMPAIGN& campaign, const std::string& key, const std::string& value,
                                            std::int32_t country_id) {
  const std::string head = "Invalid " + key + " " + value;
  const ref<MAP_POSITION> p = V::position(value);
  if (!V::on_map(campaign, p->x(), p->y())) return head + ";  out of map range";
  const TILE* tile = V::tile_at(campaign, p->x(), p->y());
  if (!tile || tile->country_id() != country_id) return head + ";  does not match #COUNTRY_ID";
  if (!V::resource_at(campaign, p->x(), p->y())) return head + ";  map resource not found";
  return std::nullopt;
}

}  // namespace

const std::vector<std::string>& RESOURCE_SCRIPT::keyword_list() const {
  // A key is searched for anywhere in a line, so the leading "#" and closing "=" matter: they keep
  // "#RESOURCE=" from matching a "#TRIGGER_RESOURCE=" line, and "#TRIGGER=" likewise.
  static const std::vector<std::string> keys{"#NAME=",       "#POPUP=",   "#FLAG=", "#TYPE=",     "#AI=",
                                             "#COUNTRY_ID=", "#TRIGGER=", "#DATE=", "#RESOURCE=", "#TRIGGER_RESOURCE="};
  return keys;
}

bool RESOURCE_SCRIPT::verify(SCRIPT_CHECK& check) {
  const CAMPAIGN& campaign = check.campaign();
  return check.structure() && check.presence(keyword_list()) &&
         check.integers({"#FLAG=", "#TYPE=", "#AI=", "#COUNTRY_ID=", "#TRIGGER="}) && check.date("#DATE=") &&
         check.position_lines("#RESOURCE=") &&
         check.each_line("#TRIGGER_RESOURCE=",
                         [](const std::string& value) -> SCRIPT_CHECK::FAULT {
                           // Has its own message, with the expected format on a new line, so
                           // position_lines is not used for this key.
                           if (V::is_position(value)) return std::nullopt;
                           return "Invalid #TRIGGER_RESOURCE= " + value + "\nExpected format #TRIGGER_RESOURCE= x,y";
                         }) &&
         check.each_block([&](const SCRIPT_BLOCK& b) -> SCRIPT_CHECK::FAULT {
           if (auto f = event_switches(b)) return f;
           // Unlike in the popup script, a country number of 0 gets no exemption here.
           if (auto f = country(b, "#COUNTRY_ID=")) return f;
           if (auto f = range(b, "#TRIGGER=", 0, 100)) return f;
           // A block may hold several lines of either key. All its resource lines are tested
           // before its trigger lines, and the first fault ends the search.
           for (const char* key : {"#RESOURCE=", "#TRIGGER_RESOURCE="})
             for (const std::string& value : b.values(key))
               if (auto f = resource_position_fault(campaign, key, value, b.integer("#COUNTRY_ID="))) return f;
           return std::nullopt;
         });
}

void RESOURCE_SCRIPT::extract(SCRIPT_CONTEXT& context, const SCRIPT_TEXT& text) {
  fill<RESOURCE_EVENT>(context, text, *context.script_campaign().resource_event_list(),
                       [](const SCRIPT_BLOCK& b) -> ref<RESOURCE_EVENT> {
                         const ref<DATE> date = b.date("#DATE=");
                         if (!date) return nullptr;
                         auto event = std::make_shared<RESOURCE_EVENT>();
                         // Name and text are dereferenced without a test, which the presence pass
                         // makes possible.
                         event->make(b.position_values("#RESOURCE="), *b.value("#NAME="), *b.value("#POPUP="),
                                     b.integer("#TRIGGER="), b.flag("#FLAG="), b.integer("#TYPE="), b.integer("#AI="),
                                     b.integer("#COUNTRY_ID="), date, b.positions("#TRIGGER_RESOURCE="));
                         return event;
                       });
}

}  // namespace qv7
