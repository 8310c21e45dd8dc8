#pragma once
// The computer opponent's threat picture and its choice of targets: the
// offensive and defensive power of every unit, the land, air and naval
// threat and defence around the places of the side to move, its units
// sorted by power, its threatened cities and ports, and the enemy that one
// of its units attacks.

#include <cstdint>
#include <vector>

#include "common/ai/ai_planning_calculations.hpp"

namespace qv7 {

class AI_COMBAT_CALCULATIONS : public AI_PLANNING_CALCULATIONS {
 public:
  AI_COMBAT_CALCULATIONS();
  ~AI_COMBAT_CALCULATIONS() override;
  // ---- Power maps -------------------------------------------------------------

  // Rebuild offensive_power_map (defensive_power_map) with the rating of
  // every counted unit: readiness / 10 * its o (d) value, plus its
  // experience and the computer's experience bonus.
  void calculate_offensive_power_map();
  void calculate_defensive_power_map();

  // ---- Sorted unit lists --------------------------------------------------------

  // The friendly units' positions, highest key first; equal keys keep scan
  // order.
  void calculate_sorted_offensive_land_unit_list();
  void calculate_sorted_defensive_land_unit_list();
  void calculate_sorted_offensive_naval_unit_list();
  void calculate_sorted_defensive_naval_unit_list();
  void calculate_sorted_amphibious_transport_list();

  // ---- Tactical maps ----------------------------------------------------------------

  // Each rebuilds its threat and defence map: enemy offensive and friendly
  // defensive power around the friendly places, each divided by its
  // distance. They read the power maps.
  void calculate_tactical_land_maps();
  void calculate_tactical_air_maps();
  void calculate_tactical_naval_maps();

  // ---- Threatened cities and ports ----------------------------------------------

  void calculate_sorted_threatened_city_by_land_list();
  void calculate_sorted_threatened_city_by_air_list();
  void calculate_sorted_threatened_city_by_naval_list();
  void calculate_sorted_threatened_port_by_land_list();
  void calculate_sorted_threatened_port_by_air_list();
  void calculate_sorted_threatened_port_by_naval_list();

  // ---- Rivers and strike areas ----------------------------------------------------

  // Whether an attack from attacker_position on the neighbouring
  // target_position crosses a river along the side between the two tiles.
  bool is_attack_across_a_river(const ref<MAP_POSITION>& attacker_position, const ref<MAP_POSITION>& target_position,
                                const ref<UNIT>& attacker);
  // The number of tiles around a tile within a square of half-width range:
  // 4 * range * (range + 1), held within the INTEGER range; 0 for a range
  // below 1.
  std::int32_t tile_strike_range_multiple(std::int32_t range);

  // ---- Target choice ------------------------------------------------------------

  // The candidate whose enemy the unit on attacker_position attacks, one of
  // the list's own positions, or Void; leaves the number of the step that
  // chose it in combat_mode (0 when none did). unit_moved is handed to the
  // loss estimates of land and naval attackers.
  ref<MAP_POSITION> calculate_weakest_attackable_enemy_position(const ref<MAP_POSITION>& attacker_position,
                                                                const ref<POSITION_LIST>& candidates,
                                                                bool unit_moved);
  std::int32_t combat_mode() const { return combat_mode_; }

 private:
  // One power map: the offensive (o) or defensive (d) rating of every unit.
  ref<MAP<float>> power_map(bool offensive);
  // The positions of the friendly units that take, highest key first.
  ref<POSITION_LIST> sorted_unit_list(bool (*takes)(const UNIT&), const MAP<float>* keys);
  // The friendly cities (or ports) whose threat beats their defence, highest
  // threat first.
  ref<POSITION_LIST> threatened_by_map(bool ports, const MAP<float>& threat, const MAP<float>& defence);
  // The friendly cities (or ports) with an enemy unit of the unit movement
  // type next to them, in scan order.
  ref<POSITION_LIST> threatened_by_adjacency(bool ports, std::int32_t position_movement_type,
                                             std::int32_t unit_movement_type);
  // Working arrays, kept between calls.
  std::vector<std::int32_t> cells_;
  std::vector<float> keys_;
  struct AIR_UNIT {
    std::int32_t x;
    std::int32_t y;
    const UNIT* unit;
  };
  std::vector<AIR_UNIT> air_units_[7];
  std::int32_t combat_mode_ = 0;
};

}  // namespace qv7
