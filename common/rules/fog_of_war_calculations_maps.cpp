// The two fog-of-war maps: what the side to move knows of the other side,
// and what the other side knows of the side to move. Every value only
// rises, so the result does not depend on the order of the spotters; the
// map is worked on in a flat copy and stored back at the end.

#include <algorithm>

#include "common/core/failure.hpp"
#include "common/core/map.hpp"
#include "common/model/campaign.hpp"
#include "common/model/engineers.hpp"
#include "common/model/paratroops.hpp"
#include "common/model/political_alignment_constants.hpp"
#include "common/model/resource.hpp"
#include "common/model/tile.hpp"
#include "common/model/unit.hpp"
#include "common/rules/fog_of_war_calculations.hpp"

namespace qv7 {

namespace {
using ALIGN = POLITICAL_ALIGNMENT_CONSTANTS;
}  // namespace

// Engineers building a fortification and paratroops prepared for a drop
// are seen only from next to them.
bool FOG_OF_WAR_CALCULATIONS::hidden_unit(const UNIT& unit) {
  if (unit.id() == UNIT_ID_CONSTANTS::engineers_id) {
    const auto* engineers = dynamic_cast<const ENGINEERS*>(&unit);
    return engineers != nullptr && engineers->fortification_start_date() != nullptr;
  }
  if (unit.id() == UNIT_ID_CONSTANTS::paratroops_id) {
    const auto* paratroops = dynamic_cast<const PARATROOPS*>(&unit);
    return paratroops != nullptr && paratroops->prepared();
  }
  return false;
}

// A unit of the viewing side next to (x, y), across an open tile side, for
// land and sea positions and units in this order: (1, 1), (2, 2), (1, 2),
// (2, 1). The four tries differ only in the crossing rule applied, so one
// answer per position serves the whole computation.
bool FOG_OF_WAR_CALCULATIONS::viewer_unit_adjacent(std::int32_t x, std::int32_t y, bool viewer_is_enemy) {
  std::uint8_t& known = viewer_adjacency_[static_cast<std::size_t>(y) * static_cast<std::size_t>(map_width()) +
                                          static_cast<std::size_t>(x)];
  if (known == 0) {
    static constexpr std::int32_t pairs[4][2] = {{1, 1}, {2, 2}, {1, 2}, {2, 1}};
    bool found = false;
    for (const auto& pair : pairs)
      if (unit_count_around(x, y, pair[0], pair[1], viewer_is_enemy, false, nullptr) >= 1) {
        found = true;
        break;
      }
    known = found ? 2 : 1;
  }
  return known == 2;
}

void FOG_OF_WAR_CALCULATIONS::raise_fog_of_war(MAP<std::int32_t>& fog, bool ai_view) {
  const std::int32_t w = map_width();
  const std::int32_t h = map_height();
  if (fog.width() != w || fog.height() != h)
    throw FAILURE("Fog-of-war map of " + std::to_string(fog.width()) + "x" + std::to_string(fog.height()) +
                  " on a map of " + std::to_string(w) + "x" + std::to_string(h));
  fog_cells_ = fog.cells();
  raise_fog_cells(ai_view);
  const std::vector<std::int32_t>& cells = fog.cells();
  for (std::size_t at = 0; at < cells.size(); ++at)
    if (fog_cells_[at] != cells[at]) fog.put(fog_cells_[at], static_cast<std::int32_t>(at) + 1);
}

void FOG_OF_WAR_CALCULATIONS::raise_fog_cells(bool ai_view) {
  const std::int32_t w = map_width();
  const std::int32_t h = map_height();
  viewer_adjacency_.assign(fog_cells_.size(), 0);
  auto raise = [&](std::int32_t x, std::int32_t y, std::int32_t value) {
    std::int32_t& v = fog_cells_[static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)];
    v = std::max(v, value);
  };
  const std::int32_t viewer = ai_view ? other_side() : side_to_move();
  for (std::int32_t x = 0; x < w; ++x)
    for (std::int32_t y = 0; y < h; ++y) {
      const UNIT* unit = unit_at(x, y);
      bool spotter = false;
      if (unit != nullptr) {
        spotter = alignment_of(unit->control_id()) == viewer;
        raise(x, y, spotter ? fog_revealed : fog_hidden);
      } else if (resource_at(x, y) != nullptr) {
        const TILE& tile = must(campaign()->tile_map()->item_at(x, y));
        const bool viewers = alignment_of(tile.control_id()) == viewer;
        spotter = viewers && alignment_of(tile.country_id()) != ALIGN::neutral_alignment;
        raise(x, y, viewers ? fog_revealed : fog_hidden);
      }
      if (spotter) raise_spotted_by(x, y, spotter_at(x, y), ai_view, nullptr);
      if (ai_view) raise(x, y, fog_hidden);
    }
}

