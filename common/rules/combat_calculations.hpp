#pragma once
// Combat results and losses.
//
// The arithmetic of an estimate and of a combat's effects is kept in small
// static routines that work on plain values, so that the routines reading the
// campaign stay thin and the numbers can be checked on their own.

#include <cstdint>
#include <string>

#include "common/rules/military_and_country_calculations.hpp"

namespace qv7 {

class COMBAT_TARGET_STRUCT;
class TERRAIN_STRUCT;

class COMBAT_CALCULATIONS : public MILITARY_AND_COUNTRY_CALCULATIONS {
 public:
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
};

}  // namespace qv7
