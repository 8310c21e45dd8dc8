#pragma once
// The diplomacy screen over the main window: the side to move spends the
// production points of one of its fully active major powers on diplomacy
// chits placed on a country not yet fully active. A flag row picks the
// power, a country list the target, an arrow pair buys a chit (after a
// question naming the price) or takes one back (refunding nothing); the
// diplomacy box shows the target's alignment, the price, the influence the
// side has gathered there and the power's chits left. One object per
// program run, opened by the main window's plain modal run.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/dialogs/base/flag_highlight.hpp"
#include "game/dialogs/base/game_dialog.hpp"

namespace qv7 {
class COUNTRY;
class DIPLOMACY;
}  // namespace qv7

namespace qv7::game {

class MAIN_WINDOW;
class INFORMATION_MESSAGE_DIALOG;
class QUESTION_MESSAGE_DIALOG;

class DIPLOMACY_DIALOG : public GAME_DIALOG {
 public:
  // --- set-up, lists and release ---
  void setup_dialog() override;
  void initialize_major_country_list();
  void initialize_country_list();
  ref<ARRAY<std::string>> country_names();
  ref<ARRAY<std::string>> political_alignment_names();
  void on_destroy() override;

  // --- layout, computed from the client and picture sizes at each call ---
  plat::Rect ok_button_rect();
  plat::Rect flag_rect(std::int32_t position);
  plat::Rect available_mpp_label_rect();
  plat::Rect available_mpp_value_rect();
  plat::Rect chits_left_label_rect();
  plat::Rect chits_left_value_rect();
  plat::Rect country_list_box_rect();
  // Row 1 of the country list; row i lies (i - 1) x 17 below it.
  plat::Rect country_row_rect(std::int32_t row = 1);
  plat::Rect alignment_text_rect();
  plat::Rect cost_text_rect();
  plat::Rect arrows_rect();
  plat::Rect up_arrow_rect();
  plat::Rect down_arrow_rect();
  plat::Rect chit_count_rect();
  plat::Rect influence_text_rect();
  plat::Rect influence_line_rect();
  plat::Rect diplomacy_box_rect();
  plat::Rect available_box_rect();
  ref<ARRAY<plat::Rect>> flag_rectangle_array();
  ref<ARRAY<plat::Rect>> button_rectangle_array() override;
  std::int32_t return_button_menu_constant(std::int32_t button) override;

  // --- flags and country list ---
  void draw_flags_to_buffer();
  void draw_highlight_flag(std::int32_t position);
  void draw_unhighlight_flag(std::int32_t position);
  void draw_country_list_text_to_buffer();
  void draw_country_highlight_box_to_buffer(std::int32_t row);
  void erase_country_highlight_box_on_buffer(std::int32_t row);
  void draw_country_list_to_screen();

  // --- the diplomacy box ---
  // The price of one chit for the selected power and target.
  std::int32_t chit_price();
  void draw_status_text_to_buffer();
  void draw_chit_to_buffer();
  void draw_available_mpp_text_to_buffer();
  void draw_arrows_to_buffer();
  void draw_diplomacy_to_screen();

  // --- child dialogs, made on first use and kept ---
  ref<INFORMATION_MESSAGE_DIALOG> information_message_dialog();
  ref<QUESTION_MESSAGE_DIALOG> question_message_dialog();

  // --- painting, input and commands ---
  void on_paint() override;
  void on_mouse_move(std::uint32_t keys, int x, int y) override;
  void on_left_button_down(std::uint32_t keys, int x, int y) override;
  void on_left_button_up(std::uint32_t keys, int x, int y) override;
  void on_left_button_double_click(std::uint32_t keys, int x, int y) override;
  void on_timer(int id) override;
  void on_set_focus() override;
  void on_menu_command(int id) override;
  // Closes the visible message dialogs, then the dialog with result 2.
  void close_dialog();

  // --- state, for the callers and the tests ---
  const std::vector<std::int32_t>& major_country_list() const { return major_country_list_; }
  const std::vector<std::int32_t>& country_list() const { return country_list_; }
  std::int32_t last_major_selected() const { return last_major_selected_; }
  std::int32_t last_country_selected() const { return last_country_selected_; }
  std::int32_t cost() const { return cost_; }
  bool painted() const { return painted_; }
  bool up_arrow_down() const { return up_arrow_down_; }
  bool down_arrow_down() const { return down_arrow_down_; }
  // Whether any context or bitmap of an opening is still held.
  bool holds_drawing_resources() const;

 protected:
  std::string class_label() const override { return "diplomacy_dialog"; }

 private:
  static constexpr int surface_timer = 1;
  static constexpr std::uint32_t surface_check_period_ms = 75;
  static constexpr std::int32_t row_height = 17;

  MAIN_WINDOW& main_window() const;
  COUNTRY& country(std::int32_t id) const;
  DIPLOMACY& selected_diplomacy() const;
  std::int32_t chits_on_target() const;
  // The arrows may act: the game runs and a power and a target are selected.
  bool arrows_usable() const;
  bool buy_arrow_usable() const;
  bool withdraw_arrow_usable() const;
  void draw_country_row(std::int32_t row);
  // The 18 x 21 small flag of the country, keyed on its top-left pixel,
  // into the buffer; skipped while the surfaces are lost.
  void draw_small_flag(std::int32_t country_id, std::int32_t x, std::int32_t y);
  void buy_chit();
  void withdraw_chit();
  void release_resources();

  std::vector<std::int32_t> major_country_list_;
  std::vector<std::int32_t> country_list_;
  FLAG_HIGHLIGHT flag_highlight_;
  std::shared_ptr<plat::Dc> country_list_box_buffer_dc_;
  std::shared_ptr<plat::Dc> diplomacy_box_buffer_dc_;
  std::shared_ptr<plat::Dc> available_box_buffer_dc_;
  std::shared_ptr<plat::Bitmap> small_arrows_bitmap_;
  std::shared_ptr<plat::Bitmap> small_arrowsa_bitmap_;
  std::shared_ptr<plat::Bitmap> small_arrowsb_bitmap_;
  std::shared_ptr<plat::Bitmap> small_down_arrowa_bitmap_;
  std::shared_ptr<plat::Bitmap> small_down_arrowb_bitmap_;
  std::shared_ptr<plat::Bitmap> country_list_box_buffer_bitmap_;
  std::shared_ptr<plat::Bitmap> diplomacy_box_buffer_bitmap_;
  std::shared_ptr<plat::Bitmap> available_box_buffer_bitmap_;
  MAIN_WINDOW* parent_window_ = nullptr;
  std::int32_t last_major_selected_ = 0;
  std::int32_t last_country_selected_ = 0;
  std::int32_t cost_ = 0;
  bool up_arrow_down_ = false;
  bool down_arrow_down_ = false;
  bool painted_ = false;
};

}  // namespace qv7::game
