#pragma once
// The dialog through which the player saves the running game, loads a saved
// one and deletes saved games: fourteen rows a page (file name, day saved,
// play mode and campaign, difficulty or whose turn), the list's arrows, the
// page arrows, a name box and two or three buttons. Three situations, told
// apart by the main window: the e-mail save (save 40001, delete 40003), the
// save during a game (save, delete, cancel 40004) and the load from the main
// screen (load 40002, delete, cancel).
//
// While saving, keys go to a hidden edit control; the dialog copies its text
// into the name box with a drawn caret, refuses the characters that cannot
// be in a file name and keeps the control's caret at the end. A save is
// reported as done only when the file was written: a failed store leaves
// the dialog open. With result 1 after a load, `saved_game` holds the game.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/dialogs/base/paged_list_dialog.hpp"
#include "platform/gfx/color.hpp"

namespace plat {
class Edit;
}

namespace qv7 {
class SAVED_GAME;
}

namespace qv7::game {

class INFORMATION_MESSAGE_DIALOG;
class QUESTION_MESSAGE_DIALOG;

class SAVED_GAME_DIALOG : public PAGED_LIST_DIALOG {
 public:
  static constexpr std::int32_t name_limit = 30;
  static constexpr std::int32_t caret_timer = 1;

  SAVED_GAME_DIALOG();
  ~SAVED_GAME_DIALOG() override;

  // --- set-up, painting, mouse ---
  void setup_dialog() override;
  void set_lists();
  void on_paint() override;
  void on_mouse_move(std::uint32_t keys, int x, int y) override;
  std::int32_t return_button_menu_constant(std::int32_t button) override;
  ref<ARRAY<plat::Rect>> button_rectangle_array() override;
  void on_destroy() override;
  void release_dcs_and_bitmaps();
  ref<INFORMATION_MESSAGE_DIALOG> information_message_dialog();
  ref<QUESTION_MESSAGE_DIALOG> question_message_dialog();

  // --- commands ---
  void on_menu_command(int id) override;
  void close_dialog();
  bool saved_game_verified_for_load();
  // Applies the campaign folder's customizations (path with its trailing
  // backslash), or warns and changes nothing.
  void set_custom_paths_and_verify_customizations(const std::string& folder);
  // The e-mail save that ends a turn: shown again after Escape or a failed
  // store until a store succeeds; only a closing from outside ends it
  // without a save. Answers the last result (1 after the save).
  std::int32_t run_email_save();

  // --- the name entry ---
  void notify(plat::Window& control, int code) override;
  // The dialog given the keyboard back (a box over it closed) hands it on
  // to the hidden edit, so that typing goes on into the name.
  void on_set_focus() override;
  void on_timer(int id) override;

  // --- layout (client coordinates) ---
  plat::Rect save_load_button_rect();
  plat::Rect delete_button_rect();
  plat::Rect cancel_button_rect();
  plat::Rect name_text_rect(std::int32_t page_row = 1);
  plat::Rect date_text_rect(std::int32_t page_row = 1);
  plat::Rect description_text_rect(std::int32_t page_row = 1);
  plat::Rect highlight_box_rect(std::int32_t page_row = 1) override;
  plat::Rect list_box_rect() override;
  plat::Rect file_name_text_rect();
  plat::Rect page_info_text_rect() override;
  plat::Rect up_arrow_rect() override;
  plat::Rect down_arrow_rect() override;

  // --- drawing ---
  void draw_lists_to_buffer();
  void draw_lists_to_screen();
  void erase_highlight_box_on_buffer(std::int32_t row) override;
  void draw_file_name_to_screen(plat::Color color);

  // --- state for callers and tests ---
  const ref<SAVED_GAME>& saved_game() const { return saved_game_; }
  const std::string& file_name() const { return file_name_; }
  const std::vector<std::string>& name_list() const { return name_list_; }
  const std::vector<std::string>& date_list() const { return date_list_; }
  const std::vector<std::string>& description_list() const { return description_list_; }
  const std::vector<std::string>& extra_list() const { return extra_list_; }
  std::int32_t row_count() const override { return static_cast<std::int32_t>(name_list_.size()); }
  plat::Edit* edit() const { return edit_.get(); }
  // The row's name without its folder and without ".sav".
  static std::string bare_name(const std::string& relative_path);
  // Whether the e-mail situation applies: a game shown whose options have
  // `email` set.
  bool email_save();

 protected:
  std::string class_label() const override { return "saved_game_dialog"; }

 private:
  MAIN_WINDOW& main() override;
  void draw_rows_to_buffer() override { draw_lists_to_buffer(); }
  void draw_rows_to_screen() override { draw_lists_to_screen(); }
  // While loading, the name box shows the selected row's name.
  void follow_selection() override;
  std::string text(const char* key);
  std::string picture_name();
  std::int32_t button_count();
  bool message_shown();
  void draw_row(std::int32_t row) override;
  void propose_file_name();
  // The relative paths of the folders listed and the folder a save goes to.
  std::vector<std::string> listed_folders(bool multiplayer);
  std::string save_folder();
  bool multiplayer_listing();
  bool listed_as_readable(const SAVED_GAME& game);
  std::string mode_text(const SAVED_GAME& game, const std::string& path);
  std::string extra_text(const SAVED_GAME& game);
  // A stored saved game that the game can load, or Void.
  ref<SAVED_GAME> read_saved_game(const std::string& relative_path);
  // Why the file is refused, in plain words: unreadable, its first fault,
  // or a game of the other list (single-player or multiplayer).
  std::string refused_file_fault(const std::string& relative_path);
  void save_command();
  void load_command();
  void delete_command();
  void show_save_result();
  // Copies the screen into the client buffer, behind a message.
  void keep_screen_behind_message();
  ref<SAVED_GAME> new_saved_game();
  bool store_saved_game(const std::string& path);

  ref<SAVED_GAME> saved_game_;
  std::string file_name_;
  std::shared_ptr<plat::Dc> list_box_buffer_dc_;
  std::shared_ptr<plat::Bitmap> list_box_buffer_bitmap_;
  std::vector<std::string> name_list_;
  std::vector<std::string> date_list_;
  std::vector<std::string> description_list_;
  std::vector<std::string> extra_list_;
  MAIN_WINDOW* parent_window_ = nullptr;
  std::unique_ptr<plat::Edit> edit_;
  ref<INFORMATION_MESSAGE_DIALOG> information_message_dialog_;
  ref<QUESTION_MESSAGE_DIALOG> question_message_dialog_;
  bool closed_from_outside_ = false;
};

}  // namespace qv7::game
