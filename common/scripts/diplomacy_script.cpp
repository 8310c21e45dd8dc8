/*
 * Checks and compiles dated diplomacy events that carry position and condition keys. The check
 * finishes its form passes before it walks the keys of each block for the value rules, choosing a
 * rule by key name. Extraction then turns each dated block into one event, with the condition keys
 * converted by the shared condition helpers. Both halves use the same key names, so a renamed key
 * has to change in the list, the check and the extraction together.
 */
#include "common/scripts/diplomacy_script.hpp"

#include "common/model/campaign.hpp"
#include "common/model/diplomacy_event.hpp"
#include "common/scripts/position_condition_checks.hpp"
#include "common/scripts/script_conditions.hpp"

namespace qv7 {

// The list serves twice: verify demands the presence of these keys, then walks them in this order,
// which decides the fault reported when a block has several.
const std::vector<std::string>& DIPLOMACY_SCRIPT::keyword_list() const {
  static const std::vector<std::string> keys{"#NAME=",
                                             "#POPUP=",
                                             "#FLAG=",
                                             "#TYPE=",
                                             "#COUNTRY_ID=",
                                             "#TRIGGER=",
                                             "#LEVEL=",
                                             "#DIPLOMATIC_ID=",
                                             "#DATE=",
                                             "#FRIENDLY_POSITION=",
                                             "#VARIABLE_CONDITION=",
                                             "#TACTICAL_CONDITION=",
                                             "#ACTIVATE_POSITION=",
                                             "#CANCEL_POSITION="};
  return keys;
}

std::vector<SCRIPT_FILE::POSITION_KEY> DIPLOMACY_SCRIPT::position_keys() const {
  return condition_position_keys();
}

bool DIPLOMACY_SCRIPT::verify(SCRIPT_CHECK& check) {
  const CAMPAIGN& campaign = check.campaign();
  return check.structure() && check.presence(keyword_list()) &&
         check.integers({"#FLAG=", "#TYPE=", "#COUNTRY_ID=", "#TRIGGER=", "#LEVEL=", "#DIPLOMATIC_ID="}) &&
         check.date("#DATE=") && POSITION_CONDITION_CHECKS::syntax_passes(check, false) &&
         check.each_block([&](const SCRIPT_BLOCK& b) -> SCRIPT_CHECK::FAULT {
           // Stops at the first fault. If both ids are wrong, the message is about #COUNTRY_ID=,
           // because it stands earlier in the list.
           for (const std::string& key : keyword_list()) {
             SCRIPT_CHECK::FAULT fault;
             // The acting country is limited to ids 1 to 6, while the country it deals with goes
             // through the general country rule. Both need their own branch, as the last one
             // applies the standard rule.
             if (key == "#COUNTRY_ID=")
               fault = range(b, key, 1, 6);
             else if (key == "#DIPLOMATIC_ID=")
               fault = country(b, key);
             else
               fault = standard_value(b, key);
             // Called for ordinary keys as well as condition keys, but only when the key's own
             // rule found nothing, so that rule's message is kept.
             if (!fault) fault = POSITION_CONDITION_CHECKS::value_lines(campaign, b, key);
             if (fault) return fault;
           }
           return std::nullopt;
         });
}

void DIPLOMACY_SCRIPT::extract(SCRIPT_CONTEXT& context, const SCRIPT_TEXT& text) {
  fill<DIPLOMACY_EVENT>(context, text, *context.script_campaign().master_diplomacy_event_list(),
                        [](const SCRIPT_BLOCK& b) -> ref<DIPLOMACY_EVENT> {
                          const ref<DATE> date = b.date("#DATE=");
                          // Leaves before anything is built, so no event is made without a date.
                          if (!date) return nullptr;
                          auto event = std::make_shared<DIPLOMACY_EVENT>();
                          // The order here is not that of the key list: the trigger comes before
                          // the flag. The level and both ids are plain integers, and the activate
                          // and cancel positions come from the same helper, so an exchange within
                          // either group would compile unnoticed.
                          event->make(SCRIPT_CONDITIONS::variable_condition_values(b), *b.value("#NAME="),
                                      *b.value("#POPUP="), b.integer("#TRIGGER="), b.flag("#FLAG="),
                                      b.integer("#TYPE="), b.integer("#COUNTRY_ID="), b.integer("#LEVEL="),
                                      b.integer("#DIPLOMATIC_ID="), date, b.positions("#FRIENDLY_POSITION=", true),
                                      SCRIPT_CONDITIONS::tactical_conditions(b),
                                      SCRIPT_CONDITIONS::plan_positions(b, "#ACTIVATE_POSITION="),
                                      SCRIPT_CONDITIONS::plan_positions(b, "#CANCEL_POSITION="));
                          return event;
                        });
}

}  // namespace qv7
