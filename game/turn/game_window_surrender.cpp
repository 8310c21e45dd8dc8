// Countries whose capital has fallen: the government moves or relocates,
// the country holds out, or it surrenders with all that follows.
#include "common/core/date.hpp"
#include "common/core/numeric.hpp"
#include "common/model/activation_1_condition_event_struct.hpp"
#include "common/model/activation_1_event.hpp"
#include "common/model/activation_event_struct.hpp"
#include "common/model/campaign.hpp"
#include "common/model/country.hpp"
#include "common/model/country_id_constants.hpp"
#include "common/model/diplomacy.hpp"
#include "common/model/free_unit_event.hpp"
#include "common/model/land_unit.hpp"
#include "common/model/map_position.hpp"
#include "common/model/political_alignment_constants.hpp"
#include "common/model/resource.hpp"
#include "common/model/resource_id_constants.hpp"
#include "common/model/surrender_event.hpp"
#include "common/model/tile.hpp"
#include "common/model/transport.hpp"
#include "common/model/type_id_constants.hpp"
#include "common/store/object_store.hpp"
#include "game/animation/campaign_lookups.hpp"
#include "game/sound/sound.hpp"
#include "game/turn/game_window_event_walk.hpp"

namespace qv7::game {

namespace {
using TYPE = TYPE_ID_CONSTANTS;
using RES = RESOURCE_ID_CONSTANTS;
using ALIGN = POLITICAL_ALIGNMENT_CONSTANTS;

// Copies the positions out of the event, so callers can index them and go on using them after the
// event has left its list. An event without a list gives an empty vector. Callers dereference the
// entries unchecked, so the list must hold map positions only.
std::vector<ref<MAP_POSITION>> event_positions(const GAME_EVENT& e) {
  std::vector<ref<MAP_POSITION>> out;
  if (e.list())
    for (const ref<ANY>& item : e.list()->items()) out.push_back(std::dynamic_pointer_cast<MAP_POSITION>(item));
  return out;
}

// Compares by position, not by pointer, so a separately built MAP_POSITION for the same tile is
// found.
bool listed(const std::vector<ref<MAP_POSITION>>& list, const MAP_POSITION& p) {
  for (const auto& q : list)
    if (same_position(*q, p)) return true;
  return false;
}

}  // namespace

void GAME_WINDOW::play_movement_sound() {
  if (sound_effects() && sound()) sound()->play_corps_army_movement2_sound();
}

// Undoes make_capital. For a minor country the two kinds of resource lie 3 apart in index, so a
// capital with index 5 becomes a city with index 2; for other owners the index stays. Call it only
// on a capital, and with the owner the tile had as a capital, or the index shifts wrongly.
void GAME_WINDOW::make_city(RESOURCE& resource, std::int32_t owner_id) {
  resource.set_id(RES::city_id);
  if (COUNTRY_ID_CONSTANTS::is_minor_country_id(owner_id)) resource.set_index(resource.index() - 3);
}

// The counterpart of make_city: a minor owner's city with index 2 becomes a capital with index 5.
// The owner passed must be the one the tile will have as a capital, since a later make_city takes
// the 3 off again by the tile's owner.
void GAME_WINDOW::make_capital(RESOURCE& resource, std::int32_t owner_id) {
  resource.set_id(RES::capital_id);
  if (COUNTRY_ID_CONSTANTS::is_minor_country_id(owner_id)) resource.set_index(resource.index() + 3);
}

// Says who controls a tile handed to the receiver: the parent of a major or of a fully activated
// country, otherwise id 7.
std::int32_t GAME_WINDOW::controller_for(const COUNTRY& receiver) {
  return COUNTRY_ID_CONSTANTS::is_major_country_id(receiver.id()) || receiver.activation() == ALIGN::full_activation
             ? receiver.parent_id()
             : 7;
}

// Takes the listed countries in turn, examining only those allied against the side whose turn it
// is. Each way out is tried only if the one before it failed, so a country that can move its
// government never reaches the relocation events or the roll for holding out.
void GAME_WINDOW::handle_country_surrender(const ref<LINKED_LIST<std::int32_t>>& countries) {
  try {
    CAMPAIGN& campaign = *game()->campaign();
    // Campaigns played for objectives know no surrender.
    if (campaign.objectives()) return;
    for (const std::int32_t id : countries->items()) {
      const COUNTRY& x = country_of(id);
      const bool examined = (campaign.axis_turn() && x.alignment() == ALIGN::allied_alignment) ||
                            (!campaign.axis_turn() && x.alignment() == ALIGN::axis_alignment);
      // The order matters beyond preference: move_government also strikes lost capitals from the
      // list, and relocate_government then works on what is left.
      if (examined && !move_government(id) && !relocate_government(id) && !hold_out(id)) surrender(id);
      // Tiles may have changed hands, so the connections are worked out anew before the next
      // country is examined.
      game()->calculate_land_connection_map(false);
      game()->calculate_naval_connection_map(false);
      delay(500);
    }
  } catch (...) {
    rescue("handle_country_surrender");
  }
}

// The first entry of the capitals list is the fallen seat, the later ones are the alternatives in
// order of preference. With A, B and C listed and B in enemy hands, B is struck off, C becomes the
// capital and A is removed, leaving C alone. A false result means that at most the fallen seat is
// still listed.
bool GAME_WINDOW::move_government(std::int32_t country_id) {
  CAMPAIGN& campaign = *game()->campaign();
  COUNTRY& x = country_of(country_id);
  LINKED_LIST<ref<MAP_POSITION>>& capitals = *x.capitals_list();
  if (capitals.count() < 2) return false;
  // Positions in this list count from 1, so the walk starts behind the fallen seat.
  capitals.go_i_th(2);
  while (!capitals.after()) {
    const ref<MAP_POSITION> p = capitals.item();
    const ref<TILE>& tile = campaign.tile_map()->item_at(p->x(), p->y());
    if (country_of(tile->control_id()).alignment() != x.alignment()) {
      // Struck off for good: winning the city back later does not make it an alternative again.
      capitals.remove();
      continue;
    }
    const ref<RESOURCE>& resource = campaign.resource_map()->item_at(p->x(), p->y());
    const std::string name = resource ? resource->name() : "";
    center_map_on_map_position(*p, true);
    delay(500);
    draw_resource_selection_highlight_on_map_surface(*p);
    draw_map_to_screen();
    play_movement_sound();
    splash(country_names()->item(country_id) + " " + localized_text("#MOVES_GOVERNMENT_TO=") + " " + name, country_id,
           2000);
    draw_map_to_screen();
    add_activity(country_names()->item(country_id) + " " + localized_text("#MOVED_GOVERNMENT_TO=") + " " + name,
                 country_id);
    if (resource) make_capital(*resource, tile->country_id());
    // The cursor stands on the new seat, so the old one is fetched as the first entry without
    // moving it.
    const ref<MAP_POSITION> old = capitals.first();
    if (const ref<RESOURCE>& lost = campaign.resource_map()->item_at(old->x(), old->y()))
      make_city(*lost, campaign.tile_map()->item_at(old->x(), old->y())->country_id());
    draw_map_layers_on_map_surface();
    draw_map_to_screen();
    delay(500);
    // Every alternative before the new seat has been removed, so dropping the first entry makes
    // the new seat the first, which the other methods read as the current capital.
    capitals.start();
    capitals.remove();
    return true;
  }
  return false;
}

// Uses surrender events in which a country transfers territory to itself: the government moves
// into the listed positions and takes them over from their owner. Only the first event that passes
// its checks and its roll is carried out. As t and x are then the same country, changes through
// one are seen through the other.
bool GAME_WINDOW::relocate_government(std::int32_t country_id) {
  GAME& rules = *game();
  CAMPAIGN& campaign = *rules.campaign();
  COUNTRY& x = country_of(country_id);
  if (x.capitals_list()->is_empty()) return false;
  const ref<MAP_POSITION> lost = x.capitals_list()->first();
  // The side now holding the capital, as an event applies only to a fall to the side it names.
  const std::int32_t held_by = country_of(campaign.tile_map()->item_at(lost->x(), lost->y())->control_id()).alignment();
  GAME_LIST<ref<SURRENDER_EVENT>>& events = *campaign.surrender_event_list();
  events.start();
  while (!events.after()) {
    const ref<SURRENDER_EVENT> e = events.item();
    const auto list = event_positions(*e);
    if (!e->flag() || e->country_id() != country_id || e->transfer_id() != country_id ||
        e->surrendered_to() != held_by || list.empty()) {
      events.forth();
      continue;
    }
    const ref<TILE>& first_tile = campaign.tile_map()->item_at(list.front()->x(), list.front()->y());
    // The new seat must be unoccupied, and the country owning it must be fully activated.
    const bool possible =
        !rules.occupied_tile(first_tile) && country_of(first_tile->country_id()).activation() == ALIGN::full_activation;
    // An impossible event makes no roll, but a type 0 event is used up all the same.
    if (!possible || rules.random_integer(1, 100) > e->trigger()) {
      if (e->type() == 0) {
        events.remove();
      } else {
        events.forth();
      }
      continue;
    }
    COUNTRY& t = country_of(e->transfer_id());
    // The units take over the mirroring of the host country. This has to be read before the tiles
    // change owner below.
    x.set_mirrored_units(country_of(first_tile->country_id()).mirrored_units());
    if (!e->popup().empty()) {
      center_map_on_map_position(*list.front(), true);
      delay(500);
      draw_resource_selection_highlight_on_map_surface(*list.front());
      draw_map_to_screen();
      play_movement_sound();
      splash(e->popup(), t.id(), 2000);
      add_activity(e->popup(), t.id());
    }
    if (const ref<RESOURCE>& capital = campaign.resource_map()->item_at(lost->x(), lost->y()))
      make_city(*capital, campaign.tile_map()->item_at(lost->x(), lost->y())->country_id());
    // After move_government has failed this was the last entry, so the list is now empty, and the
    // first position below can open a new one.
    x.capitals_list()->start();
    x.capitals_list()->remove();
    bool run = false;
    // The first position, if a city or capital, becomes the new seat, and the unbroken row of
    // cities and capitals after it supplies the alternatives. With city, city, open country, city,
    // the first two are listed as capitals, the third ends the row, and the fourth merely changes
    // owner.
    for (std::size_t i = 0; i < list.size(); ++i) {
      const ref<MAP_POSITION>& p = list[i];
      const ref<TILE>& tile = campaign.tile_map()->item_at(p->x(), p->y());
      const ref<RESOURCE>& r = campaign.resource_map()->item_at(p->x(), p->y());
      const bool capital = r && r->id() == RES::capital_id;
      const bool city = r && r->id() == RES::city_id;
      const bool opening = i == 0 && t.capitals_list()->is_empty();
      if ((capital || city) && opening) {
        // Given the new owner, as the tile passes to that country further down.
        if (city) make_capital(*r, t.id());
        // Taken from the tile while it still names the host country, which is annexed and loses
        // its own capitals and industrial centers.
        COUNTRY& owner = country_of(tile->country_id());
        owner.set_annexed(true);
        owner.capitals_list()->wipe_out();
        owner.industrial_centers_list()->wipe_out();
        t.capitals_list()->extend(p);
        t.industrial_centers_list()->extend(p);
        run = true;
      } else if ((capital || city) && run) {
        // Only the opening position keeps the rank of capital. The others become cities, by the
        // index rule of their old owner, so this must come before the change of owner.
        if (capital) make_city(*r, tile->country_id());
        t.capitals_list()->extend(p);
        t.industrial_centers_list()->extend(p);
      } else {
        if (capital) make_city(*r, tile->country_id());
        run = false;
      }
      rules.set_new_tile_country_id(p, t.id());
      // An occupied tile changes country but keeps its controller.
      if (!rules.occupied_tile(tile)) rules.set_new_tile_control(p, controller_for(t));
      draw_update_mini_map_dc(*p);
    }
    verify_mirror_status_of_unit_map();
    redraw_whole_map();
    // Types 0 and 1 fire at most once. Type 0 is dropped after a failed try too, type 1 waits
    // until it succeeds, and higher types stay in the list even after firing.
    if (e->type() <= 1) {
      events.remove();
    } else {
      events.forth();
    }
    return true;
  }
  return false;
}

// The chance grows with the land units counted: 3 points per unit for a major, 6 for a minor, so
// five units give 15 or 30. A country that is neither never holds out.
bool GAME_WINDOW::hold_out(std::int32_t country_id) {
  const std::int32_t n = game()->calculate_number_of_land_units(country_id, true);
  bool held = false;
  if (COUNTRY_ID_CONSTANTS::is_major_country_id(country_id)) {
    held = game()->random_boolean(3 * n);
  } else if (COUNTRY_ID_CONSTANTS::is_minor_country_id(country_id)) {
    held = game()->random_boolean(6 * n);
  }
  // One unit or none at home never holds out, whatever the roll.
  return held && n > 1;
}

// Shows and records the surrender while the map is still unchanged; the state itself changes in
// carry_out_surrender.
void GAME_WINDOW::surrender(std::int32_t country_id) {
  const COUNTRY& x = country_of(country_id);
  center_map_on_map_position(*x.capitals_list()->first(), true);
  delay(500);
  splash(country_names()->item(country_id) + " " + localized_text("#SURRENDERS="), country_id, 2000);
  draw_map_to_screen();
  add_activity(country_names()->item(country_id) + " " + localized_text("#SURRENDERED="), country_id);
  carry_out_surrender(country_id);
}

// Runs in a fixed order: units that change hands are picked out first, the rest are removed,
// control passes to the occupier, and only then do the territory and activation events follow,
// since they read the occupier stored here. The country must still have its fallen capital as the
// first in its list.
void GAME_WINDOW::carry_out_surrender(std::int32_t country_id) {
  GAME& rules = *game();
  CAMPAIGN& campaign = *rules.campaign();
  COUNTRY& x = country_of(country_id);
  const ref<MAP_POSITION> capital = x.capitals_list()->first();
  // Read before control of the country's tiles is rewritten below.
  const std::int32_t occupier = campaign.tile_map()->item_at(capital->x(), capital->y())->control_id();
  // Positions of the units that go over to another country; the removal below is given them as the
  // ones to spare.
  auto kept = std::make_shared<GAME_LIST<ref<MAP_POSITION>>>();
  // Entries are to match by value, as each position is built fresh.
  kept->compare_objects();
  GAME_LIST<ref<FREE_UNIT_EVENT>>& events = *campaign.free_unit_event_list();
  events.start();
  while (!events.after()) {
    const ref<FREE_UNIT_EVENT> e = events.item();
    if (!e->flag() || e->country_id() != country_id) {
      events.forth();
      continue;
    }
    // A failed roll drops a type 0 event; other types remain for another surrender.
    if (rules.random_integer(1, 100) > e->trigger()) {
      if (e->type() == 0) {
        events.remove();
      } else {
        events.forth();
      }
      continue;
    }
    const std::int32_t receiver = e->transfer_id();
    for (std::int32_t px = 0; px < rules.map_width(); ++px) {
      for (std::int32_t py = 0; py < rules.map_height(); ++py) {
        const ref<UNIT>& u = campaign.unit_map()->item_at(px, py);
        // Units go over only to a receiver on the same side as the surrendering country.
        if (!u || u->country_id() != country_id || x.alignment() != country_of(receiver).alignment()) continue;
        bool changes = false;
        if (u->type_id() == TYPE::land_type_id) {
          // Land units must stand on the receiver's own soil to change hands, while naval units
          // may be anywhere. Each unit has its own roll, so a percentage of 50 saves about half of
          // them, not exactly half.
          if (campaign.tile_map()->item_at(px, py)->country_id() == receiver)
            changes = rules.random_boolean(e->land_percentage());
        } else if (u->type_id() == TYPE::water_type_id) {
          changes = rules.random_boolean(e->naval_percentage());
        }
        if (!changes) continue;
        // Only control passes; the unit keeps the country it came from.
        u->set_control_id(receiver);
        // A unit aboard goes with its transport, or the two would have different controllers.
        if (const auto transport = std::dynamic_pointer_cast<TRANSPORT>(u); transport && transport->unit())
          transport->unit()->set_control_id(receiver);
        kept->extend(new_map_position(px, py));
      }
    }
    if (e->type() <= 1) {
      events.remove();
    } else {
      events.forth();
    }
  }
  const bool first_surrender = !x.surrendered_once();
  // Worked out while the country still has its units, tiles and mpp, all of which are changed
  // below. Later surrenders of the same country yield nothing.
  const std::int32_t plunder = first_surrender ? rules.calculate_random_plundering_amount(country_id) : 0;
  animate_and_update_unit_map_for_a_country_when_removing_their_units(country_id, kept);
  verify_mirror_status_of_unit_map();
  animate_and_update_control_id_for_a_surrendered_country(country_id, occupier);
  animate_and_update_auxilary_control_id_for_a_surrendered_country(country_id);
  x.set_surrendered(true);
  // Must be set before the two event handlers at the end, which take the winning side from it.
  x.set_occupier_id(occupier);
  x.set_mpp(0);
  x.production_list()->wipe_out();
  x.diplomacy()->chit_array()->fill(0);
  rules.remove_all_plans(country_id);
  if (first_surrender) {
    COUNTRY& o = country_of(occupier);
    splash(country_names()->item(occupier) + " " + localized_text("#PLUNDERS=") + " " + std::to_string(plunder) + " " +
               localized_text("#MPP="),
           occupier, 2000);
    draw_map_to_screen();
    // Added in 64 bits and then clamped, so a large sum stops at the limit of the int instead of
    // overflowing.
    o.set_mpp(clamp_to_int(std::int64_t{o.mpp()} + plunder));
    draw_mpp_text_to_screen();
    delay(500);
  }
  std::string year = std::to_string(campaign.date()->year());
  // Keeps the last two digits, so 1943 is written as '43.
  if (year.size() > 2) year = year.substr(year.size() - 2);
  const std::string honour = country_names()->item(country_id) + "\t'" + year;
  for (std::int32_t px = 0; px < rules.map_width(); ++px) {
    for (std::int32_t py = 0; py < rules.map_height(); ++py) {
      const ref<UNIT>& u = campaign.unit_map()->item_at(px, py);
      // The honour goes to friendly units standing on tiles that belong to the country, whoever
      // controls them. It has to come before the territory events, which give some of those tiles
      // to other countries.
      if (u && campaign.tile_map()->item_at(px, py)->country_id() == country_id && rules.friendly_unit(u))
        u->battle_honours()->extend(honour);
    }
  }
  change_major_morale(20, 30, -30, -20);
  handle_surrender_territory_events(country_id);
  handle_surrender_activation_events(country_id);
  if (first_surrender) x.set_surrendered_once(true);
}

// Only shows the surrender. Callers record the activity and take the unit off the map themselves.
void GAME_WINDOW::surrender_unit(const ref<UNIT>& unit, const MAP_POSITION& position) {
  const std::string name = unit_names()->item(unit->id());
  draw_unit_selection_highlight_on_map_surface(position);
  draw_map_to_screen();
  splash(name + " " + localized_text("#SURRENDERS="), unit->country_id(), 2000);
  draw_map_to_screen();
}

// Looks for a tile the unit can leave to: first any it can operate to, in the order of that list,
// then the nearest of its purchase placements. Null means there is none, and the caller lets the
// unit surrender. Both lists are members of the window and are overwritten by each call.
ref<MAP_POSITION> GAME_WINDOW::way_out(const ref<UNIT>& unit, const ref<MAP_POSITION>& from,
                                       const std::vector<ref<MAP_POSITION>>& territory) {
  GAME& rules = *game();
  // Never a position of the territory itself nor the unit's own tile: a
  // move there would take the unit off the map.
  auto usable = [&](const MAP_POSITION& p) { return !listed(territory, p) && !same_position(p, *from); };
  unit_operate_list = rules.calculate_unit_operate_list(from);
  for (const ref<MAP_POSITION>& p : unit_operate_list->items())
    if (usable(*p)) return p;
  unit_purchase_placement_list = rules.calculate_unit_purchase_placement_list(unit);
  ref<MAP_POSITION> best;
  float best_distance = 10000.0f;
  for (const ref<MAP_POSITION>& p : unit_purchase_placement_list->items()) {
    if (!usable(*p)) continue;
    const float distance = rules.calculate_distance_between_positions(from, p);
    // Of equally distant tiles the first stays chosen, and one at 10000 or more is never taken.
    if (distance < best_distance) {
      best_distance = distance;
      best = p;
    }
  }
  return best;
}

// Hands parts of the fallen country to other countries, one event at a time, and unlike
// relocate_government carries out every event that passes its roll. If the receiver is not in the
// war, the land units on the territory must first leave or surrender; only then does it change
// owner.
void GAME_WINDOW::handle_surrender_territory_events(std::int32_t country_id) {
  GAME& rules = *game();
  CAMPAIGN& campaign = *rules.campaign();
  const COUNTRY& x = country_of(country_id);
  const std::int32_t occupier_side = country_of(x.occupier_id()).alignment();
  GAME_LIST<ref<SURRENDER_EVENT>>& events = *campaign.surrender_event_list();
  events.start();
  while (!events.after()) {
    const ref<SURRENDER_EVENT> e = events.item();
    if (!e->flag() || e->country_id() != country_id || e->surrendered_to() != occupier_side) {
      events.forth();
      continue;
    }
    if (rules.random_integer(1, 100) > e->trigger()) {
      if (e->type() == 0) {
        events.remove();
      } else {
        events.forth();
      }
      continue;
    }
    COUNTRY& t = country_of(e->transfer_id());
    // Neutral or not fully activated: such a receiver cannot have foreign troops left on its new
    // land.
    const bool out_of_war = t.alignment() == ALIGN::neutral_alignment || t.activation() != ALIGN::full_activation;
    const auto list = event_positions(*e);
    // The cities are handed over provisionally, so that way_out searches a map on which they
    // already belong to the receiver. The deep copy keeps the tiles as they were, since a shallow
    // one would share the changed objects.
    const ref<MAP<ref<TILE>>> saved = deep_twin(campaign.tile_map());
    for (const ref<MAP_POSITION>& p : list) {
      const ref<RESOURCE>& r = campaign.resource_map()->item_at(p->x(), p->y());
      if (!r || (r->id() != RES::city_id && r->id() != RES::capital_id)) continue;
      rules.set_new_tile_country_id(p, t.id());
      rules.set_new_tile_control(p, controller_for(t));
      draw_update_mini_map_dc(*p);
    }
    if (out_of_war) {
      for (const ref<MAP_POSITION>& p : list) {
        // Held by its own pointer, not by reference into the map, because the map entry is cleared
        // while the unit is still in use.
        const ref<UNIT> u = campaign.unit_map()->item_at(p->x(), p->y());
        if (!std::dynamic_pointer_cast<LAND_UNIT>(u) || !rules.friendly_unit(u)) continue;
        if (const ref<MAP_POSITION> destination = way_out(u, p, list)) {
          // Placed at the destination before the old tile is cleared, which works only because
          // way_out never returns the unit's own tile.
          add_unit_and_update_fog_of_war_map(u, *destination);
          remove_unit_and_update_fog_of_war_map(*p);
        } else {
          surrender_unit(u, *p);
          delay(500);
          add_activity(unit_names()->item(u->id()) + " " + localized_text("#SURRENDERED="), u->country_id());
          remove_unit_and_update_fog_of_war_map(*p);
        }
      }
    }
    // Brings back the old owners, which the final pass needs to find the country that loses a
    // capital. Tile pointers taken before this belong to the discarded map.
    campaign.set_tile_map(saved);
    if (!e->popup().empty()) {
      play_movement_sound();
      splash(e->popup(), t.id(), 2000);
      add_activity(e->popup(), t.id());
      draw_map_to_screen();
      delay(500);
    }
    if (out_of_war) {
      for (const ref<MAP_POSITION>& p : list) {
        const ref<UNIT> u = campaign.unit_map()->item_at(p->x(), p->y());
        // Friendly units have already left or surrendered, so what remains is the other side's,
        // which gets no chance to leave.
        if (!std::dynamic_pointer_cast<LAND_UNIT>(u) || rules.friendly_unit(u)) continue;
        surrender_unit(u, *p);
        add_activity(unit_names()->item(u->id()) + " " + localized_text("#SURRENDERED="), u->country_id());
        remove_unit_and_update_fog_of_war_map(*p);
        draw_map_layers_on_map_surface();
        draw_map_to_screen();
        delay(500);
      }
    }
    bool run = false;
    // The final handover. A capital becomes a city and its owner is annexed, without starting or
    // ending a row. If the receiver has no capital, a city in first place becomes one, and the
    // cities following it are listed as alternatives until a position that is neither city nor
    // capital breaks the row.
    for (std::size_t i = 0; i < list.size(); ++i) {
      const ref<MAP_POSITION>& p = list[i];
      const ref<TILE>& tile = campaign.tile_map()->item_at(p->x(), p->y());
      const ref<RESOURCE>& r = campaign.resource_map()->item_at(p->x(), p->y());
      if (r && r->id() == RES::capital_id) {
        // This and the annexation need the old owner, so they come before the tile is reassigned
        // below.
        make_city(*r, tile->country_id());
        COUNTRY& owner = country_of(tile->country_id());
        owner.set_annexed(true);
        owner.capitals_list()->wipe_out();
        owner.industrial_centers_list()->wipe_out();
      } else if (r && r->id() == RES::city_id && i == 0 && t.capitals_list()->is_empty()) {
        make_capital(*r, t.id());
        t.capitals_list()->extend(p);
        run = true;
      } else if (r && r->id() == RES::city_id && run) {
        t.capitals_list()->extend(p);
      } else {
        run = false;
      }
      rules.set_new_tile_country_id(p, t.id());
      rules.set_new_tile_control(p, controller_for(t));
      const ref<UNIT>& u = campaign.unit_map()->item_at(p->x(), p->y());
      // A land unit hostile to a receiver in the war stays where it is, and its controller keeps
      // the tile; this overrides the control set just above.
      if (std::dynamic_pointer_cast<LAND_UNIT>(u) && t.activation() == ALIGN::full_activation &&
          country_of(u->country_id()).alignment() != t.alignment())
        rules.set_new_tile_control(p, u->control_id());
      draw_update_mini_map_dc(*p);
    }
    verify_mirror_status_of_unit_map();
    redraw_whole_map();
    if (e->type() <= 1) {
      events.remove();
    } else {
      events.forth();
    }
  }
}

// Lets a surrender push other countries towards war. An event applies if its condition names the
// fallen country, or 0 for any country, and the side that took it. Its own country must have a
// capital and be neither annexed nor fully activated.
void GAME_WINDOW::handle_surrender_activation_events(std::int32_t country_id) {
  GAME& rules = *game();
  CAMPAIGN& campaign = *rules.campaign();
  const std::int32_t occupier_side = country_of(country_of(country_id).occupier_id()).alignment();
  GAME_LIST<ref<ACTIVATION_1_EVENT>>& events = *campaign.activation_1_event_list();
  events.start();
  while (!events.after()) {
    const ref<ACTIVATION_1_EVENT> e = events.item();
    const ACTIVATION_1_CONDITION_EVENT_STRUCT& condition = *e->condition();
    // Looked up before the flag is tested, so an event that is switched off needs a valid country
    // and condition as well.
    COUNTRY& c = country_of(e->country_id());
    if (!e->flag() || (condition.country_id() != country_id && condition.country_id() != 0) ||
        condition.political_event() != 0 || condition.alignment() != occupier_side ||
        c.activation() == ALIGN::full_activation || c.annexed() || !has_capital(c)) {
      events.forth();
      continue;
    }
    if (rules.random_integer(1, 100) > e->trigger()) {
      if (e->type() == 0) {
        events.remove();
      } else {
        events.forth();
      }
      continue;
    }
    if (!e->popup().empty()) {
      splash(e->popup(), c.id(), 2000);
      draw_map_to_screen();
      delay(500);
      add_activity(e->popup(), c.id());
    }
    const ACTIVATION_EVENT_STRUCT& push = *e->activation();
    // The size of the push is drawn between the event's two limits, so the same event can bring a
    // country in at one time and fall short at another.
    shift_activation(c, push.alignment(), rules.random_integer(push.min(), push.max()));
    // Tested after each push, so a country joins at once, and later events in this walk that
    // concern it see its new state.
    if (c.activation() >= ALIGN::full_activation) {
      c.set_activation(99);
      handle_country_join(c.id(), push.alignment());
      const std::string text = join_text(c.id());
      if (!text.empty()) add_activity(text, c.id());
    }
    // A push counts as firing even if the country did not join, so types 0 and 1 are used up here.
    if (e->type() <= 1) {
      events.remove();
    } else {
      events.forth();
    }
  }
}

}  // namespace qv7::game
