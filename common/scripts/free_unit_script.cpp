/*
 * Checks the script's blocks and turns each into a FREE_UNIT_EVENT on the campaign's list. The
 * passes in verify are chained with &&, so the value rules run only once every key is present and
 * the numbers are known to be whole. The compiling step reads the same keys without testing them
 * again and therefore relies on a check that passed.
 */
#include "common/scripts/free_unit_script.hpp"

#include "common/model/campaign.hpp"
#include "common/model/free_unit_event.hpp"

namespace qv7 {

const std::vector<std::string>& FREE_UNIT_SCRIPT::keyword_list() const {
  // The two text keys come first and every later key holds a number. The whole-number pass in
  // verify starts at the third entry, so a new text key belongs before "#FLAG=", and the offset
  // there must grow with it.
  static const std::vector<std::string> keys{"#NAME=",
                                             "#POPUP=",
                                             "#FLAG=",
                                             "#TYPE=",
                                             "#AI=",
                                             "#COUNTRY_ID=",
                                             "#TRANSFER_ID=",
                                             "#TRIGGER=",
                                             "#LAND_PERCENTAGE=",
                                             "#NAVAL_PERCENTAGE="};
  return keys;
}

bool FREE_UNIT_SCRIPT::verify(SCRIPT_CHECK& check) {
  const std::vector<std::string>& keys = keyword_list();
  return check.structure() && check.presence(keys) &&
         check.integers(std::vector<std::string>(keys.begin() + 2, keys.end())) &&
         check.each_block([](const SCRIPT_BLOCK& b) -> SCRIPT_CHECK::FAULT {
           if (auto f = event_switches(b)) return f;
           if (auto f = country(b, "#COUNTRY_ID=")) return f;
           if (auto f = range(b, "#TRANSFER_ID=", 1, 6)) return f;
           if (auto f = range(b, "#TRIGGER=", 0, 100)) return f;
           if (auto f = range(b, "#LAND_PERCENTAGE=", 0, 100)) return f;
           return range(b, "#NAVAL_PERCENTAGE=", 0, 100);
         });
}

void FREE_UNIT_SCRIPT::extract(SCRIPT_CONTEXT& context, const SCRIPT_TEXT& text) {
  fill<FREE_UNIT_EVENT>(context, text, *context.script_campaign().free_unit_event_list(), [](const SCRIPT_BLOCK& b) {
    auto event = std::make_shared<FREE_UNIT_EVENT>();
    // The empty list fills the place where events with map positions pass theirs.
    event->make(std::make_shared<GAME_LIST<ref<ANY>>>(), *b.value("#NAME="), *b.value("#POPUP="),
                b.integer("#TRIGGER="), b.flag("#FLAG="), b.integer("#TYPE="), b.integer("#AI="),
                b.integer("#COUNTRY_ID="), b.integer("#TRANSFER_ID="), b.integer("#LAND_PERCENTAGE="),
                b.integer("#NAVAL_PERCENTAGE="));
    return event;
  });
}

}  // namespace qv7
