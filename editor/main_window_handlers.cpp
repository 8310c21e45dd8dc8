// The end of a left-button stroke, the exit question and the script stamps
// that an edit of the map invalidates.

#include "common/core/failure.hpp"
#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "common/model/game_object.hpp"
#include "common/model/map_position.hpp"
#include "editor/main_window.hpp"
#include "platform/dd/direct_draw.hpp"
#include "platform/gfx/brush.hpp"
#include "platform/gfx/dc.hpp"
#include "platform/ui/scroll_bar.hpp"
#include "window/sprite_array.hpp"
#include "platform/ui/menu.hpp"
#include "platform/ui/message_box.hpp"
#include "platform/win/desktop.hpp"

namespace qv7::editor {

void MAIN_WINDOW::on_paint() {
  try {
    // Before the first campaign the client area shows only its background;
    // lost surfaces wait for their restore.
    if (!initialized_ || !is_visible() || die_error_raised() || lost_surfaces()) return;
    client_dc_of_window()->fill_rect(game_rect(), plat::Brush::solid(plat::Color::rgb(128, 128, 128)));
    draw_black_map_box_to_screen();
    draw_map_to_screen();
    const auto* brush = dynamic_cast<const GAME_OBJECT*>(last_sprite_selected().get());
    const bool brush_shown = brush && current_sprite_array() && brush->index() >= 1 &&
                             brush->index() <= current_sprite_array()->count();
    draw_current_sprite(brush_shown ? current_sprite_array()->item(brush->index()).get() : nullptr);
    draw_sprite_array_box_to_screen();
    // The unit and weather layers have no palette to show here.
    if (!menu_checked(40030) && !menu_checked(40031)) draw_sprite_array(scroll_bar().position());
    draw_map_position_text_to_screen(last_map_position()->x(), last_map_position()->y());
  } catch (...) {
    rescue("on_paint");
  }
}

void MAIN_WINDOW::on_vertical_scroll(plat::Window& bar, int code) {
  try {
    if (&bar != &scroll_bar()) return;
    plat::ScrollBar& sprites = scroll_bar();
    std::int32_t position = sprites.position();
    if (code == plat::SB_LINEUP) position -= 1;
    if (code == plat::SB_LINEDOWN) position += 1;
    if (code == plat::SB_PAGEUP) position -= sprites.page();
    if (code == plat::SB_PAGEDOWN) position += sprites.page();
    if (code == plat::SB_THUMBTRACK || code == plat::SB_THUMBPOSITION) position = sprites.track_position();
    if (code == plat::SB_ENDSCROLL) return;
    sprites.set_position(position);
    draw_sprite_array(sprites.position());
    draw_info_text_to_screen();
  } catch (...) {
    rescue("on_vertical_scroll_control");
  }
}

void MAIN_WINDOW::on_set_focus() {
  try {
    if (!initialized_ || die_error_raised()) return;
    kill_timer(5);
    if (dd() && dd()->test_cooperative_level() == 0 && lost_surfaces()) {
      change_cursor_to_wait();
      restore_lost_surfaces();
      reset_map_surface_data();
      change_cursor_to_default();
      invalidate();
    }
    set_timer(5, 55);
  } catch (...) {
    rescue("on_set_focus");
  }
}

void MAIN_WINDOW::on_left_button_up(std::uint32_t, int, int) {
  try {
    set_left_button_down(false);
    if (undo_list()->count() > redo_list()->count()) set_redo_point();
  } catch (...) {
    rescue("on_left_button_up");
  }
}

bool MAIN_WINDOW::closeable() {
  try {
    if (initialized_ && main_menu().is_enabled(40003)) return unsaved_changes_settled();
    return message_box().show(localized_text("#DO_YOU_WANT_TO_EXIT=") + "\t", localized_text("#EXIT="),
                              plat::MB_YESNO | plat::MB_ICONQUESTION, this) == plat::IDYES;
  } catch (...) {
    rescue("closeable");
  }
}

bool MAIN_WINDOW::unsaved_changes_settled() {
  const std::int32_t answer =
      message_box().show(localized_text("#SAVE_FILE_BEFORE_EXITING=") + "\t", localized_text("#EXIT="),
                         plat::MB_YESNOCANCEL | plat::MB_ICONQUESTION, this);
  if (answer == plat::IDCANCEL) return false;
  if (answer == plat::IDYES) {
    on_menu_command(40003);
    // A save that was refused or cancelled leaves the changes: the
    // window stays open rather than lose them.
    const ref<ANY> campaign = game() ? std::static_pointer_cast<ANY>(game()->campaign()) : nullptr;
    return deep_equal(campaign, last_saved_campaign());
  }
  return true;
}

void MAIN_WINDOW::on_end_request() {
  try {
    // The Save state is compared afresh: the menu follows the campaign only
    // at the timer ticks of a focused window.
    const bool unsaved = initialized_ && differs_from_saved();
    const bool ends = !unsaved || unsaved_changes_settled();
    // A second request while the question or the save ran: nothing more
    // is written, the editor ends.
    if (ends || (desktop() && desktop()->quit_requested())) destroy();
  } catch (...) {
    rescue("on_end_request");
  }
}

void MAIN_WINDOW::reset_script_stamps(bool tiles_changed, bool terrain_changed, bool resources_changed) {
  CAMPAIGN& campaign = must(must(game()).campaign());
  ARRAY<std::int32_t>& ai = must(campaign.ai_script_stamp_array());
  ARRAY<std::int32_t>& events = must(campaign.event_script_stamp_array());
  if (tiles_changed) {
    for (std::int32_t i : {11, 13, 14}) events.put(0, i);
  }
  if (terrain_changed) events.put(0, 5);
  if (resources_changed) {
    for (std::int32_t i : {2, 3}) events.put(0, i);
  }
  if (tiles_changed || resources_changed) {
    for (std::int32_t i = 0; i <= 10; ++i) ai.put(0, i);
    for (std::int32_t i : {0, 5, 1, 8, 6}) events.put(0, i);
  }
}

}  // namespace qv7::editor
