/*
 * Checks and loads activations that carry a date, variable conditions and map positions. Verify
 * tests the form of each line first, then values block by block, with positions tested against the
 * campaign. Extract builds one event per block whose date can be read and gathers that block's
 * positions into a single list. It dereferences the name and popup text untested, so verify must
 * have accepted the text first.
 */
#include "common/scripts/activation_2_script.hpp"

#include "common/model/activation_2_condition_event_struct.hpp"
#include "common/model/activation_2_event.hpp"
#include "common/model/campaign.hpp"
#include "common/scripts/script_conditions.hpp"

namespace qv7 {

// The list is built on the first call and lives until the program ends, so the returned reference
// stays valid. A key dropped here also loses its presence check, though extract would still read
// it.
const std::vector<std::string>& ACTIVATION_2_SCRIPT::keyword_list() const {
  static const std::vector<std::string> keys{"#NAME=",
                                             "#POPUP=",
                                             "#FLAG=",
                                             "#TYPE=",
                                             "#AI=",
                                             "#COUNTRY_ID=",
                                             "#TRIGGER=",
                                             "#DATE=",
                                             "#ACTIVATION=",
                                             "#VARIABLE_CONDITION=",
                                             "#CONDITION_POSITION="};
  return keys;
}

// Formats come before ranges because the range helpers take the same raw strings. The variable
// condition format is called with false here but with true in ACTIVATION_3_SCRIPT, so the two
// calls are not interchangeable.
bool ACTIVATION_2_SCRIPT::verify(SCRIPT_CHECK& check) {
  const CAMPAIGN& campaign = check.campaign();
  return check.structure() && check.presence(keyword_list()) &&
         check.integers({"#FLAG=", "#TYPE=", "#AI=", "#COUNTRY_ID=", "#TRIGGER="}) && check.date("#DATE=") &&
         check.each_line("#ACTIVATION=", SCRIPT_CONDITIONS::activation_format) &&
         check.each_line("#VARIABLE_CONDITION=",
                         [](const std::string& v) { return SCRIPT_CONDITIONS::variable_condition_format(v, false); }) &&
         check.each_line("#CONDITION_POSITION=", SCRIPT_CONDITIONS::condition_position_format) &&
         check.each_block([&](const SCRIPT_BLOCK& b) -> SCRIPT_CHECK::FAULT {
           if (auto f = event_switches(b)) return f;
           if (auto f = country(b, "#COUNTRY_ID=")) return f;
           if (auto f = range(b, "#TRIGGER=", 0, 100)) return f;
           for (const std::string& value : b.values("#ACTIVATION="))
             if (auto f = SCRIPT_CONDITIONS::activation_range(value)) return f;
           for (const std::string& value : b.values("#VARIABLE_CONDITION="))
             if (auto f = SCRIPT_CONDITIONS::variable_condition_range(value)) return f;
           // Unlike the other range checks, this one needs the campaign, which is why the lambda
           // captures by reference. A block with several position lines reports the first fault
           // found.
           for (const std::string& value : b.values("#CONDITION_POSITION="))
             if (auto f = SCRIPT_CONDITIONS::condition_position_range(campaign, value)) return f;
           return std::nullopt;
         });
}

void ACTIVATION_2_SCRIPT::extract(SCRIPT_CONTEXT& context, const SCRIPT_TEXT& text) {
  // The return type is spelled out because the lambda returns both nullptr and a shared pointer,
  // from which no common type could be deduced.
  fill<ACTIVATION_2_EVENT>(context, text, *context.script_campaign().activation_2_event_list(),
                           [](const SCRIPT_BLOCK& b) -> ref<ACTIVATION_2_EVENT> {
                             const ref<DATE> date = b.date("#DATE=");
                             // A null date yields no event, and leaving here avoids building one
                             // without its date.
                             if (!date) return nullptr;
                             auto positions = std::make_shared<GAME_LIST<ref<ANY>>>();
                             // Each line can yield several entries, and extend puts them all in
                             // one flat list. Without any such line the list stays empty but is
                             // not null.
                             for (const std::string& value : b.values("#CONDITION_POSITION="))
                               positions->extend(SCRIPT_CONDITIONS::condition_position(value));
                             auto event = std::make_shared<ACTIVATION_2_EVENT>();
                             event->make(positions, *b.value("#NAME="), *b.value("#POPUP="), b.integer("#TRIGGER="),
                                         b.flag("#FLAG="), b.integer("#TYPE="), b.integer("#AI="),
                                         b.integer("#COUNTRY_ID="), date,
                                         SCRIPT_CONDITIONS::activation(b.trimmed("#ACTIVATION=")),
                                         SCRIPT_CONDITIONS::variable_conditions(b));
                             return event;
                           });
}

}  // namespace qv7
