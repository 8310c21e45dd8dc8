#pragma once
// GROUND_CELLS: what the tile, terrain and river layers hold at each cell,
// copied into one flat array for the inner loops of the movement fills, the
// path searches and the operate list. Those loops read a tile's costs, owner,
// controller, type and edges and the terrain and river on it for every
// neighbour they try; through the campaign, its maps and the shared objects
// that is a chain of dependent loads each time. The copy is made again
// whenever the campaign or one of its three maps is another object, one of
// the maps was written, or an attribute of a map object was (OBJECT_WRITES):
// between those the copy holds exactly what the layers hold.

#include <cstdint>
#include <vector>

#include "common/core/any.hpp"
#include "common/core/map.hpp"

namespace qv7 {

class CAMPAIGN;
class TERRAIN;
class TILE;

class GROUND_CELLS {
 public:
  struct CELL {
    // The tile's attributes; all 0 where the cell holds no tile.
    std::int32_t tile_cost = 0;
    std::int32_t type_id = 0;
    std::int32_t country_id = 0;
    std::int32_t control_id = 0;
    std::int32_t edge_id = 0;
    // The terrain's movement cost, 0 without terrain.
    std::int32_t terrain_cost = 0;
    // The river's edges, 0 without a river.
    std::int32_t river_edges = 0;
    bool tile = false;
    bool terrain = false;
    bool river = false;
  };

  // The cells of the campaign's layers, y * width + x, as they stand now.
  const std::vector<CELL>& cells(const ref<CAMPAIGN>& campaign, std::int32_t width, std::int32_t height);

  // A cell holding these objects (any of them may be missing).
  static CELL read(const TILE* tile, const TERRAIN* terrain, const TERRAIN* river);

  // The cell's tile as a look-up that must find one reads it: failing with
  // the look-up's own text where there is none.
  static const CELL& tile_cell(const CELL& cell, const char* missing = "No tile at the position") {
    if (!cell.tile) [[unlikely]]
      fail_missing_tile(missing);
    return cell;
  }

 private:
  // Out of line, so that the test above is inlined in the loops.
  [[noreturn]] static void fail_missing_tile(const char* missing);
  bool current(const CAMPAIGN& campaign, std::int32_t width, std::int32_t height) const;
  void copy(const ref<CAMPAIGN>& campaign, std::int32_t width, std::int32_t height);

  std::vector<CELL> cells_;
  ref<CAMPAIGN> campaign_;
  ref<MAP<ref<TILE>>> tiles_;
  ref<MAP<ref<TERRAIN>>> terrain_;
  ref<MAP<ref<TERRAIN>>> rivers_;
  std::uint64_t tile_writes_ = 0;
  std::uint64_t terrain_writes_ = 0;
  std::uint64_t river_writes_ = 0;
  std::uint64_t object_writes_ = 0;
  std::int32_t width_ = -1;
  std::int32_t height_ = -1;
};

}  // namespace qv7
