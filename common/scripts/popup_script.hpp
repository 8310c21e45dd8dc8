#pragma once
// "popup.txt": dated messages shown to the players of a country (0: to
// every player). No map positions.

#include "common/scripts/script_file.hpp"

namespace qv7 {

class POPUP_SCRIPT : public SCRIPT_FILE {
 public:
  const std::vector<std::string>& keyword_list() const override;

 protected:
  std::string event_label() const override { return "Popup Event("; }
  std::string progress_key() const override { return "#SCRIPT_POPUP="; }
  bool verify(SCRIPT_CHECK& check) override;
  void extract(SCRIPT_CONTEXT& context, const SCRIPT_TEXT& text) override;
};

}  // namespace qv7
