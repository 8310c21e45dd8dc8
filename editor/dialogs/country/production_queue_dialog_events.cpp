// The production queue dialog's control events: country, unit type and
// name choices, the date controls, Add, Remove and the spinners.

#include <cmath>
#include <cstdio>

#include "common/core/date.hpp"
#include "common/core/failure.hpp"
#include "common/core/linked_list.hpp"
#include "common/core/numeric.hpp"
#include "common/core/str.hpp"
#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "common/model/combat_target_struct.hpp"
#include "common/model/country.hpp"
#include "common/model/country_id_constants.hpp"
#include "common/model/hq_struct.hpp"
#include "common/model/land_unit.hpp"
#include "common/model/political_alignment_constants.hpp"
#include "common/model/production_struct.hpp"
#include "common/model/research.hpp"
#include "common/model/unit.hpp"
#include "common/model/unit_build_struct.hpp"
#include "common/model/unit_id_constants.hpp"
#include "common/store/object_store.hpp"
#include "editor/data/unit_level_rules.hpp"
#include "editor/data/unit_prototypes.hpp"
#include "editor/dialogs/country/country_data_dialog.hpp"
#include "editor/dialogs/country/production_queue_dialog.hpp"
#include "editor/display/composite_editor_window.hpp"
#include "platform/ui/combo_box.hpp"
#include "platform/ui/controls.hpp"
#include "platform/ui/dialog_controls.hpp"
#include "platform/ui/edit_box.hpp"
#include "platform/ui/scroll_bar.hpp"
#include "platform/ui/static_text.hpp"

namespace qv7::editor {

namespace {
using U = UNIT_ID_CONSTANTS;
using ALIGN = POLITICAL_ALIGNMENT_CONSTANTS;

// The whole number of an edit's text, if it is one.
std::optional<std::int32_t> digits_value(const std::string& text) {
  // Nine digits at most reach 999999999, which fits in 32 bits, so stoi cannot overflow. Empty
  // text, a sign or a letter gives no value, while "007" gives 7.
  if (text.empty() || text.size() > 9) return std::nullopt;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
  }
  return std::stoi(text);
}

bool within(const plat::ScrollBar& bar, std::int32_t value) { return value >= bar.min() && value <= bar.max(); }

}  // namespace

// Finds the event's source by the control's address and ignores the notification code, so one user
// action may arrive here several times. The early returns keep such repeats from discarding the
// prepared unit. The dialog also calls this itself after setting a selection from code.
void PRODUCTION_QUEUE_DIALOG::notify(plat::Window& control, int) {
  try {
    if (&control == production_queue_list1_.get()) {
      const std::int32_t p = production_queue_list1_->cur_sel();
      if (p < 0) return;
      const bool major = COUNTRY_ID_CONSTANTS::is_major_country_id(p + 1);
      // Turns a row back into a country id, allowing for id 7, which the list leaves out. With
      // major ids 1 to 6, row 5 gives 6, while row 6 gives 8 because 7 is not a major id.
      const std::int32_t id = major ? p + 1 : p + 2;
      // Choosing the same minor country again changes nothing, while a major country is loaded
      // afresh each time.
      if (id == current_country_ && !major) return;
      current_country_ = id;
      write_country_status();
      current_production_list_ = country(id).production_list();
      // Dropping the unit makes the name branch prepare a new one even when the selected row
      // number is the same as before.
      unit_ = nullptr;
      set_unit_list();
      production_queue_combo1_->set_cur_sel(last_selected_unit_);
      notify(*production_queue_combo1_, 0);
      // The type has not changed, so the combo's notification returned early; the names must be
      // loaded here because they belong to the new country.
      set_name_list();
      if (production_queue_list2_->count() > 0) production_queue_list2_->set_cur_sel(0);
      // Called even when the name list is empty: the selection is then -1, and prepare_unit makes
      // a unit without a name.
      notify(*production_queue_list2_, 0);
      set_production_list();
      // A neutral minor country gets no prepared unit, so its Add button is disabled.
      production_queue_button1_->enable(major || country(id).alignment() != ALIGN::neutral_alignment);
    } else if (&control == production_queue_combo1_.get()) {
      const std::int32_t p = production_queue_combo1_->cur_sel();
      if (p < 0 || p == last_selected_unit_) return;
      last_selected_unit_ = p;
      unit_ = nullptr;
      set_name_list();
      if (production_queue_list2_->count() > 0) production_queue_list2_->set_cur_sel(0);
      notify(*production_queue_list2_, 0);
    } else if (&control == production_queue_list2_.get()) {
      if (production_queue_combo1_->cur_sel() < 0) return;
      // Selecting the same name again keeps the unit with the values already set on it, unless the
      // unit was dropped in between.
      if (unit_ && production_queue_list2_->cur_sel() == last_selected_name_) return;
      prepare_unit();
    } else if (&control == production_queue_combo2_.get()) {
      if (production_queue_combo2_->cur_sel() >= 0) month_chosen();
    } else if (&control == edits_[3].get()) {
      // The vector counts from 0, so index 3 is edit 4, the day, and index 4 is edit 5, the year.
      day_typed();
    } else if (&control == edits_[4].get()) {
      year_typed();
    } else if (&control == production_queue_button1_.get()) {
      if (unit_) add_unit();
    } else if (&control == production_queue_button2_.get()) {
      if (!production_queue_list3_->selected_rows().empty()) remove_units();
    }
  } catch (...) {
    main_window().rescue("production_queue_dialog: notify");
  }
}

