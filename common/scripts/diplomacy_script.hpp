#pragma once
// "diplomacy.txt": the diplomacy of a major power's computer opponent
// towards a country ("#DIPLOMATIC_ID=", a major power or a minor country),
// under the five position and condition keys.

#include "common/scripts/script_file.hpp"

namespace qv7 {

class DIPLOMACY_SCRIPT : public SCRIPT_FILE {
 public:
  const std::vector<std::string>& keyword_list() const override;

 protected:
  std::string event_label() const override { return "Diplomacy Event("; }
  std::string progress_key() const override { return "#SCRIPT_DIPLOMACY="; }
  bool verify(SCRIPT_CHECK& check) override;
  void extract(SCRIPT_CONTEXT& context, const SCRIPT_TEXT& text) override;
  std::vector<POSITION_KEY> position_keys() const override;
};

}  // namespace qv7
