#pragma once
// Military strength and country figures.
//
// The arithmetic of production points is kept in static routines on plain
// values; the routines that scan the campaign add up their results.

#include <cstdint>

#include "common/rules/fog_of_war_calculations.hpp"

namespace qv7 {

class MILITARY_AND_COUNTRY_CALCULATIONS : public FOG_OF_WAR_CALCULATIONS {
 public:
  // Production of one resource of production value v at strength s for its
  // controller. A major-power owner's activation a, industrial modifier im and
  // industrial technology (level, percentage per level) scale it; any other
  // owner yields v x s. Evaluated in double precision, kept as a float.
  static float resource_production_share(bool major_owner, std::int32_t v, std::int32_t s,
                                         std::int32_t a, std::int32_t im,
                                         std::int32_t it_level, std::int32_t it_percentage);
  // The share of the per-owner count: as above without the technology term.
  static float owner_resource_production_share(bool major_owner, std::int32_t v,
                                               std::int32_t s, std::int32_t a,
                                               std::int32_t im);
  // Days of production a seasonal economy credits in a turn of the given date:
  // 28 in winter, 14 in spring and autumn, 7 in summer.
  static std::int32_t seasonal_production_days(std::int32_t month, std::int32_t day);
  // The income e scaled by the economy: by the season's days or the turn
  // length over the normalization period when normalized. A normalization
  // period of 0 leaves the income as it is instead of dividing by zero.
  static float economy_adjusted_production(float e, bool seasonal, bool normalized,
                                           std::int32_t turn_length,
                                           std::int32_t normalization_period,
                                           std::int32_t month, std::int32_t day);
  // The computer opponent's income raised by a tenth per difficulty level.
  static float difficulty_adjusted_production(float p, std::int32_t difficulty);

  // What a resource of production value v adds to its owner's surrender worth,
  // whatever its strength.
  static std::int32_t resource_surrender_worth(std::int32_t v);
  // What a unit adds to its owner's surrender worth.
  static std::int32_t unit_surrender_worth(std::int32_t cost, std::int32_t strength);
  // The plunder of a country of the given maximum surrender worth for the draw
  // r (150 to 200): raised by a quarter per difficulty level for the computer
  // on move, lowered so against a human playing the computer, unchanged in a
  // game between humans.
  static std::int32_t plunder_amount(std::int32_t r, std::int32_t maximum_surrender_mpp,
                                     bool ai, bool computer_on_move, std::int32_t difficulty);
};

}  // namespace qv7
