#pragma once
// "resource.txt": events on a country's resources, fired by its trigger
// resources.

#include "common/scripts/script_file.hpp"

namespace qv7 {

class RESOURCE_SCRIPT : public SCRIPT_FILE {
 public:
  const std::vector<std::string>& keyword_list() const override;

 protected:
  std::string event_label() const override { return "Resource Event("; }
  std::string progress_key() const override { return "#SCRIPT_RESOURCE="; }
  bool verify(SCRIPT_CHECK& check) override;
  void extract(SCRIPT_CONTEXT& context, const SCRIPT_TEXT& text) override;
  std::vector<POSITION_KEY> position_keys() const override {
    return {{"#RESOURCE=", false}, {"#TRIGGER_RESOURCE=", false}};
  }
};

}  // namespace qv7
