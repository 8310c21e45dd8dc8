#pragma once
// "activation_3.txt": dated activations of a country under variable
// conditions. No map positions.

#include "common/scripts/script_file.hpp"

namespace qv7 {

class ACTIVATION_3_SCRIPT : public SCRIPT_FILE {
 public:
  const std::vector<std::string>& keyword_list() const override;

 protected:
  std::string event_label() const override { return "Activation #3 Event("; }
  std::string progress_key() const override { return "#SCRIPT_ACTIVATION_#3="; }
  bool verify(SCRIPT_CHECK& check) override;
  void extract(SCRIPT_CONTEXT& context, const SCRIPT_TEXT& text) override;
};

}  // namespace qv7
