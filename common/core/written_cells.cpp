/*
 * Replays the journal entries from the remembered write count up to the present one, so a reader
 * refreshes only the cells they name.
 */
#include "common/core/written_cells.hpp"

namespace qv7 {

bool WRITTEN_CELLS::since(const void* layer, const WRITE_JOURNAL& journal, std::vector<std::size_t>& cells) const {
  if (layer == nullptr || layer != address_ || layer_.expired() || journal.count() < writes_) return false;
  for (std::uint64_t n = writes_; n < journal.count(); ++n) {
    const std::int32_t cell = journal.cell_of(n);
    // Cells pushed before this entry stay in the vector, so after false its contents are
    // incomplete.
    if (cell == WRITE_JOURNAL::every_cell) return false;
    cells.push_back(static_cast<std::size_t>(cell));
  }
  return true;
}

void WRITTEN_CELLS::remember(const std::shared_ptr<const void>& layer, const WRITE_JOURNAL& journal) {
  layer_ = layer;
  address_ = layer.get();
  writes_ = journal.count();
}

}  // namespace qv7
