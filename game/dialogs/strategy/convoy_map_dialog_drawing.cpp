// The convoy map's pictures and texts: the war map, every shown route in its
// state's colour, the selected route in yellow, the submarine markers, and
// the text box of the selected sender (its activation conditions, or the
// production points its convoy carries and the share it sends).
#include <array>
#include <cmath>

#include "common/core/failure.hpp"
#include "common/core/numeric.hpp"
#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "common/model/convoy_event.hpp"
#include "common/model/country.hpp"
#include "common/model/country_id_constants.hpp"
#include "common/model/map_position.hpp"
#include "common/model/options.hpp"
#include "common/model/political_alignment_constants.hpp"
#include "common/model/tile.hpp"
#include "common/model/unit.hpp"
#include "common/model/unit_id_constants.hpp"
#include "game/dialogs/strategy/convoy_map_dialog.hpp"
#include "game/dialogs/base/dialog_drawing.hpp"
#include "game/dialogs/base/picture_cells.hpp"
#include "game/initialization/font_colors.hpp"
#include "game/main_window/main_window.hpp"
#include "platform/gfx/dc.hpp"
#include "window/glim_dc_routines.hpp"
#include "window/sprite.hpp"

namespace qv7::game {

namespace {
using ALIGN = POLITICAL_ALIGNMENT_CONSTANTS;
using U = UNIT_ID_CONSTANTS;

// Colours a shown route that is not running, and the text of a sender on the mover's side that is
// marked in failed_full_convoy_.
const plat::Color grey_192 = plat::Color::rgb(192, 192, 192);

// Halves round away from zero, so 10.5 becomes 11. A plain cast would cut 10.9 to 10 and shift
// points by a pixel.
std::int32_t rounded_to_nearest(float v) { return static_cast<std::int32_t>(std::round(v)); }

// The route: the source port, the waypoints, the destination port.
std::vector<ref<MAP_POSITION>> route_of(const CONVOY_EVENT& e) {
  // Both ports are entered whatever the waypoint list holds, so the path has at least two entries
  // and draw_route() has at least one pair to look at.
  std::vector<ref<MAP_POSITION>> path{e.source_position()};
  if (e.list()) {
    // The list stores ref<ANY>, so each entry is cast back to a position. An entry of another type
    // would enter the path as a null pointer. List order is kept, because neighbours in the path
    // become the ends of one line.
    for (const ref<ANY>& waypoint : *e.list()) path.push_back(std::dynamic_pointer_cast<MAP_POSITION>(waypoint));
  }
  path.push_back(e.destination_position());
  return path;
}

}  // namespace

// Turns a tile position into dialog pixels. dx covers two columns and dy one row. With a map 800
// pixels wide and 101 columns, dx is 800 / (100 * 0.5) = 16, so column 100 lands 800 pixels right
// of the map's left edge. With dy = 10, the tile at column 3, row 4 lies 40 + 5 = 45 pixels below
// the top.
plat::Point CONVOY_MAP_DIALOG::projected(const MAP_POSITION& p, float dx, float dy) {
  const plat::Rect map = map_rect();
  const float x = static_cast<float>(map.left) + static_cast<float>(p.x()) * dx / 2.0f;
  float y = static_cast<float>(map.top) + static_cast<float>(p.y()) * dy;
  if (p.x() % 2 == 1) y += dy / 2.0f;
  return {rounded_to_nearest(x), rounded_to_nearest(y)};
}

// Draws the route as separate lines between neighbouring points and leaves out pairs that should
// not be joined. The caller picks the target: the buffer for the state colours, the screen for the
// yellow selection.
void CONVOY_MAP_DIALOG::draw_route(plat::Dc& target, const CONVOY_EVENT& e, plat::Color colour) {
  const GAME& game = must(main().game());
  // The projection spreads the columns and rows between the map's edges.
  if (game.map_width() < 2 || game.map_height() < 2) return;
  const plat::Rect map = map_rect();
  // dx is the width of two columns, which is why projected() halves it. The size test above keeps
  // both divisors from becoming zero.
  const float dx = static_cast<float>(map.width()) / (static_cast<float>(game.map_width() - 1) * 0.5f);
  const float dy = static_cast<float>(map.height()) / static_cast<float>(game.map_height() - 1);
  const MAP<std::int32_t>& seas = must(game.naval_connection_map());
  // True for a point in the first or last column or row, the places where a route can leave the
  // map.
  const auto on_border = [&](const MAP_POSITION& p) {
    return p.x() == 0 || p.y() == 0 || p.x() == game.map_width() - 1 || p.y() == game.map_height() - 1;
  };
  const std::vector<ref<MAP_POSITION>> path = route_of(e);
  // The previous pen is kept and selected again after the loop, so later drawing on this target
  // does not inherit the route's colour.
  const plat::Pen old = target.select_pen(plat::Pen::solid(2, colour));
  for (std::size_t i = 0; i + 1 < path.size(); ++i) {
    const MAP_POSITION &a = must(path[i]), &b = must(path[i + 1]);
    // A line is drawn only between points with the same value in the naval connection map. A pair
    // with different values leaves a gap in the route, and the loop goes on with the next pair.
    if (seas.item_at(a.x(), a.y()) != seas.item_at(b.x(), b.y())) continue;
    // Two border points in a row get no line. A route that goes from column 0 to the last column
    // would otherwise be drawn straight across the whole map.
    if (on_border(a) && on_border(b)) continue;
    const plat::Point from = projected(a, dx, dy), to = projected(b, dx, dy);
    target.move_to(from.x, from.y);
    target.line_to(to.x, to.y);
  }
  target.select_pen(old);
}

// Draws every shown convoy in list order, so where routes overlap the later event covers the
// earlier one. The buffer must already hold the map, and the markers and flags have to follow so
// that they stay on top.
void CONVOY_MAP_DIALOG::draw_convoys_to_buffer() {
  try {
    GAME& game = must(main().game());
    const CAMPAIGN& campaign = must(game.campaign());
    for (const ref<CONVOY_EVENT>& event : convoy_event_list_) {
      const CONVOY_EVENT& e = *event;
      if (!shown(e)) continue;
      plat::Color colour = grey_192;
      if (running(e)) {
        const MAP_POSITION& to = must(e.destination_position());
        // The colour of a running convoy follows the tile at its destination, not the sender: blue
        // when axis_tile() accepts that tile, red otherwise.
        colour = game.axis_tile(must(campaign.tile_map()).item_at(to.x(), to.y())) ? plat::Color::rgb(0, 0, 255)
                                                                                   : plat::Color::rgb(255, 0, 0);
      }
      draw_route(must(client_buffer_dc_), e, colour);
    }
  } catch (...) {
    rescue_feature("draw_convoys_to_buffer");
  }
}

// Draws on the screen and leaves the buffer alone, so copying the buffer back is enough to remove
// the yellow line. Nothing is drawn when no event is selected.
void CONVOY_MAP_DIALOG::draw_highlighted_convoy() {
  try {
    if (const ref<CONVOY_EVENT> e = selected_event())
      draw_route(must(client_dc_), *e, plat::Color::rgb(255, 255, 0));
  } catch (...) {
    rescue_feature("draw_highlighted_convoy");
  }
}

// Scans the whole unit map and draws one marker centred on each submarine that may be seen. The
// same scan serves the buffer and the screen, since the yellow route drawn on the screen can cover
// markers that were already there.
void CONVOY_MAP_DIALOG::draw_submarine_markers(plat::Dc& target) {
  GAME& game = must(main().game());
  if (game.map_width() < 2 || game.map_height() < 2) return;
  const CAMPAIGN& campaign = must(game.campaign());
  const bool fog_of_war = must(game.options()).fog_of_war();
  const plat::Rect map = map_rect();
  const float dx = static_cast<float>(map.width()) / (static_cast<float>(game.map_width() - 1) * 0.5f);
  const float dy = static_cast<float>(map.height()) / static_cast<float>(game.map_height() - 1);
  for (std::int32_t x = 0; x < game.map_width(); ++x) {
    for (std::int32_t y = 0; y < game.map_height(); ++y) {
      const ref<UNIT>& unit = must(campaign.unit_map()).item_at(x, y);
      if (!unit || unit->id() != U::sub_id) continue;
      // Without fog every submarine counts as visible. With fog only those of the side to move do,
      // so a marker never gives away an enemy position.
      const bool visible = !fog_of_war || (campaign.axis_turn() ? game.axis_unit(unit) : game.allied_unit(unit));
      if (!visible) continue;
      // Picks the sprite: a major power uses its own id as the cell, other allied units cell 7,
      // other axis units cell 8. Zero means that no case matched, and the unit is skipped.
      std::int32_t cell = 0;
      if (COUNTRY_ID_CONSTANTS::is_major_country_id(unit->country_id())) cell = unit->country_id();
      else if (game.allied_unit(unit)) cell = 7;
      else if (game.axis_unit(unit)) cell = 8;
      if (cell == 0) continue;
      // Half a cell is taken off both coordinates, so the marker's centre and not its corner sits
      // on the projected point. The rest repeats the arithmetic of projected() and must change
      // together with it, or markers and routes drift apart.
      float px = static_cast<float>(map.left) + static_cast<float>(x) * dx / 2.0f - activation_marker_cell_width * 0.5f;
      float py = static_cast<float>(map.top) + static_cast<float>(y) * dy - activation_marker_cell_height * 0.5f;
      if (x % 2 == 1) py += dy / 2.0f;
      window::GLIM_DC_ROUTINES::draw_bitmap(target, rounded_to_nearest(px), rounded_to_nearest(py),
                                            must(activation_sprite_dc_),
                                            must(must(activation_sprite_array_).item(cell)), true);
    }
  }
}

void CONVOY_MAP_DIALOG::draw_activation_sprites_to_buffer() {
  try {
    draw_submarine_markers(must(client_buffer_dc_));
  } catch (...) {
    rescue_feature("draw_activation_sprites_to_buffer");
  }
}

void CONVOY_MAP_DIALOG::draw_activation_sprites_to_screen() {
  try {
    draw_submarine_markers(must(client_dc_));
  } catch (...) {
    rescue_feature("draw_activation_sprites_to_screen");
  }
}

// --- texts ---

bool CONVOY_MAP_DIALOG::sides_with_mover(const COUNTRY& c) {
  const bool axis_turn = must(must(main().game()).campaign()).axis_turn();
  const std::int32_t mover = axis_turn ? ALIGN::axis_alignment : ALIGN::allied_alignment,
                     other = axis_turn ? ALIGN::allied_alignment : ALIGN::axis_alignment;
  // A surrendered country counts for the side of its occupier. On the axis turn, an allied country
  // that surrendered to an axis occupier is with the mover, while an axis country that has
  // surrendered is not. The occupier is looked up only after the surrender test, and a neutral
  // country gives false.
  return (c.alignment() == mover && !c.surrendered()) ||
         (c.alignment() == other && c.surrendered() && country(c.occupier_id()).alignment() == mover);
}

// Works in two steps: it first adds up what the convoys in the list bring to each major power,
// then computes the selected convoy from its sender's production plus what that sender receives.
std::int32_t CONVOY_MAP_DIALOG::convoy_mpp(const CONVOY_EVENT& selected) {
  GAME& game = must(main().game());
  const CAMPAIGN& campaign = must(game.campaign());
  // Indexed directly by major country id, 1 to 6; slot 0 stays unused.
  std::array<std::int32_t, 7> table{};
  const auto amount = [&](const CONVOY_EVENT& e, std::int32_t incoming) {
    const std::int32_t c = e.country_id();
    const COUNTRY& sender = country(c);
    const std::int32_t s = must(e.season_decrease_array()).item(campaign.season());
    if (COUNTRY_ID_CONSTANTS::is_major_country_id(c)) {
      const auto m = static_cast<std::int32_t>(std::round(game.calculate_military_production_points(c)));
      // A major power passes on a share of its own production and of what reaches it: with
      // production 100 and 20 incoming, the percentages apply to 120. The sum is made in 64 bits
      // so that it cannot overflow before they are applied.
      return percent_of_percent(std::int64_t{incoming} + m, e.percentage(), s);
    }
    // Production of other senders is asked for under a controller. A minor country that is not
    // fully active counts under the neutral id, otherwise under its parent.
    std::int32_t controller =
        COUNTRY_ID_CONSTANTS::is_minor_country_id(c) && sender.activation() != ALIGN::full_activation
            ? COUNTRY_ID_CONSTANTS::neutral_id
            : sender.parent_id();
    // Surrender overrides the choice above, so this line has to come after it.
    if (sender.surrendered()) controller = sender.occupier_id();
    const auto m =
        static_cast<std::int32_t>(std::round(game.calculate_military_production_points_from_country(c, controller)));
    return percent_of_percent(m, e.percentage(), s);
  };
  // Senders that are not major powers have no slot in the table. This gives them 0 instead of
  // indexing outside the seven entries.
  const auto table_of = [&](std::int32_t id) {
    return COUNTRY_ID_CONSTANTS::is_major_country_id(id) ? table[static_cast<std::size_t>(id)] : 0;
  };
  // List order matters. If A sends to B and B sends to C, B's convoy includes A's points only when
  // A's event comes before B's; a later one is missing from C's total.
  for (const ref<CONVOY_EVENT>& event : convoy_event_list_) {
    const CONVOY_EVENT& e = *event;
    if (!e.flag() || !shown(e) || !route_open(e)) continue;
    // Only the six major powers collect convoy production points.
    const std::int32_t r = e.transfer_id();
    if (COUNTRY_ID_CONSTANTS::is_major_country_id(r))
      table[static_cast<std::size_t>(r)] += amount(e, table_of(e.country_id()));
  }
  // The selected convoy is computed after the loop, so it sees the finished table, including
  // incoming convoys that stand later in the list.
  return amount(selected, table_of(selected.country_id()));
}

// Rebuilds the text box in the buffer for the current selection; draw_convoy_text_to_screen() must
// follow to make it visible. What it writes depends on the fog, on whether the convoy is
// triggered, and on who the sender is.
void CONVOY_MAP_DIALOG::draw_convoy_text_to_buffer() {
  try {
    MAIN_WINDOW& main_window = main();
    const GAME& game = must(main_window.game());
    const CAMPAIGN& campaign = must(game.campaign());
    // The clean background goes back first, so old text does not show through the new. It also
    // leaves the box empty when the test below finds no selected event.
    restore_text_box_in_buffer();
    plat::Dc& buffer = must(client_buffer_dc_);
    const ref<CONVOY_EVENT> selected = selected_event();
    if (!selected) return;
    const CONVOY_EVENT& e = *selected;
    const std::int32_t h = last_flag_highlighted_;
    const COUNTRY& sender = country(h);
    const bool with_mover = sides_with_mover(sender);
    const bool failed_sender = failed_full_convoy_[static_cast<std::size_t>(h)];
    // Gold marks a sender that is not with the mover. On the mover's side grey marks a failed full
    // convoy and white the rest.
    const plat::Color t = with_mover ? (failed_sender ? grey_192 : white) : *gold();
    const auto text = [&](const std::string& s, const plat::Rect& r, std::uint32_t format, plat::Color colour) {
      draw_outlined_text(buffer, buffer, s, r, format, arial_font(), colour, black, true, false, false);
    };
    const auto moved = [](plat::Rect r, std::int32_t dy) { return plat::Rect{r.left, r.top + dy, r.right, r.bottom + dy}; };
    std::string name = e.name();
    // Cuts leading blanks, which would push the centred name off the middle. For a name of blanks
    // only the search gives npos, and erase() then empties it.
    name.erase(0, name.find_first_not_of(" \t\r\n"));
    const ref<ARRAY<std::string>> names = main_window.country_names();
    // Under fog the other side's sender shows its name and nothing more: activation, points and
    // share stay hidden.
    if (must(game.options()).fog_of_war() && !with_mover) {
      text(name, hint_text_rect(), plat::DT_CENTER, t);
    } else if (!triggered(e)) {
      // Builds one condition and its colour. An activation of 60 against a trigger of 80 ends in
      // "= 60%  (>= 80%)" and is medium grey; from 80 on it turns white.
      const auto activation_line = [&](std::int32_t id, std::int32_t trigger) {
        const std::int32_t activation = country(id).activation();
        return std::pair{main_window.localized_text("#CONVOY_MAP_TEXT_1=") + ":  " + names->item(id) + " " +
                             main_window.localized_text("#CONVOY_MAP_TEXT_5=") + " = " + std::to_string(activation) +
                             "%  (>= " + std::to_string(trigger) + "%)",
                         activation >= trigger ? white : *medium_grey()};
      };
      text(name, name_text_rect(), plat::DT_CENTER, t);
      const auto [first, first_colour] = activation_line(h, e.country_id_trigger());
      text(first, first_text_rect(), plat::DT_CENTER, first_colour);
      const auto [second, second_colour] = activation_line(e.transfer_id(), e.transfer_id_trigger());
      text(second, second_text_rect(), plat::DT_CENTER, second_colour);
    } else {
      const std::int32_t season = campaign.season();
      const std::string mpp_line = main_window.localized_text("#CONVOY_MAP_TEXT_3=") + ":  " +
                                   std::to_string(convoy_mpp(e)) + " " + main_window.localized_text("#MPP=") + " @ " +
                                   std::to_string(must(e.season_decrease_array()).item(season)) + "% (" +
                                   season_names()->item(season) + ")";
      const std::string share_line = std::to_string(e.percentage()) + "% " +
                                     main_window.localized_text("#CONVOY_MAP_TEXT_6=") + " " + names->item(h) + " " +
                                     main_window.localized_text("#MPP=") + " (" +
                                     main_window.localized_text("#CONVOY_MAP_TEXT_4=") + " " +
                                     std::to_string(e.max_percentage()) + "%)";
      // A sender that is not a major power has no share line, so its two lines move down 10 pixels
      // to stay balanced in the box.
      if (!COUNTRY_ID_CONSTANTS::is_major_country_id(h)) {
        text(name, moved(name_text_rect(), 10), plat::DT_CENTER, t);
        text(mpp_line, moved(first_text_rect(), 10), plat::DT_CENTER, t);
      } else if (!with_mover || failed_sender) {
        text(name, name_text_rect(), plat::DT_CENTER, t);
        text(mpp_line, first_text_rect(), plat::DT_CENTER, t);
        text(share_line, second_text_rect(), plat::DT_CENTER, t);
      } else {
        text(name, name_text_rect(), plat::DT_CENTER, t);
        // This case has the percentage arrows, so the middle line moves up 13 pixels and the share
        // is written from the left in its own rectangle.
        text(mpp_line, moved(first_text_rect(), -13), plat::DT_CENTER, t);
        text(share_line, percentage_text_rect(), plat::DT_LEFT, t);
      }
    }
    draw_arrows_to_buffer();
  } catch (...) {
    rescue_feature("draw_convoy_text_to_buffer");
  }
}

// Copies the text box area only, so the yellow route and the markers on the screen outside it
// survive a change of text.
void CONVOY_MAP_DIALOG::draw_convoy_text_to_screen() {
  try {
    copy_rect(must(client_dc_), must(client_buffer_dc_), text_box_rect());
  } catch (...) {
    rescue_feature("draw_convoy_text_to_screen");
  }
}

}  // namespace qv7::game
