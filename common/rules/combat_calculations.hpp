#pragma once
// Combat results and losses.
//
// The arithmetic of an estimate and of a combat's effects is kept in small
// static routines that work on plain values, so that the routines reading the
// campaign stay thin and the numbers can be checked on their own.

#include <cstdint>
#include <string>
#include <vector>

#include "common/rules/hex_grid.hpp"
#include "common/rules/military_and_country_calculations.hpp"

namespace qv7 {

class COMBAT_TARGET_STRUCT;
class TERRAIN_STRUCT;
class WEATHER;

class COMBAT_CALCULATIONS : public MILITARY_AND_COUNTRY_CALCULATIONS {
 public:
  COMBAT_CALCULATIONS();
  ~COMBAT_CALCULATIONS() override;
  // ---- Estimated losses -----------------------------------------------------

  // The strength points the unit at attacker_position is expected to lose
  // attacking the unit or resource at defender_position; never below 0. Sets
  // defender_type_value.
  std::int32_t calculate_estimated_attacker_losses(const ref<MAP_POSITION>& attacker_position,
                                                   const ref<MAP_POSITION>& defender_position,
                                                   bool surprise_attack, bool unit_moved);
  // The strength points the defending unit (or the resource, when no unit
  // stands there) is expected to lose; never below 0. Sets
  // attacker_type_value and defender_bonus_value.
  std::int32_t calculate_estimated_defender_losses(const ref<MAP_POSITION>& attacker_position,
                                                   const ref<MAP_POSITION>& defender_position,
                                                   bool surprise_attack, bool unit_moved, bool interception);

  // Texts of the last estimates, shown by the combat estimate box: the
  // defence value, the attack value and the defender's terrain bonus.
  const std::string& defender_type_value() const { return defender_type_value_; }
  const std::string& attacker_type_value() const { return attacker_type_value_; }
  const std::string& defender_bonus_value() const { return defender_bonus_value_; }

  // ---- Combat and attack rating -------------------------------------------

  // Carries out one combat: draws the actual losses around the estimates
  // (two draws, the attacker's first) and changes strength, morale,
  // entrenchment, supply and experience of the units, the strength of an
  // attacked resource and the experience of the units' headquarters.
  void calculate_and_update_actual_combat_losses_and_values(const ref<MAP_POSITION>& attacker_position,
                                                            const ref<MAP_POSITION>& defender_position,
                                                            bool surprise_attack, bool unit_moved,
                                                            bool interception);
  // The computer's rating of an attack: the defender's expected loss less
  // the attacker's, less what an intercepting air unit would inflict.
  std::int32_t calcluate_defender_minus_attacker_attack_ratio(const ref<MAP_POSITION>& attacker_position,
                                                              const ref<MAP_POSITION>& defender_position,
                                                              bool surprise_attack, bool unit_moved);

  // ---- Strike ranges ----------------------------------------------------------

  // The tiles the unit at position can strike, in the order the
  // breadth-first fill reaches them, its own tile left out; compares by
  // value.
  ref<POSITION_LIST> calculate_unit_strike_range_list(const ref<MAP_POSITION>& position);
  // The same with air fleets and bombers assumed to fly in bad weather.
  ref<POSITION_LIST> calculate_worst_case_air_unit_strike_range_list(const ref<MAP_POSITION>& position);
  // The positions of the strike range list that hold a unit or a resource,
  // in its order: all that a choice of target looks at.
  ref<POSITION_LIST> calculate_unit_strike_range_target_list(const ref<MAP_POSITION>& position);
  // Whether the strike range fill may queue next from current.
  bool queable_unit_strike_range_tile(const ref<UNIT>& unit, std::int32_t step, const ref<MAP_POSITION>& origin,
                                      const ref<MAP_POSITION>& current, const ref<MAP_POSITION>& next,
                                      const ref<MAP<std::int32_t>>& visited, const ref<MAP<std::int32_t>>& distance,
                                      bool worst_case);
  // The positions of the two lists (either may be Void) within the strike
  // range of the unit at position by straight distance, the first list's
  // first; compares references, so a second-list position equal to a listed
  // one by value is listed again.
  ref<POSITION_LIST> calculate_best_attack_unit_strike_range_list(const ref<MAP_POSITION>& position,
                                                                  const ref<POSITION_LIST>& first_list,
                                                                  const ref<POSITION_LIST>& second_list,
                                                                  bool worst_case);

  // ---- Arithmetic on plain values ---------------------------------------------

