/*
 * Checks and loads dated activations that depend on variable conditions and have no map positions.
 * Verify runs from block structure through line formats to value ranges and stops at the first
 * failure. Extract then makes an event from each block with a readable date, relying on those
 * checks for the keys it reads.
 */
#include "common/scripts/activation_3_script.hpp"

#include "common/model/activation_3_event.hpp"
#include "common/model/campaign.hpp"
#include "common/scripts/script_conditions.hpp"

namespace qv7 {

const std::vector<std::string>& ACTIVATION_3_SCRIPT::keyword_list() const {
  static const std::vector<std::string> keys{
      "#NAME=",       "#POPUP=",   "#FLAG=", "#TYPE=",       "#AI=",
      "#COUNTRY_ID=", "#TRIGGER=", "#DATE=", "#ACTIVATION=", "#VARIABLE_CONDITION="};
  return keys;
}

// Passing true to the variable condition format selects a different check from the one
// ACTIVATION_2_SCRIPT makes with false. The range helper afterwards is the same for both.
bool ACTIVATION_3_SCRIPT::verify(SCRIPT_CHECK& check) {
  return check.structure() && check.presence(keyword_list()) &&
         check.integers({"#FLAG=", "#TYPE=", "#AI=", "#COUNTRY_ID=", "#TRIGGER="}) && check.date("#DATE=") &&
         check.each_line("#ACTIVATION=", SCRIPT_CONDITIONS::activation_format) &&
         check.each_line("#VARIABLE_CONDITION=",
                         [](const std::string& v) { return SCRIPT_CONDITIONS::variable_condition_format(v, true); }) &&
         check.each_block([](const SCRIPT_BLOCK& b) -> SCRIPT_CHECK::FAULT {
           if (auto f = event_switches(b)) return f;
           if (auto f = country(b, "#COUNTRY_ID=")) return f;
           if (auto f = range(b, "#TRIGGER=", 0, 100)) return f;
           for (const std::string& value : b.values("#ACTIVATION="))
             if (auto f = SCRIPT_CONDITIONS::activation_range(value)) return f;
           // Every variable condition line is tested in turn, and the block passes only when
           // nullopt is reached with no fault returned.
           for (const std::string& value : b.values("#VARIABLE_CONDITION="))
             if (auto f = SCRIPT_CONDITIONS::variable_condition_range(value)) return f;
           return std::nullopt;
         });
}

void ACTIVATION_3_SCRIPT::extract(SCRIPT_CONTEXT& context, const SCRIPT_TEXT& text) {
  fill<ACTIVATION_3_EVENT>(context, text, *context.script_campaign().activation_3_event_list(),
                           [](const SCRIPT_BLOCK& b) -> ref<ACTIVATION_3_EVENT> {
                             // The date is converted before anything else, so a block whose date
                             // comes back null returns null and no event is allocated.
                             const ref<DATE> date = b.date("#DATE=");
                             if (!date) return nullptr;
                             auto event = std::make_shared<ACTIVATION_3_EVENT>();
                             // The variable condition values take the first place, where
                             // ACTIVATION_2_SCRIPT passes its positions and puts its variable
                             // conditions last. Keep this order in step with make.
                             event->make(SCRIPT_CONDITIONS::variable_condition_values(b), *b.value("#NAME="),
                                         *b.value("#POPUP="), b.integer("#TRIGGER="), b.flag("#FLAG="),
                                         b.integer("#TYPE="), b.integer("#AI="), b.integer("#COUNTRY_ID="), date,
                                         SCRIPT_CONDITIONS::activation(b.trimmed("#ACTIVATION=")));
                             return event;
                           });
}

}  // namespace qv7
