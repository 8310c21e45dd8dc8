#pragma once
// UNIT_ID_CONSTANTS: the sixteen unit types (UNIT.id).

#include <cstdint>
#include <string>

namespace qv7 {

struct UNIT_ID_CONSTANTS {
  static constexpr std::int32_t hq_id = 0;
  static constexpr std::int32_t corps_id = 1;
  static constexpr std::int32_t army_id = 2;
  static constexpr std::int32_t engineers_id = 3;
  static constexpr std::int32_t paratroops_id = 4;
  static constexpr std::int32_t rockets_id = 5;
  static constexpr std::int32_t tank_group_id = 6;
  static constexpr std::int32_t air_fleet_id = 7;
  static constexpr std::int32_t bombers_id = 8;
  static constexpr std::int32_t battleship_id = 9;
  static constexpr std::int32_t cruiser_id = 10;
  static constexpr std::int32_t carrier_id = 11;
  static constexpr std::int32_t sub_id = 12;
  static constexpr std::int32_t partisans_id = 13;
  static constexpr std::int32_t transport_id = 14;
  static constexpr std::int32_t amphibious_transport_id = 15;

  // Air fleets and bombers: the unit types that fly from a land base.
  static constexpr bool is_air_unit_id(std::int32_t id) { return id == air_fleet_id || id == bombers_id; }
  // Transports and amphibious transports: the unit types that carry land units.
  static constexpr bool is_transport_id(std::int32_t id) { return id == transport_id || id == amphibious_transport_id; }

  // Localization key of a unit type, 0 ("#HQ=") to 15.
  static std::string unit_id_key(std::int32_t id);

  bool operator==(const UNIT_ID_CONSTANTS&) const = default;
};

}  // namespace qv7
