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

#include "game/dialogs/game_dialog.hpp"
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

class SAVED_GAME_DIALOG : public GAME_DIALOG {
 public:
  static constexpr std::int32_t rows_per_page = 14;
  static constexpr std::int32_t row_height = 20;
  static constexpr std::int32_t name_limit = 30;
  static constexpr std::int32_t caret_timer = 1;

  SAVED_GAME_DIALOG();
  ~SAVED_GAME_DIALOG() override;

  // --- set-up, painting, mouse ---
  void setup_dialog() override;
  void set_lists();
  void on_paint() override;
  void on_mouse_move(std::uint32_t keys, int x, int y) override;
  void on_left_button_down(std::uint32_t keys, int x, int y) override;
  void on_left_button_up(std::uint32_t keys, int x, int y) override;
  void on_left_button_double_click(std::uint32_t keys, int x, int y) override;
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
  void on_timer(int id) override;

  // --- layout (client coordinates) ---
  plat::Rect save_load_button_rect();
  plat::Rect delete_button_rect();
  plat::Rect cancel_button_rect();
  plat::Rect name_text_rect(std::int32_t page_row = 1);
  plat::Rect date_text_rect(std::int32_t page_row = 1);
  plat::Rect description_text_rect(std::int32_t page_row = 1);
  plat::Rect highlight_box_rect(std::int32_t page_row = 1);
  plat::Rect list_box_rect();
  plat::Rect file_name_text_rect();
  plat::Rect page_info_text_rect();
  plat::Rect up_arrow_rect();
  plat::Rect down_arrow_rect();
  plat::Rect page_arrows_rect();
  plat::Rect page_up_arrow_rect();
  plat::Rect page_down_arrow_rect();

  // --- drawing ---
  void draw_lists_to_buffer();
  void draw_lists_to_screen();
  void draw_highlight_box_to_buffer(std::int32_t row);
  void erase_highlight_box_on_buffer(std::int32_t row);
  void draw_page_arrows_to_screen();
  void draw_page_info_text_to_screen();
  void draw_file_name_to_screen(plat::Color color);

  // --- state for callers and tests ---
  const ref<SAVED_GAME>& saved_game() const { return saved_game_; }
  const std::string& file_name() const { return file_name_; }
  const std::vector<std::string>& name_list() const { return name_list_; }
  const std::vector<std::string>& date_list() const { return date_list_; }
  const std::vector<std::string>& description_list() const { return description_list_; }
  const std::vector<std::string>& extra_list() const { return extra_list_; }
  std::int32_t row_count() const { return static_cast<std::int32_t>(name_list_.size()); }
  std::int32_t last_item_selected() const { return last_item_selected_; }
  std::int32_t list_offset() const { return list_offset_; }
  plat::Edit* edit() const { return edit_.get(); }
  // The row's name without its folder and without ".sav".
  static std::string bare_name(const std::string& relative_path);
  std::string page_arrows_picture() const;
  std::string page_info_text();
  // Whether the e-mail situation applies: a game shown whose options have
  // `email` set.
  bool email_save();

 protected:
  std::string class_label() const override { return "saved_game_dialog"; }

 private:
  MAIN_WINDOW& main();
  std::string text(const char* key);
  std::string picture_name();
  std::int32_t button_count();
  std::int32_t page_count() const;
  std::shared_ptr<plat::Bitmap>& arrow_bitmap(const std::string& name);
  bool message_shown();
  void play_selection_sound();
  void follow_selection();
  void select_row(std::int32_t row);
  void move_selection(std::int32_t step);
  void draw_row(std::int32_t row);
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
  std::shared_ptr<plat::Bitmap> down_arrowa_bitmap_;
  std::shared_ptr<plat::Bitmap> down_arrowb_bitmap_;
  std::shared_ptr<plat::Bitmap> small_arrows_bitmap_;
  std::shared_ptr<plat::Bitmap> small_arrowsa_bitmap_;
  std::shared_ptr<plat::Bitmap> small_arrowsb_bitmap_;
  std::shared_ptr<plat::Bitmap> small_down_arrowa_bitmap_;
  std::shared_ptr<plat::Bitmap> small_down_arrowb_bitmap_;
  std::shared_ptr<plat::Bitmap> list_box_buffer_bitmap_;
  std::vector<std::string> name_list_;
  std::vector<std::string> date_list_;
  std::vector<std::string> description_list_;
  std::vector<std::string> extra_list_;
  MAIN_WINDOW* parent_window_ = nullptr;
  std::unique_ptr<plat::Edit> edit_;
  bool up_arrow_down_ = false;
  bool down_arrow_down_ = false;
  std::int32_t last_item_selected_ = 1;
  std::int32_t list_offset_ = 0;
  ref<INFORMATION_MESSAGE_DIALOG> information_message_dialog_;
  ref<QUESTION_MESSAGE_DIALOG> question_message_dialog_;
  bool closed_from_outside_ = false;
};

}  // namespace qv7::game