// Both buttons go through notify, so their checks and its exception handler apply here too.
// Closing has nothing to save, as the queue is changed directly.
void PRODUCTION_QUEUE_DIALOG::on_menu_command(int id) {
  if (id == 1) {
    end_dialog(1);
  } else if (id == 1818) {
    notify(*production_queue_button1_, plat::BN_CLICKED);
  } else if (id == 1819) {
    notify(*production_queue_button2_, plat::BN_CLICKED);
  }
}

void PRODUCTION_QUEUE_DIALOG::write_country_status() {
  const COUNTRY& c = country(current_country_);
  COMPOSITE_EDITOR_WINDOW& w = main_window();
  std::string text;
  // Annexed is tested before surrendered, so a country that is both shows as annexed. Otherwise
  // the text joins alignment and activation, ending for example in ":75%".
  if (c.annexed()) {
    text = w.localized_text("#ANNEXED=");
  } else if (c.surrendered()) {
    text = w.localized_text("#SURRENDERED=");
  } else {
    text = political_alignment_names()->item(c.alignment()) + ":" + std::to_string(c.activation()) + "%";
  }
  production_queue_static11_->set_text(text);
}

// Hides the three level rows, and with true the strength and experience rows as well. Edits and
// labels need separate loops because the labels skip day and year: true covers edits 0 to 2, 5 and
// 6, but labels 0 to 4.
void PRODUCTION_QUEUE_DIALOG::hide_value_controls(bool strength_and_experience) {
  const std::size_t last = strength_and_experience ? 7 : 3;
  for (std::size_t k = 0; k < last; ++k) {
    if (k == 3 || k == 4) continue;  // the day and year controls stay
    edits_[k]->hide();
    bars_[k]->hide();
  }
  for (std::size_t k = 0; k < (strength_and_experience ? 5u : 3u); ++k) level_labels_[k]->hide();
}

void PRODUCTION_QUEUE_DIALOG::show_strength_and_experience() {
  for (std::size_t k = 5; k < 7; ++k) {
    edits_[k]->show();
    bars_[k]->show();
  }
  level_labels_[3]->show();
  level_labels_[4]->show();
}

// Makes unit_ afresh from the selected type and name and loads the controls from it. Values the
// user had set on the former unit are lost. unit_ may be null afterwards, which the Add button and
// the spinners check.
void PRODUCTION_QUEUE_DIALOG::prepare_unit() {
  last_selected_name_ = production_queue_list2_->cur_sel();
  const std::int32_t type = production_queue_combo1_->cur_sel();
  COUNTRY& c = country(current_country_);
  const UNIT_BUILD_STRUCT& build = *c.unit_build_info();
  // With no name selected, the unit gets no name and the default rating of 3.
  if (last_selected_name_ < 0) {
    name_.clear();
    rating_ = 3;
  } else {
    // The row leads through name_data_list_ to the place in the country's data, because used names
    // are missing from the list.
    const std::int32_t at = name_data_list_.at(static_cast<std::size_t>(last_selected_name_));
    if (type == U::hq_id) {
      const HQ_STRUCT& hq = *build.hq_list()->i_th(at);
      name_ = E::decode_string(hq.name().value_or(""));
      rating_ = E::decode_integer(hq.rating());
    } else {
      name_ = E::decode_string(build.name_array()->item(type)->i_th(at));
    }
  }
  GAME& game = *main_window().game();
  available_ = E::decode_integer(build.limit_array()->item(type)) - game.number_of_unit_type(current_country_, type);
  // With a limit of 5 and 5 units nothing is left to build. The null unit then makes Add and the
  // unit's spinners do nothing.
  if (available_ < 1) {
    unit_ = nullptr;
    hide_value_controls(true);
    return;
  }
  // The nationality of the prototype: a major power's own block, 7 for an
  // Allied minor, 8 for an Axis minor; a neutral minor builds nothing.
  std::int32_t block = current_country_;
  if (!COUNTRY_ID_CONSTANTS::is_major_country_id(current_country_)) {
    if (c.alignment() == ALIGN::neutral_alignment) return;
    block = c.alignment() == ALIGN::allied_alignment ? 7 : 8;
  }
  unit_ = UNIT_PROTOTYPES::copy(*main_window().unit_sprite_data_list(), block, type);
  if (!unit_) return;
  UNIT& u = *unit_;
  // Must come before the controls are loaded, since they take their values from the configured
  // unit.
  UNIT_PROTOTYPES::configure(u, c, name_, rating_);
  // The level rows are hidden first because set_unit_level_scroll_bars only shows rows and never
  // hides one; a row of the former unit would otherwise stay.
  hide_value_controls(false);
  show_strength_and_experience();
  plat::ScrollBar& strength = production_queue_scrollbar(6);
  strength.set_range(0, 10);
  strength.set_page(1);
  strength.set_position(u.strength());
  production_queue_edit(6).set_box_text(std::to_string(u.strength()));
  plat::ScrollBar& experience = production_queue_scrollbar(7);
  // The bar counts hundredths of experience, so 500 means 5.0.
  experience.set_range(0, 500);
  experience.set_page(1);
  experience.set_position(0);
  production_queue_edit(7).set_box_text(format_g(static_cast<double>(u.experience())));
  set_unit_level_scroll_bars();
}

