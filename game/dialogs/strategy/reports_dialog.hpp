#pragma once
// The reports screen over the main window: for the major powers at war, a
// flag row choosing one power, that power's resource bars (cities with
// capitals, ports, oil, mines) and the strength graphs of all listed powers
// (a pie of their unit totals with its legend and the land, air and naval
// bars), each power in its own shade of its side's colour. Pointing at a
// bar or a slice shows its number, found by the pixel's colour. Two
// buttons: close, and the losses dialog over it.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/dialogs/base/flag_highlight.hpp"
#include "game/dialogs/base/game_dialog.hpp"

namespace qv7::game {

class MAIN_WINDOW;
class LOSSES_DIALOG;

class REPORTS_DIALOG : public GAME_DIALOG {
 public:
  // --- set-up, flag row and release ---
  void setup_dialog() override;
  void initialize_major_country_list();
  void draw_flags_to_buffer();
  void draw_highlight_flag(std::int32_t position);
  void draw_unhighlight_flag(std::int32_t position);
  ref<ARRAY<std::string>> country_names();
  void on_destroy() override;

  // --- layout, computed at each call ---
  plat::Rect close_button_rect();
  plat::Rect losses_button_rect();
  plat::Rect flag_rect(std::int32_t position);
  plat::Rect resource_graph_rect();
  std::int32_t resource_graph_x();
  std::int32_t resource_graph_y();
  plat::Rect city_icon_rect();
  plat::Rect port_icon_rect();
  plat::Rect oil_icon_rect();
  plat::Rect mine_icon_rect();
  plat::Rect strength_graph_rect();
  std::int32_t strength_graph_x();
  std::int32_t strength_graph_y();
  std::int32_t land_graph_x();
  std::int32_t air_graph_x();
  std::int32_t naval_graph_x();
  plat::Rect strength_pie_rect();
  // Legend box k, 1 to 6.
  plat::Rect strength_key_rect(std::int32_t k);
  ref<ARRAY<plat::Rect>> flag_rectangle_array();
  ref<ARRAY<plat::Rect>> button_rectangle_array() override;
  std::int32_t return_button_menu_constant(std::int32_t button) override;

  // --- graphs ---
  void draw_resource_graphs_to_buffer();
  void draw_resource_graphs_to_screen();
  void draw_strength_graphs_to_buffer();
  void restore_strength_graphs_to_buffer();
  void draw_strength_graphs_to_screen();

  // --- child dialog, made on first use and kept ---
  ref<LOSSES_DIALOG> losses_dialog();

  // --- painting, input and commands ---
  void on_paint() override;
  void on_mouse_move(std::uint32_t keys, int x, int y) override;
  void on_left_button_down(std::uint32_t keys, int x, int y) override;
  void on_left_button_up(std::uint32_t keys, int x, int y) override;
  void on_left_button_double_click(std::uint32_t keys, int x, int y) override;
  void on_menu_command(int id) override;
  // Closes the losses dialog when it is shown, then the dialog with result 2.
  void close_dialog();

  // --- state, for the callers and the tests ---
  const std::vector<std::int32_t>& major_country_list() const { return major_country_list_; }
  std::int32_t last_major_selected() const { return last_major_selected_; }
  bool painted() const { return painted_; }

 protected:
  std::string class_label() const override { return "reports_dialog"; }

 private:
  MAIN_WINDOW& main_window() const;
  // The number under the pointer in the resource graphs or the strength
  // graphs, or -1; both drawn as a label left of the pointer.
  void show_resource_value(int x, int y);
  void show_strength_value(int x, int y);
  void draw_value_label(std::int32_t value, int x, int y, bool outline);
  void release_resources();

  std::vector<std::int32_t> major_country_list_;
  FLAG_HIGHLIGHT flag_highlight_;
  std::shared_ptr<plat::Dc> resource_sprites_dc_;
  std::shared_ptr<plat::Dc> resource_buffer_dc_;
  std::shared_ptr<plat::Dc> strength_buffer_dc_;
  std::shared_ptr<plat::Bitmap> resource_sprites_bitmap_;
  std::shared_ptr<plat::Bitmap> resource_buffer_bitmap_;
  std::shared_ptr<plat::Bitmap> strength_buffer_bitmap_;
  ref<window::SPRITE_ARRAY> resource_sprites_array_;
  MAIN_WINDOW* parent_window_ = nullptr;
  bool painted_ = false;
  std::int32_t last_major_selected_ = -1;
};

}  // namespace qv7::game
