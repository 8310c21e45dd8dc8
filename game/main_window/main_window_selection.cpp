// A left click on the map outside the placement, operate and unload modes:
// a selection that no longer applies is dropped, the selected unit moves,
// or what lies under the pointer is selected, inspected or attacked.
#include <cmath>

#include "common/core/failure.hpp"
#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "common/model/country.hpp"
#include "common/model/fog_of_war_constants.hpp"
#include "common/model/map_position.hpp"
#include "common/model/options.hpp"
#include "common/model/political_alignment_constants.hpp"
#include "common/model/resource.hpp"
#include "common/model/resource_id_constants.hpp"
#include "common/model/season_constants.hpp"
#include "common/model/tile.hpp"
#include "common/model/transport.hpp"
#include "common/model/type_id_constants.hpp"
#include "common/model/unit.hpp"
#include "common/model/unit_id_constants.hpp"
#include "common/model/weather.hpp"
#include "common/model/weather_zone_constants.hpp"
#include "common/store/object_store.hpp"
#include "game/animation/campaign_lookups.hpp"
#include "game/main_window/main_window.hpp"
#include "game/sound/sound.hpp"

namespace qv7::game {

namespace {
using U = UNIT_ID_CONSTANTS;
using TYPE = TYPE_ID_CONSTANTS;
using RES = RESOURCE_ID_CONSTANTS;
using ALIGN = POLITICAL_ALIGNMENT_CONSTANTS;
using FOG = FOG_OF_WAR_CONSTANTS;

// Compared with a zone's primary() weather; frozen is a separate test, made on zone().
constexpr std::int32_t snow = 2;

// The weather zone at the position while the weather option is on; null
// without one.
const WEATHER* zone_at(GAME& rules, const MAP_POSITION& p) {
  const CAMPAIGN& campaign = must(rules.campaign());
  if (!must(rules.options()).weather()) return nullptr;
  // Zone 0 means the position lies in no zone; other numbers index the zone list. The pointer
  // returned does not own the zone and is good only while the list keeps it.
  const std::int32_t zone = campaign.weather_map()->item_at(p.x(), p.y());
  return zone == 0 ? nullptr : campaign.weather_zone_list()->i_th(zone).get();
}

}  // namespace

// Dropping a selection does not end the click: steps 1 and 2 fall through to step 4, so one click
// can drop a unit and select another. A move does end it. Step 4 splits on unit_moved, because a
// unit that has moved still has its move to commit before something else is selected.
void MAIN_WINDOW::map_click(std::uint32_t keys, int x, int y) {
  const ref<MAP_POSITION> p = clicked_map_position(x, y);
  if (!p) return;
  GAME& rules = must(game_);
  CAMPAIGN& campaign = must(rules.campaign());
  const bool fog = must(rules.options()).fog_of_war();
  const auto redraw_after_drop = [&] {
    draw_map_layers_on_map_surface();
    draw_map_to_screen();
    draw_unit_box_to_screen();
    draw_resource_box_to_screen();
    start_unit_flashing();
    change_cursor_to_default();
  };
  // 1. A resource alone, or a unit that cannot act, is no longer selected.
  if ((resource_position_selected && !unit_position_selected) ||
      (unit_position_selected && !selected_unit_is_moveable && !unit_moved && !target_cursor_set)) {
    reset_lists_and_flags();
    redraw_after_drop();
  }
  // A commit or an attack may remove what the tile held (an overrun
  // fortification, a destroyed defender): the tile is read again after each.
  const auto unit_here = [&] { return campaign.unit_map()->item_at(p->x(), p->y()); };
  const auto resource_here = [&] { return campaign.resource_map()->item_at(p->x(), p->y()); };
  // 2. A click outside the movement range, or on a blocked tile, drops it.
  if (unit_position_selected && selected_unit_is_moveable && !target_cursor_set) {
    const ref<RESOURCE> resource = resource_here();
    // A unit hidden by fog does not count as blocking, so the click goes on as a move and does not
    // give the unit away.
    const bool visible_unit =
        rules.has_unit(p) && (!fog || campaign.fog_of_war_map()->item_at(p->x(), p->y()) != FOG::fog_hidden);
    // An enemy port blocks the tile even when no unit stands in it.
    const bool blocked =
        (resource && rules.enemy_resource(resource, p) && resource->id() == RES::port_id) || visible_unit;
    if (!rules.edge_list_has_map_position(unit_movement_list, p) || blocked) {
      reset_lists_and_flags();
      // The second move is committed only when the click lands elsewhere. Both values are read
      // after the reset, which therefore has to leave them standing.
      if (selected_unit_on_second_move && !same_known_position(p, last_unit_position_selected))
        commit_last_unit_on_second_move();
      if (!game_) return;
      redraw_after_drop();
    } else if (!same_known_position(p, last_unit_position_selected)) {
      // 3. The move.
      move_selected_unit(keys, x, y, p);
      // The move has dealt with the click; going on would also select or attack on the destination
      // tile.
      return;
    }
  }
  // 4. Select, inspect or attack.
  const ref<UNIT> unit = unit_here();
  // Keeps one click from attacking twice when the defender stands on a resource: the resource
  // branches below are skipped once the unit has been attacked.
  bool attacked = false;
  if (!unit_moved) {
    if (unit) {
      stop_unit_flashing();
      // This test comes before the target cursor, so clicking a friendly unit with action points
      // selects it instead of attacking.
      if (unit->action_points() != 0 && rules.friendly_unit(unit)) {
        select_unit(p, true);
      } else if (target_cursor_set) {
        fresh_attack(keys, x, y, p, unit);
        attacked = true;
      } else if (!(fog && campaign.fog_of_war_map()->item_at(p->x(), p->y()) == FOG::fog_hidden)) {
        if (SOUND* s = effects()) s->play_click_sound();
        if (selected_unit_on_second_move && !same_known_position(p, last_unit_position_selected))
          commit_last_unit_on_second_move();
        if (!game_) return;
        // Selected for inspection: selected_unit_is_moveable is not set here, so step 1 of the
        // next click drops it.
        unit_position_selected = true;
        if (unit->id() == U::air_fleet_id || unit->id() == U::carrier_id)
          air_fleet_range_list = rules.calculate_air_fleet_range_list(p, false);
        last_unit_position_selected = p;
        draw_map_layers_on_map_surface();
        draw_map_to_screen();
        // The tile is read again, because the commit above may have removed the unit.
        if (unit_here()) draw_unit_text_to_screen(p->x(), p->y());
      }
    }
    // A failed send of what was committed or attacked has released the game.
    if (!game_) return;
    // A unit and the resource under it are both selected by the same click. With the target cursor
    // set and no unit attacked, the resource itself is the target, passed with a null defender.
    if (resource_here() && !attacked) {
      if (target_cursor_set) fresh_attack(keys, x, y, p, nullptr);
      else select_resource(p);
    }
    return;
  }
  if (unit) {
    const bool friendly = rules.friendly_unit(unit);
    const bool moved_unit = same_known_position(p, unit_moved_to_position);
    // Another friendly unit that can still act ends the wait of the moved one: its move is
    // committed and the new unit selected. A friendly unit with 0 action points matches neither
    // branch, so the move stays uncommitted and only the texts are drawn.
    if (unit->action_points() != 0 && friendly && !moved_unit) {
      if (SOUND* s = effects()) s->play_click_sound();
      reset_lists_and_flags();
      commit_last_unit_moved();
      if (!game_) return;
      select_unit(p, false);
    } else if (!(friendly && !moved_unit)) {
      // Reached for a unit that is not friendly or for the moved unit itself. Without the target
      // cursor the click commits the move and selects the tile.
      if (target_cursor_set) {
        attack_after_move(p, unit);
        attacked = true;
      } else {
        if (SOUND* s = effects()) s->play_click_sound();
        reset_lists_and_flags();
        commit_last_unit_moved();
        unit_position_selected = true;
        last_unit_position_selected = p;
      }
    }
    if (!game_) return;
    draw_map_layers_on_map_surface();
    draw_map_to_screen();
    // An attack may have destroyed the unit, and the selection must not point at an empty tile.
    if (unit_here()) draw_unit_text_to_screen(p->x(), p->y());
    else unit_position_selected = false;
    if (resource_here()) {
      resource_position_selected = true;
      last_resource_position_selected = p;
      draw_resource_text_to_screen(p->x(), p->y());
    }
  }
  if (!game_) return;
  // Also reached when the tile holds no unit, which is how a moved unit attacks a resource
  // standing alone.
  if (target_cursor_set && resource_here() && !attacked) attack_after_move(p, nullptr);
}

void MAIN_WINDOW::select_resource(const ref<MAP_POSITION>& p) {
  GAME& rules = must(game_);
  const CAMPAIGN& campaign = must(rules.campaign());
  // When map_click has just selected the unit on this tile, the flag is already set, so the
  // resource adds no second click sound and leaves the unit's sound alone.
  if (!unit_position_selected && !resource_position_selected) {
    if (SOUND* s = effects()) s->play_click_sound();
    stop_unit_flashing();
    if (SOUND* s = effects())
      s->play_resource_sound(must(campaign.resource_map()->item_at(p->x(), p->y())),
                             rules.occupied_tile(campaign.tile_map()->item_at(p->x(), p->y())));
  }
  resource_position_selected = true;
  last_resource_position_selected = p;
  draw_map_layers_on_map_surface();
  draw_map_to_screen();
  if (!unloading_unit) draw_resource_text_to_screen(p->x(), p->y());
}

// The tile at p must hold a unit. Pass opening as false when the caller has already played the
// click and committed the earlier move, as map_click does after a moved unit.
void MAIN_WINDOW::select_unit(const ref<MAP_POSITION>& p, bool opening) {
  GAME& rules = must(game_);
  const CAMPAIGN& campaign = must(rules.campaign());
  const ref<UNIT> unit = campaign.unit_map()->item_at(p->x(), p->y());
  if (opening) {
    if (SOUND* s = effects()) s->play_click_sound();
    // This must come before last_unit_position_selected is overwritten, since the comparison needs
    // the earlier unit's position.
    if (selected_unit_on_second_move && !same_known_position(p, last_unit_position_selected))
      commit_last_unit_on_second_move();
    if (!game_) return;
  }
  unit_position_selected = true;
  last_unit_position_selected = p;
  const auto* transport = dynamic_cast<const TRANSPORT*>(unit.get());
  if (transport && (unit->id() == U::transport_id || unit->id() == U::amphibious_transport_id) && transport->moved()) {
    // A transport that has moved unloads or stays; it moves no further.
    if (transport_offers_unload(*unit, p)) on_menu_command(41);
  } else {
    selected_unit_is_moveable = true;
    const WEATHER* zone = zone_at(rules, *p);
    const bool air = unit->id() == U::air_fleet_id || unit->id() == U::bombers_id;
    // Air fleets and bombers are held when rebasing() is false, or by snow or a frozen zone in any
    // season; water units only by a frozen zone in winter. With the weather option off, zone is
    // null and only the rebasing test can hold a unit.
    const bool grounded =
        (air && !campaign.rebasing()) ||
        (air && zone && (zone->primary() == snow || zone->zone() == WEATHER_ZONE_CONSTANTS::frozen)) ||
        (unit->type_id() == TYPE::water_type_id && zone && campaign.season() == SEASON_CONSTANTS::winter &&
         zone->zone() == WEATHER_ZONE_CONSTANTS::frozen);
    ref<UNIT> mover = unit;
    if (grounded) {
      // The points are cleared on a copy, so the movement list is worked out for 0 points while
      // the unit on the map keeps its own. A grounded bomber with 3 points still has 3 afterwards.
      mover = deep_twin(unit);
      mover->set_action_points(0);
    }
    unit_movement_list = rules.calculate_unit_movement_range_list(mover, p, std::make_shared<POSITIONS>());
  }
  // Worked out from the position and not from mover, and also for a transport that has already
  // moved.
  unit_strike_range_list_ = rules.calculate_unit_strike_range_list(p);
  if (unit->id() == U::air_fleet_id || unit->id() == U::carrier_id)
    air_fleet_range_list = rules.calculate_air_fleet_range_list(p, false);
  draw_map_layers_on_map_surface();
  draw_map_to_screen();
  draw_unit_text_to_screen(p->x(), p->y());
}

// An amphibious transport has two ways to unload: from a port, or onto the tiles of its unload
// list. A plain transport has the port alone, and needs a suitable friendly tile beside it.
bool MAIN_WINDOW::transport_offers_unload(const UNIT& unit, const ref<MAP_POSITION>& p) {
  GAME& rules = must(game_);
  const CAMPAIGN& campaign = must(rules.campaign());
  const ref<RESOURCE> resource = campaign.resource_map()->item_at(p->x(), p->y());
  const bool in_port = resource && resource->id() == RES::port_id;
  const WEATHER* zone = zone_at(rules, *p);
  const bool frozen = zone && zone->zone() == WEATHER_ZONE_CONSTANTS::frozen;
  const ref<POSITIONS> unload_list = rules.calculate_unit_unload_list(p, unit.country_id(), true, false);
  if (unit.action_points() == 0) return false;
  if (unit.id() == U::amphibious_transport_id) {
    // Snow closes only the second way: with primary() 2 in a zone that is not frozen, unloading
    // from a port is still offered. A frozen zone closes both.
    return (in_port && rules.adjacent_empty_tile(p, 2, 1, false) && !frozen) ||
           (!unload_list->is_empty() && !(zone && (zone->primary() == snow || frozen)));
  }
  if (!in_port || !rules.adjacent_empty_tile(p, 2, 1, false) || frozen) return false;
  const COUNTRY& own = must(campaign.country_array()->item(unit.country_id()));
  // The list is held in the loop's own variable, so it outlives the walk over its elements.
  for (const auto around = rules.adjacent_empty_tile_list(p, 2, 1, false); const ref<MAP_POSITION>& q : *around) {
    const ref<TILE> tile = campaign.tile_map()->item_at(q->x(), q->y());
    if (!rules.friendly_tile(tile)) continue;
    const COUNTRY& owner = must(campaign.country_array()->item(tile->country_id()));
    // A tile of the unit's own country counts at any activation; another friendly country's tile
    // counts only when both countries are fully activated.
    if (tile->country_id() == unit.country_id() ||
        (owner.activation() == ALIGN::full_activation && own.activation() == ALIGN::full_activation))
      return true;
  }
  return false;
}

}  // namespace qv7::game
