#pragma once
// WRITTEN_CELLS: the cells of a campaign's map that may read otherwise than
// when last asked, for a check that keeps what it found at each cell. The
// layers' write journals name the cells whose objects or values were
// replaced, the object writes the tiles written in place, and the held
// writes the units, cargoes and resources written in place. The cells of
// headquarters and transports are always named: a headquarters' check
// reads the cells of its attached units, and a cargo is written unseen
// (its transport's other checks read it). When the journals have forgotten
// a write, a write names no object, a layer was replaced or one object
// stands in two cells, every cell is.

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
  void index_object(const CAMPAIGN& campaign, const GAME_OBJECT* object, std::size_t cell);
  // Adds the cell of the object written, when it is one of these cells'.
  void add_cell_of(const void* object);

  bool known_ = false;
  // Set when one object was found in two cells.
  bool shared_ = false;
  std::array<LAYER_MARK, layer_count> layers_;
  std::uint64_t object_writes_ = 0;
  std::uint64_t held_writes_ = 0;
  // The cell of each tile, unit, cargo and resource object; an object no
  // longer there names its old cell at most, which is read again for
  // nothing.
  std::unordered_map<const GAME_OBJECT*, std::size_t> object_cells_;
  // The cells that hold a headquarters or a transport, in order.
  std::vector<std::size_t> always_;
  std::vector<std::size_t> written_;
};

}  // namespace qv7::game
