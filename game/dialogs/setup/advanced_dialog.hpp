#pragma once
// The advanced options, opened from the options dialog: eight display
// switches and four rule switches (production delay, soft build limits,
// research, diplomacy), each written into "qv7.ini" at its click. A rule
// switch reacts only before the game starts or while the game's options
// allow changes, and only where the campaign has the feature. Button 0
// closes (40001), button 1 opens the script dialog (40002); 40003 is the
// close command.

#include <cstdint>
#include <memory>
#include <string>

#include "game/dialogs/base/game_dialog.hpp"

namespace qv7::game {

class OPTIONS_DIALOG;
class SCRIPT_DIALOG;

class ADVANCED_DIALOG : public GAME_DIALOG {
 public:
  struct SWITCH {
    const char* label_key;
    const char* settings_key;
    std::int32_t dx;
    std::int32_t dy;
  };
  static const SWITCH switches[12];

  void activate_dialog(plat::Window* main_window);
  void close_dialog();
  void setup_dialog() override;
  void on_paint() override;
  void on_mouse_move(std::uint32_t keys, int x, int y) override;
  void on_left_button_down(std::uint32_t keys, int x, int y) override;
  void on_left_button_double_click(std::uint32_t keys, int x, int y) override;
  void on_menu_command(int id) override;
  std::int32_t return_button_menu_constant(std::int32_t button) override;
  ref<ARRAY<plat::Rect>> button_rectangle_array() override;
  void on_destroy() override;
  void release_dcs_and_bitmaps();
  void draw_switches_to_buffer();
  void draw_text_to_screen();
  ref<SCRIPT_DIALOG> script_dialog();

  // Switch n (1..12) and its label.
  plat::Rect switch_rect(std::int32_t n);
  plat::Rect text_rect(std::int32_t n);
  // Whether switch n reacts to clicks, and whether a rule switch is locked
  // (shown disabled when on).
  bool switch_enabled(std::int32_t n);
  bool switch_locked(std::int32_t n);

 protected:
  std::string class_label() const override { return "advanced_dialog"; }

 private:
  MAIN_WINDOW& main();
  bool campaign_gate(std::int32_t n);
  std::string settings_file() const { return execution_path_ + "qv7.ini"; }

  std::shared_ptr<plat::Dc> switch_on_dc_;
  std::shared_ptr<plat::Dc> switch_disabled_dc_;
  std::shared_ptr<plat::Bitmap> switch_on_bitmap_;
  std::shared_ptr<plat::Bitmap> switch_off_bitmap_;
  std::shared_ptr<plat::Bitmap> switch_disabled_bitmap_;
  OPTIONS_DIALOG* parent_window_ = nullptr;
  MAIN_WINDOW* main_window_ = nullptr;
  ref<SCRIPT_DIALOG> script_dialog_;
};

}  // namespace qv7::game
