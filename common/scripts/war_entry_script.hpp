#pragma once
// "war_entry.txt": dated entries of a country into the war on a side, under
// variable conditions. No map positions.

#include "common/scripts/script_file.hpp"

namespace qv7 {

class WAR_ENTRY_SCRIPT : public SCRIPT_FILE {
 public:
  const std::vector<std::string>& keyword_list() const override;

 protected:
  std::string event_label() const override { return "War Entry Event("; }
  std::string progress_key() const override { return "#SCRIPT_WAR_ENTRY="; }
  bool verify(SCRIPT_CHECK& check) override;
  void extract(SCRIPT_CONTEXT& context, const SCRIPT_TEXT& text) override;
};

}  // namespace qv7
