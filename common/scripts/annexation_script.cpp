/*
 * Checks and compiles dated handovers of a minor country to another country. The check first
 * settles structure, presence, whole numbers and the date, then applies the value rules to each
 * block, with annexed_fault looking up the country in the campaign. Extraction builds one event
 * per block and does not repeat those rules.
 */
#include "common/scripts/annexation_script.hpp"

#include "common/core/array.hpp"
#include "common/core/linked_list.hpp"
#include "common/model/annexation_event.hpp"
#include "common/model/campaign.hpp"
#include "common/model/country.hpp"
#include "common/model/country_id_constants.hpp"
#include "common/model/political_alignment_constants.hpp"
#include "common/scripts/script_values.hpp"

namespace qv7 {

namespace {
using ALIGN = POLITICAL_ALIGNMENT_CONSTANTS;
using IDS = COUNTRY_ID_CONSTANTS;
}  // namespace

const std::vector<std::string>& ANNEXATION_SCRIPT::keyword_list() const {
  static const std::vector<std::string> keys{
      "#NAME=", "#POPUP=", "#FLAG=", "#TYPE=", "#AI=", "#COUNTRY_ID=", "#TRANSFER_ID=", "#TRIGGER=", "#DATE="};
  return keys;
}

bool ANNEXATION_SCRIPT::verify(SCRIPT_CHECK& check) {
  const CAMPAIGN& campaign = check.campaign();
  return check.structure() && check.presence(keyword_list()) &&
         check.integers({"#FLAG=", "#TYPE=", "#AI=", "#COUNTRY_ID=", "#TRANSFER_ID=", "#TRIGGER="}) &&
         check.date("#DATE=", false) && check.each_block([&](const SCRIPT_BLOCK& b) -> SCRIPT_CHECK::FAULT {
           // The first fault ends the block's check, so a block with a bad country and a bad
           // trigger reports the country. A #TRANSFER_ID= of 1 or 6 passes, 0 or 7 does not; a
           // trigger may be anything from 0 to 100.
           if (auto f = event_switches(b)) return f;
           if (auto f = annexed_fault(campaign, b.integer("#COUNTRY_ID="))) return f;
           if (auto f = range(b, "#TRANSFER_ID=", 1, 6)) return f;
           return range(b, "#TRIGGER=", 0, 100);
         });
}

// The annexed country is a minor country, not fully active, with a capital
// to hand over. A minor id the campaign holds no country for names no
// inactive minor.
SCRIPT_CHECK::FAULT ANNEXATION_SCRIPT::annexed_fault(const CAMPAIGN& campaign, std::int32_t country_id) {
  if (!IDS::is_minor_country_id(country_id)) return SCRIPT_VALUES::out_of_range("#COUNTRY_ID=");
  const auto& countries = campaign.country_array();
  // The index is validated before the lookup, and a missing array or slot becomes null, which the
  // next test reports as not being an inactive minor.
  const COUNTRY* minor =
      countries && countries->valid_index(country_id) ? countries->item(country_id).get() : nullptr;
  // Only full activation is refused; a minor at a lower activation level still counts as inactive.
  // The null test has to come first because the capital test below also dereferences the country.
  if (!minor || minor->activation() == ALIGN::full_activation)
    return std::string("Invalid #COUNTRY_ID must be an inactive minor");
  if (!minor->capitals_list() || minor->capitals_list()->is_empty())
    return std::string("Invalid #COUNTRY_ID must have a capital");
  return std::nullopt;
}

void ANNEXATION_SCRIPT::extract(SCRIPT_CONTEXT& context, const SCRIPT_TEXT& text) {
  fill<ANNEXATION_EVENT>(context, text, *context.script_campaign().annexation_event_list(),
                         [](const SCRIPT_BLOCK& b) -> ref<ANNEXATION_EVENT> {
                           const ref<DATE> date = b.date("#DATE=");
                           // Without a date there is no event to build, so the block yields null.
                           if (!date) return nullptr;
                           auto event = std::make_shared<ANNEXATION_EVENT>();
                           // These blocks have no condition keys, so the event gets a fresh empty
                           // list in the place where diplomacy events receive their variable
                           // conditions.
                           event->make(std::make_shared<GAME_LIST<ref<ANY>>>(), *b.value("#NAME="), *b.value("#POPUP="),
                                       b.integer("#TRIGGER="), b.flag("#FLAG="), b.integer("#TYPE="), b.integer("#AI="),
                                       b.integer("#COUNTRY_ID="), b.integer("#TRANSFER_ID="), date);
                           return event;
                         });
}

}  // namespace qv7
