#pragma once
// The leaf of the editor's window chain: the message handlers and the one
// command dispatcher that menus, accelerators, tool-bar buttons and keys
// reach.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <typeinfo>
#include <vector>

#include "common/core/linked_list.hpp"
#include "common/core/map.hpp"
#include "common/scripts/script_folder.hpp"
#include "common/store/object_store.hpp"
#include "editor/display/composite_editor_window.hpp"

namespace qv7 {
class CAMPAIGN;
class COUNTRY;
class DATA_MAP_ENTRY;
class GAME_OBJECT;
class MAP_POSITION;
class UNIT;
}

namespace plat {
class Dialog;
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
  // The system's request to end (SIGTERM, a logout) is no question to the
  // author: the editor ends at once unless the campaign has unsaved
  // changes, which the save question offers to keep; a second request
  // while it is open ends the editor without writing.
  void on_end_request() override;
  // The editor's clean-up: releases the drawing objects and ends the loop;
  // runs once however often it is asked.
  void on_destroy() override;

  // The switch between full screen and window after the settings changed;
  // a given mode overrides the settings file's for this switch.
  void change_cooperative_level(std::optional<bool> full_screen = std::nullopt);

  // --- campaign folders: settings file, protected names, script folders ---
  // Writes "campaign.ini" with every switch off into the folder (ending in
  // "\") unless it holds one already.
  void set_campaign_ini_file(const std::string& folder);
  // Whether "editor.ini" lists the bare name of the campaign file after
  // "#PROTECTED=" (letter case ignored, as the file layer ignores it).
  bool protected_name(const std::string& file_name);
  // Builds the campaign folder of the file title (bare name with its
  // extension): "campaign.ini" and the 27 scripts, taken from the source
  // campaign's folder, or from the templates when the source is
  // "Templates" or lacks a file.
  void set_campaign_file_directory_structure(const std::string& file_title, const std::string& source);
  // The program's own name of the campaigns folder (the campaign's
  // localization cannot move it).
  std::string campaigns_folder_name();
  // The folder of a campaign file, start-up folder + campaigns folder +
  // "\_" + the bare name less its last four characters, without a final
  // "\". Void, after an error box, when either name is not one path
  // component.
  std::optional<std::string> campaign_folder(const std::string& campaign_file_name);

  // --- script checks and compilation before a save or a shift ---
  bool ai_script_integrity_verified();
  bool event_script_integrity_verified();
  void reload_ai_scripts();
  void reload_event_scripts();
  void reload_and_wipe_out_problem_ai_scripts();
  void reload_and_wipe_out_problem_event_scripts();
  // The stamps carried over to the copies in the folder of the new path.
  void set_ai_date_stamps(const std::string& new_path);
  void set_event_date_stamps(const std::string& new_path);
  void reset_ai_date_stamps();
  void reset_event_date_stamps();

  // --- map shift and resize ---
  // Whether columns (x) or rows first..last moved by amount stay on the
  // map; the shift routines change nothing otherwise.
  bool shift_range_valid(bool x_axis, std::int32_t amount, std::int32_t first, std::int32_t last) const;
  void x_shift_map_data(std::int32_t amount, std::int32_t first, std::int32_t last);
  void y_shift_map_data(std::int32_t amount, std::int32_t first, std::int32_t last);
  void resize_maps(std::int32_t width, std::int32_t height);
  void x_shift_capitals_list(std::int32_t amount, std::int32_t first, std::int32_t last);
  void y_shift_capitals_list(std::int32_t amount, std::int32_t first, std::int32_t last);
  void x_shift_industrial_centers_list(std::int32_t amount, std::int32_t first, std::int32_t last);
  void y_shift_industrial_centers_list(std::int32_t amount, std::int32_t first, std::int32_t last);
  void x_shift_initial_units_list(std::int32_t amount, std::int32_t first, std::int32_t last);
  void y_shift_initial_units_list(std::int32_t amount, std::int32_t first, std::int32_t last);
  void x_shift_ai_script_data(std::int32_t amount, std::int32_t first, std::int32_t last);
  void y_shift_ai_script_data(std::int32_t amount, std::int32_t first, std::int32_t last);
  void x_shift_event_script_data(std::int32_t amount, std::int32_t first, std::int32_t last);
  void y_shift_event_script_data(std::int32_t amount, std::int32_t first, std::int32_t last);

