// The holders of the campaign-wide data dialogs, made once with the editor
// window as parent.

#include <memory>

#include "common/core/failure.hpp"
#include "common/core/once.hpp"
#include "editor/dialogs/campaign/campaign_data_dialog.hpp"
#include "editor/dialogs/campaign/economy_dialog.hpp"
#include "editor/dialogs/map/map_size_dialog.hpp"
#include "editor/dialogs/campaign/movement_cost_dialog.hpp"
#include "editor/dialogs/campaign/resource_dialog.hpp"
#include "editor/dialogs/map/select_map_position_dialog.hpp"
#include "editor/dialogs/map/select_weather_zone_dialog.hpp"
#include "editor/dialogs/map/shift_map_dialog.hpp"
#include "editor/dialogs/campaign/terrain_dialog.hpp"
#include "editor/dialogs/campaign/weather_zone_dialog.hpp"
#include "editor/display/composite_editor_window.hpp"

namespace qv7::editor {

// Stamps out one accessor of the editor window for each data dialog, each with its own static ONCE
// that holds the shared dialog. The first call makes the dialog object and then its window through
// make_dialog; later calls hand back the same object by reference. The static belongs to the
// function and not to a window object, so the window captured when the dialog is made stays its
// parent whichever object calls afterwards. An exception from make_dialog goes to rescue, and when
// rescue returns, the dialog object is still kept and handed out.
#define QV7_DATA_DIALOG(holder, type, resource, caption, width, height) \
  type& COMPOSITE_EDITOR_WINDOW::holder() {                            \
    static ONCE<std::shared_ptr<type>> once;                           \
    auto dialog = once.get([this] {                                    \
      auto made = std::make_shared<type>();                            \
      try {                                                            \
        made->make_dialog(this, resource, caption, width, height, #holder); \
      } catch (...) {                                                  \
        rescue(#holder ": make");                                      \
      }                                                                \
      return made;                                                     \
    });                                                                \
    if (!dialog) throw FAILURE("Void target");                         \
    return *dialog;                                                    \
  }

// Each line defines one member function, so its name must match a declaration in the window's
// class. This one passes template 113, the caption, 394 by 221 and the string
// "campaign_data_dialog" to make_dialog. That string is spelled from the holder's name, so
// renaming a holder also changes it and the rescue text.
QV7_DATA_DIALOG(campaign_data_dialog, CAMPAIGN_DATA_DIALOG, 113, "Campaign Data", 394, 221)
QV7_DATA_DIALOG(economy_dialog, ECONOMY_DIALOG, 127, "Turn/Economic Data", 328, 174)
QV7_DATA_DIALOG(terrain_dialog, TERRAIN_DIALOG, 115, "Terrain/Resource Defense Bonuses", 310, 234)
QV7_DATA_DIALOG(movement_cost_dialog, MOVEMENT_COST_DIALOG, 136, "Movement Costs", 245, 215)
QV7_DATA_DIALOG(resource_dialog, RESOURCE_DIALOG, 116, "Resource MPP Values", 238, 188)
QV7_DATA_DIALOG(map_size_dialog, MAP_SIZE_DIALOG, 109, "Map Size", 196, 29)
QV7_DATA_DIALOG(select_map_position_dialog, SELECT_MAP_POSITION_DIALOG, 135, "Select Map Position", 190, 41)
QV7_DATA_DIALOG(weather_zone_dialog, WEATHER_ZONE_DIALOG, 129, "Weather Zone Data", 376, 322)
QV7_DATA_DIALOG(select_weather_zone_dialog, SELECT_WEATHER_ZONE_DIALOG, 130, "Select Weather Zone", 160, 143)
QV7_DATA_DIALOG(shift_map_dialog, SHIFT_MAP_DIALOG, 110, "Shift Map Contents", 238, 197)

#undef QV7_DATA_DIALOG

}  // namespace qv7::editor
