// artgen: draws every picture of the program folder's "Bitmaps" and
// "Interface" sub-folders.
//   artgen <program folder> <font folder>
#include <filesystem>
#include <iostream>

#include "tools/art/interface_painter.hpp"
#include "tools/art/lettering.hpp"
#include "tools/art/map_painter.hpp"
#include "tools/art/unit_painter.hpp"

// Returns 2 for a wrong argument count, 1 when an exception derived from std::exception ends the
// run, and 0 once every painter has returned.
int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: artgen <program folder> <font folder>\n";
    return 2;
  }
  try {
    const std::filesystem::path root = argv[1];
    const std::string bitmaps = (root / "Bitmaps").string(), interface = (root / "Interface").string();
    // Both folders must exist before a painter is handed their path. Folders that are already
    // there are no error, so artgen can run again over earlier output.
    std::filesystem::create_directories(bitmaps);
    std::filesystem::create_directories(interface);
    qv7::art::Lettering lettering(argv[2]);
    qv7::art::MapPainter().paint(bitmaps);
    qv7::art::UnitPainter units(lettering);
    units.paint(bitmaps);
    units.paint_previews(interface);
    qv7::art::InterfacePainter(lettering).paint(interface);
  } catch (const std::exception& e) {
    std::cerr << "artgen: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
