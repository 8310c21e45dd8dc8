// The right button: leaving remove and select mode, cancelling a move,
// picking the drawing sprite, and the pop-up menus of the selection; and
// the keys: Esc, the plus and minus prototype steps, undo and redo, and
// double clicks as second presses.

#include "common/core/failure.hpp"
#include "common/game_rules/game.hpp"
#include "common/model/air_fleet.hpp"
#include "common/model/campaign.hpp"
#include "common/model/carrier.hpp"
#include "common/model/country_id_constants.hpp"
#include "common/model/hq.hpp"
#include "common/model/hq_mode_constants.hpp"
#include "common/model/map_position.hpp"
#include "common/model/paratroops.hpp"
#include "common/model/resource.hpp"
#include "common/model/resource_id_constants.hpp"
#include "common/model/sub.hpp"
#include "common/model/sub_mode_constants.hpp"
#include "common/model/terrain.hpp"
#include "common/model/tile.hpp"
#include "common/model/unit.hpp"
#include "common/model/unit_id_constants.hpp"
#include "editor/main_window.hpp"
#include "platform/ui/menu.hpp"
#include "platform/ui/status_bar.hpp"
#include "platform/win/desktop.hpp"

namespace qv7::editor {

namespace {
using U = UNIT_ID_CONSTANTS;
using RES = RESOURCE_ID_CONSTANTS;
using IDS = COUNTRY_ID_CONSTANTS;
using HQ_MODE = HQ_MODE_CONSTANTS;
using SUB_MODE = SUB_MODE_CONSTANTS;

// The item is a command id, not a position. Both states are written explicitly because the menus
// are reused, and an old check mark would otherwise remain.
void check_mode_item(plat::Menu& menu, std::int32_t item, bool checked) {
  menu.check_item(static_cast<std::uint32_t>(item), plat::MF_BYCOMMAND | (checked ? plat::MF_CHECKED : plat::MF_UNCHECKED));
}

void enable_entry(plat::Menu& menu, std::int32_t item, bool enabled) {
  menu.enable_item(static_cast<std::uint32_t>(item), plat::MF_BYCOMMAND | (enabled ? plat::MF_ENABLED : plat::MF_GRAYED));
}

}  // namespace

// The cases are tried in a fixed order and the first that applies ends the press: a mode to leave,
// a move to cancel, the palette, then the map.
void MAIN_WINDOW::on_right_button_down(std::uint32_t keys, int x, int y) {
  try {
    if (!initialized_) return;
    // The command is expected to switch this mode off, after which the same press is handled again
    // as if the mode had not been on. If 40025 stayed checked, the call would repeat without end.
    if (menu_checked(40025)) {
      on_menu_command(40025);
      on_right_button_down(keys, x, y);
      return;
    }
    // Cancelling uses up the press, so no menu opens and no sprite is picked.
    if (moving_object()) {
      set_move_lock(false);
      set_moving_object(false);
      erase_selection_list_on_map_surface();
      draw_map_to_screen();
      status_bar().set_text(0, "");
      change_cursor_to_default();
      return;
    }
    // The palette takes no right clicks while 40030 or 40031 is checked.
    const bool on_palette = mouse_on_rect(sprite_array_rect(), x, y) && valid_sprite_selected(y) &&
                            !menu_checked(40030) && !menu_checked(40031);
    if (on_palette) {
      // As above, the mode is left first and the repeated call then picks the sprite.
      if (menu_checked(40024)) {
        on_menu_command(40024);
        on_right_button_down(keys, x, y);
      } else {
        pick_palette_sprite(y, false);
      }
      return;
    }
    if (!mouse_on_rect(map_rect(), x, y)) return;
    const ref<MAP_POSITION> position = map_mouse_position(x, y);
    if (!position) return;
    const CAMPAIGN& campaign = must(must(game()).campaign());
    // The handler receives client coordinates, but the pop-up menu is placed in screen
    // coordinates.
    const plat::Point screen = client_to_screen({x, y});
    if (menu_checked(40024) && (menu_checked(40026) || menu_checked(40031))) {
      const bool tiles = menu_checked(40026);
      const TILE& tile = must(must(campaign.tile_map()).item_at(position->x(), position->y()));
      // An existing selection is left as it is, wherever the pointer stands. With none, the tile
      // under the pointer is selected, unless it is sea.
      if (selection_list()->is_empty() && tile.country_id() != IDS::sea_id) {
        selection_list()->extend(position);
        draw_yellow_outline_on_map_surface(position->x(), position->y());
        draw_map_entry_to_screen(*position);
      }
      plat::Menu& popup = tiles ? tile_owner_popup_menu() : weather_zone_popup_menu();
      // Grayed when nothing is selected even now, as after a click on sea with an empty selection.
      enable_entry(popup, tiles ? 40060 : 40061, !selection_list()->is_empty());
      plat::track_popup_menu(popup, screen.x, screen.y, *this);
      return;
    }
    if (!menu_checked(40024)) {
      // Draw mode: the entry under the pointer becomes the drawing sprite.
      if (menu_checked(40030)) return;
      const ref<GAME_OBJECT> entry = object_at(current_map(), position->x(), position->y());
      if (!entry) return;
      // The changes below go to a copy, so the entry on the map keeps its owner and name.
      const ref<GAME_OBJECT> copy = deep_twin(entry);
      // A picked land tile loses its owner: country and controller both become 7. A sea tile keeps
      // its ids.
      if (auto* tile = dynamic_cast<TILE*>(copy.get()); tile && tile->country_id() != IDS::sea_id) {
        tile->set_country_id(7);
        tile->set_control_id(7);
      }
      // Terrain drawn with this sprite should not carry the name of the place it was picked from.
      if (auto* terrain = dynamic_cast<TERRAIN*>(copy.get())) terrain->set_name("");
      set_last_sprite_selected(copy);
      draw_brush();
      change_cursor_to_default();
      return;
    }
    // Reached with 40024 checked and neither 40026 nor 40031, since those layers have returned
    // with their own menus.
    entry_popup(*position, screen.x, screen.y);
  } catch (...) {
    rescue("on_right_button_down");
  }
}

void MAIN_WINDOW::entry_popup(const MAP_POSITION& position, int screen_x, int screen_y) {
  // The menu object is reused. Whatever the last opening appended after the four fixed entries is
  // removed from the end, so mode menus and cancel entries do not accumulate.
  plat::Menu& popup = unit_popup_menu();
  while (popup.item_count() > 4) popup.remove_at(popup.item_count() - 1);
  const bool unit_layer = menu_checked(40030);
  const std::int32_t selected = selection_list()->count();
  const bool entry_here = object_at(current_map(), position.x(), position.y()) != nullptr;
  bool move = false, remove = false, rename = false, properties = false;
  if (selected == 1) {
    move = remove = rename = properties = true;
  } else if (selected >= 2) {
    // Several entries can be removed together, and renamed together outside the unit layer, but
    // not moved or opened for properties.
    remove = true;
    rename = !unit_layer;
  } else if (entry_here) {
    // With nothing selected, the entry under the pointer becomes the selection and all four
    // commands apply to it. On an empty cell they all stay grayed.
    auto added = std::make_shared<MAP_POSITION>();
    added->make(position.x(), position.y());
    selection_list()->extend(added);
    draw_yellow_outline_on_map_surface(position.x(), position.y());
    draw_map_entry_to_screen(position);
    move = remove = rename = properties = true;
  }
  enable_entry(popup, 40063, move);
  enable_entry(popup, 40064, remove);
  enable_entry(popup, 40065, rename);
  enable_entry(popup, 40066, properties);

  const CAMPAIGN& campaign = must(must(game()).campaign());
  UNIT* unit = unit_layer ? campaign.unit_map()->item_at(position.x(), position.y()).get() : nullptr;
  plat::Menu* modes = nullptr;
  // The count is read again here, because the branch above may just have added the entry under the
  // pointer.
  if (selection_list()->count() == 1 && unit) {
    if (const auto* sub = dynamic_cast<const SUB*>(unit); sub && unit->id() == U::sub_id) {
      modes = &sub_mode_popup_menu();
      check_mode_item(*modes, 40071, sub->mode() == SUB_MODE::sub_hunt_mode);
      // Any mode other than hunt checks this item, so exactly one of the two is marked.
      check_mode_item(*modes, 40072, sub->mode() != SUB_MODE::sub_hunt_mode);
    } else if (unit->id() == U::air_fleet_id || unit->id() == U::carrier_id) {
      std::int32_t mode = 0;
      if (const auto* air = dynamic_cast<const AIR_FLEET*>(unit)) mode = air->mode();
      if (const auto* carrier = dynamic_cast<const CARRIER*>(unit)) mode = carrier->mode();
      modes = &air_fleet_mode_popup_menu();
      // Modes 0, 1 and 2 map to 40073, 40074 and 40075, and any other value to 40076; mode 1 thus
      // checks 40074.
      const std::int32_t checked = mode == 0 ? 40073 : mode == 1 ? 40074 : mode == 2 ? 40075 : 40076;
      for (std::int32_t item = 40073; item <= 40076; ++item) check_mode_item(*modes, item, item == checked);
    } else if (const auto* hq = dynamic_cast<const HQ*>(unit); hq && unit->id() == U::hq_id) {
      modes = &hq_mode_popup_menu();
      // Item 40073 also occurs in the air fleet menu, so the id alone does not tell which menu a
      // command came from.
      const std::int32_t checked = hq->mode() == HQ_MODE::hq_auto_mode            ? 40073
                                   : hq->mode() == HQ_MODE::hq_auto_assisted_mode ? 40077
                                                                                  : 40078;
      for (std::int32_t item : {40073, 40077, 40078}) check_mode_item(*modes, item, item == checked);
    } else if (const auto* paratroops = dynamic_cast<const PARATROOPS*>(unit);
               paratroops && unit->id() == U::paratroops_id) {
      modes = &paratroops_popup_menu();
      // A single item that works as an on and off mark, not a choice among several.
      check_mode_item(*modes, 40079, paratroops->prepared());
    }
  }
  // Other units, and selections of more than one entry, get no mode menu.
  if (modes) {
    popup.append_separator();
    popup.append_sub_menu(*modes, localized_text("#CMD_SET_MODE="));
  }
  popup.append_separator();
  popup.append_item(40062, localized_text("#CANCEL="));
  plat::track_popup_menu(popup, screen_x, screen_y, *this);
}

// Windows sends a double click in place of the second button press, so it is passed on as a press;
// otherwise every second click of a fast series would be lost.
void MAIN_WINDOW::on_left_button_double_click(std::uint32_t keys, int x, int y) {
  try {
    on_left_button_down(keys, x, y);
  } catch (...) {
    rescue("on_left_button_double_click");
  }
}

void MAIN_WINDOW::on_right_button_double_click(std::uint32_t keys, int x, int y) {
  try {
    on_right_button_down(keys, x, y);
  } catch (...) {
    rescue("on_right_button_double_click");
  }
}

// Direction must not be 0, or the loop that skips capitals could never move past one. Nothing is
// caught here, so a failure reaches the caller.
void MAIN_WINDOW::step_prototype(std::int32_t direction) {
  CAMPAIGN& campaign = must(must(game()).campaign());
  const MAP_POSITION& at = must(last_map_position());
  const ref<GAME_OBJECT> entry = object_at(current_map(), at.x(), at.y());
  const auto* tile = dynamic_cast<const TILE*>(entry.get());
  const auto* terrain = dynamic_cast<const TERRAIN*>(entry.get());
  // The maps are changed in place, so copies are taken first for the comparison at the end.
  const ref<ANY> tiles_before = deep_twin(std::static_pointer_cast<ANY>(campaign.tile_map()));
  const ref<ANY> terrain_before = deep_twin(std::static_pointer_cast<ANY>(campaign.terrain_map()));
  const ref<ANY> resources_before = deep_twin(std::static_pointer_cast<ANY>(campaign.resource_map()));
  const auto& prototypes = current_sprite_data_list();
  const std::int32_t count = prototypes ? prototypes->count() : 0;
  // The prototypes count from 1. An empty cell gives 0, which is out of range, so nothing is
  // stepped; index 4 with direction 1 gives 5.
  std::int32_t next = entry ? entry->index() + direction : 0;
  // Capitals come with their list entries: a step neither makes nor
  // replaces one.
  const auto capital = [&](const GAME_OBJECT* object) {
    const auto* resource = dynamic_cast<const RESOURCE*>(object);
    return resource && resource->id() == RES::capital_id;
  };
  while (terrain && next >= 1 && next <= count && capital(prototypes->i_th(next).get())) next += direction;
  // Tested after the skip, which can run past either end of the list. A step does not wrap around.
  const bool in_range = next >= 1 && next <= count;
  bool allowed = false;
  if (tile) allowed = tile->country_id() != IDS::sea_id && in_range;
  // The type must match as well, so stepping stops where the list passes to another type of
  // terrain. Testing in_range first also guards the list access when there are no prototypes.
  if (terrain) allowed = in_range && !capital(terrain) && prototypes->i_th(next)->type_id() == terrain->type_id();
  if (allowed) {
    // The map gets its own copy, so later changes to the placed entry do not reach the prototype.
    const ref<GAME_OBJECT> stepped = deep_twin(prototypes->i_th(next));
    // The undo point has to precede the change, and the redo point follows once the checks have
    // made their own corrections.
    set_undo_point();
    put_object(current_map(), stepped, at.x(), at.y());
    // A new tile may no longer hold what stands on it.
    if (menu_checked(40026)) {
      verify_integrity_of_river_map();
      verify_integrity_of_terrain_map();
      verify_integrity_of_resource_map();
      verify_integrity_of_unit_map();
      verify_integrity_of_weather_map();
      verify_integrity_of_capitals_list();
      verify_integrity_of_industrial_centers_list();
      verify_mirror_status_of_unit_map();
    }
    draw_map_layers_on_map_surface();
    draw_map_to_screen();
    if (menu_checked(40026)) draw_update_mini_map_dc(at);
    draw_map_position_text_to_screen(at.x(), at.y());
    set_redo_point();
  }
  // The flags come from comparing the maps themselves, so they also cover changes made by the
  // checks. A refused step passes false for all three.
  reset_script_stamps(!deep_equal(tiles_before, campaign.tile_map()),
                      !deep_equal(terrain_before, campaign.terrain_map()),
                      !deep_equal(resources_before, campaign.resource_map()));
}

}  // namespace qv7::editor
