#pragma once
// The leaf of the editor's window chain: the message handlers and the one
// command dispatcher that menus, accelerators, tool-bar buttons and keys
// reach.

#include <cstdint>
#include <typeinfo>

#include "common/core/linked_list.hpp"
#include "common/core/map.hpp"
#include "common/store/object_store.hpp"
#include "editor/display/composite_editor_window.hpp"

namespace qv7 {
class COUNTRY;
class DATA_MAP_ENTRY;
class GAME_OBJECT;
class MAP_POSITION;
class UNIT;
}

namespace qv7::editor {

class MAIN_WINDOW : public COMPOSITE_EDITOR_WINDOW {
 public:
  // Runs the command with that id; ids without a command do nothing. A
  // failure is reported under "on_menu_command" and ends the program.
  void on_menu_command(int id) override;
  void on_key_down(int virtual_key, std::uint32_t key_data) override;
  void on_char(int character) override;
  void on_timer(int id) override;
  void on_paint() override;
  void on_close() override;
  // The editor's clean-up: releases the drawing objects and ends the loop;
  // runs once however often it is asked.
  void on_destroy() override;

  // The switch between full screen and window after the settings changed.
  void change_cooperative_level();

  // --- editing state: the undo history ---
  // An edit is bracketed by a snapshot before it (set_undo_point) and one
  // after it (set_redo_point); at most 50 edits are kept.
  void set_undo_point();
  void set_redo_point();
  void undo_edit();
  void redo_edit();
  // Empties both lists: for the changes that cannot be undone.
  void clear_undo_history();
  // The end of a left-button stroke: its redo point.
  void on_left_button_up(std::uint32_t keys, int x, int y) override;
  // The sprite box's scroll bar moved.
  void on_vertical_scroll(plat::Window& bar, int code) override;
  // Surfaces lost while the focus was away are restored.
  void on_set_focus() override;
  // Follows the pointer: the mouse tools' strokes, the status bar, the
  // cursor, the end of a stroke whose release was not seen.
  void on_mouse_move(std::uint32_t keys, int x, int y) override;
  // Whether the window may close; asks the user.
  bool closeable();

  // --- repairs after an edit: silent, no undo point, no redraw ---
  void verify_integrity_of_tile_map();
  void verify_integrity_of_river_map();
  void verify_integrity_of_terrain_map();
  void verify_integrity_of_resource_map();
  void verify_integrity_of_weather_map();
  void verify_integrity_of_unit_map();
  void verify_mirror_status_of_unit_map();
  void verify_integrity_of_capitals_list();
  void verify_integrity_of_industrial_centers_list();
  void verify_integrity_of_unit_cost_values();
  void verify_integrity_of_unit_build_info();
  void verify_integrity_of_unit_combat_target_info();
  void verify_integrity_of_movement_cost_values();
  void verify_integrity_of_resource_research_values();
  void verify_integrity_of_unit_research_values();
  // Tile controllers after the listed countries changed their war,
  // surrender, annexation or occupation status; keep lets an enemy that
  // holds a tile keep it. Ends with the unit and facing checks and a redraw.
  void update_country_occupier(const LINKED_LIST<std::int32_t>& country_ids, bool keep);

  // --- map entries and ownership ---
  void delete_map_entries();
  void set_owner_controller(std::int32_t owner, std::int32_t controller);
  void set_capitals_list();
  void set_industrial_centers_list();
  // The 45 countries of a new campaign with their default values.
  ref<ARRAY<ref<COUNTRY>>> country_array();

  // --- new campaign defaults and campaign-wide helpers ---
  void set_default_unit_build_info();
  void set_default_unit_cost_info();
  void set_default_unit_delay_info();
  void set_default_combat_target_info();
  void set_default_terrain_defence_info();
  void set_default_resource_mpp_info();
  void set_default_movement_cost_info();
  // Puts a copy of object at every position from (x_from, y_from) up to but
  // not including (x_to, y_to); Void puts Void.
  template <class T>
  void set_map_data(MAP<ref<T>>& map, std::int32_t x_from, std::int32_t y_from, std::int32_t x_to,
                    std::int32_t y_to, const ref<T>& object) {
    try {
      for (std::int32_t y = y_from; y != y_to; ++y) {
        for (std::int32_t x = x_from; x != x_to; ++x) map.put_at(copy_of(object), x, y);
      }
    } catch (...) {
      rescue("set_map_data");
    }
  }
  void set_weather_map_data(std::int32_t zone);
  bool has_initial_unit(std::int32_t country_id, const DATA_MAP_ENTRY& entry);
  std::int32_t country_capitals_verified();
  void wipe_out_initial_units();
  void randomize_full_tile_sprite_indexes();

 private:
  bool destroyed_ = false;

  void refresh_bitmaps();
  void change_video_mode();
  void help_topics();
  void run_command(int id);
  // Undo, Redo and Save enabled in the menu and on the tool bar by the
  // state of the undo history and the last saved campaign.
  void update_command_states();

  // A copy of a map object that shares nothing with it.
  template <class T>
  static ref<T> copy_of(const ref<T>& object) {
    if (!object) return nullptr;
    if (typeid(*object) == typeid(T)) return std::make_shared<T>(*object);
    return deep_twin(object);
  }
  // Installs a copy of a snapshot as the campaign and redraws.
  void restore_snapshot(const ref<ANY>& snapshot);
  // The object of a map layer at a position, and putting one there (Void
  // clears it).
  static ref<GAME_OBJECT> object_at(const ref<ANY>& layer, std::int32_t x, std::int32_t y);
  static void put_object(const ref<ANY>& layer, const ref<GAME_OBJECT>& object, std::int32_t x, std::int32_t y);
  // Mouse tracking: one tile of a stroke, the cursor of a tile, the drop
  // rule of a moved object and the placement rules of the draw tool.
  void stroke_step(const MAP_POSITION& position);
  void remove_step(const MAP_POSITION& position);
  void draw_step(const MAP_POSITION& position);
  void add_to_selection(const MAP_POSITION& position);
  void set_tile_cursor(const MAP_POSITION& position);
  bool drop_allowed(const MAP_POSITION& position);
  bool unit_may_stand(const UNIT& unit, const MAP_POSITION& position, bool moving);
  bool brush_fits(const MAP_POSITION& position);
  // Refills the add unit dialog's unit list after an undo or redo.
  void refresh_add_unit_dialog();
  // Facing: the target of one unit, and the turn towards it.
  void face_unit(const ref<MAP_POSITION>& position, const ref<LINKED_LIST<ref<MAP_POSITION>>>& all_units,
                 bool three_d);
  void follow_neighbours(const ref<MAP_POSITION>& position);
  // The script stamps that a change of the tile, terrain or resource map
  // invalidates.
  void reset_script_stamps(bool tiles_changed, bool terrain_changed, bool resources_changed);
};

}  // namespace qv7::editor
