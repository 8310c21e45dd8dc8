// The convoy lists: which convoy events run this turn, which are set up
// but blocked, and their sea paths.
#include "common/core/failure.hpp"
#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "common/model/convoy_event.hpp"
#include "common/model/country.hpp"
#include "common/model/map_position.hpp"
#include "common/model/political_alignment_constants.hpp"
#include "common/model/resource.hpp"
#include "common/model/tile.hpp"
#include "common/store/object_store.hpp"
#include "game/turn/game_window.hpp"

namespace qv7::game {

namespace {
using ALIGN = POLITICAL_ALIGNMENT_CONSTANTS;

// The tests of a convoy event E, from sender C to receiver T, with source
// and destination tiles S and D.
struct CONVOY_TESTS {
  // The tests keep references only, so an instance must not outlive the game or the convoy. Both
  // handlers create one per event inside the loop body.
  GAME& rules;
  const CONVOY_EVENT& convoy;

  const CAMPAIGN& campaign() const { return *rules.campaign(); }
  const COUNTRY& country(std::int32_t id) const { return *campaign().country_array()->item(id); }
  const COUNTRY& sender() const { return country(convoy.country_id()); }
  const COUNTRY& receiver() const { return country(convoy.transfer_id()); }
  const ref<TILE>& tile(const MAP_POSITION& p) const { return campaign().tile_map()->item_at(p.x(), p.y()); }
  const ref<TILE>& source() const { return tile(*convoy.source_position()); }
  const ref<TILE>& destination() const { return tile(*convoy.destination_position()); }
  // A position without a resource yields -1, which fails the strength test for ports without a
  // separate null check.
  std::int32_t strength(const MAP_POSITION& p) const {
    const ref<RESOURCE>& resource = campaign().resource_map()->item_at(p.x(), p.y());
    return resource ? resource->strength() : -1;
  }
  // Asked only once the sender is known to have surrendered; both callers test that first and
  // short-circuit otherwise.
  std::int32_t occupier_alignment() const { return country(sender().occupier_id()).alignment(); }

