#pragma once
// The cold form of a benchmark of a remembered answer: one tile's controller
// written back unchanged before each question. The connection maps and the
// path weights count it as a write of the tiles they read, so each question
// works its answer out again, as after a move that takes a tile.
#include "common/core/map.hpp"
#include "common/model/campaign.hpp"
#include "common/model/tile.hpp"

namespace qv7::bench {

inline void write_a_tile(qv7::CAMPAIGN& campaign) {
  qv7::TILE& tile = *campaign.tile_map()->item_at(0, 0);
  tile.set_control_id(tile.control_id());
}

}  // namespace qv7::bench
