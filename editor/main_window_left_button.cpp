// The left button on the map and the palette: picking the drawing sprite,
// removing, completing a move, selecting and drawing, each edit bracketed
// by an undo point (its redo point comes with the button's release).

#include "common/core/failure.hpp"
#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "common/model/country.hpp"
#include "common/model/country_id_constants.hpp"
#include "common/model/fortification.hpp"
#include "common/model/land_unit.hpp"
#include "common/model/map_position.hpp"
#include "common/model/resource.hpp"
#include "common/model/resource_id_constants.hpp"
#include "common/model/terrain.hpp"
#include "common/model/tile.hpp"
#include "common/model/transport.hpp"
#include "common/model/type_id_constants.hpp"
#include "common/model/unit.hpp"
#include "common/model/unit_id_constants.hpp"
#include "editor/dialogs/map/add_unit_dialog.hpp"
#include "editor/main_window.hpp"
#include "editor/map_edit_rules.hpp"
#include "platform/ui/combo_box.hpp"
#include "platform/ui/menu.hpp"
#include "platform/ui/message_box.hpp"
#include "platform/ui/status_bar.hpp"
#include "window/sprite_array.hpp"

namespace qv7::editor {

namespace {
using TYPE = TYPE_ID_CONSTANTS;
using RES = RESOURCE_ID_CONSTANTS;
using IDS = COUNTRY_ID_CONSTANTS;
using U = UNIT_ID_CONSTANTS;

// Returns the layer's deep copy as a plain ANY, so that layers of different types can be kept the
// same way until deep_equal compares them. A second reference would not do: it would follow the
// edit and always compare equal.
ref<ANY> twin(const ref<ANY>& layer) { return deep_twin(layer); }


}  // namespace

// Picks one action for the press: the palette comes before the map, and on the map removing comes
// before a pending move, then selecting, then drawing. Exceptions end in rescue, so none leaves
// the event handler.
void MAIN_WINDOW::on_left_button_down(std::uint32_t, int x, int y) {
  try {
    if (!initialized_) return;
    // The notice of the last edit gives way to the hints of this one.
    end_status_notice();
    // Set before the hit tests, so a press that meets neither the palette nor the map counts as
    // held too.
    set_left_button_down(true);
    // While 40030 or 40031 is checked, or an object is being moved, the palette does not answer
    // and the press goes on to the map test.
    const bool on_palette = mouse_on_rect(sprite_array_rect(), x, y) && valid_sprite_selected(y) &&
                            !menu_checked(40030) && !menu_checked(40031) && !moving_object();
    if (on_palette) {
      pick_palette_sprite(y, true);
      return;
    }
    if (!mouse_on_rect(map_rect(), x, y)) return;
    const ref<MAP_POSITION> position = map_mouse_position(x, y);
    // Inside the map rectangle there can still be no position under the pointer; such a press does
    // nothing.
    if (!position) return;
    if (menu_checked(40025)) {
      remove_at(*position);
    } else if (moving_object()) {
      complete_move(*position, x, y);
    } else if (menu_checked(40024)) {
      toggle_selection(*position);
    } else {
      draw_at(*position);
    }
  } catch (...) {
    rescue("on_left_button_down");
  }
}

// Makes the palette object at this height the new brush. With switch_to_draw false only the brush
// changes, and the active tool and cursor stay.
void MAIN_WINDOW::pick_palette_sprite(std::int32_t y, bool switch_to_draw) {
  const ref<GAME_OBJECT> picked = sprite_selected(y);
  if (!picked) return;
  // The brush is a copy because drawing writes names and levels into it, which must not reach the
  // palette's own object.
  set_last_sprite_selected(deep_twin(picked));
  draw_brush();
  if (!switch_to_draw) return;
  on_menu_command(40023);
  change_cursor_to_default();
}

void MAIN_WINDOW::remove_at(const MAP_POSITION& position) {
  // The press opens the stroke's undo step; its first tile is removed as
  // the pointer removes the others while it moves.
  set_undo_point();
  remove_step(position);
}

// Adds the position to the selection, or takes it out if it is already there. Tiles must share one
// country and may not be sea; the weather layer accepts any position; the other layers need an
// object on it.
void MAIN_WINDOW::toggle_selection(const MAP_POSITION& position) {
  const CAMPAIGN& campaign = must(must(game()).campaign());
  const std::int32_t x = position.x();
  const std::int32_t y = position.y();
  const bool tiles = menu_checked(40026);
  const bool weather = menu_checked(40031);
  if (tiles) {
    const TILE& tile = must(must(campaign.tile_map()).item_at(x, y));
    if (tile.country_id() == IDS::sea_id) return;
    if (!selection_list()->is_empty()) {
      // Comparing with the first entry is enough, since each tile added here had to match it. If
      // the first tile belongs to country 3, a click on a tile of country 5 is ignored.
      const auto& first = must(std::dynamic_pointer_cast<MAP_POSITION>(selection_list()->first()));
      const ref<TILE>& first_tile = campaign.tile_map()->item_at(first.x(), first.y());
      if (!first_tile || first_tile->country_id() != tile.country_id()) return;
    }
  } else if (!weather && !object_at(current_map(), x, y)) {
    return;
  }
  auto& selection = *selection_list();
  // The search moves the list's own cursor. Removing ends the method at once, so nothing relies on
  // where the cursor stands afterwards.
  for (selection.start(); !selection.after(); selection.forth()) {
    const auto* held = dynamic_cast<const MAP_POSITION*>(selection.item().get());
    if (held && same_map_position(*held, position)) {
      selection.remove();
      status_bar().set_text(0, localized_text("#LEFT_CLICK_TO_SELECT=") + ", " +
                                   localized_text("#RIGHT_CLICK_FOR_SELECTION_OPTIONS="));
      // The outline was drawn onto the map surface, so unselecting has to redraw the layers to get
      // rid of it.
      draw_map_layers_on_map_surface();
      draw_map_entry_to_screen(position);
      return;
    }
  }
  auto added = std::make_shared<MAP_POSITION>();
  added->make(x, y);
  selection.extend(added);
  draw_yellow_outline_on_map_surface(x, y);
  status_bar().set_text(0, localized_text("#LEFT_CLICK_TO_UNSELECT=") + ", " +
                               localized_text("#RIGHT_CLICK_FOR_SELECTION_OPTIONS="));
  if (tiles || weather) draw_map_layers_on_map_surface();
  draw_map_entry_to_screen(position);
}

// Sends the press to the layer that is checked: units, resources, tiles, or else rivers and
// terrain. Without a brush, or with 40031 checked, nothing is drawn.
void MAIN_WINDOW::draw_at(const MAP_POSITION& position) {
  if (menu_checked(40031) || !last_sprite_selected()) return;
  CAMPAIGN& campaign = must(must(game()).campaign());
  const std::int32_t x = position.x();
  const std::int32_t y = position.y();
  if (menu_checked(40030)) {
    draw_unit_at(position);
    return;
  }
  if (menu_checked(40029)) {
    draw_resource_at(position);
    return;
  }
  if (menu_checked(40026)) {
    // A click paints as the first tile of a stroke does, in an undo step
    // of its own.
    if (!std::dynamic_pointer_cast<TILE>(last_sprite_selected())) return;
    // Comes after the check of the brush's type, so a brush that is not a tile leaves no empty
    // undo step.
    set_undo_point();
    draw_step(position);
    draw_map_position_text_to_screen(x, y);
    return;
  }
  // Rivers and terrain.
  const bool terrain_layer = menu_checked(40028);
  // The copy must be taken before the edit, and only the terrain layer needs it: a river edit
  // resets no script stamps.
  const ref<ANY> terrain_before = terrain_layer ? twin(campaign.terrain_map()) : nullptr;
  if (brush_fits(position)) {
    set_undo_point();
    auto brush = std::dynamic_pointer_cast<TERRAIN>(last_sprite_selected());
    // The brush takes over the name of the object it replaces, so painting over a named cell keeps
    // that name.
    if (const auto* held = dynamic_cast<const TERRAIN*>(object_at(current_map(), x, y).get())) brush->set_name(held->name());
    // The cell gets its own copy; otherwise cells painted with the same brush would share one
    // object.
    put_object(current_map(), deep_twin(brush), x, y);
    draw_map_layers_on_map_surface();
    draw_map_entry_to_screen(position);
    draw_map_position_text_to_screen(x, y);
  }
  if (terrain_layer) reset_script_stamps(false, !deep_equal(terrain_before, campaign.terrain_map()), false);
}

// Places the resource brush on the cell. A capital must also pass its owner's rules, and is then
// entered in that country's capitals and industrial centers lists.
void MAIN_WINDOW::draw_resource_at(const MAP_POSITION& position) {
  CAMPAIGN& campaign = must(must(game()).campaign());
  const std::int32_t x = position.x();
  const std::int32_t y = position.y();
  const ref<ANY> resources_before = twin(campaign.resource_map());
  if (brush_fits(position)) {
    auto brush = std::dynamic_pointer_cast<RESOURCE>(last_sprite_selected());
    // An earlier placement may have left the name of the resource it replaced in the brush.
    brush->set_name("");
    const TILE& tile = must(campaign.tile_map()->item_at(x, y));
    bool accepted = true;
    if (brush->id() == RES::capital_id) {
      const std::int32_t owner_id = tile.country_id();
      const COUNTRY& owner = editable_country(campaign, owner_id);
      const auto& capitals = must(owner.capitals_list());
      // Drawing a capital again on the position that leads its owner's list is not a second
      // capital and is let through.
      const bool first_here =
          !capitals.is_empty() && same_map_position(must(std::dynamic_pointer_cast<MAP_POSITION>(capitals.first())), position);
      // If a country's only capital stands at 4,7, a click there is accepted, while one at 5,7 is
      // refused with the warning that a capital exists.
      accepted = owner_id != IDS::neutral_id && !owner.annexed() && (capitals.is_empty() || first_here);
      if (!accepted) {
        // Once neutral is ruled out, a refused country that is not annexed can only have failed
        // because its capital is elsewhere.
        const char* reason = owner_id == IDS::neutral_id ? "#CAPITALS_NEUTRAL_COUNTRIES_WARNING="
                             : !owner.annexed()          ? "#CAPITALS_EXISTS_WARNING="
                                                         : "#CAPITALS_ANNEXED_COUNTRIES_WARNING=";
        show_warning(reason);
      }
    }
    if (accepted) {
      // Set only after the capital's rules have passed, so a refused click adds no undo step.
      set_undo_point();
      // A resource drawn over another inherits its name and level. The overrun flag passes on only
      // between two fortifications, and only if the brush's id is above the capital's.
      if (const RESOURCE* existing = campaign.resource_map()->item_at(x, y).get()) {
        brush->set_name(existing->name());
        brush->set_level(existing->level());
        const auto* fortification = dynamic_cast<const FORTIFICATION*>(existing);
        auto* brush_fortification = dynamic_cast<FORTIFICATION*>(brush.get());
        if (fortification && brush_fortification && brush->id() > RES::capital_id)
          brush_fortification->set_destroy_on_overrun(fortification->destroy_on_overrun());
      }
      campaign.resource_map()->put_at(deep_twin(brush), x, y);
      if (brush->id() == RES::capital_id) {
        COUNTRY& owner = editable_country(campaign, tile.country_id());
        // The position is added only where it is missing, so redrawing a capital makes no
        // duplicates. Each list gets its own position object, and later changes to one cannot show
        // in the other.
        for (const auto& list : {owner.capitals_list(), owner.industrial_centers_list()}) {
          bool held = false;
          for (const auto& item : must(list).items()) {
            const auto* p = dynamic_cast<const MAP_POSITION*>(item.get());
            held = held || (p && same_map_position(*p, position));
          }
          if (!held) {
            auto copy = std::make_shared<MAP_POSITION>();
            copy->make(x, y);
            list->extend(copy);
          }
        }
      }
      // The checks need the finished state, so they follow both the map and the list changes.
      verify_integrity_of_capitals_list();
      verify_integrity_of_industrial_centers_list();
      draw_map_layers_on_map_surface();
      draw_map_entry_to_screen(position);
      draw_map_position_text_to_screen(x, y);
    }
  }
  // Reached after a refused click as well; the layer then equals its copy and no resource change
  // is reported.
  reset_script_stamps(false, false, !deep_equal(resources_before, campaign.resource_map()));
}

// Places the prepared unit on an empty cell away from the map's edge where it may stand. All the
// refusals come before the undo point, so a refused click leaves no trace.
void MAIN_WINDOW::draw_unit_at(const MAP_POSITION& position) {
  CAMPAIGN& campaign = must(must(game()).campaign());
  const std::int32_t x = position.x();
  const std::int32_t y = position.y();
  const auto unit = std::dynamic_pointer_cast<UNIT>(last_sprite_selected());
  if (!unit || campaign.unit_map()->item_at(x, y) || map_edge_position(x, y, map_width(), map_height())) return;
  if (!unit_may_stand(*unit, position, false)) return;
  // The draw tool's port is any resource at the position.
  if (unit->type_id() == TYPE::water_type_id && campaign.resource_map()->item_at(x, y)) {
    const TILE& tile = must(campaign.tile_map()->item_at(x, y));
    const COUNTRY& u = campaign.country(unit->country_id());
    const COUNTRY& t = campaign.country(tile.country_id());
    const COUNTRY& k = campaign.country(tile.control_id());
    // A unit may always use a port of its own country. A foreign one needs both countries at war
    // and the controlling country on the unit's side; if the port's country has surrendered, its
    // occupier must be on that side too.
    const bool allowed = tile.country_id() != IDS::sea_id &&
                         (unit->country_id() == tile.country_id() ||
                          (country_at_war(t) && country_at_war(u) && k.alignment() == u.alignment() &&
                           (!t.surrendered() || campaign.country(t.occupier_id()).alignment() == u.alignment())));
    if (!allowed) return;
  }
  change_cursor_to_wait();
  set_undo_point();
  // The prepared unit itself goes on the map; the dialog prepares the next.
  campaign.unit_map()->put_at(unit, x, y);
  COUNTRY& country = editable_country(campaign, unit->country_id());
  // Under the initial unit rule, the country's own list must also record the unit together with
  // its position.
  if (initial_unit_rule(country)) append_initial_entry(country, unit, x, y);
  add_unit_dialog().refresh(unit->id());
  verify_integrity_of_unit_map();
  verify_mirror_status_of_unit_map();
  draw_map_layers_on_map_surface();
  draw_map_to_screen();
  reset_last_map_position();
  change_cursor_to_no();
  draw_map_position_text_to_screen(x, y);
  if (initial_unit_rule(country)) tell_when_the_placed_unit_plays(country);
}

// Finishes the move of the object at the first selected position. It either moves plainly, opens
// the transport menu for a land unit going onto water, or unloads a transport onto land. If none
// applies, the move stays pending and the next click can try another cell.
void MAIN_WINDOW::complete_move(const MAP_POSITION& position, int click_x, int click_y) {
  CAMPAIGN& campaign = must(must(game()).campaign());
  const std::int32_t x = position.x();
  const std::int32_t y = position.y();
  const auto& source = must(std::dynamic_pointer_cast<MAP_POSITION>(selection_list()->first()));
  const TILE& destination = must(campaign.tile_map()->item_at(x, y));
  const TILE& source_tile = must(campaign.tile_map()->item_at(source.x(), source.y()));
  const ref<GAME_OBJECT> moved = object_at(current_map(), source.x(), source.y());
  const auto unit = std::dynamic_pointer_cast<UNIT>(moved);
  const auto resource = std::dynamic_pointer_cast<RESOURCE>(moved);
  // RESOURCE derives from TERRAIN, so a resource would pass this cast as well; ruling it out first
  // keeps the two sets of rules apart.
  const auto terrain = resource ? nullptr : std::dynamic_pointer_cast<TERRAIN>(moved);
  const TERRAIN* destination_terrain = campaign.terrain_map()->item_at(x, y).get();
  // A movement cost of -1 marks terrain that cannot be entered; a cell without terrain is
  // passable.
  const bool passable = !destination_terrain || destination_terrain->movement_cost() != -1;
  const RESOURCE* port_here = campaign.resource_map()->item_at(x, y).get();
  const bool port = port_here && port_here->id() == RES::port_id;
  const ref<ANY> tiles_before = twin(campaign.tile_map());
  const ref<ANY> terrain_before = twin(campaign.terrain_map());
  const ref<ANY> resources_before = twin(campaign.resource_map());
  // Compares the layers with the copies taken above, so it must run after the last change on each
  // path that edits the map.
  auto stamps = [&] {
    reset_script_stamps(!deep_equal(tiles_before, campaign.tile_map()),
                        !deep_equal(terrain_before, campaign.terrain_map()),
                        !deep_equal(resources_before, campaign.resource_map()));
  };
  // An occupied destination is refused without clearing the moving state.
  if (!moved || object_at(current_map(), x, y)) {
    stamps();
    return;
  }
  auto at = std::make_shared<MAP_POSITION>();
  at->make(x, y);
  bool plain = false;
  if (unit) {
    const COUNTRY& u = campaign.country(unit->country_id());
    plain = !u.surrendered() && !u.annexed() && unit_may_stand(*unit, position, false);
  } else if (resource) {
    // A resource needs a passable tile of its own type, and a capital may not leave its country.
    plain = passable && destination.type_id() == resource->type_id() &&
            (resource->id() != RES::capital_id || destination.country_id() == source_tile.country_id());
  } else if (terrain) {
    // Impassable terrain may not be dropped on a unit or resource, which would then stand where
    // nothing can enter.
    plain = terrain->type_id() == destination.type_id() &&
            (terrain->movement_cost() != -1 || (!game()->has_unit(at) && !game()->has_resource(at)));
  }
  if (plain) {
    set_move_lock(false);
    change_cursor_to_wait();
    set_undo_point();
    COUNTRY* owner = unit ? &editable_country(campaign, unit->country_id()) : nullptr;
    const bool recorded = owner && initial_unit_rule(*owner);
    // The old entry goes before the move and the new one is added after it, so the unit is not
    // listed at both positions.
    if (recorded) remove_initial_entries(*owner, unit);
    // The reference in moved keeps the object alive while the cells change. The destination was
    // found empty, so it cannot be the source and clearing the source cannot erase the moved
    // object.
    put_object(current_map(), moved, x, y);
    put_object(current_map(), nullptr, source.x(), source.y());
    // A land unit loses its entrenchment by moving.
    if (auto* land = dynamic_cast<LAND_UNIT*>(unit.get())) land->set_entrenchment(0);
    if (recorded) append_initial_entry(*owner, unit, x, y);
    if (resource && resource->id() == RES::capital_id) {
      COUNTRY& country = editable_country(campaign, destination.country_id());
      for (const auto& list : {country.capitals_list(), country.industrial_centers_list()}) {
        // A capital without a list entry only gains one.
        if (!must(list).is_empty()) {
          list->start();
          list->remove();
        }
        auto copy = std::make_shared<MAP_POSITION>();
        copy->make(x, y);
        list->extend(copy);
      }
    }
    // The source position belongs to an entry of this list, so the list may be emptied only after
    // its coordinates were last used.
    selection_list()->wipe_out();
    verify_integrity_of_unit_map();
    verify_integrity_of_capitals_list();
    verify_integrity_of_industrial_centers_list();
    verify_mirror_status_of_unit_map();
    draw_map_layers_on_map_surface();
    draw_map_to_screen();
    set_moving_object(false);
    change_cursor_to_select();
    stamps();
    return;
  }
  if (unit) {
    const COUNTRY& u = campaign.country(unit->country_id());
    const COUNTRY& t = campaign.country(destination.country_id());
    const std::int32_t id = unit->id();
    const bool embarks = (id >= U::hq_id && id <= U::paratroops_id) || id == U::tank_group_id || id == U::partisans_id;
    // Water without a port is open to these units. A port must belong to the unit's own country,
    // or to a country of the same alignment with both at war, and never to the sea.
    const bool land_at_sea = (COUNTRY_ID_CONSTANTS::is_major_country_id(unit->country_id()) || country_at_war(u)) &&
                             !u.surrendered() && !u.annexed() && unit->type_id() == TYPE::land_type_id &&
                             destination.type_id() == TYPE::water_type_id && embarks &&
                             (!port || (destination.country_id() != IDS::sea_id &&
                                        (destination.country_id() == unit->country_id() ||
                                         (country_at_war(t) && country_at_war(u) && t.alignment() == u.alignment()))));
    const bool land_tile =
        destination.type_id() == TYPE::land_type_id || destination.type_id() == TYPE::land_and_water_type_id;
    // Only the two transport types unload, onto passable land that is their own country's, or that
    // of a country at war or annexed while theirs is at war.
    const bool unload =
        !u.surrendered() && !u.annexed() && unit->type_id() == TYPE::water_type_id &&
        (id == U::transport_id || id == U::amphibious_transport_id) && land_tile && passable &&
        (destination.country_id() == unit->country_id() || ((country_at_war(t) || t.annexed()) && country_at_war(u)));
    if (land_at_sea) {
      // Cleared before the menu opens, so the press does not go on counting as a held button.
      set_left_button_down(false);
      // The menu call carries only screen coordinates, so the destination cell is kept here.
      last_map_position()->make(x, y);
      const plat::Point screen = client_to_screen({click_x, click_y});
      plat::track_popup_menu(transport_popup_menu(), screen.x, screen.y, *this);
      // No layer has changed yet, so there are no stamps to reset.
      return;
    }
    if (unload) {
      const auto* transport = dynamic_cast<const TRANSPORT*>(unit.get());
      // An empty transport has nothing to unload, and the move stays pending.
      const ref<UNIT> carried = transport ? transport->unit() : nullptr;
      if (carried) {
        set_move_lock(false);
        change_cursor_to_wait();
        set_undo_point();
        // The entries belong to the carried unit's country, which is looked up from that unit and
        // not from the transport.
        COUNTRY& owner = editable_country(campaign, carried->country_id());
        const bool recorded = initial_unit_rule(owner);
        if (recorded) remove_initial_entries(owner, carried);
        put_object(current_map(), carried, x, y);
        // Clearing the source cell takes the transport off the map; only the carried unit remains.
        put_object(current_map(), nullptr, source.x(), source.y());
        if (recorded) append_initial_entry(owner, carried, x, y);
        selection_list()->wipe_out();
        verify_integrity_of_unit_map();
        verify_mirror_status_of_unit_map();
        draw_map_layers_on_map_surface();
        draw_map_to_screen();
        set_moving_object(false);
        change_cursor_to_select();
      }
    }
  }
  stamps();
}

}  // namespace qv7::editor
