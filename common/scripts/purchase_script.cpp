/*
 * Supplies the purchase script's unit keys and country test, and sends its events to the
 * campaign's master purchase list, while the shared allocation code does the reading.
 */
#include "common/scripts/purchase_script.hpp"

#include "common/model/campaign.hpp"
#include "common/model/purchase_event.hpp"

namespace qv7 {

const std::vector<std::string>& PURCHASE_SCRIPT::share_keys() const {
  static const std::vector<std::string> keys{
      "#HQ=",
      "#CORPS=",
      "#ARMY=",
      "#ENGINEERS=",
      "#PARATROOPS=",
      "#ROCKETS=",
      "#TANK_GROUP=",
      "#AIR_FLEET=",
      "#BOMBERS=",
      "#BATTLESHIP=",
      "#CRUISER=",
      "#CARRIER=",
      "#SUB="};
  return keys;
}

const std::vector<std::string>& PURCHASE_SCRIPT::keyword_list() const {
  // Built once, at the first call, from share_keys; a new unit key therefore needs adding in
  // share_keys alone.
  static const std::vector<std::string> keys = allocation_keys(share_keys());
  return keys;
}

SCRIPT_CHECK::FAULT PURCHASE_SCRIPT::country_fault(const SCRIPT_BLOCK& block) const {
  return country(block, "#COUNTRY_ID=");
}

// The template argument picks the event type, which must suit the list passed here.
void PURCHASE_SCRIPT::extract(SCRIPT_CONTEXT& context, const SCRIPT_TEXT& text) {
  extract_allocations<PURCHASE_EVENT>(context, text, *context.script_campaign().master_purchase_event_list());
}

}  // namespace qv7
