// The computer opponent's primary plan assignment: the plans in force are
// recounted from the map, master plans whose conditions hold are put in
// force with their first units, the plans are topped up (or removed when
// they cannot be), and headquarters, rockets and air units are attached.
#include "common/model/country.hpp"
#include "common/model/country_id_constants.hpp"
#include "common/model/engineers.hpp"
#include "common/model/naval_loop.hpp"
#include "common/model/naval_loop_struct.hpp"
#include "common/model/options.hpp"
#include "common/model/plan_id_constants.hpp"
#include "common/model/political_alignment_constants.hpp"
#include "common/model/tile.hpp"
#include "common/model/unit_id_constants.hpp"
#include "common/store/object_store.hpp"
#include "game/opponent/plan_assignment_rules.hpp"
#include "game/turn/game_window_event_walk.hpp"

namespace qv7::game {

namespace {

using POSITIONS = LINKED_LIST<ref<MAP_POSITION>>;
using U = UNIT_ID_CONSTANTS;
using ALIGN = POLITICAL_ALIGNMENT_CONSTANTS;
using IDS = COUNTRY_ID_CONSTANTS;
using PLAN = PLAN_ID_CONSTANTS;

// Hands the map's units to plans in a fixed sequence of steps over the shared campaign state: the
// plan list, the map of plan entries, the waypoint map and the plans' own counts. Sizes are first
// rebuilt from nothing, then newly activated plans get their first units, all plans are topped up,
// and support units are counted and attached last. A plan's size is what it has and its initial
// size is what it wants; the searches stop adding when the two meet. Support units stay out of the
// sizes until the top-up is over, so they cannot hide a lack of fighting units.
class PRIMARY_ASSIGNMENT : public PLAN_ASSIGNMENT_RULES {
 public:
  using PLAN_ASSIGNMENT_RULES::PLAN_ASSIGNMENT_RULES;

  void recount();
  void initial_assignment(const ref<PLAN_EVENT>& plan, const PLAN_EVENT& master);
  void top_up();
  void recount_support_units();
  void attach_support_units();

