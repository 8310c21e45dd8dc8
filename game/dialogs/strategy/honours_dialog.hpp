#pragma once
// The battle honours of a unit over the properties dialog, fourteen to a
// page with page arrows and a return button; a transport shows the honours
// of the unit it carries.

#include <cstdint>
#include <memory>
#include <string>

#include "game/dialogs/base/game_dialog.hpp"

namespace qv7 {
class UNIT;
}

namespace qv7::game {

class MAIN_WINDOW;

class HONOURS_DIALOG : public GAME_DIALOG {
 public:
  static constexpr std::int32_t page_size = 14;

  // Shows the honours; returns when they have closed.
  void activate_dialog(plat::Window* main_window);

  void setup_dialog() override;
  void on_paint() override;
  void draw_campaign_lists_to_buffer();
  void draw_campaign_lists_to_screen();
  void draw_page_arrows_to_screen();
  void on_left_button_down(std::uint32_t keys, int x, int y) override;
  void on_left_button_up(std::uint32_t keys, int x, int y) override;
  void on_left_button_double_click(std::uint32_t keys, int x, int y) override;
  void on_menu_command(int id) override;
  void on_destroy() override;

  // --- layout, computed at each call ---
  plat::Rect return_button_rect();
  plat::Rect page_arrows_rect();
  plat::Rect page_up_arrow_rect();
  plat::Rect page_down_arrow_rect();
  plat::Rect list_row_rect();
  plat::Rect list_box_rect();
  ref<ARRAY<plat::Rect>> button_rectangle_array() override;
  std::int32_t return_button_menu_constant(std::int32_t button) override;

  // --- state, for the tests ---
  const ref<UNIT>& unit() const { return unit_; }
  std::int32_t list_offset() const { return list_offset_; }
  // The arrows picture the current page calls for.
  const std::shared_ptr<plat::Bitmap>& page_arrows_picture();

 protected:
  std::string class_label() const override { return "honours_dialog"; }

 private:
  std::int32_t entry_count() const;
  std::int32_t page_count() const;
  void release_list_box_resources();

  ref<UNIT> unit_;
  std::shared_ptr<plat::Dc> list_box_buffer_dc_;
  std::shared_ptr<plat::Bitmap> small_arrows_bitmap_;
  std::shared_ptr<plat::Bitmap> small_arrowsa_bitmap_;
  std::shared_ptr<plat::Bitmap> small_arrowsb_bitmap_;
  std::shared_ptr<plat::Bitmap> small_down_arrowa_bitmap_;
  std::shared_ptr<plat::Bitmap> small_down_arrowb_bitmap_;
  std::shared_ptr<plat::Bitmap> list_box_buffer_bitmap_;
  MAIN_WINDOW* main_window_ = nullptr;
  GAME_DIALOG* parent_window_ = nullptr;
  std::int32_t last_item_selected_ = 1;
  std::int32_t list_offset_ = 0;
};

}  // namespace qv7::game
