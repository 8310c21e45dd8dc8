#pragma once
// The map drawing level of the game window, and the display-mode change,
// which redraws the map when a game runs.

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/initialization/game_initialization_window.hpp"
#include "game/initialization/screen_text_line.hpp"
#include "game/map_drawing/combat_estimate.hpp"
#include "game/map_drawing/info_bar_texts.hpp"
#include "game/map_drawing/map_drawing_state.hpp"

namespace qv7 {
class UNIT;
}

namespace qv7::window {
class SPRITE;
}

namespace qv7::game {

class GAME_DRAW_WINDOW : public GAME_INITIALIZATION_WINDOW, public MAP_DRAWING_STATE {
 public:
  // Applies the window size of "qv7.ini" without a restart: the display
  // mode, the window and the client buffer (and, with a game set up, every
  // surface, keeping the map centred). With the size unchanged and force
  // false it only refreshes sound_effects.
  void change_cooperative_level(bool force);

  // --- the sheets that follow the unit style (three_d_units) ---
  // The unit and silhouette sheets, with their mirrored twins in 3-D style
  // only; the 3-D flag sheets, whose twin the 3-D style draws.
  void initialize_unit_surface();
  void initialize_unit_silhouettes_surface();
  void initialize_three_d_flag_surface();

  void draw_map_layers_on_map_surface() override;

  // Whether nobody can see the map: a playback hidden by the debug
  // animation switch while the window lacks the focus (self-play always
  // does). The map surfaces and the war map picture are then not composed
  // but marked stale, and the next drawing that shows them composes them
  // first; what the rules change is the same either way.
  virtual bool map_unseen() const;
  // Whether nobody can see the screen at all (self-play): the status
  // texts, panels and splash pictures, which only show, are then not drawn.
  virtual bool screen_unseen() const { return false; }
  // Off, the map is composed even when nobody sees it (the tests compare
  // the two).
  bool skip_unseen_drawing = true;
  // The war map picture, composed first when it is stale. The war map
  // dialogs read it through this.
  const std::shared_ptr<plat::Surface>& war_map_buffer_surface();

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
  // Whether what the rules change is kept off the mini map for now: while
  // a received list is rehearsed on a copy.
  virtual bool drawing_held() const { return false; }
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
  virtual void center_map_on_map_position(const MAP_POSITION& position, bool redraw);
  // Puts a unit on the unit map and updates the fog of war around it.
  virtual void add_unit_and_update_fog_of_war_map(const ref<UNIT>& unit, const MAP_POSITION& position);
  // Takes the unit off the unit map and updates the fog of war.
  virtual void remove_unit_and_update_fog_of_war_map(const MAP_POSITION& position);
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

  // --- map composition: layers, sprites, markers, overlays ---
  // The campaign layers that draw_map_layer_on_map_surface paints.
  enum class MAP_LAYER { tile, river, terrain, resource, unit };
  // One layer over the visible block, cell by cell, even columns of a row
  // before odd ones; the unit layer also carries resources and markers.
  void draw_map_layer_on_map_surface(MAP_LAYER layer, const window::SPRITE_ARRAY& sprites,
                                     const std::shared_ptr<plat::Surface>& surface);
  // Whether the position lies in the highlighted range of the current command.
  bool highlighted_position(const MAP_POSITION& position);
  // One sheet cell at a map position, placed, clipped, replaced by its
  // weather variant and mirrored as the sheet asks; the buffer form adds a
  // pixel offset and draws only cells wholly inside the view.
  void draw_sprite_on_map_surface(const std::shared_ptr<plat::Surface>& surface, const window::SPRITE& sprite,
                                  std::int32_t x, std::int32_t y);
  void draw_sprite_to_buffer(const std::shared_ptr<plat::Surface>& surface, const window::SPRITE& sprite,
                             std::int32_t x, std::int32_t y, std::int32_t dx, std::int32_t dy);
  // The mirrored partner of a cell of a sheet with rows of 34.
  static std::int32_t mirrored_unit_cell(std::int32_t cell);
  // The mirrored partner of a cell of the five-column 3-D flag sheet.
  static std::int32_t mirrored_flag_cell(std::int32_t cell);

  // Unit markers, on the map surface and on a sliding unit in the buffer.
  void draw_counter_on_map_surface(std::int32_t x, std::int32_t y);
  void draw_counter_to_buffer(std::int32_t x, std::int32_t y, std::int32_t dx, std::int32_t dy);
  void draw_unit_flag_on_map_surface(std::int32_t x, std::int32_t y);
  void draw_unit_flag_to_buffer(std::int32_t x, std::int32_t y, std::int32_t dx, std::int32_t dy);
  void draw_unit_level_on_map_surface(std::int32_t x, std::int32_t y);
  void draw_unit_level_to_buffer(std::int32_t x, std::int32_t y, std::int32_t dx, std::int32_t dy);
  void draw_unit_strength_on_map_surface(std::int32_t x, std::int32_t y);
  void draw_unit_strength_to_buffer(std::int32_t x, std::int32_t y, std::int32_t dx, std::int32_t dy);
  void draw_unit_mode_on_map_surface(std::int32_t x, std::int32_t y);
  void draw_unit_mode_to_buffer(std::int32_t x, std::int32_t y, std::int32_t dx, std::int32_t dy);
  void draw_unit_activation_on_map_surface();
  void draw_unit_activation_to_buffer(std::int32_t x, std::int32_t y);
  // The values written over the markers' boxes.
  void draw_strength_value_on_map_surface(std::int32_t x, std::int32_t y);
  void draw_strength_value_to_buffer(std::int32_t x, std::int32_t y, std::int32_t dx, std::int32_t dy);
  void draw_mode_value_on_map_surface(std::int32_t x, std::int32_t y);
  void draw_mode_value_to_buffer(std::int32_t x, std::int32_t y, std::int32_t dx, std::int32_t dy);
  void draw_resource_strength_value_on_map_surface(std::int32_t x, std::int32_t y);
  void draw_resource_level_value_on_map_surface(std::int32_t x, std::int32_t y);
  // Resource markers.
  void draw_resource_resource_flag_on_map_surface(std::int32_t x, std::int32_t y);
  void draw_resource_strength_on_map_surface(std::int32_t x, std::int32_t y);
  void draw_resource_level_on_map_surface(std::int32_t x, std::int32_t y);
  // Overlays of the composition.
  void draw_grid_on_map_surface();
  void draw_convoy_paths_on_map_surface();
  void draw_storms_on_map_surface();
  void draw_border_on_map_surface();
  void draw_weather_zone_border_on_map_surface();
  void draw_primary_weather_border_on_map_surface();
  void draw_frozen_sea_border_on_map_surface();
  // The whole map, shrunk band by band into the war map picture.
  void draw_war_map_to_buffer();

