#pragma once
// TERRAIN_ID_CONSTANTS: the kinds of terrain features (TERRAIN.id).

#include <cstdint>
#include <string>

namespace qv7 {

struct TERRAIN_ID_CONSTANTS {
  static constexpr std::int32_t river_id = 0;
  static constexpr std::int32_t forest_id = 1;
  static constexpr std::int32_t mountain_id = 2;
  static constexpr std::int32_t marsh_id = 3;
  static constexpr std::int32_t depression_id = 4;

  // Localization key of a terrain kind, 0 to 4.
  static std::string terrain_id_key(std::int32_t id);

  bool operator==(const TERRAIN_ID_CONSTANTS&) const = default;
};

}  // namespace qv7
