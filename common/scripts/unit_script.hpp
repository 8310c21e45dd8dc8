#pragma once
// "unit.txt": units that arrive at a port, city, capital or fortress of the
// map under position conditions. The units that compiling makes are the only
// units the editor makes itself.

#include <cstdint>

#include "common/scripts/script_file.hpp"

namespace qv7 {

class UNIT_SCRIPT : public SCRIPT_FILE {
 public:
  const std::vector<std::string>& keyword_list() const override;
  // 1 (land) for the unit types 0 to 8 and 13, else 2 (water).
  static std::int32_t type_id_for_unit_id(std::int32_t unit_id);
  // "Land" for 1, "Water" for 2.
  static std::string type_name(std::int32_t type_id);

 protected:
  std::string event_label() const override { return "Unit Event("; }
  std::string progress_key() const override { return "#SCRIPT_UNIT="; }
  bool verify(SCRIPT_CHECK& check) override;
  void extract(SCRIPT_CONTEXT& context, const SCRIPT_TEXT& text) override;
  std::vector<POSITION_KEY> position_keys() const override {
    return {{"#DESTINATION_RESOURCE=", false}, {"#CONDITION_POSITION=", true}};
  }
};

}  // namespace qv7
