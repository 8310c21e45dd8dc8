/*
 * Lists the campaign's weather zones and passes the chosen row's number to the main window. The
 * row number doubles as the zone number, so on_ok needs no table between them. The set-up must set
 * campaign_ before set_zone_list reads it.
 */
#include "editor/dialogs/map/select_weather_zone_dialog.hpp"

#include <algorithm>

#include "common/core/linked_list.hpp"
#include "common/model/campaign.hpp"
#include "common/model/weather.hpp"
#include "editor/main_window.hpp"
#include "platform/ui/controls.hpp"

namespace qv7::editor {

SELECT_WEATHER_ZONE_DIALOG::SELECT_WEATHER_ZONE_DIALOG() = default;
SELECT_WEATHER_ZONE_DIALOG::~SELECT_WEATHER_ZONE_DIALOG() = default;

void SELECT_WEATHER_ZONE_DIALOG::setup_dialog() {
  try {
    id_ok_ = std::make_unique<plat::PushButton>();
    id_ok_->create_control(*this, 1, at(102, 12, 50, 14), "OK");
    list_ = std::make_unique<plat::ListBox>();
    list_->create_control(*this, 1747, at(12, 12, 78, 120));
    set_caption(text("#SELECT_WEATHER_ZONE="));
    id_ok_->set_text(text("#OK="));
    center_on_screen();
    campaign_ = &edited_campaign();
    set_zone_list();
    list_->set_cur_sel(0);
  } catch (...) {
    fail("setup_dialog");
  }
}

// The "(None)" row has to come first and no zone may be left out or sorted: that is what puts zone
// 3 in row 3.
void SELECT_WEATHER_ZONE_DIALOG::set_zone_list() {
  try {
    list_->reset_content();
    list_->insert_string(list_->count(), "0: (None)");
    const auto& zones = *campaign_->weather_zone_list();
    for (std::int32_t p = 1; p <= zones.count(); ++p) {
      list_->insert_string(list_->count(), std::to_string(p) + ": " + zones.i_th(p)->name());
    }
  } catch (...) {
    fail("set_zone_list");
  }
}

void SELECT_WEATHER_ZONE_DIALOG::on_ok() {
  try {
    // A negative selection, meaning no row is chosen, becomes 0 and so counts as "(None)".
    main_window().set_weather_map_data(std::max(0, list_->cur_sel()));
    end_dialog(1);
  } catch (...) {
    fail("on_ok");
  }
}

}  // namespace qv7::editor
