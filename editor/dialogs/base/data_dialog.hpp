#pragma once
// The base of the editor's campaign-wide data dialogs: the editor window
// they read their texts from and report failures to, placement in the
// screen's middle, the routing of buttons, OK, Cancel and arrow clicks,
// the arrow step of value rows, the custom-value mark and the warning box.
//
// OK and Cancel (Enter, Escape, a button with id 1 or 2) go to on_ok and
// on_cancel, which decide whether the dialog ends; other buttons reach
// notify like every other control.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "editor/dialogs/base/editor_dialog.hpp"

namespace plat {
class ScrollBar;
class StaticText;
}  // namespace plat

namespace qv7 {
class CAMPAIGN;
}

namespace qv7::editor {

class COMPOSITE_EDITOR_WINDOW;
class MAIN_WINDOW;

class DATA_DIALOG : public EDITOR_DIALOG {
 public:
  virtual void on_ok() { end_dialog(1); }
  virtual void on_cancel() { end_dialog(2); }
  // An arrow click (scroll code) on one of the dialog's scroll bars.
  virtual void on_vertical_scroll_control(int code, std::int32_t position, plat::ScrollBar& bar);

  void on_menu_command(int id) override;
  bool handle_dialog_key(int virtual_key) override;
  void on_vertical_scroll(plat::Window& bar, int code) override;

  // The editor window the dialog belongs to (through the opening dialog for
  // a sub-dialog); a failure when there is none.
  COMPOSITE_EDITOR_WINDOW& editor_window() const;
  MAIN_WINDOW& main_window() const;
  // The campaign of the editor window's rules object.
  CAMPAIGN& edited_campaign() const;

  // The arrow step of a value row: code 0 (up) adds one, code 1 (down)
  // takes one away, held within min .. max - page + 1 (max with page 0);
  // other codes leave the position. Answers the position.
  static std::int32_t step(plat::ScrollBar& bar, int code);
  // A label ends with one "*" while its value differs from the default.
  static void set_mark(plat::StaticText& label, bool differs);
  // The integer an edit's text holds: optional blanks around an optional
  // sign and at least one digit; nothing otherwise or beyond INTEGER.
  static std::optional<std::int32_t> integer_of(const std::string& text);

 protected:
  std::string text(const std::string& key) const;
  void center_on_screen();
  // Reports the failure being handled under "<dialog name>: <feature>".
  [[noreturn]] void fail(const std::string& feature) const;
  // The warning box of the dialog's warning key: exclamation, OK; the
  // dialog stays open.
  void warn(const std::string& key);
  // A question with Yes and No; true for Yes.
  bool ask(const std::string& key);
  // A control rectangle of the template in dialog units.
  plat::Rect at(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height) const {
    return control_rect(x, y, width, height);
  }
};

}  // namespace qv7::editor
