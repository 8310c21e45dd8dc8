/*
 * Builds the dialog's controls and fills its lists from the campaign. setup_dialog creates the
 * controls, takes the campaign from the parent window, sets the date controls from the campaign's
 * dates, and then selects a country row and a type row and notifies itself of each, which loads
 * the remaining lists. The list fillers work on state shared with the event code: the current
 * country, its production list and name_data_list_, which ties a name row to its place in the
 * country's data. Rows stand for ids or queue places by position, so the order of insertion must
 * match what the event code computes from a selected row.
 */
#include "editor/dialogs/country/production_queue_dialog.hpp"

#include <cmath>

#include "common/core/date.hpp"
#include "common/core/failure.hpp"
#include "common/core/linked_list.hpp"
#include "common/core/numeric.hpp"
#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "common/model/country.hpp"
#include "common/model/hq_struct.hpp"
#include "common/model/production_struct.hpp"
#include "common/model/unit.hpp"
#include "common/model/unit_build_struct.hpp"
#include "common/model/unit_id_constants.hpp"
#include "common/store/object_store.hpp"
#include "editor/dialogs/country/country_data_dialog.hpp"
#include "editor/dialogs/base/dialog_names.hpp"
#include "editor/display/composite_editor_window.hpp"
#include "platform/ui/combo_box.hpp"
#include "platform/ui/controls.hpp"
#include "platform/ui/dialog_controls.hpp"
#include "platform/ui/edit_box.hpp"
#include "platform/ui/group_box.hpp"
#include "platform/ui/number_edit.hpp"
#include "platform/ui/scroll_bar.hpp"
#include "platform/ui/static_text.hpp"
#include "platform/win/system_metrics.hpp"

