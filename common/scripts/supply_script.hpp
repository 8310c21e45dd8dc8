#pragma once
// "supply.txt": seasonal supply of a country from an optional source to
// destination resources, each with a minimum and a maximum.

#include "common/scripts/script_file.hpp"

namespace qv7 {

class SUPPLY_SCRIPT : public SCRIPT_FILE {
 public:
  const std::vector<std::string>& keyword_list() const override;

 protected:
  std::string event_label() const override { return "Supply Event("; }
  std::string progress_key() const override { return "#SCRIPT_SUPPLY="; }
  bool verify(SCRIPT_CHECK& check) override;
  void extract(SCRIPT_CONTEXT& context, const SCRIPT_TEXT& text) override;
  std::vector<POSITION_KEY> position_keys() const override {
    return {{"#SOURCE_POSITION=", true}, {"#DESTINATION_RESOURCE=", true}};
  }
};

}  // namespace qv7
