#pragma once
// The dialog in which the player picks a side when a game is set up. The
// standard form sets the game's difficulty (-2 to 2) and the computer
// opponent's experience bonus (0 to 2 in halves) with two arrow pairs; the
// network form sets the play clock (0 to 60 minutes, kept in "qv7.ini" as
// "#TIMER="). The Axis button (40001) and the Allied button (40002) set the
// options' axis_ai and close the dialog with result 1 and 2.

#include <cstdint>
#include <memory>
#include <string>

#include "common/core/time.hpp"
#include "game/dialogs/base/game_dialog.hpp"

namespace qv7 {
class OPTIONS;
}

namespace qv7::game {

class CHOOSE_SIDE_DIALOG : public GAME_DIALOG {
 public:
  void activate_dialog(plat::Window* main_window, bool network_game);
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
  void release_bitmaps();
  void draw_text_to_screen();
  void draw_arrows_to_screen();

  plat::Rect first_arrows_rect();
  plat::Rect first_up_arrow_rect();
  plat::Rect first_down_arrow_rect();
  plat::Rect second_arrows_rect();
  plat::Rect second_up_arrow_rect();
  plat::Rect second_down_arrow_rect();
  plat::Rect first_value_text_rect();
  plat::Rect second_value_text_rect();
  plat::Rect axis_button_rect();
  plat::Rect allied_button_rect();

  const ref<TIME>& master_play_time() const { return master_play_time_; }
  bool network_game() const { return network_game_; }
  // The value texts as drawn.
  std::string first_value_text();
  std::string second_value_text();
  // The image of an arrow pair (1 or 2) for its value.
  std::string arrows_picture(std::int32_t pair);

 protected:
  std::string class_label() const override { return "choose_side_dialog"; }

 private:
  MAIN_WINDOW& main();
  OPTIONS& options();
  std::shared_ptr<plat::Bitmap>& arrow_bitmap(const std::string& name);
  void write_timer(std::int32_t minutes);
  plat::Rect up_part(const plat::Rect& pair);
  plat::Rect down_part(const plat::Rect& pair);

  ref<TIME> master_play_time_;
  std::shared_ptr<plat::Bitmap> small_arrows_bitmap_;
  std::shared_ptr<plat::Bitmap> small_arrowsa_bitmap_;
  std::shared_ptr<plat::Bitmap> small_arrowsb_bitmap_;
  std::shared_ptr<plat::Bitmap> small_down_arrowa_bitmap_;
  std::shared_ptr<plat::Bitmap> small_down_arrowb_bitmap_;
  MAIN_WINDOW* parent_window_ = nullptr;
  bool network_game_ = false;
  bool up_arrow_down_ = false;
  bool down_arrow_down_ = false;
};

}  // namespace qv7::game
