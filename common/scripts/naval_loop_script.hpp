#pragma once
// "naval_loop.txt": loops that a major power's fleets sail from start to
// finish positions at sea.

#include "common/scripts/script_file.hpp"

namespace qv7 {

class NAVAL_LOOP_SCRIPT : public SCRIPT_FILE {
 public:
  const std::vector<std::string>& keyword_list() const override;

 protected:
  std::string event_label() const override { return "Naval Loop Event("; }
  std::string progress_key() const override { return "#SCRIPT_NAVAL_LOOP="; }
  bool verify(SCRIPT_CHECK& check) override;
  void extract(SCRIPT_CONTEXT& context, const SCRIPT_TEXT& text) override;
  std::vector<POSITION_KEY> position_keys() const override {
    return {{"#START_POSITION=", false}, {"#FINISH_POSITION=", false}};
  }
};

}  // namespace qv7
