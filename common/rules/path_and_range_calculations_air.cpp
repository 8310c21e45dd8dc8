// Air ranges. Air fleets, bombers and carriers reach tiles by strike range,
// not over terrain: the range list is a breadth-first fill that no tile
// stops, and the scans look through the map with x in the outer loop and y
// in the inner one, so the lowest x, then the lowest y, is met first.

#include <algorithm>
#include <vector>

#include "common/core/failure.hpp"
#include "common/core/linked_list.hpp"
#include "common/core/map.hpp"
#include "common/core/numeric.hpp"
#include "common/core/pass_stamp.hpp"
#include "common/core/pool_allocator.hpp"
#include "common/model/air_fleet.hpp"
#include "common/model/campaign.hpp"
#include "common/model/carrier.hpp"
#include "common/model/combat_target_struct.hpp"
#include "common/model/country.hpp"
#include "common/model/map_edge.hpp"
#include "common/model/map_position.hpp"
#include "common/model/options.hpp"
#include "common/model/political_alignment_constants.hpp"
#include "common/model/primary_seasonal_effects_constants.hpp"
#include "common/model/secondary_seasonal_effects_constants.hpp"
#include "common/model/tile.hpp"
#include "common/model/unit.hpp"
#include "common/model/unit_id_constants.hpp"
#include "common/model/weather.hpp"
#include "common/rules/combat_calculations.hpp"
#include "common/rules/hex_grid.hpp"
#include "common/rules/path_and_range_calculations.hpp"

