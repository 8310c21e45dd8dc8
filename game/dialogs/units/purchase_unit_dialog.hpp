#pragma once
// The game's purchase unit dialog: the side to move chooses a major power
// (flag row), a country buying through it (the power and its fully
// activated minor allies), a unit type, a name and the unit's research
// levels; the purchase button charges the price to the unit's controller
// and queues the unit in the buying country's production list, to arrive
// after the type's delay. A second button opens the production queue over
// the dialog, the third closes it and asks the main window to offer the new
// units.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/dialogs/base/flag_highlight.hpp"
#include "game/dialogs/units/unit_dialog.hpp"
#include "platform/gfx/color.hpp"

namespace plat {
class Edit;
}

namespace qv7 {
class UNIT;
}

namespace qv7::game {

class PRODUCTION_DIALOG;

class PURCHASE_UNIT_DIALOG : public UNIT_DIALOG {
 public:
  static constexpr std::int32_t name_timer = 2;
  static constexpr std::uint32_t name_timer_period_ms = 55;
  static constexpr std::int32_t unit_type_count = 13;
  static constexpr std::int32_t row_height = 17;

  // The production queue shown over this dialog; made on first use and kept.
  ref<PRODUCTION_DIALOG> production_dialog();
  // The major power selected in the dialog.
  std::int32_t last_major_selected() const { return last_major_selected_; }

  // --- set-up, lists, input and commands ---
  void setup_dialog() override;
  void initialize_major_country_list();
  void initialize_country_list();
  void on_timer(int id) override;
  void on_paint() override;
  void on_mouse_move(std::uint32_t keys, int x, int y) override;
  void on_left_button_down(std::uint32_t keys, int x, int y) override;
  void on_left_button_up(std::uint32_t keys, int x, int y) override;
  void notify(plat::Window& control, int code) override;
  void on_menu_command(int id) override;
  std::int32_t return_button_menu_constant(std::int32_t button) override;
  void close_dialog() override;
  // Whether name i of the name list is that of a destroyed unit.
  bool purchasing_destroyed_unit(std::int32_t i);
  // The purchase button's state (4: unavailable), kept for the run.
  static std::array<std::int32_t, 3>& button_states();

  // --- layout, computed from the client and picture sizes at each call ---
  plat::Rect purchase_button_rect();
  plat::Rect production_button_rect();
  plat::Rect close_button_rect();
  plat::Rect flag_rect(std::int32_t position);
  ref<ARRAY<plat::Rect>> flag_rectangle_array();
  ref<ARRAY<plat::Rect>> button_rectangle_array() override;
  plat::Rect country_list_rect();
  plat::Rect country_row_rect();
  plat::Rect unit_list_rect();
  plat::Rect unit_row_rect();
  plat::Rect name_list_rect();
  plat::Rect name_row_rect();
  plat::Rect name_list_arrows_rect();
  plat::Rect name_list_up_arrow_rect();
  plat::Rect name_list_down_arrow_rect();
  plat::Rect name_text_rect();
  plat::Rect unit_box_rect();
  plat::Rect cost_text_rect();
  plat::Rect available_mpp_label_rect();
  plat::Rect available_mpp_value_rect();
  plat::Rect properties_label_rect(std::int32_t row);
  plat::Rect properties_value_rect(std::int32_t row);
  plat::Rect target_type_label_rect();
  plat::Rect target_type_value_rect();
  plat::Rect properties_box_rect();
  plat::Rect level_arrows_rect(std::int32_t pair);
  plat::Rect level_up_arrow_rect(std::int32_t pair);
  plat::Rect level_down_arrow_rect(std::int32_t pair);
  plat::Rect level_text_rect(std::int32_t pair);
  plat::Rect level_box_rect();

  // --- levels and costs ---
  // A fresh copy of the prototype when there is no unit or another type.
  void prepare_unit();
  // original_cost from the chosen name, and an HQ's rating and cost.
  void set_base_cost();
  // The unit's combat values and cost from its levels.
  void set_updated_unit_research_values();
  // The unit's o and d from its own values.
  static void set_summary_values(UNIT& unit);
  // The research area of level line 1..3 of a unit type; -1 for none.
  static std::int32_t level_area(std::int32_t unit_id, std::int32_t line);
  // Whether the purchase may be made: not after the game, within the hard
  // build limit, with the controller's MPP.
  bool purchase_allowed();
  bool at_hard_build_limit(std::int32_t unit_type);

