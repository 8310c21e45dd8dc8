#pragma once
// A modal dialog: a top-level pop-up owned by a parent window, shown by a
// nested message loop that keeps dispatching every window's timers and
// paint while the owner is disabled. It returns when the dialog has ended.
//
// The dialog manager's keys: Enter reaches on_menu_command as command 1;
// Escape reaches it as command 2, after which the dialog ends with result 2
// whatever the handler did. When the dialog ends, the owner is enabled and
// active again and takes the keyboard focus back, before the dialog's
// window is destroyed.

#include <cstdint>

#include "platform/gfx/rect.hpp"
#include "platform/win/window.hpp"

namespace plat {

// A dialog template: the size in dialog units and the style. Dialog units of
// the dialog font are 6 x 13 pixels per 4 x 8 units.
struct DialogTemplate {
  std::int32_t x = 0;
  std::int32_t y = 0;
  std::int32_t width_units = 0;
  std::int32_t height_units = 0;
  std::uint32_t style = 0;

  Rect pixel_rect() const;
  // The empty pop-up of the game's bitmap-drawn dialogs (122 x 72 units).
  static DialogTemplate game_dialog();
  // The game's set-up dialog of standard controls (192 x 197 units; the
  // caption band of StandardDialogFrame comes on top).
  static DialogTemplate setup_dialog();
  // A template by its resource number: 103 the set-up dialog, 104 the game
  // dialog.
  static DialogTemplate by_id(int template_id);
};

class Dialog : public Window {
 public:
  // Keeps the parent and the template for every showing.
  void make(Window* parent, int template_id);
  void make(Window* parent, const DialogTemplate& dialog_template);

  // Creates the window, runs setup_dialog, shows it with the focus and runs
  // the loop until end_dialog; answers the result. While presses are held
  // back it first waits, its owner disabled, until they are let go; after
  // a pop-up that went by itself it takes none aimed at that pop-up as it
  // shows (Desktop::hold_presses_for).
  std::int32_t run_modal();
  // Ends the modal loop with a result (stored in result_id).
  void end_dialog(std::int32_t result);
  bool is_running() const { return running_; }
  bool runs_modally() const override { return running_; }
  std::int32_t result_id() const { return result_id_; }
  Window* dialog_parent() const { return parent_window_; }

  // Called when the window exists, before it is shown and painted.
  virtual void setup_dialog() {}

  bool handle_dialog_key(int virtual_key) override;

 private:
  Window* parent_window_ = nullptr;
  DialogTemplate template_{};
  std::int32_t result_id_ = 0;
  bool running_ = false;
  bool ended_ = false;
};

}  // namespace plat
