#pragma once
// The end-of-turn summaries (losses, activity, research): at most 14
// entries, each with its country's flag at both ends, under a top picture
// chosen by the header flag.

#include <cstdint>
#include <vector>

#include "game/dialogs/splashes/splash_rows_dialog.hpp"

namespace qv7::game {

class SPLASH_SUMMARY_DIALOG : public SPLASH_ROWS_DIALOG {
 public:
  static constexpr std::int32_t most_entries = 14;
  static constexpr std::int32_t most_lines = 2 * most_entries - 1;

  // header_flag: 1 losses, 2 activity, 3 research, 4 the fourth top
  // picture, any other the plain one.
  void activate_dialog(std::int32_t delay, const std::vector<SUMMARY_ENTRY>& string_list, std::int32_t header_flag);
  void setup_dialog() override;
  void set_dialog_height();

  const std::vector<SUMMARY_ENTRY>& string_list() const { return string_list_; }
  std::int32_t header_flag() const { return header_flag_; }
  // The top picture's file for the header flag.
  static std::string top_picture_name(std::int32_t header_flag);

 protected:
  std::string class_label() const override { return "splash_summary_dialog"; }
  void draw_summary_text() override;

 private:
  std::vector<SUMMARY_ENTRY> string_list_;
  std::int32_t header_flag_ = 0;
};

}  // namespace qv7::game
