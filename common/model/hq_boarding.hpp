#pragma once
// A headquarters that boards a ship commands nobody while at sea: the units
// attached to it stay ashore, where the next supply fill may attach them
// again, as nothing could keep its list in step with them meanwhile (a unit
// that moves looks for its headquarters on the map).

#include "common/core/linked_list.hpp"
#include "common/model/hq.hpp"
#include "common/model/map_position.hpp"
#include "common/model/unit.hpp"

namespace qv7 {

inline void forget_attachments_of_boarding_hq(UNIT& unit) {
  if (auto* hq = dynamic_cast<HQ*>(&unit); hq != nullptr && hq->attached_unit_list())
    hq->attached_unit_list()->wipe_out();
}

}  // namespace qv7
