#pragma once
// The losses of the major powers at war, over the reports dialog: a pie of
// each power's total losses with its legend and the land, air and naval
// bars, each power in its shade of its side's colour; pointing at a bar or
// a slice shows its number. One button returns to the reports.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/dialogs/base/game_dialog.hpp"

namespace qv7::game {

class MAIN_WINDOW;
class REPORTS_DIALOG;

class LOSSES_DIALOG : public GAME_DIALOG {
 public:
  // Shows the losses over the reports dialog; returns when it has closed.
  void activate_dialog(plat::Window* main_window);
  // Closes it with its close command.
  void close_dialog();

  void setup_dialog() override;
  void initialize_major_country_list();
  void on_paint() override;
  void draw_losses_graphs_to_buffer();
  void draw_losses_buffer_to_buffer();
  void draw_losses_graphs_to_screen();
  void on_mouse_move(std::uint32_t keys, int x, int y) override;
  void on_menu_command(int id) override;
  void on_destroy() override;

  // --- layout, computed at each call ---
  plat::Rect return_button_rect();
  plat::Rect pie_chart_rect();
  // Legend box k, 1 to 6.
  plat::Rect legend_box_rect(std::int32_t k);
  std::int32_t graph_axis_x();
  std::int32_t graph_base_y();
  std::int32_t land_graph_x();
  std::int32_t air_graph_x();
  std::int32_t naval_graph_x();
  std::int32_t graph_title_y();
  plat::Rect graphs_rect();
  ref<ARRAY<plat::Rect>> button_rectangle_array() override;
  std::int32_t return_button_menu_constant(std::int32_t button) override;

  const std::vector<std::int32_t>& major_country_list() const { return major_country_list_; }

 protected:
  std::string class_label() const override { return "losses_dialog"; }

 private:
  static constexpr std::int32_t graph_height = 150;

  MAIN_WINDOW& main() const;

  std::vector<std::int32_t> major_country_list_;
  std::shared_ptr<plat::Dc> losses_buffer_dc_;
  std::shared_ptr<plat::Bitmap> losses_buffer_bitmap_;
  MAIN_WINDOW* main_window_ = nullptr;
  GAME_DIALOG* parent_window_ = nullptr;
};

}  // namespace qv7::game
