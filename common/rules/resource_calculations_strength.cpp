/*
 * Works out a resource's next strength from plain values passed in, without reading the campaign.
 * The connected and cut-off steps each raise it by at most one towards a cap, and both take the
 * cap for occupied ground from the same efficiency formula.
 */
#include <cmath>

#include "common/core/numeric.hpp"
#include "common/rules/resource_calculations.hpp"

namespace qv7 {

// An efficiency of 50 gives floor(2.5) + 1 = 3, and 0 still gives 1.
std::int32_t RESOURCE_CALCULATIONS::occupied_resource_cap(std::int32_t efficiency) {
  return floor_to_int(static_cast<double>(efficiency * 5) * 0.01) + 1;
}

std::int32_t RESOURCE_CALCULATIONS::connected_resource_cap(bool fortress, bool occupied,
                                                           std::int32_t efficiency) {
  if (!occupied) return fortress ? 5 : 10;
  return fortress ? occupied_resource_cap(efficiency) : efficiency / 10;
}

std::int32_t RESOURCE_CALCULATIONS::connected_resource_strength(std::int32_t strength,
                                                                bool fortress, bool occupied,
                                                                std::int32_t efficiency,
                                                                bool friendly) {
  const std::int32_t cap = connected_resource_cap(fortress, occupied, efficiency);
  // Growth needs a friendly controller. Above the cap, occupied resources drop at once: at
  // efficiency 60, 9 becomes 6.
  if (strength >= 0 && strength < cap) return friendly ? strength + 1 : strength;
  return occupied ? cap : strength;
}

std::int32_t RESOURCE_CALCULATIONS::non_connected_resource_strength(std::int32_t strength,
                                                                    bool neutral_controlled,
                                                                    bool occupied,
                                                                    std::int32_t efficiency,
                                                                    bool friendly) {
  if (neutral_controlled || !occupied) {
    // Neutral control grows without the friendly flag; a strength of 8 falls straight to 5.
    if (strength >= 0 && strength < 5) return neutral_controlled || friendly ? strength + 1 : strength;
    return 5;
  }
  const std::int32_t cap = occupied_resource_cap(efficiency);
  if (strength >= 0 && strength < cap) return friendly ? strength + 1 : strength;
  return cap;
}

}  // namespace qv7
