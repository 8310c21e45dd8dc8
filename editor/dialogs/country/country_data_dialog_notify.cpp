// The country data dialog's notification dispatch and the political status
// of the chosen country: selection, alignment, parents, occupier,
// activation, surrender and annexation.

#include <string>

#include "common/core/failure.hpp"
#include "common/core/linked_list.hpp"
#include "common/model/campaign.hpp"
#include "common/model/country.hpp"
#include "common/model/country_id_constants.hpp"
#include "common/model/political_alignment_constants.hpp"
#include "common/model/production_struct.hpp"
#include "common/store/object_store.hpp"
#include "editor/dialogs/country/combat_target_dialog.hpp"
#include "editor/dialogs/country/cost_dialog.hpp"
#include "editor/dialogs/country/country_data_dialog.hpp"
#include "editor/dialogs/country/delay_dialog.hpp"
#include "editor/dialogs/country/diplomacy_dialog.hpp"
#include "editor/dialogs/country/production_queue_dialog.hpp"
#include "editor/dialogs/country/research_dialog.hpp"
#include "editor/dialogs/country/unit_build_dialog.hpp"
#include "editor/display/composite_editor_window.hpp"
#include "platform/ui/message_box.hpp"

namespace qv7::editor {

namespace {
using ALIGN = POLITICAL_ALIGNMENT_CONSTANTS;
using IDS = COUNTRY_ID_CONSTANTS;

}  // namespace

// Counts the major powers on the country's own side. A neutral country, or any alignment other
// than axis and allied, gives 0, so neither the "== 1" nor the "> 1" test in the two methods below
// can hold for it.
std::int32_t COUNTRY_DATA_DIALOG::side_count(const COUNTRY& c) {
  if (c.alignment() == ALIGN::axis_alignment) return number_of_axis_majors();
  if (c.alignment() == ALIGN::allied_alignment) return number_of_allied_majors();
  return 0;
}

// True for a fully activated major that stands alone on its side. Callers use it to lock the
// alignment and activation controls. With two axis majors side_count gives 2, and neither of them
// is locked by this test.
bool COUNTRY_DATA_DIALOG::sole_active_major(const COUNTRY& c) {
  return IDS::is_major_country_id(c.id()) && c.activation() == ALIGN::full_activation && side_count(c) == 1;
}

// The counterpart for a side with two or more majors. Unlike sole_active_major it does not look at
// activation, so a major at 40 percent still counts as shared.
bool COUNTRY_DATA_DIALOG::shared_major(const COUNTRY& c) {
  return IDS::is_major_country_id(c.id()) &&
         (c.alignment() == ALIGN::axis_alignment || c.alignment() == ALIGN::allied_alignment) && side_count(c) > 1;
}

// Only the Yes button gives true. Any other result of the box counts as a refusal, and the caller
// must then put its control back.
bool COUNTRY_DATA_DIALOG::confirm(const std::string& key) {
  return message_box().show(warning_text(key) + "\t", text("#EDITOR_TITLE="), plat::MB_YESNO | plat::MB_ICONWARNING,
                            this) == plat::IDYES;
}

// Stores 0 in the campaign's event script stamps at the given ids. The ids are indexes into that
// array, so each must lie inside its bounds.
void COUNTRY_DATA_DIALOG::reset_event_stamps(std::initializer_list<std::int32_t> ids) {
  for (std::int32_t id : ids) campaign_->event_script_stamp_array()->put(0, id);
}

// Finds the control by address and ignores the notification code, so other methods can call it
// directly to apply a value they have just set by code. The combo branches need a selection of 0
// or more; a control that matches no branch, or a combo that fails its condition, goes on to
// handle_values. A nested call catches its own exceptions, so the outer method carries on after
// it.
void COUNTRY_DATA_DIALOG::notify(plat::Window& control, int) {
  try {
    if (&control == list1_.get()) {
      country_selected();
    } else if (&control == &city_list(3)) {
      // The comparison with the stored alignment ends the recursion: alignment_changed calls
      // notify for this same combo after storing the value, and the equal selection then no longer
      // leads back into it.
      capitals_selection_changed();
    } else if (&control == &combo(1) && combo(1).cur_sel() >= 0 && combo(1).cur_sel() != country().alignment()) {
      alignment_changed(combo(1).cur_sel());
    } else if (&control == &combo(4) && combo(4).cur_sel() >= 0) {
      country().set_build_flag(combo(4).cur_sel());
    } else if (&control == &combo(5) && combo(5).cur_sel() >= 0) {
      // The combo holds only an entry number. The id comes from the list filled alongside it, so
      // the two must be kept in the same order; at() throws on a number beyond the list and the
      // catch below takes it.
      country().set_scorched_earth_flag(combo(5).cur_sel());
    } else if (&control == &combo(6) && combo(6).cur_sel() >= 0) {
      country().set_occupier_id(occupier_data_list_.at(static_cast<std::size_t>(combo(6).cur_sel())));
    } else if (&control == &combo(2) && combo(2).cur_sel() >= 0) {
      parent_chosen(true);
    } else if (&control == &combo(3) && combo(3).cur_sel() >= 0) {
      parent_chosen(false);
    } else if (&control == &check(1)) {
      activated_clicked();
    } else if (&control == &check(2)) {
      surrendered_clicked();
    } else if (&control == &check(3)) {
      annexed_clicked();
    } else if (&control == &check(4)) {
      country().set_cooperative(check(4).is_checked());
    } else if (&control == &check(5)) {
      country().set_mirrored_units(check(5).is_checked());
      draw_unit_orientation();
    } else if (&control == &button(1) || &control == &button(3)) {
      add_cities(&control == &button(1));
    } else if (&control == &button(2) || &control == &button(4)) {
      remove_cities(&control == &button(2));
    } else if (&control == &button(5) || &control == &button(6)) {
      move_capital(&control == &button(5));
    } else if (&control == &button(7)) {
      unit_build_dialog().run_modal();
    } else if (&control == &button(8)) {
      cost_dialog().run_modal();
    } else if (&control == &button(9)) {
      delay_dialog().run_modal();
    } else if (&control == &button(10)) {
      combat_target_dialog().run_modal();
    } else if (&control == &button(11)) {
      research_dialog().run_modal();
    } else if (&control == &button(12)) {
      diplomacy_dialog().run_modal();
    } else if (&control == &button(13)) {
      production_queue_dialog().run_modal();
    } else {
      handle_values(control);
    }
  } catch (...) {
    parent_window_->rescue("country_data_dialog: notify");
  }
}

// Makes the chosen row the current country. The combos and lists are filled before
// show_previously_entered_info, because that method looks up its selections in the id lists they
// fill.
void COUNTRY_DATA_DIALOG::country_selected() {
  const std::int32_t row = list1_->cur_sel();
  if (row < 0) return;
  country_list_selection_ = row;
  // Country id 7 means "no parent" and has no row, so the numbering jumps over it: row 5 gives id
  // 6, row 6 gives id 8.
  current_country_ = row + 1 <= 6 ? row + 1 : row + 2;
  set_occupier_combo();
  set_allied_parent_combo();
  set_axis_parent_combo();
  set_city_list1();
  set_capital_list();
  set_city_list2();
  set_industrial_center_list();
  button(5).enable(false);
  button(6).enable(false);
  show_previously_entered_info();
  // The copy is made only while none is held, so choosing further countries does not replace it
  // with edited data.
  if (!original_country_array_) original_country_array_ = deep_twin(campaign_->country_array());
  draw_unit_orientation();
}

// Derives the parent in force of a minor country from its side and activation. Only full
// activation gives it the parent chosen for its side; an allied minor at 60 gets 7, no parent.
// Majors are left alone. Callers must store activation and alignment first, since both are read
// from the country.
void COUNTRY_DATA_DIALOG::apply_parent_rule() {
  COUNTRY& c = country();
  if (IDS::is_major_country_id(current_country_)) return;
  if (c.activation() == ALIGN::full_activation && c.alignment() == ALIGN::allied_alignment) {
    c.set_parent_id(c.allied_parent_id());
  } else if (c.activation() == ALIGN::full_activation && c.alignment() == ALIGN::axis_alignment) {
    c.set_parent_id(c.axis_parent_id());
  } else {
    c.set_parent_id(7);
  }
  set_activation_label();
}

// Applies a new side and brings the dependent controls into line. A minor changes at once; a major
// first needs consent when other countries name it as occupier or parent.
void COUNTRY_DATA_DIALOG::alignment_changed(std::int32_t new_alignment) {
  COUNTRY& c = country();
  if (!IDS::is_major_country_id(current_country_)) {
    c.set_alignment(new_alignment);
    // Alignment 0 is neutral here, and a minor that turns neutral loses its queued production. The
    // list may be null.
    if (new_alignment == 0 && c.production_list()) c.production_list()->wipe_out();
  } else {
    // When a major joins a side, annexed countries are left out of the occupied ones; when it
    // turns neutral they are included as well.
    const bool leave_annexed_out = new_alignment != 0;
    const auto occupied = occupier_dependancy_list(current_country_, leave_annexed_out);
    const auto dependants = parent_dependancy_list(current_country_);
    bool accepted = true;
    if (!occupied.empty()) {
      combo(1).set_cur_sel(-1);
      // The second question is asked only after a Yes to the first, and only if there are
      // dependants. Nothing is reset until every question asked has been accepted, so a No at the
      // second leaves the occupied countries untouched.
      accepted = ask("#COUNTRY_DATA_WARNING_1=", occupied) &&
                 (dependants.empty() || ask("#COUNTRY_DATA_WARNING_2=", dependants));
      if (accepted) reset_occupier_dependancy_list(current_country_, leave_annexed_out);
    } else if (!dependants.empty()) {
      combo(1).set_cur_sel(-1);
      accepted = ask("#COUNTRY_DATA_WARNING_2=", dependants);
    }
    if (accepted) {
      if (!dependants.empty()) reset_parent_dependancy_list(current_country_);
      c.set_alignment(new_alignment);
      combo(1).set_cur_sel(new_alignment);
    } else {
      combo(1).set_cur_sel(c.alignment());
    }
    notify(combo(1), plat::CBN_SELCHANGE);
  }
  // The occupier choices are filled again for the side now stored. Setting a selection by code
  // sends no change notice in Windows, so notify is called by hand to store the first entry as
  // occupier.
  set_occupier_combo();
  combo(6).set_cur_sel(0);
  notify(combo(6), plat::CBN_SELCHANGE);
  if (c.alignment() == ALIGN::neutral_alignment) {
    check(2).enable(false);
    // A neutral country cannot stay surrendered. Clearing the box alone would leave the country's
    // flags set; the notify call runs surrendered_clicked, which clears them.
    if (check(2).is_checked()) {
      check(2).set_check(false);
      notify(check(2), plat::BN_CLICKED);
    }
  } else {
    check(2).enable(true);
  }
  if (c.alignment() == ALIGN::neutral_alignment || sole_active_major(c)) {
    scrollbar(activation_row).set_position(0);
    edit(activation_row).set_text(std::to_string(scrollbar(activation_row).position()));
    set_activation_controls_enabled(false);
  } else {
    set_activation_controls_enabled(true);
  }
  // A minor on a side but below full activation keeps the parent id it has, because the parent
  // rule gives a real parent only at full activation.
  if (!IDS::is_major_country_id(current_country_)) {
    if (c.alignment() == ALIGN::neutral_alignment) {
      c.set_parent_id(7);
      set_activation_label();
    } else if (c.activation() == ALIGN::full_activation) {
      apply_parent_rule();
    }
  }
  draw_unit_orientation();
  reset_event_stamps({5, 1, 8, 6});
}

// Always stores the choice for the given side, but changes the parent in force only for a fully
// active minor on that same side. Choosing an allied parent for an axis minor is thus kept for
// later and leaves its label unchanged.
void COUNTRY_DATA_DIALOG::parent_chosen(bool allied) {
  COUNTRY& c = country();
  if (allied) {
    c.set_allied_parent_id(allied_parent_data_list_.at(static_cast<std::size_t>(combo(2).cur_sel())));
    if (!IDS::is_major_country_id(current_country_) && c.activation() == ALIGN::full_activation &&
        c.alignment() == ALIGN::allied_alignment) {
      c.set_parent_id(c.allied_parent_id());
      set_activation_label();
    }
  } else {
    c.set_axis_parent_id(axis_parent_data_list_.at(static_cast<std::size_t>(combo(3).cur_sel())));
    if (!IDS::is_major_country_id(current_country_) && c.activation() == ALIGN::full_activation &&
        c.alignment() == ALIGN::axis_alignment) {
      c.set_parent_id(c.axis_parent_id());
      set_activation_label();
    }
  }
}

void COUNTRY_DATA_DIALOG::activated_clicked() {
  COUNTRY& c = country();
  plat::ScrollBar& bar = scrollbar(activation_row);
  if (!check(1).is_checked()) {
    // Unticking first acts like one step down on the bar, so the scroll handling runs before the
    // value is forced to 0. The occupied countries are looked up afterwards: a major that still
    // has some not annexed is not set to 0 here.
    on_vertical_scroll_control(plat::SB_LINEDOWN, bar.position(), bar);
    if (!IDS::is_major_country_id(current_country_) || occupier_dependancy_list(current_country_, true).empty()) {
      if (!IDS::is_major_country_id(current_country_)) {
        c.set_parent_id(7);
        set_activation_label();
      }
      c.set_activation(0);
      bar.set_position(0);
      edit(activation_row).set_text("0");
    }
    return;
  }
  // Full activation needs a capital. The box is cleared without a notify call, so the stored
  // activation stays as it was.
  if (c.capitals_list()->is_empty()) {
    warn("#COUNTRY_DATA_WARNING_5=");
    check(1).set_check(false);
    return;
  }
  // The activation must be stored before apply_parent_rule, which reads it to decide on the
  // parent.
  c.set_activation(100);
  apply_parent_rule();
  bar.set_position(100);
  edit(activation_row).set_text("100");
}

// Stores both surrender flags, then settles occupier, parent and activation to match. A
// surrendered country needs a possible occupier; without one the box is cleared and the method
// runs once more through notify, this time on the unchecked path, which takes the flags back.
void COUNTRY_DATA_DIALOG::surrendered_clicked() {
  COUNTRY& c = country();
  const bool checked = check(2).is_checked();
  c.set_surrendered(checked);
  c.set_surrendered_once(checked);
  set_occupier_combo();
  if (checked && occupier_data_list_.empty()) {
    warn("#COUNTRY_DATA_WARNING_3=");
    check(2).set_check(false);
    notify(check(2), plat::BN_CLICKED);
  } else if (!checked) {
    combo(6).enable(false);
    combo(6).set_cur_sel(0);
    notify(combo(6), plat::CBN_SELCHANGE);
    if (c.alignment() != ALIGN::neutral_alignment && (!IDS::is_major_country_id(current_country_) || shared_major(c))) {
      combo(1).enable(true);
      set_activation_controls_enabled(true);
    }
  } else {
    // Surrender gives a minor its side's parent whatever its activation was, so the parent is set
    // directly instead of through apply_parent_rule.
    if (!IDS::is_major_country_id(current_country_)) {
      if (c.alignment() == ALIGN::axis_alignment) c.set_parent_id(c.axis_parent_id());
      if (c.alignment() == ALIGN::allied_alignment) c.set_parent_id(c.allied_parent_id());
      set_activation_label();
    }
    combo(1).enable(false);
    combo(6).enable(true);
    // Occupier 0 means none has been stored yet, so the first entry is taken and written through
    // notify. An existing occupier is only shown.
    if (c.occupier_id() == 0) {
      combo(6).set_cur_sel(0);
      notify(combo(6), plat::CBN_SELCHANGE);
    } else {
      select_combo_entry_of(combo(6), occupier_data_list_, c.occupier_id());
    }
    scrollbar(activation_row).set_position(100);
    edit(activation_row).set_text("100");
    edit(activation_row).enable(false);
    scrollbar(activation_row).enable(false);
    check(1).set_check(true);
    check(1).enable(false);
  }
  reset_event_stamps({5, 1, 8, 6});
}

// Annexation makes the country neutral, not surrendered, with activation 0. Clearing the box opens
// the controls again but does not bring back the earlier alignment.
void COUNTRY_DATA_DIALOG::annexed_clicked() {
  COUNTRY& c = country();
  const bool checked = check(3).is_checked();
  c.set_annexed(checked);
  set_occupier_combo();
  if (!checked) {
    if (c.alignment() != ALIGN::neutral_alignment) check(2).enable(true);
    combo(1).enable(true);
    combo(6).enable(false);
    combo(6).set_cur_sel(0);
    notify(combo(6), plat::CBN_SELCHANGE);
    if (c.alignment() != ALIGN::neutral_alignment && (!IDS::is_major_country_id(current_country_) || shared_major(c))) {
      scrollbar(activation_row).set_position(0);
      edit(activation_row).set_text(std::to_string(scrollbar(activation_row).position()));
      set_activation_controls_enabled(true);
    }
  } else if (!c.capitals_list()->is_empty() && !confirm("#COUNTRY_DATA_WARNING_4=")) {
    check(3).set_check(false);
    c.set_annexed(false);
    set_occupier_combo();
    combo(6).set_cur_sel(0);
    notify(combo(6), plat::CBN_SELCHANGE);
  } else {
    // The order matters: the nested surrender handling may enable the alignment and activation
    // controls and disables the occupier combo, and the alignment handling resets the occupier.
    // The enabling and locking below must therefore come last, or these calls would undo it.
    check(2).set_check(false);
    check(2).enable(false);
    notify(check(2), plat::BN_CLICKED);
    combo(1).set_cur_sel(0);
    notify(combo(1), plat::CBN_SELCHANGE);
    combo(1).enable(false);
    combo(6).enable(!occupier_data_list_.empty());
    if (c.occupier_id() == 0) {
      combo(6).set_cur_sel(0);
      notify(combo(6), plat::CBN_SELCHANGE);
    } else {
      select_combo_entry_of(combo(6), occupier_data_list_, c.occupier_id());
    }
    scrollbar(activation_row).set_position(0);
    edit(activation_row).set_text(std::to_string(scrollbar(activation_row).position()));
    edit(activation_row).enable(false);
    scrollbar(activation_row).enable(false);
    check(1).set_check(false);
    check(1).enable(false);
  }
  for (std::int32_t id = 0; id <= 10; ++id) campaign_->ai_script_stamp_array()->put(0, id);
  // This set contains the four stamps that alignment and surrender changes reset, and six more.
  reset_event_stamps({0, 5, 1, 8, 6, 11, 2, 3, 13, 14});
}

// Stores a typed activation and hands the previous one back through old, which
// activation_follow_up needs to see that a country has left full activation. The war preparation
// flag follows the value: set at 100, cleared at 99 or below.
void COUNTRY_DATA_DIALOG::activation_edited(std::int32_t value, std::int32_t& old) {
  COUNTRY& c = country();
  old = c.activation();
  c.set_activation(value);
  scrollbar(activation_row).set_position(value);
  if (value == 100) {
    check(1).set_check(true);
    apply_parent_rule();
    c.set_prepared_for_war(true);
  } else {
    check(1).set_check(false);
    if (!IDS::is_major_country_id(current_country_)) {
      c.set_parent_id(7);
      set_activation_label();
    }
    c.set_prepared_for_war(false);
  }
}

// Checks the rules that may need a message once the new value is stored. A fully active country
// without a capital drops to 99, the highest value that is not full activation; a major alone on
// its side is exempt from this.
void COUNTRY_DATA_DIALOG::activation_follow_up(bool from_activation_edit, std::int32_t old) {
  COUNTRY& c = country();
  if (c.activation() == ALIGN::full_activation && (!IDS::is_major_country_id(current_country_) || shared_major(c)) &&
      c.capitals_list()->is_empty()) {
    c.set_activation(99);
    edit(activation_row).set_text("99");
    scrollbar(activation_row).set_position(99);
    c.set_prepared_for_war(false);
    warn("#COUNTRY_DATA_WARNING_5=");
  }
  // Only a major leaving full activation by an edit, say from 100 to 80, gets here, and only if
  // the question was not already asked. Yes releases the countries it occupies, annexed ones
  // excepted; No restores 100 in the country, edit and bar together with the preparation flag.
  if (IDS::is_major_country_id(current_country_) && from_activation_edit && old == ALIGN::full_activation &&
      c.activation() != ALIGN::full_activation && !activation_warning_asked_) {
    const auto occupied = occupier_dependancy_list(current_country_, true);
    if (occupied.empty()) return;
    if (ask("#COUNTRY_DATA_WARNING_1=", occupied)) {
      reset_occupier_dependancy_list(current_country_, true);
    } else {
      c.set_activation(100);
      edit(activation_row).set_text("100");
      scrollbar(activation_row).set_position(100);
      c.set_prepared_for_war(true);
    }
  }
}

}  // namespace qv7::editor
