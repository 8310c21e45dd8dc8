#pragma once
// The second level of the game window: the program's texts, settings and
// support files, the running game, and the copy of the latest autosave that
// the error reports leave in the "ERROR" folder.

#include <optional>
#include <string>

#include "common/data/application_settings_text.hpp"
#include "common/data/application_support_file_info.hpp"
#include "common/data/application_text.hpp"
#include "game/strategy_game_window.hpp"

namespace qv7 {
class GAME;
template <class T>
class LINKED_LIST;
}

namespace qv7::game {

class GAME_INITIALIZATION_WINDOW : public STRATEGY_GAME_WINDOW,
                                   public APPLICATION_TEXT,
                                   public APPLICATION_SETTINGS_TEXT,
                                   public APPLICATION_SUPPORT_FILE_INFO {
 public:
  // The rules object of the running game; Void before a game is set up.
  const ref<GAME>& game() const { return game_; }
  void set_game(const ref<GAME>& g) { game_ = g; }

  // The sound support files, relative to the program's folder
  // ("Sound\war2.wav"); a campaign with its own sounds replaces entries.
  const ref<LINKED_LIST<std::string>>& sound_path_list() const { return sound_path_list_; }
  void set_sound_path_list(const ref<LINKED_LIST<std::string>>& list) { sound_path_list_ = list; }
  // The first entry of sound_path_list whose part after its last "\" is
  // the bare name, exactly; nothing when none is (or there is no list).
  std::optional<std::string> sound_file_path(const std::string& name) const;

  // Copies the autosave of the running game's play mode to "ERROR\ERROR.sav".
  // Anything missing on the way (no game, no mode, no folder, no file, an
  // unreadable file or another kind of object) ends it without a message.
  void store_error_saved_game() override;

  // The play mode whose autosave the copy takes.
  enum class AUTOSAVE_MODE { none, ai, hotseat, email, network };

 protected:
  // The first of the running game's option switches ai, hotseat, email and
  // network that is on; none without a game or its options.
  virtual AUTOSAVE_MODE autosave_mode() const;
  // Whether a retrieved object is a saved game (the copy takes nothing else).
  virtual bool is_saved_game(const ref<ANY>& object) const;

 private:
  ref<GAME> game_;
  ref<LINKED_LIST<std::string>> sound_path_list_;
};

}  // namespace qv7::game
