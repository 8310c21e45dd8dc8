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

#include "game/dialogs/base/paged_list_dialog.hpp"

namespace qv7 {
class CAMPAIGN;
}

namespace qv7::game {

class INFORMATION_MESSAGE_DIALOG;

class SELECT_CAMPAIGN_DIALOG : public PAGED_LIST_DIALOG {
 public:
  void setup_dialog() override;
  void set_campaign_lists();
  ref<ARRAY<std::string>> month_names();
  void on_paint() override;
  void on_mouse_move(std::uint32_t keys, int x, int y) override;
  // Besides the list's handling, a click on the info box's description
  // shows its next lines.
  void on_left_button_down(std::uint32_t keys, int x, int y) override;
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
  plat::Rect highlight_box_rect(std::int32_t page_row = 1) override;
  plat::Rect list_box_rect() override;
  plat::Rect up_arrow_rect() override;
  plat::Rect down_arrow_rect() override;
  plat::Rect page_info_text_rect() override;
  plat::Rect info_text_rect(std::int32_t line);
  plat::Rect info_box_rect();
  // The selected campaign's whole description, between info lines 1 to 3
  // and info line 4.
  plat::Rect info_description_rect();
  static constexpr std::int32_t info_description_lines = 3;

  // --- drawing ---
  void draw_campaign_lists_to_buffer();
  void draw_campaign_lists_to_screen();
  void erase_highlight_box_on_buffer(std::int32_t row) override;
  void draw_campaign_info_text_to_buffer(std::int32_t row);
  void draw_campaign_info_text_to_screen(std::int32_t row);

  // --- state for callers and tests ---
  const ref<CAMPAIGN>& campaign() const { return campaign_; }
  // The chosen campaign is the one a started game plays: it goes with the
  // game.
  void release_campaign() { campaign_ = nullptr; }
  std::int32_t row_count() const override { return static_cast<std::int32_t>(campaign_name_list_.size()); }
  const std::vector<bool>& campaign_scenario_list() const { return campaign_scenario_list_; }
  const std::vector<std::string>& campaign_name_list() const { return campaign_name_list_; }
  const std::vector<std::string>& campaign_date_list() const { return campaign_date_list_; }
  const std::vector<std::string>& campaign_description_list() const { return campaign_description_list_; }
  const std::vector<std::string>& campaign_info_list(std::int32_t line) const { return info_lists_.at(line - 1); }
  // The row's description broken into the info box's lines, and the first
  // of them shown.
  std::vector<std::string> description_lines(std::int32_t row);
  std::int32_t description_line_offset() const { return description_line_offset_; }
  // Whether the last start command changed the path lists or the texts.
  bool customized() const { return customized_; }

 protected:
  std::string class_label() const override { return "select_campaign_dialog"; }

 private:
  MAIN_WINDOW& main() override;
  void draw_rows_to_buffer() override { draw_campaign_lists_to_buffer(); }
  void draw_rows_to_screen() override { draw_campaign_lists_to_screen(); }
  // The info box shows the campaign of the row selected.
  void draw_selection_details_to_screen(std::int32_t row) override { draw_campaign_info_text_to_screen(row); }
  std::string campaigns_text();
  // The campaign stored in the file of the campaigns folder, or Void.
  ref<CAMPAIGN> read_campaign(const std::string& file_name);
  void draw_row(std::int32_t row) override;
  void draw_title(const std::string& key);
  bool marked(std::int32_t row);
  bool unreadable(std::int32_t row);
  std::shared_ptr<plat::Font> description_font(std::int32_t row);
  void draw_info_description_to_buffer(std::int32_t row);

  ref<CAMPAIGN> campaign_;
  std::shared_ptr<plat::Dc> list_box_buffer_dc_;
  std::shared_ptr<plat::Dc> info_box_buffer_dc_;
  std::shared_ptr<plat::Bitmap> list_box_buffer_bitmap_;
  std::shared_ptr<plat::Bitmap> info_box_buffer_bitmap_;
  std::vector<bool> campaign_scenario_list_;
  std::vector<std::string> campaign_name_list_;
  std::vector<std::string> campaign_date_list_;
  std::vector<std::string> campaign_description_list_;
  std::vector<std::vector<std::string>> info_lists_{4};
  MAIN_WINDOW* parent_window_ = nullptr;
  std::string directory_;
  bool customized_ = false;
  // The row whose description the info box shows, from its line
  // `description_line_offset_` on.
  std::int32_t described_row_ = 0;
  std::int32_t description_line_offset_ = 0;
  ref<INFORMATION_MESSAGE_DIALOG> information_message_dialog_;
};

}  // namespace qv7::game
