// The services every data dialog inherits: cursors around long edits, the
// shared message box, control look-up and centring.

#include <memory>

#include "common/core/once.hpp"
#include "editor/dialogs/base/editor_dialog.hpp"
#include "platform/ui/message_box.hpp"
#include "platform/win/cursor.hpp"
#include "platform/win/system_metrics.hpp"
#include "platform/win/win_constants.hpp"

namespace qv7::editor {

void EDITOR_DIALOG::change_cursor_to_wait() {
  // The dialog lets go of its old cursor before loading the new one, which cursor_ then holds
  // until the next change.
  cursor_.reset();
  cursor_ = plat::Cursor::load_system(plat::IDC_WAIT);
  plat::set_cursor(cursor_);
}

void EDITOR_DIALOG::change_cursor_to_default() {
  cursor_.reset();
  cursor_ = plat::Cursor::load_system(plat::IDC_ARROW);
  plat::set_cursor(cursor_);
}

// The static holder makes the box on the first call, so all dialogs share it and the reference
// stays valid between calls.
plat::MessageBox& EDITOR_DIALOG::message_box() {
  static ONCE<std::shared_ptr<plat::MessageBox>> once;
  return *once.get([] { return std::make_shared<plat::MessageBox>(); });
}

// Looks at direct children only and gives the first match if an id occurs twice.
plat::Window* EDITOR_DIALOG::control(int id) const {
  for (plat::Window* child : children()) {
    if (child->control_id() == id) return child;
  }
  return nullptr;
}

void EDITOR_DIALOG::center_on_screen() {
  const plat::Point size = pixel_size();
  // Halving each size separately can differ by a pixel from halving the difference: 1024 and 301
  // give 512 - 150 = 362, not 361.
  move(plat::get_system_metrics(plat::SM_CXSCREEN) / 2 - size.x / 2,
       plat::get_system_metrics(plat::SM_CYSCREEN) / 2 - size.y / 2, size.x, size.y, true);
}

}  // namespace qv7::editor