  // A text and its rectangle on a surface.
  struct SURFACE_TEXT {
    std::string text;
    plat::Rect rectangle;
  };

  // --- the frame pipeline ---
  void draw_map_to_screen() override;
  void draw_map_surface_to_buffer();
  void draw_map_entry_to_buffer(std::int32_t x, std::int32_t y, std::int32_t dx, std::int32_t dy);
  void draw_map_to_screen_from_buffer();
  void draw_map_entry_to_screen_from_buffer(const MAP_POSITION& position);

  // The columns and rows the layer scans cover; 0 for the whole view.
  std::int32_t scan_columns() const { return scan_columns_; }
  std::int32_t scan_rows() const { return scan_rows_; }

 protected:
  // The war map scans only the cells each band's copy shows; the tests
  // compare that with the full scan of the view.
  bool clip_war_map_bands_ = true;

  // The host path of a sheet of the bitmap folder, found by its bare file
  // name in the bitmap path list.
  virtual std::string sheet_host_path(const std::string& file);

  // Leaving a game: the selections, lists and modes of the map void or off.
  void release_selection_state() override;

 private:
  bool map_stale_ = false;
  bool war_map_stale_ = false;
  // The game's drawing surfaces and size-dependent pictures made again
  // after a display change.
  void recreate_game_surfaces();
  enum class SHEET;
  SHEET sheet_of(const plat::Surface* surface) const;
  bool unit_mirrored_at(std::int32_t x, std::int32_t y) const;
  std::int32_t weather_variant(SHEET sheet, std::int32_t x, std::int32_t y) const;
  void draw_sprite(const std::shared_ptr<plat::Surface>& surface, const window::SPRITE& sprite, std::int32_t x,
                   std::int32_t y, bool buffer, std::int32_t dx, std::int32_t dy);
  void draw_map_entry_to_screen_from(plat::Surface& source, const MAP_POSITION& position, const char* label);
  void draw_map_cell(MAP_LAYER layer, const window::SPRITE_ARRAY& sprites,
                     const std::shared_ptr<plat::Surface>& surface, std::int32_t x, std::int32_t y);
  bool highlighted_position_with_fog(const MAP_POSITION& position, const ref<MAP<std::int32_t>>& fog_map,
                                     bool storms);
  void draw_weather_border(bool primary);
  void draw_frozen_sea_piece(std::int32_t x, std::int32_t y, std::int32_t piece);
  void load_sheet(const std::string& file, std::int32_t cell_width, std::int32_t cell_height,
                  std::shared_ptr<plat::Surface>& surface, ref<window::SPRITE_ARRAY>* sprites);
  // Writes texts centred into their rectangles of a surface, with the arial
  // font in one colour, through the surface's context; nothing while lost.
  void draw_surface_texts(const std::shared_ptr<plat::Surface>& surface, plat::Color color,
                          const std::vector<SURFACE_TEXT>& texts);
  void write_unit_strength(std::int32_t x, std::int32_t y, std::int32_t dx, std::int32_t dy, bool buffer);
  void write_unit_mode(std::int32_t x, std::int32_t y, std::int32_t dx, std::int32_t dy, bool buffer);
  void draw_path_label(plat::Dc& dc, const std::string& text, plat::Point end);
  void draw_path_end_marker(std::int32_t cell, plat::Point end, const char* label);
  void draw_silhouette(std::int32_t kind, const UNIT& unit, std::int32_t x, std::int32_t y);
  // The intercept (kind 2) or escort (kind 3) test of the selected air
  // unit's range at (x, y), for a resource or a unit on ground of country.
  bool air_range_test(std::int32_t kind, std::int32_t country_id, std::int32_t x, std::int32_t y,
                      const RESOURCE* resource);
  // The per-call choices of a layer pass.
  ref<MAP<std::int32_t>> pass_fog_map_;
  ref<UNIT> selected_hq_;
  ref<UNIT> selected_air_unit_;
  std::int32_t scan_columns_ = 0;
  std::int32_t scan_rows_ = 0;
  // Panels and texts of the frame.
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
  void draw_mini_map_over_boxes_to_screen();
  void draw_info_bar_message(const std::string& text, plat::Color color, bool to_screen);
};

}  // namespace qv7::game
