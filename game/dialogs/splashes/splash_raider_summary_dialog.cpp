/*
 * Lists raided convoys as rows of text and flags. The entries are copied before the modal run;
 * set-up sizes the picture from their number, and painting draws them through the shared row code.
 */
#include "game/dialogs/splashes/splash_raider_summary_dialog.hpp"

namespace qv7::game {

void SPLASH_RAIDER_SUMMARY_DIALOG::activate_dialog(std::int32_t delay, const std::vector<SUMMARY_ENTRY>& string_list) {
  try {
    begin_activation(delay);
    string_list_ = string_list;
    show_for_delay();
  } catch (...) {
    rescue_feature("activate_dialog");
  }
}

void SPLASH_RAIDER_SUMMARY_DIALOG::setup_dialog() {
  try {
    load_row_pictures("splash_summary_dialog_top.bmp");
    line_count_ = 0;
    // Needs the row pictures loaded above, since the height is summed from theirs.
    set_dialog_height();
    SPLASH_DIALOG::setup_dialog();
  } catch (...) {
    rescue_feature("setup_dialog");
  }
}

void SPLASH_RAIDER_SUMMARY_DIALOG::set_dialog_height() {
  try {
    // The 0 means no limit: 3 entries give 5 rows, 20 give 39.
    set_rows_for(static_cast<std::int32_t>(string_list_.size()), 0);
  } catch (...) {
    rescue_feature("set_dialog_height");
  }
}

void SPLASH_RAIDER_SUMMARY_DIALOG::draw_summary_text() {
  try {
    draw_entry_rows(string_list_, 0, false);
  } catch (...) {
    rescue_feature("draw_summary_text");
  }
}

}  // namespace qv7::game
