/*
 * Receives the main window's keys, characters, timer ticks and menu ids and turns them into editor
 * commands. Keys with a command go through on_menu_command, so they share its id ranges and
 * failure report with the menus. The timer does the background work: restoring surfaces, scrolling
 * and keeping the command states current. A change of video mode rebuilds the surfaces and the
 * layout in a fixed order. The initialized_ flag guards steps that need a finished display, as
 * several handlers can run before that.
 */
#include "editor/main_window.hpp"

#include "common/core/failure.hpp"
#include "editor/dialogs/map/add_unit_dialog.hpp"
#include "common/model/game_object.hpp"
#include "common/model/map_position.hpp"
#include "window/sprite_array.hpp"
#include "editor/dialogs/files/video_mode_dialog.hpp"
#include "editor/display/editor_ini.hpp"
#include "editor/display/map_window.hpp"
#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "common/store/object_store.hpp"
#include "platform/dd/direct_draw.hpp"
#include "platform/fs/fs.hpp"
#include "platform/ui/message_box.hpp"
#include "platform/ui/scroll_bar.hpp"
#include "platform/ui/status_bar.hpp"
#include "platform/win/desktop.hpp"
#include "platform/win/system_metrics.hpp"
#include "platform/win/win_constants.hpp"

namespace qv7::editor {

void MAIN_WINDOW::on_menu_command(int id) {
  try {
    if (id > 50001) {
      if (id == 50002) change_video_mode();
      if (id == 50003) help_topics();
    } else if (id == 50001) {
      // Ids 40007 to 40017 and those outside the two blocks fall through silently: 40010 does
      // nothing, 40018 runs.
      refresh_bitmaps();
    } else if (id >= 40001 && id <= 40081 && !(id >= 40007 && id <= 40017)) {
      run_command(id);
    }
  } catch (...) {
    rescue("on_menu_command");
  }
}

void MAIN_WINDOW::run_command(int id) {
  switch (id) {
    case 40001: new_campaign(); return;
    case 40002: open_campaign(); return;
    case 40003: save_campaign(); return;
    case 40004: save_campaign_as(); return;
    case 40005: import_data(); return;
    case 40006: export_data(); return;
    case 40018:
      // The same question as in on_close: destroy is reached only when closeable agrees.
      if (closeable()) destroy();
      return;
    case 40019:
    case 40020:
      change_cursor_to_wait();
      if (id == 40019) {
        undo_edit();
      } else {
        redo_edit();
      }
      change_cursor_to_default();
      return;
    case 40021:
    case 40022: set_scroll_lock(id == 40021); return;
    case 40023: draw_mode(); return;
    case 40024: select_mode(); return;
    case 40025: remove_mode(); return;
    case 40031: edit_weather_layer(); return;
    case 40041: toggle_mini_map(); return;
    case 40080: load_map_indexes(); return;
    case 40081: store_map_positions(); return;
    default: break;
  }
  // Ids without a case of their own are sorted by range. 40050 and 40051 are unit styles in the
  // middle of the other styles, hence the split range below; what no range takes, such as 40060,
  // goes to run_data_command.
  if (id >= 40026 && id <= 40030) {
    edit_layer(id);
  } else if (id >= 40042 && id <= 40045) {
    toggle_view(id);
  } else if (id == 40050 || id == 40051) {
    set_unit_style(id);
  } else if ((id >= 40046 && id <= 40049) || (id >= 40052 && id <= 40057)) {
    set_style(id);
  } else {
    run_data_command(id);
  }
}

void MAIN_WINDOW::refresh_add_unit_dialog() {
  ADD_UNIT_DIALOG& dialog = add_unit_dialog();
  // The dialog gets its own last selected unit back, so the refresh does not change the choice.
  dialog.refresh(dialog.last_selected_unit());
}

void MAIN_WINDOW::refresh_bitmaps() {
  change_cursor_to_wait();
  if (initialized_) {
    // Surfaces are refreshed first, then the layers are drawn on the map surface, then that
    // surface goes to the screen; each step uses the result of the one before.
    refresh_surfaces();
    draw_map_layers_on_map_surface();
    draw_map_to_screen();
    // The last sprite may be absent or of another type, which makes the cast null, and its index
    // may not fit the array now in use. Indexes count from 1, so both ends are checked before the
    // item is fetched.
    if (const auto* prototype = dynamic_cast<const GAME_OBJECT*>(last_sprite_selected().get());
        prototype && current_sprite_array() && prototype->index() >= 1 &&
        prototype->index() <= current_sprite_array()->count()) {
      draw_current_sprite(current_sprite_array()->item(prototype->index()).get());
    }
    if (!menu_checked(40030) && !menu_checked(40031)) draw_sprite_array(scroll_bar().position());
  }
  change_cursor_to_default();
}

void MAIN_WINDOW::change_video_mode() {
  video_mode_dialog().run_modal();
  // Any result but 1 leaves the current mode untouched.
  if (video_mode_dialog().result_id() != 1) return;
  change_cursor_to_wait();
  change_cooperative_level();
  change_cursor_to_default();
}

void MAIN_WINDOW::help_topics() {
  // The viewer gets the help file as one argument: a name from the settings
  // is taken only when it is one file of the program folder.
  std::string name = "QV7 Editor Help.chm";
  // A name such as "manual.chm" replaces the default, while "help/manual.chm", "..", or an empty
  // value keeps it.
  if (auto value = trimmed_key_value("#EDITOR_HELP_FILE=", settings_file())) {
    const bool one_file = !value->empty() && value->find_first_of("\\/") == std::string::npos && *value != "." &&
                          *value != "..";
    if (one_file) name = *value;
  }
  // A missing page is said on screen: the viewer would only say so on the
  // terminal, if at all.
  if (!plat::exists(execution_path() + name)) {
    message_box().show(localized_text("#WARNING=") + ":  " + localized_text("#FILE_READ_ERROR=") + ": " + name + "\t",
                       localized_text("#EDITOR_TITLE="), plat::MB_OK | plat::MB_ICONWARNING, this);
    return;
  }
  open_with({}, execution_path() + name);
}

void MAIN_WINDOW::change_cooperative_level(std::optional<bool> full_screen_mode) {
  try {
    // The view keeps its middle across the change.
    MAP_POSITION middle;
    // Must be read before the sizes change, because the number of visible tiles depends on them:
    // offset 10 with 20 visible columns gives column 20.
    middle.make(map_offset_x() + max_visible_horizontal_tiles() / 2,
                map_offset_y() + max_visible_vertical_tiles() / 2);
    set_settings_list(settings_file());
    // The window size is set before the game and map rectangles are worked out, and those before
    // the surfaces are created.
    set_main_window_size(static_cast<std::int32_t>(setting_value("#WINDOW_WIDTH=")),
                         static_cast<std::int32_t>(setting_value("#WINDOW_HEIGHT=")));
    set_full_screen(full_screen_mode ? *full_screen_mode : static_cast<std::int32_t>(setting_value("#FULL_SCREEN=")) == 1);
    set_game_rect();
    set_map_rect();
    dd()->set_cooperative_level(8);
    // The old surfaces go before the display mode changes; new ones are made below for the new
    // mode.
    release_surfaces();
    if (full_screen()) {
      // DirectDraw lets only an exclusive full-screen window set the display mode, so the level
      // comes first. The way back is the reverse: the mode is restored before the level drops to
      // 8.
      dd()->set_cooperative_level(19);
      dd()->set_display_mode(main_window_width(), main_window_height(),
                             device_capability(window::GLIM_DISPLAY_CAPABILITIES::BITSPIXEL), 0, 0);
    } else {
      dd()->restore_display_mode();
      dd()->set_cooperative_level(8);
    }
    initialize_primary_surface();
    initialize_buffer_surface();
    initialize_map_surface();
    if (initialized_) refresh_surfaces();
    // The screen size is read after the mode change, so the window is centred on the new screen:
    // 1920 wide with a window of 1280 gives 960 - 640 = 320.
    const std::int32_t left = plat::get_system_metrics(plat::SM_CXSCREEN) / 2 - main_window_width() / 2;
    const std::int32_t top = plat::get_system_metrics(plat::SM_CYSCREEN) / 2 - main_window_height() / 2;
    move_frame(plat::Rect::xywh(left, top, main_window_width(), main_window_height()), true);
    // The mini map keeps its place at the map area's top right corner.
    if (initialized_ && map_window() && map_window()->exists() && map_window()->is_visible()) {
      // Done after the frame has moved, since the mini map's place is computed from this window's
      // client position and game rectangle.
      map_window()->move_window();
    }
    status_bar().layout();
    if (initialized_ && !menu_checked(40030) && !menu_checked(40031)) set_scroll_bar();
    set_status_bar();
    // The client width is valid only once the frame has its new size.
    tool_bar().set_width(client_rect().width());
    if (initialized_) {
      // The view returns to the saved middle before the map surface is filled, so the surface gets
      // the tiles now in view.
      reset_last_map_position();
      center_map_on_map_position(middle, true);
      reset_map_surface_data();
    }
  } catch (...) {
    rescue("change_cooperative_level");
  }
}

void MAIN_WINDOW::on_key_down(int virtual_key, std::uint32_t) {
  try {
    // Help works even before the display is initialized; F3 to F6, written as offsets from F1, do
    // not.
    if (virtual_key == plat::VK_F1) {
      on_menu_command(50003);
    } else if (initialized_) {
      if (virtual_key == plat::VK_F1 + 2) on_menu_command(50001);
      if (virtual_key == plat::VK_F1 + 3) on_menu_command(50002);
      if (virtual_key == plat::VK_F1 + 4) on_menu_command(40080);
      if (virtual_key == plat::VK_F1 + 5) on_menu_command(40081);
    }
  } catch (...) {
    rescue("on_key_down");
  }
}

void MAIN_WINDOW::on_char(int character) {
  try {
    if (character == 27 && desktop()) desktop()->minimize();
    // Stepping through prototypes makes sense only in draw mode, whose menu item 40023 carries the
    // check mark.
    if ((character == '+' || character == '-') && initialized_ && menu_checked(40023))
      step_prototype(character == '+' ? 1 : -1);
    // Ctrl+Z arrives as character 26 and Ctrl+Y as 25, their places in the alphabet.
    if (character == 26) on_menu_command(40019);
    if (character == 25) on_menu_command(40020);
  } catch (...) {
    rescue("on_char");
  }
}

void MAIN_WINDOW::on_timer(int id) {
  if (die_error_raised()) return;
  try {
    const bool focused = has_focus();
    // Surfaces are restored only with the focus here and DirectDraw usable; otherwise the next
    // tick of timer 5 tries again.
    if (id == 5 && focused && dd()->test_cooperative_level() == 0 && lost_surfaces()) {
      change_cursor_to_wait();
      restore_lost_surfaces();
      if (initialized_) reset_map_surface_data();
      change_cursor_to_default();
      invalidate();
    }
    if (id == 1) watch_started_programs();
    if (id == 1 && initialized_ && !lost_surfaces()) {
      const bool mini_map_shown = map_window() && map_window()->exists() && map_window()->is_visible();
      const bool left_button_up = (plat::get_key_state(plat::VK_LBUTTON) & 0x8000) == 0;
      // Without the focus, scrolling goes on only while the mini map is shown and the left button
      // is up, so it does not work against a drag that is moving the view from there.
      if (focused || (is_visible() && mini_map_shown && left_button_up)) {
        animate_scroll(focused || (mini_map_shown && map_window()->has_focus()));
      }
    }
    if (initialized_ && focused) update_command_states();
    // A window object that no longer exists while its menu item is still checked means it was
    // closed directly. Clearing the check mark also keeps this block from running again on the
    // next tick.
    if (initialized_ && map_window() && !map_window()->exists() && menu_checked(40041)) {
      // The user closed the mini map's window.
      main_menu().check_item(40041, plat::MF_BYCOMMAND | plat::MF_UNCHECKED);
      tool_bar().check_button(40041, false);
      EDITOR_INI(*this).replace("#MINI_MAP=", 0);
    }
  } catch (...) {
    rescue("on_timer");
  }
}

void MAIN_WINDOW::update_command_states() {
  // The undo point is a position in the history: at 0 nothing is left to undo, and at the redo
  // list's count nothing is left to redo. With 3 redo points and the undo point at 2, both
  // commands are enabled.
  const bool undo = !undo_list()->is_empty() && undo_point() != 0;
  const bool redo = !redo_list()->is_empty() && redo_list()->count() != undo_point();
  // Save is offered while the campaign differs from its last saved or
  // opened state.
  const bool save = differs_from_saved();
  for (auto [command, enabled] : {std::pair{40019, undo}, std::pair{40020, redo}, std::pair{40003, save}}) {
    main_menu().enable_item(static_cast<std::uint32_t>(command),
                            plat::MF_BYCOMMAND | (enabled ? plat::MF_ENABLED : plat::MF_GRAYED));
    tool_bar().enable_button(command, enabled);
  }
}

bool MAIN_WINDOW::differs_from_saved() {
  const ref<ANY> campaign = game() ? std::static_pointer_cast<ANY>(game()->campaign()) : nullptr;
  const ref<ANY>& saved = last_saved_campaign();
  const plat::Desktop* d = desktop();
  // Without a desktop there is no message count to rely on, and the campaigns are compared anew
  // each time.
  const std::uint64_t handled = d ? d->handled_messages() : 0;
  if (save_state_.known && d && d->dispatching_tick() && !d->handling_message() &&
      handled == save_state_.handled_messages &&
      save_state_.campaign.lock() == campaign && save_state_.saved.lock() == saved) {
    return save_state_.differs;
  }
  ++save_state_comparisons_;
  // The message count stored is the one read before the comparison, and the two campaigns are
  // remembered by identity, so replacing either forces a new comparison.
  save_state_ = {campaign, saved, handled, !deep_equal(campaign, saved), true};
  return save_state_.differs;
}

void MAIN_WINDOW::on_close() {
  if (closeable()) destroy();
}

void MAIN_WINDOW::on_destroy() {
  if (destroyed_) return;
  // Set before the clean-up starts, so a destroy call arriving in the middle of it, or after a
  // failure, returns at once.
  destroyed_ = true;
  try {
    release_surfaces();
    if (dd()) dd()->restore_display_mode();
    if (desktop()) desktop()->post_quit();
  } catch (...) {
    rescue("on_destroy");
  }
}

}  // namespace qv7::editor
