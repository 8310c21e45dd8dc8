// The support-file path lists and their look-ups.
#include "common/core/array.hpp"
#include "game/dialogs/base/text_helpers.hpp"
#include "game/initialization/game_initialization_window.hpp"

namespace qv7::game {

// Has to run before any picture, sheet or sound is looked up: until then the lists are empty and
// every look-up finds nothing.
void GAME_INITIALIZATION_WINDOW::set_support_file_paths() {
  const ARRAY<std::string>& files = *support_files();
  auto list_of = [&](const std::string& folder, const std::string& ending) {
    std::vector<std::string> list;
    for (std::int32_t i = files.lower(); i <= files.upper(); ++i) {
      const std::string& entry = files.item(i);
      // The folder may stand anywhere in the entry, and its trailing backslash keeps a mere file
      // name from matching. The comparison is case-sensitive.
      if (entry.find(folder) != std::string::npos && ends_with(entry, ending)) list.push_back(entry);
    }
    return list;
  };
  bitmap_path_list_ = list_of("Bitmaps\\", ".bmp");
  interface_path_list_ = list_of("Interface\\", ".bmp");
  sound_path_list_ = list_of("Sound\\", ".wav");
  // The names and menu texts come from this localization, so it must be loaded before they are
  // first asked for.
  set_localized_text_list(execution_path() + "localization.txt");
}

// Compares the file name without its folder, exactly and in list order, so of two entries with the
// same name in different folders the first one wins. No match gives an empty optional, which
// load_bitmap turns into a failure.
std::optional<std::string> GAME_INITIALIZATION_WINDOW::file_path_in(const std::vector<std::string>& list,
                                                                    const std::string& name) const {
  for (const std::string& entry : list) {
    if (bare_file_name_view(entry) == name) return entry;
  }
  return std::nullopt;
}

std::optional<std::string> GAME_INITIALIZATION_WINDOW::bitmap_file_path(const std::string& name) const {
  return file_path_in(bitmap_path_list_, name);
}

std::optional<std::string> GAME_INITIALIZATION_WINDOW::interface_file_path(const std::string& name) const {
  return file_path_in(interface_path_list_, name);
}

// Searches only the .wav entries from the sound folder, so a picture of the same bare name cannot
// be returned.
std::optional<std::string> GAME_INITIALIZATION_WINDOW::sound_file_path(const std::string& name) const {
  return file_path_in(sound_path_list_, name);
}

}  // namespace qv7::game
