#pragma once
// The rename dialog: a new name for the selected unit. The typing goes into
// a hidden one-line edit of at most 20 characters; the dialog draws the
// name itself with an underscore as its cursor. OK takes the name unless
// another unit of the country and type, or the country's build list, has
// it already (then a warning, and the old name is back); partisans take
// any name. The build list follows an accepted name. Cancel changes
// nothing.

#include <cstdint>
#include <memory>
#include <string>

#include "game/dialogs/units/unit_dialog.hpp"

namespace plat {
class Edit;
}

namespace qv7::game {

class INFORMATION_MESSAGE_DIALOG;

class RENAME_DIALOG : public UNIT_DIALOG {
 public:
  static constexpr std::int32_t name_limit = 20;
  static constexpr std::uint32_t caret_period_ms = 55;

  void setup_dialog() override;
  void on_paint() override;
  void notify(plat::Window& control, int code) override;
  void on_timer(int id) override;
  void on_set_focus() override;
  void on_menu_command(int id) override;

  // --- layout, computed from the client and picture sizes at each call ---
  plat::Rect rename_button_rect();
  plat::Rect cancel_button_rect();
  plat::Rect name_text_rect();
  ref<ARRAY<plat::Rect>> button_rectangle_array() override;
  // The warning over this dialog for a name in use; made on first use.
  ref<INFORMATION_MESSAGE_DIALOG> warning_dialog();

  // --- state, for the callers and the tests ---
  const ref<UNIT>& unit() const { return unit_; }
  const std::string& name() const { return name_; }
  plat::Edit* edit() const { return edit_.get(); }

 protected:
  std::string class_label() const override { return "rename_dialog"; }

 private:
  // The unit whose name is shown: the one a transport carries, else the
  // unit itself.
  ref<UNIT> named_unit() const;
  // The shown name back into the edit, with the caret at its end.
  void restore_name();
  void draw_name_to_screen();
  void rename();

  ref<UNIT> unit_;
  std::string name_ = "_";
  std::shared_ptr<plat::Edit> edit_;
};

}  // namespace qv7::game
