#pragma once
// The editor's modeless dialogs: a dialog window that stays open beside the
// map while the editor's own loop runs. Its window is made by show_dialog
// (running setup_dialog each time) and destroyed by hide_dialog, while the
// object and its fields live on. The keyboard reaches the control that has
// the focus. Dragging the caption band moves the dialog; on_move then gets
// the position of the client area, (3, 19) inside the window's outer
// corner, as the system's move message gives it.

#include <cstdint>

#include "editor/dialogs/base/editor_dialog.hpp"

namespace qv7::editor {

class MODELESS_DIALOG : public EDITOR_DIALOG {
 public:
  static constexpr std::int32_t client_offset_x = 3;
  static constexpr std::int32_t client_offset_y = 19;

  // Creates the window over its parent, sets it up and shows it; a dialog
  // that is open already is only shown.
  void show_dialog();
  void hide_dialog();
  // The window moved to a new place: the client area's screen position.
  virtual void on_move(std::int32_t x, std::int32_t y) { (void)x, (void)y; }
  // Moves the window so that its client area lies at (x, y).
  void move_client_to(std::int32_t x, std::int32_t y);

  void on_left_button_down(std::uint32_t keys, int x, int y) override;
  void on_mouse_move(std::uint32_t keys, int x, int y) override;
  void on_left_button_up(std::uint32_t keys, int x, int y) override;

 private:
  bool dragging_ = false;
  void move_window(std::int32_t left, std::int32_t top);
  plat::Point grip_{};
};

}  // namespace qv7::editor
