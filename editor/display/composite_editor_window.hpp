#pragma once
// The editor window: every piece of editor state (drawing objects, sheets,
// default tables, prototype lists, controls, undo lists) on the frame window
// with its menu bar. The running window is its heir MAIN_WINDOW, which adds
// the message handlers.
//
// Its sources are split by topic: start-up (make), menus, tool bar, bars and
// cursors, drawing surfaces, services (loggers' neighbours, support paths,
// boxes, names and title), sprite box and dialog holders.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "common/core/any.hpp"
#include "common/core/array.hpp"
#include "common/core/linked_list.hpp"
#include "common/core/map.hpp"
#include "editor/data/application_settings_text.hpp"
#include "editor/data/application_support_file_info.hpp"
#include "editor/data/application_text.hpp"
#include "platform/gfx/rect.hpp"
#include "platform/shell/program_start.hpp"
#include "platform/ui/frame_window.hpp"
#include "platform/ui/menu.hpp"
#include "platform/ui/tool_bar.hpp"
#include "window/strategy_game_window.hpp"

namespace plat {
class Bitmap;
class Clipper;
class Cursor;
class DirectDraw;
class Dc;
class Font;
class ScrollBar;
class StatusBar;
class Surface;
class ToolTip;
}  // namespace plat

namespace qv7 {
class CONVOY_EVENT;
class GAME;
class GAME_OBJECT;
class MAP_POSITION;
class UNIT;
}  // namespace qv7

namespace qv7::window {
class SPRITE;
class SPRITE_ARRAY;
}  // namespace qv7::window

