/*
 * Edits a campaign's dates, first side, centre position, description and scenario flag directly in
 * the campaign object. Six number edits are each paired by index with a scroll bar, whose range
 * decides which typed values are accepted. An arrow click moves the bar and sets the edit's text;
 * that text change runs notify, which stores the value through value_typed, so arrows and typing
 * share one path. Changes of month or year also pull the day back into the month. Ranges therefore
 * have to be set before any value is shown.
 */
#include "editor/dialogs/campaign/campaign_data_dialog.hpp"

#include <algorithm>

#include "common/core/date.hpp"
#include "common/core/failure.hpp"
#include "common/core/once.hpp"
#include "common/model/campaign.hpp"
#include "common/model/map_position.hpp"
#include "editor/dialogs/campaign/advanced_dialog.hpp"
#include "editor/dialogs/base/dialog_support.hpp"
#include "editor/display/composite_editor_window.hpp"
#include "platform/ui/combo_box.hpp"
#include "platform/ui/controls.hpp"
#include "platform/ui/group_box.hpp"
#include "platform/ui/number_edit.hpp"
#include "platform/ui/radio_button.hpp"
#include "platform/ui/scroll_bar.hpp"
#include "platform/ui/static_text.hpp"

namespace qv7::editor {

namespace {

// In calendar order, since the combos' selection index plus one is used as the month number.
constexpr const char* month_keys[12] = {"#JANUARY=", "#FEBRUARY=", "#MARCH=",     "#APRIL=",   "#MAY=",      "#JUNE=",
                                        "#JULY=",    "#AUGUST=",   "#SEPTEMBER=", "#OCTOBER=", "#NOVEMBER=", "#DECEMBER="};

}  // namespace

// Defined here, where the control headers are included: the unique_ptr members need complete types
// for their deletion.
CAMPAIGN_DATA_DIALOG::CAMPAIGN_DATA_DIALOG() = default;
CAMPAIGN_DATA_DIALOG::~CAMPAIGN_DATA_DIALOG() = default;

// The static belongs to the function and not to the object, so one advanced dialog is kept, and
// its parent is the dialog on which the first call was made. That parent is also where it finds
// the campaign.
ADVANCED_DIALOG& CAMPAIGN_DATA_DIALOG::advanced_dialog() {
  static ONCE<std::shared_ptr<ADVANCED_DIALOG>> once;
  auto dialog = once.get([this] {
    auto made = std::make_shared<ADVANCED_DIALOG>();
    made->make(*this);
    return made;
  });
  // Thrown to the caller; when the Advanced button led here, notify catches it.
  if (!dialog) throw FAILURE("Void target");
  return *dialog;
}

// Only builds the controls, with creation texts that setup_dialog replaces. It reads nothing from
// the campaign, so it can run before campaign_ is set.
void CAMPAIGN_DATA_DIALOG::create_controls() {
  struct Group {
    int id;
    std::int32_t x, y, w, h;
  };
  static constexpr Group groups[5] = {{1090, 12, 6, 180, 48},
                                      {1094, 204, 6, 180, 48},
                                      {1098, 12, 126, 372, 60},
                                      {1099, 12, 66, 96, 48},
                                      {1785, 120, 66, 264, 48}};
  for (std::size_t k = 0; k < 5; ++k) {
    groups_[k] = std::make_unique<plat::GroupBox>();
    groups_[k]->create_control(*this, groups[k].id, at(groups[k].x, groups[k].y, groups[k].w, groups[k].h), "");
  }
  // The index n means the same value in these arrays, in edits_ and bars_, in the ranges and
  // positions of setup_dialog and in stored_value: start day, start year, end day, end year,
  // centre x, centre y. Reordering one means reordering them all.
  static constexpr int edit_ids[6] = {1100, 1101, 1102, 1103, 1104, 1786};
  static constexpr int bar_ids[6] = {1105, 1106, 1107, 1108, 1787, 1790};
  static constexpr int edit_x[6] = {24, 144, 216, 336, 192, 270};
  for (std::size_t n = 0; n < 6; ++n) {
    // The first four edits form the date row at y = 30, the two coordinates the row at y = 90.
    // Each bar adjoins its edit, which is 24 wide: for n = 4 the edit starts at x = 192 and the
    // bar at 216.
    const std::int32_t y = n < 4 ? 30 : 90;
    edits_[n] = std::make_unique<plat::NumberEdit>();
    edits_[n]->create_number_edit(*this, at(edit_x[n], y, 24, 12), edit_ids[n], true, false);
    bars_[n] = std::make_unique<plat::ScrollBar>();
    bars_[n]->create_bar(*this, bar_ids[n], at(edit_x[n] + 24, y, 12, 12));
  }
  radio1_ = std::make_unique<plat::RadioButton>();
  radio1_->create_control(*this, 1111, at(36, 84, 60, 8), "Axis");
  radio2_ = std::make_unique<plat::RadioButton>();
  radio2_->create_control(*this, 1112, at(36, 96, 60, 8), "Allies");
  radio1_->join(*radio2_);
  edit7_ = std::make_unique<plat::EditBox>();
  edit7_->create_control(*this, at(24, 144, 348, 12), 1789, true);
  check_ = std::make_unique<plat::CheckBox>();
  check_->create_control(*this, 1897, at(24, 168, 108, 8), "Scenario?");
  static constexpr Group labels[8] = {{1091, 24, 18, 40, 8},  {1092, 66, 18, 60, 8},  {1093, 144, 18, 40, 8},
                                      {1095, 216, 18, 40, 8}, {1096, 258, 18, 60, 8}, {1097, 336, 18, 40, 8},
                                      {1788, 180, 90, 12, 8}, {1791, 258, 90, 12, 8}};
  for (std::size_t k = 0; k < 8; ++k) {
    labels_[k] = std::make_unique<plat::StaticText>();
    labels_[k]->create_control(*this, labels[k].id, at(labels[k].x, labels[k].y, labels[k].w, labels[k].h), "");
  }
  id_ok_ = std::make_unique<plat::PushButton>();
  id_ok_->create_control(*this, 1, at(336, 198, 50, 14), "OK");
  button1_ = std::make_unique<plat::PushButton>();
  button1_->create_control(*this, 1844, at(276, 198, 55, 14), "Advanced");
  // The month combos last, so that their open lists lie above the rest.
  combo1_ = std::make_unique<plat::ComboBox>();
  combo1_->create_control(*this, 1109, at(66, 30, 72, 120));
  combo2_ = std::make_unique<plat::ComboBox>();
  combo2_->create_control(*this, 1110, at(258, 30, 72, 120));
}

// The order of the steps counts. The controls come first, then the campaign, then the lists and
// ranges, and the values last, because showing a value runs notify, which needs the campaign and
// checks the value against its bar's range.
void CAMPAIGN_DATA_DIALOG::setup_dialog() {
  try {
    create_controls();
    set_caption(text("#CAMPAIGN_DATA="));
    groups_[0]->set_text(text("#CAMPAIGN_DATA_TEXT_1="));
    groups_[1]->set_text(text("#CAMPAIGN_DATA_TEXT_5="));
    groups_[2]->set_text(text("#CAMPAIGN_DATA_TEXT_9="));
    groups_[3]->set_text(text("#CAMPAIGN_DATA_TEXT_6="));
    groups_[4]->set_text(text("#CAMPAIGN_DATA_TEXT_10="));
    // The labels of the start and end dates share three texts: k = 0 to 5 gives the numbers 2, 3,
    // 4, 2, 3, 4.
    for (std::size_t k = 0; k < 6; ++k) labels_[k]->set_text(text("#CAMPAIGN_DATA_TEXT_" + std::to_string(2 + k % 3) + "="));
    labels_[6]->set_text(text("#CAMPAIGN_DATA_TEXT_11="));
    labels_[7]->set_text(text("#CAMPAIGN_DATA_TEXT_12="));
    radio1_->set_text(text("#CAMPAIGN_DATA_TEXT_7="));
    radio2_->set_text(text("#CAMPAIGN_DATA_TEXT_8="));
    check_->set_text(text("#CAMPAIGN_DATA_TEXT_13="));
    id_ok_->set_text(text("#OK="));
    button1_->set_text(text("#CAMPAIGN_DATA_TEXT_14="));
    center_on_screen();

    campaign_ = &edited_campaign();
    // Keeps a reference to the object itself, not a copy of its coordinates. It keeps its values
    // because value_typed puts a new object into the campaign instead of changing this one.
    old_center_position_ = campaign_->center_position();
    set_month_combos();
    const DATE& start = *campaign_->date();
    const DATE& end = *campaign_->end_date();
    // Inclusive limits, in the order of the edits. The upper limit of a day depends on month and
    // year, 29 for February 1940 but 28 for February 1939, so it is set again whenever one of them
    // changes. Coordinates count from 0: a map 100 wide allows 0 to 99.
    const std::int32_t ranges[6][2] = {{1, DATE::days_in_month(start.month(), start.year())},
                                       {0, 9999},
                                       {1, DATE::days_in_month(end.month(), end.year())},
                                       {0, 9999},
                                       {0, editor_window().map_width() - 1},
                                       {0, editor_window().map_height() - 1}};
    const std::int32_t positions[6] = {start.day(), start.year(), end.day(), end.year(),
                                       campaign_->center_position()->x(), campaign_->center_position()->y()};
    for (std::size_t n = 0; n < 6; ++n) {
      bars_[n]->set_range(ranges[n][0], ranges[n][1]);
      bars_[n]->set_page(1);
      bars_[n]->set_position(positions[n]);
    }
    show_previously_entered_info();
  } catch (...) {
    fail("setup_dialog");
  }
}

// Appends the names in calendar order to both lists, so January has index 0 and December 11.
void CAMPAIGN_DATA_DIALOG::set_month_combos() {
  try {
    for (const char* key : month_keys) {
      combo1_->insert_string(-1, text(key));
      combo2_->insert_string(-1, text(key));
    }
  } catch (...) {
    fail("set_month_combos");
  }
}

void CAMPAIGN_DATA_DIALOG::show_previously_entered_info() {
  try {
    // Each text set runs notify, which stores the shown value back.
    const DATE& start = *campaign_->date();
    const DATE& end = *campaign_->end_date();
    // Holding the reference matters: setting the x edit can make notify replace the campaign's
    // centre object, and y is still read from this one afterwards.
    const ref<MAP_POSITION> centre = campaign_->center_position();
    edits_[0]->set_box_text(std::to_string(start.day()));
    edits_[1]->set_box_text(std::to_string(start.year()));
    edits_[2]->set_box_text(std::to_string(end.day()));
    edits_[3]->set_box_text(std::to_string(end.year()));
    edits_[4]->set_box_text(std::to_string(centre->x()));
    edits_[5]->set_box_text(std::to_string(centre->y()));
    // The list counts from 0 and the months from 1; month_chosen adds the one again.
    combo1_->set_cur_sel(start.month() - 1);
    combo2_->set_cur_sel(end.month() - 1);
    // Typing stops at 90 characters; a longer stored text is shown whole.
    edit7_->set_limit_text(std::max<std::int32_t>(90, static_cast<std::int32_t>(campaign_->description().size())));
    edit7_->set_box_text(campaign_->description());
    // The two buttons show one flag and its negation, so exactly one is set.
    radio1_->set_check(campaign_->axis_turn());
    radio2_->set_check(!campaign_->axis_turn());
    check_->set_check(campaign_->scenario());
  } catch (...) {
    fail("show_previously_entered_info");
  }
}

// Expects the date to hold its new year already. For 29 February 1940 with 1939 typed, value_typed
// has stored day 28; here the bar still stands at 29, above 28, so bar and edit move to 28 and the
// range becomes 1 to 28. A day that fits leaves only the range to be set, which may also grow, as
// from 28 to 29.
void CAMPAIGN_DATA_DIALOG::limit_day(DATE& date, int day_row) {
  plat::ScrollBar& day_bar = *bars_[static_cast<std::size_t>(day_row)];
  const std::int32_t days = DATE::days_in_month(date.month(), date.year());
  if (day_bar.position() > days) {
    // The bar is lowered before its range shrinks, so its position lies within the new range from
    // the start.
    day_bar.set_position(days);
    edits_[static_cast<std::size_t>(day_row)]->set_box_text(std::to_string(days));
  }
  day_bar.set_range(1, days);
}

// Works with the chosen month before the date holds it. From 31 January to April: days is 30, so
// bar and edit go to 30, and the edit's notification stores 30 January; only then does set_date
// make it 30 April. Storing the month first would ask for 31 April.
void CAMPAIGN_DATA_DIALOG::month_chosen(plat::ComboBox& combo, DATE& date, int day_row) {
  // The caller has ruled out an empty selection, which is negative, so the month is at least 1.
  const std::int32_t month = combo.cur_sel() + 1;
  plat::ScrollBar& day_bar = *bars_[static_cast<std::size_t>(day_row)];
  const std::int32_t days = DATE::days_in_month(month, date.year());
  if (days < day_bar.position()) {
    day_bar.set_position(days);
    edits_[static_cast<std::size_t>(day_row)]->set_box_text(std::to_string(days));
  }
  day_bar.set_range(1, days);
  // The day is read from the date again here, after the edit above may have lowered it.
  date.set_date(date.year(), month, date.day());
}

// Stores an accepted value in the campaign and brings the bar into line. n runs from 1 to 6, and
// notify has already checked the value against the bar's range.
void CAMPAIGN_DATA_DIALOG::value_typed(int n, std::int32_t value) {
  DATE& start = *campaign_->date();
  DATE& end = *campaign_->end_date();
  const ref<MAP_POSITION> centre = campaign_->center_position();
  // A new object for each change: writing into the existing one would also alter
  // old_center_position_, which may refer to it.
  auto new_centre = [&](std::int32_t x, std::int32_t y) {
    auto position = std::make_shared<MAP_POSITION>();
    position->make(x, y);
    campaign_->set_center_position(position);
  };
  switch (n) {
    case 1: start.set_date(start.year(), start.month(), value); break;
    // Year and day go in with one call, the day cut to the month's length in the new year: 29
    // February 1940 with 1941 typed is stored as 28 February 1941, never as a 29th in between.
    case 2: start.set_date(value, start.month(), std::min(start.day(), DATE::days_in_month(start.month(), value))); break;
    case 3: end.set_date(end.year(), end.month(), value); break;
    case 4: end.set_date(value, end.month(), std::min(end.day(), DATE::days_in_month(end.month(), value))); break;
    case 5: new_centre(value, centre->y()); break;
    case 6: new_centre(centre->x(), value); break;
    default: break;
  }
  // The next arrow click then steps on from the typed value and not from the one before it.
  bars_[static_cast<std::size_t>(n - 1)]->set_position(value);
  // A typed year holds 29 February within the month as the arrows do.
  if (n == 2) limit_day(start, 0);
  if (n == 4) limit_day(end, 2);
}

// Reads the campaign and not the bar, so it also gives a value that lies outside the bar's range.
// n is not checked and must be 1 to 6.
std::int32_t CAMPAIGN_DATA_DIALOG::stored_value(int n) const {
  const DATE& start = *campaign_->date();
  const DATE& end = *campaign_->end_date();
  const MAP_POSITION& centre = *campaign_->center_position();
  const std::int32_t values[6] = {start.day(), start.year(), end.day(), end.year(), centre.x(), centre.y()};
  return values[n - 1];
}

// Finds the sender by its address and stores its new state at once. Text set by the dialog's own
// code arrives here just like typing, and the arrows and the day corrections rely on that.
void CAMPAIGN_DATA_DIALOG::notify(plat::Window& control, int) {
  try {
    if (!campaign_) return;
    if (&control == combo1_.get()) {
      // A negative selection means that no month is chosen; it would become month 0 or less.
      if (combo1_->cur_sel() >= 0) month_chosen(*combo1_, *campaign_->date(), 0);
    } else if (&control == combo2_.get()) {
      if (combo2_->cur_sel() >= 0) month_chosen(*combo2_, *campaign_->end_date(), 2);
    } else if (&control == edit7_.get()) {
      campaign_->set_description(edit7_->text());
    } else if (&control == radio1_.get()) {
      // The two flags are set together, so the side to move and the side that started stay the
      // same after a choice here.
      campaign_->set_axis_turn(true);
      campaign_->set_axis_started(true);
    } else if (&control == radio2_.get()) {
      campaign_->set_axis_turn(false);
      campaign_->set_axis_started(false);
    } else if (&control == button1_.get()) {
      // The advanced dialog writes into the same campaign object, so there is nothing to carry
      // over when it closes.
      advanced_dialog().run_modal();
    } else if (&control == check_.get()) {
      campaign_->set_scenario(check_->is_checked());
    } else {
      for (int n = 1; n <= 6; ++n) {
        // At most one edit matches. Nothing is taken from it while showing_stored_value() is true.
        if (&control != edits_[static_cast<std::size_t>(n - 1)].get() || showing_stored_value()) continue;
        const plat::ScrollBar& bar = *bars_[static_cast<std::size_t>(n - 1)];
        plat::NumberEdit& edit = *edits_[static_cast<std::size_t>(n - 1)];
        const auto value = integer_of(edit.text());
        // The range is the current one, so with April chosen a typed 31 fails against 1 to 30 and
        // the stored day stays. Text that yields no number goes the same way.
        if (value && *value >= bar.min() && *value <= bar.max()) {
          value_typed(n, *value);
        } else {
          // The campaign's own value: one stored outside the bar's range
          // (a centre left off a smaller map) is shown as it is.
          show_stored_above_range(edit, bar.max(), stored_value(n));
        }
      }
    }
  } catch (...) {
    fail("notify");
  }
}

// Moves the bar and passes the result on as text: setting the edit runs notify, which does the
// storing. The position argument is ignored, since the bar is asked for it after the step.
void CAMPAIGN_DATA_DIALOG::on_vertical_scroll_control(int code, std::int32_t, plat::ScrollBar& bar) {
  try {
    for (std::size_t n = 0; n < 6; ++n) {
      if (&bar != bars_[n].get()) continue;
      step(bar, code);
      // The day is held within the month of the year now shown, before the
      // year's edit stores the new year.
      if (n == 1 || n == 3) {
        // Rows 1 and 3 are the years, and the day of the same date lies one row before. The date
        // still has its old year here, so the new one is read from the bar.
        const DATE& date = n == 1 ? *campaign_->date() : *campaign_->end_date();
        plat::ScrollBar& day_bar = *bars_[n - 1];
        const std::int32_t days = DATE::days_in_month(date.month(), bar.position());
        // Stepping 29 February 1940 on to 1941 gives 28 days: the day edit stores 28 February 1940
        // first, and the year edit below then stores 1941 with a day that already fits.
        if (day_bar.position() > days) {
          day_bar.set_position(days);
          edits_[n - 1]->set_box_text(std::to_string(days));
        }
        // Set even when the day fits, because a leap year also widens the range from 28 to 29.
        day_bar.set_range(1, days);
      }
      edits_[n]->set_box_text(std::to_string(bar.position()));
    }
  } catch (...) {
    fail("on_vertical_scroll_control");
  }
}

// Equal dates are accepted. Otherwise the user is warned and the focus goes to the end day, the
// first edit of the end date.
bool CAMPAIGN_DATA_DIALOG::dates_in_order() {
  if (*campaign_->date() <= *campaign_->end_date()) return true;
  warn("#CAMPAIGN_DATA_WARNING=");
  edits_[2]->set_focus();
  return false;
}

void CAMPAIGN_DATA_DIALOG::on_ok() {
  try {
    // On a refusal the dialog simply stays open, with the entered dates still in the campaign.
    if (dates_in_order()) end_dialog(1);
  } catch (...) {
    fail("on_ok");
  }
}

void CAMPAIGN_DATA_DIALOG::on_cancel() {
  try {
    // Differs from on_ok only in the result, 2 instead of 1. The date check is needed here too,
    // because the changes are already stored and leaving would keep a reversed pair of dates.
    if (dates_in_order()) end_dialog(2);
  } catch (...) {
    fail("on_cancel");
  }
}

}  // namespace qv7::editor
