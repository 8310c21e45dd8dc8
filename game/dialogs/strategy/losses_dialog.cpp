/*
 * Charts the losses of the major powers as a pie of totals, a colour key and three groups of bars,
 * and shows the figure for the part under the mouse. A paint draws the graphs into the client
 * buffer and keeps a copy of that area; each mouse update puts the copy back, adds a number if one
 * applies, and copies the area to the screen. The order of major_country_list_ ties everything
 * together: position n means the same country in the colours, the values and the key. The mouse
 * look-up compares screen pixels with those colours, so painting and look-up must get them from
 * the same call.
 */
#include "game/dialogs/strategy/losses_dialog.hpp"

#include "common/core/failure.hpp"
#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "common/model/country.hpp"
#include "common/model/losses_struct.hpp"
#include "game/dialogs/base/dialog_drawing.hpp"
#include "game/dialogs/base/flag_row.hpp"
#include "game/dialogs/base/picture_cells.hpp"
#include "game/dialogs/strategy/strength_graphs.hpp"
#include "game/initialization/font_colors.hpp"
#include "game/main_window/main_window.hpp"
#include "platform/gfx/bitmap.hpp"
#include "platform/gfx/dc.hpp"

namespace qv7::game {

void LOSSES_DIALOG::activate_dialog(plat::Window* main_window) {
  try {
    main_window_ = dynamic_cast<MAIN_WINDOW*>(main_window);
    if (main_window_) execution_path_ = main_window_->execution_path();
    run_modal();
  } catch (...) {
    rescue_feature("activate_dialog");
  }
}

// Ends the dialog with result 2, where the return button gives 1, so the caller can tell the two
// apart.
void LOSSES_DIALOG::close_dialog() { on_menu_command(40002); }

void LOSSES_DIALOG::setup_dialog() {
  try {
    parent_window_ = dynamic_cast<GAME_DIALOG*>(dialog_parent());
    if (!parent_window_) throw FAILURE("The losses dialog has no parent dialog");
    set_up_game_dialog(*parent_window_, main(), "losses_dialog.bmp", "small_menu_buttons.bmp",
                       small_menu_button_cell_width, small_menu_button_cell_height);
    const plat::Rect area = parent_window_->client_rect();
    // The window takes the parent's size while the graphs are measured, then shrinks to 1 by 1
    // until on_paint covers the parent again.
    move(0, 0, area.width(), area.height(), false);
    const plat::Rect graphs = graphs_rect();
    move(0, 0, 1, 1, false);
    make_box_buffer(graphs, losses_buffer_bitmap_, losses_buffer_dc_);
    initialize_major_country_list();
  } catch (...) {
    rescue_feature("setup_dialog");
  }
}

void LOSSES_DIALOG::initialize_major_country_list() {
  try {
    // The calls below append, so a second run would list each country twice without this.
    major_country_list_.clear();
    const CAMPAIGN& campaign = must(must(main().game()).campaign());
    // The order of these two calls sets the order of the key rows, the bars and the colours.
    append_major_powers(major_country_list_, campaign, 2, !campaign.objectives());
    append_major_powers(major_country_list_, campaign, 1, !campaign.objectives());
  } catch (...) {
    rescue_feature("initialize_major_country_list");
  }
}

void LOSSES_DIALOG::on_paint() {
  try {
    if (!client_dc_ || !parent_window_) return;
    const plat::Rect area = parent_window_->client_rect();
    move(0, 0, area.width(), area.height(), false);
    change_cursor_to_wait();
    lay_picture_over(parent_window_->client_buffer_dc().get(), area);
    draw_button_to_buffer(0, button_normal);
    draw_losses_graphs_to_buffer();
    draw_losses_buffer_to_buffer();
    show_face();
    change_cursor_to_default();
  } catch (...) {
    rescue_feature("on_paint");
  }
}

void LOSSES_DIALOG::draw_losses_graphs_to_buffer() {
  try {
    MAIN_WINDOW& main_window = main();
    const CAMPAIGN& campaign = must(must(main_window.game()).campaign());
    plat::Dc& buffer = must(client_buffer_dc_);
    const std::vector<plat::Color> colours = strength_colours(campaign, major_country_list_);
    std::vector<std::int32_t> land, air, naval, totals;
    for (const std::int32_t id : major_country_list_) {
      const LOSSES_STRUCT& losses = must(must(must(campaign.country_array()).item(id)).losses());
      land.push_back(losses.land_losses());
      air.push_back(losses.air_losses());
      naval.push_back(losses.naval_losses());
      // The pie shows the three kinds together: losses of 120, 30 and 5 give a slice of 155.
      totals.push_back(land.back() + air.back() + naval.back());
    }
    const plat::Rect pie = pie_chart_rect();
    draw_strength_pie(buffer, pie, totals, colours, true);
    const plat::Rect key_1 = legend_box_rect(1);
    // The heading is level with the first key row and ends 10 pixels past the pie's left edge.
    draw_outlined_text(buffer, buffer, main_window.localized_text("#REPORTS_TEXT_1="),
                       plat::Rect{pie.left - 120, key_1.top + 1, pie.left + 10, key_1.bottom + 1}, plat::DT_RIGHT,
                       arial_font(), white, black, true, false, false);
    const ref<ARRAY<std::string>> names = main_window.country_names();
    for (std::size_t n = 0; n < major_country_list_.size(); ++n) {
      // Key rows count from 1 and the list from 0, hence the added 1.
      const plat::Rect key = legend_box_rect(static_cast<std::int32_t>(n) + 1);
      draw_key_box(buffer, key, colours[n]);
      draw_outlined_text(buffer, buffer, names->item(major_country_list_[n]),
                         plat::Rect{key.right + 8, key.top + 1, key.right + 200, key.bottom + 1}, plat::DT_LEFT,
                         arial_font(), black, *silver(), true, false, false);
    }
    draw_bar_scale(buffer, graph_axis_x(), graph_base_y());
    // The entries refer to the vectors filled above rather than copying them, so this table must
    // not outlive the function.
    const struct {
      std::int32_t gx;
      const char* title;
      const std::vector<std::int32_t>& values;
    } groups[] = {{land_graph_x(), "#LAND=", land}, {air_graph_x(), "#AIR=", air}, {naval_graph_x(), "#NAVAL=", naval}};
    for (const auto& group : groups) {
      draw_outlined_text(buffer, buffer, main_window.localized_text(group.title),
                         plat::Rect{group.gx, graph_title_y(), group.gx + 108, graph_title_y() + 17}, plat::DT_CENTER,
                         arial_font(), black, *silver(), true, false, false);
      draw_bar_group(buffer, group.gx, graph_base_y(), group.values, colours);
    }
    // Saved once all graphs are drawn and before any number is written; the mouse handler uses
    // this copy to wipe its last number.
    save_box(buffer, must(losses_buffer_dc_), graphs_rect());
  } catch (...) {
    rescue_feature("draw_losses_graphs_to_buffer");
  }
}

void LOSSES_DIALOG::draw_losses_buffer_to_buffer() {
  try {
    const plat::Rect graphs = graphs_rect();
    restore_box(must(client_buffer_dc_), losses_buffer_dc_.get(), graphs);
  } catch (...) {
    rescue_feature("draw_losses_buffer_to_buffer");
  }
}

void LOSSES_DIALOG::draw_losses_graphs_to_screen() {
  try {
    copy_rect(must(client_dc_), must(client_buffer_dc_), graphs_rect());
  } catch (...) {
    rescue_feature("draw_losses_graphs_to_screen");
  }
}

void LOSSES_DIALOG::on_mouse_move(std::uint32_t keys, int x, int y) {
  try {
    GAME_DIALOG::on_mouse_move(keys, x, y);
    if (!client_dc_ || !mouse_on_rect(graphs_rect(), x, y)) return;
    const CAMPAIGN& campaign = must(must(main().game()).campaign());
    const std::vector<plat::Color> colours = strength_colours(campaign, major_country_list_);
    // Read from the screen, so only what is really shown under the pointer counts.
    const plat::Color pixel = must(client_dc_).get_pixel(x, y);
    bool on_key = false;
    // The key boxes have the countries' colours too; without this test, pointing at one would
    // count as a hit. It covers six rows.
    for (std::int32_t k = 1; k <= 6; ++k) on_key = on_key || mouse_on_rect(legend_box_rect(k), x, y);
    std::int32_t position = -1;
    for (std::size_t n = 0; n < colours.size() && !on_key && position == -1; ++n) {
      if (colours[n] == pixel) position = static_cast<std::int32_t>(n);
    }
    // Off any country's colour, the saved graphs go back so that the last number disappears.
    if (position == -1) {
      draw_losses_buffer_to_buffer();
      draw_losses_graphs_to_screen();
      return;
    }
    const LOSSES_STRUCT& losses = must(
        must(must(campaign.country_array()).item(major_country_list_[static_cast<std::size_t>(position)])).losses());
    // A country may have lost nothing, so 0 is a real figure and -1 stands for no figure.
    std::int32_t value = -1;
    const bool in_bar_height = graph_base_y() - graph_height < y && y < graph_base_y();
    if (mouse_on_rect(pie_chart_rect(), x, y)) {
      value = losses.land_losses() + losses.air_losses() + losses.naval_losses();
    } else if (in_bar_height) {
      // Each group's band runs from its own left edge to the next one's. From the picture's left
      // edge these are at 61, 198 and 335, so 100 gives land, 250 gives air and 400 gives naval.
      // The last test is reached only at or beyond the naval edge, or at or before the air edge,
      // where it fails.
      if (land_graph_x() < x && x < air_graph_x()) value = losses.land_losses();
      else if (air_graph_x() < x && x < naval_graph_x()) value = losses.air_losses();
      else if (x > air_graph_x()) value = losses.naval_losses();
    }
    if (value == -1) return;
    // Wipes the previous number first; otherwise the numbers would pile up as the mouse moves.
    draw_losses_buffer_to_buffer();
    plat::Dc& buffer = must(client_buffer_dc_);
    // The text ends 2 pixels left of the pointer, so it does not cover the pixel that the next
    // look-up reads there.
    draw_outlined_text(buffer, buffer, std::to_string(value), plat::Rect{x - 50, y - 1, x - 2, y + 17},
                       plat::DT_RIGHT, arial_font(), black, *silver(), false, false, true);
    draw_losses_graphs_to_screen();
  } catch (...) {
    rescue_feature("on_mouse_move");
  }
}

void LOSSES_DIALOG::on_menu_command(int id) {
  try {
    switch (id) {
      case 1:
      case 40001:
        close_with_result(1);
        return;
      case 40002:
        close_with_result(2);
        return;
      default:
        return;
    }
  } catch (...) {
    rescue_feature("on_menu_command");
  }
}

void LOSSES_DIALOG::on_destroy() {
  // The DC is released before the bitmap behind it, and the base class comes last.
  losses_buffer_dc_.reset();
  losses_buffer_bitmap_.reset();
  GAME_DIALOG::on_destroy();
}

// --- layout ---

plat::Rect LOSSES_DIALOG::return_button_rect() { return foot_button_rect(-50, -61, 50, -25); }

plat::Rect LOSSES_DIALOG::pie_chart_rect() {
  const std::int32_t x0 = picture_left(), y0 = picture_top();
  return {x0 + 726, y0 + 99, x0 + 870, y0 + 243};
}

plat::Rect LOSSES_DIALOG::legend_box_rect(std::int32_t k) {
  // k counts from 1 and the rows are 25 pixels apart: row 3 starts 50 pixels below row 1, at 149
  // from the picture's top.
  const std::int32_t x0 = picture_left(), y0 = picture_top() + 25 * (k - 1);
  return {x0 + 488, y0 + 99, x0 + 508, y0 + 114};
}

std::int32_t LOSSES_DIALOG::graph_axis_x() { return picture_left() + 51; }

std::int32_t LOSSES_DIALOG::graph_base_y() { return picture_top() + 249; }

std::int32_t LOSSES_DIALOG::land_graph_x() { return picture_left() + 61; }

std::int32_t LOSSES_DIALOG::air_graph_x() { return picture_left() + 198; }

std::int32_t LOSSES_DIALOG::naval_graph_x() { return picture_left() + 335; }

std::int32_t LOSSES_DIALOG::graph_title_y() { return picture_top() + 77; }

plat::Rect LOSSES_DIALOG::graphs_rect() {
  const plat::Rect pie = pie_chart_rect();
  // This one rectangle sizes the buffer, bounds each save, restore and screen copy, and limits the
  // mouse look-up. A number or graph drawn outside it would not be wiped by the restore. It
  // reaches 258 below the picture's top, 9 pixels under the base of the bars.
  return {graph_axis_x() - 20, graph_base_y() - graph_height, pie.right, pie.bottom + 15};
}

ref<ARRAY<plat::Rect>> LOSSES_DIALOG::button_rectangle_array() {
  auto rects = std::make_shared<ARRAY<plat::Rect>>(0, 0);
  // The same index 0 is what return_button_menu_constant turns into 40001.
  rects->put(return_button_rect(), 0);
  return rects;
}

std::int32_t LOSSES_DIALOG::return_button_menu_constant(std::int32_t button) { return button == 0 ? 40001 : 0; }

MAIN_WINDOW& LOSSES_DIALOG::main() const {
  // activate_dialog leaves the pointer null for any other kind of window; this makes the later use
  // fail with a clear message.
  if (!main_window_) throw FAILURE("The losses dialog has no main window");
  return *main_window_;
}

}  // namespace qv7::game
