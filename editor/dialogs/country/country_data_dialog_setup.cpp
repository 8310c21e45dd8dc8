// The country data dialog's set-up, the display of the chosen country,
// closing and the surface keeping of its timer and focus.

#include <string>

#include "common/core/failure.hpp"
#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "common/model/country.hpp"
#include "common/model/political_alignment_constants.hpp"
#include "editor/dialogs/country/country_data_dialog.hpp"
#include "editor/dialogs/base/dialog_support.hpp"
#include "editor/display/composite_editor_window.hpp"
#include "editor/display/editor_menu_items.hpp"
#include "platform/dd/direct_draw.hpp"
#include "platform/ui/menu.hpp"

namespace qv7::editor {

namespace {
using ALIGN = POLITICAL_ALIGNMENT_CONSTANTS;

// Ties a number field to its spin bar, upper limit and label. Rows are counted from 1 in the
// dialog, so row n is table entry n - 1. The label index counts from 8: the 16 of row 1 means
// entry 8 of the label table, the one placed at the same height, 24.
struct VALUE_ROW {
  int edit_id;
  int bar_id;
  std::int32_t x;
  std::int32_t y;
  std::int32_t max;
  int label_index;  // of country_data_static8 .. country_data_static26
};

// Rows 1 to 8: production points, occupational efficiency, build penalty,
// fortification delay, HQ attachments, HQ range, activation, industrial
// modifier.
constexpr VALUE_ROW value_table[COUNTRY_DATA_DIALOG::value_rows] = {
    {1195, 1208, 462, 24, 9999, 16}, {1196, 1209, 462, 60, 100, 17},  {1197, 1210, 462, 79, 100, 18},
    {1198, 1211, 462, 97, 365, 19},  {1199, 1212, 462, 114, 25, 20},  {1200, 1213, 462, 132, 25, 21},
    {1201, 1214, 264, 24, 100, 13},  {1824, 1825, 462, 42, 1000, 26},
};

// The key is looked up with text() when the label is created. Entries must stay in order, because
// the value rows refer to them by position.
struct COUNTRY_LABEL {
  int id;
  std::int32_t x, y, w, h;
  const char* key;
};

// country_data_static8 .. country_data_static26.
constexpr COUNTRY_LABEL country_label_table[19] = {
    {1172, 156, 21, 72, 10, "#COUNTRY_DATA_TEXT_8="},    {1173, 156, 50, 72, 10, "#COUNTRY_DATA_TEXT_9="},
    {1174, 156, 80, 72, 10, "#COUNTRY_DATA_TEXT_10="},   {1175, 156, 110, 80, 10, "#COUNTRY_DATA_TEXT_11="},
    {1176, 156, 140, 80, 10, "#COUNTRY_DATA_TEXT_12="},  {1177, 304, 26, 130, 10, "#COUNTRY_DATA_TEXT_13="},
    {1178, 360, 56, 66, 10, "#COUNTRY_DATA_TEXT_14="},   {1179, 264, 90, 170, 10, "#COUNTRY_DATA_TEXT_15="},
    {1180, 504, 24, 150, 18, "#COUNTRY_DATA_TEXT_16="},  {1181, 504, 60, 150, 18, "#COUNTRY_DATA_TEXT_18="},
    {1182, 504, 79, 150, 18, "#COUNTRY_DATA_TEXT_19="},  {1183, 504, 97, 150, 18, "#COUNTRY_DATA_TEXT_20="},
    {1184, 504, 114, 150, 18, "#COUNTRY_DATA_TEXT_21="}, {1185, 504, 132, 150, 18, "#COUNTRY_DATA_TEXT_22="},
    {1186, 24, 194, 90, 10, "#COUNTRY_DATA_TEXT_23="},   {1187, 174, 194, 120, 10, "#COUNTRY_DATA_TEXT_24="},
    {1188, 378, 194, 90, 10, "#COUNTRY_DATA_TEXT_23="},  {1189, 528, 194, 120, 10, "#COUNTRY_DATA_TEXT_25="},
    {1826, 504, 42, 150, 18, "#COUNTRY_DATA_TEXT_17="},
};

// Common shape for the group, check, button, list and combo tables. The key stays empty for lists
// and combos, whose controls are created without a caption.
struct BOX {
  int id;
  std::int32_t x, y, w, h;
  const char* key;
};

// The creation loops run over the member arrays and index these tables with the same number, so a
// table must have at least as many entries as its array; a shorter one would be read past its end.
constexpr BOX group_table[7] = {
    {1165, 12, 6, 120, 168, "#COUNTRY_DATA_TEXT_1="},   {1166, 144, 6, 96, 168, "#COUNTRY_DATA_TEXT_2="},
    {1167, 252, 6, 186, 96, "#COUNTRY_DATA_TEXT_3="},   {1168, 252, 108, 186, 66, "#COUNTRY_DATA_TEXT_4="},
    {1169, 450, 6, 210, 168, "#COUNTRY_DATA_TEXT_5="},  {1170, 366, 180, 294, 120, "#COUNTRY_DATA_TEXT_6="},
    {1171, 12, 180, 342, 120, "#COUNTRY_DATA_TEXT_7="},
};

// The order fixes the numbers used elsewhere: check(1) is activation, then surrendered, annexed,
// cooperative and mirrored units. Moving an entry would give a box another one's handling.
constexpr BOX check_table[5] = {
    {1228, 264, 42, 84, 12, "#COUNTRY_DATA_TEXT_26="},  {1229, 264, 54, 84, 12, "#COUNTRY_DATA_TEXT_27="},
    {1230, 264, 66, 84, 12, "#COUNTRY_DATA_TEXT_28="},  {1231, 264, 78, 84, 12, "#COUNTRY_DATA_TEXT_29="},
    {1232, 264, 126, 72, 12, "#COUNTRY_DATA_TEXT_30="},
};

// The order again gives the button numbers that notify tests. Buttons 1 and 3 share a caption, as
// do 2 and 4, since each pair does the same work on different city lists.
constexpr BOX button_table[13] = {
    {1215, 120, 222, 48, 18, "#COUNTRY_DATA_TEXT_31="},  {1216, 120, 246, 48, 18, "#COUNTRY_DATA_TEXT_32="},
    {1217, 474, 222, 48, 18, "#COUNTRY_DATA_TEXT_31="},  {1218, 474, 246, 48, 18, "#COUNTRY_DATA_TEXT_32="},
    {1219, 301, 222, 36, 18, "#COUNTRY_DATA_TEXT_33="},  {1220, 301, 246, 36, 18, "#COUNTRY_DATA_TEXT_34="},
    {1221, 12, 312, 198, 18, "#COUNTRY_DATA_TEXT_35="},  {1222, 12, 336, 198, 18, "#COUNTRY_DATA_TEXT_36="},
    {1223, 12, 360, 198, 18, "#COUNTRY_DATA_TEXT_37="},  {1224, 237, 312, 198, 18, "#COUNTRY_DATA_TEXT_38="},
    {1225, 237, 336, 198, 18, "#COUNTRY_DATA_TEXT_39="}, {1226, 237, 360, 198, 18, "#COUNTRY_DATA_TEXT_40="},
    {1227, 462, 312, 198, 18, "#COUNTRY_DATA_TEXT_41="},
};

constexpr BOX list_table[4] = {
    {1191, 24, 204, 90, 84, ""},
    {1192, 174, 204, 120, 84, ""},
    {1193, 378, 204, 90, 84, ""},
    {1194, 528, 204, 120, 84, ""},
};

// The height of 72 covers the closed box and its dropped list together; create_controls splits it.
constexpr BOX combo_table[6] = {
    {1202, 156, 31, 72, 72, ""},  {1203, 156, 60, 72, 72, ""},  {1204, 156, 90, 72, 72, ""},
    {1205, 156, 120, 72, 72, ""}, {1206, 156, 150, 72, 72, ""}, {1207, 360, 66, 66, 72, ""},
};

constexpr std::int32_t combo_box_height = 12;

}  // namespace

// Builds the child controls from the tables. It must run before anything reaches for check(),
// combo(), edit() or the like, since the pointers behind them are filled here.
void COUNTRY_DATA_DIALOG::create_controls() {
  for (std::size_t k = 0; k < groups_.size(); ++k) {
    const BOX& b = group_table[k];
    groups_[k] = std::make_unique<plat::GroupBox>();
    groups_[k]->create_control(*this, b.id, control_rect(b.x, b.y, b.w, b.h), text(b.key));
  }
  for (std::size_t k = 0; k < labels_.size(); ++k) {
    const COUNTRY_LABEL& l = country_label_table[k];
    labels_[k] = std::make_unique<plat::WrappedLabel>();
    labels_[k]->create_control(*this, l.id, control_rect(l.x, l.y, l.w, l.h), text(l.key));
  }
  list1_ = std::make_unique<plat::FocusListBox>();
  list1_->create_control(*this, 1190, control_rect(24, 24, 96, 138));
  for (std::size_t k = 0; k < lists_.size(); ++k) {
    const BOX& b = list_table[k];
    lists_[k] = std::make_unique<plat::MultiListBox>();
    lists_[k]->create_control(*this, b.id, control_rect(b.x, b.y, b.w, b.h));
  }
  for (std::size_t k = 0; k < checks_.size(); ++k) {
    const BOX& b = check_table[k];
    checks_[k] = std::make_unique<plat::CheckBox>();
    checks_[k]->create_control(*this, b.id, control_rect(b.x, b.y, b.w, b.h), text(b.key));
  }
  // Edit and bar share one index and one table row, which keeps them a pair. The bar starts where
  // the edit ends: for x 462 the edit spans 462 to 486 and the bar 486 to 498, just left of a
  // label at 504.
  for (std::size_t k = 0; k < edits_.size(); ++k) {
    const VALUE_ROW& v = value_table[k];
    edits_[k] = std::make_unique<plat::DigitEdit>();
    edits_[k]->create_number_edit(*this, v.edit_id, control_rect(v.x, v.y, 24, 12));
    bars_[k] = std::make_unique<plat::SpinBar>();
    bars_[k]->create_bar(*this, v.bar_id, control_rect(v.x + 24, v.y, 12, 12));
  }
  for (std::size_t k = 0; k < buttons_.size(); ++k) {
    const BOX& b = button_table[k];
    buttons_[k] = std::make_unique<plat::PushButton>();
    buttons_[k]->create_control(*this, b.id, control_rect(b.x, b.y, b.w, b.h), text(b.key));
  }
  // Id 1 is the standard Windows OK id, which on_menu_command sends to on_ok.
  id_ok_ = std::make_unique<plat::PushButton>();
  id_ok_->create_control(*this, 1, control_rect(610, 378, 50, 14), text("#OK="));
  // The combo boxes last, so that a dropped list lies above its neighbours.
  for (std::size_t k = 0; k < combos_.size(); ++k) {
    const BOX& b = combo_table[k];
    const plat::Rect box = control_rect(b.x, b.y, b.w, combo_box_height);
    combos_[k] = std::make_unique<plat::DropDownList>();
    // The dropped part is 72 - 12 = 60 in table units. Passing it through control_rect brings it
    // to the same scale as the box.
    combos_[k]->create_control(*this, b.id, box, control_rect(0, 0, 0, b.h - combo_box_height).height());
  }
}

// Prepares the dialog in a fixed order: controls first, then the campaign, then the choices and
// bar ranges, and last the country list, whose selection needs all of them.
void COUNTRY_DATA_DIALOG::setup_dialog() {
  try {
    set_caption(text("#COUNTRY_DATA="));
    create_controls();
    // The dialog works with three-dimensional units switched on. The user's own setting is
    // remembered first, so that closing can switch it off again if it was off.
    is_three_d_units_ = parent_window_->menu_checked(three_d_units_item);
    if (!is_three_d_units_) {
      parent_window_->main_menu().check_item(three_d_units_item, plat::MF_CHECKED);
      parent_window_->initialize_unit_surface();
    }
    center_on_screen();
    campaign_ = parent_window_->game()->campaign();
    set_alignment_combo();
    set_build_restrictions_combo();
    set_scorched_earth_combo();
    // The ranges must be set before any country is shown, because the bars limit the positions
    // they are given to these ranges.
    for (std::int32_t row = 1; row <= value_rows; ++row) {
      scrollbar(row).set_range(0, value_table[row - 1].max);
      scrollbar(row).set_page(1);
    }
    set_country_list();
    list1_->set_cur_sel(0);
    list1_->set_focus();
  } catch (...) {
    parent_window_->rescue("country_data_dialog: setup_dialog");
  }
}

// Shows the current country's stored values and then decides which controls may be used. The
// occupier and parent id lists must already be filled for this country.
void COUNTRY_DATA_DIALOG::show_previously_entered_info() {
  try {
    COUNTRY& c = country();
    // Ids 1 to 6 are the major powers.
    const bool major = current_country_ >= 1 && current_country_ <= 6;
    combo(1).set_cur_sel(c.alignment());
    select_combo_entry_of(combo(2), allied_parent_data_list_, c.allied_parent_id());
    select_combo_entry_of(combo(3), axis_parent_data_list_, c.axis_parent_id());
    combo(4).set_cur_sel(c.build_flag());
    combo(5).set_cur_sel(c.scorched_earth_flag());
    if (c.occupier_id() == 0) {
      combo(6).set_cur_sel(0);
    } else {
      select_combo_entry_of(combo(6), occupier_data_list_, c.occupier_id());
    }

    // The box stands for full activation only; a country at 99 shows it cleared.
    check(1).set_check(c.activation() == ALIGN::full_activation);
    check(2).set_check(c.surrendered());
    check(3).set_check(c.annexed());
    check(4).set_check(c.cooperative());
    check(5).set_check(c.mirrored_units());

    // The order must match the rows of value_table. All values are read before any edit text is
    // set, so the write-back that each text causes cannot disturb a value still to be read. A
    // stored 12000 production points becomes 9999 on the bar, and 9999 is what the edit shows and
    // writes back.
    const std::int32_t values[value_rows] = {c.mpp(),
                                             c.max_occupational_efficiency(),
                                             c.build_penalty(),
                                             c.fortification_delay(),
                                             c.max_hq_attachments(),
                                             c.max_hq_attachment_range(),
                                             c.activation(),
                                             c.industrial_modifier()};
    for (std::int32_t row = 1; row <= value_rows; ++row) scrollbar(row).set_position(values[row - 1]);
    // Each text set here runs the value handling, which writes the value
    // back (clamped to the row's range, as the bar holds it).
    for (std::int32_t row = 1; row <= value_rows; ++row) {
      edit(row).set_text(std::to_string(scrollbar(row).position()));
    }
    // Only rows 2 to 6 have a default to be compared with.
    for (std::int32_t row = 2; row <= 6; ++row) update_mark(row);

    if (c.alignment() == ALIGN::neutral_alignment) {
      check(2).set_check(false);
      check(2).enable(false);
    } else {
      check(2).enable(true);
    }
    // The general lock is applied first and the surrendered or annexed state after it. The later
    // calls win, so this order must be kept.
    const bool locked = c.alignment() == ALIGN::neutral_alignment || sole_active_major(c);
    set_activation_controls_enabled(!locked);
    if (check(2).is_checked() || check(3).is_checked()) {
      // An annexed country that no major power can occupy has nothing to
      // choose.
      combo(6).enable(!occupier_data_list_.empty());
      set_activation_controls_enabled(false);
    } else {
      // With neither box ticked there is no occupier to choose. Activation stays open for a minor
      // on a side and for a major that shares its side.
      combo(6).enable(false);
      if (c.alignment() != ALIGN::neutral_alignment && (!major || shared_major(c)))
        set_activation_controls_enabled(true);
    }
    // Only minors can be annexed, and an annexed country cannot be marked as surrendered too.
    check(3).enable(!major);
    if (check(3).is_checked()) {
      check(2).enable(false);
    } else {
      check(2).enable(c.alignment() != ALIGN::neutral_alignment);
    }
    // The side is fixed while the country is annexed or surrendered, and for the one active major
    // of a side, whose change would leave that side without a major.
    combo(1).enable(!(c.annexed() || c.surrendered() || sole_active_major(c)));
    // Production points and the industrial modifier, rows 1 and 8, can be edited for majors only.
    edit(1).enable(major);
    scrollbar(1).enable(major);
    edit(8).enable(major);
    scrollbar(8).enable(major);
    set_activation_label();
  } catch (...) {
    parent_window_->rescue("country_data_dialog: show_previously_entered_info");
  }
}

// Selects the first entry whose id matches: with ids 2, 4, 9 the id 9 selects entry 2. An id that
// is missing, or an empty list, gives -1, which leaves the combo without a selection. It does not
// call notify, so nothing is stored.
void COUNTRY_DATA_DIALOG::select_combo_entry_of(plat::DropDownList& box, const std::vector<std::int32_t>& ids,
                                                std::int32_t id) {
  std::int32_t entry = -1;
  for (std::size_t k = 0; k < ids.size(); ++k) {
    if (ids[k] == id) {
      entry = static_cast<std::int32_t>(k);
      break;
    }
  }
  box.set_cur_sel(entry);
}

// Edit, bar and check box are three views of one value and are locked or opened together.
void COUNTRY_DATA_DIALOG::set_activation_controls_enabled(bool enabled) {
  edit(activation_row).enable(enabled);
  scrollbar(activation_row).enable(enabled);
  check(1).enable(enabled);
}

// Appends the name of the parent in force to the activation caption. It must be called after each
// change of the parent id, since nothing here watches for one. Ids above 45 also get the plain
// caption.
void COUNTRY_DATA_DIALOG::set_activation_label() {
  const std::int32_t parent = country().parent_id();
  std::string label = text("#COUNTRY_DATA_TEXT_13=");
  // No parent (7) and the sea (0) both show the plain label.
  if (parent != 7 && parent >= 1 && parent <= 45) label += " -> " + country_names()->item(parent);
  label_of_row(activation_row).set_text(label);
}

// Marks the label when the typed number differs from the row's default. The table is indexed by
// the row itself, with entry 0 as filler, so the row must not exceed 6. For row 2 the default is
// 80: 75 sets the mark, 80 removes it.
void COUNTRY_DATA_DIALOG::update_mark(std::int32_t row) {
  static constexpr std::int32_t defaults[] = {0, 0, 80, 10, 30, 5, 5};
  // An empty or other text counts as no difference.
  const auto typed = integer_text(edit(row).text());
  set_custom_mark(label_of_row(row), typed && *typed != defaults[row]);
}

plat::WrappedLabel& COUNTRY_DATA_DIALOG::label_of_row(std::int32_t row) {
  return label(value_table[row - 1].label_index);
}

// Ids 1 and 2 are the standard Windows OK and Cancel commands. Any other id is passed to notify as
// a click if a control has it, and is ignored otherwise.
void COUNTRY_DATA_DIALOG::on_menu_command(int id) {
  if (id == 1) {
    on_ok();
  } else if (id == 2) {
    on_cancel();
  } else if (plat::Window* button = control(id)) {
    notify(*button, plat::BN_CLICKED);
  }
}

// Undoes the switch made in setup_dialog, but only if the units were not three-dimensional before.
// The country's values need no copying here, because the handlers store them as they are edited.
void COUNTRY_DATA_DIALOG::on_ok() {
  if (!is_three_d_units_) {
    change_cursor_to_wait();
    parent_window_->main_menu().check_item(three_d_units_item, plat::MF_UNCHECKED);
    parent_window_->initialize_unit_surface();
  }
  end_dialog(1);
}

// Restores the unit display as on_ok does; the result 2 instead of 1 lets the caller tell the two
// apart.
void COUNTRY_DATA_DIALOG::on_cancel() {
  if (!is_three_d_units_) {
    change_cursor_to_wait();
    parent_window_->main_menu().check_item(three_d_units_item, plat::MF_UNCHECKED);
    parent_window_->initialize_unit_surface();
  }
  end_dialog(2);
}

// Brings back lost DirectDraw surfaces when the dialog regains the focus. The timer is stopped
// during the work and started again at 75 milliseconds, so it also runs when nothing was lost.
void COUNTRY_DATA_DIALOG::on_set_focus() {
  try {
    if (parent_window_->die_error_raised()) return;
    kill_timer(1);
    // A level of 0 is DirectDraw's success code; before that, lost surfaces cannot be restored.
    // Restoring brings back the memory but not the picture, so the map data is set up again and
    // the dialog redrawn.
    if (parent_window_->dd() && parent_window_->dd()->test_cooperative_level() == 0 &&
        parent_window_->lost_surfaces()) {
      change_cursor_to_wait();
      parent_window_->restore_lost_surfaces();
      parent_window_->reset_map_surface_data();
      change_cursor_to_default();
      invalidate();
    }
    set_timer(1, 75);
  } catch (...) {
    parent_window_->rescue("country_data_dialog: on_set_focus");
  }
}

// Repeats the surface check on each tick, for surfaces that are lost or become restorable without
// a change of focus. A hidden dialog, a raised fatal error or another timer's id ends it at once.
void COUNTRY_DATA_DIALOG::on_timer(int id) {
  try {
    if (!is_visible() || parent_window_->die_error_raised() || id != 1) return;
    if (parent_window_->dd() && parent_window_->dd()->test_cooperative_level() == 0 &&
        parent_window_->lost_surfaces()) {
      change_cursor_to_wait();
      parent_window_->restore_lost_surfaces();
      parent_window_->reset_map_surface_data();
      change_cursor_to_default();
      invalidate();
    }
  } catch (...) {
    parent_window_->rescue("country_data_dialog: on_timer");
  }
}

}  // namespace qv7::editor