namespace qv7::editor {

namespace {
using U = UNIT_ID_CONSTANTS;
}  // namespace

void PRODUCTION_QUEUE_DIALOG::make(COUNTRY_DATA_DIALOG& parent) {
  make_subdialog(parent, 133, "Production Queue", 550, 338, "production_queue_dialog");
}

// A null entry becomes an exception here, so callers use the reference without a check.
// prepare_unit and write_country_status have no handler of their own and pass the exception up to
// the catch in notify.
COUNTRY& PRODUCTION_QUEUE_DIALOG::country(std::int32_t id) const {
  const ref<COUNTRY>& c = campaign_->country_array()->item(id);
  if (!c) throw FAILURE("Void target");
  return *c;
}

ref<ARRAY<std::string>> PRODUCTION_QUEUE_DIALOG::country_names() { return main_window().country_names(); }
ref<ARRAY<std::string>> PRODUCTION_QUEUE_DIALOG::unit_names() { return main_window().unit_names(); }
ref<ARRAY<std::string>> PRODUCTION_QUEUE_DIALOG::political_alignment_names() {
  return main_window().political_alignment_names();
}
ref<ARRAY<std::string>> PRODUCTION_QUEUE_DIALOG::month_names() { return editor::month_names(main_window()); }
ref<ARRAY<std::string>> PRODUCTION_QUEUE_DIALOG::research_names() { return editor::research_names(main_window()); }

// Creates the controls in a fixed order on which the rest of the dialog depends, because edits,
// bars and level labels are later found by their place in the vectors and not by control id. The
// vectors are emptied first: otherwise a second call would append behind the old controls, and
// production_queue_edit(1) would still return an old one.
void PRODUCTION_QUEUE_DIALOG::make_controls() {
  COMPOSITE_EDITOR_WINDOW& w = main_window();
  group_boxes_.clear();
  labels_.clear();
  edits_.clear();
  bars_.clear();
  level_labels_.clear();
  auto group = [&](int id, std::int32_t x, std::int32_t y, std::int32_t cx, std::int32_t cy, const char* key) {
    group_boxes_.push_back(std::make_unique<plat::GroupBox>());
    group_boxes_.back()->create_control(*this, id, control_rect(x, y, cx, cy), w.localized_text(key));
  };
  auto label = [&](int id, std::int32_t x, std::int32_t y, std::int32_t cx, std::int32_t cy, const char* key) {
    labels_.push_back(std::make_unique<plat::StaticText>());
    labels_.back()->create_control(*this, id, control_rect(x, y, cx, cy), w.localized_text(key));
  };
  // Every field takes digits only; the day and the year take typing, the
  // unit's values change only through their arrows.
  auto row = [&](int edit_id, int bar_id, std::int32_t x, std::int32_t y) {
    auto edit = std::make_unique<plat::NumberEdit>();
    edit->create_number_edit(*this, control_rect(x, y, 24, 12), edit_id, true, edit_id != 1809 && edit_id != 1810);
    edits_.push_back(std::move(edit));
    bars_.push_back(std::make_unique<plat::ScrollBar>());
    // The bar starts where the 24 units of its edit end, so the two look like one spinner. Edit
    // and bar are pushed together and so share one index.
    bars_.back()->create_bar(*this, bar_id, control_rect(x + 24, y, 12, 12));
  };
  auto row_label = [&](int id, std::int32_t y, const char* key) {
    level_labels_.push_back(std::make_unique<plat::StaticText>());
    level_labels_.back()->create_control(*this, id, control_rect(198, y, 114, 18), w.localized_text(key));
  };

  group(1793, 12, 6, 126, 300, "#PRODUCTION_QUEUE_TEXT_1=");
  group(1794, 144, 6, 180, 300, "#PRODUCTION_QUEUE_TEXT_2=");
  group(1795, 330, 6, 210, 300, "#PRODUCTION_QUEUE_TEXT_3=");
  production_queue_list1_ = std::make_unique<plat::ListBox>();
  production_queue_list1_->create_control(*this, 1803, control_rect(24, 24, 102, 273));
  production_queue_static11_ = std::make_unique<plat::StaticText>();
  production_queue_static11_->create_control(*this, 1820, control_rect(12, 312, 108, 8));
  label(1796, 157, 41, 101, 8, "#PRODUCTION_QUEUE_TEXT_4=");
  production_queue_list2_ = std::make_unique<plat::ListBox>();
  production_queue_list2_->create_control(*this, 1804, control_rect(156, 52, 155, 80));
  // The order of these calls, not the place on screen, sets the numbers: 1806 becomes edit 1 and
  // 1850 becomes edit 6, although strength is drawn above the level rows. Swapping two calls would
  // silently tie a bar to the wrong value.
  row(1806, 1811, 156, 186);
  row(1807, 1812, 156, 202);
  row(1808, 1813, 156, 220);
  row(1809, 1814, 156, 259);
  row(1810, 1815, 276, 259);
  row(1850, 1848, 156, 144);
  row(1851, 1849, 156, 162);
  // These labels have an index of their own, 0 to 2 for the level rows, 3 for strength and 4 for
  // experience. Day and year have no entry here, so a label index equals the edit's index only for
  // the first three rows.
  row_label(1797, 186, "#PRODUCTION_QUEUE_TEXT_5=");
  row_label(1798, 202, "#PRODUCTION_QUEUE_TEXT_6=");
  row_label(1799, 220, "#PRODUCTION_QUEUE_TEXT_7=");
  row_label(1852, 144, "#PRODUCTION_QUEUE_TEXT_11=");
  row_label(1853, 162, "#PRODUCTION_QUEUE_TEXT_12=");
  label(1800, 156, 246, 36, 8, "#PRODUCTION_QUEUE_TEXT_8=");
  label(1801, 198, 246, 66, 8, "#PRODUCTION_QUEUE_TEXT_9=");
  label(1802, 276, 246, 42, 8, "#PRODUCTION_QUEUE_TEXT_10=");
  production_queue_combo2_ = std::make_unique<plat::ComboBox>();
  production_queue_combo2_->create_control(*this, 1817, control_rect(198, 260, 72, 120));
  production_queue_button1_ = std::make_unique<plat::PushButton>();
  production_queue_button1_->create_control(*this, 1818, control_rect(156, 282, 156, 16),
                                            w.localized_text("#COUNTRY_DATA_TEXT_31="));
  production_queue_list3_ = std::make_unique<plat::MultiListBox>();
  production_queue_list3_->create_control(*this, 1805, control_rect(342, 24, 186, 252));
  production_queue_button2_ = std::make_unique<plat::PushButton>();
  production_queue_button2_->create_control(*this, 1819, control_rect(342, 282, 186, 16),
                                            w.localized_text("#UNIT_BUILD_TEXT_9="));
  id_ok_ = std::make_unique<plat::PushButton>();
  id_ok_->create_control(*this, 1, control_rect(490, 315, 50, 14), w.localized_text("#OK="));
  // The unit type combo comes last so that its open list lies above the
  // controls below it.
  production_queue_combo1_ = std::make_unique<plat::ComboBox>();
  production_queue_combo1_->create_control(*this, 1816, control_rect(156, 22, 156, 131));
  // With a page of 1 a Windows scroll bar can reach its full maximum; a larger page would hold the
  // position below it.
  for (std::size_t k = 0; k < 7; ++k) bars_[k]->set_page(1);
  // No unit is prepared yet, so the five value rows start hidden and prepare_unit brings back the
  // ones that apply. Day and year stay visible.
  hide_value_controls(true);
}

// The order matters: controls exist before anything is put into them, campaign_ is set before
// country() can be called, and the date and its ranges are ready before the first notification.
void PRODUCTION_QUEUE_DIALOG::setup_dialog() {
  try {
    COMPOSITE_EDITOR_WINDOW& w = main_window();
    set_caption(w.localized_text("#PRODUCTION_QUEUE="));
    make_controls();
    const plat::Point size = pixel_size();
    // Centres the dialog on the primary screen. On a screen 1920 pixels wide, a dialog 800 wide
    // gets x = 960 - 400 = 560.
    move(plat::get_system_metrics(plat::SM_CXSCREEN) / 2 - size.x / 2,
         plat::get_system_metrics(plat::SM_CYSCREEN) / 2 - size.y / 2, size.x, size.y, true);
    campaign_ = parent_window_->campaign();
    if (!campaign_) throw FAILURE("Void target");
    set_month_combo();
    const DATE& start = *campaign_->date();
    plat::ScrollBar& day = production_queue_scrollbar(4);
    // The day range follows the month on show, and fit_day resets it whenever the month or year
    // changes. For a start in April it is 1 to 30.
    day.set_range(1, DATE::days_in_month(start.month(), start.year()));
    day.set_page(1);
    day.set_position(start.day());
    plat::ScrollBar& year = production_queue_scrollbar(5);
    // Deliveries can be dated only from the campaign's current year to the year in which it ends;
    // year_typed ignores anything outside this range.
    year.set_range(start.year(), campaign_->end_date()->year());
    year.set_page(1);
    year.set_position(start.year());
    // A copy of its own, because the date controls change production_date_ in place and would
    // otherwise move the campaign's date. It must exist before the day and year edits get their
    // text, since day_typed and year_typed dereference it.
    production_date_ = std::make_shared<DATE>(start);
    set_country_list();
    // Opens on the row selected in the parent's country list. Setting a list selection from code
    // sends no notification in Windows, so the next line calls notify itself to load that country.
    production_queue_list1_->set_cur_sel(parent_window_->country_list_selection());
    notify(*production_queue_list1_, 0);
    // On a new dialog last_selected_unit_ is already 0, so this notification returns at once; the
    // country's notification has by then filled the names. If another type was remembered, it
    // switches the names and the unit to type 0.
    production_queue_combo1_->set_cur_sel(0);
    notify(*production_queue_combo1_, 0);
    production_queue_edit(4).set_box_text(std::to_string(start.day()));
    // Combo rows count from 0 and months from 1, so March, month 3, is row 2.
    production_queue_combo2_->set_cur_sel(start.month() - 1);
    production_queue_edit(5).set_box_text(std::to_string(start.year()));
  } catch (...) {
    main_window().rescue("production_queue_dialog: setup_dialog");
  }
}

// Lists ids 1 to 45 without 7, which gives 44 rows. Rows 0 to 5 hold ids 1 to 6, and from row 6 on
// the id is the row plus 2. notify turns rows back into ids by this layout, so both must change
// together.
void PRODUCTION_QUEUE_DIALOG::set_country_list() {
  try {
    const auto names = country_names();
    for (std::int32_t id = 1; id <= 45; ++id) {
      if (id != 7) production_queue_list1_->insert_string(-1, names->item(id));
    }
  } catch (...) {
    main_window().rescue("production_queue_dialog: set_country_list");
  }
}

void PRODUCTION_QUEUE_DIALOG::set_month_combo() {
  try {
    const auto names = month_names();
    // Inserting at -1 appends without sorting, which keeps month m in row m - 1. month_chosen
    // relies on this.
    for (std::int32_t m = 1; m <= 12; ++m) production_queue_combo2_->insert_string(-1, names->item(m));
  } catch (...) {
    main_window().rescue("production_queue_dialog: set_month_combo");
  }
}

// Shows the 13 unit types with the number each can still be built, which is the country's limit
// less the units the game counts. With a limit of 10 and 7 units the row ends in "(3)", with a
// limit of 2 and 3 units in "(-1)". The row number is the type id.
void PRODUCTION_QUEUE_DIALOG::set_unit_list() {
  try {
    // Clearing the combo also drops its selection, so both callers select a type again afterwards.
    production_queue_combo1_->reset_content();
    const auto names = unit_names();
    const UNIT_BUILD_STRUCT& build = *country(current_country_).unit_build_info();
    for (std::int32_t type = 0; type <= 12; ++type) {
      // Builds left may be zero or negative; they are shown as they are.
      const std::int32_t left = E::decode_integer(build.limit_array()->item(type)) -
                                main_window().game()->number_of_unit_type(current_country_, type);
      production_queue_combo1_->insert_string(-1, names->item(type) + " (" + std::to_string(left) + ")");
    }
  } catch (...) {
    main_window().rescue("production_queue_dialog: set_unit_list");
  }
}

// Lists the names of the chosen type that no unit of the country bears yet. As used names are
// skipped, a row is not the name's place in the country's data. With names 1 to 4 and the second
// in use, name_data_list_ holds 1, 3, 4, and row 1 stands for name 3.
void PRODUCTION_QUEUE_DIALOG::set_name_list() {
  try {
    production_queue_list2_->reset_content();
    name_data_list_.clear();
    const std::int32_t type = production_queue_combo1_->cur_sel();
    // Without a chosen type both the list and its index stay empty, which prepare_unit reads as no
    // name.
    if (type < 0) return;
    const UNIT_BUILD_STRUCT& build = *country(current_country_).unit_build_info();
    GAME& game = *main_window().game();
    // Headquarters come from a list of their own, where a name carries a rating. The rating is
    // shown in brackets, and prepare_unit fetches it again through the stored index.
    if (type == U::hq_id) {
      const auto& hqs = *build.hq_list();
      for (std::int32_t i = 1; i <= hqs.count(); ++i) {
        const HQ_STRUCT& hq = *hqs.i_th(i);
        const std::string name = E::decode_string(hq.name().value_or(""));
        if (game.has_unit_name(current_country_, 0, name)) continue;
        production_queue_list2_->insert_string(-1, name + "(" + std::to_string(E::decode_integer(hq.rating())) + ")");
        // Pushed only together with an inserted row; otherwise later rows would point at the wrong
        // name.
        name_data_list_.push_back(i);
      }
      return;
    }
    const auto& names = *build.name_array()->item(type);
    for (std::int32_t i = 1; i <= names.count(); ++i) {
      const std::string name = E::decode_string(names.i_th(i));
      if (game.has_unit_name(current_country_, type, name)) continue;
      production_queue_list2_->insert_string(-1, name);
      name_data_list_.push_back(i);
    }
  } catch (...) {
    main_window().rescue("production_queue_dialog: set_name_list");
  }
}

// Writes one row for each queue entry in queue order, so row r is entry r + 1. remove_units
// depends on this, so the rows must not be sorted or filtered.
void PRODUCTION_QUEUE_DIALOG::set_production_list() {
  try {
    production_queue_list3_->reset_content();
    const auto units = unit_names();
    const auto months = month_names();
    for (const ref<PRODUCTION_STRUCT>& entry : *current_production_list_) {
      // A setting of 1 puts the day first, as in "5. June 1941"; any other value gives "June 5,
      // 1941".
      const bool day_first = truncate_to_int(main_window().setting_value("#INTERNATIONAL_DATE_FORMAT=")) == 1;
      const UNIT& u = *entry->unit();
      std::string line = units->item(u.id()) + " (" + std::to_string(u.strength()) + "," +
                         format_g(static_cast<double>(u.experience())) + ")" + " (" + std::to_string(u.level()) +
                         "," + std::to_string(u.auxilary_level_1()) + "," + std::to_string(u.auxilary_level_2()) +
                         ")";
      if (!u.name().empty()) line += " (" + u.name() + ")";
      const DATE& d = *entry->date();
      const std::string month = months->item(d.month());
      line += " -> " + (day_first ? std::to_string(d.day()) + ". " + month + " " + std::to_string(d.year())
                                  : month + " " + std::to_string(d.day()) + ", " + std::to_string(d.year()));
      production_queue_list3_->insert_string(-1, line);
    }
  } catch (...) {
    main_window().rescue("production_queue_dialog: set_production_list");
  }
}

}  // namespace qv7::editor
