#pragma once
// Draws the pictures of the "Interface" folder: splash and main screens, the
// logo, button sheets, small controls, screen panels, icon sheets and every
// dialog face with the captions of its unlabelled buttons.
#include <string>

namespace qv7::art {

class Lettering;

class InterfacePainter {
 public:
  explicit InterfacePainter(Lettering& lettering) : lettering_(lettering) {}
  void paint(const std::string& folder);

 private:
  void paint_screens(const std::string& folder);
  void paint_buttons(const std::string& folder);
  void paint_controls(const std::string& folder);
  void paint_panels(const std::string& folder);
  void paint_icons(const std::string& folder);
  void paint_faces(const std::string& folder);
  Lettering& lettering_;
};

}  // namespace qv7::art