// Example: with day 31 set, a change to a month of 30 days lowers bar and text to 30 and makes the
// range 1 to 30. A day that already fits is kept. The comparison comes before set_range because a
// Windows bar may clamp its position to the new range, and the edit would then keep the old
// number.
void PRODUCTION_QUEUE_DIALOG::fit_day(std::int32_t month, std::int32_t year) {
  const std::int32_t days = DATE::days_in_month(month, year);
  plat::ScrollBar& day = production_queue_scrollbar(4);
  if (day.position() > days) {
    day.set_position(days);
    production_queue_edit(4).set_box_text(std::to_string(days));
  }
  day.set_range(1, days);
}

void PRODUCTION_QUEUE_DIALOG::month_chosen() {
  const std::int32_t month = production_queue_combo2_->cur_sel() + 1;
  // Runs before set_date, which takes its day from production_date_. It is day_typed that writes a
  // lowered day there.
  fit_day(month, production_date_->year());
  production_date_->set_date(production_date_->year(), month, production_date_->day());
}

void PRODUCTION_QUEUE_DIALOG::day_typed() {
  plat::ScrollBar& day = production_queue_scrollbar(4);
  const auto value = digits_value(production_queue_edit(4).text());
  // Half-typed or impossible input is ignored: bar and date keep the last valid day while the text
  // stays as typed. In June, 31 has no effect.
  if (!value || !within(day, *value)) return;
  day.set_position(*value);
  production_date_->set_date(production_date_->year(), production_date_->month(), *value);
}

void PRODUCTION_QUEUE_DIALOG::year_typed() {
  plat::ScrollBar& year = production_queue_scrollbar(5);
  const auto value = digits_value(production_queue_edit(5).text());
  if (!value || !within(year, *value)) return;
  year.set_position(*value);
  // Needed for leap years: from 29 February 1940 to 1941 the day drops to 28.
  fit_day(production_date_->month(), *value);
  production_date_->set_date(*value, production_date_->month(), production_date_->day());
}

// Queues a deep copy of the entry. Without it the queued entry could share production_date_, which
// the date controls go on changing in place.
void PRODUCTION_QUEUE_DIALOG::add_unit() {
  auto entry = std::make_shared<PRODUCTION_STRUCT>();
  entry->make(unit_, production_date_);
  // The queue keeps its insertion order; it is never sorted by date.
  current_production_list_->extend(deep_twin(entry));
  // The type is passed by value because the refresh clears unit_ before it has finished.
  refresh_after_queue_change(unit_->id());
}

// Each removal moves later entries up by one, which the count of removed entries makes up for.
// With rows 1 and 3 selected, entry 2 goes first, then entry 3 + 1 - 1 = 3, which was the fourth.
// This needs the rows in ascending order.
void PRODUCTION_QUEUE_DIALOG::remove_units() {
  const std::vector<std::int32_t> rows = production_queue_list3_->selected_rows();
  std::int32_t removed = 0;
  for (std::int32_t row : rows) {
    current_production_list_->go_i_th(row + 1 - removed);
    current_production_list_->remove();
    ++removed;
  }
  refresh_after_queue_change(last_selected_unit_);
}

