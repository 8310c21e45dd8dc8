#pragma once
// The second level of the game window: the program's texts, settings and
// support files, the running game, and the copy of the latest autosave that
// the error reports leave in the "ERROR" folder.

#include "common/data/application_settings_text.hpp"
#include "common/data/application_support_file_info.hpp"
#include "common/data/application_text.hpp"
#include "window/strategy_game_window.hpp"

namespace qv7 {
class GAME;
}

namespace qv7::game {

// The root of the chain is shared with the editor.
using window::STRATEGY_GAME_WINDOW;

class GAME_INITIALIZATION_WINDOW : public STRATEGY_GAME_WINDOW,
                                   public APPLICATION_TEXT,
                                   public APPLICATION_SETTINGS_TEXT,
                                   public APPLICATION_SUPPORT_FILE_INFO {
 public:
  // The rules object of the running game; Void before a game is set up.
  const ref<GAME>& game() const { return game_; }
  void set_game(const ref<GAME>& g) { game_ = g; }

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
};

}  // namespace qv7::game
