/*
 * Sets up the window's starting state and finds, from the running game's options, which automatic
 * save belongs to it. The error copy runs through the other methods in turn: mode, folder, file,
 * stored object, type check, then the write under "ERROR".
 */
#include "game/initialization/game_initialization_window.hpp"
#include "common/core/failure.hpp"

#include "common/model/options.hpp"
#include "common/model/saved_game.hpp"
#include "common/game_rules/game.hpp"
#include "platform/fs/fs.hpp"
#include "platform/ui/tool_tip.hpp"

namespace qv7::game {

GAME_INITIALIZATION_WINDOW::GAME_INITIALIZATION_WINDOW()
    : chat_list_(std::make_shared<LINKED_LIST<ref<CHAT_STRUCT>>>()),
      game_menu_button_states_(std::make_shared<ARRAY<std::int32_t>>()) {
  // Item 14 (save) starts inactive, every other item in state 0.
  game_menu_button_states_->make(1, 56);
  // The array runs from 1 to 56, not from 0, and put takes the value before the index.
  for (std::int32_t item = 1; item <= 56; ++item) game_menu_button_states_->put(item == 14 ? 4 : 0, item);
}

// Defined here and not in the header, because the unique_ptr to the tool tip needs the complete
// ToolTip type to delete it, and the header only declares that class.
GAME_INITIALIZATION_WINDOW::~GAME_INITIALIZATION_WINDOW() = default;

GAME_INITIALIZATION_WINDOW::AUTOSAVE_MODE GAME_INITIALIZATION_WINDOW::autosave_mode() const {
  // The game is tested before its options are read, so this may be called before a game is set up.
  if (!game_ || !game_->options()) return AUTOSAVE_MODE::none;
  const OPTIONS& options = *game_->options();
  // The order decides when several switches are on: with ai and network both set, the result is
  // ai.
  if (options.ai()) return AUTOSAVE_MODE::ai;
  if (options.hotseat()) return AUTOSAVE_MODE::hotseat;
  if (options.email()) return AUTOSAVE_MODE::email;
  if (options.network()) return AUTOSAVE_MODE::network;
  return AUTOSAVE_MODE::none;
}

bool GAME_INITIALIZATION_WINDOW::is_saved_game(const ref<ANY>& object) const {
  // A null object also gives false, since casting a null pointer yields null.
  return std::dynamic_pointer_cast<SAVED_GAME>(object) != nullptr;
}

std::string GAME_INITIALIZATION_WINDOW::autosave_folder(AUTOSAVE_MODE mode) {
  const std::string base = execution_path();
  switch (mode) {
    case AUTOSAVE_MODE::ai:
      // Self-play matters only in the ai mode; the other modes ignore the flag.
      return base + (self_play ? std::string("SelfPlay") : localized_text("#SAVE="));
    case AUTOSAVE_MODE::hotseat:
      return base + localized_text("#MULTIPLAYER=") + "\\" + localized_text("#SAVED_GAME_TEXT_2=");
    case AUTOSAVE_MODE::email:
      return base + localized_text("#MULTIPLAYER=") + "\\" + localized_text("#SAVED_GAME_TEXT_3=");
    case AUTOSAVE_MODE::network:
      return base + localized_text("#MULTIPLAYER=") + "\\" + localized_text("#SAVED_GAME_TEXT_4=");
    case AUTOSAVE_MODE::none:
      break;
  }
  // Reached for none, which has no folder; callers must rule it out first.
  throw FAILURE("No automatic save in this play mode");
}

void GAME_INITIALIZATION_WINDOW::store_error_saved_game() {
  const std::string base = execution_path();
  const std::string error_folder = base + "ERROR";
  // Made before the mode is known, so the folder is created even when no copy follows.
  plat::create_folders(error_folder);

  const AUTOSAVE_MODE mode = autosave_mode();
  // Has to come before autosave_folder, which throws for this mode.
  if (mode == AUTOSAVE_MODE::none) return;
  const std::string folder = autosave_folder(mode);
  const std::string name = localized_text("#AUTOSAVE=") + ".sav";
  if (!plat::is_folder(folder) || !directory_has_file(folder, name)) return;
  const ref<ANY> saved_game = retrieve_stored_object(folder + "\\" + name);
  // The type is checked before the store, so another kind of object never replaces an earlier
  // ERROR.sav.
  if (!saved_game || !is_saved_game(saved_game)) return;
  store(saved_game, error_folder + "\\ERROR.sav");
}

}  // namespace qv7::game
