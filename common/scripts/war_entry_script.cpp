/*
 * Checks the blocks of a war entry script and turns them into WAR_ENTRY_EVENT objects for the
 * campaign's war entry list. It needs no map data: the variable conditions go through
 * SCRIPT_CONDITIONS, once for format, once for range and once more to become event values.
 */
#include "common/scripts/war_entry_script.hpp"

#include "common/model/campaign.hpp"
#include "common/model/war_entry_event.hpp"
#include "common/scripts/script_conditions.hpp"
#include "common/scripts/script_values.hpp"

namespace qv7 {

const std::vector<std::string>& WAR_ENTRY_SCRIPT::keyword_list() const {
  static const std::vector<std::string> keys{
      "#NAME=",       "#POPUP=",   "#FLAG=",      "#TYPE=", "#AI=",
      "#COUNTRY_ID=", "#TRIGGER=", "#ALIGNMENT=", "#DATE=", "#VARIABLE_CONDITION="};
  return keys;
}

bool WAR_ENTRY_SCRIPT::verify(SCRIPT_CHECK& check) {
  // #ALIGNMENT= is left out of the integer pass on purpose of its message: a malformed one is
  // reported by the block pass as out of range.
  return check.structure() && check.presence(keyword_list()) &&
         check.integers({"#FLAG=", "#TYPE=", "#AI=", "#COUNTRY_ID=", "#TRIGGER="}) && check.date("#DATE=") &&
         check.each_line("#VARIABLE_CONDITION=",
                         [](const std::string& v) { return SCRIPT_CONDITIONS::variable_condition_format(v, true); }) &&
         check.each_block([](const SCRIPT_BLOCK& b) -> SCRIPT_CHECK::FAULT {
           if (auto f = event_switches(b)) return f;
           if (auto f = country(b, "#COUNTRY_ID=")) return f;
           if (auto f = range(b, "#TRIGGER=", 0, 100)) return f;
           // The alignment has no number pass; only a whole 1 or 2 passes.
           if (!SCRIPT_VALUES::is_integer(b.value("#ALIGNMENT=").value_or(std::string())))
             return SCRIPT_VALUES::out_of_range("#ALIGNMENT=");
           // Runs after the whole-number test above, so the range is judged on a real integer.
           if (auto f = range(b, "#ALIGNMENT=", 1, 2)) return f;
           // The format pass over the same lines has already succeeded here, so only the values
           // remain to be judged.
           for (const std::string& value : b.values("#VARIABLE_CONDITION="))
             if (auto f = SCRIPT_CONDITIONS::variable_condition_range(value)) return f;
           return std::nullopt;
         });
}

void WAR_ENTRY_SCRIPT::extract(SCRIPT_CONTEXT& context, const SCRIPT_TEXT& text) {
  fill<WAR_ENTRY_EVENT>(context, text, *context.script_campaign().war_entry_event_list(),
                        [](const SCRIPT_BLOCK& b) -> ref<WAR_ENTRY_EVENT> {
                          const ref<DATE> date = b.date("#DATE=");
                          // The block gives no event without a readable date, and its conditions
                          // are then not converted.
                          if (!date) return nullptr;
                          auto event = std::make_shared<WAR_ENTRY_EVENT>();
                          // Dereferences #NAME and #POPUP untested, which the presence pass has to
                          // make good beforehand.
                          event->make(SCRIPT_CONDITIONS::variable_condition_values(b), *b.value("#NAME="),
                                      *b.value("#POPUP="), b.integer("#TRIGGER="), b.flag("#FLAG="),
                                      b.integer("#TYPE="), b.integer("#AI="), b.integer("#COUNTRY_ID="),
                                      b.integer("#ALIGNMENT="), date);
                          return event;
                        });
}

}  // namespace qv7
