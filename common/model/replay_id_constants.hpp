#pragma once
// REPLAY_ID_CONSTANTS: the kinds of replay records (REPLAY_STRUCT.type).

#include <cstdint>

namespace qv7 {

struct REPLAY_ID_CONSTANTS {
  static constexpr std::int32_t attack_record = 0;
  // An attack on a submarine that dives away: no combat.
  static constexpr std::int32_t submarine_dive_record = 1;
  static constexpr std::int32_t interception_record = 2;
  // The escort of an attack engages the interceptor.
  static constexpr std::int32_t escorted_interception_record = 3;
  static constexpr std::int32_t move_record = 4;
  static constexpr std::int32_t unload_record = 5;
  // A move paid with production points.
  static constexpr std::int32_t operational_move_record = 6;
  static constexpr std::int32_t disband_record = 7;
  static constexpr std::int32_t strength_gain_record = 8;
  static constexpr std::int32_t transport_embarkation_record = 9;
  static constexpr std::int32_t amphibious_embarkation_record = 10;
  static constexpr std::int32_t declaration_of_war_record = 11;
  static constexpr std::int32_t country_join_record = 12;
  // A unit placed on the map.
  static constexpr std::int32_t placement_record = 13;
  // Paratroops prepared for a drop (value 1 is 1) or stood down (0), with
  // the action points left them in value 2.
  static constexpr std::int32_t preparation_record = 14;

  bool operator==(const REPLAY_ID_CONSTANTS&) const = default;
};

}  // namespace qv7
