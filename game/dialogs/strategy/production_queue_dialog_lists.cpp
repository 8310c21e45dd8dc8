// The production dialogs' six lists by month pair of arrival, and their
// input: the button, the flag row and the arrows that turn the pages.
#include "common/core/date.hpp"
#include "common/core/failure.hpp"
#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "common/model/country.hpp"
#include "common/model/political_alignment_constants.hpp"
#include "common/model/production_struct.hpp"
#include "game/dialogs/base/dialog_drawing.hpp"
#include "game/dialogs/base/flag_row.hpp"
#include "game/dialogs/strategy/production_queue_dialog.hpp"
#include "game/main_window/main_window.hpp"
#include "platform/gfx/dc.hpp"

namespace qv7::game {

namespace {
using ALIGN = POLITICAL_ALIGNMENT_CONSTANTS;

// The division rounds up: 7 entries make one page, 8 make two and an empty list none.
std::int32_t page_count(std::size_t entries) {
  return static_cast<std::int32_t>((entries + PRODUCTION_QUEUE_DIALOG::page_size - 1) /
                                   PRODUCTION_QUEUE_DIALOG::page_size);
}

}  // namespace

// The search stops at the first entry that is not less than the new one, which keeps the list
// sorted. Entries that compare equal therefore end up in the reverse order of their insertion.
void PRODUCTION_QUEUE_DIALOG::insert_entry(const ref<PRODUCTION_STRUCT>& entry) {
  const std::int32_t month = must(entry->date()).month();
  // Months 1-2 go to list 1, 3-4 to list 2 ... 11-12 to list 6; the year plays no part.
  const std::int32_t list = month < 3 ? 1 : month < 5 ? 2 : month < 7 ? 3 : month < 9 ? 4 : month < 11 ? 5 : 6;
  PRODUCTION_LIST& entries = production_lists_[list - 1];
  auto place = entries.begin();
  while (place != entries.end() && (*place)->is_less(*entry)) ++place;
  entries.insert(place, entry);
}

// The lists are emptied before any check, so an early return leaves six empty rows. The offsets
// are not touched here: a caller that changes the power has to reset them before drawing.
void PRODUCTION_QUEUE_DIALOG::initialize_production_lists() {
  try {
    for (PRODUCTION_LIST& list : production_lists_) list.clear();
    // A power the caller named outside the major powers leads nothing.
    if (last_major_selected_ < 1 || last_major_selected_ > 6) return;
    const ARRAY<ref<COUNTRY>>& countries = must(must(must(main_of_dialog().game()).campaign()).country_array());
    const COUNTRY& major = must(countries.item(last_major_selected_));
    // A country without a production list adds nothing. The queue counts its entries from 1.
    const auto insert_queue = [&](const COUNTRY& country) {
      if (!country.production_list()) return;
      const auto& queue = *country.production_list();
      for (std::int32_t i = 1; i <= queue.count(); ++i) insert_entry(queue.i_th(i));
    };
    // A neutral major power's own queue is left out, but the minor countries are still searched.
    if (major.alignment() != ALIGN::neutral_alignment) insert_queue(major);
    for (std::int32_t id = 8; id <= 45; ++id) {
      const COUNTRY& minor = must(countries.item(id));
      // A minor country counts only when it is fully activated and its parent is the shown power.
      if (minor.activation() == ALIGN::full_activation && minor.parent_id() == last_major_selected_)
        insert_queue(minor);
    }
  } catch (...) {
    rescue_feature("initialize_production_lists");
  }
}

// The button, the flags and the arrows are tested one after another. Flags and arrows act at the
// press, while the button is only marked as pressed and acts when it is released.
void PRODUCTION_QUEUE_DIALOG::on_left_button_down(std::uint32_t, int x, int y) {
  try {
    MAIN_WINDOW& main = main_of_dialog();
    if (mouse_on_rect(ok_button_rect(), x, y)) {
      draw_button_to_screen(0, button_pressed);
      last_button_down_ = 0;
      if (main.sound_effects()) main.sound_play_button_click_sound();
    }
    const ref<ARRAY<plat::Rect>> flags = flag_rectangle_array();
    for (std::int32_t k = 1; k <= static_cast<std::int32_t>(major_country_list_.size()); ++k) {
      const std::int32_t id = major_country_list_[static_cast<std::size_t>(k - 1)];
      // A click on the power already shown is passed over, so its lists keep their pages.
      if (!mouse_on_rect(flags->item(k), x, y) || id == last_major_selected_) continue;
      // The old frame must go while last_major_selected_ still names the old power, since its
      // position is looked up from that.
      draw_unhighlight_flag(list_position(major_country_list_, last_major_selected_));
      draw_highlight_flag(k);
      last_major_selected_ = id;
      initialize_production_lists();
      // The new lists may be shorter, and an old offset could lie beyond their end, so each starts
      // at its first page before the drawing.
      list_offsets_.fill(0);
      draw_unit_to_screen();
      if (main.sound_effects()) main.sound_play_menu_selection_sound();
    }
    for (std::int32_t k = 1; k <= list_count; ++k) {
      const std::size_t count = production_lists_[k - 1].size();
      std::int32_t& offset = list_offsets_[k - 1];
      std::shared_ptr<plat::Bitmap> pressed;
      plat::Rect arrow{};
      if (mouse_on_rect(up_arrow_rect(k), x, y)) {
        // The first page has no page above it; the offset moves in steps of seven and cannot fall
        // below 0.
        if (count <= page_size || offset < page_size) continue;
        offset -= page_size;
        pressed = small_down_arrowa_bitmap_;
        arrow = up_arrow_rect(k);
      } else if (mouse_on_rect(down_arrow_rect(k), x, y)) {
        // With 16 entries the offset may go from 7 to 14, but at 14 the page number 14 / 7 + 1 = 3
        // equals the page count and the click is ignored.
        if (count <= page_size || offset / page_size + 1 >= page_count(count)) continue;
        offset += page_size;
        pressed = small_down_arrowb_bitmap_;
        arrow = down_arrow_rect(k);
      } else {
        continue;
      }
      // The pressed arrow stays on the window until the mouse button is released.
      draw_picture(must(client_dc_), pressed, arrow.left, arrow.top);
      draw_unit_to_screen();
      if (main.sound_effects()) main.sound_play_menu_selection_sound();
    }
  } catch (...) {
    rescue_feature("on_left_button_down");
  }
}

void PRODUCTION_QUEUE_DIALOG::on_left_button_up(std::uint32_t, int x, int y) {
  try {
    if (last_button_down_ != -1) {
      const std::int32_t pressed = last_button_down_;
      draw_button_to_screen(pressed, button_normal);
      // The command runs only if the mouse is still over the button that was pressed.
      if (mouse_on_rect(button_rectangle_array()->item(pressed), x, y))
        on_menu_command(return_button_menu_constant(pressed));
      last_button_down_ = -1;
      last_button_highlighted_ = -1;
    }
    // The command above may have closed the dialog, and then there is no window left to draw the
    // arrows on.
    if (window_open()) draw_arrows_to_screen();
  } catch (...) {
    rescue_feature("on_left_button_up");
  }
}

// Windows reports the second press of a quick pair as a double click. Passing it on lets fast
// clicking on an arrow turn a page each time.
void PRODUCTION_QUEUE_DIALOG::on_left_button_double_click(std::uint32_t keys, int x, int y) {
  try {
    on_left_button_down(keys, x, y);
  } catch (...) {
    rescue_feature("on_left_button_double_click");
  }
}

void PRODUCTION_QUEUE_DIALOG::on_mouse_move(std::uint32_t, int x, int y) {
  try {
    if (last_button_highlighted_ == -1 && mouse_on_rect(ok_button_rect(), x, y)) {
      draw_button_to_screen(0, button_highlighted);
      last_button_highlighted_ = 0;
    }
    // Leaving the button also forgets the press, so coming back and releasing there does not close
    // the dialog.
    if (last_button_highlighted_ != -1 && !mouse_on_rect(ok_button_rect(), x, y)) {
      draw_button_to_screen(last_button_highlighted_, button_normal);
      last_button_down_ = -1;
      last_button_highlighted_ = -1;
    }
  } catch (...) {
    rescue_feature("on_mouse_move");
  }
}

// The timer is stopped before the window goes, so the surface check does not outlast the dialog.
void PRODUCTION_QUEUE_DIALOG::close_with(std::int32_t result) {
  kill_timer(1);
  close_with_result(result);
}

void PRODUCTION_QUEUE_DIALOG::on_menu_command(int id) {
  try {
    if (id == 1 || id == 40001) close_with(1);
    else if (id == 40002) close_with(2);
  } catch (...) {
    rescue_feature("on_menu_command");
  }
}

// Going through the command handler ensures that timer 1 is stopped here too.
void PRODUCTION_QUEUE_DIALOG::close_dialog() { on_menu_command(40002); }

}  // namespace qv7::game
