#include "common/model/direction_constants.hpp"

#include "common/core/array.hpp"
#include "common/core/once.hpp"

namespace qv7 {

ref<ARRAY<std::string>> DIRECTION_CONSTANTS::direction_names() {
  static ONCE<ref<ARRAY<std::string>>> once;
  return once.get([] {
    auto names = std::make_shared<ARRAY<std::string>>(0, 7);
    const char* const texts[] = {"North", "North East", "East",       "South East",
                                 "South", "South West", "West", "North West"};
    for (std::int32_t i = 0; i <= 7; ++i) names->put(texts[i], i);
    return names;
  });
}

std::string DIRECTION_CONSTANTS::directions_text(std::int32_t mask) {
  const auto names = direction_names();
  std::string text;
  for (std::int32_t i = 0; i <= 7; ++i) {
    if ((mask & (1 << i)) == 0) continue;
    if (!text.empty()) text += " + ";
    text += names->item(i);
  }
  return text;
}

}  // namespace qv7
