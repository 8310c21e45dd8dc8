#pragma once
// What the two production dialogs share: the production queue of one major
// power (with the minor countries it leads) in six rows by the month pair
// of arrival, each showing a page of seven units and scrolled by its own
// arrow pair, the flag row of the powers that can be shown, one button that
// closes, and a check on timer 1 that restores lost display surfaces. The
// heirs say which window they lie over and how they open.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/dialogs/base/flag_highlight.hpp"
#include "game/dialogs/base/game_dialog.hpp"

namespace plat {
class Surface;
}

namespace qv7 {
class PRODUCTION_STRUCT;
class UNIT;
}  // namespace qv7

namespace qv7::window {
class SPRITE;
}

namespace qv7::game {

class MAIN_WINDOW;

class PRODUCTION_QUEUE_DIALOG : public GAME_DIALOG {
 public:
  static constexpr std::int32_t list_count = 6;
  static constexpr std::int32_t page_size = 7;
  using PRODUCTION_LIST = std::vector<ref<PRODUCTION_STRUCT>>;

  // --- set-up, surface check and release ---
  void setup_dialog() override;
  void initialize_major_country_list();
  void on_timer(int id) override;
  void on_set_focus() override;
  void on_destroy() override;
  void release_production_resources();
  // Whether any context or bitmap of an opening is still held.
  bool holds_drawing_resources() const;

  // --- layout, computed from the client and picture sizes at each call ---
  plat::Rect flag_rect(std::int32_t position);
  ref<ARRAY<plat::Rect>> flag_rectangle_array();
  plat::Rect ok_button_rect();
  ref<ARRAY<plat::Rect>> button_rectangle_array() override;
  std::int32_t return_button_menu_constant(std::int32_t button) override;
  plat::Rect unit_box_rect();
  plat::Rect arrows_rect(std::int32_t list);
  plat::Rect up_arrow_rect(std::int32_t list);
  plat::Rect down_arrow_rect(std::int32_t list);

  // --- the lists and input ---
  void initialize_production_lists();
  void on_left_button_down(std::uint32_t keys, int x, int y) override;
  void on_left_button_up(std::uint32_t keys, int x, int y) override;
  void on_left_button_double_click(std::uint32_t keys, int x, int y) override;
  void on_mouse_move(std::uint32_t keys, int x, int y) override;
  void on_menu_command(int id) override;
  // Closes the dialog with result 2.
  void close_dialog();

  // --- drawing ---
  void on_paint() override;
  void draw_flags_to_buffer();
  void draw_highlight_flag(std::int32_t position);
  void draw_unhighlight_flag(std::int32_t position);
  void draw_unit_to_screen();
  void draw_arrows_to_screen();
  // The arrow-pair picture of list 1..6 for its count and offset.
  const std::shared_ptr<plat::Bitmap>& arrows_picture(std::int32_t list);
  void draw_unit_counter_to_buffer(const UNIT& unit, std::int32_t x, std::int32_t y);
  void draw_unit_level_to_buffer(const UNIT& unit, std::int32_t x, std::int32_t y);
  void draw_unit_secondary_level_to_buffer(const UNIT& unit, std::int32_t x, std::int32_t y);
  void draw_unit_tertiary_level_to_buffer(const UNIT& unit, std::int32_t x, std::int32_t y);
  ref<ARRAY<std::string>> short_month_names();
  // The arrival label of an entry: short month, " '" and the year's last two digits.
  std::string arrival_label(const PRODUCTION_STRUCT& entry);
  // The column of the counter and level sheets with the owner's colours, 1..8.
  std::int32_t colour_column(const UNIT& unit);

  // --- state, for the callers and the tests ---
  const std::vector<std::int32_t>& major_country_list() const { return major_country_list_; }
  std::int32_t last_major_selected() const { return last_major_selected_; }
  // List 1..6 and its offset.
  const PRODUCTION_LIST& production_list(std::int32_t list) const { return production_lists_[list - 1]; }
  std::int32_t list_offset(std::int32_t list) const { return list_offsets_[list - 1]; }

 protected:
  // The game's main window, through which the dialog reaches the game.
  virtual MAIN_WINDOW& main_of_dialog() const = 0;
  // The window the dialog lies over, and its buffer: the backdrop.
  virtual plat::Window& covered_window() const = 0;
  virtual plat::Dc& covered_buffer() const = 0;
  // The heir's first set-up step: its parent, and the main window covered.
  virtual void take_parent() = 0;
  // The heir's choice of the shown power at set-up.
  virtual void choose_major() {}

  std::int32_t last_major_selected_ = 0;

 private:
  void close_with(std::int32_t result);
  // Inserts an entry before the first one of its list that is not earlier.
  void insert_entry(const ref<PRODUCTION_STRUCT>& entry);
  // A cell of a sheet of the main window, w x h, into the buffer at (x, y);
  // nothing while the surfaces are lost.
  void draw_sprite_cell(const std::shared_ptr<plat::Surface>& sheet, const window::SPRITE& cell, std::int32_t w,
                        std::int32_t h, std::int32_t x, std::int32_t y, bool transparent);
  void draw_level_marker(const UNIT& unit, std::int32_t value, std::int32_t row, std::int32_t x, std::int32_t y);
  bool window_open() const { return exists() && client_dc_ != nullptr; }

  std::vector<std::int32_t> major_country_list_;
  std::array<PRODUCTION_LIST, list_count> production_lists_;
  FLAG_HIGHLIGHT flag_highlight_;
  std::shared_ptr<plat::Dc> unit_box_buffer_dc_;
  std::shared_ptr<plat::Bitmap> small_arrows_bitmap_;
  std::shared_ptr<plat::Bitmap> small_arrowsa_bitmap_;
  std::shared_ptr<plat::Bitmap> small_arrowsb_bitmap_;
  std::shared_ptr<plat::Bitmap> small_down_arrowa_bitmap_;
  std::shared_ptr<plat::Bitmap> small_down_arrowb_bitmap_;
  std::shared_ptr<plat::Bitmap> unit_box_buffer_bitmap_;
  std::array<std::int32_t, list_count> list_offsets_{};
};

}  // namespace qv7::game
