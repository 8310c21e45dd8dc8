// sndgen: synthesises every sound of the program folder's "Sound" sub-folder.
//   sndgen <program folder>
#include <filesystem>
#include <iostream>

#include "tools/sound/sound_designer.hpp"
#include "tools/sound/wave_writer.hpp"

// Returns 2 for a wrong argument count and 1 when an exception is caught.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: sndgen <program folder>\n";
    return 2;
  }
  try {
    const std::filesystem::path folder = std::filesystem::path(argv[1]) / "Sound";
    std::filesystem::create_directories(folder);
    // All sounds are built in memory before the first is written, so a failure in a recipe, such
    // as a bad note name, leaves the folder's files untouched.
    for (const auto& f : qv7::sound::SoundDesigner().design_all())
      qv7::sound::WaveWriter::write((folder / f.name).string(), f.samples, f.channels);
  } catch (const std::exception& e) {
    std::cerr << "sndgen: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
