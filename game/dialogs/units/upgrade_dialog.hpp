#pragma once
// The upgrade dialog: the research levels of a unit, or the level of a
// resource, raised towards what the country's research has reached, paid in
// production points by the controller. The dialog works on a deep copy: the
// arrows change the copy and its price, the upgrade button puts the copy on
// the map in place of the original and charges the price, cancel drops it.
//
// Arrow pair 1 moves the unit's level (a resource's only level), pair 2 its
// first auxiliary level, pair 3 the second. A level never falls below its
// value at opening nor rises above its bound, the research level of the
// area that governs it; a bound is known once the level lines are drawn.

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "game/dialogs/units/unit_dialog.hpp"

namespace qv7 {
class RESOURCE;
class TILE;
}  // namespace qv7

namespace qv7::game {

class UPGRADE_DIALOG : public UNIT_DIALOG {
 public:
  static constexpr std::int32_t anti_aircraft_radar = 11;

  // Takes a copy of the unit or resource and shows the dialog; returns when
  // it has ended.
  void activate_dialog(const ref<ANY>& item);

  void setup_dialog() override;
  void on_paint() override;
  void on_left_button_down(std::uint32_t keys, int x, int y) override;
  void on_left_button_up(std::uint32_t keys, int x, int y) override;
  void on_menu_command(int id) override;
  // The upgrade button's state (4: unavailable), kept for the run.
  static std::array<std::int32_t, 2>& button_states();

  // --- layout, computed from the client and picture sizes at each call ---
  plat::Rect upgrade_button_rect();
  plat::Rect cancel_button_rect();
  ref<ARRAY<plat::Rect>> button_rectangle_array() override;
  // Pairs 1 to 3.
  plat::Rect arrows_rect(std::int32_t pair);
  plat::Rect up_arrow_rect(std::int32_t pair);
  plat::Rect down_arrow_rect(std::int32_t pair);
  plat::Rect level_text_rect(std::int32_t pair);
  plat::Rect cost_text_rect();
  plat::Rect available_mpp_text_rect();
  plat::Rect object_box_rect();
  plat::Rect unit_text_rect();
  plat::Rect experience_rect();
  // Lines 1 to 3 beside a resource.
  plat::Rect resource_text_rect(std::int32_t line);
  plat::Rect properties_box_rect();
  // A cell of the property grid: column 1 to 4 (label, value, label,
  // value), row 1 to 8 of the upper block or 9 to 11 of the lower one.
  plat::Rect property_cell_rect(std::int32_t column, std::int32_t row);

  // --- drawing ---
  void draw_unit_to_buffer();
  void draw_unit_properties_text_to_buffer();
  void draw_unit_level_text_to_screen();
  void draw_resource_to_buffer();
  void draw_resource_level_to_buffer();
  void draw_resource_text_to_buffer();
  void draw_resource_properties_text_to_buffer();
  void draw_resource_level_text_to_screen();
  void draw_object_to_screen();
  void draw_properties_to_screen();
  void draw_cost_to_screen();
  void draw_available_mpp_to_screen();
  void draw_arrows_to_screen();

  // --- the rules behind the texts ---
  // The price of the levels chosen: the cost the copy gained for a unit,
  // the levels added x the city value x 10 for a resource.
  std::int32_t price();
  // The controller of the unit or of the resource's tile, who pays; Void
  // for a tile that is missing or controlled by nobody.
  COUNTRY* paying_country();
  // Whether the payer exists and has the price.
  bool affordable();

  // --- state, for the callers and the tests ---
  const ref<UNIT>& unit() const { return unit_; }
  const ref<RESOURCE>& resource() const { return resource_; }
  const ref<TILE>& tile() const { return tile_; }
  // The current level, its value at opening and its bound, pairs 1 to 3.
  std::int32_t level(std::int32_t pair) const;
  std::int32_t initial_level(std::int32_t pair) const { return initial_levels_[pair - 1]; }
  std::int32_t max_level(std::int32_t pair) const { return max_levels_[pair - 1]; }
  std::int32_t original_cost() const { return original_cost_; }
  bool up_arrow_down(std::int32_t pair) const { return up_arrow_down_[pair - 1]; }
  bool down_arrow_down(std::int32_t pair) const { return down_arrow_down_[pair - 1]; }

 protected:
  std::string class_label() const override { return "upgrade_dialog"; }
  std::int32_t button_state(std::int32_t button) const override { return button_states()[button]; }
  void release_resources() override;

 private:
  void set_level(std::int32_t pair, std::int32_t value);
  // One step of pair's level up or down within its bounds; whether it moved.
  bool step(std::int32_t pair, bool up);
  // What a change of the copy redraws.
  void redraw_unit();
  void redraw_resource();
  void draw_text(plat::Dc& target, const std::string& text, const plat::Rect& place, std::uint32_t format,
                 plat::Color color, bool restore);
  // Whether the player may know the resource's level (its bomber defence
  // bonus): without fog, on the side's own tile, or next to its units.
  bool resource_level_known();

  ref<UNIT> unit_;
  ref<RESOURCE> resource_;
  ref<TILE> tile_;
  std::array<std::int32_t, 3> initial_levels_{};
  std::array<std::int32_t, 3> max_levels_{};
  std::array<bool, 3> up_arrow_down_{};
  std::array<bool, 3> down_arrow_down_{};
  std::int32_t original_cost_ = 0;
  std::shared_ptr<plat::Dc> properties_box_buffer_dc_;
  std::shared_ptr<plat::Bitmap> properties_box_buffer_bitmap_;
  std::shared_ptr<plat::Dc> object_box_buffer_dc_;
  std::shared_ptr<plat::Bitmap> object_box_buffer_bitmap_;
};

}  // namespace qv7::game
