// The research dialog's painting, presses, hover, commands and closing from
// outside. Pressed buttons and arrows, the hovered button and the flag
// highlight go straight onto the screen; the buffer holds the composed face.
#include "common/core/failure.hpp"
#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "common/model/country.hpp"
#include "common/model/options.hpp"
#include "common/model/research.hpp"
#include "game/dialogs/base/dialog_drawing.hpp"
#include "game/dialogs/splashes/information_message_dialog.hpp"
#include "game/dialogs/base/press_arrow.hpp"
#include "game/dialogs/splashes/question_message_dialog.hpp"
#include "game/dialogs/strategy/research_dialog.hpp"
#include "game/dialogs/strategy/research_table_dialog.hpp"
#include "game/dialogs/base/shown_over.hpp"
#include "game/main_window/main_window.hpp"
#include "platform/gfx/bitmap.hpp"
#include "platform/gfx/dc.hpp"

namespace qv7::game {

namespace {

// The game menu's page while a network player waits for the other side.
constexpr std::int32_t waiting_menu_page = 5;

}  // namespace

// Decides whether arrow presses count; flags can still be clicked when it says no. The empty list
// is refused first, so on_left_button_down goes on to shown_country only when a power is listed.
// Missing options count as a game without a network.
bool RESEARCH_DIALOG::arrows_enabled() {
  if (major_country_list_.empty()) return false;
  MAIN_WINDOW& main = main_window();
  const GAME& game = must(main.game());
  if (must(game.campaign()).game_over()) return false;
  // A network game waiting for its connection or for the other player's
  // turn spends no production points.
  const bool network = game.options() && game.options()->network();
  // In a network game both conditions must hold: the connection has started and the menu is not on
  // its waiting page.
  return !(network && (!main.network_started() || main.game_menu_buttons_offset() == waiting_menu_page));
}

// Picks the picture for one area's pair of arrows, testing in order. No chits comes first, so an
// area with 0 chits gets small_arrowsb_bitmap_ even at its highest level. Otherwise 2 chits of 2,
// or level 5 of 5, gives small_arrowsa_bitmap_, and anything else the plain one.
const std::shared_ptr<plat::Bitmap>& RESEARCH_DIALOG::arrows_picture(std::int32_t area) {
  const RESEARCH& research = must(shown_country().research());
  const std::int32_t chits = must(research.chit_array()).item(area);
  if (chits == 0) return small_arrowsb_bitmap_;
  if (chits == must(research.max_chits_array()).item(area) ||
      must(research.level_array()).item(area) >= must(research.max_level_array()).item(area))
    return small_arrowsa_bitmap_;
  return small_arrows_bitmap_;
}

void RESEARCH_DIALOG::draw_arrows_to_buffer() {
  try {
    // One picture's size serves for all three, so they must be equally large. Each is placed by
    // the up arrow's corner, and nothing separate is drawn for the down arrow.
    const plat::Bitmap& size = must(small_arrows_bitmap_);
    for (std::int32_t a = 0; a < area_count; ++a) {
      const plat::Rect up = up_arrow_rect(a);
      draw_picture(must(client_buffer_dc_), arrows_picture(a), up.left, up.top, size.width(), size.height());
    }
  } catch (...) {
    rescue_feature("draw_arrows_to_buffer");
  }
}

// Refreshes the table after a click or a change of power. The box is first restored from the copy
// on_paint took, or new numbers would be drawn over the old ones. The area names are already in
// that copy, so they are not drawn again. One copy at the end puts the finished box on the screen.
void RESEARCH_DIALOG::draw_research_to_screen() {
  try {
    const plat::Rect box = research_box_rect();
    must(client_buffer_dc_).bit_blt(box.left, box.top, box.width(), box.height(), research_box_buffer_dc_.get(), 0, 0,
                                    plat::Rop::SRCCOPY);
    draw_research_chits_text_to_buffer();
    draw_research_levels_text_to_buffer();
    draw_arrows_to_buffer();
    draw_maximum_funding_mpp_text_to_buffer();
    copy_rect(must(client_dc_), must(client_buffer_dc_), box);
  } catch (...) {
    rescue_feature("draw_research_to_screen");
  }
}

// Builds the whole face in the buffer, shows it, then adds what belongs only on the screen. The
// order matters at two points: the copy of the research box and the call to show_face.
void RESEARCH_DIALOG::on_paint() {
  try {
    // Closed from outside while a child dialog ran: the contexts are gone.
    if (!client_dc_) return;
    MAIN_WINDOW& main = main_window();
    const plat::Rect main_area = main.client_rect();
    move(0, 0, main_area.width(), main_area.height(), false);
    // While a child lies over the dialog, the buffer holds the frozen picture and must not be
    // rebuilt. painted_ stays false until a later paint finds no child.
    if (shown_over(*research_table_dialog()) || shown_over(*information_message_dialog()) ||
        shown_over(*question_message_dialog()))
      return;
    change_cursor_to_wait();
    plat::Dc& buffer = must(client_buffer_dc_);
    buffer.bit_blt(0, 0, main_area.width(), main_area.height(), main.client_buffer_dc().get(), 0, 0,
                   plat::Rop::SRCCOPY);
    draw_picture(buffer, dialog_bitmap_, picture_left(), picture_top());
    draw_research_text_to_buffer();
    const plat::Rect box = research_box_rect();
    // Taken after the names and before any number, so draw_research_to_screen gets a background
    // with names but no stale values.
    must(research_box_buffer_dc_).bit_blt(0, 0, box.width(), box.height(), &buffer, box.left, box.top,
                                          plat::Rop::SRCCOPY);
    draw_button_to_buffer(0, button_normal);
    draw_button_to_buffer(1, button_normal);
    const bool listed = !major_country_list_.empty();
    if (listed) {
      draw_flags_to_buffer();
      draw_maximum_funding_mpp_text_to_buffer();
      draw_research_chits_text_to_buffer();
      draw_research_levels_text_to_buffer();
      draw_arrows_to_buffer();
    }
    show_face();
    if (listed) {
      // The highlight and the two lines below must follow show_face, which would otherwise cover
      // them. A position of 0 means there is no flag to highlight.
      if (const std::int32_t position = shown_position(); position > 0) draw_highlight_flag(position);
      draw_available_mpp_text_to_screen();
      draw_research_funding_mpp_text_to_screen();
    }
    // Set last, so hover and releases start drawing only once the face is complete.
    painted_ = true;
    change_cursor_to_default();
  } catch (...) {
    rescue_feature("on_paint");
  }
}

// Handles a press in three steps: the base class, then a change of the shown power, then the
// arrows. An arrow is only shown pressed here; the purchase waits for on_left_button_up.
void RESEARCH_DIALOG::on_left_button_down(std::uint32_t keys, int x, int y) {
  GAME_DIALOG::on_left_button_down(keys, x, y);
  try {
    MAIN_WINDOW& main = main_window();
    const ref<ARRAY<plat::Rect>> flags = flag_rectangle_array();
    // Flag positions count from 1 and the list from 0, hence p - 1. Clicking the power already
    // shown does nothing.
    for (std::int32_t p = 1; p <= static_cast<std::int32_t>(major_country_list_.size()); ++p) {
      const std::int32_t id = major_country_list_[static_cast<std::size_t>(p - 1)];
      if (!mouse_on_rect(flags->item(p), x, y) || id == last_major_selected_) continue;
      // The old position is read before last_major_selected_ changes, so the highlight comes off
      // the right flag.
      if (const std::int32_t old = shown_position(); old > 0) draw_unhighlight_flag(old);
      draw_highlight_flag(p);
      last_major_selected_ = id;
      draw_available_mpp_text_to_screen();
      draw_research_funding_mpp_text_to_screen();
      draw_research_to_screen();
      if (main.sound_effects()) main.sound_play_menu_selection_sound();
    }
    // Asked after the flags, so the other powers can still be viewed when nothing may be bought.
    if (!arrows_enabled()) return;
    const RESEARCH& research = must(shown_country().research());
    for (std::int32_t a = 0; a < area_count; ++a) {
      const plat::Rect up = up_arrow_rect(a);
      // Only below the maximum: a campaign may hold more chits than its maximum.
      if (mouse_on_rect(up, x, y) && must(research.chit_array()).item(a) < must(research.max_chits_array()).item(a))
        press_arrow(must(client_dc_), small_down_arrowa_bitmap_, up, up_arrow_down_[a], main);
    }
    // The down arrow needs at least one chit, the condition give_back_chit depends on.
    for (std::int32_t a = 0; a < area_count; ++a) {
      const plat::Rect down = down_arrow_rect(a);
      if (mouse_on_rect(down, x, y) && must(research.chit_array()).item(a) != 0)
        press_arrow(must(client_dc_), small_down_arrowb_bitmap_, down, down_arrow_down_[a], main);
    }
  } catch (...) {
    rescue_feature("on_left_button_down");
  }
}

// freeze_dialog clears the same flag, so hovering draws nothing over the frozen picture either.
void RESEARCH_DIALOG::on_mouse_move(std::uint32_t keys, int x, int y) {
  // Before the first paint the buttons are not on the screen yet.
  if (painted_) GAME_DIALOG::on_mouse_move(keys, x, y);
}

// Command 1 is passed on to 40001, so both close with result 1, while 40003 closes with result 2.
// Other ids do nothing, including the 0 that return_button_menu_constant gives for an unknown
// button.
void RESEARCH_DIALOG::on_menu_command(int id) {
  try {
    switch (id) {
      case 1:
        on_menu_command(40001);
        return;
      case 40001:
        close_with_result(1);
        return;
      case 40002: {
        // The same steps as freeze_dialog, needed because the table composes its face over this
        // buffer.
        painted_ = false;
        const plat::Rect area = client_rect();
        must(client_buffer_dc_).bit_blt(0, 0, area.width(), area.height(), client_dc_.get(), 0, 0,
                                        plat::Rop::SRCCOPY);
        research_table_dialog()->activate_dialog(parent_window_);
        return;
      }
      case 40003:
        close_with_result(2);
        return;
      default:
        return;
    }
  } catch (...) {
    rescue_feature("on_menu_command");
  }
}

std::int32_t RESEARCH_DIALOG::return_button_menu_constant(std::int32_t button) {
  try {
    if (button == 0) return 40001;
    if (button == 1) return 40002;
    return 0;
  } catch (...) {
    rescue_feature("return_button_menu_constant");
  }
}

// Children are closed before the dialog they lie over. Their modal calls were made from this
// dialog's own handlers, which carry on after it has closed; that is why those handlers test
// client_dc_ before drawing.
void RESEARCH_DIALOG::close_dialog() {
  if (shown_over(*research_table_dialog())) research_table_dialog()->close_dialog();
  if (shown_over(*information_message_dialog())) information_message_dialog()->close_dialog();
  if (shown_over(*question_message_dialog())) question_message_dialog()->close_dialog();
  on_menu_command(40003);
}

}  // namespace qv7::game
