#pragma once
// "victory.txt": victories of a side that holds the named land tiles.

#include "common/scripts/script_file.hpp"

namespace qv7 {

class VICTORY_SCRIPT : public SCRIPT_FILE {
 public:
  const std::vector<std::string>& keyword_list() const override;

 protected:
  std::string event_label() const override { return "Victory Event("; }
  std::string progress_key() const override { return "#SCRIPT_VICTORY="; }
  bool verify(SCRIPT_CHECK& check) override;
  void extract(SCRIPT_CONTEXT& context, const SCRIPT_TEXT& text) override;
  std::vector<POSITION_KEY> position_keys() const override { return {{"#MAP_POSITION=", false}}; }
};

}  // namespace qv7