  // --- drawing ---
  void draw_country_list_text_to_buffer();
  void draw_country_highlight_box_to_buffer(std::int32_t row);
  void erase_country_highlight_box_on_buffer(std::int32_t row);
  void draw_country_list_to_screen();
  void draw_unit_list_text_to_buffer();
  void draw_unit_highlight_box_to_buffer(std::int32_t unit_type);
  void erase_unit_highlight_box_on_buffer(std::int32_t unit_type);
  void draw_unit_list_to_screen();
  void draw_name_list_text_to_buffer();
  void draw_name_highlight_box_to_buffer(std::int32_t k);
  void draw_name_list_to_screen();
  void draw_name_to_screen(std::int32_t k);
  void draw_cost_text_to_buffer();
  void draw_available_mpp_text_to_screen();
  void draw_arrows_to_screen();
  void draw_unit_to_screen();
  void draw_flags_to_buffer();
  void draw_highlight_flag(std::int32_t position);
  void draw_unhighlight_flag(std::int32_t position);
  // The property grid and the level lines.
  void draw_unit_properties_text_to_buffer();
  void draw_unit_properties_to_screen();
  void draw_unit_level_text_to_buffer();
  void draw_unit_level_text_to_screen();
  // The amount of the cost line: the base and the price in brackets when
  // they differ.
  std::string cost_amount();

  // --- state, for the callers and the tests ---
  const ref<UNIT>& unit() const { return unit_; }
  const std::string& name() const { return name_; }
  const std::vector<std::int32_t>& major_country_list() const { return major_country_list_; }
  const std::vector<std::int32_t>& country_list() const { return country_list_; }
  const std::vector<std::int32_t>& name_data_list() const { return name_data_list_; }
  std::int32_t last_country_selected() const { return last_country_selected_; }
  std::int32_t last_unit_selected() const { return last_unit_selected_; }
  std::int32_t last_name_selected() const { return last_name_selected_; }
  std::int32_t name_list_offset() const { return name_list_offset_; }
  std::int32_t max_names_listable() const { return max_names_listable_; }
  std::int32_t original_cost() const { return original_cost_; }
  std::array<std::int32_t, 3> max_levels() const { return {max_level_, max_auxilary_level_1_, max_auxilary_level_2_}; }
  std::array<std::int32_t, 3> initial_levels() const {
    return {initial_level_, initial_auxilary_level_1_, initial_auxilary_level_2_};
  }
  bool painted() const { return painted_; }
  plat::Edit* edit() const { return edit_.get(); }
  bool arrow_pressed(std::int32_t arrow) const { return arrow_down_[arrow]; }

 protected:
  std::string class_label() const override { return "purchase_unit_dialog"; }
  int cancel_command() const override { return 40003; }
  std::int32_t button_state(std::int32_t button) const override { return button_states()[button]; }
  void release_resources() override;

  std::int32_t last_major_selected_ = 0;

 private:
  COUNTRY& buying_country();
  // The decoded build-list name at position p for the unit's type.
  std::string build_list_name(std::int32_t p);
  std::int32_t build_list_count();
  std::int32_t name_page_count() const;
  void select_major(std::int32_t major);
  void select_country(std::int32_t country_id);
  void reset_unit_list();
  void draw_row_text(plat::Dc& target, const std::string& text, const plat::Rect& row, std::uint32_t format,
                     plat::Color color);
  void draw_country_row(std::int32_t row);
  void draw_unit_row(std::int32_t unit_type);
  void draw_purchase_button_state(std::int32_t state);
  std::int32_t level_of(std::int32_t line) const;
  void set_level_of(std::int32_t line, std::int32_t value);
  void buy();
  void learn_name();
  void step_arrow(std::int32_t arrow);
  bool arrow_may_act(std::int32_t arrow);
  plat::Rect arrow_rect(std::int32_t arrow);

  ref<UNIT> unit_;
  std::string name_ = "_";
  std::string list_name_;
  std::vector<std::int32_t> country_list_;
  std::vector<std::int32_t> major_country_list_;
  std::vector<std::int32_t> name_data_list_;
  std::shared_ptr<plat::Dc> properties_box_buffer_dc_, level_box_buffer_dc_, country_list_box_buffer_dc_,
      unit_list_box_buffer_dc_, name_list_box_buffer_dc_, unit_box_buffer_dc_;
  std::shared_ptr<plat::Bitmap> properties_box_buffer_bitmap_, level_box_buffer_bitmap_,
      country_list_box_buffer_bitmap_, unit_list_box_buffer_bitmap_, name_list_box_buffer_bitmap_,
      unit_box_buffer_bitmap_;
  FLAG_HIGHLIGHT flag_highlight_;
  std::shared_ptr<plat::Edit> edit_;
  // The arrows pressed: 0..2 raise levels 1 to 3, 3 the previous name page,
  // 4..6 lower levels 1 to 3, 7 the next name page.
  std::array<bool, 8> arrow_down_{};
  bool painted_ = false;
  std::int32_t name_list_offset_ = 0;
  std::int32_t last_name_selected_ = 1;
  std::int32_t max_names_listable_ = 10;
  std::int32_t last_unit_selected_ = 0;
  std::int32_t last_country_selected_ = 0;
  std::int32_t max_level_ = 0, max_auxilary_level_1_ = 0, max_auxilary_level_2_ = 0;
  std::int32_t initial_level_ = 0, initial_auxilary_level_1_ = 0, initial_auxilary_level_2_ = 0;
  std::int32_t original_cost_ = 0;
};

}  // namespace qv7::game
