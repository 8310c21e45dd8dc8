/*
 * Supplies the fifteen keys, each with its leading "#" and closing "=", from a list built on the
 * first call and kept until the program ends.
 */
#include "editor/data/application_settings_text.hpp"

namespace qv7::editor {

const std::vector<std::string>& APPLICATION_SETTINGS_TEXT::settings_keys() const {
  static const std::vector<std::string> keys = {
    "#ORIGINAL_SCREEN_WIDTH=", "#ORIGINAL_SCREEN_HEIGHT=", "#WINDOW_WIDTH=", "#WINDOW_HEIGHT=",
    "#FULL_SCREEN=", "#MINI_MAP=", "#GRID=", "#ALL_LAYERS=", "#NATIONAL_COLORS=", "#BORDERS=",
    "#BORDER_STYLE=", "#3D_UNITS=", "#LAND_COUNTER_STYLE=", "#NAVAL_COUNTER_STYLE=",
    "#INTERNATIONAL_DATE_FORMAT="};
  return keys;
}

}  // namespace qv7::editor
