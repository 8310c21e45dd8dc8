/*
 * Supplies the research script's area keys and its narrower country test, and sends its events to
 * the campaign's master research list, while the shared allocation code does the reading.
 */
#include "common/scripts/research_script.hpp"

#include "common/model/campaign.hpp"
#include "common/model/research_event.hpp"

namespace qv7 {

const std::vector<std::string>& RESEARCH_SCRIPT::share_keys() const {
  static const std::vector<std::string> keys{
      "#INFANTRY=",
      "#HEAVY_TANKS=",
      "#JETS=",
      "#HEAVY_BOMBERS=",
      "#GUN_LAYING_RADAR=",
      "#LONG_RANGE_AIRCRAFT=",
      "#ADVANCED_SUBS=",
      "#ROCKETS=",
      "#ANTI_TANK=",
      "#MOTORIZATION=",
      "#ANTI_SUBMARINE=",
      "#ANTI_AIRCRAFT_RADAR=",
      "#AMPHIBIOUS_WARFARE=",
      "#INTELLIGENCE=",
      "#INFRASTRUCTURE=",
      "#PRODUCTION=",
      "#INDUSTRIAL="};
  return keys;
}

const std::vector<std::string>& RESEARCH_SCRIPT::keyword_list() const {
  // The full list is derived from share_keys at the first call and kept, so both lists stay in
  // step.
  static const std::vector<std::string> keys = allocation_keys(share_keys());
  return keys;
}

// Both ends are included: 1 and 6 pass, 0 and 7 are refused. The purchase script calls country
// here instead.
SCRIPT_CHECK::FAULT RESEARCH_SCRIPT::country_fault(const SCRIPT_BLOCK& block) const {
  return range(block, "#COUNTRY_ID=", 1, 6);
}

void RESEARCH_SCRIPT::extract(SCRIPT_CONTEXT& context, const SCRIPT_TEXT& text) {
  extract_allocations<RESEARCH_EVENT>(context, text, *context.script_campaign().master_research_event_list());
}

}  // namespace qv7
