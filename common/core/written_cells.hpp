#pragma once
// The cells of one map layer written between two reads of it, from the
// layer's write journal, so that an index over the layer reads again only
// those cells.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "common/core/write_count.hpp"

namespace qv7 {

class WRITTEN_CELLS {
 public:
  // Adds to cells the 0-based cells of the layer written since remember,
  // and answers true, when the layer is the one remembered and its journal
  // still names every one of those writes; otherwise answers false.
  bool since(const void* layer, const WRITE_JOURNAL& journal, std::vector<std::size_t>& cells) const;
  // Marks the layer as read up to its last write.
  void remember(const std::shared_ptr<const void>& layer, const WRITE_JOURNAL& journal);

 private:
  // The layer by address while it lives: a new layer at the same address is
  // not taken for it.
  std::weak_ptr<const void> layer_;
  const void* address_ = nullptr;
  std::uint64_t writes_ = 0;
};

}  // namespace qv7
