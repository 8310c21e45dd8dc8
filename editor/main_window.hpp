#pragma once
// The leaf of the editor's window chain: the message handlers and the one
// command dispatcher that menus, accelerators, tool-bar buttons and keys
// reach.

#include <optional>

#include "common/scripts/script_folder.hpp"
#include "editor/display/composite_editor_window.hpp"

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

  // The campaign's terrain defence, resource production and movement cost
  // tables replaced by copies of the editor's default tables.
  void set_default_terrain_defence_info();
  void set_default_resource_mpp_info();
  void set_default_movement_cost_info();
  // Writes the zone number into the weather layer at every selected
  // position, between an undo and a redo point.
  void set_weather_map_data(std::int32_t zone);

  // --- default tables copied into every country (Restore Defaults) ---
  void set_default_unit_build_info();
  void set_default_unit_cost_info();
  void set_default_unit_delay_info();
  void set_default_combat_target_info();
  // Limits raised to the units present, names of named units added.
  void verify_integrity_of_unit_build_info();

  // --- map edits that the unit and map object dialogs hand over ---
  // Gives the selected tiles the owner and the occupier, as one undoable
  // edit, and redraws the map.
  void set_owner_controller(std::int32_t owner_id, std::int32_t controller_id);

 private:
  bool destroyed_ = false;

  void refresh_bitmaps();
  void change_video_mode();
  void help_topics();
  void run_command(int id);
  // Undo, Redo and Save enabled in the menu and on the tool bar by the
  // state of the undo history and the last saved campaign.
  void update_command_states();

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
};

}  // namespace qv7::editor
