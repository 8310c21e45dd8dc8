#pragma once
// The dialog in which the player chooses the campaign of a new game: every
// campaign file of the campaigns folder, fourteen rows a page (name, start
// date, description), the info box of the selected row, the list's arrows,
// the page arrows and two buttons: start (40001) and cancel (40002). Shown
// over the main screen; each showing reads the folder afresh. With result 1
// `campaign` holds the chosen campaign, read again after the campaign
// folder's customizations were applied.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/dialogs/game_dialog.hpp"

namespace qv7 {
class CAMPAIGN;
}

namespace qv7::game {

class INFORMATION_MESSAGE_DIALOG;

class SELECT_CAMPAIGN_DIALOG : public GAME_DIALOG {
 public:
  static constexpr std::int32_t rows_per_page = 14;
  static constexpr std::int32_t row_height = 20;

  void setup_dialog() override;
  void set_campaign_lists();
  ref<ARRAY<std::string>> month_names();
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
  // Applies the campaign folder's customizations (path with its trailing
  // backslash), or shows why they cannot be applied and changes nothing.
  void set_custom_paths_and_verify_customizations(const std::string& folder);
  ref<INFORMATION_MESSAGE_DIALOG> information_message_dialog();

  // --- layout (client coordinates) ---
  plat::Rect okay_button_rect();
  plat::Rect cancel_button_rect();
  plat::Rect name_text_rect(std::int32_t page_row = 1);
  plat::Rect date_text_rect(std::int32_t page_row = 1);
  plat::Rect description_text_rect(std::int32_t page_row = 1);
  plat::Rect highlight_box_rect(std::int32_t page_row = 1);
  plat::Rect list_box_rect();
  plat::Rect up_arrow_rect();
  plat::Rect down_arrow_rect();
  plat::Rect page_arrows_rect();
  plat::Rect page_up_arrow_rect();
  plat::Rect page_down_arrow_rect();
  plat::Rect page_info_text_rect();
  plat::Rect info_text_rect(std::int32_t line);
  plat::Rect info_box_rect();

  // --- drawing ---
  void draw_campaign_lists_to_buffer();
  void draw_campaign_lists_to_screen();
  void draw_highlight_box_to_buffer(std::int32_t row);
  void erase_highlight_box_on_buffer(std::int32_t row);
  void draw_campaign_info_text_to_buffer(std::int32_t row);
  void draw_campaign_info_text_to_screen(std::int32_t row);
  void draw_page_arrows_to_screen();
  void draw_page_info_text_to_screen();

  // --- state for callers and tests ---
  const ref<CAMPAIGN>& campaign() const { return campaign_; }
  std::int32_t row_count() const { return static_cast<std::int32_t>(campaign_name_list_.size()); }
  const std::vector<bool>& campaign_scenario_list() const { return campaign_scenario_list_; }
  const std::vector<std::string>& campaign_name_list() const { return campaign_name_list_; }
  const std::vector<std::string>& campaign_date_list() const { return campaign_date_list_; }
  const std::vector<std::string>& campaign_description_list() const { return campaign_description_list_; }
  const std::vector<std::string>& campaign_info_list(std::int32_t line) const { return info_lists_.at(line - 1); }
  std::int32_t last_item_selected() const { return last_item_selected_; }
  std::int32_t list_offset() const { return list_offset_; }
  bool up_arrow_down() const { return up_arrow_down_; }
  bool down_arrow_down() const { return down_arrow_down_; }
  // Whether the last start command changed the path lists or the texts.
  bool customized() const { return customized_; }
  // The image of the page-arrow pair for the page shown.
  std::string page_arrows_picture() const;
  std::string page_info_text();

 protected:
  std::string class_label() const override { return "select_campaign_dialog"; }

 private:
  MAIN_WINDOW& main();
  std::string campaigns_text();
  // The campaign stored in the file of the campaigns folder, or Void.
  ref<CAMPAIGN> read_campaign(const std::string& file_name);
  void draw_row(std::int32_t row);
  void draw_title(const std::string& key);
  bool marked(std::int32_t row);
  void play_selection_sound();
  void select_row(std::int32_t row);
  void move_selection(std::int32_t step);
  std::int32_t page_count() const;
  std::shared_ptr<plat::Bitmap>& arrow_bitmap(const std::string& name);

  ref<CAMPAIGN> campaign_;
  std::shared_ptr<plat::Dc> list_box_buffer_dc_;
  std::shared_ptr<plat::Dc> info_box_buffer_dc_;
  std::shared_ptr<plat::Bitmap> down_arrowa_bitmap_;
  std::shared_ptr<plat::Bitmap> down_arrowb_bitmap_;
  std::shared_ptr<plat::Bitmap> small_arrows_bitmap_;
  std::shared_ptr<plat::Bitmap> small_arrowsa_bitmap_;
  std::shared_ptr<plat::Bitmap> small_arrowsb_bitmap_;
  std::shared_ptr<plat::Bitmap> small_down_arrowa_bitmap_;
  std::shared_ptr<plat::Bitmap> small_down_arrowb_bitmap_;
  std::shared_ptr<plat::Bitmap> list_box_buffer_bitmap_;
  std::shared_ptr<plat::Bitmap> info_box_buffer_bitmap_;
  std::vector<bool> campaign_scenario_list_;
  std::vector<std::string> campaign_name_list_;
  std::vector<std::string> campaign_date_list_;
  std::vector<std::string> campaign_description_list_;
  std::vector<std::vector<std::string>> info_lists_{4};
  MAIN_WINDOW* parent_window_ = nullptr;
  std::string directory_;
  bool up_arrow_down_ = false;
  bool down_arrow_down_ = false;
  std::int32_t last_item_selected_ = 1;
  std::int32_t list_offset_ = 0;
  bool customized_ = false;
  ref<INFORMATION_MESSAGE_DIALOG> information_message_dialog_;
};

}  // namespace qv7::game
