#pragma once
// The reinforce unit dialog: strength points for the selected unit, paid in
// production points by its controller. Ordinary reinforcement fills up to a
// supply-bound limit at 5 % of the unit's cost per point and thins out its
// experience; elite reinforcement adds one point at 10 % and keeps it. An
// arrow pair and a max button choose the points; apply or cancel end it.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/dialogs/units/unit_dialog.hpp"

namespace qv7 {
class UNIT;
}

namespace qv7::game {

class REINFORCE_UNIT_DIALOG : public UNIT_DIALOG {
 public:
  // Sets the mode and shows the dialog; returns when it has ended.
  void activate_dialog(plat::Window* window, bool elite);

  void setup_dialog() override;
  void on_paint() override;
  void on_left_button_down(std::uint32_t keys, int x, int y) override;
  void on_left_button_up(std::uint32_t keys, int x, int y) override;
  void on_menu_command(int id) override;

  // --- layout, computed from the client and picture sizes at each call ---
  plat::Rect arrows_rect();
  plat::Rect up_arrow_rect();
  plat::Rect down_arrow_rect();
  plat::Rect max_button_rect();
  plat::Rect max_points_rect();
  plat::Rect experience_loss_rect();
  plat::Rect cost_rect();
  plat::Rect elite_cost_rect();
  plat::Rect available_mpp_rect();
  plat::Rect reinforce_button_rect();
  plat::Rect cancel_button_rect();
  plat::Rect unit_text_rect();
  plat::Rect experience_rect();
  ref<ARRAY<plat::Rect>> button_rectangle_array() override;

  // --- drawing, all on the screen ---
  void draw_unit_to_screen();
  void draw_unit_counter_to_screen();
  void draw_unit_strength_to_screen();
  void draw_strength_value_to_screen();
  void draw_unit_text_to_screen();
  void draw_unit_experience_medals_to_screen();
  void draw_max_points_to_screen();
  void draw_experience_loss_to_screen();
  void draw_cost_to_screen();
  void draw_available_mpp_to_screen();
  void draw_arrows_to_screen();

  // --- the rules behind the texts ---
  // The price of the chosen points.
  std::int32_t cost();
  // The experience the unit keeps after the chosen points.
  float experience_left();
  // The loss in per cent of the experience, truncated; 0 without experience.
  std::int32_t experience_loss_percent();
  // The strength digits: (text, left offset from the plate) pairs.
  static std::vector<std::pair<std::string, std::int32_t>> strength_digits(std::int32_t strength);

  // --- state, for the callers and the tests ---
  const ref<UNIT>& unit() const { return unit_; }
  bool elite_reinforcements() const { return elite_reinforcements_; }
  std::int32_t reinforce_value() const { return reinforce_value_; }
  std::int32_t max_points() const { return max_points_; }
  bool up_arrow_down() const { return up_arrow_down_; }
  bool down_arrow_down() const { return down_arrow_down_; }
  bool max_button_down() const { return max_button_down_; }

 protected:
  std::string class_label() const override { return "reinforce_unit_dialog"; }
  void release_resources() override;

 private:
  // The top of the arrow pair, by mode.
  std::int32_t arrows_top();
  std::int32_t arrows_middle();
  // The controller, who pays.
  COUNTRY& paying_country();
  void draw_line(const std::string& text, const plat::Rect& place, plat::Color color, bool restore);
  void redraw_values();

  ref<UNIT> unit_;
  bool elite_reinforcements_ = false;
  std::int32_t reinforce_value_ = 0;
  std::int32_t max_points_ = 0;
  bool up_arrow_down_ = false;
  bool down_arrow_down_ = false;
  bool max_button_down_ = false;
  std::shared_ptr<plat::Bitmap> max_button_down_bitmap_;
};

}  // namespace qv7::game
