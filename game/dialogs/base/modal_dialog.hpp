#pragma once
// The base of the game's dialogs: a modal dialog on a dialog template with a
// parent window, and the dialog's own cursor. Making one opens no window;
// the window exists only while the dialog is shown, so one object can be
// shown any number of times.

#include <cstdint>
#include <memory>
#include <string>

#include "platform/ui/dialog.hpp"

namespace plat {
class Cursor;
}

namespace qv7::game {

class STRATEGY_GAME_WINDOW;

class MODAL_DIALOG : public plat::Dialog {
 public:
  void make(plat::Window* parent, std::int32_t resource_id);
  std::int32_t resource_id() const { return resource_id_; }

  // The wait cursor around slow work, the arrow after it; each replaces
  // the cursor the dialog set before.
  void change_cursor_to_wait();
  void change_cursor_to_default();
  const std::shared_ptr<plat::Cursor>& cursor() const { return cursor_; }

 protected:
  // To be called inside a catch block: reports the failure under the label
  // "class: feature" through the game window that the chain of parents
  // ends in (which ends the program), then passes it on.
  [[noreturn]] void rescue(const std::string& label);
  // The game window at the root of the parents, or Void.
  STRATEGY_GAME_WINDOW* root_game_window() const;
  // The closing of a dialog: shrinks it to 1 x 1 at (0, 0) without
  // repainting, releases its resources (on_destroy) and ends it.
  void close_with_result(std::int32_t result);

 private:
  void change_cursor_to(int identifier);

  std::int32_t resource_id_ = 0;
  std::shared_ptr<plat::Cursor> cursor_;
};

}  // namespace qv7::game
