/*
 * Supplies, through the override SETTINGS_TEXT calls for, the fixed key strings of the settings
 * file, each with its leading "#" and closing "=".
 */
#include "common/data/application_settings_text.hpp"

namespace qv7 {

const std::vector<std::string>& APPLICATION_SETTINGS_TEXT::settings_keys() const {
  // Built on the first call and shared by every object of the class, so the returned reference
  // outlives the object it was asked from.
  static const std::vector<std::string> keys = {
    "#ORIGINAL_SCREEN_WIDTH=", "#ORIGINAL_SCREEN_HEIGHT=", "#WINDOW_WIDTH=", "#WINDOW_HEIGHT=", "#3D_UNITS=",
    "#GRID=", "#NATIONAL_COLORS=", "#BORDERS=", "#UNIT_EXPERIENCE_MEDALS=", "#UNIT_STRENGTH_VALUES=",
    "#RESOURCE_STRENGTH_VALUES=", "#RESEARCH_VALUES=", "#HQ_ATTACHMENT_HIGHLIGHTS=",
    "#INTERCEPT_RANGE_HIGHLIGHTS=", "#ESCORT_RANGE_HIGHLIGHTS=", "#LAST_TURN_SUMMARY=", "#FOG_OF_WAR=",
    "#WEATHER=", "#UNDO_MOVES=", "#ALLOW_CHANGES=", "#PRODUCTION_DELAY=", "#SOFT_BUILD_LIMITS=", "#RESEARCH=",
    "#DIPLOMACY=", "#BORDER_STYLE=", "#LAND_COUNTER_STYLE=", "#NAVAL_COUNTER_STYLE=", "#TOOL_TIPS=",
    "#SOUND_EFFECTS=", "#IP_0=", "#IP_1=", "#IP_2=", "#IP_3=", "#TIMER=", "#INTERNATIONAL_DATE_FORMAT=",
  };
  return keys;
}

}  // namespace qv7
