#pragma once
// The about box: the editor's title with its version and three lines of
// legal text.

#include <memory>
#include <vector>

#include "editor/dialogs/base/editor_dialog.hpp"
#include "platform/ui/controls.hpp"
#include "platform/ui/static_text.hpp"

namespace qv7::editor {

class COMPOSITE_EDITOR_WINDOW;

class ABOUT_DIALOG : public EDITOR_DIALOG {
 public:
  // Binds the dialog to template 107.
  void make(COMPOSITE_EDITOR_WINDOW& parent);
  void setup_dialog() override;
  void on_menu_command(int id) override;
  // about_static1 .. about_static5.
  plat::StaticText& about_static(std::int32_t n) { return *statics_.at(static_cast<std::size_t>(n - 1)); }

 private:
  COMPOSITE_EDITOR_WINDOW* parent_window_ = nullptr;
  std::vector<std::unique_ptr<plat::StaticText>> statics_;
  std::unique_ptr<plat::PushButton> id_ok_;
};

}  // namespace qv7::editor
