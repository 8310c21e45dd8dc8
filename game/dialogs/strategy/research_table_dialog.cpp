/*
 * Runs a modal, read-only table of research levels over the frozen research dialog.
 * activate_dialog stores the main window before the modal run, and setup_dialog then finds the
 * research dialog beneath and fills the list of powers, so both must succeed before anything is
 * painted. on_paint composes everything in the buffer and shows it once. The list's order sets the
 * columns, and flags and levels share positions counted from 1. Closing goes through
 * on_menu_command, whose result tells the table's own button from a close from outside.
 */
#include "game/dialogs/strategy/research_table_dialog.hpp"

#include "common/core/failure.hpp"
#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "common/model/country.hpp"
#include "common/model/options.hpp"
#include "common/model/political_alignment_constants.hpp"
#include "common/model/research.hpp"
#include "game/dialogs/base/flag_row.hpp"
#include "game/dialogs/base/picture_cells.hpp"
#include "game/dialogs/strategy/research_dialog.hpp"
#include "game/initialization/font_colors.hpp"
#include "game/main_window/main_window.hpp"
#include "platform/gfx/dc.hpp"

namespace qv7::game {

namespace {
using ALIGN = POLITICAL_ALIGNMENT_CONSTANTS;

}  // namespace

// The main window and the path are set before run_modal because setup and painting use them. A
// window of another type, or null, makes the cast give null and ends in the FAILURE.
void RESEARCH_TABLE_DIALOG::activate_dialog(plat::Window* main_window) {
  try {
    main_window_ = dynamic_cast<MAIN_WINDOW*>(main_window);
    if (!main_window_) throw FAILURE("The research table has no main window");
    execution_path_ = main_window_->execution_path();
    run_modal();
  } catch (...) {
    rescue_feature("activate_dialog");
  }
}

// Used by RESEARCH_DIALOG::close_dialog when the dialog beneath has to go as well.
void RESEARCH_TABLE_DIALOG::close_dialog() { on_menu_command(40002); }

// The research dialog is taken from dialog_parent(), not from the argument of activate_dialog,
// which is the main window. It is checked first because the setup call and later on_paint depend
// on it.
void RESEARCH_TABLE_DIALOG::setup_dialog() {
  try {
    parent_window_ = dynamic_cast<RESEARCH_DIALOG*>(dialog_parent());
    if (!parent_window_) throw FAILURE("The research table has no research dialog to cover");
    set_up_game_dialog(*parent_window_, main_window(), "research_table_dialog.bmp", "small_menu_buttons.bmp",
                       small_menu_button_cell_width, small_menu_button_cell_height);
    initialize_major_country_list();
    // -1 stands for no button, so a release without a press in this dialog runs no command.
    last_button_down_ = -1;
    last_button_highlighted_ = -1;
  } catch (...) {
    rescue_feature("setup_dialog");
  }
}

// The fog of war option is passed on to choose the listed powers, so the table need not contain
// each major power. The list is made once per opening and stays fixed while the table is shown.
void RESEARCH_TABLE_DIALOG::initialize_major_country_list() {
  try {
    const GAME& game = must(main_window().game());
    major_country_list_ = fog_of_war_major_powers(must(game.campaign()), must(game.options()).fog_of_war());
  } catch (...) {
    rescue_feature("initialize_major_country_list");
  }
}

// The research dialog's buffer serves as background; its command 40002 copied the screen there
// just before opening this table. The face has to be composed first, since flags, names and levels
// are drawn on top of it, and show_face comes last. Without a client context there is nothing to
// draw on.
void RESEARCH_TABLE_DIALOG::on_paint() {
  try {
    if (!client_dc_) return;
    compose_face(research_window(), must(parent_window_->client_buffer_dc()));
    draw_flags_to_buffer();
    draw_research_text_to_screen();
    draw_research_level_text_to_buffer();
    show_face();
    change_cursor_to_default();
  } catch (...) {
    rescue_feature("on_paint");
  }
}

// Here 40002 closes the table with result 2, whereas in the research dialog the same id opens it.
// Ids not listed are ignored.
void RESEARCH_TABLE_DIALOG::on_menu_command(int id) {
  try {
    if (id == 1 || id == 40001) close_with_result(1);
    else if (id == 40002) close_with_result(2);
  } catch (...) {
    rescue_feature("on_menu_command");
  }
}

// Button 0 is the only one; any other index gives 0, which on_menu_command ignores.
std::int32_t RESEARCH_TABLE_DIALOG::return_button_menu_constant(std::int32_t button) {
  try {
    return button == 0 ? 40001 : 0;
  } catch (...) {
    rescue_feature("return_button_menu_constant");
  }
}

// Uses the same list as the level columns, so each flag stands above its own power's levels.
void RESEARCH_TABLE_DIALOG::draw_flags_to_buffer() {
  try {
    draw_flag_row(must(client_buffer_dc_), main_window(), major_country_list_, *flag_rectangle_array());
  } catch (...) {
    rescue_feature("draw_flags_to_buffer");
  }
}

void RESEARCH_TABLE_DIALOG::draw_research_text_to_screen() {
  try {
    for (std::int32_t a = 0; a < RESEARCH_DIALOG::area_count; ++a) {
      // The names are built anew for every row.
      const std::string name = main_window().research_names()->item(a);
      draw_outlined_text(must(client_buffer_dc_), must(client_buffer_dc_), " " + name, research_name_rect(a),
                         plat::DT_LEFT, arial_font(), *gold(), black, true, false, false);
    }
  } catch (...) {
    rescue_feature("draw_research_text_to_screen");
  }
}

// Fills the table one column per power. The powers of the side whose turn it is are white and all
// others gold, including any that belong to neither side.
void RESEARCH_TABLE_DIALOG::draw_research_level_text_to_buffer() {
  try {
    const CAMPAIGN& campaign = must(must(main_window().game()).campaign());
    // k is the column position and starts at 1 as level_rect expects, so the list is read at k -
    // 1.
    for (std::int32_t k = 1; k <= static_cast<std::int32_t>(major_country_list_.size()); ++k) {
      const COUNTRY& country = must(must(campaign.country_array()).item(major_country_list_[k - 1]));
      const bool moving = campaign.axis_turn() ? country.alignment() == ALIGN::axis_alignment
                                               : country.alignment() == ALIGN::allied_alignment;
      const plat::Color color = moving ? white : *gold();
      const ARRAY<std::int32_t>& levels = must(must(country.research()).level_array());
      for (std::int32_t a = 0; a < RESEARCH_DIALOG::area_count; ++a) {
        draw_outlined_text(must(client_buffer_dc_), must(client_buffer_dc_), std::to_string(levels.item(a)),
                           level_rect(a, k), plat::DT_CENTER, arial_font(), color, black, true, false, false);
      }
    }
  } catch (...) {
    rescue_feature("draw_research_level_text_to_buffer");
  }
}

MAIN_WINDOW& RESEARCH_TABLE_DIALOG::main_window() const {
  if (!main_window_) throw FAILURE("The research table has no main window");
  return *main_window_;
}

// parent_window_ is null until setup_dialog has run; an early call gets a FAILURE instead of a
// null reference.
RESEARCH_DIALOG& RESEARCH_TABLE_DIALOG::research_window() const {
  if (!parent_window_) throw FAILURE("The research table has no research dialog to cover");
  return *parent_window_;
}

// Rows are 28 pixels apart and 17 high. Area 2 starts 115 + 56 = 171 below the picture's top and
// ends at 188.
plat::Rect RESEARCH_TABLE_DIALOG::research_name_rect(std::int32_t area) {
  const std::int32_t x0 = picture_left(), y0 = picture_top() + 115 + 28 * area;
  return {x0 + 26, y0, x0 + 226, y0 + 17};
}

// Columns are 65 pixels apart, counted from position 1. Position 3 starts at 130 + 257 = 387 from
// the picture's left and ends at 422.
plat::Rect RESEARCH_TABLE_DIALOG::flag_rect(std::int32_t position) {
  const std::int32_t x0 = picture_left() + 65 * (position - 1), y0 = picture_top();
  return {x0 + 257, y0 + 79, x0 + 292, y0 + 101};
}

// The cell where a flag's column crosses a name's row, so moving either one moves the numbers with
// it.
plat::Rect RESEARCH_TABLE_DIALOG::level_rect(std::int32_t area, std::int32_t position) {
  const plat::Rect column = flag_rect(position), row = research_name_rect(area);
  return {column.left, row.top, column.right, row.bottom};
}

// Placed from the middle of the client area and half the picture's height. In a client of 1024 by
// 768 with a picture 600 high, cx is 512 and yb 684, giving 462 to 562 across and 618 to 654 down.
plat::Rect RESEARCH_TABLE_DIALOG::ok_button_rect() {
  const plat::Rect client = client_rect();
  const std::int32_t cx = client.width() / 2, yb = client.height() / 2 + must(dialog_bitmap_).height() / 2;
  return {cx - 50, yb - 66, cx + 50, yb - 30};
}

// Bounds are 1 to 6 inclusive. All six places are filled however many powers are listed.
ref<ARRAY<plat::Rect>> RESEARCH_TABLE_DIALOG::flag_rectangle_array() {
  auto rects = std::make_shared<ARRAY<plat::Rect>>(1, 6);
  for (std::int32_t p = 1; p <= 6; ++p) rects->put(flag_rect(p), p);
  return rects;
}

// The single index 0 must match the button number that return_button_menu_constant answers with a
// command.
ref<ARRAY<plat::Rect>> RESEARCH_TABLE_DIALOG::button_rectangle_array() {
  auto rects = std::make_shared<ARRAY<plat::Rect>>(0, 0);
  rects->put(ok_button_rect(), 0);
  return rects;
}

}  // namespace qv7::game
