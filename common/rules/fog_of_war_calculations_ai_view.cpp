// The other side's view of the side to move, kept between calculations.
// It is recalculated after every move and combat of a turn, and those change
// a few positions: only the positions that a changed position can reach are
// recomputed, which gives the same map as a calculation from zeros.
//
// A position's value depends on what stands on it, on the viewing side's
// units next to it (the adjacency test), and on the spotters whose fill
// reaches it. So when a position's inputs change, the positions to recompute
// are the position, its neighbours, and the fills of its spotter before and
// after. Terrain (kinds, edges, the sea) is read too; it stays as long as the
// tile map does.

#include <algorithm>

#include "common/core/failure.hpp"
#include "common/core/map.hpp"
#include "common/model/campaign.hpp"
#include "common/model/resource.hpp"
#include "common/model/political_alignment_constants.hpp"
#include "common/model/tile.hpp"
#include "common/model/unit.hpp"
#include "common/rules/fog_of_war_calculations.hpp"
#include "common/rules/hex_grid.hpp"

namespace qv7 {

namespace {

// Beyond this many changed positions a calculation in full costs less.
constexpr std::size_t most_changed_positions = 64;

// The positions a fill of range r from (x, y), or the neighbours of its
// positions, can reach: a step moves at most two columns and one row.
struct REACH {
  std::int32_t left, right, top, bottom;
  bool meets(const REACH& other) const {
    return left <= other.right && other.left <= right && top <= other.bottom && other.top <= bottom;
  }
};
REACH reach_of(std::int32_t x, std::int32_t y, std::int32_t range) {
  return {x - 2 * range, x + 2 * range, y - range, y + range};
}

}  // namespace

FOG_OF_WAR_CALCULATIONS::VIEW_INPUT FOG_OF_WAR_CALCULATIONS::view_input_at(std::int32_t x, std::int32_t y,
                                                                         std::int32_t viewer) {
  VIEW_INPUT input;
  if (const UNIT* unit = unit_at(x, y)) {
    input.kind = 1;
    input.unit_type = unit->type_id();
    input.alignment = alignment_of(unit->control_id());
    input.hidden = hidden_unit(*unit) ? 1 : 0;
    if (input.alignment != viewer) return input;
  } else if (resource_at(x, y) != nullptr) {
    const TILE& tile = must(campaign()->tile_map()->item_at(x, y));
    input.kind = 2;
    input.alignment = alignment_of(tile.control_id());
    if (input.alignment != viewer ||
        alignment_of(tile.country_id()) == POLITICAL_ALIGNMENT_CONSTANTS::neutral_alignment)
      return input;
  } else {
    return input;
  }
  const SPOTTER spotter = spotter_at(x, y);
  input.range = spotter.range;
  input.half_range_at_sea = spotter.half_range_at_sea ? 1 : 0;
  return input;
}

void FOG_OF_WAR_CALCULATIONS::update_ai_view() {
  const std::int32_t w = map_width();
  const std::int32_t h = map_height();
  const std::int32_t viewer = other_side();
  const ref<MAP<ref<TILE>>>& tiles = campaign()->tile_map();
  const bool same_tiles =
      !ai_view_tiles_.expired() && !ai_view_tiles_.owner_before(tiles) && !tiles.owner_before(ai_view_tiles_);
  const bool same_frame =
      ai_view_valid_ && same_tiles && ai_view_width_ == w && ai_view_height_ == h && ai_view_viewer_ == viewer;
  ai_view_valid_ = false;

  const std::size_t cells = static_cast<std::size_t>(w) * static_cast<std::size_t>(h);
  if (!same_frame) ai_view_inputs_.assign(cells, VIEW_INPUT{});
  const MAP<ref<UNIT>>& unit_map = must(campaign()->unit_map());
  const MAP<ref<RESOURCE>>& resource_map = must(campaign()->resource_map());
  const auto& units = unit_map.cells();
  const auto& resources = resource_map.cells();
  // The inputs are brought up to date in place; a changed position keeps
  // what it held before for the patch.
  std::vector<std::size_t> changed;
  std::vector<VIEW_INPUT> before;
  view_spotters_.clear();
  next_view_taken_.clear();
  bool in_full = !same_frame;
  auto read_position = [&](std::size_t at) {
    VIEW_INPUT& kept = ai_view_inputs_[at];
    const bool taken = units[at] || resources[at];
    if (taken) next_view_taken_.push_back(at);
    if (!taken && kept == VIEW_INPUT{}) return;
    const auto x = static_cast<std::int32_t>(at % static_cast<std::size_t>(w));
    const auto y = static_cast<std::int32_t>(at / static_cast<std::size_t>(w));
    const VIEW_INPUT input = taken ? view_input_at(x, y, viewer) : VIEW_INPUT{};
    if (input.range > 0) view_spotters_.push_back(at);
    if (input == kept) return;
    if (!in_full) {
      changed.push_back(at);
      before.push_back(kept);
      if (changed.size() > most_changed_positions) in_full = true;
    }
    kept = input;
  };
  // A position that held nothing last time and whose cells were not written
  // since holds nothing still: only the positions taken then and the cells
  // written since are read again, when the two layers' journals still name
  // every write.
  std::vector<std::size_t> written;
  if (same_frame && view_units_written_.since(&unit_map, unit_map.writes(), written) &&
      view_resources_written_.since(&resource_map, resource_map.writes(), written)) {
    std::sort(written.begin(), written.end());
    written.erase(std::unique(written.begin(), written.end()), written.end());
    std::size_t next_written = 0;
    for (const std::size_t at : view_taken_) {
      for (; next_written < written.size() && written[next_written] < at; ++next_written)
        read_position(written[next_written]);
      if (next_written < written.size() && written[next_written] == at) ++next_written;
      read_position(at);
    }
    for (; next_written < written.size(); ++next_written) read_position(written[next_written]);
  } else {
    for (std::size_t at = 0; at < cells; ++at) read_position(at);
  }
  view_taken_.swap(next_view_taken_);
  view_units_written_.remember(campaign()->unit_map(), unit_map.writes());
  view_resources_written_.remember(campaign()->resource_map(), resource_map.writes());

  if (in_full) {
    fog_cells_.assign(cells, 0);
    raise_fog_cells(true);
  } else {
    fog_cells_.swap(ai_view_cells_);
    if (!changed.empty()) patch_ai_view(changed, before);
  }
  ai_view_cells_.swap(fog_cells_);
  ai_view_tiles_ = tiles;
  ai_view_width_ = w;
  ai_view_height_ = h;
  ai_view_viewer_ = viewer;
  ai_view_valid_ = true;
}

void FOG_OF_WAR_CALCULATIONS::patch_ai_view(const std::vector<std::size_t>& changed,
                                            const std::vector<VIEW_INPUT>& before) {
  const std::int32_t w = map_width();
  const std::int32_t h = map_height();
  const std::int32_t viewer = other_side();
  const std::vector<VIEW_INPUT>& now = ai_view_inputs_;
  view_dirty_.assign(fog_cells_.size(), 0);
  std::vector<REACH> reaches;
  for (std::size_t i = 0; i < changed.size(); ++i) {
    const std::size_t at = changed[i];
    const auto x = static_cast<std::int32_t>(at % static_cast<std::size_t>(w));
    const auto y = static_cast<std::int32_t>(at / static_cast<std::size_t>(w));
    view_dirty_[at] = 1;
    for (std::int32_t d = 0; d < 8; ++d) {
      const hex::OFFSET& o = hex::offset(x, d);
      if (hex::on_map(x + o.dx, y + o.dy, w, h))
        view_dirty_[static_cast<std::size_t>(y + o.dy) * static_cast<std::size_t>(w) +
                    static_cast<std::size_t>(x + o.dx)] = 1;
    }
    for (const std::int32_t range : {before[i].range, now[at].range})
      if (range > 0)
        for (const SPOTTED_TILE& reached : spotting_fill(w, h, x, y, range))
          view_dirty_[static_cast<std::size_t>(reached.y) * static_cast<std::size_t>(w) +
                      static_cast<std::size_t>(reached.x)] = 1;
    reaches.push_back(reach_of(x, y, std::max({before[i].range, now[at].range, 0}) + 1));
  }

  // Each marked position starts again from what stands on it.
  for (std::size_t at = 0; at < fog_cells_.size(); ++at) {
    if (view_dirty_[at] == 0) continue;
    const VIEW_INPUT& input = now[at];
    std::int32_t value = fog_hidden;
    if (input.kind != 0 && input.alignment == viewer) value = fog_revealed;
    fog_cells_[at] = value;
  }
  // Then every spotter that can reach one raises it.
  viewer_adjacency_.assign(fog_cells_.size(), 0);
  for (const std::size_t at : view_spotters_) {
    const auto x = static_cast<std::int32_t>(at % static_cast<std::size_t>(w));
    const auto y = static_cast<std::int32_t>(at / static_cast<std::size_t>(w));
    const VIEW_INPUT& input = now[at];
    const REACH reach = reach_of(x, y, input.range);
    if (std::none_of(reaches.begin(), reaches.end(), [&](const REACH& r) { return r.meets(reach); })) continue;
    raise_spotted_by(x, y, {input.range, input.half_range_at_sea != 0}, true, &view_dirty_);
  }
}

}  // namespace qv7