  // Defence value of info against an attacker of the given target type; 0 for
  // a target type without one (strategic or unknown).
  static std::int32_t defence_value_against(const COMBAT_TARGET_STRUCT& info,
                                            std::int32_t attacker_target_type);
  // Attack value of info against a defender of the given target type; 0 for a
  // target type without one.
  static std::int32_t attack_value_against(const COMBAT_TARGET_STRUCT& info,
                                           std::int32_t defender_target_type);
  // Terrain or resource defence bonus of entry against an attacker of the
  // given target type; current is kept for a target type without one.
  static std::int32_t defence_bonus_against(const TERRAIN_STRUCT& entry,
                                            std::int32_t attacker_target_type,
                                            std::int32_t current);
  // True when every one of the seven bonuses of entry is -1 (terrain that
  // hampers an attack launched from it).
  static bool hampering_terrain(const TERRAIN_STRUCT& entry);

  // Direction 0 to 7 in which the tile at (to_x, to_y) lies seen from the
  // tile at (from_x, from_y), or -1 when the tiles share no side.
  static std::int32_t direction_to_neighbour(std::int32_t from_x, std::int32_t from_y,
                                             std::int32_t to_x, std::int32_t to_y);

  // Readiness of a resource of the given strength on the scale of a unit's
  // readiness factor (about strength / 10).
  static float resource_readiness_factor(std::int32_t resource_strength);
  // The attacker's readiness factor after its adjustments: x1.25 for a ready
  // land attacker, x1.5 against a transport, less a quarter on surprise.
  static float adjusted_attacker_readiness(float readiness_factor, bool ready_land_attacker,
                                           bool transport_target, bool surprise_attack);

  // The attacker's estimated loss, rounded, before weather and surprise:
  // (D + Ed / 3) x Rd - Ea x Ra / 3, or D x Rd - Ea x Ra / 3 when the
  // defender's experience does not count (a resource, HQ or transport).
  static std::int32_t attacker_base_loss(std::int32_t defence_value, float defender_readiness,
                                         float attacker_experience, float attacker_readiness,
                                         bool defender_experience_counts,
                                         float defender_experience);

  // Kinds of target for the defender's loss.
  enum class DEFENDER_KIND {
    resource,
    land_intercepted,     // land unit fighting on the move or in the air
    land_plain,           // HQ, rockets, or land unit attacked from the sea
    land,                 // any other land unit
    transport,            // transport or amphibious transport
    naval_intercepted,
    naval
  };
  // The defender's estimated loss, rounded, before terrain, rivers, rockets,
  // weather and surprise, with X = (A + Ea / 3) x Ra.
  static std::int32_t defender_base_loss(DEFENDER_KIND kind, std::int32_t attack_value,
                                         float attacker_experience, float attacker_readiness,
                                         float defender_readiness, float defender_experience,
                                         std::int32_t bonus, std::int32_t entrenchment);

  // The change a rockets attack makes to its estimate: 1 - r, r being the
  // rounded distance between the attacker's and the defender's tiles.
  static std::int32_t rockets_distance_adjustment(std::int32_t attacker_x,
                                                  std::int32_t attacker_y,
                                                  std::int32_t defender_x,
                                                  std::int32_t defender_y);
  // A surprise attack's adjustments of an estimate, rounded in double
  // precision: the attacker loses a quarter less, the defender a quarter more.
  static std::int32_t surprised_attacker_loss(std::int32_t loss);
  static std::int32_t surprised_defender_loss(std::int32_t loss);

  // Whether the weather of the attacker's own tile halves an estimate: mud
  // for air fleets, bombers and carriers, storms for carriers.
  static bool weather_hampers_attacker(std::int32_t attacker_id, std::int32_t primary,
                                       std::int32_t secondary);
  // Whether the weather of a zone halves a fight in it: frozen zone, snow or
  // storms.
  static bool weather_hampers_fighting(std::int32_t zone, std::int32_t primary,
                                       std::int32_t secondary);

  // The attacker's estimate from its base loss: halved for the weather of its
  // own tile and again for that of the target's tile, a quarter less on
  // surprise, and 0 when negative, without defence value or for rockets.
  static std::int32_t finished_attacker_loss(std::int32_t base_loss, bool halved_at_attacker,
                                             bool halved_at_defender, bool surprise_attack,
                                             std::int32_t defence_value, bool rockets);
  // The defender's estimate from its base loss: halved when the attacker
  // stands on hampering terrain and once per river side crossed, moved by
  // the rockets' distance adjustment, halved once for the weather, a quarter
  // more on a land surprise attack, never below 0.
  static std::int32_t finished_defender_loss(std::int32_t base_loss, bool hampering_terrain,
                                             std::int32_t river_halvings,
                                             std::int32_t rockets_adjustment,
                                             bool halved_for_weather, bool land_surprise_attack);

