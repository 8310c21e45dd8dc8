#pragma once
// A game dialog around one list of fourteen rows a page: the list's arrows
// step the selection a row at a time and turn the page where it ends, the
// page arrows above them turn a page at once, and a click on a row selects
// it. The saved game dialog and the campaign selection share this handling;
// each lays out and draws its own rows and whatever else the selection
// shows.

#include <cstdint>
#include <memory>
#include <string>

#include "game/dialogs/base/game_dialog.hpp"

namespace qv7::game {

class LIST_PAGES;

class PAGED_LIST_DIALOG : public GAME_DIALOG {
 public:
  static constexpr std::int32_t rows_per_page = 14;
  static constexpr std::int32_t row_height = 20;

  void on_left_button_down(std::uint32_t keys, int x, int y) override;
  void on_left_button_up(std::uint32_t keys, int x, int y) override;
  void on_left_button_double_click(std::uint32_t keys, int x, int y) override;

  // --- layout (client coordinates) ---
  virtual plat::Rect highlight_box_rect(std::int32_t page_row) = 0;
  virtual plat::Rect list_box_rect() = 0;
  virtual plat::Rect up_arrow_rect() = 0;
  virtual plat::Rect down_arrow_rect() = 0;
  virtual plat::Rect page_info_text_rect() = 0;
  plat::Rect page_arrows_rect();
  plat::Rect page_up_arrow_rect();
  plat::Rect page_down_arrow_rect();

  // --- drawing ---
  void draw_highlight_box_to_buffer(std::int32_t row);
  virtual void erase_highlight_box_on_buffer(std::int32_t row) = 0;
  void draw_page_arrows_to_screen();
  void draw_page_info_text_to_screen();

  // --- state for callers and tests ---
  virtual std::int32_t row_count() const = 0;
  std::int32_t last_item_selected() const { return last_item_selected_; }
  std::int32_t list_offset() const { return list_offset_; }
  bool up_arrow_down() const { return up_arrow_down_; }
  bool down_arrow_down() const { return down_arrow_down_; }
  // The image of the page-arrow pair for the page shown.
  std::string page_arrows_picture() const;
  std::string page_info_text();

 protected:
  virtual MAIN_WINDOW& main() = 0;
  // The page's rows drawn afresh into the buffer, and the list box copied
  // from the buffer to the screen.
  virtual void draw_rows_to_buffer() = 0;
  virtual void draw_rows_to_screen() = 0;
  // One row's texts into the buffer, on the row's place in the page shown.
  virtual void draw_row(std::int32_t row) = 0;
  // What the dialog shows of the row about to be selected besides its
  // highlight, drawn before the list box reaches the screen.
  virtual void draw_selection_details_to_screen(std::int32_t) {}
  // What follows a new selection once it is shown and heard.
  virtual void follow_selection() {}

  LIST_PAGES pages() const;
  std::int32_t page_count() const;
  std::shared_ptr<plat::Bitmap>& arrow_bitmap(const std::string& name);
  // The list box's empty face copied from `empty_list_box` into the buffer,
  // then the shown page's rows drawn on it.
  void draw_page_rows_to_buffer(plat::Dc* empty_list_box);
  void load_arrow_pictures();
  void release_arrow_pictures();
  void play_selection_sound();
  // An arrow pressed and then left by the mouse is drawn up again.
  void raise_arrows_left(int x, int y);

  std::shared_ptr<plat::Bitmap> down_arrowa_bitmap_;
  std::shared_ptr<plat::Bitmap> down_arrowb_bitmap_;
  std::shared_ptr<plat::Bitmap> small_arrows_bitmap_;
  std::shared_ptr<plat::Bitmap> small_arrowsa_bitmap_;
  std::shared_ptr<plat::Bitmap> small_arrowsb_bitmap_;
  std::shared_ptr<plat::Bitmap> small_down_arrowa_bitmap_;
  std::shared_ptr<plat::Bitmap> small_down_arrowb_bitmap_;
  bool up_arrow_down_ = false;
  bool down_arrow_down_ = false;
  std::int32_t last_item_selected_ = 1;
  std::int32_t list_offset_ = 0;

 private:
  void select_row(std::int32_t row);
  void move_selection(std::int32_t step);
};

}  // namespace qv7::game
