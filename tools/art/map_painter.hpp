#pragma once
// Draws the map sheets of the "Bitmaps" folder: ground tiles, national tints,
// rivers, terrain, resources, borders, weather edges, storms, explosions,
// outlines, selection marks and the mini-map patches.
#include <string>

namespace qv7::art {

class MapPainter {
 public:
  // Writes every map sheet into folder (which must exist).
  void paint(const std::string& folder);
};

}  // namespace qv7::art
