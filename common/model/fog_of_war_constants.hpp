#pragma once
// FOG_OF_WAR_CONSTANTS: what a side knows of a position, as the two
// fog-of-war layers hold it. Values only rise while a layer is computed.

#include <cstdint>

namespace qv7 {

struct FOG_OF_WAR_CONSTANTS {
  // Nothing recorded: no unit or resource of the other side found there and
  // no spotter reached it.
  static constexpr std::int32_t fog_unmarked = 0;
  // A unit or resource of the other side stands there unseen.
  static constexpr std::int32_t fog_hidden = 1;
  // A unit of the other side is seen from a distance: the unit and its
  // strength, not its levels.
  static constexpr std::int32_t fog_spotted = 2;
  // In full view: the viewer's own, or next to one of the viewer's units.
  static constexpr std::int32_t fog_revealed = 3;

  bool operator==(const FOG_OF_WAR_CONSTANTS&) const = default;
};

}  // namespace qv7
