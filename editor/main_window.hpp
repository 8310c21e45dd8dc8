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
};

}  // namespace qv7::editor
