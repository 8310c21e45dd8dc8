/*
 * Supplies the four customization keys as one static list, built on first call and shared by all
 * objects.
 */
#include "common/data/campaign_settings_text.hpp"

namespace qv7 {

const std::vector<std::string>& CAMPAIGN_SETTINGS_TEXT::settings_keys() const {
  static const std::vector<std::string> keys = {"#CUSTOM_BITMAPS=", "#CUSTOM_INTERFACE=", "#CUSTOM_SOUND=",
                                                "#CUSTOM_LOCALIZATION="};
  return keys;
}

}  // namespace qv7
