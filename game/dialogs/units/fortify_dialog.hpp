#pragma once
// The fortify dialog: which sides of the selected engineers' tile their
// fortification will cover. One arrow pair widens or narrows the covered
// arc by two directions (1, 3, 5 or 7 sides), the other turns it by two;
// the tile with its terrain and the fortification picture of the mask are
// shown, with the delay the width gives. It changes nothing itself: the
// caller reads the result and fortification_edge_id.

#include <cstdint>
#include <memory>
#include <string>

#include "game/dialogs/units/unit_dialog.hpp"

namespace qv7::game {

class FORTIFY_DIALOG : public UNIT_DIALOG {
 public:
  void setup_dialog() override;
  void on_paint() override;
  void on_left_button_down(std::uint32_t keys, int x, int y) override;
  void on_left_button_up(std::uint32_t keys, int x, int y) override;
  void on_menu_command(int id) override;

  // --- layout, computed from the client and picture sizes at each call ---
  plat::Rect fortify_button_rect();
  plat::Rect cancel_button_rect();
  plat::Rect sides_arrows_rect();
  plat::Rect sides_up_arrow_rect();
  plat::Rect sides_down_arrow_rect();
  plat::Rect rotation_arrows_rect();
  plat::Rect rotation_up_arrow_rect();
  plat::Rect rotation_down_arrow_rect();
  plat::Rect sides_text_rect();
  plat::Rect rotation_text_rect();
  plat::Rect delay_text_rect();
  plat::Rect fortification_rect();
  ref<ARRAY<plat::Rect>> button_rectangle_array() override;

  // --- drawing ---
  void draw_fortification_to_screen();
  void draw_tile_and_terrain_to_buffer();
  void draw_fortification_to_buffer();
  void draw_text_to_screen();
  void draw_arrows_to_screen();

  // --- the edge choice ---
  // Two more sides, at 7 nothing; two fewer, at 1 nothing.
  void widen();
  void narrow();
  // The arc turned by two directions forward or back.
  void rotate_forward();
  void rotate_back();
  // The delay shown for a country's fortification delay and a width.
  static std::int32_t delay_for(std::int32_t delay, std::int32_t sides);

  // --- state, for the callers and the tests ---
  std::int32_t fortification_edge_id() const { return fortification_edge_id_; }
  std::int32_t sides() const { return sides_; }
  std::int32_t offset() const { return offset_; }
  bool up_arrow_down() const { return up_arrow_down_; }
  bool down_arrow_down() const { return down_arrow_down_; }

 protected:
  std::string class_label() const override { return "fortify_dialog"; }
  void release_resources() override;

 private:
  std::shared_ptr<plat::Dc> fortification_buffer_dc_;
  std::shared_ptr<plat::Bitmap> fortification_buffer_bitmap_;
  bool up_arrow_down_ = false;
  bool down_arrow_down_ = false;
  std::int32_t fortification_edge_id_ = 1;
  std::int32_t sides_ = 1;
  std::int32_t offset_ = 0;
};

}  // namespace qv7::game
