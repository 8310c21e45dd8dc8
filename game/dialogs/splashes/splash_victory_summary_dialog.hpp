#pragma once
// The victory announcement: the main window's last picture with its game
// area blacked out and one line in large white letters in the middle.

#include <cstdint>
#include <string>
#include <vector>

#include "game/dialogs/splashes/splash_dialog.hpp"
#include "game/initialization/summary_entry.hpp"

namespace qv7::game {

class SPLASH_VICTORY_SUMMARY_DIALOG : public SPLASH_DIALOG {
 public:
  // Shows the text of the list's first entry (never empty) for the delay.
  void activate_dialog(std::int32_t delay, const std::vector<SUMMARY_ENTRY>& summary_list);
  void setup_dialog() override;
  void on_paint() override;

  const std::string& message() const { return message_; }

 protected:
  std::string class_label() const override { return "splash_victory_summary_dialog"; }

 private:
  std::string message_;
};

}  // namespace qv7::game