  bool activation() const {
    return sender().activation() >= convoy.country_id_trigger() &&
           receiver().activation() >= convoy.transfer_id_trigger();
  }
  // A neutral receiver fails outright. A surrendered sender passes whatever its own alignment,
  // because not_cut_off then judges it by its occupier.
  bool same_side() const {
    const std::int32_t t = receiver().alignment();
    return (t == ALIGN::axis_alignment || t == ALIGN::allied_alignment) &&
           (sender().alignment() == t || sender().surrendered());
  }
  // A surrendered sender still delivers when its occupier is on the receiver's side, while a
  // surrendered receiver, or annexation of either country, ends the convoy.
  bool not_cut_off() const {
    return !receiver().surrendered() && !(sender().surrendered() && occupier_alignment() != receiver().alignment()) &&
           !receiver().annexed() && !sender().annexed();
  }
  bool own_ports() const {
    return source()->country_id() == convoy.country_id() && destination()->country_id() == convoy.transfer_id();
  }
  bool strong_ports() const {
    return strength(*convoy.source_position()) >= 5 && strength(*convoy.destination_position()) >= 5;
  }
  // An occupied source still counts when it is under neutral control, or when the sender has
  // surrendered to the receiver's side.
  bool source_held() const {
    return !rules.occupied_tile(source()) || source()->control_id() == COUNTRY_ID_CONSTANTS::neutral_id ||
           (sender().surrendered() && occupier_alignment() == receiver().alignment());
  }
  // Reads as "if surrendered, then occupied": a sender that still fights passes at once. Together
  // with source_held, a surrendered sender's port must have been taken over, not merely left
  // behind.
  bool surrendered_source_occupied() const { return !sender().surrendered() || rules.occupied_tile(source()); }
  bool destination_held() const {
    return !rules.occupied_tile(destination()) || destination()->control_id() == COUNTRY_ID_CONSTANTS::neutral_id;
  }
};

}  // namespace

// Rebuilds the list of running convoys and the list of their paths. Both are extended together, so
// the path at a given place belongs to the convoy at the same place. The naval connection map
// comes first because convoy_path reads it.
void GAME_WINDOW::handle_active_convoy_event_list() {
  try {
    GAME& rules = *game();
    rules.calculate_naval_connection_map(false);
    rules.active_convoy_event_list()->wipe_out();
    rules.active_convoy_event_path_list()->wipe_out();
    GAME_LIST<ref<CONVOY_EVENT>>& events = *rules.campaign()->convoy_event_list();
    events.start();
    // Walked by cursor because events may be removed on the way. After a removal there is no
    // forth, as the cursor then already stands on the next event.
    while (!events.after()) {
      // Held by its own reference, so the event stays valid after it leaves the campaign's list.
      const ref<CONVOY_EVENT> convoy = events.item();
      // An event without its flag is passed over before the drop rule, so it stays in the campaign
      // even when its type is 0.
      if (!convoy->flag()) {
        events.forth();
        continue;
      }
      const CONVOY_TESTS test{rules, *convoy};
      // The search in the list being built comes last and allows one running convoy per sender:
      // the first event in campaign order that passes wins.
      const bool active = test.activation() && test.same_side() && test.not_cut_off() && test.own_ports() &&
                          test.strong_ports() && test.source_held() && test.surrendered_source_occupied() &&
                          test.destination_held() && !active_convoy_event_list_has_convoy(convoy->country_id());
      if (active) {
        rules.active_convoy_event_list()->extend(convoy);
        rules.active_convoy_event_path_list()->extend(deep_twin(convoy_path(*convoy)));
      }
      // One-shot events leave the campaign: examined once, or run once.
      const bool drop = convoy->type() == 0 || (active && convoy->type() == 1);
      if (drop) {
        events.remove();
      } else {
        events.forth();
      }
    }
  } catch (...) {
    rescue("handle_active_convoy_event_list");
  }
}

// Lists convoys that are set up but cannot sail now. It must run after
// handle_active_convoy_event_list, whose result it uses to skip senders already running.
void GAME_WINDOW::handle_inactive_convoy_event_list() {
  try {
    GAME& rules = *game();
    rules.calculate_naval_connection_map(false);
    rules.inactive_convoy_event_list()->wipe_out();
    rules.inactive_convoy_event_path_list()->wipe_out();
    for (const ref<CONVOY_EVENT>& convoy : *rules.campaign()->convoy_event_list()) {
      if (!convoy->flag()) continue;
      const CONVOY_TESTS test{rules, *convoy};
      // Failing one of these three means there is no convoy to speak of, so the event appears in
      // neither list. Failing only the later tests means it is blocked.
      if (!test.same_side() || !test.not_cut_off() || !test.own_ports()) continue;
      // Each sender appears at most once across both lists, so a second blocked event of the same
      // sender is left out.
      if (active_convoy_event_list_has_convoy(convoy->country_id()) ||
          inactive_convoy_event_list_has_convoy(convoy->country_id()))
        continue;
      const bool blocked = !test.strong_ports() || !test.source_held() || !test.surrendered_source_occupied() ||
                           !test.destination_held() || !test.activation();
      if (!blocked) continue;
      rules.inactive_convoy_event_list()->extend(convoy);
      rules.inactive_convoy_event_path_list()->extend(deep_twin(convoy_path(*convoy)));
    }
  } catch (...) {
    rescue("handle_inactive_convoy_event_list");
  }
}

bool GAME_WINDOW::active_convoy_event_list_has_convoy(std::int32_t country_id) {
  try {
    for (const ref<CONVOY_EVENT>& convoy : *game()->active_convoy_event_list())
      if (convoy->country_id() == country_id) return true;
    return false;
  } catch (...) {
    rescue("active_convoy_event_list_has_convoy");
  }
}

bool GAME_WINDOW::inactive_convoy_event_list_has_convoy(std::int32_t country_id) {
  try {
    for (const ref<CONVOY_EVENT>& convoy : *game()->inactive_convoy_event_list())
      if (convoy->country_id() == country_id) return true;
    return false;
  } catch (...) {
    rescue("inactive_convoy_event_list_has_convoy");
  }
}

// Joins the source, the optional waypoints in the event's list and the destination into one path,
// leg by leg. Three waypoints give two legs. A leg that is skipped leaves a gap, so consecutive
// positions of the result need not be neighbours.
ref<LINKED_LIST<ref<MAP_POSITION>>> GAME_WINDOW::convoy_path(const CONVOY_EVENT& convoy) {
  GAME& rules = *game();
  std::vector<ref<MAP_POSITION>> waypoints{convoy.source_position()};
  if (convoy.list()) {
    for (const ref<ANY>& item : *convoy.list())
      if (auto position = std::dynamic_pointer_cast<MAP_POSITION>(item)) waypoints.push_back(position);
  }
  waypoints.push_back(convoy.destination_position());
  const MAP<std::int32_t>& sea = *rules.naval_connection_map();
  // Coordinates start at 0, so on a map 100 wide the border columns are 0 and 99.
  const auto on_border = [&](const MAP_POSITION& p) {
    return p.x() == 0 || p.y() == 0 || p.x() == rules.map_width() - 1 || p.y() == rules.map_height() - 1;
  };
  auto path = std::make_shared<LINKED_LIST<ref<MAP_POSITION>>>();
  for (std::size_t i = 0; i + 1 < waypoints.size(); ++i) {
    const ref<MAP_POSITION>& a = waypoints[i];
    const ref<MAP_POSITION>& b = waypoints[i + 1];
    // Ends with different values in the naval connection map are not joined by sea, so no path is
    // searched between them.
    if (sea.item_at(a->x(), a->y()) != sea.item_at(b->x(), b->y())) continue;
    // A leg from border to border is not searched either: the path breaks off at one edge and
    // resumes at the other.
    if (on_border(*a) && on_border(*b)) continue;
    // When the path already ends where this leg starts, that last position is taken off first, so
    // the joint is not stored twice once the leg is appended.
    if (!path->is_empty() && path->last()->x() == a->x() && path->last()->y() == a->y()) {
      path->finish();
      path->remove();
    }
    const ref<POSITION_LIST> leg = rules.calculate_shortest_path(a, b, rules.calculate_naval_convoy_path_list(a, b));
    for (const ref<MAP_POSITION>& p : *leg) path->extend(p);
  }
  return path;
}

// Rebuilds what is derived from the campaign. The convoy lists come first, active before inactive;
// both handlers leave the naval map calculated with false, so it is calculated again with true
// afterwards.
void GAME_WINDOW::calculate_loaded_rules_state() {
  GAME& rules = must(game());
  handle_active_convoy_event_list();
  handle_inactive_convoy_event_list();
  rules.calculate_naval_connection_map(true);
  rules.calculate_land_connection_map(false);
}

}  // namespace qv7::game
