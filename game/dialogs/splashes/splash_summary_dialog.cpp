/*
 * Shows a capped list of turn events under a top picture picked by the header flag. The flag and
 * entries are stored before the modal run, because set-up chooses the picture and height from them
 * and painting draws the rows.
 */
#include "game/dialogs/splashes/splash_summary_dialog.hpp"

namespace qv7::game {

void SPLASH_SUMMARY_DIALOG::activate_dialog(std::int32_t delay, const std::vector<SUMMARY_ENTRY>& string_list,
                                            std::int32_t header_flag) {
  try {
    begin_activation(delay);
    string_list_ = string_list;
    header_flag_ = header_flag;
    show_for_delay();
  } catch (...) {
    rescue_feature("activate_dialog");
  }
}

std::string SPLASH_SUMMARY_DIALOG::top_picture_name(std::int32_t header_flag) {
  if (header_flag >= 1 && header_flag <= 4) {
    return "splash_summary_dialog_top_alt_" + std::to_string(header_flag) + ".bmp";
  }
  return "splash_summary_dialog_top.bmp";
}

void SPLASH_SUMMARY_DIALOG::setup_dialog() {
  try {
    // The pictures come first: set_dialog_height adds up their heights.
    load_row_pictures(top_picture_name(header_flag_));
    line_count_ = 0;
    set_dialog_height();
    SPLASH_DIALOG::setup_dialog();
  } catch (...) {
    rescue_feature("setup_dialog");
  }
}

void SPLASH_SUMMARY_DIALOG::set_dialog_height() {
  try {
    // The cap of 27 rows matches the 14 entries drawn below, the last of them in row 26. Changing
    // one limit alone would leave empty rows or text beyond the picture.
    set_rows_for(static_cast<std::int32_t>(string_list_.size()), most_lines);
  } catch (...) {
    rescue_feature("set_dialog_height");
  }
}

void SPLASH_SUMMARY_DIALOG::draw_summary_text() {
  try {
    draw_entry_rows(string_list_, most_entries, true);
  } catch (...) {
    rescue_feature("draw_summary_text");
  }
}

}  // namespace qv7::game