namespace qv7::editor {

// The root of the chain is shared with the game.
using window::STRATEGY_GAME_WINDOW;

class ABOUT_DIALOG;
class ADD_UNIT_DIALOG;
class PROPERTIES_DIALOG;
class RENAME_DIALOG;
class SET_OWNER_CONTROLLER_DIALOG;
class CAMPAIGN_DATA_DIALOG;
class ECONOMY_DIALOG;
class MAP_SIZE_DIALOG;
class SELECT_MAP_POSITION_DIALOG;
class SELECT_WEATHER_ZONE_DIALOG;
class SHIFT_MAP_DIALOG;
class WEATHER_ZONE_DIALOG;
class MOVEMENT_COST_DIALOG;
class RESOURCE_DIALOG;
class TERRAIN_DIALOG;
class COUNTRY_DATA_DIALOG;
class MAP_WINDOW;
class VIDEO_MODE_DIALOG;
class EDITOR_DIALOG;
class AI_SCRIPT_DIALOG;
class EVENT_SCRIPT_DIALOG;
// import and export of data files
class IMPORT_DATA_DIALOG;
class EXPORT_DATA_DIALOG;

class COMPOSITE_EDITOR_WINDOW : public plat::FrameWindow,
                                public STRATEGY_GAME_WINDOW,
                                public APPLICATION_TEXT,
                                public APPLICATION_SETTINGS_TEXT,
                                public APPLICATION_SUPPORT_FILE_INFO {
 public:
  using SPRITE_DATA_LIST = GAME_LIST<ref<GAME_OBJECT>>;

  COMPOSITE_EDITOR_WINDOW();
  ~COMPOSITE_EDITOR_WINDOW() override;

  // --- start-up ---
  // The creation procedure: the start-up checks, then the window's controls,
  // tables, check marks and surfaces. A failed check shows its box and
  // leaves runable false; the window is then never shown.
  void make(plat::Desktop& desktop);
  // Creates the frame window with the title, its client context and timer 1.
  void strategy_game_window_make(plat::Desktop& desktop, const std::string& title);
  bool runable() const { return runable_; }
  bool initialized() const { return initialized_; }
  std::int32_t original_screen_width() const { return original_screen_width_; }
  std::int32_t original_screen_height() const { return original_screen_height_; }
  // The path of the settings file, "editor.ini" in the working folder.
  std::string settings_file();
  // "v1.07".
  std::string version() const override;

  // --- menus: once-built, shared by every caller ---
  plat::Menu& start_menu();
  plat::Menu& start_file_menu();
  plat::Menu& main_menu();
  plat::Menu& file_menu();
  plat::Menu& edit_menu();
  plat::Menu& map_menu();
  plat::Menu& campaign_menu();
  plat::Menu& go_to_menu();
  plat::Menu& view_menu();
  plat::Menu& preferences_menu();
  plat::Menu& border_style_menu();
  plat::Menu& red_border_style_menu();
  plat::Menu& black_border_style_menu();
  plat::Menu& unit_style_menu();
  plat::Menu& counter_style_menu();
  plat::Menu& land_counter_style_menu();
  plat::Menu& naval_counter_style_menu();
  plat::Menu& help_menu();
  plat::Menu& tile_owner_popup_menu();
  plat::Menu& unit_popup_menu();
  plat::Menu& transport_popup_menu();
  plat::Menu& weather_zone_popup_menu();
  plat::Menu& sub_mode_popup_menu();
  plat::Menu& air_fleet_mode_popup_menu();
  plat::Menu& hq_mode_popup_menu();
  plat::Menu& paratroops_popup_menu();
  // Whether the item of main_menu carries a check mark (the editor's state).
  bool menu_checked(std::int32_t command);

  // --- tool bar ---
  // Completes the tool bar to its 27 positions and 21 tips.
  void set_tool_bar();
  plat::ToolBar& tool_bar() { return *tool_bar_; }
  plat::ToolTip& tool_tip() { return *tool_tip_; }
  std::int32_t standard_image_base() const { return standard_image_base_; }
  std::int32_t editor_image_base() const { return editor_image_base_; }
  struct TOOL_INFO {
    plat::Rect rect;
    std::string text;
  };
  // tool_info1 .. tool_infoN, in button order.
  const std::vector<TOOL_INFO>& tool_infos() const { return tool_infos_; }

  // --- bars, geometry and cursors ---
  void set_game_rect();
  void set_scroll_bar();
  void set_status_bar();
  void change_cursor_to_draw();
  void change_cursor_to_remove();
  void change_cursor_to_select();
  void change_cursor_to_no();
  void change_cursor_to_wait();
  void change_cursor_to_default();
  plat::ScrollBar& scroll_bar() { return *scroll_bar_; }
  plat::StatusBar& status_bar() { return *status_bar_; }
  // A message in the status bar's first part that the position and palette
  // hints, rewritten as the pointer moves, leave in place: it stays until
  // another message replaces it or end_status_notice (the next edit).
  void show_status_notice(const std::string& text);
  void end_status_notice() { status_notice_.clear(); }
  const std::shared_ptr<plat::Cursor>& cursor() const { return cursor_; }
  plat::Rect game_rect() const { return game_rect_; }
  plat::Rect map_rect() const { return map_rect_; }
  // The number of tile columns the game rectangle shows, capped by the map.
  std::int32_t max_visible_horizontal_tiles() const;
  std::int32_t max_visible_vertical_tiles() const;
  bool on_set_cursor() override;

  // --- drawing surfaces ---
  void initialize_primary_surface();
  void initialize_buffer_surface();
  void initialize_map_surface();
  void initialize_yellow_tile_outline_surface();
  void initialize_filled_tile_surface();
  void initialize_filled_tile_dc();
  void initialize_mini_map_dc();
  void set_map_rect();
  bool lost_surfaces();
  void release_surfaces();
  // Surfaces lost: releases and re-creates them.
  void restore_lost_surfaces();
  const std::shared_ptr<plat::DirectDraw>& dd() const { return dd_; }
  const std::shared_ptr<plat::Surface>& primary_surface() const { return primary_surface_; }
  const std::shared_ptr<plat::Surface>& buffer_surface() const { return buffer_surface_; }
  const std::shared_ptr<plat::Surface>& map_surface() const { return map_surface_; }
  const std::shared_ptr<plat::Surface>& yellow_tile_outline_surface() const { return yellow_tile_outline_surface_; }
  const std::shared_ptr<plat::Clipper>& dd_clipper() const { return dd_clipper_; }
  const std::shared_ptr<plat::Dc>& filled_tile_dc() const { return filled_tile_dc_; }
  const std::shared_ptr<plat::Dc>& client_dc_of_window() const { return client_dc_; }

  // --- services ---
  void set_support_file_paths();
  const std::vector<std::string>& bitmap_path_list() const { return bitmap_path_list_; }
  void set_bitmap_path_list(const std::vector<std::string>& list) { bitmap_path_list_ = list; }
  // The path below the program folder of a bitmap named by its bare file
  // name; a failure when the list has none.
  std::string bitmap_file_path(const std::string& name) const;
  plat::Rect current_sprite_rect() const;
  plat::Rect sprite_array_rect() const;
  void set_last_sprite_selected(const ref<ANY>& sprite) { last_sprite_selected_ = sprite; }
  const ref<ANY>& last_sprite_selected() const { return last_sprite_selected_; }
  std::int32_t map_height() const { return map_height_; }
  std::int32_t map_width() const { return map_width_; }
  void set_map_size(std::int32_t width, std::int32_t height) {
    map_width_ = width;
    map_height_ = height;
  }

  // --- external programs ---
  // Opens the file (a program path) with the program's words, or with the
  // desktop's default opener when there are none, without waiting for it
  // to end; one that cannot start or fails at once is logged and told in a
  // box, as soon as that is known.
  void open_with(const std::vector<std::string>& program, const std::string& file);
  // Tells the starts that have failed since the last look (the window's
  // timer looks); the editor never waits for a started program.
  void watch_started_programs();

  // --- names and title ---
  ref<ARRAY<std::string>> country_names();
  ref<ARRAY<std::string>> movement_type_names();
  ref<ARRAY<std::string>> direction_names();
  ref<ARRAY<std::string>> terrain_names();
  ref<ARRAY<std::string>> resource_names();
  ref<ARRAY<std::string>> unit_names();
  ref<ARRAY<std::string>> political_alignment_names();
  std::string editor_title();
  void set_window_title();
  const std::string& file_name() const { return file_name_; }
  void set_file_name(const std::string& name) { file_name_ = name; }

  // --- sprite selection box ---
  bool valid_sprite_selected(std::int32_t y);
  ref<GAME_OBJECT> sprite_selected(std::int32_t y);
  void draw_sprite_array_box_to_screen();
  void draw_current_sprite_box_to_screen();
  void set_current_map(const ref<ANY>& a_map) { current_map_ = a_map; }
  const ref<ANY>& current_map() const { return current_map_; }
  void set_current_sprite_data_list(const ref<SPRITE_DATA_LIST>& list) { current_sprite_data_list_ = list; }

  // --- default tables and prototype lists read at start-up ---
  const ref<ANY>& unit_build_list() const { return unit_build_list_; }
  const ref<ANY>& terrain_defence_list() const { return terrain_defence_list_; }
  const ref<ANY>& resource_mpp_list() const { return resource_mpp_list_; }
  const ref<ANY>& movement_cost_list() const { return movement_cost_list_; }
  const ref<ANY>& combat_target_list() const { return combat_target_list_; }
  const ref<SPRITE_DATA_LIST>& tile_sprite_data_list() const { return tile_sprite_data_list_; }
  const ref<SPRITE_DATA_LIST>& unit_sprite_data_list() const { return unit_sprite_data_list_; }
  const ref<SPRITE_DATA_LIST>& river_sprite_data_list() const { return river_sprite_data_list_; }
  const ref<SPRITE_DATA_LIST>& terrain_sprite_data_list() const { return terrain_sprite_data_list_; }
  const ref<SPRITE_DATA_LIST>& resource_sprite_data_list() const { return resource_sprite_data_list_; }
  std::int32_t border_style() const { return border_style_; }
  std::int32_t land_counter_style() const { return land_counter_style_; }
  std::int32_t naval_counter_style() const { return naval_counter_style_; }

  // --- dialog holders: made once, shown by the caller ---
  VIDEO_MODE_DIALOG& video_mode_dialog();
  ABOUT_DIALOG& about_dialog();
  CAMPAIGN_DATA_DIALOG& campaign_data_dialog();
  TERRAIN_DIALOG& terrain_dialog();
  ADD_UNIT_DIALOG& add_unit_dialog();
  WEATHER_ZONE_DIALOG& weather_zone_dialog();
  AI_SCRIPT_DIALOG& ai_script_dialog();
  MAP_SIZE_DIALOG& map_size_dialog();
  SHIFT_MAP_DIALOG& shift_map_dialog();
  COUNTRY_DATA_DIALOG& country_data_dialog();
  MOVEMENT_COST_DIALOG& movement_cost_dialog();
  RESOURCE_DIALOG& resource_dialog();
  ECONOMY_DIALOG& economy_dialog();
  PROPERTIES_DIALOG& properties_dialog();
  RENAME_DIALOG& rename_dialog();
  SELECT_MAP_POSITION_DIALOG& select_map_position_dialog();
  EVENT_SCRIPT_DIALOG& event_script_dialog();
  IMPORT_DATA_DIALOG& import_data_dialog();
  EXPORT_DATA_DIALOG& export_data_dialog();
  SET_OWNER_CONTROLLER_DIALOG& set_owner_controller_dialog();
  SELECT_WEATHER_ZONE_DIALOG& select_weather_zone_dialog();

  // The window background: grey until a campaign is set up, then the button
  // face of the dialogs.
  std::optional<plat::Color> background_color() const override;
  // The window class's icon (103) and the frame's style (system menu and
  // minimise box), each fixed at the first call.
  std::int32_t class_icon() const;
  std::uint32_t default_style() const;

  // --- edited layer and styles, set by the mode and preference commands ---
  void set_current_layer_sprites(const std::shared_ptr<plat::Surface>& surface,
                                 const ref<window::SPRITE_ARRAY>& sprites) {
    current_sprite_surface_ = surface;
    current_sprite_array_ = sprites;
  }
  // The yellow outline of a selected position at map position (x, y).
  void draw_yellow_outline_on_map_surface(std::int32_t x, std::int32_t y);
  void set_styles(std::int32_t border, std::int32_t land_counter, std::int32_t naval_counter) {
    border_style_ = border;
    land_counter_style_ = land_counter;
    naval_counter_style_ = naval_counter;
  }

  // --- the campaign being edited ---
  // The rules object holding the campaign; Void until one is created or
  // opened.
  const ref<GAME>& game() const { return game_; }
  void set_game(const ref<GAME>& game) { game_ = game; }
  void set_initialized(bool value) { initialized_ = value; }
  std::int32_t map_offset_x() const { return map_offset_x_; }
  std::int32_t map_offset_y() const { return map_offset_y_; }
  void set_map_offsets(std::int32_t x, std::int32_t y) {
    map_offset_x_ = x;
    map_offset_y_ = y;
  }
  const ref<MAP_POSITION>& last_map_position() const { return last_map_position_; }
  void reset_last_map_position();
  void set_last_map_before_scroll(std::int32_t x, std::int32_t y) {
    last_map_x_before_scroll_ = x;
    last_map_y_before_scroll_ = y;
  }
  bool updating() const { return updating_; }
  void set_updating(bool value) { updating_ = value; }
  bool moving_object() const { return moving_object_; }
  const ref<LINKED_LIST<ref<ANY>>>& selection_list() const { return selection_list_; }
  const ref<LINKED_LIST<ref<ANY>>>& undo_list() const { return undo_list_; }
  const ref<LINKED_LIST<ref<ANY>>>& redo_list() const { return redo_list_; }
  std::int32_t undo_point() const { return undo_point_; }
  // A deep copy of the campaign as last opened or saved; Void before.
  const ref<ANY>& last_saved_campaign() const { return last_saved_campaign_; }
  void set_last_saved_campaign(const ref<ANY>& campaign) { last_saved_campaign_ = campaign; }
  // The editing state the main window's handlers keep: the applied part of
  // the undo history, the left-button stroke under way, the object moved.
  void set_undo_point_count(std::int32_t value) { undo_point_ = value; }
  bool left_button_down() const { return left_button_down_; }
  void set_left_button_down(bool value) { left_button_down_ = value; }
  void set_moving_object(bool value) { moving_object_ = value; }
  const ref<SPRITE_DATA_LIST>& current_sprite_data_list() const { return current_sprite_data_list_; }
  // Whether the add unit dialog has been made and is shown.
  bool add_unit_dialog_shown() const;
  // The map position under a client point of the map view; Void outside
  // the visible tiles.
  ref<MAP_POSITION> map_mouse_position(std::int32_t x, std::int32_t y);
  // Whether the client point lies inside the rectangle (its edges outside).
  static bool mouse_on_rect(const plat::Rect& r, std::int32_t x, std::int32_t y) {
    return r.left < x && x < r.right && r.top < y && y < r.bottom;
  }

  // --- sprite sheets: loaded when a campaign is created or opened ---
  // One sheet: its surface and the cells cut from it (Void for the sheets
  // that borrow another sheet's cells).
  struct SHEET {
    std::shared_ptr<plat::Surface> surface;
    ref<window::SPRITE_ARRAY> sprites;
  };
  void refresh_surfaces();
  void initialize_tile_outline_surface();
  void initialize_tile_surface();
  void initialize_national_tile_surface();
  void initialize_unit_surface();
  void initialize_unit_mirrored_surface();
  void initialize_river_surface();
  void initialize_terrain_surface();
  void initialize_resource_surface();
  void initialize_weather_border_surface();
  void initialize_border_surface();
  void initialize_resource_flag_surface();
  void initialize_three_d_flag_surface();
  void initialize_three_d_flag_mirrored_surface();
  void initialize_military_flag_surface();
  void initialize_strength_surface();
  void initialize_resource_level_surface();
  void initialize_unit_level_surface();
  void initialize_mode_surface();
  void initialize_counter_surface();
  void initialize_mini_tile_dc();
  const SHEET& tile_sheet() const { return tile_; }
  const SHEET& national_tile_sheet() const { return national_tile_; }
  const SHEET& river_sheet() const { return river_; }
  const SHEET& terrain_sheet() const { return terrain_; }
  const SHEET& resource_sheet() const { return resource_; }
  const SHEET& unit_sheet() const { return unit_; }
  const SHEET& unit_mirrored_sheet() const { return unit_mirrored_; }
  const SHEET& weather_border_sheet() const { return weather_border_; }
  const SHEET& border_sheet() const { return border_; }
  const SHEET& resource_flag_sheet() const { return resource_flag_; }
  const SHEET& three_d_flag_sheet() const { return three_d_flag_; }
  const SHEET& three_d_flag_mirrored_sheet() const { return three_d_flag_mirrored_; }
  const SHEET& military_flag_sheet() const { return military_flag_; }
  const SHEET& strength_sheet() const { return strength_; }
  const SHEET& resource_level_sheet() const { return resource_level_; }
  const SHEET& unit_level_sheet() const { return unit_level_; }
  const SHEET& mode_sheet() const { return mode_; }
  const SHEET& counter_sheet() const { return counter_; }
  const SHEET& tile_outline_sheet() const { return tile_outline_; }
  const std::shared_ptr<plat::Surface>& current_sprite_surface() const { return current_sprite_surface_; }
  const ref<window::SPRITE_ARRAY>& mini_tile_sprite_array() const { return mini_tile_sprite_array_; }
  const std::shared_ptr<plat::Dc>& mini_map_dc() const { return mini_map_dc_; }
  const std::shared_ptr<plat::Bitmap>& mini_map_bitmap() const { return mini_map_bitmap_; }

  // --- the map picture ---
  // One sprite of the sheet at map position (x, y) of the map surface, with
  // the sheet's offsets, edge trims, weather variants and mirror sheets.
  void draw_sprite_on_map_surface(const std::shared_ptr<plat::Surface>& sheet, const window::SPRITE& sprite,
                                  std::int32_t x, std::int32_t y);
  // The top-left pixel of map position (x, y) on the map surface.
  plat::Point map_surface_pixel(std::int32_t x, std::int32_t y) const;
  void draw_map_layers_on_map_surface();
  void draw_grid_on_map_surface();
  void draw_selection_list_on_map_surface();
  void erase_selection_list_on_map_surface();
  void reset_map_surface_data();
  void draw_counter_on_map_surface(std::int32_t x, std::int32_t y);
  void draw_unit_flag_on_map_surface(std::int32_t x, std::int32_t y);
  void draw_unit_strength_on_map_surface(std::int32_t x, std::int32_t y);
  void draw_unit_strength_value_on_map_surface(std::int32_t x, std::int32_t y);
  void draw_unit_level_on_map_surface(std::int32_t x, std::int32_t y);
  void draw_unit_mode_on_map_surface(std::int32_t x, std::int32_t y);
  void draw_mode_value_on_map_surface(std::int32_t x, std::int32_t y, const std::string& key);
  void draw_resource_resource_flag_on_map_surface(std::int32_t x, std::int32_t y);
  void draw_resource_level_on_map_surface(std::int32_t x, std::int32_t y);
  void draw_resource_level_value_on_map_surface(std::int32_t x, std::int32_t y);
  // The colour cell of a unit's marks: its controller for a major power;
  // 8 for a fully activated Axis minor; 7 for any other.
  std::int32_t side_color(const UNIT& unit) const;
  void draw_weather_border_on_map_surface();
  void draw_border_on_map_surface();
  void draw_weather_zone_values_on_map_surface();
  // Convoy routes: which convoy events run at the campaign's start, which
  // are set up but idle, and their sea routes (kept by the rules object).
  void handle_active_convoy_event_list();
  void handle_inactive_convoy_event_list();
  void draw_convoy_paths_on_map_surface();

  // --- the mini map ---
  void draw_map_on_mini_map_dc();
  void draw_update_mini_map_dc(const MAP_POSITION& position);
  void draw_sprite_on_mini_map_dc(std::int32_t x, std::int32_t y);
  MAP_WINDOW* map_window() const { return map_window_.get(); }
  // Switches the mini map on: a new bitmap and a new window, shown, with
  // the keyboard focus left on this window.
  void show_map_window();

  // --- brush and palette ---
  // The brush box with the sprite of the edited layer's sheet (Void: none).
  void draw_current_sprite(const window::SPRITE* sprite);
  // The palette from the sprite at index first, row by row.
  void draw_sprite_array(std::int32_t first);
  // The status texts of the prototype under the mouse in the palette.
  void draw_info_text_to_screen();
  const ref<window::SPRITE_ARRAY>& current_sprite_array() const { return current_sprite_array_; }

  // --- composition and scrolling ---
  void draw_map_to_screen();
  void draw_map_entry_to_screen(const MAP_POSITION& position);
  void draw_black_map_box_to_screen();
  // One scroll step of the view (the editor's conditions around the
  // shared step).
  void animate_scroll(bool keys_allowed);
  void center_map_on_map_position(const MAP_POSITION& position, bool redraw);
  ref<MAP_POSITION> scaled_map_offsets(const MAP_POSITION& position) const;
  // The screen's x and y of the client area's origin.
  std::int32_t primary_to_client_x() const;
  std::int32_t primary_to_client_y() const;
  // The status texts of map position (x, y): its place, tile kind, owner
  // and controller or the object there.
  void draw_map_position_text_to_screen(std::int32_t x, std::int32_t y);
  // The first part's hint, unless a notice holds the part.
  void show_status_hint(const std::string& hint);

 protected:
  bool initialized_ = false;
  std::string file_name_;

 private:
  bool runable_ = false;
  std::int32_t original_screen_width_ = 0;
  std::int32_t original_screen_height_ = 0;
  std::shared_ptr<plat::Dc> client_dc_;
  ref<MAP_POSITION> last_map_position_;
  ref<GAME> game_;
  std::unique_ptr<MAP_WINDOW> map_window_;
  EDITOR_DIALOG* add_unit_dialog_ = nullptr;
  std::int32_t map_offset_x_ = 0;
  std::int32_t map_offset_y_ = 0;
  std::int32_t last_map_x_before_scroll_ = 0;
  std::int32_t last_map_y_before_scroll_ = 0;
  bool updating_ = false;
  std::string status_notice_;
  bool moving_object_ = false;
  bool left_button_down_ = false;
  std::int32_t undo_point_ = 0;
  ref<ANY> last_saved_campaign_;

  std::shared_ptr<plat::DirectDraw> dd_;
  std::shared_ptr<plat::Surface> primary_surface_;
  std::shared_ptr<plat::Surface> buffer_surface_;
  std::shared_ptr<plat::Surface> map_surface_;
  std::shared_ptr<plat::Surface> yellow_tile_outline_surface_;
  std::shared_ptr<plat::Surface> filled_tile_surface_;
  std::shared_ptr<plat::Clipper> dd_clipper_;
  std::shared_ptr<plat::Dc> filled_tile_dc_;
  std::shared_ptr<plat::Bitmap> filled_tile_bitmap_;
  std::shared_ptr<plat::Dc> mini_map_dc_;
  std::shared_ptr<plat::Bitmap> mini_map_bitmap_;
  ref<ANY> yellow_tile_outline_sprite_;
  SHEET tile_, national_tile_, river_, terrain_, resource_, unit_, unit_mirrored_, weather_border_, border_,
      resource_flag_, three_d_flag_, three_d_flag_mirrored_, military_flag_, strength_, resource_level_, unit_level_,
      mode_, counter_, tile_outline_;
  std::shared_ptr<plat::Surface> current_sprite_surface_;
  ref<window::SPRITE_ARRAY> current_sprite_array_;
  std::shared_ptr<plat::Dc> mini_tile_dc_;
  std::shared_ptr<plat::Bitmap> mini_tile_bitmap_;
  ref<window::SPRITE_ARRAY> mini_tile_sprite_array_;
  // Sprite numbers beyond their sheet already logged, per sheet surface.
  std::vector<const plat::Surface*> sheets_with_bad_index_;
  // Programs started whose first second is still watched for a failure.
  struct WatchedStart {
    plat::ProgramStart start;
    std::vector<std::string> program;
    std::string file;
  };
  std::vector<WatchedStart> watched_starts_;
  void tell_failed_start(const std::vector<std::string>& program, const std::string& file);

  std::unique_ptr<plat::ScrollBar> scroll_bar_;
  std::unique_ptr<plat::StatusBar> status_bar_;
  std::unique_ptr<plat::ToolBar> tool_bar_;
  std::unique_ptr<plat::ToolTip> tool_tip_;
  std::int32_t standard_image_base_ = 0;
  std::int32_t editor_image_base_ = 0;
  std::vector<plat::TbButton> tool_bar_buttons_;
  std::vector<TOOL_INFO> tool_infos_;
  std::shared_ptr<plat::Cursor> cursor_;

  ref<ANY> unit_build_list_;
  ref<ANY> terrain_defence_list_;
  ref<ANY> resource_mpp_list_;
  ref<ANY> movement_cost_list_;
  ref<ANY> combat_target_list_;
  ref<SPRITE_DATA_LIST> tile_sprite_data_list_;
  ref<SPRITE_DATA_LIST> river_sprite_data_list_;
  ref<SPRITE_DATA_LIST> terrain_sprite_data_list_;
  ref<SPRITE_DATA_LIST> resource_sprite_data_list_;
  ref<SPRITE_DATA_LIST> unit_sprite_data_list_;
  ref<SPRITE_DATA_LIST> current_sprite_data_list_;
  ref<ANY> current_map_;
  ref<ANY> last_sprite_selected_;
  ref<LINKED_LIST<ref<ANY>>> undo_list_;
  ref<LINKED_LIST<ref<ANY>>> redo_list_;
  ref<LINKED_LIST<ref<ANY>>> selection_list_;

  std::int32_t border_style_ = 0;
  std::int32_t land_counter_style_ = 0;
  std::int32_t naval_counter_style_ = 0;
  std::int32_t map_width_ = 0;
  std::int32_t map_height_ = 0;
  plat::Rect game_rect_{};
  plat::Rect map_rect_{};
  std::vector<std::string> bitmap_path_list_;

  // Start-up steps of make.
  bool check_display_mode(std::int32_t width, std::int32_t height, bool at_least);
  void show_start_up_box(const std::string& text, const std::string& caption);
  void read_default_tables();
  void set_view_check_marks();
  void create_controls();
  std::int32_t setting(const std::string& key) const;
  // Adds a tool-bar button at the end and its tip over its rectangle.
  void append_button(const plat::TbButton& button, const std::string& tip_key);
  void replace_cursor(std::shared_ptr<plat::Cursor> cursor);
  // Loads one sheet: its surface keyed by its top-left pixel, its cells, and
  // the palette's surface when its layer item is checked (0: none).
  void load_sheet(SHEET& sheet, const std::string& bitmap, std::int32_t cell_width, std::int32_t cell_height,
                  std::int32_t layer_item);
  // Sprite number of the sheet's cells, or Void (logged once per sheet) when
  // the number lies beyond the sheet.
  const window::SPRITE* sheet_sprite(const SHEET& sheet, std::int32_t index);
  // Draws one layer over the visible window.
  template <class Item>
  void draw_map_layer_on_map_surface(const ref<MAP<ref<Item>>>& layer, const SHEET& sheet);
  // Visits the visible positions that lie on the map: row by row, each row
  // left to right, or even columns before odd ones; never an odd column in
  // the last visible row.
  template <class Fn>
  void for_each_visible_position(bool even_columns_first, Fn&& fn) const {
    // The view may reach one column beyond the map (an odd width scrolled
    // by two): positions off the map are never visited.
    const std::int32_t columns = max_visible_horizontal_tiles();
    const std::int32_t rows = max_visible_vertical_tiles();
    const std::int32_t last_row = map_offset_y_ + rows - 1;
    for (std::int32_t y = map_offset_y_; y <= last_row && y < map_height_; ++y) {
      auto visit = [&](std::int32_t x) {
        if (x >= map_width_ || (x % 2 == 1 && y == last_row)) return;
        fn(x, y);
      };
      if (even_columns_first) {
        for (std::int32_t parity = 0; parity < 2; ++parity) {
          for (std::int32_t x = map_offset_x_ + parity; x < map_offset_x_ + columns; x += 2) visit(x);
        }
      } else {
        for (std::int32_t x = map_offset_x_; x < map_offset_x_ + columns; ++x) visit(x);
      }
    }
  }
  // A sprite copied to the buffer surface with its sheet's key, kept
  // inside the buffer.
  void blit_sprite_to_buffer(const std::shared_ptr<plat::Surface>& source, const window::SPRITE& sprite,
                             std::int32_t x, std::int32_t y, const std::string& label);
  // The shared scroll step: one direction, by the mouse at a screen edge or
  // an arrow key.
  void scroll_step(bool keys_allowed);
  // The unit placement test of the draw tool: the prototype may be drawn at
  // (x, y).
  bool unit_placeable(const UNIT* prototype, std::int32_t x, std::int32_t y);
  ref<LINKED_LIST<ref<MAP_POSITION>>> convoy_route(const CONVOY_EVENT& event);
  void draw_convoy_route(plat::Dc& dc, const LINKED_LIST<ref<MAP_POSITION>>& route);
  // Writes centred text on the map surface through its drawing context;
  // nothing while a surface is lost.
  void write_on_map_surface(const std::string& text, const plat::Rect& rect, const std::shared_ptr<plat::Font>& font,
                            plat::Color color);
};

}  // namespace qv7::editor
