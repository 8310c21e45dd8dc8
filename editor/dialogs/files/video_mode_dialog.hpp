#pragma once
// The editor's video mode dialog: the display sizes the screen offers at
// its colour depth, from 1024 x 768 up, and the full-screen switch. Each
// change is written to "editor.ini" at once; the main window applies the
// settings when the dialog ends with OK.

#include <cstdint>
#include <memory>
#include <vector>

#include "editor/dialogs/base/editor_dialog.hpp"
#include "platform/ui/controls.hpp"
#include "window/glim_display_capabilities.hpp"

namespace qv7::editor {

class COMPOSITE_EDITOR_WINDOW;

class VIDEO_MODE_DIALOG : public EDITOR_DIALOG, public window::GLIM_DISPLAY_CAPABILITIES {
 public:
  // Binds the dialog to template 108; the parent gives the modes and the
  // settings.
  void make(COMPOSITE_EDITOR_WINDOW& parent);
  bool valid_video_setting();
  void setup_dialog() override;
  void notify(plat::Window& control, int code) override;
  void on_menu_command(int id) override;

  plat::ListBox& video_mode_list() { return *video_mode_list_; }
  plat::CheckBox& video_mode_check1() { return *video_mode_check1_; }
  const std::vector<std::int32_t>& video_mode_width_list() const { return video_mode_width_list_; }
  const std::vector<std::int32_t>& video_mode_height_list() const { return video_mode_height_list_; }

 private:
  COMPOSITE_EDITOR_WINDOW* parent_window_ = nullptr;
  std::unique_ptr<plat::ListBox> video_mode_list_;
  std::unique_ptr<plat::CheckBox> video_mode_check1_;
  std::unique_ptr<plat::PushButton> id_ok_;
  std::vector<std::int32_t> video_mode_width_list_;
  std::vector<std::int32_t> video_mode_height_list_;

  std::int32_t setting(const std::string& key) const;
  // The row offering the width and the height of the settings; -1: none.
  std::int32_t setting_row() const;
  void mode_chosen();
  void full_screen_toggled();
};

}  // namespace qv7::editor
