#include "game/multiplayer/written_cells.hpp"

#include <algorithm>
#include <iterator>

#include "common/core/map.hpp"
#include "common/core/write_count.hpp"
#include "common/model/campaign.hpp"
#include "common/model/resource.hpp"
#include "common/model/terrain.hpp"
#include "common/model/tile.hpp"
#include "common/model/unit.hpp"

namespace qv7::game {

std::array<WRITTEN_CELLS::LAYER_MARK, WRITTEN_CELLS::layer_count> WRITTEN_CELLS::marks(const CAMPAIGN& c) const {
  const auto mark = [](const auto& map) {
    return map ? LAYER_MARK{map, map->writes().count(), &map->writes()} : LAYER_MARK{};
  };
  return {mark(c.tile_map()),     mark(c.terrain_map()), mark(c.river_map()),  mark(c.resource_map()),
          mark(c.unit_map()),     mark(c.control_map()), mark(c.weather_map())};
}

void WRITTEN_CELLS::forget() {
  known_ = false;
  layers_ = {};
  tile_cells_.clear();
  held_.clear();
}

void WRITTEN_CELLS::index_cell(const CAMPAIGN& c, std::size_t cell) {
  if (const TILE* tile = c.tile_map()->cells()[cell].get()) tile_cells_[static_cast<const GAME_OBJECT*>(tile)] = cell;
  const bool holds = c.unit_map()->cells()[cell] || c.resource_map()->cells()[cell];
  const auto at = std::lower_bound(held_.begin(), held_.end(), cell);
  const bool held = at != held_.end() && *at == cell;
  if (holds && !held) held_.insert(at, cell);
  if (!holds && held) held_.erase(at);
}

void WRITTEN_CELLS::index_all(const CAMPAIGN& c) {
  tile_cells_.clear();
  held_.clear();
  for (std::size_t cell = 0; cell < c.tile_map()->cells().size(); ++cell) {
    if (const TILE* tile = c.tile_map()->cells()[cell].get()) tile_cells_[static_cast<const GAME_OBJECT*>(tile)] = cell;
    if (c.unit_map()->cells()[cell] || c.resource_map()->cells()[cell]) held_.push_back(cell);
  }
}

bool WRITTEN_CELLS::since_last(const CAMPAIGN& c, std::vector<std::size_t>& cells) {
  cells.clear();
  const std::array<LAYER_MARK, layer_count> now = marks(c);
  const std::uint64_t object_writes = OBJECT_WRITES::named_count();
  bool every = !known_;
  std::vector<std::size_t>& written = written_;
  written.clear();
  for (std::size_t layer = 0; layer < layer_count && !every; ++layer) {
    if (!now[layer].map || now[layer].map != layers_[layer].map || now[layer].writes < layers_[layer].writes) {
      every = true;
      break;
    }
    for (std::uint64_t n = layers_[layer].writes; n < now[layer].writes && !every; ++n) {
      const std::int32_t cell = now[layer].journal->cell_of(n);
      if (cell == WRITE_JOURNAL::every_cell)
        every = true;
      else
        written.push_back(static_cast<std::size_t>(cell));
    }
  }
  for (std::uint64_t n = object_writes_; n < object_writes && !every; ++n) {
    const void* object = OBJECT_WRITES::named_object_of(n);
    if (object == OBJECT_WRITES::unknown_object()) {
      every = true;
    } else {
      // Objects of other campaigns are noted too, and are none of these cells.
      const auto at = tile_cells_.find(static_cast<const GAME_OBJECT*>(object));
      if (at != tile_cells_.end()) written.push_back(at->second);
    }
  }
  layers_ = now;
  object_writes_ = object_writes;
  known_ = true;
  if (every) {
    index_all(c);
    return false;
  }
  for (const std::size_t cell : written) index_cell(c, cell);
  std::sort(written.begin(), written.end());
  written.erase(std::unique(written.begin(), written.end()), written.end());
  std::set_union(written.begin(), written.end(), held_.begin(), held_.end(), std::back_inserter(cells));
  return true;
}

}  // namespace qv7::game
