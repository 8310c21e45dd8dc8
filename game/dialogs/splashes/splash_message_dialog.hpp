#pragma once
// A one-line message on a small picture with the flag of the country
// concerned at both ends, over the whole main window.

#include <cstdint>
#include <string>

#include "game/dialogs/splashes/splash_dialog.hpp"

namespace qv7::game {

class SPLASH_MESSAGE_DIALOG : public SPLASH_DIALOG {
 public:
  // Shows the message with the country's flag (0 or 7: no flag) for the
  // delay; returns when the pop-up has closed.
  void activate_dialog(std::int32_t delay, const std::string& message, std::int32_t country_id);
  void setup_dialog() override;
  void on_paint() override;
  void draw_splash_message_text();

  const std::string& message() const { return message_; }
  std::int32_t country_id() const { return country_id_; }

 protected:
  std::string class_label() const override { return "splash_message_dialog"; }

 private:
  std::string message_;
  std::int32_t country_id_ = 0;
};

}  // namespace qv7::game
