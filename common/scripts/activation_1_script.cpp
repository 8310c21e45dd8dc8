/*
 * Checks the text of a type 1 activation script and turns its blocks into events for the
 * campaign's list. The keyword list feeds the presence check in verify, and extract later reads
 * the same keys without testing them. Extract therefore relies on verify having passed for that
 * text.
 */
#include "common/scripts/activation_1_script.hpp"

#include "common/model/activation_1_event.hpp"
#include "common/model/campaign.hpp"
#include "common/scripts/script_conditions.hpp"

namespace qv7 {

const std::vector<std::string>& ACTIVATION_1_SCRIPT::keyword_list() const {
  static const std::vector<std::string> keys{
      "#NAME=", "#POPUP=", "#FLAG=", "#TYPE=", "#AI=", "#COUNTRY_ID=", "#TRIGGER=", "#ACTIVATION=", "#CONDITION="};
  return keys;
}

// The && chain stops at the first failed check, so the range helpers see only lines that have
// already passed their format check.
bool ACTIVATION_1_SCRIPT::verify(SCRIPT_CHECK& check) {
  return check.structure() && check.presence(keyword_list()) &&
         check.integers({"#FLAG=", "#TYPE=", "#AI=", "#COUNTRY_ID=", "#TRIGGER="}) &&
         check.each_line("#ACTIVATION=", SCRIPT_CONDITIONS::activation_format) &&
         check.each_line("#CONDITION=", SCRIPT_CONDITIONS::condition_format) &&
         check.each_block([](const SCRIPT_BLOCK& b) -> SCRIPT_CHECK::FAULT {
           if (auto f = event_switches(b)) return f;
           if (auto f = country(b, "#COUNTRY_ID=")) return f;
           if (auto f = range(b, "#TRIGGER=", 0, 100)) return f;
           for (const std::string& value : b.values("#ACTIVATION="))
             if (auto f = SCRIPT_CONDITIONS::activation_range(value)) return f;
           for (const std::string& value : b.values("#CONDITION="))
             if (auto f = SCRIPT_CONDITIONS::condition_range(value)) return f;
           return std::nullopt;
         });
}

void ACTIVATION_1_SCRIPT::extract(SCRIPT_CONTEXT& context, const SCRIPT_TEXT& text) {
  fill<ACTIVATION_1_EVENT>(
      context, text, *context.script_campaign().activation_1_event_list(), [](const SCRIPT_BLOCK& b) {
        auto event = std::make_shared<ACTIVATION_1_EVENT>();
        // The first argument is a new empty list for each event, not null. #TRIGGER= goes before
        // #FLAG=, unlike the keyword order, and swapping two of the integers would still compile.
        event->make(std::make_shared<GAME_LIST<ref<ANY>>>(), *b.value("#NAME="), *b.value("#POPUP="),
                    b.integer("#TRIGGER="), b.flag("#FLAG="), b.integer("#TYPE="), b.integer("#AI="),
                    b.integer("#COUNTRY_ID="), SCRIPT_CONDITIONS::activation(b.trimmed("#ACTIVATION=")),
                    SCRIPT_CONDITIONS::condition(b.trimmed("#CONDITION=")));
        return event;
      });
}

}  // namespace qv7
