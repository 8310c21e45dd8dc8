/*
 * Lets the user pick a new map width and height with two arrow bars and hands the choice to the
 * main window's resize_maps. The bars hold the working values and the number boxes mirror them as
 * text, so on_ok reads the bars. Set-up loads the window's current size into both, an arrow event
 * rewrites the box beside its bar, and on_ok compares the bars with the current size to choose
 * between a plain close, a direct resize and one that asks first.
 */
#include "editor/dialogs/map/map_size_dialog.hpp"

#include <algorithm>

#include "editor/display/composite_editor_window.hpp"
#include "editor/main_window.hpp"
#include "platform/ui/controls.hpp"
#include "platform/ui/number_edit.hpp"
#include "platform/ui/scroll_bar.hpp"
#include "platform/ui/static_text.hpp"

namespace qv7::editor {

MAP_SIZE_DIALOG::MAP_SIZE_DIALOG() = default;
MAP_SIZE_DIALOG::~MAP_SIZE_DIALOG() = default;

void MAP_SIZE_DIALOG::setup_dialog() {
  try {
    id_ok_ = std::make_unique<plat::PushButton>();
    id_ok_->create_control(*this, 1, at(138, 6, 50, 14), "OK");
    edit1_ = std::make_unique<plat::NumberEdit>();
    edit1_->create_number_edit(*this, at(12, 6, 30, 12), 1011, true, true);
    edit2_ = std::make_unique<plat::NumberEdit>();
    edit2_->create_number_edit(*this, at(78, 6, 30, 12), 1012, true, true);
    bar1_ = std::make_unique<plat::ScrollBar>();
    bar1_->create_bar(*this, 1013, at(42, 6, 12, 12));
    bar2_ = std::make_unique<plat::ScrollBar>();
    bar2_->create_bar(*this, 1014, at(108, 6, 12, 12));
    times_ = std::make_unique<plat::StaticText>();
    times_->create_control(*this, -1, at(63, 7, 12, 12), "x");

    set_caption(text("#MAP_SIZE="));
    id_ok_->set_text(text("#OK="));
    center_on_screen();
    const COMPOSITE_EDITOR_WINDOW& window = editor_window();
    bar1_->set_range(10, 256);
    bar1_->set_position(window.map_width());
    edit1_->set_box_text(std::to_string(window.map_width()));
    bar2_->set_range(10, 128);
    bar2_->set_position(window.map_height());
    edit2_->set_box_text(std::to_string(window.map_height()));
  } catch (...) {
    fail("setup_dialog");
  }
}

void MAP_SIZE_DIALOG::on_vertical_scroll_control(int code, std::int32_t, plat::ScrollBar& bar) {
  try {
    plat::NumberEdit* box = &bar == bar1_.get() ? edit1_.get() : &bar == bar2_.get() ? edit2_.get() : nullptr;
    if (!box) return;
    // Columns and rows come in pairs: each arrow moves by two, stopping at
    // the limits.
    if (code == 1 && bar.position() > bar.min()) bar.set_position(std::max(bar.min(), bar.position() - 2));
    // The clamp takes care of odd sizes: from a height of 127 the step would give 129 and is cut
    // to 128.
    if (code == 0 && bar.position() < bar.max()) bar.set_position(std::min(bar.max(), bar.position() + 2));
    box->set_box_text(std::to_string(bar.position()));
  } catch (...) {
    fail("on_vertical_scroll_control");
  }
}

void MAP_SIZE_DIALOG::resize(std::int32_t width, std::int32_t height) {
  editor_window().change_cursor_to_wait();
  main_window().resize_maps(width, height);
  editor_window().change_cursor_to_default();
  end_dialog(1);
}

void MAP_SIZE_DIALOG::on_ok() {
  try {
    const std::int32_t width = bar1_->position();
    const std::int32_t height = bar2_->position();
    const std::int32_t old_width = editor_window().map_width();
    const std::int32_t old_height = editor_window().map_height();
    // Losing tiles in one direction is enough to ask, even when the other grows: 100 x 60 to 120 x
    // 50 still does. After a No nothing is resized and the dialog stays open with the chosen
    // values.
    if (width < old_width || height < old_height) {
      if (ask("#MAP_SIZE_WARNING=")) resize(width, height);
    } else if (width == old_width && height == old_height) {
      end_dialog(2);
    } else {
      resize(width, height);
    }
  } catch (...) {
    fail("on_ok");
  }
}

}  // namespace qv7::editor
