#pragma once
// The research screen over the main window: for one major power at a time
// the seventeen research areas with their chits, levels and up/down arrows,
// the production points in hand, the research funding and its maximum, the
// flag row of the powers that can be shown, and two buttons (close, research
// table). An up arrow buys a chit, a down arrow gives one back for half its
// cost, each after a question. One object per program run, opened by the
// main window's plain modal run; every opening builds its contexts anew.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/dialogs/base/flag_highlight.hpp"
#include "game/dialogs/base/game_dialog.hpp"

namespace qv7 {
class COUNTRY;
}

namespace qv7::game {

class MAIN_WINDOW;
class RESEARCH_TABLE_DIALOG;
class INFORMATION_MESSAGE_DIALOG;
class QUESTION_MESSAGE_DIALOG;

class RESEARCH_DIALOG : public GAME_DIALOG {
 public:
  static constexpr std::int32_t area_count = 17;

  // --- set-up, flag row and release ---
  void setup_dialog() override;
  void initialize_major_country_list();
  void draw_flags_to_buffer();
  // Around the flag at list position 1..6, on the screen only.
  void draw_highlight_flag(std::int32_t position);
  void draw_unhighlight_flag(std::int32_t position);
  ref<ARRAY<std::string>> research_names();
  void on_destroy() override;

  // --- layout, computed from the client and picture sizes at each call ---
  plat::Rect research_name_rect(std::int32_t area);
  plat::Rect research_chits_rect(std::int32_t area);
  plat::Rect research_level_rect(std::int32_t area);
  plat::Rect arrows_rect(std::int32_t area);
  plat::Rect up_arrow_rect(std::int32_t area);
  plat::Rect down_arrow_rect(std::int32_t area);
  plat::Rect flag_rect(std::int32_t position);
  plat::Rect available_mpp_label_rect();
  plat::Rect available_mpp_value_rect();
  plat::Rect funding_label_rect();
  plat::Rect funding_value_rect();
  plat::Rect maximum_funding_label_rect();
  plat::Rect maximum_funding_value_rect();
  plat::Rect research_box_rect();
  plat::Rect ok_button_rect();
  plat::Rect research_table_button_rect();
  ref<ARRAY<plat::Rect>> flag_rectangle_array();
  ref<ARRAY<plat::Rect>> button_rectangle_array() override;

  // --- child dialogs, made on first use and kept ---
  ref<RESEARCH_TABLE_DIALOG> research_table_dialog();
  ref<INFORMATION_MESSAGE_DIALOG> information_message_dialog();
  ref<QUESTION_MESSAGE_DIALOG> question_message_dialog();

  // --- texts ---
  void draw_research_text_to_buffer();
  void draw_research_chits_text_to_buffer();
  void draw_research_levels_text_to_buffer();
  void draw_maximum_funding_mpp_text_to_buffer();
  void draw_available_mpp_text_to_screen();
  void draw_research_funding_mpp_text_to_screen();

  // --- painting and input ---
  void on_paint() override;
  void draw_research_to_screen();
  void draw_arrows_to_buffer();
  // The arrow-pair picture that area a's chits and levels call for.
  const std::shared_ptr<plat::Bitmap>& arrows_picture(std::int32_t area);
  void on_left_button_down(std::uint32_t keys, int x, int y) override;
  void on_mouse_move(std::uint32_t keys, int x, int y) override;
  void on_menu_command(int id) override;
  std::int32_t return_button_menu_constant(std::int32_t button) override;
  // Closes the visible child dialogs, then the dialog with result 2.
  void close_dialog();

  // --- funding ---
  void on_left_button_up(std::uint32_t keys, int x, int y) override;
  void on_left_button_double_click(std::uint32_t keys, int x, int y) override;

  // --- state, for the callers and the tests ---
  const std::vector<std::int32_t>& major_country_list() const { return major_country_list_; }
  std::int32_t last_major_selected() const { return last_major_selected_; }
  bool painted() const { return painted_; }
  bool up_arrow_down(std::int32_t area) const { return up_arrow_down_[area]; }
  bool down_arrow_down(std::int32_t area) const { return down_arrow_down_[area]; }
  MAIN_WINDOW* parent_window() const { return parent_window_; }
  // Arrows react to presses: the game runs, a power is shown and the side
  // is not waiting for its network opponent.
  bool arrows_enabled();
  // Whether any context or bitmap of an opening is still held.
  bool holds_drawing_resources() const;

 protected:
  std::string class_label() const override { return "research_dialog"; }

 private:
  // The main window; a failure before the set-up found it.
  MAIN_WINDOW& main_window() const;
  // The shown power: the country at last_major_selected.
  COUNTRY& shown_country();
  // 1-based position of the first list entry equal to the shown power, 0
  // when it is not listed.
  std::int32_t shown_position() const;
  // Releases the dialog's own contexts and bitmaps, each once.
  void release_research_resources();
  // Copies the screen into the buffer and marks the dialog unpainted, so a
  // child dialog shows it as it stands.
  void freeze_dialog();
  // A funding line: label right-aligned, value left-aligned, both with a
  // drop shadow, onto the screen or into the buffer.
  void draw_funding_line(bool to_screen, const char* label_key, std::int32_t value, const plat::Rect& label,
                         const plat::Rect& value_rect, plat::Color color);
  void buy_chit(std::int32_t area);
  void give_back_chit(std::int32_t area);
  // Asks a question over the dialog; true only for yes.
  bool answered_yes(const std::string& title, const std::string& message);
  void warn(const std::string& message);

  std::vector<std::int32_t> major_country_list_;
  FLAG_HIGHLIGHT flag_highlight_;
  std::shared_ptr<plat::Dc> research_box_buffer_dc_;
  std::shared_ptr<plat::Bitmap> small_arrows_bitmap_;
  std::shared_ptr<plat::Bitmap> small_arrowsa_bitmap_;
  std::shared_ptr<plat::Bitmap> small_arrowsb_bitmap_;
  std::shared_ptr<plat::Bitmap> small_down_arrowa_bitmap_;
  std::shared_ptr<plat::Bitmap> small_down_arrowb_bitmap_;
  std::shared_ptr<plat::Bitmap> research_box_buffer_bitmap_;
  MAIN_WINDOW* parent_window_ = nullptr;
  std::array<bool, area_count> up_arrow_down_{};
  std::array<bool, area_count> down_arrow_down_{};
  bool painted_ = false;
  std::int32_t last_major_selected_ = 0;
};

}  // namespace qv7::game
