#include "editor/main_window.hpp"

#include "common/core/failure.hpp"
#include "editor/dialogs/video_mode_dialog.hpp"
#include "platform/dd/direct_draw.hpp"
#include "platform/fs/fs.hpp"
#include "platform/shell/spawn.hpp"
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
      refresh_bitmaps();
    } else if (id >= 40001 && id <= 40081 && !(id >= 40007 && id <= 40017)) {
      run_command(id);
    }
  } catch (...) {
    rescue("on_menu_command");
  }
}

void MAIN_WINDOW::run_command(int id) { throw FAILURE("not built: command " + std::to_string(id)); }

void MAIN_WINDOW::refresh_bitmaps() {
  change_cursor_to_wait();
  if (initialized_) throw FAILURE("not built: refresh_surfaces");
  change_cursor_to_default();
}

void MAIN_WINDOW::change_video_mode() {
  video_mode_dialog().run_modal();
  if (video_mode_dialog().result_id() != 1) return;
  change_cursor_to_wait();
  change_cooperative_level();
  change_cursor_to_default();
}

void MAIN_WINDOW::help_topics() {
  // The viewer gets the help file as one argument: a name from the settings
  // is taken only when it is one file of the program folder.
  std::string name = "QV7 Editor Help.chm";
  if (auto value = trimmed_key_value("#EDITOR_HELP_FILE=", settings_file())) {
    const bool one_file = !value->empty() && value->find_first_of("\\/") == std::string::npos && *value != "." &&
                          *value != "..";
    if (one_file) name = *value;
  }
  plat::spawn_detached({"xdg-open", plat::host_path(execution_path() + name)});
}

void MAIN_WINDOW::change_cooperative_level() {
  set_main_window_size(static_cast<std::int32_t>(setting_value("#WINDOW_WIDTH=")),
                       static_cast<std::int32_t>(setting_value("#WINDOW_HEIGHT=")));
  set_full_screen(static_cast<std::int32_t>(setting_value("#FULL_SCREEN=")) == 1);
  const std::int32_t left = plat::get_system_metrics(plat::SM_CXSCREEN) / 2 - main_window_width() / 2;
  const std::int32_t top = plat::get_system_metrics(plat::SM_CYSCREEN) / 2 - main_window_height() / 2;
  move_frame(plat::Rect::xywh(left, top, main_window_width(), main_window_height()), true);
  status_bar().layout();
  set_game_rect();
  set_map_rect();
  dd()->set_cooperative_level(8);
  release_surfaces();
  if (full_screen()) {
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
  if (initialized_) throw FAILURE("not built: refresh_surfaces");
  set_status_bar();
  tool_bar().set_width(client_rect().width());
}

void MAIN_WINDOW::on_key_down(int virtual_key, std::uint32_t) {
  try {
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
    if (character == 26) on_menu_command(40019);
    if (character == 25) on_menu_command(40020);
  } catch (...) {
    rescue("on_char");
  }
}

void MAIN_WINDOW::on_timer(int id) {
  if (die_error_raised()) return;
  try {
    if (id == 5 && lost_surfaces()) {
      change_cursor_to_wait();
      restore_lost_surfaces();
      change_cursor_to_default();
    }
    if (id == 1 && initialized_) throw FAILURE("not built: on_timer");
  } catch (...) {
    rescue("on_timer");
  }
}

void MAIN_WINDOW::on_paint() {
  if (die_error_raised()) return;
  try {
    // Before the first campaign the client area shows only its background.
    if (initialized_) draw_sprite_array_box_to_screen();
  } catch (...) {
    rescue("on_paint");
  }
}

void MAIN_WINDOW::on_close() {
  try {
    // With no campaign open there is nothing to save.
    if (!initialized_) {
      destroy();
      return;
    }
    throw FAILURE("not built: closeable");
  } catch (...) {
    rescue("on_close");
  }
}

void MAIN_WINDOW::on_destroy() {
  if (destroyed_) return;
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