namespace qv7 {

namespace {
using U = UNIT_ID_CONSTANTS;
using ALIGN = POLITICAL_ALIGNMENT_CONSTANTS;
using PRIMARY = PRIMARY_SEASONAL_EFFECTS_CONSTANTS;
using SECONDARY = SECONDARY_SEASONAL_EFFECTS_CONSTANTS;
}  // namespace

// Gives the range a unit can strike at from its own cell (x, y) under the weather there; the
// target's weather plays no part. Units other than air units and carriers get the range back
// unchanged.
std::int32_t PATH_AND_RANGE_CALCULATIONS::weather_strike_range(const UNIT& unit, std::int32_t range, std::int32_t x,
                                                               std::int32_t y) {
  if (!options()->weather()) return range;
  // Zone 0 stands for no weather zone, so it has to be tested before the number is used as an
  // index into the zone list.
  const std::int32_t zone = campaign()->weather_map()->item_at(x, y);
  if (zone == 0) return range;
  const WEATHER& weather = must(campaign()->weather_zone_list()->i_th(zone));
  const bool flier = U::is_air_unit_id(unit.id()) || unit.id() == U::carrier_id;
  // The primary effect is tested before the secondary one, so mud or snow decides first: a carrier
  // with range 8 there gets 4, and the storms test below is reached only when neither holds.
  if (flier && (weather.primary() == PRIMARY::mud || weather.primary() == PRIMARY::snow))
    return round_half_away(static_cast<double>(range) * 0.5);
  if (unit.id() == U::carrier_id && weather.secondary() == SECONDARY::storms) return 0;
  return range;
}

// Tests one step of a range search: the distance already recorded for from, plus step_cost, must
// stay within the unit's strike range. The start matters only because the weather on it may
// shorten that range.
bool PATH_AND_RANGE_CALCULATIONS::queueable_air_fleet_range_tile(const ref<UNIT>& unit, std::int32_t step_cost,
                                                                 const ref<MAP_POSITION>& start,
                                                                 const ref<MAP_POSITION>& from,
                                                                 const ref<MAP_POSITION>& to,
                                                                 const ref<MAP<std::int32_t>>& distance,
                                                                 const ref<MAP<std::int32_t>>& visited,
                                                                 bool weather_ignored) try {
  const UNIT& u = must(unit);
  std::int32_t range = must(u.combat_target_info()).sr();
  if (!weather_ignored) range = weather_strike_range(u, range, must(start).x(), start->y());
  const std::int32_t d = must(distance).item_at(must(from).x(), from->y()) + step_cost;
  if (d > range) return false;
  // A tile already visited is admitted again only for a strictly shorter way; refusing equal ones
  // keeps a search from queueing the same tile over and over.
  if (must(visited).item_at(must(to).x(), to->y()) != 0) return d < distance->item_at(to->x(), to->y());
  return true;
} catch (...) {
  // No value is returned after this call, so the handler depends on rescue not coming back. The
  // same holds for the other handlers here that end a method with a result.
  rescue("queueable_air_fleet_range_tile");
}

// The admission test depends on the start only through the range, so the
// range is worked out once; the tiles themselves impose nothing.
ref<EDGE_LIST> PATH_AND_RANGE_CALCULATIONS::calculate_air_fleet_range_list(const ref<MAP_POSITION>& position,
                                                                           bool weather_ignored) try {
  // The result holds one edge for each tile reached, joining it to the tile it was reached from
  // and carrying its distance in steps. Edges come nearest first. The start has no edge of its
  // own, so a range of 0 gives an empty list.
  const MAP_POSITION& start = must(position);
  // The start must hold a unit with combat target information, because the range is read from it.
  const UNIT& unit = must(campaign()->unit_map()->item_at(start.x(), start.y()));
  std::int32_t range = must(unit.combat_target_info()).sr();
  if (!weather_ignored) range = weather_strike_range(unit, range, start.x(), start.y());
  const std::int32_t w = map_width();
  const std::int32_t h = map_height();
  const std::size_t cells = static_cast<std::size_t>(w) * static_cast<std::size_t>(h);
  std::vector<char> visited(cells, 0);
  std::vector<std::int32_t> distance(cells, 0);
  std::vector<std::int32_t> came_from(cells, 0);
  // Holds the position object made for each tile when it leaves the queue. Edges leading on from a
  // tile use that same object, so the edges form a connected tree and not pairs of equal copies.
  std::vector<ref<MAP_POSITION>> taken(cells);
  std::vector<std::int32_t> queue;
  // Tiles are numbered row by row: on a map 10 wide, (3, 2) is 2 * 10 + 3 = 23, and 23 % 10 and 23
  // / 10 give 3 and 2 back.
  const std::int32_t s = start.y() * w + start.x();
  queue.push_back(s);
  // The start is its own predecessor, and its position is the caller's object, so the first edges
  // begin at exactly what was passed in.
  came_from[static_cast<std::size_t>(s)] = s;
  taken[static_cast<std::size_t>(s)] = position;
  auto result = std::make_shared<EDGE_LIST>();
  // The queue grows while it is walked, so it is read by index: push_back may move its storage,
  // which would invalidate iterators and references.
  for (std::size_t head = 0; head < queue.size(); ++head) {
    const std::int32_t p = queue[head];
    const std::int32_t px = p % w;
    const std::int32_t py = p / w;
    // This matters for the start, which no step marked. With distance 0 and the mark set, a
    // neighbour's step back to it has reach 2 and is refused.
    visited[static_cast<std::size_t>(p)] = 1;
    if (p != s) {
      auto node = new_map_position(px, py);
      auto edge = make_pooled<MAP_EDGE>();
      // The predecessor left the queue before this tile was even put in, so its entry in taken is
      // already filled.
      edge->make(taken[static_cast<std::size_t>(came_from[static_cast<std::size_t>(p)])], node,
                 static_cast<float>(distance[static_cast<std::size_t>(p)]));
      result->extend(edge);
      // The node is moved away only after the edge has been given it; the other way round the edge
      // would receive an empty reference.
      taken[static_cast<std::size_t>(p)] = std::move(node);
    }
    // Which neighbours exist depends on whether the column is odd, since the offsets of a hex step
    // differ between odd and even columns.
    const bool odd = px % 2 != 0;
    for (std::int32_t d : hex::scan_order) {
      const hex::OFFSET& o = hex::offset(px, d);
      const std::int32_t nx = px + o.dx;
      const std::int32_t ny = py + o.dy;
      // This has to come before the index is worked out, because nx or ny may lie outside the map.
      // Odd columns also lose their last row: with a height of 10, (3, 9) is never entered while
      // (4, 9) is not barred by that rule.
      if (!hex::interior_bound(d, odd, nx, ny, w, h) || (nx % 2 != 0 && ny == h - 1)) continue;
      const std::size_t n = static_cast<std::size_t>(ny * w + nx);
      const std::int32_t reach = distance[static_cast<std::size_t>(p)] + 1;
      // Every step costs 1, so tiles leave the queue in order of distance and the first way to a
      // tile is a shortest one. With range 2, neighbours get 1, their neighbours 2, and a reach of
      // 3 is refused.
      if (reach > range || (visited[n] != 0 && reach >= distance[n])) continue;
      // Marked when queued, not when taken out, so two tiles at the same distance cannot both
      // queue a neighbour they share.
      visited[n] = 1;
      queue.push_back(static_cast<std::int32_t>(n));
      distance[n] = reach;
      came_from[n] = p;
    }
  }
  return result;
} catch (...) {
  rescue("calculate_air_fleet_range_list");
}

// The cells, as x * height + y, of the units with either id, in the scans'
// order: x before y. The few such units are picked out row by row straight
// from the unit map's cells when it has the map's size (else column by
// column through the checked look-up, which reports the odd size), then
// put in that order.
void PATH_AND_RANGE_CALCULATIONS::collect_unit_cells(std::int32_t id, std::int32_t other_id,
                                                     std::vector<std::int32_t>& found) {
  const MAP<ref<UNIT>>& units = must(campaign()->unit_map());
  const std::int32_t w = map_width();
  const std::int32_t h = map_height();
  // Empty cells are passed over here, so callers may use the unit at a collected cell without a
  // null test. A caller after a single kind passes the same id twice.
  auto wanted = [&](const UNIT* u) { return u != nullptr && (u->id() == id || u->id() == other_id); };
  // The list is a buffer used again from scan to scan, so what an earlier scan left must go first.
  found.clear();
  if (units.width() == w && units.height() == h) {
    const ref<UNIT>* cells = units.cells().data();
    for (std::int32_t y = 0; y < h; ++y)
      for (std::int32_t x = 0; x < w; ++x)
        if (wanted(cells[static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + x].get()))
          found.push_back(x * h + y);
    // Since y is less than h, sorting the numbers sorts by x and then by y: with a height of 10,
    // (2, 7) is 27 and comes before (3, 0), which is 30.
    std::sort(found.begin(), found.end());
  } else {
    for (std::int32_t x = 0; x < w; ++x)
      for (std::int32_t y = 0; y < h; ++y)
        if (wanted(unit_at(x, y))) found.push_back(x * h + y);
  }
}

// A unit standing on the target decides whose target it is; the tile's controller counts only when
// no unit is there.
std::int32_t PATH_AND_RANGE_CALCULATIONS::target_controller_at(const MAP_POSITION& target) {
  const UNIT* target_unit = unit_at(target.x(), target.y());
  return target_unit != nullptr ? target_unit->control_id()
                                : must(campaign()->tile_map()->item_at(target.x(), target.y())).control_id();
}

// Tells whether a unit takes part when a whole side is asked and not one country. Alignment and
// cooperation are read from the country controlling the unit, activation from the country it
// belongs to; the two ids may differ. A controller that is not cooperative joins only for targets
// it controls itself.
bool PATH_AND_RANGE_CALCULATIONS::joins_side_scan(const UNIT& unit, std::int32_t country_id,
                                                  std::int32_t target_controller) {
  return alignment_of(unit.control_id()) == alignment_of(country_id) &&
         activation_of(unit.country_id()) == ALIGN::full_activation &&
         (campaign()->country(unit.control_id()).cooperative() || unit.control_id() == target_controller);
}

// With no hit list the scan stops at the first hit.
bool PATH_AND_RANGE_CALCULATIONS::air_scan(const ref<MAP_POSITION>& position, std::int32_t country_id, bool s_limit,
                                           bool moves_left, bool intercept, bool escort, bool own_country,
                                           POSITION_LIST* hits) {
  // Shared by the air fleet and carrier questions. With own_country set, only units controlled by
  // country_id count, and supply, strength, action points, weather and s_limit are all left out;
  // the mode tests for intercept and escort still apply.
  const MAP_POSITION& target = must(position);
  const std::int32_t target_controller = target_controller_at(target);
  const std::int32_t h = map_height();
  // The computer asks this for every air attack it rates.
  std::vector<std::int32_t>& found = air_scan_cells_;
  // The buffer is a member that the bomber scan fills too, so nothing called inside the loop below
  // may start another scan: it would overwrite the cells being walked.
  collect_unit_cells(U::air_fleet_id, U::carrier_id, found);
  for (const std::int32_t cell : found) {
    // Undoes the numbering of collect_unit_cells, which multiplies x by the height: with a height
    // of 10, 27 gives x 2 and y 7. It is not the row by row numbering of the range list.
    const std::int32_t x = cell / h;
    const std::int32_t y = cell % h;
    // A unit on the target itself is not counted as reaching it.
    if (x == target.x() && y == target.y()) continue;
    const UNIT* u = unit_at(x, y);
    if (own_country) {
      if (u->control_id() != country_id) continue;
    } else {
      if (!joins_side_scan(*u, country_id, target_controller)) continue;
      // Outside own_country a unit needs some supply and a strength of at least 5; one of strength
      // 4 is passed over however near it is.
      if (u->supply() <= 0 || u->strength() < 5) continue;
      if (moves_left && u->action_points() <= 0) continue;
    }
    if (intercept || escort) {
      // Stays -1 for a unit that is neither class. Carrier modes are compared with the constants
      // of AIR_FLEET, so both classes must number these modes alike. With both flags set a unit
      // has to pass both tests.
      std::int32_t mode = -1;
      if (const auto* fleet = dynamic_cast<const AIR_FLEET*>(u)) mode = fleet->mode();
      if (const auto* carrier = dynamic_cast<const CARRIER*>(u)) mode = carrier->mode();
      if (intercept && mode != AIR_FLEET::air_auto_mode && mode != AIR_FLEET::air_intercept_mode) continue;
      if (escort && mode != AIR_FLEET::air_auto_mode && mode != AIR_FLEET::air_escort_mode) continue;
    }
    const COMBAT_TARGET_STRUCT& info = must(u->combat_target_info());
    // The distance is rounded to a whole number before it is compared, so a fraction of a step can
    // decide whether a unit at the edge of its range counts.
    const std::int32_t distance = round_half_away(step_distance(x, y, target.x(), target.y()));
    // For a side the weather where the unit stands shortens sr, and s_limit adds a second bound.
    // An air fleet in mud with sr 8 and s 6 reaches 4 steps, so a target 5 steps off is missed
    // although it lies within s.
    bool hit = false;
    if (own_country)
      hit = distance <= info.sr();
    else
      hit = distance <= weather_strike_range(*u, info.sr(), x, y) && (!s_limit || distance <= info.s());
    if (!hit) continue;
    if (hits == nullptr) return true;
    hits->extend(new_map_position(x, y));
  }
  // With a list this tells whether the list holds anything, which includes hits that earlier calls
  // put into it, not only those of this scan.
  return hits != nullptr && !hits->is_empty();
}

// A scan that is not about one country's own units reads the country only
// through its alignment, so every fully active major power of an alignment
// finds the same air fleets: the first one's scan answers for all of them.
std::int32_t PATH_AND_RANGE_CALCULATIONS::first_active_major(std::int32_t alignment) const {
  // Major powers are the ids 1 to 6, so 0 is free to mean that the alignment has no fully active
  // one. Callers must test for it before they scan.
  for (std::int32_t id = 1; id <= 6; ++id)
    if (alignment_of(id) == alignment && activation_of(id) == ALIGN::full_activation) return id;
  return 0;
}

// Splits on own_country because only that scan depends on which country asks: then each fully
// active major power is tried until one has a unit in reach.
bool PATH_AND_RANGE_CALCULATIONS::air_fleet_within_range_for_alignment(const ref<MAP_POSITION>& position,
                                                                       std::int32_t alignment, bool s_limit,
                                                                       bool moves_left, bool intercept, bool escort,
                                                                       bool own_country) {
  if (!own_country) {
    const std::int32_t id = first_active_major(alignment);
    return id != 0 && air_fleet_within_range_of_position(position, id, s_limit, moves_left, intercept, escort, false);
  }
  for (std::int32_t id = 1; id <= 6; ++id)
    if (alignment_of(id) == alignment && activation_of(id) == ALIGN::full_activation &&
        air_fleet_within_range_of_position(position, id, s_limit, moves_left, intercept, escort, true))
      return true;
  return false;
}

// Passing no list makes the scan a yes or no question that ends at the first unit found.
bool PATH_AND_RANGE_CALCULATIONS::air_fleet_within_range_of_position(const ref<MAP_POSITION>& position,
                                                                     std::int32_t country_id, bool s_limit,
                                                                     bool moves_left, bool intercept, bool escort,
                                                                     bool own_country) try {
  return air_scan(position, country_id, s_limit, moves_left, intercept, escort, own_country, nullptr);
} catch (...) {
  rescue("air_fleet_within_range_of_position");
}

// Gives a list in every case, empty when nothing reaches the position; its entries run by x and
// then by y.
ref<POSITION_LIST> PATH_AND_RANGE_CALCULATIONS::air_fleet_position_list_within_range_of_position(
    const ref<MAP_POSITION>& position, std::int32_t country_id, bool s_limit, bool moves_left, bool intercept,
    bool escort, bool own_country) try {
  auto hits = std::make_shared<POSITION_LIST>();
  air_scan(position, country_id, s_limit, moves_left, intercept, escort, own_country, hits.get());
  return hits;
} catch (...) {
  rescue("air_fleet_position_list_within_range_of_position");
}

bool PATH_AND_RANGE_CALCULATIONS::enemy_air_fleet_within_range_of_position(const ref<MAP_POSITION>& position,
                                                                           bool s_limit, bool moves_left,
                                                                           bool intercept, bool escort,
                                                                           bool own_country) try {
  return air_fleet_within_range_for_alignment(position, other_side(), s_limit, moves_left, intercept, escort,
                                              own_country);
} catch (...) {
  rescue("enemy_air_fleet_within_range_of_position");
}

// Differs from the enemy question only in asking for side_to_move() where that one asks for
// other_side().
bool PATH_AND_RANGE_CALCULATIONS::friendly_air_fleet_within_range_of_position(const ref<MAP_POSITION>& position,
                                                                              bool s_limit, bool moves_left,
                                                                              bool intercept, bool escort,
                                                                              bool own_country) try {
  return air_fleet_within_range_for_alignment(position, side_to_move(), s_limit, moves_left, intercept, escort,
                                              own_country);
} catch (...) {
  rescue("friendly_air_fleet_within_range_of_position");
}

ref<POSITION_LIST> PATH_AND_RANGE_CALCULATIONS::enemy_air_fleet_position_list_within_range_of_position(
    const ref<MAP_POSITION>& position, bool s_limit, bool moves_left, bool intercept, bool escort,
    bool own_country) try {
  // All the scans add to one list. Without own_country each fully active major power finds the
  // same units, so with three of them a fleet is listed three times; the length is not a count of
  // units.
  auto result = std::make_shared<POSITION_LIST>();
  for (std::int32_t id = 1; id <= 6; ++id)
    if (alignment_of(id) == other_side() && activation_of(id) == ALIGN::full_activation)
      air_scan(position, id, s_limit, moves_left, intercept, escort, own_country, result.get());
  return result;
} catch (...) {
  rescue("enemy_air_fleet_position_list_within_range_of_position");
}

ref<POSITION_LIST> PATH_AND_RANGE_CALCULATIONS::friendly_air_fleet_position_list_within_range_of_position(
    const ref<MAP_POSITION>& position, bool s_limit, bool moves_left, bool intercept, bool escort,
    bool own_country) try {
  // Filled like the enemy list, one major power after the other, so the order by x holds within
  // one power's hits but not over the whole list, and positions may repeat.
  auto result = std::make_shared<POSITION_LIST>();
  for (std::int32_t id = 1; id <= 6; ++id)
    if (alignment_of(id) == side_to_move() && activation_of(id) == ALIGN::full_activation)
      air_scan(position, id, s_limit, moves_left, intercept, escort, own_country, result.get());
  return result;
} catch (...) {
  rescue("friendly_air_fleet_position_list_within_range_of_position");
}

// The readiest of the hits: a later position replaces the best only with a
// strictly higher readiness, so a hit listed again never changes the choice.
void PATH_AND_RANGE_CALCULATIONS::keep_readiest(const POSITION_LIST& hits, ref<MAP_POSITION>& best,
                                                float& best_readiness) {
  for (const auto& q : hits.items()) {
    // Readiness is worked out for the unit now standing at the hit, so units must not move between
    // the scan and this call.
    const float readiness = full_rules().calculate_unit_readiness(campaign()->unit_map()->item_at(q->x(), q->y()), q);
    // Among equal readiness the earlier hit stays, which within one scan is the one with the
    // lowest x, then the lowest y.
    if (readiness > best_readiness) {
      best_readiness = readiness;
      best = q;
    }
  }
}

// The readiest hit of the alignment's fully active major powers. Without
// own_country every one of them finds the same hits, which could not
// change the choice again, so one scan is made.
ref<MAP_POSITION> PATH_AND_RANGE_CALCULATIONS::air_fleet_readiest(const ref<MAP_POSITION>& position,
                                                                  std::int32_t alignment, bool s_limit,
                                                                  bool moves_left, bool intercept, bool escort,
                                                                  bool own_country) {
  ref<MAP_POSITION> best;
  // Starting from 0 means a unit must have a readiness above 0 to be chosen. The result is null
  // when there is no hit, and also when no hit gets above 0.
  float best_readiness = 0.0f;
  for (std::int32_t id = 1; id <= 6; ++id) {
    if (alignment_of(id) != alignment || activation_of(id) != ALIGN::full_activation) continue;
    POSITION_LIST hits;
    air_scan(position, id, s_limit, moves_left, intercept, escort, own_country, &hits);
    // The best so far is carried from country to country, so under own_country the powers compete
    // for a single answer.
    keep_readiest(hits, best, best_readiness);
    if (!own_country) break;
  }
  return best;
}

// Both questions an air attack's rating asks about the defender's
// interceptors, from one scan: whether one reaches the position, and the
// readiest of those that do.
bool PATH_AND_RANGE_CALCULATIONS::enemy_interceptors_within_range_of_position(const ref<MAP_POSITION>& position,
                                                                             ref<MAP_POSITION>& readiest) try {
  // Cleared first, so a position left by the caller is not taken for an answer when no interceptor
  // is found.
  readiest = nullptr;
  const MAP_POSITION& at = must(position);
  const std::int32_t w = map_width();
  // Answers are stored by cell, so they are used only while a keeping is open and the position
  // lies on the map; otherwise the scan is simply made anew.
  const bool kept = interceptor_keepers_ > 0 && hex::on_map(at.x(), at.y(), w, map_height());
  const std::size_t cell = kept ? static_cast<std::size_t>(at.y()) * static_cast<std::size_t>(w) + at.x() : 0;
  // The search's own unit may stand on the cell (an enemy resource it
  // tries): then the cell's controller, and so the answer, is another.
  const std::int32_t controller = kept ? target_controller_at(at) : 0;
  // A stored answer counts only if it was written in the current pass and for the same controller.
  // Nothing else is compared, so while answers are kept, changes to interceptors or weather do not
  // show in a cell already answered.
  if (kept && interceptor_stamps_[cell] == interceptor_pass_ && interceptor_answers_[cell].controller == controller) {
    const INTERCEPTOR_ANSWER& answer = interceptor_answers_[cell];
    // The position is stored as a cell number and made again for each caller. It is -1 when no hit
    // had a readiness above 0, and then the answer can still be true with readiest left null.
    if (answer.readiest >= 0) readiest = new_map_position(answer.readiest % w, answer.readiest / w);
    return answer.near;
  }
  bool near = false;
  // The flags ask for units within s, with action points left and in a mode that intercepts,
  // without the escort test and for the whole side. If that side has no fully active major power,
  // the answer is no.
  if (const std::int32_t id = first_active_major(other_side()); id != 0) {
    POSITION_LIST hits;
    air_scan(position, id, true, true, true, false, false, &hits);
    if (!hits.is_empty()) {
      float best_readiness = 0.0f;
      keep_readiest(hits, readiest, best_readiness);
      near = true;
    }
  }
  if (kept) {
    // An answer of no is stored as well, so a cell out of every interceptor's reach is scanned
    // once per pass and controller.
    interceptor_stamps_[cell] = interceptor_pass_;
    interceptor_answers_[cell] =
        INTERCEPTOR_ANSWER{near, readiest ? readiest->y() * w + readiest->x() : -1, controller};
  }
  return near;
} catch (...) {
  rescue("enemy_interceptors_within_range_of_position");
}

// Null means that no unit qualified or none had a readiness above 0, so callers must test the
// result before using it.
ref<MAP_POSITION> PATH_AND_RANGE_CALCULATIONS::enemy_air_fleet_position_within_range_of_position(
    const ref<MAP_POSITION>& position, bool s_limit, bool moves_left, bool intercept, bool escort,
    bool own_country) try {
  return air_fleet_readiest(position, other_side(), s_limit, moves_left, intercept, escort, own_country);
} catch (...) {
  rescue("enemy_air_fleet_position_within_range_of_position");
}

ref<MAP_POSITION> PATH_AND_RANGE_CALCULATIONS::friendly_air_fleet_position_within_range_of_position(
    const ref<MAP_POSITION>& position, bool s_limit, bool moves_left, bool intercept, bool escort,
    bool own_country) try {
  return air_fleet_readiest(position, side_to_move(), s_limit, moves_left, intercept, escort, own_country);
} catch (...) {
  rescue("friendly_air_fleet_position_within_range_of_position");
}

// Keepings nest: the answers are forgotten when the outermost one ends.
void PATH_AND_RANGE_CALCULATIONS::keep_interceptor_answers() {
  // Only the outermost keeping starts a new pass; an inner one goes on using the answers already
  // gathered. Each call needs its own drop_interceptor_answers.
  if (interceptor_keepers_++ > 0) return;
  const std::size_t cells = static_cast<std::size_t>(map_width()) * static_cast<std::size_t>(map_height());
  // The arrays are made again only when the number of cells changes. Otherwise the old entries
  // stay and are outdated by the new pass number alone, without clearing the whole map.
  if (interceptor_stamps_.size() != cells) {
    interceptor_stamps_.assign(cells, 0);
    interceptor_answers_.assign(cells, INTERCEPTOR_ANSWER{});
    // Fresh stamps are 0 too, so the pass must move on from 0 before any look-up, or every
    // untouched cell would seem to hold an answer.
    interceptor_pass_ = 0;
  }
  interceptor_pass_ = advance_pass_stamp(interceptor_pass_, {&interceptor_stamps_});
}

void PATH_AND_RANGE_CALCULATIONS::drop_interceptor_answers() {
  // Nothing is erased here: at 0 keepers the stored answers are no longer read, and the next
  // outermost keeping outdates them. A drop without a keeping leaves the count at 0.
  if (interceptor_keepers_ > 0) --interceptor_keepers_;
}

// Follows the shape of the air scan, but asks nothing about supply, strength, mode or weather,
// does not pass over the target's own cell, and gives only yes or no.
bool PATH_AND_RANGE_CALCULATIONS::bomber_within_range_of_position(const ref<MAP_POSITION>& position,
                                                                  std::int32_t country_id, bool s_limit,
                                                                  bool moves_left, bool own_country) try {
  const MAP_POSITION& target = must(position);
  const std::int32_t target_controller = target_controller_at(target);
  const std::int32_t h = map_height();
  std::vector<std::int32_t>& found = air_scan_cells_;
  collect_unit_cells(U::bombers_id, U::bombers_id, found);
  for (const std::int32_t cell : found) {
    const std::int32_t x = cell / h;
    const std::int32_t y = cell % h;
    const UNIT* u = unit_at(x, y);
    if (own_country) {
      if (u->control_id() != country_id) continue;
    } else {
      if (!joins_side_scan(*u, country_id, target_controller)) continue;
      if (moves_left && u->action_points() <= 0) continue;
    }
    const COMBAT_TARGET_STRUCT& info = must(u->combat_target_info());
    const std::int32_t distance = round_half_away(step_distance(x, y, target.x(), target.y()));
    // One of three limits applies: sr for a country's own units, else s under s_limit, else the
    // action points left. A bomber 4 steps away with s 3 and 6 action points counts without
    // s_limit but not with it.
    const std::int32_t limit = own_country ? info.sr() : (s_limit ? info.s() : u->action_points());
    if (distance <= limit) return true;
  }
  return false;
} catch (...) {
  rescue("bomber_within_range_of_position");
}

// Takes the same shortcut as the air fleet question: one scan answers for the side, while
// own_country needs one for each fully active major power until a bomber is found.
bool PATH_AND_RANGE_CALCULATIONS::enemy_bomber_within_range_of_position(const ref<MAP_POSITION>& position,
                                                                        bool s_limit, bool moves_left,
                                                                        bool own_country) try {
  if (!own_country) {
    const std::int32_t id = first_active_major(other_side());
    return id != 0 && bomber_within_range_of_position(position, id, s_limit, moves_left, false);
  }
  for (std::int32_t id = 1; id <= 6; ++id)
    if (alignment_of(id) == other_side() && activation_of(id) == ALIGN::full_activation &&
        bomber_within_range_of_position(position, id, s_limit, moves_left, true))
      return true;
  return false;
} catch (...) {
  rescue("enemy_bomber_within_range_of_position");
}

}  // namespace qv7
