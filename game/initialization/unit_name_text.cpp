/*
 * Joins a name and its type with a space, unless the name already ends in that type as a whole
 * word.
 */
#include "game/initialization/unit_name_text.hpp"

namespace qv7::game {

std::string unit_name_with_type(const std::string& name, const std::string& type) {
  // The size test comes first, as the unsigned subtractions would wrap.
  const bool ends_in_type = !type.empty() && name.size() >= type.size() &&
                            name.compare(name.size() - type.size(), type.size(), type) == 0 &&
                            (name.size() == type.size() || name[name.size() - type.size() - 1] == ' ');
  return ends_in_type ? name : name + " " + type;
}

}  // namespace qv7::game
