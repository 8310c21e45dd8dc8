/*
 * Checks the scripted events of a campaign and gives the first fault as a sentence, or an empty
 * string when it finds none. event_field_fault judges the plan, diplomacy, purchase and research
 * lists, then script_events_fault the remaining kinds. Both go through list_fault, which walks one
 * list, makes a fresh EVENT_FIELDS per event, and runs the common checks before the kind's own
 * callback. The checks share that object's single fault text, where the first one noted stays, so
 * their order decides what is reported. The campaign is only read.
 */
#include "game/turn/event_field_checks.hpp"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <type_traits>

#include "common/core/array.hpp"
#include "common/core/linked_list.hpp"
#include "common/core/map.hpp"
#include "common/model/activation_1_condition_event_struct.hpp"
#include "common/model/activation_1_event.hpp"
#include "common/model/activation_2_condition_event_struct.hpp"
#include "common/model/activation_2_event.hpp"
#include "common/model/activation_3_event.hpp"
#include "common/model/activation_event_struct.hpp"
#include "common/model/annexation_event.hpp"
#include "common/model/campaign.hpp"
#include "common/model/convoy_event.hpp"
#include "common/model/diplomacy_event.hpp"
#include "common/model/free_unit_event.hpp"
#include "common/model/map_position.hpp"
#include "common/model/naval_loop_event.hpp"
#include "common/model/partisan_event.hpp"
#include "common/model/plan_event.hpp"
#include "common/model/plan_id_constants.hpp"
#include "common/model/political_alignment_constants.hpp"
#include "common/model/popup_event.hpp"
#include "common/model/purchase_event.hpp"
#include "common/model/research_event.hpp"
#include "common/model/resource_event.hpp"
#include "common/model/supply_event.hpp"
#include "common/model/supply_event_struct.hpp"
#include "common/model/surrender_event.hpp"
#include "common/model/tactical_condition_event_struct.hpp"
#include "common/model/tactical_id_constants.hpp"
#include "common/model/territory_event.hpp"
#include "common/model/tile.hpp"
#include "common/model/unit.hpp"
#include "common/model/unit_event.hpp"
#include "common/model/unit_id_constants.hpp"
#include "common/model/variable_condition_event_struct.hpp"
#include "common/model/victory_event.hpp"
#include "common/model/war_entry_event.hpp"
#include "game/turn/rule_table_checks.hpp"

namespace qv7::game {

namespace {

using ALIGN = POLITICAL_ALIGNMENT_CONSTANTS;
using UNIT_ID = UNIT_ID_CONSTANTS;

// What the steps cast the repeated values of an event kind to.
enum class LISTED { nothing, positions, variable_conditions, condition_positions, supply_destinations };

// The first fault of one event, named "a <kind> event" in the text.
class EVENT_FIELDS {
 public:
  // The article follows the first letter: "an annexation event", "a plan event". The letter u is
  // left out of the set because "unit" takes "a". The campaign is kept by reference and must
  // outlive this object.
  EVENT_FIELDS(const CAMPAIGN& campaign, const char* kind)
      : campaign_(campaign), event_(std::string(std::strchr("aeio", kind[0]) ? "an " : "a ") + kind + " event") {}

  const std::string& fault() const { return fault_; }
  bool sound() const { return fault_.empty(); }