  // --- exports and customizations ---
  // Appends the map's size and one line per tile to the campaign's
  // "MapData\map_data.txt".
  void export_map_data();
  // Appends the selected positions to a text file the user names.
  void store_map_positions();
  // Applies the campaign folder's (ending in "\") own bitmaps and texts as
  // its "campaign.ini" says.
  void set_customizations(const std::string& folder);

  // --- campaign-wide tables (Restore Defaults) and weather zones ---
  // The campaign's terrain defence, resource production and movement cost
  // tables replaced by copies of the editor's default tables.
  void set_default_terrain_defence_info();
  void set_default_resource_mpp_info();
  void set_default_movement_cost_info();
  // Writes the zone number into the weather layer at every selected
  // position, between an undo and a redo point.
  void set_weather_map_data(std::int32_t zone);

  // --- editing state: the undo history ---
  // An edit is bracketed by a snapshot before it (set_undo_point) and one
  // after it (set_redo_point); at most 50 edits are kept.
  void set_undo_point();
  void set_redo_point();
  // Takes the redo point of a step still waiting for it (a stroke whose
  // release was not seen), so that the two lists stay aligned.
  void close_open_step();
  // Closes a change made outside a stroke (the repairs of a layer switch)
  // as one edit: before is the campaign's snapshot from before it.
  void record_edit(const ref<ANY>& before);
  // Tells the author what the repairs since before took off the map: the
  // status line always, a box as well when boxed (a layer switch, where
  // nothing was drawn). True when anything was removed.
  bool report_removals(const CAMPAIGN& before, bool boxed);
  // Appends a snapshot as the newest undo point (history cut and capped).
  void record_undo_snapshot(const ref<ANY>& snapshot);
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
  // The save question before the editor ends with unsaved changes: true
  // when it may end (saved, or No); Cancel or a refused save keep it.
  bool unsaved_changes_settled();
  // Called with the path of every campaign file a save has written (the
  // tests check that the game can start it); empty: none.
  static void set_save_observer(std::function<void(const std::string&)> observer);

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
  bool has_initial_unit(std::int32_t country_id, const DATA_MAP_ENTRY& entry);
  std::int32_t country_capitals_verified();
  void wipe_out_initial_units();
  void randomize_full_tile_sprite_indexes();

  // --- campaign files, modes and layers, map and data commands ---
  // Sets or clears the check mark of a main menu item.
  void set_check(std::int32_t item, bool checked);
  // The program's campaigns folder, without a final "\".
  std::string campaigns_folder();
  // Writes the object to the file; false, after the "File was not writable"
  // report, when nothing was written.
  bool stored(const ref<ANY>& object, const std::string& path);
  // Whether the open campaign may be replaced: unchanged since it was last
  // saved, or the user said No, or Yes and the save stored it.
  bool save_question_passed();
  void on_left_button_down(std::uint32_t keys, int x, int y) override;
  void on_right_button_down(std::uint32_t keys, int x, int y) override;
  void on_left_button_double_click(std::uint32_t keys, int x, int y) override;
  void on_right_button_double_click(std::uint32_t keys, int x, int y) override;
  // Reads the map's size and its tiles from a map index file.
  void load_map_indexes();
  const std::string& import_export_path() const { return import_export_path_; }
  // Deep comparisons made so far for the Save state.
  std::uint64_t save_state_comparisons() const { return save_state_comparisons_; }

  // --- import of data files ---
  // The script stamps that a change of the tile, terrain or resource map
  // invalidates.
  void reset_stamps_of_changed_layers(bool tiles_changed, bool terrain_changed, bool resources_changed) {
    reset_script_stamps(tiles_changed, terrain_changed, resources_changed);
  }

 private:
  bool destroyed_ = false;
  bool save_stored_ = false;
  std::string import_export_path_;
  // The last comparison of the campaign with its saved state: the two
  // campaigns, the count of handled messages then, and the answer.
  struct SAVE_STATE {
    std::weak_ptr<ANY> campaign;
    std::weak_ptr<ANY> saved;
    std::uint64_t handled_messages = 0;
    bool differs = false;
    bool known = false;
  };
  SAVE_STATE save_state_;
  std::uint64_t save_state_comparisons_ = 0;

