#pragma once
// "activation_2.txt": dated activations of a country under variable
// conditions and unit-count conditions at map positions.

#include "common/scripts/script_file.hpp"

namespace qv7 {

class ACTIVATION_2_SCRIPT : public SCRIPT_FILE {
 public:
  const std::vector<std::string>& keyword_list() const override;

 protected:
  std::string event_label() const override { return "Activation #2 Event("; }
  std::string progress_key() const override { return "#SCRIPT_ACTIVATION_#2="; }
  bool verify(SCRIPT_CHECK& check) override;
  void extract(SCRIPT_CONTEXT& context, const SCRIPT_TEXT& text) override;
  std::vector<POSITION_KEY> position_keys() const override { return {{"#CONDITION_POSITION=", true}}; }
};

}  // namespace qv7