  // An empty text changes nothing, so the result of a range test can be passed in directly. Noting
  // a fault does not stop the checks that follow: each of them must still cope with missing data
  // itself, and what it notes later is dropped.
  void note(const std::string& fault) {
    if (fault_.empty()) fault_ = fault;
  }
  // A country the step looks up in the table; 0 (the sea) where it means
  // none.
  void country(const char* field, std::int32_t id, std::int32_t first = COUNTRY_ID_CONSTANTS::first_country_id) {
    note(out_of_range(of(field), id, first, COUNTRY_ID_CONSTANTS::last_country_id));
  }
  // A country the step looks up in the six major powers' own arrays.
  void major(const char* field, std::int32_t id) {
    // The upper bound is italy_id instead of last_country_id, so a minor country that passes
    // country() is refused here.
    note(out_of_range(of(field), id, COUNTRY_ID_CONSTANTS::first_country_id, COUNTRY_ID_CONSTANTS::italy_id));
  }
  void range(const char* field, std::int32_t value, std::int32_t first, std::int32_t last) {
    note(out_of_range(of(field), value, first, last));
  }
  // A required position, or an optional one when it is there.
  void position(const char* field, const ref<MAP_POSITION>& p, bool required) {
    // A missing optional position passes, but one that is present must lie on the map even when it
    // is optional.
    if (!p) {
      if (required) note(of(field) + " is missing");
    } else if (!campaign_.tile_map()->valid_position(p->x(), p->y())) {
      note(of(field) + " is off the map");
    }
  }
  template <class LIST>
  void positions(const char* field, const ref<LIST>& list, bool required = false) {
    // A missing list passes unless it is required, and returning here keeps the loop below from
    // reading through a null pointer.
    if (!list) {
      if (required) note(of(field) + " are missing");
      return;
    }
    // An empty required list is a fault, while an empty optional one passes. An empty entry in the
    // list is reported with the same words as a place off the map.
    if (required && list->is_empty()) note(of(field) + " are empty");
    for (const auto& p : list->items())
      if (!p || !campaign_.tile_map()->valid_position(p->x(), p->y())) note(of(field) + " name a place off the map");
  }
  void activation(const ref<ACTIVATION_EVENT_STRUCT>& activation) {
    // Returning the call to note leaves the method at once, because the next line reads through
    // the pointer.
    if (!activation) return note(of("activation") + " is missing");
    range("political direction", activation->alignment(), ALIGN::neutral_alignment, ALIGN::allied_alignment);
  }
  // Takes a plain vector so that it serves both a typed list's items and the single condition that
  // listed() hands over.
  void variable_conditions(const std::vector<ref<VARIABLE_CONDITION_EVENT_STRUCT>>& conditions) {
    for (const ref<VARIABLE_CONDITION_EVENT_STRUCT>& condition : conditions) {
      if (!condition) return note(of("variable conditions") + " hold an empty entry");
      country("country of a variable condition", condition->country_id());
    }
  }
  void condition_position(const ref<ACTIVATION_2_CONDITION_EVENT_STRUCT>& condition) {
    // The caller's loop goes on to the next entry after this return, but the text noted here stays
    // the reported one.
    if (!condition) return note(of("condition positions") + " hold an empty entry");
    position("condition position", condition->map_position(), true);
    range("side of a condition position", condition->alignment(), ALIGN::neutral_alignment, ALIGN::allied_alignment);
    // A condition position of no country in particular names 0.
    country("country of a condition position", condition->country_id(), COUNTRY_ID_CONSTANTS::sea_id);
  }
  template <class LIST>
  void condition_positions(const ref<LIST>& list) {
    // A missing list passes here. Where the list must exist, planning_conditions has already noted
    // its absence through present().
    if (list)
      for (const auto& condition : list->items()) condition_position(condition);
  }
  // The repeated values, each of the class the event's step casts it to.
  void listed(const ref<GAME_LIST<ref<ANY>>>& list, LISTED kind) {
    // Only the entries are judged here, so a missing list is no fault for any kind.
    if (!list || kind == LISTED::nothing) return;
    for (const ref<ANY>& item : list->items()) {
      switch (kind) {
        case LISTED::positions: {
          // The cast gives null both for an object of another class and for an empty entry, so the
          // one test below covers both and reports them alike. The same holds for the casts of the
          // other cases.
          const auto p = std::dynamic_pointer_cast<MAP_POSITION>(item);
          if (!p) return note(of("positions") + " hold an entry of another kind");
          position("position", p, true);
          break;
        }
        case LISTED::variable_conditions: {
          const auto condition = std::dynamic_pointer_cast<VARIABLE_CONDITION_EVENT_STRUCT>(item);
          if (!condition) return note(of("variable conditions") + " hold an entry of another kind");
          // Wraps the one condition in a vector of one element to reuse the country check.
          variable_conditions({condition});
          break;
        }
        case LISTED::condition_positions: {
          const auto condition = std::dynamic_pointer_cast<ACTIVATION_2_CONDITION_EVENT_STRUCT>(item);
          if (!condition) return note(of("condition positions") + " hold an entry of another kind");
          condition_position(condition);
          break;
        }
        case LISTED::supply_destinations: {
          const auto destination = std::dynamic_pointer_cast<SUPPLY_EVENT_STRUCT>(item);
          if (!destination) return note(of("destinations") + " hold an entry of another kind");
          position("destination", destination->map_position(), true);
          break;
        }
        // Not reached, since this kind returned before the loop; it makes the switch name every
        // value of LISTED.
        case LISTED::nothing: break;
      }
    }
  }
  // The conditions the computer's planning tests before it keeps a plan,
  // a purchase, a research or a diplomacy event.
  template <class LIST>
  void present(const char* field, const ref<LIST>& list) {
    // Tests only that the list exists; an empty list passes, as an event may have no conditions of
    // that sort.
    if (!list) note(of(field) + " are missing");
  }
  template <class EVENT>
  void planning_conditions(const EVENT& e) {
    // The five lists are first tested for existence, so a missing list is reported ahead of a bad
    // entry in another one. The event's own list() is judged at the end of this method as variable
    // conditions, which is why the callers give list_fault LISTED::nothing.
    present("variable conditions", e.list());
    present("friendly positions", e.friendly_position_list());
    present("tactical conditions", e.tactical_condition_list());
    present("activating positions", e.activate_list());
    present("cancelling positions", e.cancel_list());
    positions("friendly positions", e.friendly_position_list());
    // This test is needed although present() has looked at the same list: present() only notes the
    // fault and the method runs on.
    if (e.tactical_condition_list())
      for (const ref<TACTICAL_CONDITION_EVENT_STRUCT>& condition : e.tactical_condition_list()->items()) {
        if (!condition) return note(of("tactical conditions") + " hold an empty entry");
        position("tactical condition", condition->map_position(), true);
        range("kind of a tactical condition", condition->id(), TACTICAL_ID_CONSTANTS::tactical_any,
              TACTICAL_ID_CONSTANTS::tactical_sea);
      }
    condition_positions(e.activate_list());
    condition_positions(e.cancel_list());
    listed(e.list(), LISTED::variable_conditions);
  }
 private:
  // Builds the subject of a fault text: "goals" in a plan event gives "the goals of a plan event",
  // to which the checks add their verdict.
  std::string of(const char* field) const { return std::string("the ") + field + " of " + event_; }

