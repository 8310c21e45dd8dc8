/*
 * Compares write counts with those kept at the previous call and turns the writes in between into
 * cell numbers. Layer journals give cells directly, while writes to objects give addresses that
 * object_cells_ translates. since_last drives this: it collects the written cells, indexes them
 * again so that the next call can translate, and merges in the cells of always_. When a write
 * cannot be traced to one cell, it indexes the whole map and returns false.
 */
#include "game/multiplayer/written_cells.hpp"

#include <algorithm>
#include <iterator>

#include "common/core/map.hpp"
#include "common/core/write_count.hpp"
#include "common/model/campaign.hpp"
#include "common/model/hq.hpp"
#include "common/model/resource.hpp"
#include "common/model/terrain.hpp"
#include "common/model/tile.hpp"
#include "common/model/transport.hpp"
#include "common/model/unit.hpp"

namespace qv7::game {

namespace {

// Whether the cell holds the object as its tile, unit, cargo or resource.
bool holds(const CAMPAIGN& c, std::size_t cell, const GAME_OBJECT* object) {
  const UNIT* unit = c.unit_map()->cells()[cell].get();
  const TRANSPORT* transport = unit != nullptr ? unit->as_transport() : nullptr;
  // The object is not null here, since index_object returns first; a null one would match an empty
  // slot of these layers.
  return static_cast<const GAME_OBJECT*>(c.tile_map()->cells()[cell].get()) == object ||
         static_cast<const GAME_OBJECT*>(unit) == object ||
         static_cast<const GAME_OBJECT*>(c.resource_map()->cells()[cell].get()) == object ||
         (transport != nullptr && static_cast<const GAME_OBJECT*>(transport->unit().get()) == object);
}

}  // namespace

std::array<WRITTEN_CELLS::LAYER_MARK, WRITTEN_CELLS::layer_count> WRITTEN_CELLS::marks(const CAMPAIGN& c) const {
  const auto mark = [](const auto& map) {
    // A missing layer gets an empty mark, whose null map makes since_last count every cell as
    // written.
    return map ? LAYER_MARK{map, map->writes().count(), &map->writes()} : LAYER_MARK{};
  };
  return {mark(c.tile_map()),     mark(c.terrain_map()), mark(c.river_map()),  mark(c.resource_map()),
          mark(c.unit_map()),     mark(c.control_map()), mark(c.weather_map())};
}

void WRITTEN_CELLS::forget() {
  // The stored write counts may stay: while known_ is false no journal is read, and since_last
  // then stores fresh ones.
  known_ = false;
  shared_ = false;
  layers_ = {};
  object_cells_.clear();
  always_.clear();
}

void WRITTEN_CELLS::index_object(const CAMPAIGN& c, const GAME_OBJECT* object, std::size_t cell) {
  if (object == nullptr) return;
  const auto [at, added] = object_cells_.try_emplace(object, cell);
  if (added || at->second == cell) return;
  // A unit moved from cell 5 to cell 9 is no longer held by 5, so only its entry changes; if 5
  // still holds it, one entry cannot name both cells.
  if (holds(c, at->second, object)) shared_ = true;
  at->second = cell;
}

void WRITTEN_CELLS::index_cell(const CAMPAIGN& c, std::size_t cell) {
  const UNIT* unit = c.unit_map()->cells()[cell].get();
  const TRANSPORT* transport = unit != nullptr ? unit->as_transport() : nullptr;
  index_object(c, c.tile_map()->cells()[cell].get(), cell);
  index_object(c, unit, cell);
  index_object(c, c.resource_map()->cells()[cell].get(), cell);
  if (transport != nullptr) index_object(c, transport->unit().get(), cell);
  const bool always = transport != nullptr || dynamic_cast<const HQ*>(unit) != nullptr;
  // Keeps always_ sorted and free of duplicates, which the set_union in since_last relies on.
  const auto at = std::lower_bound(always_.begin(), always_.end(), cell);
  const bool kept = at != always_.end() && *at == cell;
  if (always && !kept) always_.insert(at, cell);
  if (!always && kept) always_.erase(at);
}

void WRITTEN_CELLS::index_all(const CAMPAIGN& c) {
  object_cells_.clear();
  always_.clear();
  shared_ = false;
  for (std::size_t cell = 0; cell < c.tile_map()->cells().size(); ++cell) index_cell(c, cell);
}

void WRITTEN_CELLS::add_cell_of(const void* object) {
  // Objects of other campaigns are noted too, and are none of these cells.
  const auto at = object_cells_.find(static_cast<const GAME_OBJECT*>(object));
  if (at != object_cells_.end()) written_.push_back(at->second);
}

bool WRITTEN_CELLS::since_last(const CAMPAIGN& c, std::vector<std::size_t>& cells) {
  cells.clear();
  const std::array<LAYER_MARK, layer_count> now = marks(c);
  const std::uint64_t object_writes = OBJECT_WRITES::named_count();
  const std::uint64_t held_writes = HELD_WRITES::count();
  bool every = !known_ || shared_;
  written_.clear();
  for (std::size_t layer = 0; layer < layer_count && !every; ++layer) {
    if (!now[layer].map || now[layer].map != layers_[layer].map || now[layer].writes < layers_[layer].writes) {
      every = true;
      break;
    }
    // With 40 writes stored and 43 now, writes 40, 41 and 42 are read.
    for (std::uint64_t n = layers_[layer].writes; n < now[layer].writes && !every; ++n) {
      const std::int32_t cell = now[layer].journal->cell_of(n);
      if (cell == WRITE_JOURNAL::every_cell)
        every = true;
      else
        written_.push_back(static_cast<std::size_t>(cell));
    }
  }
  const auto add_cells_of = [&](std::uint64_t from, std::uint64_t to, const void* (*object_of)(std::uint64_t)) {
    for (std::uint64_t n = from; n < to && !every; ++n) {
      const void* object = object_of(n);
      if (object == unknown_written_object())
        every = true;
      else
        add_cell_of(object);
    }
  };
  // Has to run before index_cell below: the index still gives each object's cell as of the last
  // call, and the unit layer's journal names the cell a unit has moved to since.
  add_cells_of(object_writes_, object_writes, &OBJECT_WRITES::named_object_of);
  add_cells_of(held_writes_, held_writes, &HELD_WRITES::object_of);
  layers_ = now;
  object_writes_ = object_writes;
  held_writes_ = held_writes;
  known_ = true;
  if (!every) {
    for (const std::size_t cell : written_) index_cell(c, cell);
    // A transport's cargo may have been written in place.
    for (const std::size_t cell : std::vector<std::size_t>(always_)) index_cell(c, cell);
    every = shared_;
  }
  if (every) {
    // Sets shared_ anew, so a duplicate still on the map makes the next call return false too;
    // cells stays empty.
    index_all(c);
    return false;
  }
  std::sort(written_.begin(), written_.end());
  written_.erase(std::unique(written_.begin(), written_.end()), written_.end());
  // Both inputs are sorted: written 12, 4, 12 becomes 4, 12, and with 7, 12 in always_ the result
  // is 4, 7, 12.
  std::set_union(written_.begin(), written_.end(), always_.begin(), always_.end(), std::back_inserter(cells));
  return true;
}

}  // namespace qv7::game