 private:
  static const MAP_POSITION& goal(const PLAN_EVENT& plan) { return *plan.goal_position_list()->first(); }
  static const ref<MAP_POSITION>& goal_ref(const PLAN_EVENT& plan) { return plan.goal_position_list()->first(); }
  static const ref<MAP_POSITION>& last_goal_ref(const PLAN_EVENT& plan) { return plan.goal_position_list()->last(); }
  static const ref<MAP_POSITION>& friendly_ref(const PLAN_EVENT& plan) {
    return plan.friendly_position_list()->first();
  }
  static bool short_of_units(const PLAN_EVENT& plan) { return plan.size() < plan.initial_size(); }
  bool neutral_goal(const PLAN_EVENT& plan) const {
    return campaign.tile_map()->item_at(goal(plan).x(), goal(plan).y())->control_id() == IDS::neutral_id;
  }
  ref<POSITIONS> candidates(const ref<MAP_POSITION>& from) {
    return game.sorted_unit_distance_list_from_position(from, false);
  }
  bool embarks(const ref<MAP_POSITION>& e, const ref<MAP_POSITION>& target) {
    return game.calculate_nearest_transport_position(e, target, true, true) != nullptr;
  }
  // The transports of the country near from join the plan while it has room.
  void sea_search(const ref<PLAN_EVENT>& plan, const ref<MAP_POSITION>& from, std::int32_t kind, std::int32_t room,
                  bool waypoints);
  void garrison(const ref<PLAN_EVENT>& plan);
  void fortify(const ref<PLAN_EVENT>& plan, std::int32_t room);
  void build_up_offensive(const ref<PLAN_EVENT>& plan, std::int32_t room);
  // The land units near the friendly position that can board toward target.
  void embarking_land_search(const ref<PLAN_EVENT>& plan, const ref<MAP_POSITION>& target, std::int32_t room);
  void free_units_search(const ref<PLAN_EVENT>& plan, bool embark);
  bool support_search(const ref<PLAN_EVENT>& plan, std::int32_t kind, const POSITIONS& list, bool own_region_only,
                      const ref<MAP_POSITION>& region_of);
  void support_searches(const ref<PLAN_EVENT>& plan, bool headquarters_pass);
};

// Sizes and tactical values start from zero and grow again through add_entry_to_plan, so calling
// this twice does not double them. It must come before any search, because the searches compare
// size with the wanted number.
void PRIMARY_ASSIGNMENT::recount() {
  for (const ref<PLAN_EVENT>& plan : *campaign.plan_event_list()) {
    plan->set_size(0);
    plan->set_tactical_threat(0.0f);
    plan->set_tactical_defence(0.0f);
  }
  MAP<ref<PLAN_EVENT>>& plan_map = *campaign.plan_map();
  for (std::int32_t x = 0; x < game.map_width(); ++x)
    for (std::int32_t y = 0; y < game.map_height(); ++y) {
      const ref<UNIT>& unit = campaign.unit_map()->item_at(x, y);
      if (!unit) {
        // A cell without a unit may still hold the entry of one that moved or was lost; left
        // there, plan_at would report a plan for an empty place.
        if (plan_map.item_at(x, y)) plan_map.put_at(nullptr, x, y);
        continue;
      }
      // Held by value: clearing the cell below may drop the map's reference while the entry is
      // still in use.
      const ref<PLAN_EVENT> entry = plan_map.item_at(x, y);
      if (!entry) continue;
      const bool in_force = game.has_plan(entry);
      // A support unit whose plan is in force keeps its entry but is not counted yet;
      // recount_support_units does that after the top-up. An entry whose plan is no longer in
      // force is erased for either kind of unit, which frees the unit for other plans.
      if (!support_kind(unit->id()) && in_force)
        game.add_entry_to_plan(new_map_position(x, y), entry);
      else if (!in_force)
        plan_map.put_at(nullptr, x, y);
    }
  MAP<ref<GAME_LIST<ref<MAP_POSITION>>>>& waypoints = *campaign.waypoint_map();
  for (std::int32_t x = 0; x < game.map_width(); ++x)
    for (std::int32_t y = 0; y < game.map_height(); ++y)
      if (!campaign.unit_map()->item_at(x, y) && waypoints.item_at(x, y)) waypoints.put_at(nullptr, x, y);
  // Units at sea on a naval loop count for their plan, off the map.
  for (const ref<NAVAL_LOOP>& loop : *campaign.naval_loop_list())
    for (const ref<NAVAL_LOOP_STRUCT>& traveller : *loop->unit_list()) {
      if (!traveller->plan()) continue;
      // The traveller may refer to an object other than the one in the plan list. The stored plan
      // gets the count where it is found, otherwise the traveller's own object does. Only the size
      // grows, by 1 for each traveller, because there is no map cell to enter.
      const ref<PLAN_EVENT> stored = game.retrieve_plan(traveller->plan());
      PLAN_EVENT& plan = stored ? *stored : *traveller->plan();
      plan.set_size(plan.size() + 1);
    }
}

// Takes only units of the given kind that serve no plan, in the order of the distance list. A full
// plan does not end the loop, it just refuses the remaining entries. With waypoints set, each unit
// that joins also receives its own copy of the goal list on the waypoint map; the top-up passes
// false and leaves that map alone.
void PRIMARY_ASSIGNMENT::sea_search(const ref<PLAN_EVENT>& plan, const ref<MAP_POSITION>& from, std::int32_t kind,
                                    std::int32_t room, bool waypoints) {
  // The list is named in the loop header so that it lives as long as the loop; iterating over a
  // dereferenced temporary could leave the range dangling.
  for (const auto list = candidates(from); const ref<MAP_POSITION>& e : *list) {
    const ref<UNIT>& unit = unit_at(*e);
    if (!unit || unit->country_id() != plan->country_id() || unit->id() != kind) continue;
    if (plan->size() >= room || plan_at(*e)) continue;
    game.add_entry_to_plan(e, plan);
    if (waypoints) campaign.waypoint_map()->put_at(deep_twin(plan->goal_position_list()), e->x(), e->y());
  }
}

// Looks for engineers near the goal who are not already digging: a fortification start date or an
// existing fortify plan rules them out. Engineers serving another kind of plan can be taken, which
// is why the unit goes through take_over and not straight into add_entry_to_plan.
void PRIMARY_ASSIGNMENT::fortify(const ref<PLAN_EVENT>& plan, std::int32_t room) {
  const ref<MAP_POSITION>& g = goal_ref(*plan);
  for (const auto list = candidates(g); const ref<MAP_POSITION>& e : *list) {
    const LAND_UNIT* unit = land_unit_at(*e);
    if (!unit || unit->country_id() != plan->country_id() || unit->id() != U::engineers_id) continue;
    const auto* engineers = dynamic_cast<const ENGINEERS*>(unit);
    if (engineers && engineers->fortification_start_date()) continue;
    const ref<PLAN_EVENT>& there = plan_at(*e);
    if (there && there->id() == PLAN::fortify_plan) continue;
    if (plan->size() >= room || !same_region(*e, *g) || !city_guard(e, true)) continue;
    take_over(e, plan);
  }
}

// Unlike the searches for free units, this one may draw units out of other plans, as far as
// steal_allows permits for this plan's steal value. The callers set up the land connection map
// beforehand when the goal is neutral.
void PRIMARY_ASSIGNMENT::build_up_offensive(const ref<PLAN_EVENT>& plan, std::int32_t room) {
  const ref<MAP_POSITION>& g = goal_ref(*plan);
  for (const auto list = candidates(g); const ref<MAP_POSITION>& e : *list) {
    if (!own_land_unit(*e, plan->country_id()) || !steal_allows(plan_at(*e), plan->steal())) continue;
    if (plan->size() >= room || !same_region(*e, *g) || !city_guard(e, true)) continue;
    take_over(e, plan);
  }
}

void PRIMARY_ASSIGNMENT::embarking_land_search(const ref<PLAN_EVENT>& plan, const ref<MAP_POSITION>& target,
                                               std::int32_t room) {
  const ref<MAP_POSITION>& f = friendly_ref(*plan);
  for (const auto list = candidates(f); const ref<MAP_POSITION>& e : *list) {
    if (!own_land_unit(*e, plan->country_id()) || !steal_allows(plan_at(*e), plan->steal())) continue;
    // The boarding question comes before the room test on purpose: it rebuilds the land connection
    // map, so skipping it for a full plan would change the order of rebuilds that later steps see.
    if (!same_region(*e, *f) || !embarks(e, target)) continue;
    if (plan->size() >= room || !city_guard(e, true)) continue;
    take_over(e, plan);
  }
}

// Every friendly land unit on a goal position joins, unless it serves a
// plan that holds its units (ids 0 to 6, 10 to 13). A support unit only
// moves its entry: the recount of support units counts it once.
void PRIMARY_ASSIGNMENT::garrison(const ref<PLAN_EVENT>& plan) {
  for (const ref<MAP_POSITION>& g : *plan->goal_position_list()) {
    const LAND_UNIT* unit = land_unit_at(*g);
    if (!unit || !game.friendly_unit(unit_at(*g))) continue;
    // Held by value, since the cell is overwritten below while the old plan is still needed.
    const ref<PLAN_EVENT> there = plan_at(*g);
    if (there) {
      const std::int32_t id = there->id();
      if (id <= PLAN::build_up_transport_minor_plan ||
          (id >= PLAN::amphibious_plan && id <= PLAN::transport_minor_plan))
        continue;
    }
    const ref<MAP_POSITION> p = new_map_position(g->x(), g->y());
    if (support_kind(unit->id())) {
      // The map gets the plan object stored in the list, not necessarily the one passed in. The
      // size stays untouched here, otherwise the later support recount would add the unit a second
      // time.
      campaign.plan_map()->put_at(game.retrieve_plan(plan), p->x(), p->y());
      continue;
    }
    if (there) {
      // The losing plan's wanted number drops with the unit, for example from 5 to 4, so that
      // short_of_units does not read the departure as a gap.
      there->set_initial_size(there->initial_size() - 1);
      // Removal comes before the new entry. Should the old plan be this very plan, the recount has
      // already counted the unit, and adding it without removing it would count it twice.
      game.remove_entry_from_plan(p);
    }
    game.add_entry_to_plan(p, plan);
  }
}

// Gives a freshly activated plan its first units. The wanted number n is read from the master,
// because the copy's own size was reset to 0 and now counts units. Falling short of n has no
// consequence here: the top-up that follows searches once more and then removes the build-up and
// fortify plans that are still short.
void PRIMARY_ASSIGNMENT::initial_assignment(const ref<PLAN_EVENT>& plan, const PLAN_EVENT& master) {
  const std::int32_t n = master.size();
  switch (plan->id()) {
    case PLAN::garrison_plan:
      garrison(plan);
      return;
    case PLAN::fortify_plan:
      fortify(plan, n);
      break;
    case PLAN::build_up_offensive_plan: {
      const bool neutral = neutral_goal(*plan);
      // For a neutral goal the land connection map is built with true during the search and put
      // back with false afterwards; without the second call, the plans handled next would work on
      // the wrong map.
      if (neutral) game.calculate_land_connection_map(true);
      build_up_offensive(plan, n);
      plan->set_initial_size(n);
      if (neutral) game.calculate_land_connection_map(false);
      return;
    }
    case PLAN::build_up_amphibious_plan:
    case PLAN::build_up_amphibious_minor_plan:
      // Both searches share the one limit n. With n at 6 and two sea units found, at most four
      // land units can still join; the sea units come first so that they are not crowded out.
      sea_search(plan, last_goal_ref(*plan), 15, n, true);
      embarking_land_search(plan, last_goal_ref(*plan), n);
      break;
    case PLAN::build_up_transport_plan:
    case PLAN::build_up_transport_minor_plan:
      sea_search(plan, goal_ref(*plan), 14, n, true);
      embarking_land_search(plan, goal_ref(*plan), n);
      break;
    case PLAN::build_up_fleet_plan:
      // Ships are taken by the id range from battleship to sub and only when they serve no plan;
      // neither region nor boarding is asked.
      for (const auto list = candidates(friendly_ref(*plan)); const ref<MAP_POSITION>& e : *list) {
        const ref<UNIT>& unit = unit_at(*e);
        if (!unit || unit->country_id() != plan->country_id() || unit->id() < U::battleship_id ||
            unit->id() > U::sub_id)
          continue;
        if (plan->size() >= n || plan_at(*e)) continue;
        game.add_entry_to_plan(e, plan);
        campaign.waypoint_map()->put_at(deep_twin(plan->goal_position_list()), e->x(), e->y());
      }
      break;
    default:
      return;
  }
  plan->set_initial_size(n);
}

// Offensive, defensive and the active sea-borne plans add free units only.
void PRIMARY_ASSIGNMENT::free_units_search(const ref<PLAN_EVENT>& plan, bool embark) {
  // Embarking units gather around the friendly position, the others around the first goal; the
  // region test below uses the same starting point.
  const ref<MAP_POSITION>& from = embark ? friendly_ref(*plan) : goal_ref(*plan);
  for (const auto list = candidates(from); const ref<MAP_POSITION>& e : *list) {
    if (!own_land_unit(*e, plan->country_id())) continue;
    if (embark) {
      // The boarding search rebuilds the land connection map, so it is asked
      // in its place in the order, also once the plan is full.
      if (plan_at(*e) || !same_region(*e, *from) || !embarks(e, last_goal_ref(*plan))) continue;
      if (!short_of_units(*plan) || !city_guard(e, true)) continue;
    } else if (!short_of_units(*plan) || plan_at(*e) || !same_region(*e, *from)) {
      continue;
    }
    // Both branches let through only units without a plan, so there is no earlier entry to undo
    // and take_over is not needed.
    game.add_entry_to_plan(e, plan);
  }
}

// Fills the plans in force up to their initial size and drops those that must be complete but are
// not. Fortify and build-up plans are put to that test; garrison, offensive, defensive and active
// sea-borne plans stay in force even when short.
void PRIMARY_ASSIGNMENT::top_up() {
  GAME_LIST<ref<PLAN_EVENT>>& plans = *campaign.plan_event_list();
  std::int32_t i = 1;
  // An index is used because plans are removed during the walk, and the count is read again on
  // each pass. Of three plans, removing the second moves the third to place 2, so i must stay at
  // 2.
  while (i <= plans.count()) {
    // Held by value so that the plan stays valid after remove_plan takes it out of the list.
    const ref<PLAN_EVENT> plan = plans.i_th(i);
    bool removal_test = false;
    switch (plan->id()) {
      case PLAN::garrison_plan:
        garrison(plan);
        break;
      case PLAN::fortify_plan:
        fortify(plan, plan->initial_size());
        removal_test = true;
        break;
      case PLAN::build_up_offensive_plan: {
        const bool neutral = neutral_goal(*plan);
        if (neutral) game.calculate_land_connection_map(true);
        build_up_offensive(plan, plan->initial_size());
        if (short_of_units(*plan)) {
          game.remove_plan(plan);
          // This way out bypasses the common end of the loop, so it has to restore the connection
          // map itself before continuing.
          if (neutral) game.calculate_land_connection_map(false);
          continue;
        }
        if (neutral) game.calculate_land_connection_map(false);
        break;
      }
      case PLAN::build_up_amphibious_plan:
      case PLAN::build_up_amphibious_minor_plan:
        // The limit is now the plan's own initial size, set when it was activated, and units that
        // join here get no waypoints.
        sea_search(plan, last_goal_ref(*plan), 15, plan->initial_size(), false);
        embarking_land_search(plan, last_goal_ref(*plan), plan->initial_size());
        removal_test = true;
        break;
      case PLAN::build_up_transport_plan:
      case PLAN::build_up_transport_minor_plan:
        sea_search(plan, goal_ref(*plan), 14, plan->initial_size(), false);
        embarking_land_search(plan, goal_ref(*plan), plan->initial_size());
        removal_test = true;
        break;
      case PLAN::build_up_fleet_plan:
        // Ships are bounded by the neighbouring ids, above bombers and below partisans, and join
        // without waypoints.
        for (const auto list = candidates(friendly_ref(*plan)); const ref<MAP_POSITION>& e : *list) {
          const ref<UNIT>& unit = unit_at(*e);
          if (!unit || unit->country_id() != plan->country_id() || unit->id() <= U::bombers_id ||
              unit->id() >= U::partisans_id)
            continue;
          if (!short_of_units(*plan) || plan_at(*e)) continue;
          game.add_entry_to_plan(e, plan);
        }
        removal_test = true;
        break;
      case PLAN::offensive_plan:
      case PLAN::defensive_plan:
        free_units_search(plan, false);
        break;
      case PLAN::amphibious_plan:
      case PLAN::transport_plan:
      case PLAN::amphibious_minor_plan:
      case PLAN::transport_minor_plan:
        free_units_search(plan, true);
        break;
      default:
        break;
    }
    // A removed plan's successor now stands at i.
    if (removal_test && short_of_units(*plan)) {
      game.remove_plan(plan);
      continue;
    }
    ++i;
  }
}

// Completes the count that recount left open. It has to wait for the top-up: a plan with 3 of 4
// fighting units and one support unit would otherwise show 4 and pass as full. The plan is checked
// again because the top-up may have removed it.
void PRIMARY_ASSIGNMENT::recount_support_units() {
  for (std::int32_t x = 0; x < game.map_width(); ++x)
    for (std::int32_t y = 0; y < game.map_height(); ++y) {
      const UNIT* unit = campaign.unit_map()->item_at(x, y).get();
      if (!unit || !support_kind(unit->id())) continue;
      const ref<PLAN_EVENT> entry = campaign.plan_map()->item_at(x, y);
      if (entry && game.has_plan(entry)) game.add_entry_to_plan(new_map_position(x, y), entry);
    }
}

// Attaches the nearest suitable unit of the kind; the plan it came from
// keeps its counts.
bool PRIMARY_ASSIGNMENT::support_search(const ref<PLAN_EVENT>& plan, std::int32_t kind, const POSITIONS& list,
                                        bool own_region_only, const ref<MAP_POSITION>& region_of) {
  // The list is ordered by distance, so the first unit that passes the tests is the nearest one,
  // and the search ends with it.
  for (const ref<MAP_POSITION>& e : list) {
    const LAND_UNIT* unit = land_unit_at(*e);
    if (!unit || !game.friendly_unit(unit_at(*e)) || unit->id() != kind) continue;
    if (unit->country_id() != plan->country_id() || !city_guard(e, false)) continue;
    if (!steal_allows(plan_at(*e), plan->steal())) continue;
    if (own_region_only && !same_region(*e, *region_of)) continue;
    game.add_entry_to_plan(e, plan);
    return true;
  }
  return false;
}

// Decides which kinds of support a plan is served with and searches for at most one unit of each
// kind it lacks. Plans without any units get nothing in either pass.
void PRIMARY_ASSIGNMENT::support_searches(const ref<PLAN_EVENT>& plan, bool headquarters_pass) {
  const std::int32_t id = plan->id();
  const bool sea_borne = id == PLAN::build_up_amphibious_plan || id == PLAN::build_up_transport_plan ||
                         id == PLAN::amphibious_plan || id == PLAN::transport_plan;
  if (headquarters_pass) {
    // The minor sea-borne plans are not part of sea_borne, so they get no headquarters.
    if (id != PLAN::build_up_offensive_plan && !sea_borne) return;
    if (plan->size() == 0 || game.plan_has_unit_type(plan, U::hq_id)) return;
    // Sea-borne plans look around their friendly position, where the troops gather. The same
    // position also sets the region the headquarters must be in, so one on the goal's side of the
    // water does not qualify.
    const ref<MAP_POSITION>& from = id == PLAN::build_up_offensive_plan ? goal_ref(*plan) : friendly_ref(*plan);
    support_search(plan, 0, *candidates(from), true, from);
    return;
  }
  const ref<MAP_POSITION>& g = goal_ref(*plan);
  ref<POSITIONS> list;
  // The distance list is built by the first run that needs it and reused by the others, since all
  // three start from the same goal; a plan that needs nothing never pays for it.
  const auto run = [&](std::int32_t kind, bool served, bool any_region) {
    if (!served || plan->size() == 0 || game.plan_has_unit_type(plan, kind)) return;
    if (!list) list = candidates(g);
    support_search(plan, kind, *list, !any_region, g);
  };
  // Land offensives take this kind only from the goal's region, sea-borne plans from any region.
  run(5, id == PLAN::build_up_offensive_plan || sea_borne, sea_borne);
  const bool air_served = id == PLAN::build_up_offensive_plan || id == PLAN::build_up_amphibious_plan ||
                          id == PLAN::build_up_amphibious_minor_plan || id == PLAN::amphibious_plan ||
                          id == PLAN::amphibious_minor_plan;
  // For this kind and the next, only the two amphibious build-ups may reach across regions; the
  // active amphibious plans are limited to the goal's region.
  run(7, air_served, id == PLAN::build_up_amphibious_plan || id == PLAN::build_up_amphibious_minor_plan);
  run(8, air_served, id == PLAN::build_up_amphibious_plan || id == PLAN::build_up_amphibious_minor_plan);
}

void PRIMARY_ASSIGNMENT::attach_support_units() {
  // The headquarters pass covers all plans before the second pass begins, so no plan gets its
  // other support ahead of another plan's headquarters.
  for (const bool headquarters_pass : {true, false}) {
    // Sorted anew for each pass, because units attached in the first pass have changed the sizes.
    const ref<PLAN_LIST> by_size = game.sorted_plan_list_by_size(campaign.plan_event_list());
    for (const ref<PLAN_EVENT>& plan : *by_size) {
      const bool neutral = plan->id() == PLAN::build_up_offensive_plan && neutral_goal(*plan);
      if (neutral) game.calculate_land_connection_map(true);
      support_searches(plan, headquarters_pass);
      if (neutral) game.calculate_land_connection_map(false);
    }
  }
}

}  // namespace

// Runs the whole assignment for the computer's side. The recount must come first, since the
// activation tests and searches look at plans and their entries, and the single assignment object
// serves both the walk and the steps after it.
void GAME_WINDOW::handle_plan_primary_assignment() {
  try {
    GAME& rules = *game();
    CAMPAIGN& campaign = *rules.campaign();
    // Plans are handed out and no unit moves: the enemy's reach around the
    // places asked about again and again is worked out once.
    const GAME::REACH_MEMO_SCOPE remembered(rules);
    PRIMARY_ASSIGNMENT assignment(rules);
    assignment.recount();
    const bool axis_ai = rules.options()->axis_ai();
    walk_event_list(
        *campaign.master_plan_event_list(),
        [&](PLAN_EVENT& master) {
          // The rule checks below need the shared pointer and not the plain reference, so it is
          // fetched from the list's current item.
          const ref<PLAN_EVENT> p = rules.campaign()->master_plan_event_list()->item();
          const COUNTRY& country = country_of(master.country_id());
          if (country.alignment() != (axis_ai ? ALIGN::axis_alignment : ALIGN::allied_alignment)) return false;
          // A plan without a goal or a friendly position cannot be carried out.
          if (!master.goal_position_list() || master.goal_position_list()->is_empty() ||
              !master.friendly_position_list() || master.friendly_position_list()->is_empty())
            return false;
          // Garrison plans are exempt from the has_active_plan test; the other kinds are turned
          // away by either check.
          if (rules.has_plan(p) || (master.id() != PLAN::garrison_plan && rules.has_active_plan(p))) return false;
          const MAP_POSITION& g = *master.goal_position_list()->first();
          const ref<TILE>& goal_tile = campaign.tile_map()->item_at(g.x(), g.y());
          const std::int32_t k = master.id();
          if (country.surrendered() || country.annexed() || !date_reached(master.date())) return false;
          if (rules.plan_friendly_position_failure(p) || rules.plan_variable_condition_failure(p) ||
              rules.plan_tactical_condition_failure(p) || rules.plan_position_activate_failure(p) ||
              rules.plan_position_cancel_failure(p) || rules.plan_size_failure(p))
            return false;
          // Fortifying requires a friendly goal tile that holds no resource.
          if (k == PLAN::fortify_plan &&
              (!rules.friendly_tile(goal_tile) || rules.has_resource(master.goal_position_list()->first())))
            return false;
          const bool at_war = country.activation() == ALIGN::full_activation;
          if ((k == PLAN::build_up_offensive_plan || k == PLAN::build_up_amphibious_plan ||
               k == PLAN::build_up_amphibious_minor_plan) &&
              !at_war)
            return false;
          if (k == PLAN::build_up_transport_plan || k == PLAN::build_up_transport_minor_plan) {
            // This is the country the goal tile belongs to, not the one controlling it. The id
            // range is checked before country_of is called, because the tile may carry an id that
            // is no country's.
            const std::int32_t owner = goal_tile->country_id();
            const bool owner_at_war = owner >= IDS::first_country_id && owner <= IDS::last_country_id &&
                                      country_of(owner).activation() == ALIGN::full_activation;
            if (!at_war || !(owner_at_war || (COUNTRY_ID_CONSTANTS::is_major_country_id(master.country_id()) &&
                                              owner == master.country_id())))
              return false;
          }
          // Higher difficulty opens higher plan levels: at difficulty 1, masters up to level 3 are
          // allowed.
          return master.level() <= rules.options()->difficulty() + 2;
        },
        [&](PLAN_EVENT& master) {
          show_event_message(master.popup(), master.country_id(), 2000);
          // The plan in force is a deep copy, so wiping its activation list and resetting its size
          // leave the master as it was, with the wanted number still readable.
          const ref<PLAN_EVENT> plan = deep_twin(campaign.master_plan_event_list()->item());
          // The copy enters the list before units are assigned, because garrison looks it up there
          // through retrieve_plan.
          campaign.plan_event_list()->extend(plan);
          plan->activate_list()->wipe_out();
          plan->set_size(0);
          assignment.initial_assignment(plan, master);
        });
    assignment.top_up();
    // Counting precedes attaching: attached units are counted as they join, and a recount
    // afterwards would find their map entries and count them again.
    assignment.recount_support_units();
    assignment.attach_support_units();
  } catch (...) {
    rescue("handle_plan_primary_assignment");
  }
}

}  // namespace qv7::game
