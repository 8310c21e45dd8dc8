// The dialog holders: each dialog object is made on first use and kept for
// the run, so what a dialog keeps in its fields survives between openings.

#include <memory>

#include "common/core/failure.hpp"
#include "common/core/once.hpp"
#include "editor/dialogs/about_dialog.hpp"
#include "editor/dialogs/add_unit_dialog.hpp"
#include "editor/dialogs/campaign_data_dialog.hpp"
#include "editor/dialogs/country_data_dialog.hpp"
#include "editor/dialogs/editor_dialog.hpp"
#include "editor/dialogs/properties_dialog.hpp"
#include "editor/dialogs/rename_dialog.hpp"
#include "editor/dialogs/set_owner_controller_dialog.hpp"
#include "editor/dialogs/video_mode_dialog.hpp"
#include "editor/display/composite_editor_window.hpp"

namespace qv7::editor {

VIDEO_MODE_DIALOG& COMPOSITE_EDITOR_WINDOW::video_mode_dialog() {
  static ONCE<std::shared_ptr<VIDEO_MODE_DIALOG>> once;
  auto dialog = once.get([this] {
    auto made = std::make_shared<VIDEO_MODE_DIALOG>();
    made->make(*this);
    return made;
  });
  if (!dialog) throw FAILURE("Void target");
  return *dialog;
}

#define QV7_TYPED_DIALOG(holder, type, resource, caption, width, height, name)       \
  type& COMPOSITE_EDITOR_WINDOW::holder() {                                         \
    static ONCE<std::shared_ptr<type>> once;                                        \
    auto dialog = once.get([this] {                                                 \
      auto made = std::make_shared<type>();                                         \
      made->make_dialog(this, resource, caption, width, height, name);              \
      return made;                                                                  \
    });                                                                             \
    if (!dialog) throw FAILURE("Void target");                                      \
    return *dialog;                                                                 \
  }
#define QV7_DIALOG(holder, resource, caption, width, height, name) \
  QV7_TYPED_DIALOG(holder, EDITOR_DIALOG, resource, caption, width, height, name)

QV7_TYPED_DIALOG(campaign_data_dialog, CAMPAIGN_DATA_DIALOG, 113, "Campaign Data", 300, 200, "campaign_data_dialog")
QV7_TYPED_DIALOG(country_data_dialog, COUNTRY_DATA_DIALOG, 117, "Country Data", 400, 300, "country_data_dialog")
QV7_DIALOG(terrain_dialog, 115, "Terrain/Resource Defense Bonuses", 300, 200, "terrain_dialog")
QV7_DIALOG(weather_zone_dialog, 129, "Weather Zone Data", 300, 200, "weather_zone_dialog")
QV7_DIALOG(ai_script_dialog, 131, "Scripts", 300, 200, "ai_script_dialog")
QV7_DIALOG(map_size_dialog, 109, "Map Size", 200, 120, "map_size_dialog")
QV7_DIALOG(shift_map_dialog, 110, "Shift Map Contents", 250, 160, "shift_map_dialog")
QV7_DIALOG(movement_cost_dialog, 136, "Movement Costs", 300, 200, "movement_cost_dialog")
QV7_DIALOG(resource_dialog, 116, "Resource MPP Values", 250, 160, "resource_dialog")
QV7_DIALOG(economy_dialog, 127, "Turn/Economic Data", 300, 200, "economy_dialog")
QV7_DIALOG(select_map_position_dialog, 135, "Select Map Position", 250, 160, "select_map_position_dialog")
QV7_DIALOG(event_script_dialog, 131, "Scripts", 300, 200, "event_script_dialog")
QV7_DIALOG(import_data_dialog, 132, "Import/Export Data", 300, 250, "import_data_dialog")
QV7_DIALOG(export_data_dialog, 132, "Import/Export Data", 300, 250, "export_data_dialog")
QV7_DIALOG(select_weather_zone_dialog, 130, "Select Weather Zone", 200, 120, "select_weather_zone_dialog")

#undef QV7_DIALOG
#undef QV7_TYPED_DIALOG

// The dialogs that bind their own template and controls.
#define QV7_OWN_DIALOG(holder, type)           \
  type& COMPOSITE_EDITOR_WINDOW::holder() {    \
    static ONCE<std::shared_ptr<type>> once;   \
    auto dialog = once.get([this] {            \
      auto made = std::make_shared<type>();    \
      made->make(*this);                       \
      return made;                             \
    });                                        \
    if (!dialog) throw FAILURE("Void target"); \
    return *dialog;                            \
  }

QV7_OWN_DIALOG(about_dialog, ABOUT_DIALOG)
QV7_OWN_DIALOG(properties_dialog, PROPERTIES_DIALOG)
QV7_OWN_DIALOG(rename_dialog, RENAME_DIALOG)
QV7_OWN_DIALOG(set_owner_controller_dialog, SET_OWNER_CONTROLLER_DIALOG)

#undef QV7_OWN_DIALOG

ADD_UNIT_DIALOG& COMPOSITE_EDITOR_WINDOW::add_unit_dialog() {
  static ONCE<std::shared_ptr<ADD_UNIT_DIALOG>> once;
  auto dialog = once.get([this] {
    auto made = std::make_shared<ADD_UNIT_DIALOG>();
    made->make(*this);
    return made;
  });
  if (!dialog) throw FAILURE("Void target");
  add_unit_dialog_ = dialog.get();
  return *dialog;
}

bool COMPOSITE_EDITOR_WINDOW::add_unit_dialog_shown() const {
  return add_unit_dialog_ && add_unit_dialog_->is_visible();
}

}  // namespace qv7::editor
