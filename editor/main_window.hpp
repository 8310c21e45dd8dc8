#pragma once
// The leaf of the editor's window chain: the message handlers and the one
// command dispatcher that menus, accelerators, tool-bar buttons and keys
// reach.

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

  // The campaign's terrain defence, resource production and movement cost
  // tables replaced by copies of the editor's default tables.
  void set_default_terrain_defence_info();
  void set_default_resource_mpp_info();
  void set_default_movement_cost_info();
  // Writes the zone number into the weather layer at every selected
  // position, between an undo and a redo point.
  void set_weather_map_data(std::int32_t zone);
  // Makes every resized map layer exactly width x height.
  void resize_maps(std::int32_t width, std::int32_t height);
  // The map shift: columns (x) or rows (y) first .. last of the layers, the
  // country position lists and the scripts' positions moved by amount.
  void x_shift_map_data(std::int32_t amount, std::int32_t first, std::int32_t last);
  void x_shift_capitals_list(std::int32_t amount, std::int32_t first, std::int32_t last);
  void x_shift_industrial_centers_list(std::int32_t amount, std::int32_t first, std::int32_t last);
  void x_shift_initial_units_list(std::int32_t amount, std::int32_t first, std::int32_t last);
  void x_shift_ai_script_data(std::int32_t amount, std::int32_t first, std::int32_t last);
  void x_shift_event_script_data(std::int32_t amount, std::int32_t first, std::int32_t last);
  void y_shift_map_data(std::int32_t amount, std::int32_t first, std::int32_t last);
  void y_shift_capitals_list(std::int32_t amount, std::int32_t first, std::int32_t last);
  void y_shift_industrial_centers_list(std::int32_t amount, std::int32_t first, std::int32_t last);
  void y_shift_initial_units_list(std::int32_t amount, std::int32_t first, std::int32_t last);
  void y_shift_ai_script_data(std::int32_t amount, std::int32_t first, std::int32_t last);
  void y_shift_event_script_data(std::int32_t amount, std::int32_t first, std::int32_t last);
  // Checks and compiles the campaign's AI (event) scripts; true when every
  // file of the family is present and valid.
  bool ai_script_integrity_verified();
  bool event_script_integrity_verified();
  // Writes the campaign's map data text.
  void export_map_data();

 private:
  bool destroyed_ = false;

  void refresh_bitmaps();
  void change_video_mode();
  void help_topics();
  void run_command(int id);
  // Undo, Redo and Save enabled in the menu and on the tool bar by the
  // state of the undo history and the last saved campaign.
  void update_command_states();
};

}  // namespace qv7::editor
