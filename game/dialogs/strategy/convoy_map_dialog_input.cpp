// The convoy map's painting, selection of a sender by its flag, the
// percentage arrows, commands and surface check. The selection (the yellow
// route, the markers over it and the selection frame) is drawn on the
// screen only; clearing it copies the buffer back.
#include "common/core/failure.hpp"
#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "common/model/convoy_event.hpp"
#include "game/dialogs/strategy/convoy_map_dialog.hpp"
#include "game/dialogs/base/press_arrow.hpp"
#include "game/initialization/font_colors.hpp"
#include "game/main_window/main_window.hpp"
#include "platform/gfx/dc.hpp"

namespace qv7::game {

// Drawn by on_paint() after show_face(), and only while no flag is selected, because the text box
// of a selected sender takes its place.
void CONVOY_MAP_DIALOG::draw_hint() {
  draw_outlined_text(must(client_dc_), must(client_buffer_dc_), main().localized_text("#CONVOY_MAP_TEXT_7="),
                     hint_text_rect(), plat::DT_CENTER, arial_font(), white, black, true, false, false);
}

// Builds the whole picture in the buffer, from the map up to the flags and the button, shows it,
// and then puts the hint or the selection on the screen. Each layer covers the one before, so the
// order of the calls decides what stays visible.
void CONVOY_MAP_DIALOG::on_paint() {
  try {
    if (!fit_over_parent()) return;
    compose_map_face();
    draw_map_to_buffer();
    draw_convoys_to_buffer();
    draw_activation_sprites_to_buffer();
    draw_flags_to_buffer();
    draw_button_to_buffer(0, button_normal);
    show_face();
    // -1 means that no flag is selected. Otherwise the selection is drawn again, since show_face()
    // has just replaced it on the screen.
    if (last_flag_highlighted_ == -1) {
      draw_hint();
    } else {
      draw_convoy_text_to_buffer();
      draw_convoy_text_to_screen();
      draw_highlighted_convoy();
      // The yellow route may run over submarines, so their markers are drawn once more on top of
      // it.
      draw_activation_sprites_to_screen();
      draw_highlight_flag();
    }
    change_cursor_to_default();
  } catch (...) {
    rescue_feature("on_paint");
  }
}

// The text box is cleaned in the buffer before the copy; otherwise the old sender's text would
// return to the screen. last_flag_highlighted_ is not touched here, so the caller resets it.
void CONVOY_MAP_DIALOG::clear_selection() {
  restore_text_box_in_buffer();
  show_face();
}

void CONVOY_MAP_DIALOG::on_mouse_move(std::uint32_t keys, int x, int y) {
  try {
    GAME_DIALOG::on_mouse_move(keys, x, y);
  } catch (...) {
    rescue_feature("on_mouse_move");
  }
}

void CONVOY_MAP_DIALOG::on_left_button_down(std::uint32_t keys, int x, int y) {
  GAME_DIALOG::on_left_button_down(keys, x, y);
  try {
    MAIN_WINDOW& main_window = main();
    // Flags are looked at only when no dialog button is held down.
    if (last_button_down_ == -1) {
      flag_highlighted_ = false;
      // The loop ends at the first flag under the mouse, so where flags overlap the lowest id
      // wins.
      for (std::int32_t id = 1; id <= 45 && !flag_highlighted_; ++id) {
        if (!mouse_on_rect(flag_rect_array_->item(id), x, y)) continue;
        // The old route, frame and text must leave the screen before the new selection is drawn
        // over the buffer's picture.
        if (last_flag_highlighted_ != -1) {
          clear_selection();
          last_flag_highlighted_ = -1;
        }
        last_flag_highlighted_ = id;
        draw_convoy_text_to_buffer();
        draw_convoy_text_to_screen();
        draw_highlighted_convoy();
        draw_activation_sprites_to_screen();
        draw_highlight_flag();
        flag_highlighted_ = true;
        if (main_window.sound_effects()) main_window.sound_play_menu_selection_sound();
      }
      // A click outside the flags and the text box is handled like a right click. The text box is
      // left out because the arrows are used there.
      if (!flag_highlighted_ && !mouse_on_rect(text_box_rect(), x, y)) on_right_button_down(keys, x, y);
    }
    if (!arrows_active()) return;
    const CONVOY_EVENT& e = *selected_event();
    // An arrow at its limit cannot be pressed: with a maximum of 50, up does nothing at 50 and
    // down does nothing at 0.
    if (mouse_on_rect(up_arrow_rect(), x, y) && e.percentage() != e.max_percentage())
      press_arrow(must(client_dc_), small_down_arrowa_bitmap_, up_arrow_rect(), up_arrow_down_, main_window);
    if (mouse_on_rect(down_arrow_rect(), x, y) && e.percentage() != 0)
      press_arrow(must(client_dc_), small_down_arrowb_bitmap_, down_arrow_rect(), down_arrow_down_, main_window);
  } catch (...) {
    rescue_feature("on_left_button_down");
  }
}

// Changes the share by one point when the button comes up over the same arrow it went down on.
void CONVOY_MAP_DIALOG::on_left_button_up(std::uint32_t keys, int x, int y) {
  GAME_DIALOG::on_left_button_up(keys, x, y);
  try {
    // The pressed states are copied before they are cleared, since the tests below still need to
    // know which arrow was held.
    const bool up = up_arrow_down_, down = down_arrow_down_;
    // Every release ends an arrow press; the change is checked again here.
    up_arrow_down_ = false;
    down_arrow_down_ = false;
    // Runs after the base handler, so the window and its screen DC are tested before anything uses
    // them.
    if (!exists() || !client_dc_ || !arrows_active()) return;
    CONVOY_EVENT& e = *selected_event();
    bool changed = false;
    if (up && mouse_on_rect(up_arrow_rect(), x, y) && e.percentage() < e.max_percentage()) {
      e.set_percentage(e.percentage() + 1);
      changed = true;
    } else if (down && mouse_on_rect(down_arrow_rect(), x, y) && e.percentage() > 0) {
      e.set_percentage(e.percentage() - 1);
      changed = true;
    }
    // A press released elsewhere takes its pressed picture back too.
    if (!changed && !up && !down) return;
    // The carried points depend on the share, so the text is built again and not just the number
    // beside the arrows.
    draw_convoy_text_to_buffer();
    draw_convoy_text_to_screen();
  } catch (...) {
    rescue_feature("on_left_button_up");
  }
}

void CONVOY_MAP_DIALOG::on_menu_command(int id) {
  try {
    switch (id) {
      // Commands 1 and 40001 close the map with the same value; an id not listed here is ignored.
      case 1:
      case 40001:
        close_map(1);
        return;
      case 40002:
        close_map(2);
        return;
      default:
        return;
    }
  } catch (...) {
    rescue_feature("on_menu_command");
  }
}

}  // namespace qv7::game
