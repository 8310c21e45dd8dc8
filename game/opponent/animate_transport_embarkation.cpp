// Embarkation: land units of the computer opponent's amphibious and sea
// transport plans board ship in a friendly port next to them, after a ship
// in the way has been moved aside.
#include "common/core/failure.hpp"
#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "common/model/country.hpp"
#include "common/model/engineers.hpp"
#include "common/model/fog_of_war_constants.hpp"
#include "common/model/land_unit.hpp"
#include "common/model/options.hpp"
#include "common/model/paratroops.hpp"
#include "common/model/plan_event.hpp"
#include "common/model/plan_id_constants.hpp"
#include "common/model/political_alignment_constants.hpp"
#include "common/model/replay_id_constants.hpp"
#include "common/model/tile.hpp"
#include "common/model/type_id_constants.hpp"
#include "common/model/unit_id_constants.hpp"
#include "common/model/weather.hpp"
#include "common/store/object_store.hpp"
#include "game/opponent/animate_transport.hpp"

namespace qv7::game {

namespace {
using U = UNIT_ID_CONSTANTS;
using TYPE = TYPE_ID_CONSTANTS;
using ALIGN = POLITICAL_ALIGNMENT_CONSTANTS;
using PLAN = PLAN_ID_CONSTANTS;
using FOG = FOG_OF_WAR_CONSTANTS;
using REPLAY = REPLAY_ID_CONSTANTS;

// Build-up plans count as well as running ones, so a unit can board while its plan is still
// gathering. An id outside the family asked for gives false, and embark then passes the unit over.
bool serves(bool amphibious, std::int32_t plan_id) {
  return amphibious ? (plan_id == PLAN::build_up_amphibious_plan || plan_id == PLAN::build_up_amphibious_minor_plan ||
                       plan_id == PLAN::amphibious_plan || plan_id == PLAN::amphibious_minor_plan)
                    : (plan_id == PLAN::build_up_transport_plan || plan_id == PLAN::build_up_transport_minor_plan ||
                       plan_id == PLAN::transport_plan || plan_id == PLAN::transport_minor_plan);
}

}  // namespace

// Restricts tiles of the mixed land and water type alone; a tile of another type passes without a
// look at its owner or at what stands there. Callers therefore pick free tiles next to the port
// first and use this test to narrow them down.
bool ANIMATE_TRANSPORT::usable_boarding_tile(const UNIT& unit, const ref<MAP_POSITION>& position) {
  const CAMPAIGN& campaign = *game_->campaign();
  const TILE& tile = *campaign.tile_map()->item_at(position->x(), position->y());
  if (tile.type_id() != TYPE::land_and_water_type_id) return true;
  if (tile.country_id() == unit.country_id()) return true;
  // On another country's tile both countries must be fully activated: a fully active unit is
  // refused by a partly active owner, and the other way round.
  return campaign.country_array()->item(tile.country_id())->activation() == ALIGN::full_activation &&
         campaign.country_array()->item(unit.country_id())->activation() == ALIGN::full_activation;
}

// Tries the port first, then the tiles around it, and sends at most one ship away. True means that
// a ship with somewhere to go was told to move, not that a tile is now free, so embark looks for a
// boarding tile again afterwards. False means no candidate qualified, and embark then gives up on
// the unit.
bool ANIMATE_TRANSPORT::bump_from_port(const ref<MAP_POSITION>& port) {
  GAME& rules = *game_;
  CAMPAIGN& campaign = *rules.campaign();
  const ref<POSITION_LIST> excluded = std::make_shared<POSITION_LIST>();
  std::vector<ref<MAP_POSITION>> candidates{port};
  const ref<POSITION_LIST> around = rules.adjacent_tile_type_list(port, 2, 2, false);
  for (const ref<MAP_POSITION>& p : around->items()) candidates.push_back(p);
  for (const ref<MAP_POSITION>& from : candidates) {
    const ref<UNIT> ship = campaign.unit_map()->item_at(from->x(), from->y());
    // A ship without action points could not make the move, and a land unit in the port is not a
    // ship to push aside.
    if (!ship || ship->action_points() == 0 || !rules.friendly_unit(ship) || ship->type_id() == TYPE::land_type_id)
      continue;
    // A ship without a plan may be moved, and so may a warship with one; the two tests below
    // protect transports under a plan. For example, a transport under build_up_transport_plan with
    // a build length of 2 makes room, but with a length of 0, or under transport_plan, it stays
    // where it is.
    const PLAN_EVENT* plan = campaign.plan_map()->item_at(from->x(), from->y()).get();
    // Transports of a build-up still waiting for their turn may make room.
    if (ship->id() == U::transport_id && plan != nullptr &&
        !(plan->id() == PLAN::build_up_transport_plan && plan->build_length() != 0))
      continue;
    if (ship->id() == U::amphibious_transport_id && plan != nullptr &&
        !(plan->id() == PLAN::build_up_amphibious_plan && plan->build_length() != 0))
      continue;
    // The range is measured from the ship's own tile, not from the port, because the candidate may
    // be one of the neighbours. Without a bump position the next candidate gets its chance.
    const ref<MAP_POSITION> bump =
        rules.calculate_nearest_unit_bump_position(from, rules.calculate_unit_movement_range_list(ship, from, excluded));
    if (!bump) continue;
    const ref<MAP_POSITION> end = landing_phase_move(ship, from, bump, LANDING_REACTION::naval, nullptr);
    // A null end means the ship did not move, so its plan entry stays untouched. A set end without
    // a unit on it means that the ship was lost there.
    if (end && rules.has_unit(end)) {
      // The plan entry and the route go along with the ship.
      move_plan_entries(*from, *end);
    } else if (end) {
      // Sunk by a hidden enemy: the ship leaves its plan.
      leave_plan_at(from);
      clear_plan_entries(*from);
    }
    return true;
  }
  return false;
}

// Shared by both embarkation phases; the kind selects the plan family, the campaign switch, the
// replay record and the text. Each land unit has to pass the filters first, then gets a port next
// to it and a boarding tile in or beside that port, and finally hands its plan entry over to the
// tile it boards on.
void ANIMATE_TRANSPORT::embark(const EMBARKATION_KIND& kind) {
  GAME& rules = *game_;
  CAMPAIGN& campaign = *rules.campaign();
  const bool fog = rules.options()->fog_of_war();
  start_thinking();
  const bool allowed = kind.amphibious ? campaign.amphibious_transports() : campaign.transports();
  // The positions are copied out, because the list returned by the call may not outlive this
  // statement. The units are read again for each position, as earlier embarkations in the same
  // walk change the map.
  const std::vector<ref<MAP_POSITION>> walk = must(rules.sorted_offensive_land_unit_list()).items();
  for (const ref<MAP_POSITION>& position : walk) {
    const std::int32_t x = position->x();
    const std::int32_t y = position->y();
    const ref<UNIT> unit = campaign.unit_map()->item_at(x, y);
    auto* land = dynamic_cast<LAND_UNIT*>(unit.get());
    const ref<PLAN_EVENT> plan = campaign.plan_map()->item_at(x, y);
    if (!allowed || !plan || !serves(kind.amphibious, plan->id())) continue;
    if (land == nullptr || !rules.friendly_unit(unit)) continue;
    // Engineers with a fortification start date are at work, and boarding would take them away
    // from it.
    if (const auto* engineers = dynamic_cast<const ENGINEERS*>(land);
        engineers != nullptr && engineers->fortification_start_date())
      continue;
    if (const auto* paratroops = dynamic_cast<const PARATROOPS*>(land); paratroops != nullptr && paratroops->prepared())
      continue;
    // The zone number is tested against 0 before it serves as an index, so a tile with 0 does no
    // lookup and never holds a unit back.
    if (rules.options()->weather()) {
      const std::int32_t zone = campaign.weather_map()->item_at(x, y);
      if (zone != 0 && campaign.weather_zone_list()->i_th(zone)->zone() == 1) continue;
    }
    // The strength limit is strict: a unit of strength 5 stays ashore, one of strength 6 may
    // board.
    if (unit->action_points() == 0 || land->unloaded() || unit->strength() <= 5) continue;
    // Ids up to and including tank_group_id may board; above that, partisans are the one
    // exception.
    if (unit->id() > U::tank_group_id && unit->id() != U::partisans_id) continue;
    // Asks with the same arguments as the position lookup further down, so that the port is known
    // to exist before it is used.
    if (!rules.adjacent_resource_type(position, 1, 0, 5, false)) continue;
    // The cost of an operational move is the threshold; nothing is paid.
    if (campaign.country_array()->item(unit->control_id())->mpp() < operational_move_cost(*unit)) continue;

    const ref<MAP_POSITION> port = rules.adjacent_resource_type_position(position, 1, 0, 5, false);
    // Runs when called, not here, so it sees the map as it is after a ship has been moved aside.
    // The port is preferred to the tiles around it.
    auto boarding_position = [&]() -> ref<MAP_POSITION> {
      if (!rules.has_unit(port)) return port;
      const ref<POSITION_LIST> free_water = rules.adjacent_empty_tile_list(port, 2, 2, true);
      for (const ref<MAP_POSITION>& p : free_water->items())
        if (usable_boarding_tile(*unit, p)) return new_map_position(p->x(), p->y());
      return nullptr;
    };
    // First finds out whether there is room without touching anything, so that a ship is pushed
    // aside only when neither the port nor a free tile beside it will do.
    bool room = !rules.has_unit(port) && usable_boarding_tile(*unit, port);
    if (!room) {
      const ref<POSITION_LIST> free_water = rules.adjacent_empty_tile_list(port, 2, 2, true);
      for (const ref<MAP_POSITION>& p : free_water->items())
        if (usable_boarding_tile(*unit, p)) {
          room = true;
          break;
        }
    }
    if (!room && !bump_from_port(port)) continue;
    const ref<MAP_POSITION> boarding = boarding_position();
    // The ship moved aside may have left no tile the unit can use.
    if (!boarding) continue;

    const MAP<std::int32_t>& hidden = *campaign.ai_fog_of_war_map();
    // Under fog the text is held back when both ends are hidden; one visible end is enough to show
    // it. It then names the transport type instead of the unit's own label.
    if (!(fog && hidden.item_at(x, y) == FOG::fog_hidden &&
          hidden.item_at(boarding->x(), boarding->y()) == FOG::fog_hidden))
      draw_working_text_to_screen(localized_text("#TRANSPORT=") + kind.tag +
                                  (fog ? unit_names()->item(kind.transport_id) : unit_label(*unit)) +
                                  " -> ");
    play_phase_record(kind.record_type, position, boarding);
    const auto& plans = campaign.plan_map();
    // The entry is copied to the boarding tile before the old one is cleared; the other way round
    // the plan would be lost.
    plans->put_at(plans->item_at(x, y), boarding->x(), boarding->y());
    plans->put_at(nullptr, x, y);
    const ref<PLAN_EVENT>& boarded = plans->item_at(boarding->x(), boarding->y());
    // The route starts as a copy of the plan's goals. Sailing later strikes waypoints from the
    // route, and with a shared list that would remove goals from the plan itself, for all its
    // units.
    campaign.waypoint_map()->put_at(deep_twin(boarded->goal_position_list()), boarding->x(), boarding->y());
  }
}

void ANIMATE_TRANSPORT::animate_amphibious_transport() {
  try {
    embark({true, U::amphibious_transport_id, REPLAY::amphibious_embarkation_record, "(1): "});
  } catch (...) {
    rescue("animate_amphibious_transport");
  }
}

void ANIMATE_TRANSPORT::animate_sea_transport() {
  try {
    embark({false, U::transport_id, REPLAY::transport_embarkation_record, "(2): "});
  } catch (...) {
    rescue("animate_sea_transport");
  }
}

}  // namespace qv7::game