// The type is selected after set_unit_list, which empties the combo, and before set_name_list,
// which reads the selection. Clearing unit_ makes the last notification prepare a new unit.
void PRODUCTION_QUEUE_DIALOG::refresh_after_queue_change(std::int32_t unit_type) {
  set_unit_list();
  set_production_list();
  production_queue_combo1_->set_cur_sel(unit_type);
  unit_ = nullptr;
  set_name_list();
  if (production_queue_list2_->count() > 0) production_queue_list2_->set_cur_sel(0);
  notify(*production_queue_list2_, 0);
}

// Moves the bar by the amount but not past its range: from 495 a step of 10 with maximum 500 ends
// at 500. Line up raises the value and line down lowers it; other scroll codes change nothing.
// Returns whether the position changed.
bool PRODUCTION_QUEUE_DIALOG::step(plat::ScrollBar& bar, std::int32_t code, std::int32_t amount) {
  const std::int32_t before = bar.position();
  if (code == plat::SB_LINEUP && bar.position() < bar.max()) {
    bar.set_position(std::min(bar.max(), bar.position() + amount));
  } else if (code == plat::SB_LINEDOWN && bar.position() > bar.min()) {
    bar.set_position(std::max(bar.min(), bar.position() - amount));
  }
  return bar.position() != before;
}

void PRODUCTION_QUEUE_DIALOG::on_vertical_scroll(plat::Window& bar, int code) {
  if (auto* scroll_bar = dynamic_cast<plat::ScrollBar*>(&bar)) on_vertical_scroll_control(code, *scroll_bar);
}

// Moves one level and passes it on to the unit. The caller must make sure that unit_ is set.
void PRODUCTION_QUEUE_DIALOG::step_level(plat::ScrollBar& bar, std::int32_t code, std::int32_t edit,
                                         std::int32_t level_slot) {
  const std::int32_t before = bar.position();
  step(bar, code, 1);
  const std::int32_t moved = bar.position() - before;
  // For the types from tank_group_id to bombers_id the unit's index moves along with its main
  // level. Using the distance really moved keeps the index still when the bar is already at its
  // end.
  if (moved != 0 && level_slot == 0 && unit_->id() >= U::tank_group_id && unit_->id() <= U::bombers_id) {
    unit_->set_index(unit_->index() + moved);
  }
  production_queue_edit(edit).set_box_text(std::to_string(bar.position()));
  const std::int32_t value = bar.position();
  if (level_slot == 0) unit_->set_level(value);
  if (level_slot == 1) unit_->set_auxilary_level_1(value);
  if (level_slot == 2) unit_->set_auxilary_level_2(value);
  // Comes last because it reads the bar positions, which must already hold the new level.
  set_unit_level_research_combat_target_info();
}

void PRODUCTION_QUEUE_DIALOG::on_vertical_scroll_control(int code, plat::ScrollBar& bar) {
  try {
    for (std::int32_t slot = 0; slot < 3; ++slot) {
      if (&bar == bars_[static_cast<std::size_t>(slot)].get()) {
        if (unit_) step_level(bar, code, slot + 1, slot);
        return;
      }
    }
    if (&bar == bars_[5].get()) {
      if (!unit_) return;
      step(bar, code, 1);
      production_queue_edit(6).set_box_text(std::to_string(bar.position()));
      // The strength is read back from the edit, so the unit holds the number on show.
      unit_->set_strength(std::stoi(production_queue_edit(6).text()));
    } else if (&bar == bars_[6].get()) {
      if (!unit_) return;
      // A step of 10 hundredths is 0.1, which matches the one decimal shown: position 150 gives
      // "1.5".
      step(bar, code, 10);
      char text[32];
      std::snprintf(text, sizeof text, "%.1f", bar.position() * 0.01);
      production_queue_edit(7).set_box_text(text);
      const double experience = std::stod(production_queue_edit(7).text());
      // Experience raises the strength limit by its whole part: 2.5 allows 12 and 0.9 still 10.
      plat::ScrollBar& strength = production_queue_scrollbar(6);
      // The unit's strength follows at the next strength event.
      strength.set_range(0, static_cast<std::int32_t>(std::floor(experience)) + 10);
      unit_->set_experience(static_cast<float>(experience));
    } else if (&bar == bars_[3].get()) {
      // Only the bar and the text change here; production_date_ is written by day_typed, which
      // notify calls for the day edit.
      step(bar, code, 1);
      production_queue_edit(4).set_box_text(std::to_string(bar.position()));
    } else if (&bar == bars_[4].get()) {
      step(bar, code, 1);
      // The day is fitted to the new year before the year's text changes, and year_typed writes
      // the year into production_date_.
      fit_day(production_date_->month(), bar.position());
      production_queue_edit(5).set_box_text(std::to_string(bar.position()));
    }
  } catch (...) {
    main_window().rescue("production_queue_dialog: on_vertical_scroll_control");
  }
}

}  // namespace qv7::editor
