#pragma once
// Draws the unit sheets of the "Bitmaps" folder (3-D pictures, military
// symbols, their mirrors and silhouettes) and the markers that go with them:
// counters, flags, strength, level, mode and activation boxes.
#include <string>

namespace qv7::art {

class Lettering;

class UnitPainter {
 public:
  explicit UnitPainter(Lettering& lettering) : lettering_(lettering) {}
  void paint(const std::string& folder);
  // The options previews of the interface folder: 3-D land and naval unit,
  // military land and naval unit (one sheet of four cells).
  void paint_previews(const std::string& interface_folder);

 private:
  Lettering& lettering_;
};

}  // namespace qv7::art
