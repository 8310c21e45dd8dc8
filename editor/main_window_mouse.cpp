// Following the mouse over the map: the remove, select and draw strokes
// tile by tile, the status bar and cursor of the tile under the pointer,
// and the end of a stroke whose button release the window did not see.

#include "common/core/failure.hpp"
#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "common/model/country.hpp"
#include "common/model/country_id_constants.hpp"
#include "common/model/data_map_entry.hpp"
#include "common/model/fortification.hpp"
#include "common/model/map_position.hpp"
#include "common/model/political_alignment_constants.hpp"
#include "common/model/resource.hpp"
#include "common/model/resource_id_constants.hpp"
#include "common/model/terrain.hpp"
#include "common/model/tile.hpp"
#include "common/model/type_id_constants.hpp"
#include "common/model/unit.hpp"
#include "common/model/unit_id_constants.hpp"
#include "editor/main_window.hpp"
#include "editor/map_edit_rules.hpp"
#include "editor/repair_report.hpp"
#include "platform/ui/menu.hpp"
#include "platform/ui/message_box.hpp"
#include "platform/ui/status_bar.hpp"
#include "platform/win/desktop.hpp"
#include "platform/win/win_constants.hpp"

namespace qv7::editor {

namespace {
using TYPE = TYPE_ID_CONSTANTS;
using RES = RESOURCE_ID_CONSTANTS;
using ALIGN = POLITICAL_ALIGNMENT_CONSTANTS;
using IDS = COUNTRY_ID_CONSTANTS;
using U = UNIT_ID_CONSTANTS;

// The snapshot is deep so that edits made to the live layer afterwards do not show up in it;
// comparing the two later tells whether the layer really changed.
ref<ANY> twin_of(const ref<ANY>& layer) { return deep_twin(layer); }

}  // namespace

// Runs in a fixed order: the stroke acts first, then the status text and cursor follow, and only
// then is the last position updated. Both earlier steps compare with the previous tile to notice
// that a new one was entered.
void MAIN_WINDOW::on_mouse_move(std::uint32_t, int x, int y) {
  try {
    if (!initialized_) return;
    const bool on_map = mouse_on_rect(map_rect(), x, y);
    const ref<MAP_POSITION> position = on_map ? map_mouse_position(x, y) : nullptr;
    // The edit comes before the cursor is chosen, so the cursor reflects the tile as the stroke
    // left it.
    if (position && left_button_down()) stroke_step(*position);

    if (position) {
      if (!same_map_position(*position, *last_map_position())) {
        draw_map_position_text_to_screen(position->x(), position->y());
        // While an object is being carried, the cursor answers whether it may be dropped here;
        // otherwise it answers whether the current mode can act on this tile.
        if (moving_object()) {
          if (drop_allowed(*position)) {
            change_cursor_to_default();
          } else {
            change_cursor_to_no();
          }
        } else {
          set_tile_cursor(*position);
        }
      }
      // Moving this above stroke_step would make every tile look already handled, and strokes
      // would do nothing.
      last_map_position()->make(position->x(), position->y());
      // Kept relative to the map offset, that is, as a place in the visible part: tile x 30 with
      // an offset of 12 is stored as 18.
      set_last_map_before_scroll(position->x() - map_offset_x(), position->y() - map_offset_y());
    } else if (!on_map) {
      draw_info_text_to_screen();
      reset_last_map_position();
      change_cursor_to_default();
    }

    // A release outside the window ends the stroke at the next move.
    if ((plat::get_key_state(plat::VK_LBUTTON) & 0x8000) == 0) {
      // The high bit of the key state is set while the button is held. This branch therefore runs
      // on every move made with the button up, not just after a stroke, and close_open_step is
      // called even when no stroke was under way.
      set_left_button_down(false);
      close_open_step();
    }

    // Exporting positions is offered only for a tile selection, so the menu item is refreshed on
    // each move as strokes add to the list.
    const bool export_positions = menu_checked(40026) && !selection_list()->is_empty();
    main_menu().enable_item(40081, plat::MF_BYCOMMAND | (export_positions ? plat::MF_ENABLED : plat::MF_GRAYED));
  } catch (...) {
    // Exceptions from the checks and edits above end here and do not leave the mouse handler.
    rescue("on_mouse_move");
  }
}

void MAIN_WINDOW::stroke_step(const MAP_POSITION& position) {
  // Each tile is handled once, as the pointer enters it.
  if (same_map_position(position, *last_map_position())) return;
  // The mode check marks decide what a stroke does, and within select mode the layer decides which
  // tiles qualify.
  if (menu_checked(40025)) {
    remove_step(position);
  } else if (menu_checked(40024)) {
    const CAMPAIGN& campaign = must(must(game()).campaign());
    if (menu_checked(40026)) {
      const TILE& tile = must(must(campaign.tile_map()).item_at(position.x(), position.y()));
      // A tile selection stays within one country. The first selected tile sets the owner, and an
      // empty selection accepts any country.
      bool same_owner = true;
      if (!selection_list()->is_empty()) {
        const auto& first = must(std::dynamic_pointer_cast<MAP_POSITION>(selection_list()->first()));
        same_owner = must(campaign.tile_map()->item_at(first.x(), first.y())).country_id() == tile.country_id();
      }
      // Sea tiles are never selected on the tile layer. If the first tile belongs to country 7,
      // dragging over a tile of country 8 skips it, and the stroke goes on with the next tile.
      if (tile.country_id() != IDS::sea_id && same_owner) add_to_selection(position);
    } else if (menu_checked(40031)) {
      // Weather may be selected on any tile, sea included and whoever owns it.
      add_to_selection(position);
    } else if (object_at(current_map(), position.x(), position.y())) {
      // The remaining layers select objects, so an empty tile is passed over.
      change_cursor_to_default();
      add_to_selection(position);
    }
  } else if (menu_checked(40023)) {
    draw_step(position);
  }
}

// Keeps positions unique: dragging back over a selected tile leaves the list and the screen
// untouched. The search is linear through the whole list.
void MAIN_WINDOW::add_to_selection(const MAP_POSITION& position) {
  for (const ref<ANY>& item : selection_list()->items()) {
    const auto* held = dynamic_cast<const MAP_POSITION*>(item.get());
    if (held && same_map_position(*held, position)) return;
  }
  // The list gets its own position object, since the one passed in belongs to the caller and lives
  // only for this mouse move.
  auto added = std::make_shared<MAP_POSITION>();
  added->make(position.x(), position.y());
  selection_list()->extend(added);
  // The marks are drawn on the surface first, then only the affected tile is brought to the
  // screen, which spares a full redraw for each tile of the stroke.
  draw_selection_list_on_map_surface();
  draw_map_entry_to_screen(position);
}

// Takes away the current layer's object at a tile, then repairs whatever depended on it. Removing
// a tile can affect the other layers too, which is why three layers are compared afterwards
// whichever one is being edited.
void MAIN_WINDOW::remove_step(const MAP_POSITION& position) {
  // The weather layer is edited on the tile map: removing there would take
  // tiles away.
  if (menu_checked(40031)) return;
  CAMPAIGN& campaign = must(must(game()).campaign());
  // The snapshots must be taken before put_object and the repairs, or the comparison at the end
  // would find no difference.
  const ref<ANY> tiles_before = twin_of(campaign.tile_map());
  const ref<ANY> terrain_before = twin_of(campaign.terrain_map());
  const ref<ANY> resources_before = twin_of(campaign.resource_map());
  const std::int32_t x = position.x();
  const std::int32_t y = position.y();
  const ref<GAME_OBJECT> object = object_at(current_map(), x, y);
  const auto* tile = dynamic_cast<const TILE*>(object.get());
  const auto* resource = dynamic_cast<const RESOURCE*>(object.get());
  const bool capital = resource && resource->id() == RES::capital_id;
  // On the tile layer a sea tile counts as nothing to remove; on the others an empty place does. A
  // capital starts as not removed and depends on the answer to the warning below.
  bool removed = tile ? tile->country_id() != IDS::sea_id : object != nullptr && !capital;
  if (capital) {
    removed = message_box().show(localized_text("#WARNING=") + ":  " + localized_text("#CAPITALS_WARNING=") + "\t",
                                 localized_text("#EDITOR_TITLE="), plat::MB_YESNO | plat::MB_ICONWARNING,
                                 this) == plat::IDYES;
  }
  if (removed) {
    change_cursor_to_remove();
    // A removed tile becomes the layer's first tile prototype.
    ref<GAME_OBJECT> replacement;
    // Only the tile layer gets a replacement. On the other layers it stays null, which empties the
    // place.
    if (menu_checked(40026) && current_sprite_data_list() && !current_sprite_data_list()->is_empty())
      replacement = deep_twin(current_sprite_data_list()->first());
    put_object(current_map(), replacement, x, y);
    // The removed unit is still held by object, so it can be compared after it has left the map.
    // Only country ids 1 to 45 are looked up in the country array.
    if (const auto* unit = dynamic_cast<const UNIT*>(object.get()); unit && unit->country_id() >= 1 &&
                                                                     unit->country_id() <= 45) {
      COUNTRY& owner = must(must(campaign.country_array()).item(unit->country_id()));
      auto& initial = must(owner.initial_units_list());
      // For neutral and minor countries the unit may also stand in the list of initial units, and
      // that entry has to go with the one on the map.
      if ((owner.alignment() == ALIGN::neutral_alignment ||
           COUNTRY_ID_CONSTANTS::is_minor_country_id(unit->country_id())) &&
          !initial.is_empty()) {
        for (initial.start(); !initial.is_empty() && !initial.after();) {
          // Entries are matched by content, not identity, and the loop does not stop at the first
          // match, so every entry equal to the removed unit goes.
          if (deep_equal(std::static_pointer_cast<ANY>(must(initial.item()).object()),
                         std::static_pointer_cast<ANY>(object))) {
            // The cursor is not advanced after a removal: the loop counts on remove leaving it at
            // the following entry, and calling forth as well would skip one. The emptiness test in
            // the loop condition covers removal of the last entry.
            initial.remove();
          } else {
            initial.forth();
          }
        }
      }
    }
    // The repairs run once the place has been changed and before drawing, so that objects they
    // take away from other layers vanish from the screen in the same step.
    verify_integrity_of_river_map();
    verify_integrity_of_terrain_map();
    verify_integrity_of_resource_map();
    verify_integrity_of_unit_map();
    verify_integrity_of_weather_map();
    verify_integrity_of_capitals_list();
    verify_integrity_of_industrial_centers_list();
    verify_mirror_status_of_unit_map();
    draw_map_layers_on_map_surface();
    draw_map_to_screen();
    if (menu_checked(40026)) draw_update_mini_map_dc(position);
    if (capital) {
      // A resource is assigned to a country through the tile it stands on. Without its capital,
      // that country has both its capitals and its industrial centers emptied, after the list
      // checks above have run.
      const std::int32_t owner_id = must(campaign.tile_map()->item_at(x, y)).country_id();
      if (owner_id >= 1 && owner_id <= 45) {
        COUNTRY& owner = must(must(campaign.country_array()).item(owner_id));
        must(owner.capitals_list()).wipe_out();
        must(owner.industrial_centers_list()).wipe_out();
      }
    }
    status_bar().set_text(0, localized_text("#RIGHT_CLICK_TO_CANCEL_REMOVE="));
  }
  // Reached even when nothing was removed, for example after a refused capital warning; the layers
  // then equal their snapshots and all three flags are false.
  reset_script_stamps(!deep_equal(tiles_before, campaign.tile_map()),
                      !deep_equal(terrain_before, campaign.terrain_map()),
                      !deep_equal(resources_before, campaign.resource_map()));
}

// Puts the brush on one tile. The tile layer is handled first and returns, because a new tile can
// upset every other layer and needs the full set of repairs; the other brushes must first satisfy
// brush_fits.
void MAIN_WINDOW::draw_step(const MAP_POSITION& position) {
  CAMPAIGN& campaign = must(must(game()).campaign());
  const std::int32_t x = position.x();
  const std::int32_t y = position.y();
  if (menu_checked(40026)) {
    const auto brush = std::dynamic_pointer_cast<TILE>(last_sprite_selected());
    if (!brush) return;
    const ref<ANY> tiles_before = twin_of(campaign.tile_map());
    const ref<ANY> terrain_before = twin_of(campaign.terrain_map());
    const ref<ANY> resources_before = twin_of(campaign.resource_map());
    // Taken before the tile is placed, so that report_removals can tell the author what the
    // repairs took away.
    const ref<CAMPAIGN> layers_before = REPAIR_REPORT::layers_of(campaign);
    // The map receives a copy, so the brush remains available for the next tile of the stroke.
    campaign.tile_map()->put_at(std::dynamic_pointer_cast<TILE>(copy_of(brush)), x, y);
    verify_integrity_of_river_map();
    verify_integrity_of_terrain_map();
    verify_integrity_of_resource_map();
    verify_integrity_of_unit_map();
    verify_integrity_of_weather_map();
    verify_integrity_of_capitals_list();
    verify_integrity_of_industrial_centers_list();
    draw_map_layers_on_map_surface();
    draw_map_to_screen();
    draw_update_mini_map_dc(position);
    report_removals(*layers_before, false);
    reset_script_stamps(!deep_equal(tiles_before, campaign.tile_map()),
                        !deep_equal(terrain_before, campaign.terrain_map()),
                        !deep_equal(resources_before, campaign.resource_map()));
    return;
  }
  // This also protects the casts below: passing it means there is a brush, that it is no resource
  // on the river and terrain layers, and that it is one on the resource layer. The branches use
  // the brush without testing it for null.
  if (!brush_fits(position)) return;
  if (menu_checked(40027)) {
    auto brush = std::dynamic_pointer_cast<TERRAIN>(last_sprite_selected());
    // Drawing over an existing river changes its shape but keeps its name; the terrain branch does
    // the same.
    if (const TERRAIN* river = campaign.river_map()->item_at(x, y).get()) brush->set_name(river->name());
    campaign.river_map()->put_at(copy_of(brush), x, y);
    draw_map_layers_on_map_surface();
    draw_map_entry_to_screen(position);
  } else if (menu_checked(40028)) {
    const ref<ANY> terrain_before = twin_of(campaign.terrain_map());
    auto brush = std::dynamic_pointer_cast<TERRAIN>(last_sprite_selected());
    if (const TERRAIN* terrain = campaign.terrain_map()->item_at(x, y).get()) brush->set_name(terrain->name());
    campaign.terrain_map()->put_at(copy_of(brush), x, y);
    draw_map_layers_on_map_surface();
    draw_map_entry_to_screen(position);
    // Only terrain can have changed here, so the tile and resource flags are passed as plain
    // false.
    reset_script_stamps(false, !deep_equal(terrain_before, campaign.terrain_map()), false);
  } else if (menu_checked(40029)) {
    auto brush = std::dynamic_pointer_cast<RESOURCE>(last_sprite_selected());
    // A capital is never drawn by dragging.
    if (brush->id() == RES::capital_id) return;
    const ref<ANY> resources_before = twin_of(campaign.resource_map());
    // A resource drawn over another keeps the name and level of the old one, so a port of level 4
    // replaced by dragging gives a new resource of level 4.
    if (const RESOURCE* existing = campaign.resource_map()->item_at(x, y).get()) {
      brush->set_name(existing->name());
      brush->set_level(existing->level());
      const auto* fortification = dynamic_cast<const FORTIFICATION*>(existing);
      auto* brush_fortification = dynamic_cast<FORTIFICATION*>(brush.get());
      // The overrun setting is carried over only when both the old and the new object are
      // fortifications.
      if (fortification && brush_fortification && brush->id() > RES::capital_id)
        brush_fortification->set_destroy_on_overrun(fortification->destroy_on_overrun());
    }
    campaign.resource_map()->put_at(copy_of(brush), x, y);
    // The new resource may have replaced one that the capitals or industrial centers lists refer
    // to, so both are checked before drawing.
    verify_integrity_of_capitals_list();
    verify_integrity_of_industrial_centers_list();
    draw_map_layers_on_map_surface();
    draw_map_entry_to_screen(position);
    reset_script_stamps(false, false, !deep_equal(resources_before, campaign.resource_map()));
  }
}

// The placement rules of the river, terrain and resource brushes. Without a
// brush of the edited layer nothing may be drawn.
bool MAIN_WINDOW::brush_fits(const MAP_POSITION& position) {
  const CAMPAIGN& campaign = must(must(game()).campaign());
  const std::int32_t x = position.x();
  const std::int32_t y = position.y();
  const TILE& tile = must(must(campaign.tile_map()).item_at(x, y));
  const auto* brush = dynamic_cast<const TERRAIN*>(last_sprite_selected().get());
  // Casting a null brush gives null again, so this may come before the test for a missing brush.
  const auto* resource_brush = dynamic_cast<const RESOURCE*>(brush);
  // No river, terrain or resource goes on a sea tile, and the brush must have the type of the
  // tile: a land brush does not fit a tile of the land and water type.
  if (!brush || tile.country_id() == IDS::sea_id || brush->type_id() != tile.type_id()) return false;
  // A resource passes the cast to TERRAIN as well, so the river and terrain layers have to turn it
  // away explicitly.
  if (menu_checked(40027)) return !resource_brush;
  if (menu_checked(40028)) {
    if (resource_brush) return false;
    // A movement cost of -1 marks impassable terrain. It may be drawn only where neither a unit
    // nor a resource stands; other terrain may go beneath both.
    if (brush->movement_cost() != -1) return true;
    return !campaign.unit_map()->item_at(x, y) && !campaign.resource_map()->item_at(x, y);
  }
  if (menu_checked(40029)) {
    if (!resource_brush) return false;
    const TERRAIN* terrain = campaign.terrain_map()->item_at(x, y).get();
    // The counterpart of the terrain rule: no resource is put on impassable terrain.
    if (terrain && terrain->movement_cost() == -1) return false;
    // Oil and mines may be placed at the edge of the map; other resources need an inner tile.
    const bool may_stand_at_border = resource_brush->id() == RES::oil_id || resource_brush->id() == RES::mine_id;
    return may_stand_at_border || !map_edge_position(x, y, map_width(), map_height());
  }
  return false;
}

// Shows in advance whether a stroke would act on the tile, using the same conditions as the stroke
// methods. A rule changed there has to be changed here too, or cursor and effect will disagree.
void MAIN_WINDOW::set_tile_cursor(const MAP_POSITION& position) {
  // The weather layer accepts every tile, so the cursor is left as it is.
  if (menu_checked(40031)) return;
  const CAMPAIGN& campaign = must(must(game()).campaign());
  const std::int32_t x = position.x();
  const std::int32_t y = position.y();
  const TILE& tile = must(must(campaign.tile_map()).item_at(x, y));
  const bool tile_layer = menu_checked(40026);
  const bool object_here = object_at(current_map(), x, y) != nullptr;
  // Takes the cursor method as a member pointer so that the modes share one refusal: whatever is
  // not allowed gets the no cursor.
  auto choose = [&](bool allowed, void (COMPOSITE_EDITOR_WINDOW::*cursor)()) {
    if (allowed) {
      (this->*cursor)();
    } else {
      change_cursor_to_no();
    }
  };
  if (menu_checked(40024)) {
    bool allowed = object_here;
    if (tile_layer) {
      // The same one-country rule as in stroke_step, with the first selected tile as the measure.
      bool same_owner = true;
      if (!selection_list()->is_empty()) {
        const auto& first = must(std::dynamic_pointer_cast<MAP_POSITION>(selection_list()->first()));
        same_owner = must(campaign.tile_map()->item_at(first.x(), first.y())).country_id() == tile.country_id();
      }
      allowed = tile.country_id() != IDS::sea_id && same_owner;
    }
    choose(allowed, &COMPOSITE_EDITOR_WINDOW::change_cursor_to_select);
  } else if (menu_checked(40025)) {
    // A capital gets the remove cursor as well, although remove_step asks before taking it.
    choose(tile_layer ? tile.country_id() != IDS::sea_id : object_here,
           &COMPOSITE_EDITOR_WINDOW::change_cursor_to_remove);
  } else if (menu_checked(40023)) {
    if (tile_layer) {
      change_cursor_to_draw();
    } else if (menu_checked(40030)) {
      const auto* brush = dynamic_cast<const UNIT*>(last_sprite_selected().get());
      // The null test comes first because the last condition dereferences the brush. A unit needs
      // an empty tile away from the map edge, and passing false limits it to the plain land and
      // naval cases.
      const bool allowed = brush && !object_here && !map_edge_position(x, y, map_width(), map_height()) &&
                           unit_may_stand(*brush, position, false);
      choose(allowed, &COMPOSITE_EDITOR_WINDOW::change_cursor_to_draw);
    } else {
      choose(brush_fits(position), &COMPOSITE_EDITOR_WINDOW::change_cursor_to_draw);
    }
  }
}

// Decides whether the object at the first selected position may be moved to this tile. The target
// must be empty, which also rules out dropping the object on the tile it came from.
bool MAIN_WINDOW::drop_allowed(const MAP_POSITION& position) {
  const CAMPAIGN& campaign = must(must(game()).campaign());
  const std::int32_t x = position.x();
  const std::int32_t y = position.y();
  if (selection_list()->is_empty() || object_at(current_map(), x, y)) return false;
  const auto& origin = must(std::dynamic_pointer_cast<MAP_POSITION>(selection_list()->first()));
  const ref<GAME_OBJECT> moved = object_at(current_map(), origin.x(), origin.y());
  const TILE& tile = must(must(campaign.tile_map()).item_at(x, y));
  const TERRAIN* terrain = campaign.terrain_map()->item_at(x, y).get();
  const bool passable = !terrain || terrain->movement_cost() != -1;
  // The order of the casts matters: a resource is also a TERRAIN, so it must be tried before the
  // general terrain case or its own rules would be bypassed.
  if (const auto* unit = dynamic_cast<const UNIT*>(moved.get())) return unit_may_stand(*unit, position, true);
  if (const auto* resource = dynamic_cast<const RESOURCE*>(moved.get())) {
    if (!passable || resource->type_id() != tile.type_id()) return false;
    if (resource->id() != RES::capital_id) return true;
    // A capital may move only within its country, so the owners of the origin and target tiles are
    // compared.
    return must(campaign.tile_map()->item_at(origin.x(), origin.y())).country_id() == tile.country_id();
  }
  if (const auto* feature = dynamic_cast<const TERRAIN*>(moved.get())) {
    // Impassable terrain must not be dropped onto a unit or a resource, as in brush_fits.
    if (feature->movement_cost() == -1 && (campaign.unit_map()->item_at(x, y) || campaign.resource_map()->item_at(x, y)))
      return false;
    return feature->type_id() == tile.type_id();
  }
  return false;
}

// The unit cases of the drop rule; the draw tool asks only the land and
// naval moves.
bool MAIN_WINDOW::unit_may_stand(const UNIT& unit, const MAP_POSITION& position, bool moving) {
  const CAMPAIGN& campaign = must(must(game()).campaign());
  const std::int32_t x = position.x();
  const std::int32_t y = position.y();
  const COUNTRY& u = campaign.country(unit.country_id());
  // Units of a surrendered or annexed country may not be placed or moved anywhere.
  if (u.surrendered() || u.annexed()) return false;
  const TILE& tile = must(must(campaign.tile_map()).item_at(x, y));
  const COUNTRY& t = campaign.country(tile.country_id());
  // The tile's owner and its controller are looked up separately because they can differ; the port
  // rule for ships needs both.
  const COUNTRY& k = campaign.country(tile.control_id());
  const TERRAIN* terrain = campaign.terrain_map()->item_at(x, y).get();
  const bool passable = !terrain || terrain->movement_cost() != -1;
  const RESOURCE* resource = campaign.resource_map()->item_at(x, y).get();
  const bool port = resource && resource->id() == RES::port_id;
  const bool own = unit.country_id() == tile.country_id();
  const bool land_tile = tile.type_id() == TYPE::land_type_id || tile.type_id() == TYPE::land_and_water_type_id;
  // Foreign ground is open only if the unit's country is at war and the tile's country is at war
  // or annexed. A neutral country's unit is therefore confined to its own tiles unless its country
  // counts as at war.
  const bool ashore = own || ((country_at_war(t) || t.annexed()) && country_at_war(u));

  const bool land_move = unit.type_id() == TYPE::land_type_id && land_tile && passable && ashore;
  // Water without a port is open to any ship. A port must not be on a sea-owned tile, and a
  // foreign one needs both countries at war and a controller aligned with the ship's country; if
  // the owner has surrendered, its occupier must share that alignment too.
  const bool naval_move =
      unit.type_id() == TYPE::water_type_id && tile.type_id() == TYPE::water_type_id &&
      (!port || (tile.country_id() != IDS::sea_id &&
                 (own || (country_at_war(t) && country_at_war(u) && k.alignment() == u.alignment() &&
                          (!t.surrendered() || campaign.country(t.occupier_id()).alignment() == u.alignment())))));
  // The draw tool stops here with the plain result. Only a move goes on to the cases where a unit
  // changes between land and water.
  if (land_move || naval_move || !moving) return land_move || naval_move;
  const std::int32_t id = unit.id();
  // Only these kinds of land unit may take to the water; any other is refused there.
  const bool embarks = id == U::hq_id || id == U::corps_id || id == U::army_id || id == U::engineers_id ||
                       id == U::paratroops_id || id == U::tank_group_id || id == U::partisans_id;
  // A major country may embark at any time, a minor one only when at war. For a foreign port the
  // owner's alignment is compared here, where the naval rule looks at the controller's.
  const bool land_unit_at_sea =
      unit.type_id() == TYPE::land_type_id && embarks && tile.type_id() == TYPE::water_type_id &&
      (COUNTRY_ID_CONSTANTS::is_major_country_id(unit.country_id()) || country_at_war(u)) &&
      (!port || (tile.country_id() != IDS::sea_id &&
                 (own || (country_at_war(t) && country_at_war(u) && t.alignment() == u.alignment()))));
  // The reverse case: the two transport kinds may come onto land, under the same passable and
  // ashore conditions as a land unit.
  const bool transport_ashore = unit.type_id() == TYPE::water_type_id &&
                                (id == U::transport_id || id == U::amphibious_transport_id) && land_tile && passable &&
                                ashore;
  return land_unit_at_sea || transport_ashore;
}

}  // namespace qv7::editor
