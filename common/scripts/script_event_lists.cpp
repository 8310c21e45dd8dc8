/*
 * Finds the one compiled event list that a script kind and index stand for, then empties it or
 * collects its event names. Both public operations go through with_list, which chooses the AI or
 * the event switch by kind; that switch picks the campaign's list and hands it to the caller's
 * generic lambda. No list is copied or cached, so each call works on the campaign's current one.
 * An unknown index raises a failure before the lambda runs.
 */
#include "common/scripts/script_event_lists.hpp"

#include "common/core/failure.hpp"
#include "common/core/linked_list.hpp"
#include "common/model/ai_script_id_constants.hpp"
#include "common/model/activation_1_event.hpp"
#include "common/model/activation_2_event.hpp"
#include "common/model/activation_3_event.hpp"
#include "common/model/annexation_event.hpp"
#include "common/model/convoy_event.hpp"
#include "common/model/diplomacy_event.hpp"
#include "common/model/free_unit_event.hpp"
#include "common/model/naval_loop_event.hpp"
#include "common/model/partisan_event.hpp"
#include "common/model/plan_event.hpp"
#include "common/model/popup_event.hpp"
#include "common/model/purchase_event.hpp"
#include "common/model/research_event.hpp"
#include "common/model/resource_event.hpp"
#include "common/model/supply_event.hpp"
#include "common/model/surrender_event.hpp"
#include "common/model/territory_event.hpp"
#include "common/model/unit_event.hpp"
#include "common/model/victory_event.hpp"
#include "common/model/war_entry_event.hpp"
#include "common/model/campaign.hpp"
#include "common/model/event_script_id_constants.hpp"

namespace qv7 {

namespace {

using AI = AI_SCRIPT_ID_CONSTANTS;
using EVENTS = EVENT_SCRIPT_ID_CONSTANTS;

// Calls `use` with the list of the script: the lists have different event
// classes, so the caller's code is generic.
template <class USE>
void with_ai_list(const CAMPAIGN& c, std::int32_t index, USE&& use) {
  // Each case compiles `use` for another list type, so its body must be valid for every list here,
  // not just for the one chosen at run time.
  switch (index) {
    case AI::garrison_script_id: use(must(c.master_garrison_event_list())); break;
    case AI::fortification_script_id: use(must(c.master_fortification_event_list())); break;
    case AI::offensive_script_id: use(must(c.master_offensive_event_list())); break;
    case AI::amphibious_script_id: use(must(c.master_amphibious_event_list())); break;
    case AI::transport_script_id: use(must(c.master_transport_event_list())); break;
    case AI::amphibious_minor_script_id: use(must(c.master_amphibious_minor_event_list())); break;
    case AI::transport_minor_script_id: use(must(c.master_transport_minor_event_list())); break;
    case AI::fleet_script_id: use(must(c.master_fleet_event_list())); break;
    case AI::purchase_script_id: use(must(c.master_purchase_event_list())); break;
    case AI::diplomacy_script_id: use(must(c.master_diplomacy_event_list())); break;
    case AI::research_script_id: use(must(c.master_research_event_list())); break;
    // An index without a case raises instead of doing nothing, so a new AI script needs its own
    // case before its list can be emptied or named.
    default: throw FAILURE("No AI script " + std::to_string(index));
  }
}

// The counterpart for the event scripts. Its indexes come from another set of constants than the
// AI ones, so an index means something only together with its SCRIPT_KIND.
template <class USE>
void with_event_list(const CAMPAIGN& c, std::int32_t index, USE&& use) {
  switch (index) {
    case EVENTS::convoy_script_id: use(must(c.convoy_event_list())); break;
    case EVENTS::resource_script_id: use(must(c.resource_event_list())); break;
    case EVENTS::supply_script_id: use(must(c.supply_event_list())); break;
    case EVENTS::unit_script_id: use(must(c.unit_event_list())); break;
    case EVENTS::free_unit_script_id: use(must(c.free_unit_event_list())); break;
    case EVENTS::partisan_script_id: use(must(c.partisan_event_list())); break;
    case EVENTS::territory_script_id: use(must(c.territory_event_list())); break;
    case EVENTS::annexation_script_id: use(must(c.annexation_event_list())); break;
    case EVENTS::surrender_script_id: use(must(c.surrender_event_list())); break;
    case EVENTS::war_entry_script_id: use(must(c.war_entry_event_list())); break;
    case EVENTS::activation_1_script_id: use(must(c.activation_1_event_list())); break;
    case EVENTS::activation_2_script_id: use(must(c.activation_2_event_list())); break;
    case EVENTS::activation_3_script_id: use(must(c.activation_3_event_list())); break;
    case EVENTS::naval_loop_script_id: use(must(c.naval_loop_event_list())); break;
    case EVENTS::victory_script_id: use(must(c.victory_event_list())); break;
    case EVENTS::popup_script_id: use(must(c.popup_event_list())); break;
    default: throw FAILURE("No event script " + std::to_string(index));
  }
}

template <class USE>
void with_list(const CAMPAIGN& campaign, SCRIPT_KIND kind, std::int32_t index, USE&& use) {
  // An ordinary if, so both branches are compiled for each `use`: a lambda has to fit the AI lists
  // and the event lists alike. Any kind other than ai is looked up among the event scripts.
  if (kind == SCRIPT_KIND::ai)
    with_ai_list(campaign, index, use);
  else
    with_event_list(campaign, index, use);
}

}  // namespace

void SCRIPT_EVENT_LISTS::wipe_out(CAMPAIGN& campaign, SCRIPT_KIND kind, std::int32_t index) {
  // auto& binds to the campaign's own list; taking it by value would aim the removal at a copy.
  // The const CAMPAIGN& of the lookup does not make the lists it hands out const.
  with_list(campaign, kind, index, [](auto& list) { list.wipe_out(); });
}

std::vector<std::string> SCRIPT_EVENT_LISTS::event_names(const CAMPAIGN& campaign, SCRIPT_KIND kind,
                                                         std::int32_t index) {
  std::vector<std::string> names;
  with_list(campaign, kind, index, [&names](const auto& list) {
    // List positions run from 1 to count: three events are read at 1, 2 and 3, and an empty list
    // gives no names.
    for (std::int32_t i = 1; i <= list.count(); ++i) names.push_back(must(list.i_th(i)).name());
  });
  return names;
}

}  // namespace qv7
