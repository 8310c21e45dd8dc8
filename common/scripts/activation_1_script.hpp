#pragma once
// "activation_1.txt": activations of a country that follow a declaration of
// war or a surrender named by the block's condition. No map positions.

#include "common/scripts/script_file.hpp"

namespace qv7 {

class ACTIVATION_1_SCRIPT : public SCRIPT_FILE {
 public:
  const std::vector<std::string>& keyword_list() const override;

 protected:
  std::string event_label() const override { return "Activation #1 Event("; }
  std::string progress_key() const override { return "#SCRIPT_ACTIVATION_#1="; }
  bool verify(SCRIPT_CHECK& check) override;
  void extract(SCRIPT_CONTEXT& context, const SCRIPT_TEXT& text) override;
};

}  // namespace qv7
