#pragma once
// What the properties and upgrade dialogs show alike of a resource and the
// tile under it: the tile's political state, the colour cell of the level
// marker, and whether the player may know the resource's level.

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "common/core/any.hpp"

namespace qv7 {
template <class T> class ARRAY;
class CAMPAIGN;
class GAME;
class MAP_POSITION;
class TILE;
}  // namespace qv7

namespace qv7::game {

struct RESOURCE_PANEL {
  using TEXT_OF = std::function<std::string(const char*)>;

  // The first that holds: liberated (a surrendered owner, a controller of
  // its side), surrendered (to the occupier), occupied (a controller of
  // another side, unless country 7), the neutral name, or the side's name
  // with the owner's activation. Empty for a tile owned or controlled by
  // nobody.
  static std::string status_text(const CAMPAIGN& campaign, const TILE& tile, const ARRAY<std::string>& country_names,
                                 const std::array<std::string, 3>& alignment_names, const TEXT_OF& text_of);
  // The level marker's colour cell: the controller on a major power's
  // tile (0 when nobody controls it), else 8 for an Axis owner and 7 for
  // any other.
  static std::int32_t marker_cell(const CAMPAIGN& campaign, const TILE& tile);
  // Without fog of war, on the side's own tile, or with a unit of the side
  // next to the position.
  static bool level_known(GAME& game, const ref<TILE>& tile, const ref<MAP_POSITION>& position);
};

}  // namespace qv7::game
