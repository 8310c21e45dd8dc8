#pragma once
// The convoys that raiders struck this turn: every entry, each with its
// country's flag at both ends.

#include <cstdint>
#include <vector>

#include "game/dialogs/splashes/splash_rows_dialog.hpp"

namespace qv7::game {

class SPLASH_RAIDER_SUMMARY_DIALOG : public SPLASH_ROWS_DIALOG {
 public:
  void activate_dialog(std::int32_t delay, const std::vector<SUMMARY_ENTRY>& string_list);
  void setup_dialog() override;
  void set_dialog_height();

  const std::vector<SUMMARY_ENTRY>& string_list() const { return string_list_; }

 protected:
  std::string class_label() const override { return "splash_raider_summary_dialog"; }
  void draw_summary_text() override;

 private:
  std::vector<SUMMARY_ENTRY> string_list_;
};

}  // namespace qv7::game