  const CAMPAIGN& campaign_;
  std::string event_;
  std::string fault_;
};

// Every event of the list, its common fields and the kind's own.
template <class EVENT, class FIELDS>
std::string list_fault(const CAMPAIGN& c, const ref<GAME_LIST<ref<EVENT>>>& list, const char* kind, LISTED listed,
                       FIELDS&& fields) {
  // A missing list is a fault, but an empty one passes, because the loop does not run and the
  // empty text is returned.
  if (!list) return std::string("the ") + kind + " events are missing";
  for (const ref<EVENT>& event : list->items()) {
    if (!event) return std::string("the ") + kind + " events hold an empty event";
    EVENT_FIELDS check(c, kind);
    // A popup's or a resource event's country only picks the flag shown
    // beside its text.
    constexpr bool flag_only = std::is_same_v<EVENT, POPUP_EVENT> || std::is_same_v<EVENT, RESOURCE_EVENT>;
    // Decided when the template is compiled: an event class without country_id() skips this check
    // instead of failing to build. The lower bound is 0 for the flag-only kinds, so a popup of
    // country 0 passes where a territory event of country 0 is refused.
    if constexpr (requires { event->country_id(); })
      check.country("country", event->country_id(),
                    flag_only ? COUNTRY_ID_CONSTANTS::sea_id : COUNTRY_ID_CONSTANTS::first_country_id);
    check.listed(event->list(), listed);
    // Runs even when a common check has already noted a fault, so a callback may not assume that
    // the country or the listed values are good.
    fields(*event, check);
    // The walk ends at the first faulty event; later events of the list are not looked at.
    if (!check.sound()) return check.fault();
  }
  return {};
}

// Takes the base class, so one function serves each kind that has nothing beyond the common
// checks.
void no_fields(const GAME_EVENT&, EVENT_FIELDS&) {}

// The kind only changes the wording, so that a fault names the list it came from, as in "the
// garrison plan events are missing". The checks are the same for every plan list.
std::string plan_fault(const CAMPAIGN& c, const ref<GAME_LIST<ref<PLAN_EVENT>>>& list, const char* kind = "plan") {
  return list_fault(c, list, kind, LISTED::nothing, [](const PLAN_EVENT& e, EVENT_FIELDS& check) {
    check.range("kind", e.id(), PLAN_ID_CONSTANTS::garrison_plan, PLAN_ID_CONSTANTS::fleet_plan);
    // Goals are required: a plan with a missing or an empty goal list is refused.
    check.positions("goals", e.goal_position_list(), true);
    check.planning_conditions(e);
  });
}

std::string diplomacy_fault(const CAMPAIGN& c, const ref<GAME_LIST<ref<DIPLOMACY_EVENT>>>& list) {
  return list_fault(c, list, "diplomacy", LISTED::nothing, [](const DIPLOMACY_EVENT& e, EVENT_FIELDS& check) {
    // The default lower bound applies, so 0 is refused as a target.
    check.country("target country", e.diplomacy_id());
    check.planning_conditions(e);
  });
}

// A purchase or a research event: the planning's conditions only (the
// store refuses their tables short).
template <class EVENT>
std::string buying_fault(const CAMPAIGN& c, const ref<GAME_LIST<ref<EVENT>>>& list, const char* kind) {
  return list_fault(c, list, kind, LISTED::nothing,
                    [](const EVENT& e, EVENT_FIELDS& check) { check.planning_conditions(e); });
}

template <class EVENT>
void transfer(const EVENT& e, EVENT_FIELDS& check) {
  // Any country of the table may receive here, a minor included, unlike in major_receiver.
  check.country("receiving country", e.transfer_id());
}

// An annexing country becomes the occupier, units set free come under
// their receiver's control (a counter's colour is its controller, a major),
// and a convoy's receipts are counted in the majors' arrays: a major
// receives, as the editor's scripts allow.
template <class EVENT>
void major_receiver(const EVENT& e, EVENT_FIELDS& check) {
  check.major("receiving country", e.transfer_id());
}

std::string script_events_fault(const CAMPAIGN& c) {
  // The braced list is built in full before the loop starts, so every kind is checked even when an
  // early one has a fault. The loop then returns the first text that is not empty, which makes the
  // written order the order of precedence.
  for (const std::string& f : {
           list_fault(c, c.popup_event_list(), "popup", LISTED::nothing, no_fields),
           list_fault(c, c.annexation_event_list(), "annexation", LISTED::nothing, major_receiver<ANNEXATION_EVENT>),
           list_fault(c, c.territory_event_list(), "territory", LISTED::positions, transfer<TERRITORY_EVENT>),
           list_fault(c, c.free_unit_event_list(), "free unit", LISTED::nothing, major_receiver<FREE_UNIT_EVENT>),
           list_fault(c, c.surrender_event_list(), "surrender", LISTED::positions, transfer<SURRENDER_EVENT>),
           list_fault(c, c.partisan_event_list(), "partisan", LISTED::positions, no_fields),
           list_fault(c, c.resource_event_list(), "resource", LISTED::positions,
                      [](const RESOURCE_EVENT& e, EVENT_FIELDS& check) { check.positions("triggers", e.trigger_list()); }),
           list_fault(c, c.supply_event_list(), "supply", LISTED::supply_destinations,
                      [](const SUPPLY_EVENT& e, EVENT_FIELDS& check) {
                        // The source is optional: an event without one passes.
                        check.position("source", e.map_position(), false);
                      }),
           list_fault(c, c.unit_event_list(), "unit", LISTED::condition_positions,
                      [](const UNIT_EVENT& e, EVENT_FIELDS& check) {
                        check.position("destination", e.map_position(), true);
                        // An event without a unit list has no types to check and passes.
                        if (!e.unit_list()) return;
                        for (const ref<UNIT>& unit : e.unit_list()->items()) {
                          // Leaves the callback before the next line would read the type through
                          // an empty entry.
                          if (!unit) return check.note("the units of a unit event hold an empty entry");
                          // The arrival takes the type's cost and limit from tables
                          // that end at the partisans: no transports.
                          check.range("type of a unit", unit->id(), UNIT_ID::hq_id, UNIT_ID::partisans_id);
                        }
                      }),
           list_fault(c, c.convoy_event_list(), "convoy", LISTED::positions,
                      [](const CONVOY_EVENT& e, EVENT_FIELDS& check) {
                        // A convoy has more fields than the receiver, so the shared check is
                        // called from inside its own callback.
                        major_receiver(e, check);
                        // The share of the production carried, in percent, and a
                        // season's share of the load multiply what the convoy carries
                        // (in 64 bits). The player may raise the share up to the
                        // highest share, which has no upper bound.
                        if (e.max_percentage() < 0)
                          check.note("the highest share carried of a convoy event is " +
                                     std::to_string(e.max_percentage()) + ", at least 0 expected");
                        // The event's own highest share is the upper bound: with a highest share
                        // of 40, a share of 55 is refused. A negative highest share has been noted
                        // just above; max then keeps the bounds at 0 to 0 instead of reversing
                        // them, and the earlier text stays the one reported.
                        check.range("share carried", e.percentage(), 0, std::max(e.max_percentage(), 0));
                        // Seasons are numbered from 1, so the array is read at 1 to 4 and must
                        // hold four values.
                        for (std::int32_t season = 1; season <= 4; ++season)
                          check.range("share of a season", e.season_decrease_array()->item(season), 0, 100);
                        check.position("source", e.source_position(), true);
                        check.position("destination", e.destination_position(), true);
                      }),
           list_fault(c, c.naval_loop_event_list(), "naval loop", LISTED::positions,
                      [](const NAVAL_LOOP_EVENT& e, EVENT_FIELDS& check) {
                        // The finishes must exist but may be empty. Passing required to
                        // positions() would refuse an empty list as well.
                        check.present("finishes", e.finish_list());
                        check.positions("finishes", e.finish_list());
                      }),
           list_fault(c, c.war_entry_event_list(), "war entry", LISTED::variable_conditions,
                      [](const WAR_ENTRY_EVENT& e, EVENT_FIELDS& check) {
                        // The range starts at the Axis, so the neutral alignment, which an
                        // activation's direction may have, is refused as a side.
                        check.range("side", e.alignment(), ALIGN::axis_alignment, ALIGN::allied_alignment);
                      }),
           list_fault(c, c.activation_1_event_list(), "activation", LISTED::nothing,
                      [](const ACTIVATION_1_EVENT& e, EVENT_FIELDS& check) {
                        check.activation(e.activation());
                        // The return protects the next line, which reads the country through the
                        // condition.
                        if (!e.condition()) return check.note("the condition of an activation event is missing");
                        check.country("country of the condition", e.condition()->country_id());
                      }),
           list_fault(c, c.activation_2_event_list(), "activation", LISTED::condition_positions,
                      [](const ACTIVATION_2_EVENT& e, EVENT_FIELDS& check) {
                        check.activation(e.activation());
                        // This kind keeps its variable conditions in a list of their own, since
                        // its list() holds condition positions. A missing list passes.
                        if (e.variable_condition_list()) check.variable_conditions(e.variable_condition_list()->items());
                      }),
           list_fault(c, c.activation_3_event_list(), "activation", LISTED::variable_conditions,
                      [](const ACTIVATION_3_EVENT& e, EVENT_FIELDS& check) { check.activation(e.activation()); }),
           list_fault(c, c.victory_event_list(), "victory", LISTED::positions,
                      [](const VICTORY_EVENT& e, EVENT_FIELDS& check) {
                        // As for a war entry, a victory must belong to one of the two sides and
                        // not to the neutrals.
                        check.range("side", e.alignment(), ALIGN::axis_alignment, ALIGN::allied_alignment);
                      }),
       })
    if (!f.empty()) return f;
  return {};
}

}  // namespace

// All the planning lists are judged before the first text is looked at, and the earliest in the
// written order wins. A fault in plan_event_list is therefore reported ahead of one in a master
// list.
std::string event_field_fault(const CAMPAIGN& c) {
  // A new game against the computer merges the campaign's per-kind plan
  // lists into the master list: each is judged as the plans it will hold.
  for (const std::string& f : {plan_fault(c, c.plan_event_list()), plan_fault(c, c.master_plan_event_list()),
                               plan_fault(c, c.master_garrison_event_list(), "garrison plan"),
                               plan_fault(c, c.master_fortification_event_list(), "fortification plan"),
                               plan_fault(c, c.master_offensive_event_list(), "offensive plan"),
                               plan_fault(c, c.master_amphibious_event_list(), "amphibious plan"),
                               plan_fault(c, c.master_transport_event_list(), "transport plan"),
                               plan_fault(c, c.master_amphibious_minor_event_list(), "minor amphibious plan"),
                               plan_fault(c, c.master_transport_minor_event_list(), "minor transport plan"),
                               plan_fault(c, c.master_fleet_event_list(), "fleet plan"),
                               diplomacy_fault(c, c.diplomacy_event_list()),
                               diplomacy_fault(c, c.master_diplomacy_event_list()),
                               buying_fault(c, c.purchase_event_list(), "purchase"),
                               buying_fault(c, c.master_purchase_event_list(), "purchase"),
                               buying_fault(c, c.research_event_list(), "research"),
                               buying_fault(c, c.master_research_event_list(), "research")})
    if (!f.empty()) return f;
  // Reached only when the planning lists are without a fault, so one fault there keeps the script
  // events from being judged in this call.
  return script_events_fault(c);
}

}  // namespace qv7::game
