/*
 * Both readers throw a FAILURE naming the method, so a caller receives neither a saved game nor a
 * file name by reference.
 */
#include "game/dialogs/saved_game_dialog.hpp"

#include "common/core/failure.hpp"

namespace qv7::game {

const ref<SAVED_GAME>& SAVED_GAME_DIALOG::saved_game() const {
  throw FAILURE("not built: SAVED_GAME_DIALOG.saved_game");
}

const std::string& SAVED_GAME_DIALOG::file_name() const { throw FAILURE("not built: SAVED_GAME_DIALOG.file_name"); }

}  // namespace qv7::game
