/*
 * Keeps a flat copy of three map layers in step with them by comparing write counts. cells()
 * chooses among returning the copy untouched, reading only the written cells again, and a whole
 * copy(); both kinds of reading end in remember_writes(), which sets the point the next comparison
 * starts from. read_cell() renews a cell's values and its object pointers together, so that a
 * later write to an object can be traced back to its cell. The vector handed out is the member
 * itself, and the next call may change it.
 */
#include "common/rules/ground_cells.hpp"

#include "common/core/failure.hpp"
#include "common/core/write_count.hpp"
#include "common/model/campaign.hpp"
#include "common/model/terrain.hpp"
#include "common/model/tile.hpp"
#include "common/rules/layer_cells.hpp"

namespace qv7 {

void GROUND_CELLS::fail_missing_tile(const char* missing) { throw FAILURE(missing); }

// The three flags tell a missing object from one whose attributes are 0: a river with edge id 0
// still sets river. Of a river only the edges are taken, of a terrain only the cost.
GROUND_CELLS::CELL GROUND_CELLS::read(const TILE* tile, const TERRAIN* terrain, const TERRAIN* river) {
  CELL cell;
  if (tile != nullptr) {
    cell.tile = true;
    cell.tile_cost = tile->movement_cost();
    cell.type_id = tile->type_id();
    cell.country_id = tile->country_id();
    cell.control_id = tile->control_id();
    cell.edge_id = tile->edge_id();
  }
  if (terrain != nullptr) {
    cell.terrain = true;
    cell.terrain_cost = terrain->movement_cost();
  }
  if (river != nullptr) {
    cell.river = true;
    cell.river_edges = river->edge_id();
  }
  return cell;
}

namespace {

// Converting to the base first gives the address of the GAME_OBJECT part, which may differ from
// that of the derived object. Once they are void pointers, addresses match only if all were taken
// this way.
const void* object_part(const GAME_OBJECT* object) { return object; }

}  // namespace

// Compares identity, not content. The members hold references to the objects they are compared
// with, so no new object can turn up at one of those addresses. Before the first copy campaign_ is
// null and nothing matches.
bool GROUND_CELLS::same_layers(const CAMPAIGN& campaign, std::int32_t width, std::int32_t height) const {
  return campaign_.get() == &campaign && width_ == width && height_ == height && tiles_ == campaign.tile_map() &&
         terrain_ == campaign.terrain_map() && rivers_ == campaign.river_map();
}

// Dereferences the three layers, so same_layers() must have held first. The object count is not
// tied to these layers: a write to an object elsewhere also makes this false, and written_cells()
// then finds no cell for it.
bool GROUND_CELLS::unwritten() const {
  return object_writes_ == OBJECT_WRITES::count() && tile_writes_ == tiles_->writes().count() &&
         terrain_writes_ == terrain_->writes().count() && river_writes_ == rivers_->writes().count();
}

// Must follow the reading of the cells; moving the counts on without reading would lose the writes
// in between.
void GROUND_CELLS::remember_writes() {
  tiles_written_.remember(tiles_, tiles_->writes());
  terrain_written_.remember(terrain_, terrain_->writes());
  rivers_written_.remember(rivers_, rivers_->writes());
  tile_writes_ = tiles_->writes().count();
  terrain_writes_ = terrain_->writes().count();
  river_writes_ = rivers_->writes().count();
  object_writes_ = OBJECT_WRITES::count();
}

void GROUND_CELLS::read_cell(std::size_t cell) {
  const TILE* tile = tiles_->cells()[cell].get();
  const TERRAIN* terrain = terrain_->cells()[cell].get();
  const TERRAIN* river = rivers_->cells()[cell].get();
  cells_[cell] = read(tile, terrain, river);
  set_objects(cell, {object_part(tile), object_part(terrain), object_part(river)});
}

void GROUND_CELLS::set_objects(std::size_t cell, const CELL_OBJECTS& objects) {
  CELL_OBJECTS& held = objects_[cell];
  if (objects_indexed_) {
    const auto holds = [](const CELL_OBJECTS& slots, const void* object) {
      return slots[0] == object || slots[1] == object || slots[2] == object;
    };
    const auto at = static_cast<std::int32_t>(cell);
    // An entry marked shared_object is not erased here, even when only one cell still holds the
    // object. With an object in cells 4 and 9 the entry is -1; after cell 4 lets go it stays -1,
    // and the next write to the object costs a whole copy instead of missing a cell.
    for (const void* gone : held)
      if (gone != nullptr && !holds(objects, gone))
        if (const auto found = object_cells_.find(gone); found != object_cells_.end() && found->second == at)
          object_cells_.erase(found);
    for (const void* come : objects)
      if (come != nullptr && !holds(held, come))
        if (const auto [found, added] = object_cells_.try_emplace(come, at); !added && found->second != at)
          found->second = shared_object;
  }
  // Comes last because both loops compare the new objects with the old ones.
  held = objects;
}

void GROUND_CELLS::index_objects() {
  object_cells_.clear();
  object_cells_.reserve(objects_.size() * 2);
  // An object found twice in one cell keeps that cell's number; only a second cell turns the entry
  // into shared_object.
  for (std::size_t cell = 0; cell < objects_.size(); ++cell)
    for (const void* object : objects_[cell])
      if (object != nullptr)
        if (const auto [found, added] = object_cells_.try_emplace(object, static_cast<std::int32_t>(cell));
            !added && found->second != static_cast<std::int32_t>(cell))
          found->second = shared_object;
  objects_indexed_ = true;
}

// Only appends, and may name a cell more than once. On false the list can be partly filled and
// must not be used.
bool GROUND_CELLS::written_cells(std::vector<std::size_t>& cells) {
  if (!tiles_written_.since(tiles_.get(), tiles_->writes(), cells) ||
      !terrain_written_.since(terrain_.get(), terrain_->writes(), cells) ||
      !rivers_written_.since(rivers_.get(), rivers_->writes(), cells))
    return false;
  const std::uint64_t now = OBJECT_WRITES::count();
  // With object_writes_ at 10 and a count of 12, entries 10 and 11 are looked up.
  for (std::uint64_t n = object_writes_; n < now; ++n) {
    const void* object = OBJECT_WRITES::object_of(n);
    if (object == OBJECT_WRITES::unknown_object()) return false;
    if (object == nullptr) continue;  // a new object, in no layer yet
    // The index describes the objects as last read. One placed in a layer since then is not found,
    // but the write that placed it is in that layer's journal, which has already named the cell.
    if (!objects_indexed_) index_objects();
    const auto found = object_cells_.find(object);
    if (found == object_cells_.end()) continue;  // an object of no layer read here
    if (found->second == shared_object) return false;
    cells.push_back(static_cast<std::size_t>(found->second));
  }
  return true;
}

void GROUND_CELLS::copy(const ref<CAMPAIGN>& campaign, std::int32_t width, std::int32_t height) {
  const CAMPAIGN& c = must(campaign);
  // All three layers pass through layer_cells() before a member changes, so a failure raised there
  // leaves the previous copy as it was.
  const std::size_t size = layer_cells(c.tile_map(), width, height).size();
  layer_cells(c.terrain_map(), width, height);
  layer_cells(c.river_map(), width, height);
  if (!same_layers(c, width, height)) {
    // Other layers: nothing read from the last ones is of use.
    campaign_ = campaign;
    tiles_ = c.tile_map();
    terrain_ = c.terrain_map();
    rivers_ = c.river_map();
    width_ = width;
    height_ = height;
    object_cells_.clear();
    objects_indexed_ = false;
    objects_.assign(size, CELL_OBJECTS{});
    cells_.resize(size);
  }
  for (std::size_t i = 0; i < size; ++i) read_cell(i);
  remember_writes();
}

const std::vector<GROUND_CELLS::CELL>& GROUND_CELLS::cells(const ref<CAMPAIGN>& campaign, std::int32_t width,
                                                           std::int32_t height) {
  if (!same_layers(must(campaign), width, height)) {
    copy(campaign, width, height);
  } else if (!unwritten()) {
    written_.clear();
    if (written_cells(written_)) {
      // Cells are read as they stand now, so a repeated cell costs time but changes nothing.
      for (const std::size_t cell : written_) read_cell(cell);
      remember_writes();
    } else {
      copy(campaign, width, height);
    }
  }
  return cells_;
}

}  // namespace qv7
