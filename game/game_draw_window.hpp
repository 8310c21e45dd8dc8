#pragma once
// The map drawing level of the game window, and the display-mode change,
// which redraws the map when a game runs.

#include <string>

#include "game/game_initialization_window.hpp"

namespace qv7 {
class UNIT;
}

namespace qv7::game {

class GAME_DRAW_WINDOW : public GAME_INITIALIZATION_WINDOW {
 public:
  // Applies the window size of "qv7.ini" without a restart: the display
  // mode, the window and the client buffer (and, with a game set up, every
  // surface, keeping the map centred). With the size unchanged and force
  // false it only refreshes sound_effects.
  void change_cooperative_level(bool force);

  void draw_map_layers_on_map_surface() override;

  // The parts of the game screen; each only draws.
  void reset_war_map_surface();
  void reset_map_surface();
  void draw_reset_buffer_dc();
  void draw_client_buffer_to_screen();
  void draw_client_to_buffer_dc();
  void draw_all_game_menu_buttons_to_screen();
  void draw_all_game_menu_buttons_to_buffer_dc();
  void draw_blank_game_menu_buttons_to_screen();
  void draw_game_menu_button_to_buffer_dc(std::int32_t index, std::int32_t state);
  void draw_game_menu_button_to_screen(std::int32_t index, std::int32_t state);
  void draw_map_to_buffer_dc();
  void draw_mpp_text_to_screen();
  void draw_mpp_text_to_buffer_dc();
  void draw_unit_box_to_screen();
  void draw_resource_box_to_screen();
  void draw_info_bar_text_to_screen(std::int32_t x, std::int32_t y);
  void draw_unit_text_to_screen(std::int32_t x, std::int32_t y);
  void draw_resource_text_to_screen(std::int32_t x, std::int32_t y);
  void draw_defender_text_to_screen(std::int32_t x, std::int32_t y);
  void draw_estimated_combat_losses_text_to_screen(const MAP_POSITION& attacker, const MAP_POSITION& target);
  void draw_message_text_to_screen(const std::string& text);
  void draw_disabled_message_text_to_screen(const std::string& text);
  void draw_timer_text_to_screen();
  void draw_mini_map_to_screen();
  void draw_map_on_mini_map_dc();
  void draw_scroll_box_to_screen(std::int32_t map_offset_x, std::int32_t map_offset_y);
  void draw_chat_list_on_map_surface();
  void draw_map_entry_to_screen(const MAP_POSITION& position);
  void draw_unit_selection_highlight_on_map_surface(const MAP_POSITION& position);
  void draw_target_cursor_to_buffer(const MAP_POSITION& position);
  void draw_unit_controlled_movement_path_to_buffer();
  void draw_weighted_unit_movement_path_to_buffer(const MAP_POSITION& position);
  void draw_weighted_unit_unload_path_to_buffer(const MAP_POSITION& position);
  void draw_info_bar_to_screen();
  void draw_date_mini_map_box_to_screen();
  void draw_date_text_to_screen();
  void draw_flag_mpp_box_to_screen();
  void draw_resource_selection_highlight_on_map_surface(const MAP_POSITION& position);
  void draw_update_mini_map_dc(const MAP_POSITION& position);
  void draw_working_text_to_screen(const std::string& text);

  // The frame pipeline and the sprites that the animations call; each only
  // draws. The buffer holds the map surface plus what moves; a tile's
  // rectangle is 128 x 77, displaced by (ox, oy) pixels.
  void draw_map_surface_to_buffer();
  void draw_map_to_screen_from_buffer();
  void draw_map_entry_to_buffer(std::int32_t x, std::int32_t y, std::int32_t ox, std::int32_t oy);
  void draw_map_entry_to_screen_from_buffer(const MAP_POSITION& position);
  void draw_counter_to_buffer(std::int32_t x, std::int32_t y, std::int32_t ox, std::int32_t oy);
  void draw_unit_flag_to_buffer(std::int32_t x, std::int32_t y, std::int32_t ox, std::int32_t oy);
  void draw_unit_strength_to_buffer(std::int32_t x, std::int32_t y, std::int32_t ox, std::int32_t oy);
  void draw_unit_level_to_buffer(std::int32_t x, std::int32_t y, std::int32_t ox, std::int32_t oy);
  void draw_unit_mode_to_buffer(std::int32_t x, std::int32_t y, std::int32_t ox, std::int32_t oy);
  // Sprite n (counted from 1) of a sheet at tile (x, y).
  void draw_sprite_to_buffer(const std::shared_ptr<plat::Surface>& surface, std::int32_t sprite, std::int32_t x,
                             std::int32_t y, std::int32_t ox, std::int32_t oy);
  void draw_sprite_on_map_surface(const std::shared_ptr<plat::Surface>& surface, std::int32_t sprite,
                                  std::int32_t x, std::int32_t y);

  // Whether any surface of the window has been lost.
  bool lost_surfaces();
  // Releases every surface and creates them again, then the sprite surfaces.
  void restore_lost_surfaces();
  // Reloads every sprite surface.
  void refresh_surfaces();
  // Adds a chat line (at most six are kept) and shows it over the map.
  void draw_chat_text_to_screen(const std::string& text, plat::Color color);
  // The view offsets that centre the position, the column made even.
  ref<MAP_POSITION> scaled_map_offsets(const MAP_POSITION& position);
  // Sets the map offsets so that the position is centred; with redraw the
  // map, and with the focus the mini map and its frame, are drawn again.
  void center_map_on_map_position(const MAP_POSITION& position, bool redraw);
  // Puts a unit on the unit map and updates the fog of war around it.
  void add_unit_and_update_fog_of_war_map(const ref<UNIT>& unit, const MAP_POSITION& position);
  // Takes the unit off the unit map and updates the fog of war.
  void remove_unit_and_update_fog_of_war_map(const MAP_POSITION& position);
  // The map position a point of the mini map designates.
  ref<MAP_POSITION> scaled_map_mouse_position(const plat::Rect& rectangle, std::int32_t x, std::int32_t y);
  bool mouse_on_tile(std::int32_t x, std::int32_t y) override;
};

}  // namespace qv7::game
