#pragma once
// Military strength and country figures.
//
// The arithmetic of production points is kept in static routines on plain
// values; the routines that scan the campaign add up their results.

#include <cstdint>
#include <vector>

#include "common/rules/fog_of_war_calculations.hpp"

namespace qv7 {

class MILITARY_AND_COUNTRY_CALCULATIONS : public FOG_OF_WAR_CALCULATIONS {
 public:
  MILITARY_AND_COUNTRY_CALCULATIONS();
  ~MILITARY_AND_COUNTRY_CALCULATIONS() override;
  // ---- Production points ----------------------------------------------------

  // Major power country_id's income for the turn from the resources it
  // controls, less the production of minor countries that convoys carry to
  // its side.
  float calculate_military_production_points(std::int32_t country_id);
  // The income that controller_id draws from the resources owned by
  // owner_id.
  float calculate_military_production_points_from_country(std::int32_t owner_id, std::int32_t controller_id);
  // Adds the turn's income to every major power of the side.
  void calculate_allied_military_production_points();
  void calculate_axis_military_production_points();

  // ---- Surrender, liberation and plunder ------------------------------------

  // The maximum surrender worth of countries 1 to 45 is kept in their id
  // attribute; a new game starts it at 0 and it only rises.
  void reset_maximum_surrender_mpp();
  void calculate_maximum_surrender_mpp();
  // The countries whose first capital, on their own land, another side holds
  // (surrender), or their own side holds again after they surrendered
  // (liberation), in increasing id order; a neutral holder does neither.
  ref<LINKED_LIST<std::int32_t>> calculate_country_surrender_list();
  ref<LINKED_LIST<std::int32_t>> calculate_country_liberation_list();
  // The units of the country on the map that move on land (air units
  // included); with home_only just those on its own land.
  std::int32_t calculate_number_of_land_units(std::int32_t country_id, bool home_only);
  // The production points the side to move plunders from the surrendering
  // country: one draw of 150 to 200 percent of its maximum surrender worth,
  // adjusted for the computer opponent's difficulty.
  std::int32_t calculate_random_plundering_amount(std::int32_t country_id);

  // ---- Military strength and resource counts ------------------------------

  // A new record per major power of the side in military_strength_info_array,
  // counting the units each controls that the side to move can see.
  void calculate_axis_military_strength();
  void calculate_allied_military_strength();
  void calculate_military_strength_by_control(std::int32_t country_id);
  // A new record per major power of the side in resource_info_array,
  // counting the resources on the tiles each controls.
  void calculate_number_of_axis_resources();
  void calculate_number_of_allied_resources();
  void calculate_number_of_resources_by_control(std::int32_t country_id);
  // A new record for the country, counting the resources on its own land.
  void calculate_number_of_resources(std::int32_t country_id);
  void calculate_number_of_resources_by_country(std::int32_t country_id);

  // ---- Production and worth values ------------------------------------------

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

 private:
  // The summed shares of the producing resources controlled by
  // controller_id (and owned by owner_id when given), scaled by the economy.
  float production_of_controlled_resources(std::int32_t controller_id, std::int32_t owner_id, bool owner_share);
  void collect_military_production_points(std::int32_t alignment, bool computer_plays);
  ref<LINKED_LIST<std::int32_t>> capital_holder_list(bool liberation);
  void count_military_strength(std::int32_t alignment);
  void count_resources(std::int32_t alignment);
  // Adds the resources on tiles whose controller (owner when by_owner) is
  // country_id to its record.
  void count_resources_of(std::int32_t country_id, bool by_owner);

  // Surrender worth per country while it is summed.
  std::vector<std::int32_t> surrender_worth_;
};

}  // namespace qv7
