/*
 * Shows the about box: make() binds template 107 to the editor window, and setup_dialog() centres
 * the box, creates its text controls and the OK button and fills them with localized texts and the
 * version. make() has to come first, since setup_dialog() uses the parent pointer it stores.
 */
#include "editor/dialogs/files/about_dialog.hpp"

#include "editor/display/composite_editor_window.hpp"
#include "platform/ui/ui_text.hpp"
#include "platform/win/system_metrics.hpp"

namespace qv7::editor {

void ABOUT_DIALOG::make(COMPOSITE_EDITOR_WINDOW& parent) {
  try {
    make_dialog(&parent, 107, "About", 220, 154, "about_dialog");
    parent_window_ = &parent;
  } catch (...) {
    parent.rescue("about_dialog: make");
  }
}

void ABOUT_DIALOG::setup_dialog() {
  try {
    COMPOSITE_EDITOR_WINDOW& w = *parent_window_;
    set_caption(w.localized_text("#ABOUT="));
    const plat::Point size = pixel_size();
    // Half the box is taken off the middle of the screen: on a screen 1024 pixels wide, a 330
    // pixel box starts at 512 - 165 = 347.
    move(plat::get_system_metrics(plat::SM_CXSCREEN) / 2 - size.x / 2,
         plat::get_system_metrics(plat::SM_CYSCREEN) / 2 - size.y / 2, size.x, size.y, true);
    // Each opening builds the controls anew, and about_static(n) counts from the front of this
    // vector.
    statics_.clear();
    const struct {
      int id;
      std::int32_t x, y, width;
    } places[] = {{1001, 24, 12, 174}, {1002, 24, 24, 174}, {1003, 12, 72, 198}, {1004, 12, 90, 198}, {1005, 12, 102, 198}};
    for (const auto& place : places) {
      statics_.push_back(std::make_unique<plat::StaticText>());
      statics_.back()->create_control(*this, place.id, control_rect(place.x, place.y, place.width, 8));
      statics_.back()->set_alignment(plat::DT_CENTER);
    }
    id_ok_ = std::make_unique<plat::PushButton>();
    id_ok_->create_control(*this, 1, control_rect(87, 126, 50, 14), w.localized_text("#OK="));
    about_static(1).set_text(w.localized_text("#EDITOR_TITLE=") + " " + w.version());
    about_static(2).set_text("");
    about_static(3).set_text(w.localized_text("#COPYRIGHT="));
    about_static(4).set_text(w.localized_text("#PUBLISHER="));
    about_static(5).set_text(w.localized_text("#RIGHTS="));
  } catch (...) {
    parent_window_->rescue("about_dialog: setup_dialog");
  }
}

void ABOUT_DIALOG::on_menu_command(int id) {
  if (id == 1) end_dialog(1);
}

}  // namespace qv7::editor
