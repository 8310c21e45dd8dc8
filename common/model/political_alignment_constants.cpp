/*
 * Supplies the display names and localization keys of the alignments, both in the order of the
 * alignment constants.
 */
#include "common/model/political_alignment_constants.hpp"

#include "common/core/array.hpp"
#include "common/core/once.hpp"
#include "common/model/constant_keys.hpp"

namespace qv7 {

ref<ARRAY<std::string>> POLITICAL_ALIGNMENT_CONSTANTS::alignment_names() {
  // Every call returns this one array, so a caller that changes an entry changes it for all.
  static ONCE<ref<ARRAY<std::string>>> once;
  return once.get([] {
    auto names = std::make_shared<ARRAY<std::string>>(0, 2);
    names->put("Neutral", 0);
    names->put("Axis", 1);
    names->put("Allied", 2);
    return names;
  });
}

std::string POLITICAL_ALIGNMENT_CONSTANTS::alignment_key(std::int32_t alignment) {
  static const char* const keys[] = {"#PA_NEUTRAL=", "#PA_AXIS=", "#PA_ALLIED="};
  return constant_key(keys, 0, alignment);
}

}  // namespace qv7
