// The reports dialog's painting, presses (buttons and flags), releases and
// hover: the buttons light up, and the pixel colour under the pointer in
// either graph area names the bar or slice whose number is shown beside it.
#include "common/core/failure.hpp"
#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "common/model/military_strength_struct.hpp"
#include "common/model/resource_struct.hpp"
#include "game/dialogs/base/dialog_drawing.hpp"
#include "game/dialogs/base/flag_row.hpp"
#include "game/dialogs/strategy/losses_dialog.hpp"
#include "game/dialogs/strategy/reports_dialog.hpp"
#include "game/dialogs/strategy/strength_graphs.hpp"
#include "game/initialization/font_colors.hpp"
#include "game/main_window/main_window.hpp"
#include "platform/gfx/dc.hpp"

namespace qv7::game {

// Builds the whole face in the buffer, shows it, and then frames the selected flag. The order
// matters, because the graph routines rely on the saved backgrounds made along the way.
void REPORTS_DIALOG::on_paint() {
  try {
    // While the losses dialog is showing over this one, nothing is repainted. The call to
    // losses_dialog() creates that dialog if it has not been used yet.
    if (losses_dialog()->exists() && losses_dialog()->is_visible()) return;
    if (!client_dc_) return;
    MAIN_WINDOW& main = main_window();
    const plat::Rect area = main.client_rect();
    move(0, 0, area.width(), area.height(), false);
    change_cursor_to_wait();
    plat::Dc& buffer = must(client_buffer_dc_);
    // The main window's own buffer goes in first and the dialog picture over it, so the map screen
    // still shows wherever the picture does not reach.
    buffer.bit_blt(0, 0, area.width(), area.height(), main.client_buffer_dc().get(), 0, 0, plat::Rop::SRCCOPY);
    draw_picture(buffer, dialog_bitmap_, picture_left(), picture_top());
    const plat::Rect resources = resource_graph_rect();
    // Saves the resource area while it holds only the picture. draw_resource_graphs_to_buffer
    // restores from this copy, so if it were taken after that call, old bars would come back with
    // every wipe.
    must(resource_buffer_dc_).bit_blt(0, 0, resources.width(), resources.height(), &buffer, resources.left,
                                      resources.top, plat::Rop::SRCCOPY);
    draw_button_to_buffer(0, button_normal);
    draw_button_to_buffer(1, button_normal);
    draw_flags_to_buffer();
    draw_resource_graphs_to_buffer();
    draw_strength_graphs_to_buffer();
    restore_strength_graphs_to_buffer();
    show_face();
    draw_highlight_flag(list_position(major_country_list_, last_major_selected_));
    // From here on show_strength_value may work, since the snapshot it restores from has now been
    // made.
    painted_ = true;
    change_cursor_to_default();
  } catch (...) {
    rescue_feature("on_paint");
  }
}

void REPORTS_DIALOG::on_left_button_down(std::uint32_t keys, int x, int y) {
  GAME_DIALOG::on_left_button_down(keys, x, y);
  try {
    MAIN_WINDOW& main = main_window();
    for (std::int32_t p = 1; p <= static_cast<std::int32_t>(major_country_list_.size()); ++p) {
      // Flag positions count from 1 and the list from 0, hence the p - 1.
      const std::int32_t id = major_country_list_[static_cast<std::size_t>(p - 1)];
      // A press on the flag already selected does nothing, not even the sound.
      if (!mouse_on_rect(flag_rect(p), x, y) || id == last_major_selected_) continue;
      // The old frame must go before last_major_selected_ changes, because its position is looked
      // up from that id. The new id must in turn be stored before the redraw below, which reads
      // it.
      draw_unhighlight_flag(list_position(major_country_list_, last_major_selected_));
      draw_highlight_flag(p);
      last_major_selected_ = id;
      draw_resource_graphs_to_buffer();
      draw_resource_graphs_to_screen();
      if (main.sound_effects()) main.sound_play_menu_selection_sound();
    }
  } catch (...) {
    rescue_feature("on_left_button_down");
  }
}

void REPORTS_DIALOG::on_left_button_double_click(std::uint32_t keys, int x, int y) {
  GAME_DIALOG::on_left_button_double_click(keys, x, y);
}

void REPORTS_DIALOG::on_left_button_up(std::uint32_t keys, int x, int y) {
  GAME_DIALOG::on_left_button_up(keys, x, y);
}

// Writes into the buffer only, so the caller has to copy the area to the screen. The text is
// right-aligned and ends 2 pixels left of the pointer, which leaves the pixel being pointed at
// uncovered.
void REPORTS_DIALOG::draw_value_label(std::int32_t value, int x, int y, bool outline) {
  plat::Dc& buffer = must(client_buffer_dc_);
  draw_outlined_text(buffer, buffer, std::to_string(value), plat::Rect{x - 50, y - 1, x - 2, y + 17}, plat::DT_RIGHT,
                     arial_font(), outline ? black : white, outline ? *silver() : black, !outline, false, outline);
}

void REPORTS_DIALOG::show_resource_value(int x, int y) {
  if (!mouse_on_rect(resource_graph_rect(), x, y)) return;
  // Redrawing the area removes the label of the previous move. The screen is untouched until the
  // copy at the end, so the pixel read below still comes from the picture the user sees.
  draw_resource_graphs_to_buffer();
  if (last_major_selected_ != -1) {
    const RESOURCE_STRUCT& s =
        must(must(must(main_window().game()).resource_info_array()).item(last_major_selected_));
    const plat::Color pixel = must(client_dc_).get_pixel(x, y);
    std::int32_t value = -1;
    // The colours match the bar table in draw_resource_graphs_to_buffer. The label gives the real
    // count even where the bar is capped: 63 ports draw a bar of 50 but show 63.
    if (pixel == plat::Color::rgb(128, 128, 128)) value = s.num_city() + s.num_capital();
    else if (pixel == plat::Color::rgb(0, 0, 128)) value = s.num_port();
    else if (pixel == *grey()) value = s.num_oil();
    else if (pixel == plat::Color::rgb(128, 0, 0)) value = s.num_mine();
    if (value != -1) draw_value_label(value, x, y, false);
  }
  // Copied even when no bar was hit, since this is what takes an old label off the screen.
  draw_resource_graphs_to_screen();
}

void REPORTS_DIALOG::show_strength_value(int x, int y) {
  if (!mouse_on_rect(strength_graph_rect(), x, y) || !painted_) return;
  const GAME& game = must(main_window().game());
  const std::vector<plat::Color> colours = strength_colours(must(game.campaign()), major_country_list_);
  bool on_key = false;
  // Legend boxes have the same colours as the slices and bars, so the pointer is tested against
  // them first and a hit there counts as no match.
  for (std::int32_t k = 1; k <= 6; ++k) on_key = on_key || mouse_on_rect(strength_key_rect(k), x, y);
  const plat::Color pixel = must(client_dc_).get_pixel(x, y);
  std::int32_t position = -1;
  // The first matching colour wins, so telling the powers apart depends on each one having its own
  // shade.
  for (std::size_t n = 0; n < colours.size() && !on_key; ++n) {
    if (colours[n] != pixel) continue;
    position = static_cast<std::int32_t>(n);
    break;
  }
  // Over the background, a legend box or a text the colour matches no power, and any earlier label
  // is wiped.
  if (position == -1) {
    restore_strength_graphs_to_buffer();
    draw_strength_graphs_to_screen();
    return;
  }
  const MILITARY_STRENGTH_STRUCT& m =
      must(must(game.military_strength_info_array()).item(major_country_list_[static_cast<std::size_t>(position)]));
  std::int32_t value = -1;
  const std::int32_t base = strength_graph_y();
  // The colour has named the power; the place decides the number. With 30 land, 10 air and 5 naval
  // units the slice shows 45, while the bar in the air group shows 10.
  if (mouse_on_rect(strength_pie_rect(), x, y)) {
    value = m.num_land() + m.num_air() + m.num_naval();
  } else if (base - 150 < y && y < base) {
    // The groups are told apart by their left edges, each reaching to the start of the next. The
    // naval group has no right limit of its own beyond the edge of the strength area.
    if (land_graph_x() < x && x < air_graph_x()) value = m.num_land();
    else if (air_graph_x() < x && x < naval_graph_x()) value = m.num_air();
    else if (x >= naval_graph_x()) value = m.num_naval();
  }
  // Between the groups or above the bars an earlier label stays.
  if (value == -1) return;
  // The old label is wiped and the new one written in the buffer before the one copy, so the
  // number changes without flicker.
  restore_strength_graphs_to_buffer();
  draw_value_label(value, x, y, true);
  draw_strength_graphs_to_screen();
}

void REPORTS_DIALOG::on_mouse_move(std::uint32_t keys, int x, int y) {
  try {
    GAME_DIALOG::on_mouse_move(keys, x, y);
    // Both hover routines read pixels from the screen context, so there is nothing to do without
    // one. Each then tests for itself whether the pointer is in its area.
    if (!client_dc_) return;
    show_resource_value(x, y);
    show_strength_value(x, y);
  } catch (...) {
    rescue_feature("on_mouse_move");
  }
}

}  // namespace qv7::game
