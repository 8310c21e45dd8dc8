// Convoy routes on the map: which of the campaign's convoy events run at its
// start (drawn in their side's colour), which are set up but idle (grey),
// and the sea route of each from port to port through its waypoints.

#include "common/core/failure.hpp"
#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "common/model/convoy_event.hpp"
#include "common/model/country_id_constants.hpp"
#include "common/model/map_position.hpp"
#include "common/model/political_alignment_constants.hpp"
#include "common/model/resource_id_constants.hpp"
#include "common/store/object_store.hpp"
#include "editor/display/composite_editor_window.hpp"
#include "editor/display/map_campaign_view.hpp"
#include "platform/dd/dd_result.hpp"
#include "platform/dd/surface.hpp"
#include "platform/gfx/dc.hpp"
#include "platform/gfx/pen.hpp"

namespace qv7::editor {

namespace {
using RES = RESOURCE_ID_CONSTANTS;
using ALIGN = POLITICAL_ALIGNMENT_CONSTANTS;
using IDS = COUNTRY_ID_CONSTANTS;

// The tests of one convoy event against the campaign at its start.
struct CONVOY_TESTS {
  // Every test starts as failed, so an early return from convoy_tests() leaves the rest false.
  bool placed = false;  // both ends on the map, with tile and resource
  // The receiving country is axis or allied, and the sender shares that side or has surrendered.
  bool aligned = false;
  // Neither country is annexed, the receiver has not surrendered, and a surrendered sender is
  // occupied by the receiver's side.
  bool unblocked = false;
  // Judged by the tiles' owners, not by who controls them.
  bool owned = false;
  bool ports_working = false;
  // Both countries' activation has reached the event's thresholds; equal is enough.
  bool triggered = false;
};

// Keeps the tests apart instead of giving one verdict, because the two list builders combine them
// differently: an active convoy needs them all, an inactive one may fail on ports or trigger.
CONVOY_TESTS convoy_tests(const CAMPAIGN& campaign, const CONVOY_EVENT& e) {
  CONVOY_TESTS result;
  const auto& s_at = e.source_position();
  const auto& d_at = e.destination_position();
  if (!s_at || !d_at) return result;
  const TILE* s = MAP_CAMPAIGN_VIEW::tile(campaign, s_at->x(), s_at->y());
  const TILE* d = MAP_CAMPAIGN_VIEW::tile(campaign, d_at->x(), d_at->y());
  const RESOURCE* rs = MAP_CAMPAIGN_VIEW::resource(campaign, s_at->x(), s_at->y());
  const RESOURCE* rd = MAP_CAMPAIGN_VIEW::resource(campaign, d_at->x(), d_at->y());
  const COUNTRY* c = MAP_CAMPAIGN_VIEW::country(campaign, e.country_id());
  const COUNTRY* t = MAP_CAMPAIGN_VIEW::country(campaign, e.transfer_id());
  // An end off the map, without tile or port resource, or a country that
  // does not exist makes no convoy at all.
  result.placed = s && d && rs && rd && c && t;
  if (!result.placed) return result;
  auto alignment = [&](std::int32_t id) { return MAP_CAMPAIGN_VIEW::alignment(campaign, id); };
  // Occupied means held by another alignment, not merely by another country: an axis tile
  // controlled by a second axis country does not count.
  auto occupied = [&](const TILE& tile) { return alignment(tile.country_id()) != alignment(tile.control_id()); };
  const std::int32_t occupier_alignment = alignment(c->occupier_id());
  result.aligned =
      (t->alignment() == ALIGN::axis_alignment && (c->alignment() == ALIGN::axis_alignment || c->surrendered())) ||
      (t->alignment() == ALIGN::allied_alignment && (c->alignment() == ALIGN::allied_alignment || c->surrendered()));
  result.unblocked = !t->surrendered() && !(c->surrendered() && occupier_alignment != t->alignment()) &&
                     !t->annexed() && !c->annexed();
  result.owned = s->country_id() == e.country_id() && d->country_id() == e.transfer_id();
  // Strength must be 5 or more at both ends. An occupied end still works under neutral control,
  // and the source also when its surrendered owner is occupied by the receiver's side. A
  // surrendered sender whose source tile is not occupied fails.
  result.ports_working = rs->strength() > 4 && rd->strength() > 4 &&
                         (!occupied(*s) || s->control_id() == IDS::neutral_id ||
                          (c->surrendered() && occupier_alignment == t->alignment())) &&
                         !(c->surrendered() && !occupied(*s)) && (!occupied(*d) || d->control_id() == IDS::neutral_id);
  result.triggered = c->activation() >= e.country_id_trigger() && t->activation() >= e.transfer_id_trigger();
  return result;
}

// Keeps each list to one convoy per sending country; null entries are passed over.
bool holds_country(const LINKED_LIST<ref<CONVOY_EVENT>>& list, std::int32_t country_id) {
  for (const auto& e : list) {
    if (e && e->country_id() == country_id) return true;
  }
  return false;
}

bool on_outer_edge(const MAP_POSITION& p, std::int32_t width, std::int32_t height) {
  return p.x() == 0 || p.y() == 0 || p.x() == width - 1 || p.y() == height - 1;
}

}  // namespace

// Joins the legs source, waypoints, destination into one list of positions. It reads the naval
// connection map, so that must be current. The result is never null, but is empty when no leg
// gives a path.
ref<LINKED_LIST<ref<MAP_POSITION>>> COMPOSITE_EDITOR_WINDOW::convoy_route(const CONVOY_EVENT& e) {
  std::vector<ref<MAP_POSITION>> waypoints{e.source_position()};
  if (e.list()) {
    for (const auto& item : *e.list()) {
      // Null items and items of other types are dropped, and the leg then runs between the
      // waypoints around them.
      if (auto p = std::dynamic_pointer_cast<MAP_POSITION>(item)) waypoints.push_back(p);
    }
  }
  waypoints.push_back(e.destination_position());
  auto route = std::make_shared<LINKED_LIST<ref<MAP_POSITION>>>();
  const auto& areas = game_->naval_connection_map();
  const std::int32_t width = game_->campaign()->tile_map()->width();
  const std::int32_t height = game_->campaign()->tile_map()->height();
  for (std::size_t i = 0; i + 1 < waypoints.size(); ++i) {
    const MAP_POSITION& from = *waypoints[i];
    const MAP_POSITION& to = *waypoints[i + 1];
    // Waypoints off the map belong to no sea area: the leg is left out.
    if (!areas->valid_position(from.x(), from.y()) || !areas->valid_position(to.x(), to.y())) continue;
    // Ends in different sea areas have no sea path between them. The leg is skipped but the next
    // is still tried, so a route can have a gap.
    if (areas->item_at(from.x(), from.y()) != areas->item_at(to.x(), to.y())) continue;
    // A leg with both ends on the map's rim is left out too: on a map 100 wide, (0, 10) to (99,
    // 40) adds nothing.
    if (on_outer_edge(from, width, height) && on_outer_edge(to, width, height)) continue;
    // The last leg ended on the waypoint where this one starts. Removing it first keeps the shared
    // point from standing twice: A..W and W..B become A..W..B.
    if (!route->is_empty() && route->last()->is_equal(from)) {
      route->go_i_th(route->count());
      route->remove();
    }
    auto edges = game_->calculate_naval_convoy_path_list(waypoints[i], waypoints[i + 1]);
    auto path = game_->calculate_shortest_path(waypoints[i], waypoints[i + 1], edges);
    if (!path) continue;
    for (const auto& p : *path) route->extend(p);
  }
  return route;
}

// Must run before handle_inactive_convoy_event_list(), which uses both the sea areas recalculated
// here and the finished active list.
void COMPOSITE_EDITOR_WINDOW::handle_active_convoy_event_list() {
  try {
    const CAMPAIGN& campaign = *game_->campaign();
    auto& events = *game_->active_convoy_event_list();
    auto& paths = *game_->active_convoy_event_path_list();
    // Sea areas of the campaign as it is now: the map may have been edited
    // since the last run.
    game_->calculate_naval_connection_map(false);
    // Emptied before the null check, so a campaign without convoy events leaves no routes from an
    // earlier run.
    events.wipe_out();
    paths.wipe_out();
    if (!campaign.convoy_event_list()) return;
    for (const auto& e : *campaign.convoy_event_list()) {
      if (!e || !e->flag()) continue;
      const CONVOY_TESTS tests = convoy_tests(campaign, *e);
      if (!tests.placed || !tests.triggered || !tests.aligned || !tests.unblocked || !tests.owned ||
          !tests.ports_working) {
        continue;
      }
      // The first running convoy of a country is its only one.
      if (holds_country(events, e->country_id())) continue;
      // Events and paths grow together, so the same index in both lists means the same convoy. An
      // empty route is stored too.
      events.extend(e);
      paths.extend(deep_twin(convoy_route(*e)));
    }
  } catch (...) {
    rescue("handle_active_convoy_event_list");
  }
}

// Collects convoys that are properly set up but held back by a port or a trigger. The active list
// must be up to date, as a country with a running convoy gets no idle one.
void COMPOSITE_EDITOR_WINDOW::handle_inactive_convoy_event_list() {
  try {
    const CAMPAIGN& campaign = *game_->campaign();
    auto& events = *game_->inactive_convoy_event_list();
    auto& paths = *game_->inactive_convoy_event_path_list();
    events.wipe_out();
    paths.wipe_out();
    if (!campaign.convoy_event_list()) return;
    for (const auto& e : *campaign.convoy_event_list()) {
      if (!e || !e->flag()) continue;
      const CONVOY_TESTS tests = convoy_tests(campaign, *e);
      if (!tests.placed || !tests.aligned || !tests.unblocked || !tests.owned) continue;
      if (holds_country(*game_->active_convoy_event_list(), e->country_id()) ||
          holds_country(events, e->country_id())) {
        continue;
      }
      // A convoy that passes everything belongs in the active list. After a complete active run
      // its country was already caught above, so this matters only when that list is behind.
      if (tests.ports_working && tests.triggered) continue;
      events.extend(e);
      paths.extend(deep_twin(convoy_route(*e)));
    }
  } catch (...) {
    rescue("handle_inactive_convoy_event_list");
  }
}

// Draws with the pen already selected in the DC, in map surface pixels relative to the current map
// offset.
void COMPOSITE_EDITOR_WINDOW::draw_convoy_route(plat::Dc& dc, const LINKED_LIST<ref<MAP_POSITION>>& route) {
  const std::int32_t ox = map_offset_x_;
  const std::int32_t oy = map_offset_y_;
  const std::int32_t columns = max_visible_horizontal_tiles();
  const std::int32_t rows = max_visible_vertical_tiles();
  // Columns lie 64 pixels apart and odd ones 32 lower. With the offset at (10, 5), position (12,
  // 7) lands on (192, 160) and (13, 7) on (256, 192).
  auto centre = [&](const MAP_POSITION& p) {
    const std::int32_t x = (p.x() - ox) * 64 + 64;
    const std::int32_t y = p.x() % 2 == 0 ? (p.y() - oy) * 64 + 32 : (p.y() - oy + 1) * 64;
    return plat::Point{x, y};
  };
  auto visible = [&](const MAP_POSITION& p) {
    return ox <= p.x() && p.x() <= ox + columns - 1 && oy <= p.y() && p.y() <= oy + rows - 1;
  };
  auto line = [&](plat::Point a, plat::Point b) {
    dc.move_to(a.x, a.y);
    dc.line_to(b.x, b.y);
  };
  const auto& items = route.items();
  for (std::size_t i = 0; i + 1 < items.size(); ++i) {
    const MAP_POSITION& p = *items[i];
    const MAP_POSITION& q = *items[i + 1];
    // The positions just before and after the pair, null at the route's ends. They show whether
    // the route comes from or goes on to a tile outside the view.
    const MAP_POSITION* a = i > 0 ? items[i - 1].get() : nullptr;
    const MAP_POSITION* b = i + 2 < items.size() ? items[i + 2].get() : nullptr;
    const plat::Point cp = centre(p);
    const plat::Point cq = centre(q);
    // Neighbour steps end at the neighbour's centre; a pair that is not
    // neighbours (a skipped leg) is joined centre to centre as well.
    if (visible(p) && visible(q)) line(cp, cq);
    // Half steps across the view's left, right and top edges.
    if (a) {
      // A step of two columns along a row can start one column left of the view, so no full line
      // is drawn for it. Its visible half is 64 of the 128 pixels: with ox = 10, the step from 9
      // to 11 gets a stub left of column 11.
      if (p.x() == ox + 1 && p.x() % 2 == 1 && a->y() == p.y() && a->x() == p.x() - 2) {
        line({cp.x - 64, cp.y}, cp);
      }
      if (p.x() == ox + columns - 2 && p.x() % 2 == 0 && a->y() == p.y() && a->x() == p.x() + 2) {
        line({cp.x + 64, cp.y}, cp);
      }
      // A vertical step is 64 pixels, so half is 32. Only odd columns need it, their centres lying
      // 64 below the view's top instead of 32.
      if (p.y() == oy && p.x() % 2 == 1 && a->x() == p.x() && a->y() < p.y()) line({cp.x, cp.y - 32}, cp);
    }
    if (b) {
      // The same stubs for the pair's far end, where the route leaves the view. The direction from
      // p to q must also lead towards that edge.
      if (q.x() == ox + 1 && q.x() % 2 == 1 && b->y() == q.y() && b->x() == q.x() - 2 && p.x() > q.x()) {
        line(cq, {cq.x - 64, cq.y});
      }
      if (q.x() == ox + columns - 2 && q.x() % 2 == 0 && b->y() == q.y() && b->x() == q.x() + 2 && p.x() < q.x()) {
        line(cq, {cq.x + 64, cq.y});
      }
      if (q.y() == oy && q.x() % 2 == 1 && b->x() == q.x() && b->y() < p.y()) line(cq, {cq.x, cq.y - 32});
    }
  }
}

void COMPOSITE_EDITOR_WINDOW::draw_convoy_paths_on_map_surface() {
  try {
    if (lost_surfaces()) return;
    const CAMPAIGN& campaign = *game_->campaign();
    auto draw = [&](const ref<LINKED_LIST<ref<MAP_POSITION>>>& route, plat::Color color) {
      // A single point has no line to draw, so the DC is not even fetched.
      if (!route || route->count() < 2) return;
      std::shared_ptr<plat::Dc> dc;
      if (map_surface_->get_dc(dc) != plat::DD_OK || !dc) return;
      // The old pen goes back before the DC is released. The DC is taken and released per route,
      // as a DirectDraw surface cannot be blitted while its DC is held.
      const plat::Pen previous = dc->select_pen(plat::Pen::solid(2, color));
      draw_convoy_route(*dc, *route);
      dc->select_pen(previous);
      map_surface_->release_dc(dc);
    };
    // Grey routes go first, so that running convoys stay on top where they share a path.
    for (const auto& route : *game_->inactive_convoy_event_path_list()) draw(route, plat::Color::rgb(192, 192, 192));
    for (const auto& route : *game_->active_convoy_event_path_list()) {
      if (!route || route->is_empty()) continue;
      const MAP_POSITION& end = *route->last();
      const RESOURCE* port = MAP_CAMPAIGN_VIEW::resource(campaign, end.x(), end.y());
      // The route must really end at a port. One whose last leg was skipped stops at an earlier
      // position and is normally not drawn; grey routes are not tested this way.
      if (!port || port->id() != RES::port_id) continue;
      const TILE* tile = MAP_CAMPAIGN_VIEW::tile(campaign, end.x(), end.y());
      // The side is that of whoever controls the final tile, not of its owner: blue for axis, red
      // for everything else.
      const bool axis = tile && MAP_CAMPAIGN_VIEW::alignment(campaign, tile->control_id()) == ALIGN::axis_alignment;
      draw(route, axis ? plat::Color::rgb(0, 0, 255) : plat::Color::rgb(255, 0, 0));
    }
  } catch (...) {
    rescue("draw_convoy_paths_on_map_surface");
  }
}

}  // namespace qv7::editor
