#pragma once
// The rename dialog: a name for the map objects at the selected positions
// of the edited layer. Rivers, terrain and resources take any text; a unit
// name must be free in its country's build list and among the country's
// units of that type, and renaming a unit keeps the build list in step.

#include <memory>

#include "common/core/any.hpp"
#include "editor/dialogs/base/editor_dialog.hpp"
#include "platform/ui/controls.hpp"
#include "platform/ui/edit_box.hpp"

namespace qv7 {
class CAMPAIGN;
class UNIT;
}  // namespace qv7

namespace qv7::editor {

class COMPOSITE_EDITOR_WINDOW;

class RENAME_DIALOG : public EDITOR_DIALOG {
 public:
  // Binds the dialog to template 119.
  void make(COMPOSITE_EDITOR_WINDOW& parent);
  void setup_dialog() override;
  void on_menu_command(int id) override;
  // Names the objects; ends with 1 unless a unit name was refused.
  void on_ok();

  plat::EditBox& rename_edit1() { return *rename_edit1_; }

 private:
  COMPOSITE_EDITOR_WINDOW* parent_window_ = nullptr;
  ref<CAMPAIGN> campaign_;
  std::unique_ptr<plat::PushButton> id_ok_;
  std::unique_ptr<plat::PushButton> id_cancel_;
  std::unique_ptr<plat::EditBox> rename_edit1_;

  // Names the unit when the name is free; false when it is refused.
  bool rename_unit(UNIT& unit, const std::string& text);
};

}  // namespace qv7::editor
