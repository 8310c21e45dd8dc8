#pragma once
// The strategic map over the main window: the whole map at war-map scale
// with one marker per visible unit, the markers of the side to move on top
// and flashing every 500 ms on units that can still act. A click on the map
// closes it and leaves the clicked tile in center_position, for the main
// window to centre its view on; its buttons open the war map and the convoy
// map over it, or close it.

#include <cstdint>
#include <memory>
#include <string>

#include "common/data/glim_timer.hpp"
#include "game/dialogs/base/game_dialog.hpp"

namespace qv7 {
class MAP_POSITION;
class UNIT;
}  // namespace qv7

namespace qv7::game {

class MAIN_WINDOW;
class WAR_MAP_DIALOG;
class CONVOY_MAP_DIALOG;

class MAP_DIALOG : public GAME_DIALOG {
 public:
  static constexpr int surface_timer = 1;
  static constexpr int animation_timer = 2;
  static constexpr std::int32_t flash_period_ms = 500;

  // --- set-up, painting and drawing ---
  void setup_dialog() override;
  void on_paint() override;
  void draw_map_to_buffer();
  void draw_activation_sprites_to_buffer();
  void draw_axis_activation_sprites_to_buffer();
  void draw_allied_activation_sprites_to_buffer();
  void draw_map_buffer_dc_to_screen();
  void on_destroy() override;

  // --- layout, computed at each call ---
  plat::Rect map_rect();
  plat::Rect war_map_button_rect();
  plat::Rect convoy_map_button_rect();
  plat::Rect close_button_rect();
  ref<ARRAY<plat::Rect>> button_rectangle_array() override;
  std::int32_t return_button_menu_constant(std::int32_t button) override;
  // The top-left corner of the marker of the tile at column c, row r.
  plat::Point marker_position(std::int32_t c, std::int32_t r);

  // --- child dialogs, made on first use and kept ---
  ref<WAR_MAP_DIALOG> war_map_dialog();
  ref<CONVOY_MAP_DIALOG> convoy_map_dialog();

  // --- timers and flashing ---
  void start_animation_timer();
  void stop_animation_timer();
  void start_flash_timer();
  void animate_flashing();
  void stop_flashing();

  // --- input and commands ---
  void on_mouse_move(std::uint32_t keys, int x, int y) override;
  void on_left_button_down(std::uint32_t keys, int x, int y) override;
  void on_timer(int id) override;
  void on_set_focus() override;
  void on_menu_command(int id) override;
  // Closes the visible child dialogs, then the dialog with result 2.
  void close_dialog();

  // --- state, for the callers and the tests ---
  // The tile clicked on the map; Void after set-up and when closed otherwise.
  const ref<MAP_POSITION>& center_position() const { return center_position_; }
  bool active_units_flashing() const { return active_units_flashing_; }
  bool flashing() const { return flash_timer_.started(); }
  bool painted() const { return painted_; }

 protected:
  std::string class_label() const override { return "map_dialog"; }

 private:
  static constexpr std::uint32_t surface_check_period_ms = 75;
  static constexpr std::uint32_t animation_period_ms = 50;

  MAIN_WINDOW& main_window() const;
  // The marker cell of a unit: its major power, else 7 Allied, 8 Axis.
  std::int32_t marker_cell(const ref<UNIT>& unit);
  // The markers of one side's visible units; flash_cells draws the flash
  // variant of the units with action points instead.
  void draw_side_markers(bool axis, bool flash_cells);
  void open_child(bool war_map);
  void release_resources();

  ref<MAP_POSITION> center_position_;
  GLIM_TIMER flash_timer_;
  std::shared_ptr<plat::Dc> activation_sprite_dc_;
  std::shared_ptr<plat::Bitmap> activation_sprite_bitmap_;
  ref<window::SPRITE_ARRAY> activation_sprite_array_;
  MAIN_WINDOW* parent_window_ = nullptr;
  bool active_units_flashing_ = false;
  bool painted_ = false;
};

}  // namespace qv7::game
