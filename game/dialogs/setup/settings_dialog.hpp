#pragma once
// The display and interface settings: the display modes of at least
// 1024 x 768 at the screen's colour depth (six rows, scrolled by two
// arrows), the tool tips switch and the sound switch, each written into
// "qv7.ini" at once. A chosen mode changes only the file and the game
// window's settings list; the opener re-sets the display afterwards. Two
// objects exist: the main window's and the options dialog's. Button 0
// closes (40001); 40002 is the close command.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/dialogs/base/game_dialog.hpp"
#include "window/glim_display_capabilities.hpp"

namespace qv7::game {

class SETTINGS_DIALOG : public GAME_DIALOG, public window::GLIM_DISPLAY_CAPABILITIES {
 public:
  static constexpr std::int32_t row_height = 17;

  // Shows the settings for the game window; returns when they have closed.
  void activate_dialog(plat::Window* main_window);
  void close_dialog();
  void setup_dialog() override;
  void on_paint() override;
  void on_mouse_move(std::uint32_t keys, int x, int y) override;
  void on_left_button_down(std::uint32_t keys, int x, int y) override;
  void on_left_button_up(std::uint32_t keys, int x, int y) override;
  void on_left_button_double_click(std::uint32_t keys, int x, int y) override;
  void on_menu_command(int id) override;
  std::int32_t return_button_menu_constant(std::int32_t button) override;
  ref<ARRAY<plat::Rect>> button_rectangle_array() override;
  void on_destroy() override;
  void release_dcs_and_bitmaps();
  void set_tool_tips_mode();
  void set_sound_mode();

  // --- layout ---
  plat::Rect close_button_rect();
  plat::Rect list_box_rect();
  plat::Rect highlight_box_rect(std::int32_t row = 1);
  plat::Rect up_arrow_rect();
  plat::Rect down_arrow_rect();
  plat::Rect video_mode_text_rect(std::int32_t row);
  plat::Rect tool_tips_switch_rect();
  plat::Rect sound_effects_switch_rect();
  plat::Rect tool_tips_text_rect();
  plat::Rect sound_effects_text_rect();

  // --- drawing ---
  void draw_switches_to_buffer();
  void draw_switches_to_screen();
  void draw_text_to_screen();
  void draw_video_mode_text_to_buffer();
  void draw_video_mode_text_to_screen();
  void draw_highlight_box_to_buffer(std::int32_t row);
  void erase_highlight_box_on_buffer(std::int32_t row);

  // --- state ---
  const std::vector<std::int32_t>& video_mode_width_list() const { return video_mode_width_list_; }
  const std::vector<std::int32_t>& video_mode_height_list() const { return video_mode_height_list_; }
  const std::vector<std::string>& video_mode_list() const { return video_mode_list_; }
  std::int32_t video_mode_offset() const { return video_mode_offset_; }
  std::int32_t last_item_selected() const { return last_item_selected_; }
  bool tool_tips_checked() const { return tool_tips_checked_; }
  bool sound_effects_checked() const { return sound_effects_checked_; }
  bool sound_effects_enabled() const { return sound_effects_enabled_; }

 protected:
  std::string class_label() const override { return "settings_dialog"; }

 private:
  MAIN_WINDOW& main();
  std::string settings_file() const { return execution_path_ + "qv7.ini"; }
  void list_video_modes();
  void locate_stored_mode();
  void write_chosen_mode();
  void draw_switch(plat::Dc& target, const plat::Rect& r, bool checked, bool enabled);
  void draw_label(const plat::Rect& r, bool enabled);
  void help_line(const std::string& key);
  void play_selection_sound(bool on);
  std::shared_ptr<plat::Bitmap>& bitmap_named(const std::string& name);

  std::shared_ptr<plat::Dc> switch_on_dc_;
  std::shared_ptr<plat::Dc> switch_disabled_dc_;
  std::shared_ptr<plat::Bitmap> switch_on_bitmap_;
  std::shared_ptr<plat::Bitmap> switch_off_bitmap_;
  std::shared_ptr<plat::Bitmap> switch_disabled_bitmap_;
  std::shared_ptr<plat::Bitmap> check_on_bitmap_;
  std::shared_ptr<plat::Bitmap> check_off_bitmap_;
  std::shared_ptr<plat::Bitmap> check_disabled_bitmap_;
  GAME_DIALOG* parent_window_ = nullptr;
  MAIN_WINDOW* main_window_ = nullptr;
  std::vector<std::int32_t> video_mode_width_list_;
  std::vector<std::int32_t> video_mode_height_list_;
  std::vector<std::string> video_mode_list_;
  std::shared_ptr<plat::Bitmap> down_arrowa_bitmap_;
  std::shared_ptr<plat::Bitmap> down_arrowb_bitmap_;
  std::shared_ptr<plat::Dc> video_mode_box_buffer_dc_;
  std::shared_ptr<plat::Bitmap> video_mode_box_buffer_bitmap_;
  bool tool_tips_enabled_ = false;
  bool sound_effects_enabled_ = false;
  bool tool_tips_checked_ = false;
  bool sound_effects_checked_ = false;
  bool up_arrow_down_ = false;
  bool down_arrow_down_ = false;
  bool run_once_ = false;
  std::int32_t video_mode_offset_ = 0;
  std::int32_t last_item_selected_ = 1;
  std::int32_t max_items_listable_ = 6;
};

}  // namespace qv7::game
