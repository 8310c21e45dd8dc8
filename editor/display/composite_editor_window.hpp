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
#include "editor/data/application_settings_text.hpp"
#include "editor/data/application_support_file_info.hpp"
#include "editor/data/application_text.hpp"
#include "platform/gfx/rect.hpp"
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
class ScrollBar;
class StatusBar;
class Surface;
class ToolTip;
}  // namespace plat

namespace qv7 {
class GAME_OBJECT;
class MAP_POSITION;
}  // namespace qv7

namespace qv7::editor {

// The root of the chain is shared with the game.
using window::STRATEGY_GAME_WINDOW;

class ABOUT_DIALOG;
class VIDEO_MODE_DIALOG;
class EDITOR_DIALOG;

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

  // --- names and title ---
  ref<ARRAY<std::string>> country_names();
  ref<ARRAY<std::string>> movement_type_names();
  ref<ARRAY<std::string>> direction_names();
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
  std::int32_t border_style() const { return border_style_; }
  std::int32_t land_counter_style() const { return land_counter_style_; }
  std::int32_t naval_counter_style() const { return naval_counter_style_; }

  // --- dialog holders: made once, shown by the caller ---
  VIDEO_MODE_DIALOG& video_mode_dialog();
  EDITOR_DIALOG& about_dialog();
  EDITOR_DIALOG& campaign_data_dialog();
  EDITOR_DIALOG& terrain_dialog();
  EDITOR_DIALOG& add_unit_dialog();
  EDITOR_DIALOG& weather_zone_dialog();
  EDITOR_DIALOG& ai_script_dialog();
  EDITOR_DIALOG& map_size_dialog();
  EDITOR_DIALOG& shift_map_dialog();
  EDITOR_DIALOG& country_data_dialog();
  EDITOR_DIALOG& movement_cost_dialog();
  EDITOR_DIALOG& resource_dialog();
  EDITOR_DIALOG& economy_dialog();
  EDITOR_DIALOG& properties_dialog();
  EDITOR_DIALOG& rename_dialog();
  EDITOR_DIALOG& select_map_position_dialog();
  EDITOR_DIALOG& event_script_dialog();
  EDITOR_DIALOG& import_data_dialog();
  EDITOR_DIALOG& export_data_dialog();
  EDITOR_DIALOG& set_owner_controller_dialog();
  EDITOR_DIALOG& select_weather_zone_dialog();

  std::optional<plat::Color> background_color() const override;

 protected:
  bool initialized_ = false;
  std::string file_name_;

 private:
  bool runable_ = false;
  std::int32_t original_screen_width_ = 0;
  std::int32_t original_screen_height_ = 0;
  std::shared_ptr<plat::Dc> client_dc_;
  ref<MAP_POSITION> last_map_position_;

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
};

}  // namespace qv7::editor
