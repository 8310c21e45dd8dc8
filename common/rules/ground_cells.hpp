#pragma once
// GROUND_CELLS: what the tile, terrain and river layers hold at each cell,
// copied into one flat array for the inner loops of the movement fills, the
// path searches and the operate list. Those loops read a tile's costs, owner,
// controller, type and edges and the terrain and river on it for every
// neighbour they try; through the campaign, its maps and the shared objects
// that is a chain of dependent loads each time. The copy is made whole when
// the campaign or one of its three maps is another object; after a write of
// a map or of an attribute of a map object (OBJECT_WRITES) it reads again
// only the cells the maps' journals and the objects' journal name, and it
// is made whole when a journal has forgotten a write or names no object.
// Between those the copy holds exactly what the layers hold.

#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "common/core/any.hpp"
#include "common/core/map.hpp"
#include "common/core/written_cells.hpp"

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
  bool same_layers(const CAMPAIGN& campaign, std::int32_t width, std::int32_t height) const;
  bool unwritten() const;
  void copy(const ref<CAMPAIGN>& campaign, std::int32_t width, std::int32_t height);
  // Adds the cells written since the copy was last brought up to date;
  // false when a journal cannot name them all.
  bool written_cells(std::vector<std::size_t>& cells);
  void read_cell(std::size_t cell);
  void remember_writes();

  // The objects a cell was read from (their GAME_OBJECT parts): tile,
  // terrain, river.
  using CELL_OBJECTS = std::array<const void*, 3>;
  // The cell of each object the layers hold, or shared_object when more
  // than one cell holds it; made at the first object write that needs it,
  // then kept up as cells are read again.
  static constexpr std::int32_t shared_object = -1;
  void index_objects();
  void set_objects(std::size_t cell, const CELL_OBJECTS& objects);

  std::vector<CELL> cells_;
  std::vector<CELL_OBJECTS> objects_;
  std::unordered_map<const void*, std::int32_t> object_cells_;
  bool objects_indexed_ = false;
  std::vector<std::size_t> written_;
  ref<CAMPAIGN> campaign_;
  ref<MAP<ref<TILE>>> tiles_;
  ref<MAP<ref<TERRAIN>>> terrain_;
  ref<MAP<ref<TERRAIN>>> rivers_;
  WRITTEN_CELLS tiles_written_;
  WRITTEN_CELLS terrain_written_;
  WRITTEN_CELLS rivers_written_;
  std::uint64_t tile_writes_ = 0;
  std::uint64_t terrain_writes_ = 0;
  std::uint64_t river_writes_ = 0;
  std::uint64_t object_writes_ = 0;
  std::int32_t width_ = -1;
  std::int32_t height_ = -1;
};

}  // namespace qv7
