/*
 * Lets the user pick a screen size and full-screen mode and stores the choice through EDITOR_INI.
 * setup_dialog builds the controls, fills two parallel vectors with the usable widths and heights,
 * and replaces settings that match none of them. After that, notify routes control events to
 * mode_chosen and full_screen_toggled, which read the controls and write the settings. A list box
 * row is also the index into both vectors, so the three must be filled together. make has to run
 * first, since the settings are reached through parent_window_.
 */
#include "editor/dialogs/files/video_mode_dialog.hpp"

#include <algorithm>
#include <cmath>

#include "editor/display/composite_editor_window.hpp"
#include "editor/display/editor_ini.hpp"
#include "platform/dd/direct_draw.hpp"
#include "platform/win/system_metrics.hpp"

namespace qv7::editor {

void VIDEO_MODE_DIALOG::make(COMPOSITE_EDITOR_WINDOW& parent) {
  try {
    make_dialog(&parent, 108, "Video Mode", 192, 143, "video_mode_dialog");
    // The parent is kept as a raw pointer, so it must outlive the dialog's use of it.
    parent_window_ = &parent;
  } catch (...) {
    parent.rescue("video_mode_dialog: make");
  }
}

std::int32_t VIDEO_MODE_DIALOG::setting(const std::string& key) const {
  return static_cast<std::int32_t>(std::trunc(parent_window_->setting_value(key)));
}

std::int32_t VIDEO_MODE_DIALOG::setting_row() const {
  const std::int32_t width = setting("#WINDOW_WIDTH=");
  const std::int32_t height = setting("#WINDOW_HEIGHT=");
  // Both values must match in the same row: with 1024x768 and 1280x1024 offered, a setting of
  // 1280x768 gives -1. When a size occurs twice, the first row wins.
  for (std::size_t row = 0; row < video_mode_width_list_.size(); ++row) {
    if (video_mode_width_list_[row] == width && video_mode_height_list_[row] == height) {
      return static_cast<std::int32_t>(row);
    }
  }
  return -1;
}

bool VIDEO_MODE_DIALOG::valid_video_setting() {
  try {
    // Valid only as a size the screen offers: one row with both values.
    return setting_row() >= 0;
  } catch (...) {
    parent_window_->rescue("video_mode_dialog: valid_video_setting");
  }
}

void VIDEO_MODE_DIALOG::setup_dialog() {
  try {
    COMPOSITE_EDITOR_WINDOW& parent = *parent_window_;
    set_caption(parent.localized_text("#VIDEO_MODE="));
    const plat::Point size = pixel_size();
    move(plat::get_system_metrics(plat::SM_CXSCREEN) / 2 - size.x / 2,
         plat::get_system_metrics(plat::SM_CYSCREEN) / 2 - size.y / 2, size.x, size.y, true);
    video_mode_list_ = std::make_unique<plat::ListBox>();
    video_mode_list_->create_control(*this, 1009, control_rect(18, 12, 156, 72));
    video_mode_check1_ = std::make_unique<plat::CheckBox>();
    video_mode_check1_->create_control(*this, 1010, control_rect(18, 96, 114, 12),
                                       parent.localized_text("#VIDEO_MODE_TEXT_1="));
    id_ok_ = std::make_unique<plat::PushButton>();
    id_ok_->create_control(*this, 1, control_rect(72, 120, 50, 14), parent.localized_text("#OK="));
    video_mode_check1_->enable(false);

    // Emptied first so that a second setup does not append to old rows and shift them against the
    // new list box.
    video_mode_width_list_.clear();
    video_mode_height_list_.clear();
    const std::int32_t bits = device_capability(BITSPIXEL);
    for (const plat::DisplayMode& mode : parent.dd()->display_modes()) {
      if (mode.width >= 1024 && mode.height >= 768 && mode.bits_per_pixel == bits) {
        video_mode_width_list_.push_back(mode.width);
        video_mode_height_list_.push_back(mode.height);
      }
    }
    for (std::size_t k = 0; k < video_mode_width_list_.size(); ++k) {
      video_mode_list_->insert_string(static_cast<std::int32_t>(k), std::to_string(video_mode_width_list_[k]) + "x" +
                                                                        std::to_string(video_mode_height_list_[k]));
    }

    // With no mode to offer the list stays empty and the settings as they
    // are.
    if (video_mode_width_list_.empty()) return;
    EDITOR_INI ini(parent);
    if (!valid_video_setting()) {
      // The saved size comes first, then the desktop's size, then the first mode offered. The
      // check is repeated because the desktop's own size may be filtered out, for instance at
      // 800x600.
      ini.replace("#WINDOW_WIDTH=", parent.original_screen_width());
      ini.replace("#WINDOW_HEIGHT=", parent.original_screen_height());
      if (!valid_video_setting()) {
        ini.replace("#WINDOW_WIDTH=", video_mode_width_list_.front());
        ini.replace("#WINDOW_HEIGHT=", video_mode_height_list_.front());
      }
    }
    const std::int32_t row = setting_row();
    video_mode_list_->set_cur_sel(row);
    if (setting("#FULL_SCREEN=") == 1) video_mode_check1_->set_check(true);
    // The box is opened to the user only when the mode fits the desktop both ways. On a 1920x1080
    // desktop, 1600x1200 fails on height (1200 > 1080) and the box stays disabled.
    if (row >= 0 && parent.original_screen_width() >= video_mode_width_list_[static_cast<std::size_t>(row)] &&
        parent.original_screen_height() >= video_mode_height_list_[static_cast<std::size_t>(row)]) {
      video_mode_check1_->enable(true);
    }
    video_mode_list_->set_focus();
  } catch (...) {
    parent_window_->rescue("video_mode_dialog: setup_dialog");
  }
}

void VIDEO_MODE_DIALOG::notify(plat::Window& control, int) {
  try {
    if (&control == video_mode_list_.get()) {
      mode_chosen();
    } else if (&control == video_mode_check1_.get()) {
      full_screen_toggled();
    }
  } catch (...) {
    parent_window_->rescue("video_mode_dialog: notify");
  }
}

void VIDEO_MODE_DIALOG::mode_chosen() {
  const std::int32_t s = video_mode_list_->cur_sel();
  if (s < 0) return;
  const std::int32_t width = video_mode_width_list_[static_cast<std::size_t>(s)];
  const std::int32_t height = video_mode_height_list_[static_cast<std::size_t>(s)];
  EDITOR_INI ini(*parent_window_);
  ini.replace("#WINDOW_WIDTH=", width);
  ini.replace("#WINDOW_HEIGHT=", height);
  if (width <= parent_window_->original_screen_width() && height <= parent_window_->original_screen_height()) {
    // The tick is left as it is, so full screen forced by a larger mode stays on until the user
    // clears it.
    video_mode_check1_->enable(true);
  } else {
    // A mode larger than the desktop can only be shown full screen.
    video_mode_check1_->enable(false);
    video_mode_check1_->set_check(true);
    // Called directly so that the new tick reaches the settings; it reads the box, so set_check
    // must come first.
    full_screen_toggled();
  }
}

void VIDEO_MODE_DIALOG::full_screen_toggled() {
  // Only a line that reads exactly "#FULL_SCREEN= 0" or "... 1" is turned.
  const bool checked = video_mode_check1_->is_checked();
  const std::string path = parent_window_->settings_file();
  // With the box ticked and the line already at 1, nothing matches and no replacement is made.
  if (parent_window_->file_has_line(checked ? "#FULL_SCREEN= 0" : "#FULL_SCREEN= 1", path)) {
    EDITOR_INI(*parent_window_).replace("#FULL_SCREEN=", checked ? 1 : 0);
  }
}

void VIDEO_MODE_DIALOG::on_menu_command(int id) {
  // 1 is the id given to the OK button in setup_dialog; other ids are ignored.
  if (id == 1) end_dialog(1);
}

}  // namespace qv7::editor
