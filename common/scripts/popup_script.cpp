/*
 * Checks the popup script's blocks and turns them into POPUP_EVENT objects for the campaign's
 * popup list. verify tests braces first, then keys, numbers and dates, and the values last, so
 * each test can rely on the ones before it. extract reads the same keys back and relies on those
 * tests having passed.
 */
#include "common/scripts/popup_script.hpp"

#include "common/model/campaign.hpp"
#include "common/model/popup_event.hpp"

namespace qv7 {

const std::vector<std::string>& POPUP_SCRIPT::keyword_list() const {
  static const std::vector<std::string> keys{"#NAME=", "#POPUP=",      "#FLAG=",    "#TYPE=",
                                             "#AI=",   "#COUNTRY_ID=", "#TRIGGER=", "#DATE="};
  return keys;
}

bool POPUP_SCRIPT::verify(SCRIPT_CHECK& check) {
  return check.structure() && check.presence(keyword_list()) &&
         check.integers({"#FLAG=", "#TYPE=", "#AI=", "#COUNTRY_ID=", "#TRIGGER="}) && check.date("#DATE=") &&
         check.each_block([](const SCRIPT_BLOCK& b) -> SCRIPT_CHECK::FAULT {
           if (auto f = event_switches(b)) return f;
           // 0 shows the message to every player.
           if (b.integer("#COUNTRY_ID=") != 0)
             if (auto f = country(b, "#COUNTRY_ID=")) return f;
           return range(b, "#TRIGGER=", 0, 100);
         });
}

void POPUP_SCRIPT::extract(SCRIPT_CONTEXT& context, const SCRIPT_TEXT& text) {
  fill<POPUP_EVENT>(context, text, *context.script_campaign().popup_event_list(),
                    [](const SCRIPT_BLOCK& b) -> ref<POPUP_EVENT> {
                      const ref<DATE> date = b.date("#DATE=");
                      // A block without a valid date yields no event, so the date is read before
                      // anything is built.
                      if (!date) return nullptr;
                      auto event = std::make_shared<POPUP_EVENT>();
                      // The name and text are dereferenced directly, which needs the presence
                      // pass. They are not trimmed, so a blank after the key stays in them.
                      event->make(std::make_shared<GAME_LIST<ref<ANY>>>(), *b.value("#NAME="), *b.value("#POPUP="),
                                  b.integer("#TRIGGER="), b.flag("#FLAG="), b.integer("#TYPE="), b.integer("#AI="),
                                  b.integer("#COUNTRY_ID="), date);
                      return event;
                    });
}

}  // namespace qv7
