#include "common/rules/ground_cells.hpp"

#include "common/core/failure.hpp"
#include "common/core/write_count.hpp"
#include "common/model/campaign.hpp"
#include "common/model/terrain.hpp"
#include "common/model/tile.hpp"
#include "common/rules/layer_cells.hpp"

namespace qv7 {

void GROUND_CELLS::fail_missing_tile(const char* missing) { throw FAILURE(missing); }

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

bool GROUND_CELLS::current(const CAMPAIGN& campaign, std::int32_t width, std::int32_t height) const {
  return campaign_.get() == &campaign && width_ == width && height_ == height && tiles_ == campaign.tile_map() &&
         terrain_ == campaign.terrain_map() && rivers_ == campaign.river_map() &&
         object_writes_ == OBJECT_WRITES::count() && tile_writes_ == tiles_->writes().count() &&
         terrain_writes_ == terrain_->writes().count() && river_writes_ == rivers_->writes().count();
}

void GROUND_CELLS::copy(const ref<CAMPAIGN>& campaign, std::int32_t width, std::int32_t height) {
  const CAMPAIGN& c = must(campaign);
  const std::vector<ref<TILE>>& tiles = layer_cells(c.tile_map(), width, height);
  const std::vector<ref<TERRAIN>>& terrain = layer_cells(c.terrain_map(), width, height);
  const std::vector<ref<TERRAIN>>& rivers = layer_cells(c.river_map(), width, height);
  cells_.resize(tiles.size());
  for (std::size_t i = 0; i < cells_.size(); ++i) cells_[i] = read(tiles[i].get(), terrain[i].get(), rivers[i].get());
  campaign_ = campaign;
  tiles_ = c.tile_map();
  terrain_ = c.terrain_map();
  rivers_ = c.river_map();
  tile_writes_ = tiles_->writes().count();
  terrain_writes_ = terrain_->writes().count();
  river_writes_ = rivers_->writes().count();
  object_writes_ = OBJECT_WRITES::count();
  width_ = width;
  height_ = height;
}

const std::vector<GROUND_CELLS::CELL>& GROUND_CELLS::cells(const ref<CAMPAIGN>& campaign, std::int32_t width,
                                                           std::int32_t height) {
  if (!current(must(campaign), width, height)) copy(campaign, width, height);
  return cells_;
}

}  // namespace qv7
