#pragma once
// Strength of resources and their connection to capitals and industrial
// centres.

#include <cstdint>

#include "common/rules/unit_supply_calculations.hpp"

namespace qv7 {

class RESOURCE_CALCULATIONS : public UNIT_SUPPLY_CALCULATIONS {
 public:
  // Cap of a resource on an occupied tile whose owner has the occupational
  // efficiency e (a percentage): e x 5 / 100 rounded down, plus 1.
  static std::int32_t occupied_resource_cap(std::int32_t efficiency);
  // Cap of a resource connected to a capital or industrial centre.
  static std::int32_t connected_resource_cap(bool fortress, bool occupied,
                                             std::int32_t efficiency);
  // New strength of a connected resource of strength s: one more below its
  // cap when friendly; on an occupied tile a strength outside 0 to the cap is
  // set to the cap, elsewhere it is left alone.
  static std::int32_t connected_resource_strength(std::int32_t strength, bool fortress,
                                                  bool occupied, std::int32_t efficiency,
                                                  bool friendly);
  // New strength of a resource no connection reached: the cap is 5, or the
  // occupied cap on an occupied tile that no neutral holds; one more below
  // the cap when it may grow, set to the cap when outside 0 to the cap.
  static std::int32_t non_connected_resource_strength(std::int32_t strength,
                                                      bool neutral_controlled, bool occupied,
                                                      std::int32_t efficiency, bool friendly);
};

}  // namespace qv7
