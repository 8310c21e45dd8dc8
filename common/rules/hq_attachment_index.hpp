#pragma once
// HQ_ATTACHMENT_INDEX: the parent headquarters of every map cell, per
// country, and the cells every headquarters has attached, derived from the
// unit map and the headquarters' attached-unit lists. It gives the whole-map
// scan's very answer in constant time: of the headquarters of the country
// whose list holds the cell, the one in the lowest column, then the lowest
// row. The country is read from the headquarters when asked, so a change of
// owner needs no update.
//
// It is never stored and holds nothing of its own. Before answering it
// compares the unit map's write count and the count of writes of watched
// lists (it watches every list it reads) with those it last saw: a few unit
// map writes are caught up by reading their cells again, more by reading the
// cells whose unit is not the one it read, a changed list by reading that
// list again. Entries of the lists are taken as values: a position is
// replaced in a list, never changed in place.

#include <cstdint>
#include <vector>

#include "common/core/any.hpp"
#include "common/core/linked_list.hpp"
#include "common/core/map.hpp"

namespace qv7 {

class HQ;
class UNIT;
class MAP_POSITION;

class HQ_ATTACHMENT_INDEX {
 public:
  // Brings the index up to date with the unit map. False when it cannot
  // answer for this map because a headquarters on it has no attached list;
  // the caller then scans, which reports the fault.
  bool follow(const ref<MAP<ref<UNIT>>>& units);
  // The linear cell (y * width + x) of the parent headquarters of the cell
  // for the country; -1 for none. The cell must lie on the map.
  std::int32_t parent_cell(std::int32_t cell, std::int32_t country_id) const;
  // The cells the list of the headquarters on hq_cell holds, on the map,
  // each once, in the order of their first entry; empty for a cell without
  // a headquarters.
  const std::vector<std::int32_t>& attached_cells(std::int32_t hq_cell) const;

 private:
  using POSITION_LIST = LINKED_LIST<ref<MAP_POSITION>>;
  // A headquarters standing on the map, with the list it was read from.
  struct SOURCE {
    std::int32_t cell = 0;
    const HQ* hq = nullptr;
    ref<POSITION_LIST> list;
    std::uint64_t list_writes = 0;
    std::vector<std::int32_t> attached;
  };

  void rebuild();
  void read_cell(std::int32_t cell);
  void read_changed_cells();
  void add_source(std::int32_t cell, const HQ& hq);
  void drop_source(std::int32_t cell);
  void read_list(SOURCE& source);
  void drop_claims(const SOURCE& source);
  // Scan order of a headquarters cell: column first, then row.
  std::int32_t scan_key(std::int32_t cell) const { return (cell % width_) * height_ + cell / width_; }

  ref<MAP<ref<UNIT>>> units_;
  std::int32_t width_ = 0;
  std::int32_t height_ = 0;
  std::uint64_t map_writes_ = 0;
  std::uint64_t watched_writes_ = 0;
  std::int32_t listless_ = 0;
  std::vector<SOURCE> sources_;
  // Per cell: the index in sources_ of the headquarters on it, or -1.
  std::vector<std::int32_t> source_of_cell_;
  // Per cell: the cells of the headquarters whose lists hold it, in scan order.
  std::vector<std::vector<std::int32_t>> claims_;
  // Per cell: the unit as last read. Held, so that a unit made since at the
  // address of one gone is never taken for it.
  std::vector<ref<UNIT>> read_units_;
};

}  // namespace qv7
