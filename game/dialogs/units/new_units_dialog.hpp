#pragma once
// The new units dialog: the queued units whose date has come, of the side
// to move, by major power (its own, then those of the fully activated minor
// countries it leads), four to a page. Place ends it with result 1 when the
// selected unit has somewhere to go; the main window then places a copy and
// calls remove_placed_unit_from_production_list. Cancel ends it with 2.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/dialogs/base/flag_highlight.hpp"
#include "game/dialogs/units/unit_dialog.hpp"

namespace qv7 {
class PRODUCTION_STRUCT;
class UNIT;
}  // namespace qv7

namespace qv7::game {

class INFORMATION_MESSAGE_DIALOG;

class NEW_UNITS_DIALOG : public UNIT_DIALOG {
 public:
  static constexpr std::int32_t page_size = 4;
  static constexpr std::int32_t row_height = 76;

  void setup_dialog() override;
  void on_paint() override;
  void on_left_button_down(std::uint32_t keys, int x, int y) override;
  void on_left_button_up(std::uint32_t keys, int x, int y) override;
  void on_mouse_move(std::uint32_t keys, int x, int y) override;
  void on_menu_command(int id) override;

  // --- the lists ---
  void initialize_major_country_list();
  // Whether the major power or a fully activated minor it leads has a due
  // entry.
  bool new_units_available(std::int32_t major);
  void initialize_production_list();
  // Takes the placed unit's entry out of its country's production list: the
  // entry that holds that very unit object, in the major power's list
  // first, then in those of the minor countries it leads.
  void remove_placed_unit_from_production_list();

  // --- layout, computed from the client and picture sizes at each call ---
  plat::Rect place_button_rect();
  plat::Rect close_button_rect();
  plat::Rect flag_rect(std::int32_t position);
  ref<ARRAY<plat::Rect>> flag_rectangle_array();
  plat::Rect unit_list_rect();
  plat::Rect unit_row_rect();
  plat::Rect page_arrows_rect();
  plat::Rect page_up_arrow_rect();
  plat::Rect page_down_arrow_rect();
  plat::Rect up_arrow_rect();
  plat::Rect down_arrow_rect();
  ref<ARRAY<plat::Rect>> button_rectangle_array() override;

  // --- drawing ---
  void draw_flags_to_buffer();
  void draw_highlight_flag(std::int32_t position);
  void draw_unhighlight_flag(std::int32_t position);
  void draw_unit_to_screen();
  void draw_unit_text_to_screen(const UNIT& unit, std::int32_t x, std::int32_t y);
  void draw_highlight_box_to_buffer(std::int32_t item);
  void draw_arrows_to_screen();

  ref<INFORMATION_MESSAGE_DIALOG> information_message_dialog();

  // --- state, for the callers and the tests ---
  const std::vector<std::int32_t>& major_country_list() const { return major_country_list_; }
  const std::vector<ref<UNIT>>& production_list() const { return production_list_; }
  std::int32_t last_major_selected() const { return last_major_selected_; }
  std::int32_t last_item_selected() const { return last_item_selected_; }
  std::int32_t list_offset() const { return list_offset_; }
  // The selected unit, Void when the list is empty.
  ref<UNIT> selected_unit() const;
  bool up_arrow_down() const { return up_arrow_down_; }
  bool down_arrow_down() const { return down_arrow_down_; }

 protected:
  std::string class_label() const override { return "new_units_dialog"; }
  void release_resources() override;

 private:
  std::int32_t side_alignment();
  bool due(const PRODUCTION_STRUCT& entry);
  std::int32_t page_count() const;
  void select_item(std::int32_t item);
  void restore_arrow(const plat::Rect& place, const std::shared_ptr<plat::Bitmap>& picture);

  std::vector<std::int32_t> major_country_list_;
  std::vector<ref<UNIT>> production_list_;
  FLAG_HIGHLIGHT flag_highlight_;
  std::shared_ptr<plat::Dc> unit_box_buffer_dc_;
  std::shared_ptr<plat::Bitmap> down_arrowa_bitmap_;
  std::shared_ptr<plat::Bitmap> down_arrowb_bitmap_;
  std::shared_ptr<plat::Bitmap> unit_box_buffer_bitmap_;
  bool up_arrow_down_ = false;
  bool down_arrow_down_ = false;
  std::int32_t last_major_selected_ = 0;
  std::int32_t last_item_selected_ = 1;
  std::int32_t list_offset_ = 0;
};

}  // namespace qv7::game
