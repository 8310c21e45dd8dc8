#pragma once
// Range fills, connection maps and path search graphs over the map.

#include "common/rules/game_engine.hpp"

namespace qv7 {

class PATH_AND_RANGE_CALCULATIONS : public GAME_ENGINE {
 public:
};

}  // namespace qv7
