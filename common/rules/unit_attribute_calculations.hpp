#pragma once
// Action points, morale, readiness, entrenchment and reinforcement of units.

#include <cstdint>

#include "common/rules/unit_movement_calculations.hpp"

namespace qv7 {

class UNIT_ATTRIBUTE_CALCULATIONS : public UNIT_MOVEMENT_CALCULATIONS {
 public:
  UNIT_ATTRIBUTE_CALCULATIONS();
  ~UNIT_ATTRIBUTE_CALCULATIONS() override;
  // ---- Action points ----------------------------------------------------------

  void calculate_axis_action_points();
  void calculate_allied_action_points();
  void calculate_unit_action_points(std::int32_t country_id);
  void calculate_axis_action_points_after_weather_flag_change();
  void calculate_allied_action_points_after_weather_flag_change();
  void calculate_unit_action_points_after_weather_flag_change(std::int32_t country_id);

  // ---- Morale and readiness ---------------------------------------------------

  float calculate_individual_unit_morale(const ref<UNIT>& unit);
  void calculate_unit_morale();
  void calculate_initial_unit_morale();
  float calculate_unit_readiness(const ref<UNIT>& unit, const ref<MAP_POSITION>& position);

  // ---- Entrenchment -------------------------------------------------------------

  void calculate_axis_entrenchment();
  void calculate_allied_entrenchment();
  void calculate_unit_entrenchment(std::int32_t country_id);

  // ---- Reinforcement -------------------------------------------------------------

  std::int32_t calculate_reinforcement_cost(std::int32_t points, const ref<UNIT>& unit);
  std::int32_t calculate_elite_reinforcement_cost(std::int32_t points, const ref<UNIT>& unit);
  std::int32_t calculate_max_reinforcement_value(const ref<UNIT>& unit);
  std::int32_t calculate_max_elite_reinforcement_value(const ref<UNIT>& unit);
  std::int32_t calculate_max_reinforcement_points(const ref<MAP_POSITION>& position);
  std::int32_t calculate_max_elite_reinforcement_points(const ref<MAP_POSITION>& position);
  float calculate_experience_point_loss(const ref<UNIT>& unit, std::int32_t points);

 private:
  // The turn's allowance by supply (and amphibious research), before mud.
  std::int32_t supplied_action_points(const UNIT& unit);
  // Halves the just-written points in mud and raises them to at least 1.
  void apply_mud_and_minimum(UNIT& unit, std::int32_t x, std::int32_t y);
  bool encircled_in_city(const ref<MAP_POSITION>& position);

 protected:
  // Readiness with the parent headquarters' rating and experience values
  // already known (only land units other than headquarters read them), for
  // callers that look the headquarters up through an index of their own.
  static float readiness_with_parent_values(const UNIT& unit, float parent_rating, float parent_experience);
};

}  // namespace qv7
