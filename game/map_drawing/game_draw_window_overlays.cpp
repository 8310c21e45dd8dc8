// Overlays of the map composition: the tile grid, the chat lines and the
// convoy routes.
#include "common/core/failure.hpp"
#include "common/core/linked_list.hpp"
#include "common/core/map.hpp"
#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "common/model/country_id_constants.hpp"
#include "common/model/map_position.hpp"
#include "common/model/tile.hpp"
#include "game/initialization/chat_struct.hpp"
#include "game/map_drawing/game_draw_window.hpp"
#include "game/map_drawing/map_drawing_helpers.hpp"
#include "platform/dd/dd_result.hpp"
#include "platform/dd/surface.hpp"
#include "platform/gfx/dc.hpp"
#include "window/sprite.hpp"

namespace qv7::game {

namespace {
using IDS = COUNTRY_ID_CONSTANTS;
}  // namespace

void GAME_DRAW_WINDOW::draw_grid_on_map_surface() {
  try {
    // A missing outline fails here, before the first cell, so the grid is not left half drawn for
    // that reason.
    const window::SPRITE& outline = must(tile_outline_sprite);
    const VISIBLE_BLOCK block = visible_block(*this);
    for (std::int32_t y = block.y0; y <= block.y1; ++y)
      for (std::int32_t x = block.x0; x <= block.x1; ++x)
        if (block.holds_cell(x, y)) draw_sprite_on_map_surface(tile_outline_surface_, outline, x, y);
  } catch (...) {
    rescue("draw_grid_on_map_surface");
  }
}

void GAME_DRAW_WINDOW::draw_chat_list_on_map_surface() {
  try {
    // Leaving here does not touch the chat timer, so a count already running goes on.
    if (lost_surfaces() || !chat_list_) return;
    DIRECTX_SURFACE_DC context(must(map_surface_));
    // The first line starts 3 pixels right of one tile width and 5 below half a tile height, and
    // is 20 pixels high.
    plat::Rect line{tile_size + 3, half_tile_size + 5, game_rect_.width() + tile_size, half_tile_size + 25};
    // Stopped before drawing and started after it, even for an empty list.
    stop_chat_timer();
    for (const ref<CHAT_STRUCT>& chat : chat_list_->items()) {
      draw_outlined_text(context.dc(), context.dc(), " " + must(chat).string, line, 0, arial_15_bold_font(),
                         chat->color, plat::Color::rgb(0, 0, 0), false, false, true);
      // The step of 17 is less than the height of 20, so neighbouring line boxes overlap by 3
      // pixels. The tops lie at 5, 22 and 39 below half a tile height.
      line = line.offset(0, 17);
    }
    // The count before the oldest lines go starts anew with every redraw.
    start_chat_timer();
  } catch (...) {
    rescue("draw_chat_list_on_map_surface");
  }
}

void GAME_DRAW_WINDOW::draw_convoy_paths_on_map_surface() {
  try {
    if (lost_surfaces()) return;
    GAME& game = must(game_);
    const MAP<ref<TILE>>& tiles = must(must(game.campaign()).tile_map());
    const std::int32_t ox = map_offset_x_;
    const std::int32_t oy = map_offset_y_;
    const std::int32_t columns = max_visible_horizontal_tiles();
    const std::int32_t rows = max_visible_vertical_tiles();
    // Both ends are included: with offset 10 and 12 columns, x runs from 10 to 21.
    auto in_view = [&](const MAP_POSITION& p) {
      return ox <= p.x() && p.x() <= ox + columns - 1 && oy <= p.y() && p.y() <= oy + rows - 1;
    };
    // Gives the point of a tile on the map surface in pixels. Columns are 64 apart and odd ones
    // sit half a tile lower. With both offsets 0, tile (2, 1) gives (192, 96) and tile (3, 1)
    // gives (256, 128). Positions outside the view also give a point, which the half lines rely
    // on.
    auto point = [&](const MAP_POSITION& p) {
      return plat::Point{(p.x() - ox) * 64 + 64, p.x() % 2 == 0 ? (p.y() - oy) * 64 + 32 : (p.y() - oy + 1) * 64};
    };
    // Each route takes its own surface context and pen, and both end with the call, so the colour
    // of one route does not carry over to the next.
    auto draw_path = [&](const POSITION_LIST& path, plat::Color color) {
      DIRECTX_SURFACE_DC context(must(map_surface_));
      plat::Dc& dc = context.dc();
      const plat::Pen previous = dc.select_pen(plat::Pen::solid(2, color));
      auto segment = [&](plat::Point from, plat::Point to) {
        dc.move_to(from.x, from.y);
        dc.line_to(to.x, to.y);
      };
      const std::vector<ref<MAP_POSITION>>& steps = path.items();
      // Written as i + 1 < size because size - 1 would wrap round for an empty list. A route of no
      // or one step draws nothing.
      for (std::size_t i = 0; i + 1 < steps.size(); ++i) {
        const MAP_POSITION& c = must(steps[i]);
        const MAP_POSITION& n = must(steps[i + 1]);
        // p is the step before the line from c to n, and q the step after it. They are null at the
        // ends of the route, so each test below checks its pointer first.
        const MAP_POSITION* p = i > 0 ? steps[i - 1].get() : nullptr;
        const MAP_POSITION* q = i + 2 < steps.size() ? steps[i + 2].get() : nullptr;
        const plat::Point from = point(c);
        const plat::Point to = point(n);
        // With both ends in view the whole line is drawn and the half lines are not considered.
        // Otherwise at most one half line follows: 64 pixels for a step of two columns, which
        // spans 128, or 32 for a step of one row, which spans 64.
        if (in_view(c) && in_view(n)) {
          segment(from, to);
          continue;
        }
        // Half lines where the route enters or leaves across an edge.
        if (p && c.x() == ox + 1 && c.x() % 2 != 0 && p->y() == c.y() && c.x() - p->x() == 2)
          segment({from.x - 64, from.y}, from);
        else if (p && c.x() == ox + columns - 2 && c.x() % 2 == 0 && p->y() == c.y() && p->x() - c.x() == 2)
          segment({from.x + 64, from.y}, from);
        else if (p && c.y() == oy && c.x() % 2 != 0 && p->x() == c.x() && p->y() < c.y())
          segment({from.x, from.y - 32}, from);
        else if (q && n.x() == ox + 1 && n.x() % 2 != 0 && q->y() == n.y() && n.x() - q->x() == 2 && c.x() > n.x())
          segment(to, {to.x - 64, to.y});
        else if (q && n.x() == ox + columns - 2 && n.x() % 2 == 0 && q->y() == n.y() && q->x() - n.x() == 2 &&
                 c.x() < n.x())
          segment(to, {to.x + 64, to.y});
        else if (q && n.y() == oy && n.x() % 2 != 0 && q->x() == n.x() && q->y() < c.y())
          segment(to, {to.x, to.y - 32});
      }
      // The old pen goes back before the context ends, so the context is not given up with this
      // local pen still selected.
      dc.select_pen(previous);
    };
    // Grey serves for inactive routes and is also the starting colour of active ones.
    const plat::Color grey = plat::Color::rgb(192, 192, 192);
    // Inactive routes come first, so an active route that shares tiles with one is drawn over it.
    if (const auto& inactive = game.inactive_convoy_event_path_list())
      for (const ref<POSITION_LIST>& path : inactive->items()) draw_path(must(path), grey);
    if (const auto& active = game.active_convoy_event_path_list())
      for (const ref<POSITION_LIST>& path : active->items()) {
        // An empty list has no front element, so it must be skipped before the first position is
        // read.
        if (must(path).is_empty()) continue;
        const MAP_POSITION& first = must(path->items().front());
        const ref<TILE>& tile = tiles.item_at(first.x(), first.y());
        plat::Color color = grey;
        // The tile at the first position colours the whole route: blue if it is an Axis tile,
        // otherwise red. If that tile is missing or controlled by the sea, the route stays grey.
        if (tile && tile->control_id() != IDS::sea_id)
          color = game.axis_tile(tile) ? plat::Color::rgb(0, 0, 255) : plat::Color::rgb(255, 0, 0);
        draw_path(*path, color);
      }
  } catch (...) {
    rescue("draw_convoy_paths_on_map_surface");
  }
}

}  // namespace qv7::game
