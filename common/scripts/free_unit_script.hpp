#pragma once
// "free_unit.txt": shares of a country's land and naval units handed to a
// major power. No map positions.

#include "common/scripts/script_file.hpp"

namespace qv7 {

class FREE_UNIT_SCRIPT : public SCRIPT_FILE {
 public:
  const std::vector<std::string>& keyword_list() const override;

 protected:
  std::string event_label() const override { return "Free Unit Event("; }
  std::string progress_key() const override { return "#SCRIPT_FREE_UNIT="; }
  bool verify(SCRIPT_CHECK& check) override;
  void extract(SCRIPT_CONTEXT& context, const SCRIPT_TEXT& text) override;
};

}  // namespace qv7
