#pragma once
// WRITTEN_CELLS: the cells of a campaign's map that may read otherwise than
// when last asked, for a check that keeps what it found at each cell. The
// layers' write journals name the cells whose objects or values were
// replaced, and the object writes the tiles written in place; units and
// resources are written in place unseen, so their cells are always named.
// When the journals have forgotten a write, or a layer was replaced, every
// cell is.

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace qv7 {
class CAMPAIGN;
class GAME_OBJECT;
class WRITE_JOURNAL;
}  // namespace qv7

namespace qv7::game {

class WRITTEN_CELLS {
 public:
  // The cells since the last call, in row-major order (0-based linear
  // cells); false when every cell is to be read again.
  bool since_last(const CAMPAIGN& campaign, std::vector<std::size_t>& cells);
  void forget();

 private:
  static constexpr std::size_t layer_count = 7;
  struct LAYER_MARK {
    std::shared_ptr<const void> map;
    std::uint64_t writes = 0;
    const WRITE_JOURNAL* journal = nullptr;
  };
  std::array<LAYER_MARK, layer_count> marks(const CAMPAIGN& campaign) const;
  void index_all(const CAMPAIGN& campaign);
  void index_cell(const CAMPAIGN& campaign, std::size_t cell);

  bool known_ = false;
  std::array<LAYER_MARK, layer_count> layers_;
  std::uint64_t object_writes_ = 0;
  // The cell of each tile object; a tile no longer there names its old cell
  // at most, which is read again for nothing.
  std::unordered_map<const GAME_OBJECT*, std::size_t> tile_cells_;
  // The cells that hold a unit or a resource, in order.
  std::vector<std::size_t> held_;
  std::vector<std::size_t> written_;
};

}  // namespace qv7::game
