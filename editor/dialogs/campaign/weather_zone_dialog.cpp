/*
 * Edits a campaign's weather zones through one working object, current_weather_, which is either a
 * new zone or the very object in the campaign's list. Setup builds the controls, fills the lists
 * and shows a fresh zone; after that notify compares the sender with the controls and acts on it.
 * Choosing a climate, season or zone calls show_previously_entered_info, which also writes the
 * climate's forced values into the zone. Arrow clicks change a bar and its edit text, while the
 * edit branch of notify stores the number. Value rows run from 1 to 6, land first, and seasons
 * count from 1.
 */
#include "editor/dialogs/campaign/weather_zone_dialog.hpp"

#include <algorithm>
#include <iterator>

#include "common/core/array.hpp"
#include "common/core/failure.hpp"
#include "common/core/linked_list.hpp"
#include "common/model/campaign.hpp"
#include "common/model/weather.hpp"
#include "common/store/object_store.hpp"
#include "platform/ui/combo_box.hpp"
#include "platform/ui/controls.hpp"
#include "platform/ui/group_box.hpp"
#include "platform/ui/number_edit.hpp"
#include "platform/ui/scroll_bar.hpp"
#include "platform/ui/static_text.hpp"

namespace qv7::editor {

namespace {

// These ids, zone_edit_ids and zone_rows share one index, 0 to 2 for the land rows and 3 to 5 for
// the sea rows, so the three tables have to be kept in step.
constexpr int zone_bar_ids[6] = {1721, 1727, 1730, 1733, 1736, 1739};
constexpr int zone_edit_ids[6] = {1720, 1726, 1729, 1732, 1735, 1738};
constexpr std::int32_t zone_rows[6] = {71, 90, 110, 181, 198, 217};
// The combo row is stored directly as the zone's climate number, so the order has to agree with
// temperate at 0 and frozen at 1.
constexpr const char* climate_keys[3] = {"#TEMPERATE=", "#FROZEN=", "#DESERT="};
// The weather arrays number the seasons from 1, list row plus one; this order is what puts winter
// at 4 and late_winter at 8.
constexpr const char* season_keys[8] = {"#SPRING=",      "#SUMMER=",      "#FALL=",      "#WINTER=",
                                        "#LATE_SPRING=", "#EARLY_FALL=", "#LATE_FALL=", "#LATE_WINTER="};
constexpr std::int32_t temperate = 0;
constexpr std::int32_t frozen = 1;
constexpr std::int32_t winter = 4;
constexpr std::int32_t late_winter = 8;

// The caption in template_text lasts only until setup_dialog replaces it with text(key). That step
// pairs labels[k] with labels_[k], so both must keep the same index.
struct ZONE_LABEL {
  int id;
  std::int32_t x, y, w, h;
  const char* template_text;
  const char* key;
};
// weather_zone_static1 .. 12.
constexpr ZONE_LABEL labels[12] = {{1718, 25, 18, 89, 8, "Select Climate:", "#WEATHER_ZONE_TEXT_1="},
                                   {1719, 24, 52, 90, 18, "Seasonal Effects (Land):", "#WEATHER_ZONE_TEXT_2="},
                                   {1724, 24, 162, 90, 18, "Seasonal Effects (Sea):", "#WEATHER_ZONE_TEXT_3="},
                                   {1725, 168, 71, 60, 8, "Clear", "#CLEAR="},
                                   {1728, 168, 90, 60, 8, "Mud", "#MUD="},
                                   {1731, 168, 110, 60, 8, "Snow", "#SNOW="},
                                   {1734, 168, 181, 59, 8, "Clear", "#CALM="},
                                   {1737, 168, 198, 59, 8, "Storms", "#STORMS="},
                                   {1740, 168, 217, 59, 8, "Ice", "#ICE="},
                                   {1741, 264, 18, 78, 8, "Zone List:", "#WEATHER_ZONE_TEXT_6="},
                                   {1744, 126, 54, 72, 8, "Trigger (%)", "#WEATHER_ZONE_TEXT_5="},
                                   {1745, 126, 18, 102, 8, "Name:", "#WEATHER_ZONE_TEXT_4="}};

}  // namespace

// Defaulted here because the header only forward-declares the control classes, and destroying the
// unique_ptr members needs their full types.
WEATHER_ZONE_DIALOG::WEATHER_ZONE_DIALOG() = default;
WEATHER_ZONE_DIALOG::~WEATHER_ZONE_DIALOG() = default;

void WEATHER_ZONE_DIALOG::create_controls() {
  frames_[0] = std::make_unique<plat::GroupBox>();
  frames_[0]->create_control(*this, -1, at(12, 6, 228, 144), "");
  frames_[1] = std::make_unique<plat::GroupBox>();
  frames_[1]->create_control(*this, -1, at(252, 6, 114, 282), "");
  for (std::size_t n = 0; n < 6; ++n) {
    bars_[n] = std::make_unique<plat::ScrollBar>();
    // The bar begins where its edit ends: the edit covers 126 to 150 and the bar the next 12 units
    // of the same row.
    bars_[n]->create_bar(*this, zone_bar_ids[n], at(150, zone_rows[n], 12, 12));
  }
  id_ok_ = std::make_unique<plat::PushButton>();
  id_ok_->create_control(*this, 1, at(316, 298, 50, 14), "OK");
  for (std::size_t n = 0; n < 6; ++n) {
    edits_[n] = std::make_unique<plat::NumberEdit>();
    edits_[n]->create_number_edit(*this, at(126, zone_rows[n], 24, 12), zone_edit_ids[n], true, true);
  }
  edit7_ = std::make_unique<plat::EditBox>();
  edit7_->create_control(*this, at(126, 30, 95, 12), 1746, true);
  list1_ = std::make_unique<plat::ListBox>();
  list1_->create_control(*this, 1717, at(25, 70, 89, 69));
  list2_ = std::make_unique<plat::ListBox>();
  list2_->create_control(*this, 1723, at(24, 180, 89, 69));
  list3_ = std::make_unique<plat::ListBox>();
  list3_->create_control(*this, 1742, at(264, 30, 90, 219));
  for (std::size_t k = 0; k < std::size(labels); ++k) {
    const ZONE_LABEL& l = labels[k];
    labels_[k] = std::make_unique<plat::StaticText>();
    labels_[k]->create_control(*this, l.id, at(l.x, l.y, l.w, l.h), l.template_text);
  }
  button2_ = std::make_unique<plat::PushButton>();
  button2_->create_control(*this, 1722, at(270, 258, 78, 16), "Remove");
  button1_ = std::make_unique<plat::PushButton>();
  button1_->create_control(*this, 1743, at(24, 258, 89, 16), "Add/Edit");
  // Last, so that its open list lies above the controls below it.
  combo_ = std::make_unique<plat::ComboBox>();
  combo_->create_control(*this, 1716, at(25, 30, 89, 57));
}

void WEATHER_ZONE_DIALOG::setup_dialog() {
  try {
    // Stays null while the controls are built, so notify returns early for anything they report
    // before there is data.
    campaign_ = nullptr;
    create_controls();
    set_caption(text("#WEATHER_ZONE="));
    for (std::size_t k = 0; k < std::size(labels); ++k) labels_[k]->set_text(text(labels[k].key));
    button1_->set_text(text("#WEATHER_ZONE_TEXT_7="));
    button2_->set_text(text("#WEATHER_ZONE_TEXT_8="));
    id_ok_->set_text(text("#OK="));
    center_on_screen();
    // From here on notify acts on its senders, and set_zone_list needs the pointer to read the
    // zones.
    campaign_ = &edited_campaign();
    set_zone_type_combo();
    set_primary_list();
    set_secondary_list();
    set_zone_list();
    new_weather();
    // Both season rows have to be chosen before values are shown, because the display uses row
    // plus one as the season index.
    list1_->set_cur_sel(0);
    list2_->set_cur_sel(0);
    combo_->set_cur_sel(current_weather_->zone());
    set_scroll_bars();
    show_previously_entered_info();
  } catch (...) {
    fail("setup_dialog");
  }
}

// Drops only this dialog's hold on the previous zone, so a listed one stays in the campaign. The
// new one is unknown to the campaign until Add/Edit.
void WEATHER_ZONE_DIALOG::new_weather() {
  current_weather_ = std::make_shared<WEATHER>();
  current_weather_->make();
}

void WEATHER_ZONE_DIALOG::set_zone_type_combo() {
  try {
    for (const char* key : climate_keys) combo_->insert_string(combo_->count(), text(key));
  } catch (...) {
    fail("set_zone_type_combo");
  }
}

void WEATHER_ZONE_DIALOG::set_primary_list() {
  try {
    for (const char* key : season_keys) list1_->insert_string(list1_->count(), text(key));
  } catch (...) {
    fail("set_primary_list");
  }
}

void WEATHER_ZONE_DIALOG::set_secondary_list() {
  try {
    for (const char* key : season_keys) list2_->insert_string(list2_->count(), text(key));
  } catch (...) {
    fail("set_secondary_list");
  }
}

void WEATHER_ZONE_DIALOG::set_zone_list() {
  try {
    list3_->reset_content();
    const auto& zones = *campaign_->weather_zone_list();
    // The linked list counts from 1 and the list box from 0, so zone p sits in row p - 1; notify
    // adds the 1 back.
    for (std::int32_t p = 1; p <= zones.count(); ++p) {
      list3_->insert_string(list3_->count(), std::to_string(p) + ": " + zones.i_th(p)->name());
    }
  } catch (...) {
    fail("set_zone_list");
  }
}

void WEATHER_ZONE_DIALOG::set_scroll_bars() {
  try {
    for (auto& bar : bars_) {
      bar->set_range(0, 100);
      // With a page of 1 the bar can reach its full maximum, 100 - 1 + 1 = 100; a larger page
      // would cut off the top values.
      bar->set_page(1);
    }
  } catch (...) {
    fail("set_scroll_bars");
  }
}

// Takes rows 1 to 6. The edit and its bar are switched together, so a locked value can be neither
// typed nor stepped.
void WEATHER_ZONE_DIALOG::enable_row(int n, bool enabled) {
  edits_[static_cast<std::size_t>(n - 1)]->enable(enabled);
  bars_[static_cast<std::size_t>(n - 1)]->enable(enabled);
}

// This is more than a display, since the climate rules further down write to the zone. It needs a
// current weather and a chosen row in both season lists. It sets edit texts only; the bars are
// moved in notify's edit branch.
void WEATHER_ZONE_DIALOG::show_previously_entered_info() {
  try {
    WEATHER& weather = *current_weather_;
    combo_->set_cur_sel(weather.zone());
    // A longer stored name is shown whole; typing stops at 20 characters.
    edit7_->set_limit_text(std::max<std::int32_t>(20, static_cast<std::int32_t>(weather.name().size())));
    edit7_->set_box_text(weather.name());
    const std::int32_t land = list1_->cur_sel() + 1;
    const std::int32_t sea = list2_->cur_sel() + 1;
    for (std::int32_t k = 0; k < 3; ++k) {
      edits_[static_cast<std::size_t>(k)]->set_box_text(
          std::to_string(weather.primary_seasonal_array()->item(land)->item(k)));
    }
    for (std::int32_t k = 0; k < 3; ++k) {
      edits_[static_cast<std::size_t>(k + 3)]->set_box_text(
          std::to_string(weather.secondary_seasonal_array()->item(sea)->item(k)));
    }
    // Only a temperate zone has land weather.
    const bool temperate_zone = weather.zone() == temperate;
    for (int n = 1; n <= 3; ++n) enable_row(n, temperate_zone);
    // All eight seasons are cleared in the zone itself, not just the one on show. A temperate zone
    // holding 60, 30 and 10 that is switched to another climate and back therefore shows 0, 0 and
    // 0.
    if (!temperate_zone) {
      for (std::int32_t s = 1; s <= 8; ++s) {
        for (std::int32_t k = 0; k < 3; ++k) weather.primary_seasonal_array()->item(s)->put(0, k);
      }
      for (std::size_t k = 0; k < 3; ++k) edits_[k]->set_box_text("0");
    }
    // Only a frozen zone has sea ice, all ice in its winters.
    if (weather.zone() == frozen && (sea == winter || sea == late_winter)) {
      for (int n = 4; n <= 6; ++n) enable_row(n, false);
      auto& season = *weather.secondary_seasonal_array()->item(sea);
      season.put(0, 0);
      season.put(0, 1);
      season.put(100, 2);
      edits_[5]->set_box_text("100");
    } else if (weather.zone() == frozen) {
      for (int n = 4; n <= 6; ++n) enable_row(n, true);
    } else {
      enable_row(4, true);
      enable_row(5, true);
      enable_row(6, false);
      // Slot 2 is ice. It is cleared for all seasons, while calm and storms keep their values and
      // stay editable.
      for (std::int32_t s = 1; s <= 8; ++s) weather.secondary_seasonal_array()->item(s)->put(0, 2);
      edits_[5]->set_box_text("0");
    }
  } catch (...) {
    fail("show_previously_entered_info");
  }
}

void WEATHER_ZONE_DIALOG::notify(plat::Window& control, int) {
  try {
    if (!campaign_) return;
    auto& zones = *campaign_->weather_zone_list();
    if (&control == combo_.get()) {
      if (combo_->cur_sel() < 0) return;
      // Must be stored before the display is refreshed, which applies the rules of the climate it
      // finds in the zone.
      current_weather_->set_zone(combo_->cur_sel());
      show_previously_entered_info();
    } else if (&control == list1_.get() || &control == list2_.get()) {
      if (static_cast<plat::ListBox&>(control).cur_sel() >= 0) show_previously_entered_info();
    } else if (&control == list3_.get()) {
      if (list3_->cur_sel() < 0) return;
      // From now on the working object is the campaign's own, so later edits change the listed
      // zone directly.
      current_weather_ = zones.i_th(list3_->cur_sel() + 1);
      show_previously_entered_info();
    } else if (&control == button1_.get()) {
      // A listed zone has been edited in place; a new one is added.
      if (list3_->cur_sel() < 0) zones.extend(deep_twin(current_weather_));
      new_weather();
      // Also brings renamed zones up to date: typing a name changes the zone at once, but its row
      // keeps the old text until the list is rebuilt.
      set_zone_list();
      show_previously_entered_info();
    } else if (&control == button2_.get()) {
      if (list3_->cur_sel() < 0) return;
      // The zones behind it move up one number; the weather map is left as
      // it is and repaired by the caller.
      zones.go_i_th(list3_->cur_sel() + 1);
      zones.remove();
      new_weather();
      set_zone_list();
      show_previously_entered_info();
    } else if (&control == edit7_.get()) {
      current_weather_->set_name(edit7_->text());
    } else {
      for (std::int32_t n = 1; n <= 6; ++n) {
        if (&control != edits_[static_cast<std::size_t>(n - 1)].get()) continue;
        const auto value = integer_of(edits_[static_cast<std::size_t>(n - 1)]->text());
        // An empty or half-typed field leaves the stored number and the bar as they were.
        if (!value) return;
        if (n <= 3) {
          current_weather_->primary_seasonal_array()->item(list1_->cur_sel() + 1)->put(*value, n - 1);
        } else {
          // Rows 4 to 6 become slots 0 to 2, so row 5, storms, goes to slot 1.
          current_weather_->secondary_seasonal_array()->item(list2_->cur_sel() + 1)->put(*value, n - 4);
        }
        // Bars have to follow typed numbers too, because the arrow handler adds up bar positions
        // and not texts.
        bars_[static_cast<std::size_t>(n - 1)]->set_position(*value);
      }
    }
  } catch (...) {
    fail("notify");
  }
}

void WEATHER_ZONE_DIALOG::on_vertical_scroll_control(int code, std::int32_t, plat::ScrollBar& bar) {
  try {
    for (std::size_t n = 0; n < 6; ++n) {
      if (&bar != bars_[n].get()) continue;
      // Steps of 5; a group's up arrows stop once its values total 100.
      const std::size_t group = n < 3 ? 0 : 3;
      std::int32_t total = 0;
      for (std::size_t k = group; k < group + 3; ++k) total += bars_[k]->position();
      // Code 1 lowers and code 0 raises. The total was taken before the step: 50, 30 and 15 make
      // 95, so one more step up gives 100 and the next click changes nothing.
      if (code == 1 && bar.min() < bar.position()) bar.set_position(bar.position() - 5);
      if (code == 0 && bar.position() < bar.max() && total < 100) bar.set_position(bar.position() + 5);
      // The zone itself is not touched here; the number is stored when the edit reaches notify.
      edits_[n]->set_box_text(std::to_string(bar.position()));
    }
  } catch (...) {
    fail("on_vertical_scroll_control");
  }
}

}  // namespace qv7::editor
