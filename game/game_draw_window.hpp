#pragma once
// The map drawing level of the game window, and the display-mode change,
// which redraws the map when a game runs.

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/combat_estimate.hpp"
#include "game/game_initialization_window.hpp"
#include "game/map_drawing_state.hpp"
#include "game/info_bar_texts.hpp"
#include "game/screen_text_line.hpp"

namespace qv7 {
class UNIT;
}

namespace qv7::game {

class GAME_DRAW_WINDOW : public GAME_INITIALIZATION_WINDOW, public MAP_DRAWING_STATE {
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

  // Whether any surface of the window has been lost.
  bool lost_surfaces();
  // Releases every surface and creates them again, then the sprite surfaces.
  void restore_lost_surfaces();
  // Reloads every sprite surface.
  void refresh_surfaces();
  // Adds a chat line (at most six are kept) and shows it over the map.
  void draw_chat_text_to_screen(const std::string& text, plat::Color color);
  // Sets the map offsets so that the position is centred.
  void center_map_on_map_position(const MAP_POSITION& position, bool redraw);
  // Puts a unit on the unit map and updates the fog of war around it.
  void add_unit_and_update_fog_of_war_map(const ref<UNIT>& unit, const MAP_POSITION& position);
  // Takes the unit off the unit map and updates the fog of war.
  void remove_unit_and_update_fog_of_war_map(const MAP_POSITION& position);
  // The map position a point of the mini map designates.
  ref<MAP_POSITION> scaled_map_mouse_position(const plat::Rect& rectangle, std::int32_t x, std::int32_t y);
  bool mouse_on_tile(std::int32_t x, std::int32_t y) override;

  // --- the view, the mini map, the frame and its texts ---
  // The view offsets (column, row) that bring the position to the middle.
  ref<MAP_POSITION> scaled_map_offsets(const MAP_POSITION& position);

  void draw_sprite_on_mini_map_dc(std::int32_t x, std::int32_t y);
  void draw_mini_map_to_buffer_dc();
  void draw_scroll_box_to_buffer_dc(std::int32_t offset_x, std::int32_t offset_y);

  void draw_info_bar_to_buffer_dc();
  void draw_unit_box_to_buffer_dc();
  void draw_date_mini_map_box_to_buffer_dc();
  void draw_resource_box_to_buffer_dc();
  void draw_flag_mpp_box_to_buffer_dc();
  void draw_mpp_flags_to_screen();
  void draw_mpp_flags_to_buffer_dc();
  void draw_unit_experience_medals_to_screen(const plat::Rect& rectangle, const ref<UNIT>& unit);
  void draw_interceptor_escort_to_screen(bool interceptors);
  void draw_industry_to_buffer_dc();
  void draw_background_to_buffer_dc();
  void draw_black_map_box_to_buffer_dc();
  // The major powers whose flags and production points the frame shows: the
  // Allied ones, then the Axis ones, each in id order.
  std::vector<std::int32_t> shown_major_powers();
  // The five medal states (1 empty .. 4 full) of an experience.
  static std::array<std::int32_t, 5> experience_medal_states(float experience);
  // The experience as written without medals: "=0", or one decimal, or two
  // when its shortest form needs more than three characters.
  static std::string experience_value_text(float experience);

  void draw_blank_game_menu_button_to_buffer_dc();
  // The column for the situation: button index and state per place, index
  // 0 for a blank place.
  std::array<std::pair<std::int32_t, std::int32_t>, 8> game_menu_column();

  void draw_date_text_to_buffer_dc();
  void draw_timer_text_to_buffer_dc();
  void draw_message_text_to_buffer_dc(const std::string& text);
  void draw_map_position_text_to_screen(std::int32_t x, std::int32_t y);
  std::string date_text();
  // The production points text of a major power and its colour.
  SCREEN_TEXT_LINE mpp_text(std::int32_t country_id, const plat::Rect& rectangle);
  // The play clock text; Void while no timed network game runs.
  std::optional<SCREEN_TEXT_LINE> timer_text();

  // The lines of the unit box for the unit at (x, y), in drawing order; the
  // defender form shows every unit as another side's, in the defender lines.
  std::vector<SCREEN_TEXT_LINE> unit_text_lines(std::int32_t x, std::int32_t y, bool defender);
  // The resource lines of the defender box (a target without a visible unit).
  std::vector<SCREEN_TEXT_LINE> defender_resource_text_lines(std::int32_t x, std::int32_t y);
  std::vector<SCREEN_TEXT_LINE> resource_text_lines(std::int32_t x, std::int32_t y);
  // The texts of the info bar for (x, y).
  INFO_BAR_TEXTS info_bar_texts(std::int32_t x, std::int32_t y);
  // The estimated losses of an attack, with the unit map as it was after.
  COMBAT_ESTIMATE estimated_combat_losses(const MAP_POSITION& attacker, const MAP_POSITION& target);

 private:
  // Copies a sheet cell onto the screen surface at a client position;
  // nothing while a surface is missing or lost.
  void blit_sprite_to_screen(const std::string& label, const std::shared_ptr<plat::Surface>& source,
                             const ref<window::SPRITE_ARRAY>& cells, std::int32_t cell, std::int32_t x,
                             std::int32_t y);
  void draw_text_lines_to_screen(const std::vector<SCREEN_TEXT_LINE>& lines);
  void draw_unit_sprites_to_screen(const std::string& label, std::int32_t x, std::int32_t y, std::int32_t left,
                                   std::int32_t top);
  void draw_panel(plat::Dc& target, const std::shared_ptr<plat::Bitmap>& picture, std::int32_t x, std::int32_t y);
  plat::Point unit_box_place();
  plat::Point resource_box_place();
  plat::Point date_mini_map_box_place();
  plat::Point flag_mpp_box_place();
  void draw_mpp_flags(plat::Dc& target);
  void draw_mpp_text(plat::Dc& target);
  void draw_game_menu_column(plat::Dc& target);
  void draw_scroll_box(plat::Dc& target, std::int32_t offset_x, std::int32_t offset_y);
  void draw_info_bar_message(const std::string& text, plat::Color color, bool to_screen);
};

}  // namespace qv7::game
