#pragma once
// "partisan.txt": partisan risings of a country on land positions with
// cover (forest, marsh, mountain) or a prize (oil, mine, city, capital).

#include "common/scripts/script_file.hpp"

namespace qv7 {

class PARTISAN_SCRIPT : public SCRIPT_FILE {
 public:
  const std::vector<std::string>& keyword_list() const override;

 protected:
  std::string event_label() const override { return "Partisan Event("; }
  std::string progress_key() const override { return "#SCRIPT_PARTISAN="; }
  bool verify(SCRIPT_CHECK& check) override;
  void extract(SCRIPT_CONTEXT& context, const SCRIPT_TEXT& text) override;
  std::vector<POSITION_KEY> position_keys() const override { return {{"#MAP_POSITION=", false}}; }
};

}  // namespace qv7
