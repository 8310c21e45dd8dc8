/*
 * Shows a dialog without a modal loop and lets the user drag it by its caption. Showing creates
 * the window and its controls whenever none exists and hiding destroys them, so setup_dialog runs
 * again after a hide. A drag runs from button down through mouse moves to button up, sharing
 * dragging_ and grip_. on_move is called once at the drop, or directly by move_client_to.
 */
#include "editor/dialogs/base/modeless_dialog.hpp"

#include "common/core/failure.hpp"
#include "platform/win/desktop.hpp"
#include "platform/win/win_constants.hpp"

namespace qv7::editor {

void MODELESS_DIALOG::show_dialog() {
  if (!exists()) {
    plat::Window* parent = dialog_parent();
    if (!parent || !parent->exists()) throw FAILURE("Void target");
    const plat::Point size = pixel_size();
    create(*parent->desktop(), nullptr, parent->top_level(), plat::Rect::xywh(0, 0, size.x, size.y), plat::WS_POPUP);
    setup_dialog();
  }
  show(true);
}

void MODELESS_DIALOG::hide_dialog() {
  // Ends a drag cut short by hiding, so that a window shown later does not follow the mouse
  // without a press.
  dragging_ = false;
  destroy();
}

void MODELESS_DIALOG::move_client_to(std::int32_t x, std::int32_t y) {
  move_window(x - client_offset_x, y - client_offset_y);
  on_move(x, y);
}

void MODELESS_DIALOG::move_window(std::int32_t left, std::int32_t top) {
  const plat::Rect r = rect();
  move(left, top, r.width(), r.height(), true);
  // The controls are painted anew at the new place.
  for (plat::Window* child : children()) child->invalidate();
}

void MODELESS_DIALOG::on_left_button_down(std::uint32_t, int x, int y) {
  if (y >= caption_height) return;
  dragging_ = true;
  grip_ = {x, y};
  // With the capture, moves and the release arrive even when the pointer leaves the window.
  desktop()->set_capture(this);
}

void MODELESS_DIALOG::on_mouse_move(std::uint32_t, int x, int y) {
  if (!dragging_) return;
  const plat::Rect r = rect();
  // x and y count from the window's corner: left 100, grip 40 and pointer at 45 give 105, which
  // puts the grip under the pointer again.
  move_window(r.left + x - grip_.x, r.top + y - grip_.y);
}

void MODELESS_DIALOG::on_left_button_up(std::uint32_t, int, int) {
  if (!dragging_) return;
  dragging_ = false;
  // If another window has taken the capture meanwhile, it keeps it.
  if (desktop()->capture() == this) desktop()->set_capture(nullptr);
  const plat::Rect r = rect();
  on_move(r.left + client_offset_x, r.top + client_offset_y);
}

}  // namespace qv7::editor