void FOG_OF_WAR_CALCULATIONS::raise_spotted_by(std::int32_t x, std::int32_t y, const SPOTTER& s, bool ai_view,
                                               const std::vector<std::uint8_t>* only) {
  const std::int32_t w = map_width();
  const std::int32_t h = map_height();
  const std::int32_t viewer = ai_view ? other_side() : side_to_move();
  const std::int32_t viewed = ai_view ? side_to_move() : other_side();
  for (const SPOTTED_TILE& reached : spotting_fill(w, h, x, y, s.range)) {
    const std::int32_t qx = reached.x;
    const std::int32_t qy = reached.y;
    const std::size_t at = static_cast<std::size_t>(qy) * static_cast<std::size_t>(w) + static_cast<std::size_t>(qx);
    if (only != nullptr && (*only)[at] == 0) continue;
    std::int32_t& v = fog_cells_[at];
    const UNIT* seen = unit_at(qx, qy);
    const bool at_sea = hidden_at_sea(s, reached);
    if (seen != nullptr) {
      if (!at_sea && alignment_of(seen->control_id()) == viewed) {
        if (viewer_unit_adjacent(qx, qy, ai_view))
          v = std::max(v, fog_revealed);
        else if (!hidden_unit(*seen))
          v = std::max(v, fog_spotted);
      }
    } else if (resource_at(qx, qy) != nullptr &&
               alignment_of(must(campaign()->tile_map()->item_at(qx, qy)).control_id()) == viewed &&
               viewer_unit_adjacent(qx, qy, ai_view)) {
      v = std::max(v, fog_revealed);
    }
    if (ai_view && !at_sea) {
      if (viewer_unit_adjacent(qx, qy, ai_view))
        v = std::max(v, fog_revealed);
      else if (seen == nullptr || alignment_of(seen->control_id()) != viewer)
        v = std::max(v, fog_spotted);
    }
  }
}

void FOG_OF_WAR_CALCULATIONS::calculate_fog_of_war(bool reset) try {
  if (reset) {
    auto fresh = std::make_shared<MAP<std::int32_t>>();
    fresh->make(map_width(), map_height());
    campaign()->set_fog_of_war_map(fresh);
  }
  raise_fog_of_war(must(campaign()->fog_of_war_map()), false);
} catch (...) {
  rescue("calculate_fog_of_war");
}

void FOG_OF_WAR_CALCULATIONS::calculate_ai_fog_of_war(bool reset) try {
  const std::int32_t w = map_width();
  const std::int32_t h = map_height();
  ref<MAP<std::int32_t>> fog = campaign()->ai_fog_of_war_map();
  if (reset) {
    fog = std::make_shared<MAP<std::int32_t>>();
    fog->make(w, h);
    campaign()->set_ai_fog_of_war_map(fog);
  }
  MAP<std::int32_t>& map = must(fog);
  if (map.width() != w || map.height() != h)
    throw FAILURE("Fog-of-war map of " + std::to_string(map.width()) + "x" + std::to_string(map.height()) +
                  " on a map of " + std::to_string(w) + "x" + std::to_string(h));
  // Every value only rises: the view from zeros raised onto the map is the
  // map raised in place, written only where it rises.
  update_ai_view();
  const std::vector<std::int32_t>& cells = map.cells();
  for (std::size_t at = 0; at < cells.size(); ++at)
    if (ai_view_cells_[at] > cells[at]) map.put(ai_view_cells_[at], static_cast<std::int32_t>(at) + 1);
} catch (...) {
  rescue("calculate_ai_fog_of_war");
}

}  // namespace qv7
