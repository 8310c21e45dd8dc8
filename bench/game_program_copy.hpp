#pragma once
// The game's benchmarks run in a copy of the program folder, made the
// current folder: the sound effects off (the game screen's buffers are not
// set up) and the screen size recorded, so the first-start video mode
// dialog does not wait for an answer. The pictures and sounds, which the
// game only reads, are linked rather than copied: they are most of the
// folder.

#include <filesystem>
#include <string>

#include "platform/fs/fs.hpp"
#include "tests/support/temp_folder.hpp"

namespace qv7::bench {

inline void set_up_game_program_copy(const test::TempFolder& folder) {
  namespace fs = std::filesystem;
  const fs::path copy = folder.host() + "/program";
  fs::create_directories(copy);
  for (const fs::directory_entry& entry : fs::directory_iterator(QV7_PROGRAM_DIR)) {
    const fs::path name = entry.path().filename();
    if (entry.is_directory() && (name == "Bitmaps" || name == "Interface" || name == "Sound"))
      fs::create_directory_symlink(entry.path(), copy / name);
    else
      fs::copy(entry.path(), copy / name, fs::copy_options::recursive);
  }
  fs::current_path(copy);
  std::string settings = plat::read_file("qv7.ini");
  const auto set = [&](const std::string& key, const std::string& value) {
    const std::size_t at = settings.find(key);
    if (at != std::string::npos) settings.replace(at, settings.find('\n', at) - at, key + " " + value);
  };
  set("#SOUND_EFFECTS=", "0");
  set("#ORIGINAL_SCREEN_WIDTH=", "1024");
  set("#ORIGINAL_SCREEN_HEIGHT=", "768");
  plat::write_file_atomic("qv7.ini", settings);
}

}  // namespace qv7::bench
