#include "common/scripts/annexation_script.hpp"

#include "common/model/annexation_event.hpp"
#include "common/model/campaign.hpp"

namespace qv7 {

const std::vector<std::string>& ANNEXATION_SCRIPT::keyword_list() const {
  static const std::vector<std::string> keys{
      "#NAME=", "#POPUP=", "#FLAG=", "#TYPE=", "#AI=", "#COUNTRY_ID=", "#TRANSFER_ID=", "#TRIGGER=", "#DATE="};
  return keys;
}

bool ANNEXATION_SCRIPT::verify(SCRIPT_CHECK& check) {
  return check.structure() && check.presence(keyword_list()) &&
         check.integers({"#FLAG=", "#TYPE=", "#AI=", "#COUNTRY_ID=", "#TRANSFER_ID=", "#TRIGGER="}) &&
         check.date("#DATE=") && check.each_block([](const SCRIPT_BLOCK& b) -> SCRIPT_CHECK::FAULT {
           if (auto f = event_switches(b)) return f;
           if (auto f = country(b, "#COUNTRY_ID=")) return f;
           if (auto f = country(b, "#TRANSFER_ID=")) return f;
           return range(b, "#TRIGGER=", 0, 100);
         });
}

void ANNEXATION_SCRIPT::extract(SCRIPT_CONTEXT& context, const SCRIPT_TEXT& text) {
  fill<ANNEXATION_EVENT>(context, text, *context.script_campaign().annexation_event_list(),
                         [](const SCRIPT_BLOCK& b) -> ref<ANNEXATION_EVENT> {
                           const ref<DATE> date = b.date("#DATE=");
                           if (!date) return nullptr;
                           auto event = std::make_shared<ANNEXATION_EVENT>();
                           event->make(std::make_shared<GAME_LIST<ref<ANY>>>(), *b.value("#NAME="), *b.value("#POPUP="),
                                       b.integer("#TRIGGER="), b.flag("#FLAG="), b.integer("#TYPE="), b.integer("#AI="),
                                       b.integer("#COUNTRY_ID="), b.integer("#TRANSFER_ID="), date);
                           return event;
                         });
}

}  // namespace qv7
