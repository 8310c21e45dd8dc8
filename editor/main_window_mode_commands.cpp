// The Edit, Map, View and Preferences commands that switch the editor's
// working state: scroll lock, the edit mode, the edited layer, the view
// switches and the drawing styles. The state lives in the menu's check
// marks and the matching tool-bar buttons; the view and style choices are
// written to "editor.ini" at once.

#include "common/core/failure.hpp"
#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "common/model/game_object.hpp"
#include "common/store/object_store.hpp"
#include "editor/dialogs/map/add_unit_dialog.hpp"
#include "editor/display/editor_ini.hpp"
#include "editor/display/map_window.hpp"
#include "editor/main_window.hpp"
#include "platform/ui/menu.hpp"
#include "platform/ui/scroll_bar.hpp"
#include "platform/ui/status_bar.hpp"
#include "window/sprite_array.hpp"

namespace qv7::editor {

// The three modes exclude each other, so each item is compared with the wanted one and written to
// the menu and the tool bar together. With 40024, item 40024 is checked and 40023 and 40025 are
// cleared; a value outside 40023 to 40025 would leave no mode checked.
void MAIN_WINDOW::set_mode_checks(std::int32_t mode) {
  for (std::int32_t item = 40023; item <= 40025; ++item) {
    set_check(item, item == mode);
    tool_bar().check_button(item, item == mode);
  }
}

void MAIN_WINDOW::close_add_unit_dialog() {
  if (add_unit_dialog_shown()) add_unit_dialog().hide_dialog();
}

// Also the way back out of the other two modes, which call it when their own item is chosen while
// already checked.
void MAIN_WINDOW::draw_mode() {
  // On the unit layer, brushes come from the dialog, which the other two modes close, so returning
  // to draw mode has to show it again.
  if (menu_checked(40030)) add_unit_dialog().show_dialog();
  change_cursor_to_wait();
  // The selection is taken off the map surface first; the surface is then shown on screen without
  // the marks.
  erase_selection_list_on_map_surface();
  draw_map_to_screen();
  set_mode_checks(40023);
  status_bar().set_text(0, localized_text("#FOR_HELP="));
  change_cursor_to_default();
}

// Works as a toggle: the first call enters select mode, a second one falls back to draw mode.
void MAIN_WINDOW::select_mode() {
  if (menu_checked(40024)) {
    draw_mode();
    return;
  }
  close_add_unit_dialog();
  // Selecting needs no brush, so the chosen sprite and its preview are both dropped.
  set_last_sprite_selected(nullptr);
  draw_current_sprite(nullptr);
  set_mode_checks(40024);
  // Select mode starts with an empty list, since both the tile ownership test and a later drop
  // look at the first position held.
  selection_list()->wipe_out();
}

// Toggles like select_mode, but also redraws the map and puts the help text back in the status
// bar.
void MAIN_WINDOW::remove_mode() {
  if (menu_checked(40025)) {
    draw_mode();
    return;
  }
  close_add_unit_dialog();
  set_last_sprite_selected(nullptr);
  draw_current_sprite(nullptr);
  change_cursor_to_wait();
  erase_selection_list_on_map_surface();
  draw_map_to_screen();
  set_mode_checks(40025);
  status_bar().set_text(0, localized_text("#FOR_HELP="));
  change_cursor_to_default();
}

// The two items are complements: whichever way the flag goes, one of 40021 and 40022 ends up
// checked and the other cleared, in the menu and on the tool bar.
void MAIN_WINDOW::set_scroll_lock(bool locked) {
  set_check(40022, !locked);
  set_check(40021, locked);
  tool_bar().check_button(locked ? 40021 : 40022, true);
  tool_bar().check_button(locked ? 40022 : 40021, false);
}

// Switches to one of the layers 40026 to 40030. The current map, the sprite sheet and the
// prototype list must change together, because the mouse code takes the layer from the check marks
// and the object from the current map.
void MAIN_WINDOW::edit_layer(std::int32_t item) {
  CAMPAIGN& campaign = must(must(game()).campaign());
  // The weather layer leaves select mode checked with the other modes greyed, so leaving it
  // returns to draw mode. This has to be asked before the loop below clears the mark of 40031.
  if (menu_checked(40031)) {
    tool_bar().check_button(40023, true);
    set_check(40023, true);
    set_check(40024, false);
    set_check(40025, false);
    tool_bar().check_button(40024, false);
    tool_bar().check_button(40025, false);
  }
  for (std::int32_t layer = 40026; layer <= 40031; ++layer) {
    set_check(layer, layer == item);
    tool_bar().check_button(layer, layer == item);
  }
  if (item != 40030) close_add_unit_dialog();
  // Undoes the greying done by edit_weather_layer; when coming from another layer it changes
  // nothing.
  for (std::int32_t mode : {40023, 40025}) {
    tool_bar().enable_button(mode, true);
    main_menu().enable_item(static_cast<std::uint32_t>(mode), plat::MF_BYCOMMAND | plat::MF_ENABLED);
  }
  erase_selection_list_on_map_surface();
  if (item == 40029) draw_map_to_screen();
  change_cursor_to_wait();

  ref<SPRITE_DATA_LIST> prototypes;
  const SHEET* sheet = nullptr;
  switch (item) {
    case 40026:
      set_current_map(campaign.tile_map());
      prototypes = tile_sprite_data_list();
      sheet = &tile_sheet();
      break;
    case 40027:
      set_current_map(campaign.river_map());
      prototypes = river_sprite_data_list();
      sheet = &river_sheet();
      break;
    case 40028:
      set_current_map(campaign.terrain_map());
      prototypes = terrain_sprite_data_list();
      sheet = &terrain_sheet();
      break;
    case 40029:
      set_current_map(campaign.resource_map());
      prototypes = resource_sprite_data_list();
      sheet = &resource_sheet();
      break;
    default:
      set_current_map(campaign.unit_map());
      prototypes = unit_sprite_data_list();
      sheet = &unit_sheet();
      break;
  }
  set_current_layer_sprites(sheet->surface, sheet->sprites);
  set_current_sprite_data_list(prototypes);
  const bool unit_layer = item == 40030;
  ref<GAME_OBJECT> brush;
  // The brush is a deep copy because drawing writes names and levels into it, which must not reach
  // the prototype. The unit layer, or an empty prototype list, leaves the brush null.
  if (!unit_layer && prototypes && !prototypes->is_empty()) brush = deep_twin(prototypes->first());
  set_last_sprite_selected(brush);
  if (item != 40026) {
    // A sound campaign comes through unchanged; whatever the repairs do
    // change is one edit the author can undo, and a removal is told.
    const ref<ANY> before = deep_twin(std::static_pointer_cast<ANY>(must(game()).campaign()));
    verify_integrity_of_river_map();
    verify_integrity_of_terrain_map();
    verify_integrity_of_resource_map();
    verify_integrity_of_unit_map();
    if (!deep_equal(before, must(game()).campaign())) {
      record_edit(before);
      report_removals(*std::static_pointer_cast<CAMPAIGN>(before), true);
    }
  }
  draw_map_layers_on_map_surface();
  // The four map layers offer their sprites in the scrollable array; the unit layer disables the
  // scroll bar and uses the dialog instead, which appears only in draw mode.
  if (!unit_layer) {
    scroll_bar().enable(true);
    set_scroll_bar();
    draw_map_to_screen();
    draw_brush();
    draw_sprite_array(scroll_bar().position());
  } else {
    scroll_bar().enable(false);
    draw_map_to_screen();
    draw_current_sprite(nullptr);
    draw_sprite_array_box_to_screen();
    if (menu_checked(40023)) add_unit_dialog().show_dialog();
  }
  change_cursor_to_default();
}

// Sprite indexes count from 1 up to and including count. With 12 sprites, index 12 is shown, while
// 0 or 13 passes null, as do a missing brush and a missing array.
void MAIN_WINDOW::draw_brush() {
  const auto* brush = dynamic_cast<const GAME_OBJECT*>(last_sprite_selected().get());
  const bool shown = brush && current_sprite_array() && brush->index() >= 1 &&
                     brush->index() <= current_sprite_array()->count();
  draw_current_sprite(shown ? current_sprite_array()->item(brush->index()).get() : nullptr);
}

void MAIN_WINDOW::edit_weather_layer() {
  for (std::int32_t layer = 40026; layer <= 40031; ++layer) {
    set_check(layer, layer == 40031);
    tool_bar().check_button(layer, layer == 40031);
  }
  close_add_unit_dialog();
  // Select is the only mode the weather layer leaves enabled, so it is checked before the other
  // two are greyed.
  set_mode_checks(40024);
  for (std::int32_t mode : {40023, 40025}) {
    tool_bar().enable_button(mode, false);
    main_menu().enable_item(static_cast<std::uint32_t>(mode), plat::MF_BYCOMMAND | plat::MF_GRAYED);
  }
  erase_selection_list_on_map_surface();
  draw_map_to_screen();
  change_cursor_to_wait();
  // Weather positions are picked on the tile map; there are no sprites, prototypes or brush for
  // this layer, hence the nulls that follow.
  set_current_map(must(must(game()).campaign()).tile_map());
  set_current_layer_sprites(nullptr, nullptr);
  set_current_sprite_data_list(nullptr);
  set_last_sprite_selected(nullptr);
  draw_map_layers_on_map_surface();
  scroll_bar().enable(false);
  draw_map_to_screen();
  draw_current_sprite(nullptr);
  draw_sprite_array_box_to_screen();
  change_cursor_to_default();
}

void MAIN_WINDOW::toggle_mini_map() {
  change_cursor_to_wait();
  if (menu_checked(40041)) {
    set_check(40041, false);
    tool_bar().check_button(40041, false);
    // The window may already be gone while the item is still checked, so its existence is tested
    // before destroying it.
    if (map_window() && map_window()->exists()) map_window()->destroy();
    EDITOR_INI(*this).replace("#MINI_MAP=", 0);
  } else {
    set_check(40041, true);
    tool_bar().check_button(40041, true);
    if (!map_window() || !map_window()->exists()) show_map_window();
    EDITOR_INI(*this).replace("#MINI_MAP=", 1);
  }
  change_cursor_to_default();
}

// Accepts 40042 to 40045 only, because the item number less 40042 indexes the key table: 40044
// gives 2, the national colors key.
void MAIN_WINDOW::toggle_view(std::int32_t item) {
  static const char* const keys[] = {"#GRID=", "#ALL_LAYERS=", "#NATIONAL_COLORS=", "#BORDERS="};
  if (item == 40042) change_cursor_to_wait();
  const bool on = !menu_checked(item);
  set_check(item, on);
  tool_bar().check_button(item, on);
  EDITOR_INI(*this).replace(keys[item - 40042], on ? 1 : 0);
  // The grid needs only the layers redrawn on the existing surface; the other three switches go
  // through a reset of the surface data.
  if (item == 40042) {
    draw_map_layers_on_map_surface();
    draw_map_to_screen();
    change_cursor_to_default();
  } else {
    reset_map_surface_data();
    draw_map_to_screen();
  }
}

void MAIN_WINDOW::set_unit_style(std::int32_t item) {
  if (menu_checked(item)) return;
  change_cursor_to_wait();
  set_check(item == 40050 ? 40051 : 40050, false);
  set_check(item, true);
  initialize_unit_surface();
  // The current layer's sprites come from the unit sheet, so they are handed over again once the
  // unit surface has been initialized.
  if (menu_checked(40030)) set_current_layer_sprites(unit_sheet().surface, unit_sheet().sprites);
  EDITOR_INI(*this).replace("#3D_UNITS=", item == 40050 ? 1 : 0);
  // The facing follows the style shown; a campaign that was as saved before
  // the switch still counts as saved, so looking never asks to save.
  const ref<ANY> campaign = must(game()).campaign();
  // The comparison must precede the mirror check, which may change units; afterwards a campaign
  // without unsaved edits could no longer be told from one with them.
  const bool as_saved = deep_equal(campaign, last_saved_campaign());
  verify_mirror_status_of_unit_map();
  if (as_saved) set_last_saved_campaign(deep_twin(campaign));
  draw_map_layers_on_map_surface();
  draw_map_to_screen();
  change_cursor_to_default();
}

// Each style group is a run of consecutive items, and the style is the offset in its run: 40053
// lies in the run from 40052, so the land counter style becomes 1. Items 40050 and 40051 belong to
// set_unit_style and must not be passed here.
void MAIN_WINDOW::set_style(std::int32_t item) {
  std::int32_t first = 40046;
  std::int32_t last = 40049;
  const char* key = "#BORDER_STYLE=";
  if (item >= 40052 && item <= 40054) {
    first = 40052;
    last = 40054;
    key = "#LAND_COUNTER_STYLE=";
  } else if (item >= 40055) {
    first = 40055;
    last = 40057;
    key = "#NAVAL_COUNTER_STYLE=";
  }
  for (std::int32_t other = first; other <= last; ++other) set_check(other, other == item);
  const std::int32_t style = item - first;
  // All three styles are set at once, so the two groups that were not chosen pass their present
  // values back.
  set_styles(first == 40046 ? style : border_style(), first == 40052 ? style : land_counter_style(),
             first == 40055 ? style : naval_counter_style());
  reset_map_surface_data();
  draw_map_to_screen();
  EDITOR_INI(*this).replace(key, style);
}

}  // namespace qv7::editor
