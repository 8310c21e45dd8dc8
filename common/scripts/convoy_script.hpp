#pragma once
// "convoy.txt": convoys that carry a share of a country's production points
// from a source port to a destination port along sea waypoints.

#include "common/scripts/script_file.hpp"

namespace qv7 {

class CONVOY_SCRIPT : public SCRIPT_FILE {
 public:
  const std::vector<std::string>& keyword_list() const override;

 protected:
  std::string event_label() const override { return "Convoy Event("; }
  std::string progress_key() const override { return "#SCRIPT_CONVOY="; }
  bool verify(SCRIPT_CHECK& check) override;
  void extract(SCRIPT_CONTEXT& context, const SCRIPT_TEXT& text) override;
  std::vector<POSITION_KEY> position_keys() const override {
    return {{"#SOURCE_PORT=", false}, {"#DESTINATION_PORT=", false}, {"#WAYPOINT=", false}};
  }
};

}  // namespace qv7
