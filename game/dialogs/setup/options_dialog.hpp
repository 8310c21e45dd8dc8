#pragma once
// The options dialog: eight on/off options, the border style and the land
// and naval counter styles with previews, written into "qv7.ini" at each
// click (the dialog keeps no values of its own). Over the main screen it
// has two buttons (start: 40001, advanced: 40002); during a game three (OK,
// advanced, settings: 40003). Result 1 by 40001 or Enter; 2 by its close
// command 40004, Escape, or when the settings dialog changed the window size.

#include <cstdint>
#include <memory>
#include <string>

#include "game/dialogs/base/game_dialog.hpp"

namespace qv7::game {

class ADVANCED_DIALOG;
class SETTINGS_DIALOG;

class OPTIONS_DIALOG : public GAME_DIALOG {
 public:
  // One on/off option: its key and where its switch sits on the picture.
  struct SWITCH {
    const char* settings_key;
    const char* caption_key;
    std::int32_t dx;
    std::int32_t dy;
  };
  static const SWITCH switches[10];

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
  void release_dialog_resources();
  void close_dialog();
  void draw_switches_to_buffer();
  void draw_text_to_screen();
  ref<SETTINGS_DIALOG> settings_dialog();
  ref<ADVANCED_DIALOG> advanced_dialog();

  // --- layout: switch n (1..10) of the table, its caption, the choosers ---
  plat::Rect switch_rect(std::int32_t n);
  plat::Rect text_rect(std::int32_t n);
  // Chooser 0 border, 1 land counters, 2 naval counters.
  plat::Rect style_arrows_rect(std::int32_t chooser);
  plat::Rect style_upper_arrow_rect(std::int32_t chooser);
  plat::Rect style_lower_arrow_rect(std::int32_t chooser);
  plat::Rect button_rect(std::int32_t button);

  // --- style choosers ---
  void draw_border_sprite_to_screen();
  void draw_land_counter_sprites_to_screen();
  void draw_naval_counter_sprites_to_screen();

  // Whether a rule option can be clicked now.
  bool rule_options_changeable();
  bool allow_changes_shown();

 protected:
  std::string class_label() const override { return "options_dialog"; }

 private:
  MAIN_WINDOW& main();
  std::string settings_file() const { return execution_path_ + "qv7.ini"; }
  std::int32_t setting(const std::string& key);
  bool campaign_borders();
  bool switch_clickable(std::int32_t n);
  void toggle(std::int32_t n);
  // A press on the style choosers: the first control under the point acts.
  void press_style_control(std::int32_t x, std::int32_t y);
  void step_style(std::int32_t chooser, std::int32_t step, bool upper);
  void draw_style_switches(plat::Dc& target, std::int32_t style);
  void draw_resting_arrows(plat::Dc& target);
  void draw_counter_preview(std::int32_t chooser);
  void draw_switch_on(plat::Dc& target, std::int32_t n, bool enabled);
  void draw_switch_off(plat::Dc& target, std::int32_t n);
  std::shared_ptr<plat::Bitmap>& bitmap_named(const std::string& name);
  void sound();

  std::shared_ptr<plat::Dc> switch_on_dc_;
  std::shared_ptr<plat::Dc> switch_disabled_dc_;
  std::shared_ptr<plat::Dc> border_sprites_dc_;
  std::shared_ptr<plat::Dc> unit_sprites_dc_;
  std::shared_ptr<plat::Dc> counter_sprites_dc_;
  std::shared_ptr<plat::Bitmap> switch_on_bitmap_;
  std::shared_ptr<plat::Bitmap> switch_off_bitmap_;
  std::shared_ptr<plat::Bitmap> switch_disabled_bitmap_;
  std::shared_ptr<plat::Bitmap> small_arrows_bitmap_;
  std::shared_ptr<plat::Bitmap> small_arrowsa_bitmap_;
  std::shared_ptr<plat::Bitmap> small_arrowsb_bitmap_;
  std::shared_ptr<plat::Bitmap> small_down_arrowa_bitmap_;
  std::shared_ptr<plat::Bitmap> small_down_arrowb_bitmap_;
  std::shared_ptr<plat::Bitmap> border_sprites_bitmap_;
  std::shared_ptr<plat::Bitmap> unit_sprites_bitmap_;
  std::shared_ptr<plat::Bitmap> counter_sprites_bitmap_;
  ref<window::SPRITE_ARRAY> border_sprite_array_;
  ref<window::SPRITE_ARRAY> unit_sprite_array_;
  ref<window::SPRITE_ARRAY> counter_sprite_array_;
  MAIN_WINDOW* parent_window_ = nullptr;
  bool run_once_ = false;
  ref<SETTINGS_DIALOG> settings_dialog_;
  ref<ADVANCED_DIALOG> advanced_dialog_;
};

}  // namespace qv7::game
