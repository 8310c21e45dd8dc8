#pragma once
// The start-up level of the game window: the creation procedure make (the
// start-up checks and the display set-up), the resources and geometry of the
// start screens (splashes, main menu, credits), their timers and the cached
// dialogs of the main menu.
//
// Main-menu rectangles are relative to the main-screen picture centred in
// the client area, and are computed anew at every query.

#include <cstdint>
#include <memory>
#include <string>

#include "game/turn/game_window.hpp"
#include "window/sprite_array.hpp"

namespace qv7::game {

using window::SPRITE_ARRAY;

class VIDEO_MODE_DIALOG;
class SELECT_CAMPAIGN_DIALOG;
class CHOOSE_SIDE_DIALOG;
class MULTIPLAYER_DIALOG;
class SETTINGS_DIALOG;
class SAVED_GAME_DIALOG;
class PASSWORD_DIALOG;
class NETWORK_CLIENT_DIALOG;
class NETWORK_SERVER_DIALOG;
class NETWORK_SEND_MESSAGE_DIALOG;
class OPTIONS_DIALOG;

class MAIN_INITIALIZATION_WINDOW : public GAME_WINDOW {
 public:
  MAIN_INITIALIZATION_WINDOW();
  ~MAIN_INITIALIZATION_WINDOW() override;

  // The creation procedure: creates the window, checks the support files,
  // the texts, the settings and the display, sets the display mode and makes
  // the start screens' resources. A failed check shows its box and leaves
  // runable false (the window is never shown).
  void make();
  // "#QV7_TITLE=", a blank and the version.
  std::string title();
  // The window's caption, the title once start-up has set it.
  const std::string& caption() const { return caption_; }
  ref<VIDEO_MODE_DIALOG> video_mode_dialog();
  // "v1.07": shown on the main screen, in the title and in every log line.
  std::string version() const override;

  // --- main-menu geometry ---
  plat::Point main_screen_origin();
  plat::Rect main_menu_button_1_rect();
  plat::Rect main_menu_button_2_rect();
  plat::Rect main_menu_button_3_rect();
  plat::Rect main_menu_button_4_rect();
  plat::Rect main_menu_button_5_rect();
  plat::Rect main_menu_button_6_rect();
  ref<ARRAY<plat::Rect>> main_menu_button_rects();
  plat::Rect main_menu_buttons_rect();
  plat::Rect version_text_rect();
  plat::Rect main_menu_text_rect();
  // Command 7 + n for button n (1..6), else 0.
  std::int32_t main_menu_button_command(std::int32_t button) const;
  plat::Rect credits_rect();
  plat::Rect debug_list_rect();
  // The credits page lines, in page coordinates (550 wide, 15 high).
  plat::Rect credits_line_rect(std::int32_t top) const;
  plat::Rect credits_bottom_line_rect() const;

  // --- resources of the start screens (each replaces what it held) ---
  void initialize_main_menu_buttons_dc();
  void initialize_main_screen_bitmap();
  void initialize_small_popup_message_bitmap();
  void initialize_splash_1_bitmap();
  void initialize_splash_2_bitmap();
  void initialize_velmar_bitmap();
  void initialize_credits_buffer_dc();
  void initialize_debug_list_buffer_dc();

  // --- timers of the start screens ---
  void start_surface_check_timer();
  void stop_surface_check_timer();
  void start_main_screen_sound_timer();
  void stop_main_screen_sound_timer();
  void start_credits_timer();

  // --- cached dialogs of the main menu ---
  ref<SELECT_CAMPAIGN_DIALOG> select_campaign_dialog();
  ref<CHOOSE_SIDE_DIALOG> choose_side_dialog();
  ref<MULTIPLAYER_DIALOG> multiplayer_dialog();
  ref<SETTINGS_DIALOG> settings_dialog();
  ref<SAVED_GAME_DIALOG> saved_game_dialog();
  ref<PASSWORD_DIALOG> password_dialog();
  ref<NETWORK_CLIENT_DIALOG> network_client_dialog();
  ref<NETWORK_SERVER_DIALOG> network_server_dialog();
  ref<NETWORK_SEND_MESSAGE_DIALOG> network_send_message_dialog();
  ref<OPTIONS_DIALOG> options_dialog();

  // --- screen state ---
  bool show_splash_1() const { return show_splash_1_; }
  bool show_splash_2() const { return show_splash_2_; }
  bool show_main_screen() const { return show_main_screen_; }
  bool show_credits() const { return show_credits_; }
  bool show_game() const { return show_game_; }
  bool loading_multiplayer() const { return loading_multiplayer_; }
  std::int32_t credits_y() const { return credits_y_; }
  std::int32_t last_credits_y() const { return last_credits_y_; }
  const std::shared_ptr<plat::Dc>& main_menu_buttons_dc() const { return main_menu_buttons_dc_; }
  const std::shared_ptr<plat::Dc>& debug_list_buffer_dc() const { return debug_list_buffer_dc_; }
  const std::shared_ptr<plat::Dc>& credits_buffer_dc() const { return credits_buffer_dc_; }
  const std::shared_ptr<plat::Bitmap>& splash_1_bitmap() const { return splash_1_bitmap_; }
  const std::shared_ptr<plat::Bitmap>& splash_2_bitmap() const { return splash_2_bitmap_; }
  const std::shared_ptr<plat::Bitmap>& main_screen_bitmap() const { return main_screen_bitmap_; }
  const std::shared_ptr<plat::Bitmap>& small_popup_message_bitmap() const { return small_popup_message_bitmap_; }
  const std::shared_ptr<plat::Bitmap>& velmar_bitmap() const { return velmar_bitmap_; }

 protected:
  // An interface picture by its bare name, from the program's folder.
  std::shared_ptr<plat::Bitmap> load_interface_bitmap(const std::string& name);
  plat::Rect main_menu_rect(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom);
  // The start-up steps from the screen measurement on; false when a check
  // failed and its box was shown.
  bool make_from_step_2();
  bool display_modes_have(std::int32_t min_width, std::int32_t min_height, bool exact, std::int32_t bits);
  void show_start_up_box(const std::string& text, const std::string& caption);

  std::string caption_;
  std::shared_ptr<plat::Dc> main_menu_buttons_dc_;
  std::shared_ptr<plat::Dc> debug_list_buffer_dc_;
  std::shared_ptr<plat::Dc> credits_buffer_dc_;
  std::shared_ptr<plat::Bitmap> splash_1_bitmap_;
  std::shared_ptr<plat::Bitmap> splash_2_bitmap_;
  std::shared_ptr<plat::Bitmap> main_screen_bitmap_;
  std::shared_ptr<plat::Bitmap> main_menu_buttons_bitmap_;
  std::shared_ptr<plat::Bitmap> small_popup_message_bitmap_;
  std::shared_ptr<plat::Bitmap> velmar_bitmap_;
  std::shared_ptr<plat::Bitmap> debug_list_buffer_bitmap_;
  std::shared_ptr<plat::Bitmap> credits_buffer_bitmap_;
  ref<SPRITE_ARRAY> main_menu_buttons_sprite_array_;
  bool show_splash_1_ = false;
  bool show_splash_2_ = false;
  bool show_credits_ = false;
  bool show_main_screen_ = false;
  bool show_game_ = false;
  bool loading_multiplayer_ = false;
  std::int32_t credits_y_ = 0;
  std::int32_t last_credits_y_ = 0;
};

}  // namespace qv7::game
