/*
 * Holds the state that links the two lists: the selected positions, the page offsets and the
 * events of the selected kind. Positions count from 1 through the whole list and an offset is the
 * number of entries before the page, so the row on the page is position minus offset. The layout
 * methods work out their rectangles at each call from the place of the picture, and drawing uses
 * them together with the saved box backgrounds. activate_dialog is the way in, since it sets the
 * main window and campaign the rest relies on.
 */
#pragma once
// The campaign's scripted events by kind: the sixteen script kinds on the
// left, the events of the selected kind on the right (sixteen rows a page)
// with a check box that switches the event's flag. Flags can be switched
// before the game starts or while the game's options allow changes; a
// switched flag stays switched whichever way the dialog closes. Button 0
// closes (40001); 40002 is the close command.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/dialogs/base/game_dialog.hpp"

namespace qv7 {
// Names are enough here, because the header holds these classes only through references and
// pointers. The source file includes the full definitions.
class CAMPAIGN;
class GAME_EVENT;
}  // namespace qv7

namespace qv7::game {

class ADVANCED_DIALOG;

class SCRIPT_DIALOG : public GAME_DIALOG {
 public:
  // Both boxes use this height. The left list has no paging of its own when drawn, so it relies on
  // the sixteen kinds fitting in these rows.
  static constexpr std::int32_t rows_per_page = 16;
  // The distance between rows, added once for each row after the first.
  static constexpr std::int32_t row_height = 20;

  void activate_dialog(plat::Window* main_window);
  void close_dialog();
  void setup_dialog() override;
  void set_script_list();
  void set_event_list(std::int32_t script_id);
  void on_paint() override;
  void on_mouse_move(std::uint32_t keys, int x, int y) override;
  void on_left_button_down(std::uint32_t keys, int x, int y) override;
  void on_left_button_up(std::uint32_t keys, int x, int y) override;
  void on_left_button_double_click(std::uint32_t keys, int x, int y) override;
  void on_menu_command(int id) override;
  std::int32_t return_button_menu_constant(std::int32_t button) override;
  ref<ARRAY<plat::Rect>> button_rectangle_array() override;
  void on_destroy() override;
  void release_dcs_and_bitmaps();

  // --- layout (row k from 1) ---
  plat::Rect script_text_rect(std::int32_t k = 1);
  plat::Rect script_highlight_box_rect(std::int32_t k = 1);
  plat::Rect script_list_box_rect();
  plat::Rect event_text_rect(std::int32_t k = 1);
  plat::Rect event_highlight_box_rect(std::int32_t k = 1);
  plat::Rect event_list_box_rect();
  // Has no default row, unlike the other row rectangles, and needs the check picture to be loaded.
  plat::Rect event_check_rect(std::int32_t k);
  plat::Rect script_up_arrow_rect();
  plat::Rect script_down_arrow_rect();
  plat::Rect event_up_arrow_rect();
  plat::Rect event_down_arrow_rect();
  plat::Rect page_arrows_rect();
  plat::Rect page_up_arrow_rect();
  plat::Rect page_down_arrow_rect();
  plat::Rect page_info_text_rect();
  plat::Rect close_button_rect();

  // --- drawing ---
  void draw_script_list_to_buffer();
  void draw_script_list_to_screen();
  void draw_event_list_to_buffer();
  void draw_event_list_to_screen();
  // The highlight methods take a position in the whole list, not a row of the page, and subtract
  // the offset themselves. They change only the buffer, so a copy to the screen has to follow.
  void draw_script_highlight_box_to_buffer(std::int32_t position);
  void erase_script_highlight_box_on_buffer(std::int32_t position);
  void draw_event_highlight_box_to_buffer(std::int32_t position);
  void erase_event_highlight_box_on_buffer(std::int32_t position);
  void draw_page_arrows_to_screen();
  void draw_page_info_text_to_screen();

  // --- state ---
  const std::vector<std::string>& script_list() const { return script_list_; }
  const std::vector<ref<GAME_EVENT>>& event_list() const { return event_list_; }
  std::int32_t last_script_item_selected() const { return last_script_item_selected_; }
  std::int32_t last_event_item_selected() const { return last_event_item_selected_; }
  std::int32_t event_list_offset() const { return event_list_offset_; }
  // Whether flags can be switched now.
  bool events_changeable();
  std::string page_arrows_picture() const;
  std::string page_info_text();

 protected:
  std::string class_label() const override { return "script_dialog"; }

 private:
  MAIN_WINDOW& main();
  // The position has to lie between 1 and event_count(), as it is used as an index without a test.
  void draw_event_row(std::int32_t position);
  void select_script(std::int32_t position, bool with_sound);
  void step_event(std::int32_t step);
  void sound();
  std::int32_t event_count() const { return static_cast<std::int32_t>(event_list_.size()); }
  // Rounds up: 16 events make 1 page, 17 make 2, and an empty list makes 0.
  std::int32_t page_count() const { return (event_count() + rows_per_page - 1) / rows_per_page; }
  std::shared_ptr<plat::Bitmap>& bitmap_named(const std::string& name);

  ref<CAMPAIGN> campaign_;
  // Each pair of DC and bitmap keeps one list box as it looks without rows. on_paint fills it, and
  // redrawing or erasing rows copies from it.
  std::shared_ptr<plat::Dc> script_box_buffer_dc_;
  std::shared_ptr<plat::Bitmap> script_box_buffer_bitmap_;
  std::shared_ptr<plat::Dc> event_box_buffer_dc_;
  std::shared_ptr<plat::Bitmap> event_box_buffer_bitmap_;
  std::shared_ptr<plat::Bitmap> down_arrowa_bitmap_;
  std::shared_ptr<plat::Bitmap> down_arrowb_bitmap_;
  std::shared_ptr<plat::Bitmap> small_arrows_bitmap_;
  std::shared_ptr<plat::Bitmap> small_arrowsa_bitmap_;
  std::shared_ptr<plat::Bitmap> small_arrowsb_bitmap_;
  std::shared_ptr<plat::Bitmap> small_down_arrowa_bitmap_;
  std::shared_ptr<plat::Bitmap> small_down_arrowb_bitmap_;
  std::shared_ptr<plat::Bitmap> check_on_bitmap_;
  std::shared_ptr<plat::Bitmap> check_off_bitmap_;
  std::shared_ptr<plat::Bitmap> check_disabled_bitmap_;
  std::vector<std::string> script_list_;
  // Replaced as a whole by set_event_list when another kind is chosen, so a position is valid only
  // for the kind it was set with.
  std::vector<ref<GAME_EVENT>> event_list_;
  // Neither window is owned here. This pointer is set in setup_dialog and the next one in
  // activate_dialog, and both are null before that.
  ADVANCED_DIALOG* parent_window_ = nullptr;
  MAIN_WINDOW* main_window_ = nullptr;
  bool script_up_arrow_down_ = false;
  bool script_down_arrow_down_ = false;
  bool event_up_arrow_down_ = false;
  bool event_down_arrow_down_ = false;
  std::int32_t last_script_item_selected_ = 1;
  std::int32_t last_event_item_selected_ = 1;
  std::int32_t script_list_offset_ = 0;
  // With offset 16 the page starts at event 17.
  std::int32_t event_list_offset_ = 0;
};

}  // namespace qv7::game