  // A combat's actual losses from an estimate and a draw of -1, 0 or +1. The
  // attacker loses nothing when the draw leaves a negative loss, when the
  // target has no defence value, or when it is rockets.
  static std::int32_t actual_attacker_loss(std::int32_t estimate, std::int32_t draw,
                                           std::int32_t defence_value, bool rockets);
  static std::int32_t actual_defender_loss(std::int32_t estimate, std::int32_t draw);
  // Strength left after a loss, never below 0.
  static std::int32_t strength_after_loss(std::int32_t strength, std::int32_t loss);
  // Paratroops' strength after a drop onto a unit: their strength less the
  // loss they are estimated to take, moved by a draw of -1, 0 or +1, never
  // above the highest strength a unit holds (elite points bring it to 15
  // and the estimate may be 0). Below 1 the drop fails, so there is no
  // lower bound.
  static std::int32_t strength_after_drop_contact(std::int32_t strength, std::int32_t estimate, std::int32_t draw);

  // The text shown for a defence bonus: "(+" bonus ")"; a negative bonus keeps
  // its minus sign after the plus.
  static std::string defence_bonus_text(std::int32_t bonus);

  // Experience after a gain, never above 5.0.
  static float capped_experience(float experience, float gain);
  // Morale factor a surviving land defender suffers from the attacker: 0.3
  // from rockets and air fleets, 0.15 from bombers and capital ships, against
  // soft and tank targets only; 0 otherwise.
  static float morale_loss_factor(std::int32_t attacker_id, std::int32_t defender_target_type);
  // Morale after an attack by a unit left with attacker_strength; the old
  // morale when the attack would not lower it.
  static float morale_after_attack(float morale, float factor, std::int32_t attacker_strength);
  // Entrenchment of a surviving land defender after the attack.
  static std::int32_t entrenchment_after_attack(std::int32_t entrenchment,
                                                std::int32_t attacker_id);
  // The attacker's experience gain after a combat (0 for none).
  static float attacker_experience_gain(bool resource_at_target, bool unit_defends,
                                        bool defender_alive, bool attacker_alive,
                                        bool full_gain);
  // The experience gain of a surviving defending unit.
  static float defender_experience_gain(std::int32_t attacker_id);

  // A unit's strike range after the weather of the zone it stands in
  // (primary, secondary of the zone; has_zone false when weather is off or
  // the tile lies in no zone): halved for air fleets and bombers in the worst
  // case, halved for air units in mud or snow, 0 for a carrier in storms.
  static std::int32_t strike_range_in_weather(std::int32_t range, std::int32_t unit_id, bool has_zone,
                                              std::int32_t primary, std::int32_t secondary, bool worst_case);

 private:
  // The defence value the attacker meets at the defender's tile: the
  // defending unit's, or the controlling country's value for the resource
  // there (raised by the resource's level against bombers).
  std::int32_t defence_value_at(const UNIT& attacker, const UNIT* defender, const RESOURCE* resource,
                                std::int32_t x, std::int32_t y);
  // A unit's readiness factor (readiness / 10) and its experience counting
  // the computer's bonus for the side the computer plays.
  float readiness_factor(const ref<UNIT>& unit, const ref<MAP_POSITION>& position);
  float combat_experience(const ref<UNIT>& unit);
  // The weather zone of a tile, or nullptr when weather is off or the tile
  // lies in none.
  const WEATHER* weather_zone_at(std::int32_t x, std::int32_t y);
  // The strike range with weather of unit standing on (x, y).
  std::int32_t strike_range_at(const UNIT& unit, std::int32_t x, std::int32_t y, bool worst_case);
  // The admission test of the strike fill on plain values.
  bool strike_step_admits(const UNIT& unit, std::int32_t range, std::int32_t step, std::int32_t cx, std::int32_t cy,
                          std::int32_t nx, std::int32_t ny, std::int32_t current_distance, bool next_visited);
  ref<POSITION_LIST> strike_range_list(const ref<MAP_POSITION>& position, bool worst_case, bool targets_only);
  // The offsets the strike fill of a range above 1 visits, in its order,
  // from a start in an even or odd column whose fill meets no map edge.
  const std::vector<hex::OFFSET>& open_strike_order(std::int32_t range, bool odd_column);

  std::string defender_type_value_;
  std::string attacker_type_value_;
  std::string defender_bonus_value_;

  // Working arrays of the strike fill, kept between calls; a cell is
  // visited when its stamp equals the current one.
  std::uint32_t strike_stamp_ = 0;
  std::vector<std::uint32_t> strike_visited_;
  std::vector<std::int32_t> strike_distance_;
  std::vector<std::int32_t> strike_queue_;
  // The open fills' orders by range and column parity (range * 2 + odd).
  std::vector<std::vector<hex::OFFSET>> open_strike_orders_;
};

}  // namespace qv7
