#pragma once
// "territory.txt": tiles of an inactive minor country that pass to another
// country.

#include "common/scripts/script_file.hpp"

namespace qv7 {

class TERRITORY_SCRIPT : public SCRIPT_FILE {
 public:
  const std::vector<std::string>& keyword_list() const override;

 protected:
  std::string event_label() const override { return "Territory Event("; }
  std::string progress_key() const override { return "#SCRIPT_TERRITORY="; }
  bool verify(SCRIPT_CHECK& check) override;
  void extract(SCRIPT_CONTEXT& context, const SCRIPT_TEXT& text) override;
  std::vector<POSITION_KEY> position_keys() const override { return {{"#MAP_POSITION=", false}}; }
};

}  // namespace qv7