  // Campaign file commands.
  enum class SCRIPT_ANSWER { passed, save_without_problems, stop };
  void new_campaign();
  void open_campaign();
  void save_campaign();
  void save_campaign_as();
  void make_rules(const ref<CAMPAIGN>& campaign);
  void set_up_display(bool opened);
  bool capitals_in_order();
  void show_protected_box(const std::string& path);
  void show_campaigns_folder_only(const std::string& path);
  SCRIPT_ANSWER scripts_checked_for_save();
  bool save_core(bool save_as);
  // Mode, layer and view commands.
  void set_mode_checks(std::int32_t mode);
  void close_add_unit_dialog();
  void draw_mode();
  void select_mode();
  void remove_mode();
  void set_scroll_lock(bool locked);
  void edit_layer(std::int32_t item);
  void edit_weather_layer();
  void draw_brush();
  void toggle_mini_map();
  void toggle_view(std::int32_t item);
  void set_unit_style(std::int32_t item);
  void set_style(std::int32_t item);
  // Map, data and pop-up commands.
  void run_data_command(int id);
  void import_data();
  void export_data();
  static COUNTRY& editable_country(CAMPAIGN& campaign, std::int32_t id);
  static bool initial_unit_rule(const COUNTRY& country);
  // After a unit of a country under the initial-unit rule is placed: the
  // game keeps such units off the map until their country joins a side,
  // which the author is told, and warned when that cannot happen.
  void tell_when_the_placed_unit_plays(const COUNTRY& country);
  static void remove_initial_entries(COUNTRY& country, const ref<UNIT>& unit);
  static void append_initial_entry(COUNTRY& country, const ref<UNIT>& unit, std::int32_t x, std::int32_t y);
  void show_warning(const std::string& key);
  void redraw_without_selection();
  void convoys_and_redraw();
  ref<UNIT> selected_unit();
  void simple_data_dialog(plat::Dialog& dialog);
  void edit_campaign_data();
  void edit_country_data();
  void edit_scripts(int id);
  void after_map_change();
  void edit_map_size();
  void shift_contents();
  void set_weather_zone();
  // Move locks the File (but Exit), Map and Campaign menus and the file,
  // mode and layer buttons; the end of a move unlocks them.
  void set_move_lock(bool locked);
  void load_into_transport(bool amphibious);
  void go_to_map_position();
  void set_unit_mode(int id);
  struct MAP_INDEXES {
    std::int32_t width;
    std::int32_t height;
    std::vector<std::int32_t> numbers;
  };
  // The whole file when it is sound: a size within the map size dialog's
  // limits and width x height tile numbers of existing prototypes.
  std::optional<MAP_INDEXES> read_map_indexes(const std::string& path);
  // Mouse and keys.
  void pick_palette_sprite(std::int32_t y, bool switch_to_draw);
  void remove_at(const MAP_POSITION& position);
  void complete_move(const MAP_POSITION& position, int x, int y);
  void toggle_selection(const MAP_POSITION& position);
  void draw_at(const MAP_POSITION& position);
  void draw_unit_at(const MAP_POSITION& position);
  void draw_resource_at(const MAP_POSITION& position);
  void step_prototype(std::int32_t direction);
  void entry_popup(const MAP_POSITION& position, int x, int y);

  void refresh_bitmaps();
  void change_video_mode();
  void help_topics();
  void run_command(int id);
  // Undo, Redo and Save enabled in the menu and on the tool bar by the
  // state of the undo history and the last saved campaign.
  void update_command_states();
  // Whether the campaign differs from its last saved or opened state. Only
  // commands and input change a campaign, so a timer tick reuses the last
  // deep comparison while none was handled since, none is being handled (a
  // dialog open inside it) and neither campaign was replaced; a tick called
  // directly, not by the loop, compares again.
  bool differs_from_saved();

  // Campaign folders and scripts: one routine per family.
  void show_folder_name_error(const std::string& name);
  std::optional<std::string> campaign_folder_named(const std::string& name);
  // The script folder of the kind, ending in "\"; empty (after the error
  // box) when the campaign's names cannot make one.
  std::string script_folder(const std::string& campaign_file_name, SCRIPT_KIND kind);
  bool script_integrity_verified(SCRIPT_KIND kind);
  void reload_scripts(SCRIPT_KIND kind);
  void reload_and_wipe_out_problem_scripts(SCRIPT_KIND kind);
  void set_date_stamps(SCRIPT_KIND kind, const std::string& new_path);
  void shift_script_data(SCRIPT_KIND kind, bool x_axis, std::int32_t amount, std::int32_t first, std::int32_t last);
  void shift_position_lists(std::int32_t list, bool x_axis, std::int32_t amount, std::int32_t first,
                            std::int32_t last);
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
  // The add unit dialog follows the campaign after an undo, a redo or a
  // country data change: status line, counts, names and prepared unit.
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
