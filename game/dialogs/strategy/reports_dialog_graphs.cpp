// The reports dialog's graphs: the selected power's resource bars on a
// 0-to-50 scale of 5 pixels a unit, and the strength pie, legend and bars of
// all listed powers. Each is composed in the buffer and copied to the
// screen as one rectangle; the strength area keeps a clean snapshot so the
// hover labels can be wiped with one copy.
#include <algorithm>

#include "common/core/failure.hpp"
#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "common/model/military_strength_struct.hpp"
#include "common/model/resource_struct.hpp"
#include "game/dialogs/base/dialog_drawing.hpp"
#include "game/dialogs/strategy/reports_dialog.hpp"
#include "game/dialogs/strategy/strength_graphs.hpp"
#include "game/initialization/font_colors.hpp"
#include "game/main_window/main_window.hpp"
#include "platform/gfx/dc.hpp"
#include "window/glim_dc_routines.hpp"
#include "window/sprite.hpp"

namespace qv7::game {

// Wipes the area, then draws the icons, the scale and the bars of the selected power into the
// buffer. Nothing reaches the screen until draw_resource_graphs_to_screen copies the area, so
// callers run the two as a pair, or leave the copy to the full paint.
void REPORTS_DIALOG::draw_resource_graphs_to_buffer() {
  try {
    plat::Dc& buffer = must(client_buffer_dc_);
    const plat::Rect area = resource_graph_rect();
    // Puts back the bare picture that on_paint saved, so neither a taller bar of the power shown
    // before nor a hover label stays behind. It comes before the test for a selected power, so
    // with none selected the area ends up empty.
    restore_box(buffer, resource_buffer_dc_.get(), area);
    // Without a selected power there is nothing to show.
    if (last_major_selected_ == -1) return;
    const GAME& game = must(main_window().game());
    const RESOURCE_STRUCT& s = must(must(game.resource_info_array()).item(last_major_selected_));
    // One row per bar: where its icon stands, which sprite cell it uses, the count and the bar
    // colour. show_resource_value recognises a bar by these same colours, so a colour changed here
    // must be changed there too.
    const struct {
      plat::Rect icon;
      std::int32_t cell;
      std::int32_t count;
      plat::Color colour;
    } bars[] = {{city_icon_rect(), 4, s.num_city() + s.num_capital(), plat::Color::rgb(128, 128, 128)},
                {port_icon_rect(), 1, s.num_port(), plat::Color::rgb(0, 0, 128)},
                {oil_icon_rect(), 2, s.num_oil(), *grey()},
                {mine_icon_rect(), 3, s.num_mine(), plat::Color::rgb(128, 0, 0)}};
    for (const auto& bar : bars) {
      window::GLIM_DC_ROUTINES::draw_bitmap(buffer, bar.icon.left, bar.icon.top, must(resource_sprites_dc_),
                                            must(must(resource_sprites_array_).item(bar.cell)), false);
    }
    // b is the baseline. Screen rows count downwards, so a value v lies at b - 5 * v: 20 is 100
    // pixels above the baseline and 50 is 250 above it.
    const std::int32_t x = resource_graph_x(), b = resource_graph_y();
    const plat::Pen old = buffer.select_pen(plat::Pen::solid(1, black));
    buffer.move_to(x, b);
    buffer.line_to(x + 215, b);
    buffer.move_to(x, b);
    buffer.line_to(x, b - 250);
    // Ten grid lines, each starting 4 pixels left of the axis as a tick mark. The numbers are
    // drawn twice, white one pixel up and left of black, which gives them a shadow.
    for (std::int32_t v = 5; v <= 50; v += 5) {
      buffer.move_to(x - 4, b - 5 * v);
      buffer.line_to(x + 215, b - 5 * v);
      draw_text_at(buffer, std::to_string(v), x - 19, b - 5 * v - 8, black);
      draw_text_at(buffer, std::to_string(v), x - 20, b - 5 * v - 9, white);
    }
    // The earlier pen goes back in once the axes and grid are done, so later drawing in the shared
    // buffer does not inherit the black one.
    buffer.select_pen(old);
    for (const auto& bar : bars) {
      // The height is capped so a bar never rises past the top grid line: 12 ports give 60 pixels,
      // while 70 give 250 and the plus sign below. A count of zero draws no box at all.
      const std::int32_t height = 5 * std::min(bar.count, 50);
      if (height > 0) draw_key_box(buffer, plat::Rect{bar.icon.left, b - height, bar.icon.left + 31, b}, bar.colour);
      // The resource bars overflow above 50 (the strength bars at 50).
      if (bar.count > 50) draw_text_at(buffer, "+", bar.icon.left + 4, b - 251, black);
    }
  } catch (...) {
    rescue_feature("draw_resource_graphs_to_buffer");
  }
}

void REPORTS_DIALOG::draw_resource_graphs_to_screen() {
  try {
    // The area is wiped and redrawn in the buffer and arrives here in a single copy, so the screen
    // never shows a half-drawn graph.
    copy_rect(must(client_dc_), must(client_buffer_dc_), resource_graph_rect());
  } catch (...) {
    rescue_feature("draw_resource_graphs_to_screen");
  }
}

// Draws all listed powers whichever one is selected, which is why choosing another flag does not
// call it again. It does not wipe the area first but counts on on_paint having just laid down the
// picture.
void REPORTS_DIALOG::draw_strength_graphs_to_buffer() {
  try {
    MAIN_WINDOW& main = main_window();
    const GAME& game = must(main.game());
    plat::Dc& buffer = must(client_buffer_dc_);
    const plat::Rect area = strength_graph_rect();
    // Runs on both ways out, with and without listed powers, so that the later restores find a
    // picture that matches the current paint.
    const auto snapshot = [&] { save_box(buffer, must(strength_buffer_dc_), area); };
    // Without a listed power there is nothing to compare.
    if (major_country_list_.empty()) {
      snapshot();
      return;
    }
    // The colours, the unit counts and the country list share one order: entry n of each belongs
    // to the same power. show_strength_value builds the same colours again to get from a pixel
    // back to a power.
    const std::vector<plat::Color> colours = strength_colours(must(game.campaign()), major_country_list_);
    std::vector<std::int32_t> land, air, naval, totals;
    for (const std::int32_t id : major_country_list_) {
      // The strength array is indexed by country id, not by position in the list.
      const MILITARY_STRENGTH_STRUCT& m = must(must(game.military_strength_info_array()).item(id));
      land.push_back(m.num_land());
      air.push_back(m.num_air());
      naval.push_back(m.num_naval());
      totals.push_back(m.num_land() + m.num_air() + m.num_naval());
    }
    const plat::Rect pie = strength_pie_rect();
    draw_strength_pie(buffer, pie, totals, colours, false);
    const plat::Rect key_1 = strength_key_rect(1);
    draw_outlined_text(buffer, buffer, main.localized_text("#REPORTS_TEXT_1="),
                       plat::Rect{pie.left - 120, key_1.top - 7, pie.left + 10, key_1.bottom - 7}, plat::DT_RIGHT,
                       arial_font(), white, black, true, false, false);
    const ref<ARRAY<std::string>> names = country_names();
    for (std::size_t n = 0; n < major_country_list_.size(); ++n) {
      // Legend boxes count from 1 and the list from 0, so the first power, n = 0, takes box 1. The
      // names below are looked up by country id instead.
      const plat::Rect key = strength_key_rect(static_cast<std::int32_t>(n) + 1);
      draw_key_box(buffer, key, colours[n]);
      draw_outlined_text(buffer, buffer, names->item(major_country_list_[n]),
                         plat::Rect{key.right + 8, key.top + 1, key.right + 200, key.bottom + 1}, plat::DT_LEFT,
                         arial_font(), black, *silver(), true, false, false);
    }
    draw_bar_scale(buffer, strength_graph_x(), strength_graph_y());
    const plat::Rect flag_1 = flag_rect(1);
    // The rows hold references to the local vectors, so the table must not outlive this call.
    const struct {
      std::int32_t gx;
      const char* title;
      const std::vector<std::int32_t>& values;
    } groups[] = {{land_graph_x(), "#LAND=", land}, {air_graph_x(), "#AIR=", air}, {naval_graph_x(), "#NAVAL=", naval}};
    for (const auto& group : groups) {
      draw_outlined_text(buffer, buffer, main.localized_text(group.title),
                         plat::Rect{group.gx, flag_1.top + 7, group.gx + 108, flag_1.bottom + 7}, plat::DT_CENTER,
                         arial_font(), black, *silver(), true, false, false);
      draw_bar_group(buffer, group.gx, strength_graph_y(), group.values, colours);
    }
    // Taken last, so it holds the finished pie, legend and bars but no hover label.
    snapshot();
  } catch (...) {
    rescue_feature("draw_strength_graphs_to_buffer");
  }
}

void REPORTS_DIALOG::restore_strength_graphs_to_buffer() {
  try {
    const plat::Rect area = strength_graph_rect();
    // Only the buffer is cleaned here. The label stays on the screen until
    // draw_strength_graphs_to_screen runs.
    restore_box(must(client_buffer_dc_), strength_buffer_dc_.get(), area);
  } catch (...) {
    rescue_feature("restore_strength_graphs_to_buffer");
  }
}

void REPORTS_DIALOG::draw_strength_graphs_to_screen() {
  try {
    copy_rect(must(client_dc_), must(client_buffer_dc_), strength_graph_rect());
  } catch (...) {
    rescue_feature("draw_strength_graphs_to_screen");
  }
}

}  // namespace qv7::game
