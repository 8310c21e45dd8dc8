#pragma once
// The start-up dialog in which the player chooses the display mode and a
// profile name (template 103, standard controls): the display's modes of at
// least 1024 x 768 at the screen's colour depth, and the name (20
// characters at most). Every choice is written into "qv7.ini" at once;
// closing by any means keeps what was written.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "common/data/text_directory_file_support.hpp"
#include "game/dialogs/base/modal_dialog.hpp"
#include "window/glim_display_capabilities.hpp"

namespace plat {
class GroupBox;
class EditBox;
class ListBox;
class PushButton;
}  // namespace plat

namespace qv7::game {

class MAIN_INITIALIZATION_WINDOW;

class VIDEO_MODE_DIALOG : public MODAL_DIALOG,
                          public window::GLIM_DISPLAY_CAPABILITIES,
                          public virtual TEXT_DIRECTORY_FILE_SUPPORT {
 public:
  static constexpr std::int32_t dialog_template = 103;
  static constexpr std::int32_t profile_name_limit = 20;

  VIDEO_MODE_DIALOG();
  ~VIDEO_MODE_DIALOG() override;

  void make(plat::Window* parent);
  // Shows the dialog modally; returns when it has closed.
  void activate_dialog();
  void setup_dialog() override;
  // Whether the stored width and height are one of the listed modes.
  bool valid_video_setting();
  void notify(plat::Window& control, int code) override;
  void on_menu_command(int id) override;
  void on_paint() override;
  void on_left_button_down(std::uint32_t keys, int x, int y) override;
  std::optional<plat::Color> background_color() const override;

  plat::ListBox& video_mode_list() { return *video_mode_list_; }
  plat::EditBox& video_mode_edit() { return *video_mode_edit_; }
  plat::GroupBox& video_mode_static1() { return *video_mode_static1_; }
  plat::GroupBox& video_mode_static2() { return *video_mode_static2_; }
  plat::PushButton& id_ok() { return *id_ok_; }
  const std::vector<std::int32_t>& video_mode_width_list() const { return video_mode_width_list_; }
  const std::vector<std::int32_t>& video_mode_height_list() const { return video_mode_height_list_; }
  const std::string& caption() const { return caption_; }

 private:
  MAIN_INITIALIZATION_WINDOW& main();
  std::string settings_file();
  void write_display_mode(std::int32_t width, std::int32_t height);
  std::int32_t stored(const std::string& key);
  // The list position (from 0) of the stored mode, or -1.
  std::int32_t stored_mode_position();

  std::unique_ptr<plat::GroupBox> video_mode_static1_;
  std::unique_ptr<plat::GroupBox> video_mode_static2_;
  std::unique_ptr<plat::EditBox> video_mode_edit_;
  std::unique_ptr<plat::ListBox> video_mode_list_;
  std::unique_ptr<plat::PushButton> id_ok_;
  std::vector<std::int32_t> video_mode_width_list_;
  std::vector<std::int32_t> video_mode_height_list_;
  MAIN_INITIALIZATION_WINDOW* parent_window_ = nullptr;
  std::string caption_;
};

}  // namespace qv7::game
