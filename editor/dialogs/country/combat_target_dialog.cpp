/*
 * Shows and edits nineteen values for one country and one target at a time. Choosing a country in
 * notify sets current_country_, picks target 0 and passes on to the target branch, which fills the
 * edits and then the bars. That order is needed because the bars take their positions from the
 * edit texts. A typed number goes straight into the target's record, while an arrow only rewrites
 * the text. Row numbers 1 to 19 tie together target_row_table, field, set_field and row_applies,
 * and the target list's row is itself the index of the record.
 */
#include "editor/dialogs/country/combat_target_dialog.hpp"

#include <algorithm>

#include "common/core/array.hpp"
#include "common/core/failure.hpp"
#include "common/model/campaign.hpp"
#include "common/model/combat_target_struct.hpp"
#include "common/model/country.hpp"
#include "editor/dialogs/country/country_data_dialog.hpp"
#include "editor/dialogs/base/dialog_support.hpp"
#include "editor/dialogs/base/name_tables.hpp"
#include "editor/main_window.hpp"

namespace qv7::editor {

namespace {

// The x and y are those of the edit; setup_dialog places the bar 24 and the label 42 units to its
// right. The min and max become the range of the bar.
struct TARGET_ROW {
  int edit_id, bar_id, label_id;
  std::int32_t x, y, label_width;
  std::int32_t min, max;
};

// Entry n - 1 describes row n, so the order must match the cases in field and set_field. The first
// fifteen rows step from 0 to 10, the last four from 1 to 25.
constexpr TARGET_ROW target_row_table[COMBAT_TARGET_DIALOG::rows] = {
    {1255, 1273, 1293, 276, 30, 102, 0, 10},  {1256, 1274, 1294, 276, 48, 102, 0, 10},
    {1257, 1275, 1295, 276, 66, 102, 0, 10},  {1258, 1276, 1296, 276, 84, 102, 0, 10},
    {1259, 1277, 1297, 276, 102, 102, 0, 10}, {1260, 1278, 1298, 276, 120, 102, 0, 10},
    {1261, 1279, 1299, 276, 138, 102, 0, 10}, {1262, 1280, 1300, 276, 156, 102, 0, 10},
    {1263, 1281, 1301, 432, 30, 102, 0, 10},  {1264, 1282, 1302, 432, 48, 102, 0, 10},
    {1265, 1283, 1303, 432, 66, 102, 0, 10},  {1266, 1284, 1304, 432, 84, 102, 0, 10},
    {1267, 1285, 1305, 432, 102, 102, 0, 10}, {1268, 1286, 1306, 432, 120, 102, 0, 10},
    {1269, 1287, 1307, 432, 138, 102, 0, 10}, {1270, 1288, 1308, 276, 204, 78, 1, 25},
    {1271, 1289, 1309, 276, 223, 78, 1, 25},  {1272, 1290, 1310, 276, 241, 78, 1, 25},
    {1657, 1658, 1659, 432, 204, 102, 1, 25},
};

// The field of row n: eight attacks, seven defences, spotting, action
// points, strike range, operational range.
std::int32_t field(const COMBAT_TARGET_STRUCT& c, std::int32_t n) {
  switch (n) {
    case 1:
      return c.sa();
    case 2:
      return c.ta();
    case 3:
      return c.aa();
    case 4:
      return c.ba();
    case 5:
      return c.na();
    case 6:
      return c.ca();
    case 7:
      return c.ua();
    case 8:
      return c.ra();
    case 9:
      return c.sd();
    case 10:
      return c.td();
    case 11:
      return c.ad();
    case 12:
      return c.bd();
    case 13:
      return c.nd();
    case 14:
      return c.cd();
    case 15:
      return c.ud();
    case 16:
      return c.s();
    case 17:
      return c.ap();
    case 18:
      return c.sr();
    // Row 19 lands here, and so would a number outside the table, so callers keep n within 1 to
    // rows.
    default:
      return c.opr();
  }
}

// Mirrors field case by case. A row changed in one must be changed in the other, or an edit would
// be stored in one value and shown from another.
void set_field(COMBAT_TARGET_STRUCT& c, std::int32_t n, std::int32_t value) {
  switch (n) {
    case 1:
      c.set_sa(value);
      break;
    case 2:
      c.set_ta(value);
      break;
    case 3:
      c.set_aa(value);
      break;
    case 4:
      c.set_ba(value);
      break;
    case 5:
      c.set_na(value);
      break;
    case 6:
      c.set_ca(value);
      break;
    case 7:
      c.set_ua(value);
      break;
    case 8:
      c.set_ra(value);
      break;
    case 9:
      c.set_sd(value);
      break;
    case 10:
      c.set_td(value);
      break;
    case 11:
      c.set_ad(value);
      break;
    case 12:
      c.set_bd(value);
      break;
    case 13:
      c.set_nd(value);
      break;
    case 14:
      c.set_cd(value);
      break;
    case 15:
      c.set_ud(value);
      break;
    case 16:
      c.set_s(value);
      break;
    case 17:
      c.set_ap(value);
      break;
    case 18:
      c.set_sr(value);
      break;
    default:
      c.set_opr(value);
      break;
  }
}

// Whether row n applies to target t (the rows disabled otherwise).
bool row_applies(std::int32_t n, std::int32_t t) {
  // Targets 0 to 15 are unit types and 16 to 22 resources. The tests only exclude, so a row
  // passing them all applies; rows 11 to 14 and 16 are never excluded. For target 16 those five
  // are all that remain.
  if ((t == 0 || t >= 14) && n >= 1 && n <= 8) return false;
  if (t >= 14 && (n == 9 || n == 10)) return false;
  // Of the attack rows, target 12 keeps only 5 and 6.
  if (t == 12 && (n <= 4 || n == 7 || n == 8)) return false;
  // Read the other way round, row 8 applies to target 5 and to targets 7 to 11.
  if ((t <= 6 || t >= 12) && t != 5 && n == 8) return false;
  // Leaves row 15 to targets 9, 10, 11, 13, 14 and 15.
  if ((t == 12 || t <= 8 || t >= 16) && n == 15) return false;
  // Row 19, the operational range, belongs to target 4 alone.
  if (t != 4 && n == 19) return false;
  if (t >= 16 && n == 17) return false;
  if ((t == 0 || t >= 14) && n == 18) return false;
  return true;
}

}  // namespace

// Has to come before setup_dialog, which takes the names, the campaign and the selected country
// from the parent.
void COMBAT_TARGET_DIALOG::make(COUNTRY_DATA_DIALOG& parent) {
  make_subdialog(parent, 120, "Combat Target Data", 592, 322, "combat_target_dialog");
}

ref<ARRAY<std::string>> COMBAT_TARGET_DIALOG::country_names() {
  return name_table(*parent_window_->parent_window(), NAME_TABLE::countries);
}
ref<ARRAY<std::string>> COMBAT_TARGET_DIALOG::resource_names() {
  return name_table(*parent_window_->parent_window(), NAME_TABLE::resources);
}
ref<ARRAY<std::string>> COMBAT_TARGET_DIALOG::unit_names() {
  return name_table(*parent_window_->parent_window(), NAME_TABLE::units);
}

void COMBAT_TARGET_DIALOG::setup_dialog() {
  try {
    set_caption(text("#COMBAT_TARGET="));
    const struct {
      int id;
      std::int32_t x, y, w, h;
      const char* key;
    } groups[] = {{1313, 12, 12, 114, 252, "#COMBAT_TARGET_TEXT_1="},
                  {1291, 138, 12, 114, 252, "#COMBAT_TARGET_TEXT_2="},
                  {1292, 264, 12, 318, 168, "#COMBAT_TARGET_TEXT_3="},
                  {1311, 264, 186, 318, 79, "#COMBAT_TARGET_TEXT_19="}};
    // The local table needs one entry for each element of groups_, as the loop is bounded by the
    // member and not by the table.
    for (std::size_t k = 0; k < groups_.size(); ++k) {
      groups_[k] = std::make_unique<plat::GroupBox>();
      groups_[k]->create_control(*this, groups[k].id, control_rect(groups[k].x, groups[k].y, groups[k].w, groups[k].h),
                                 text(groups[k].key));
    }
    countries_ = std::make_unique<plat::FocusListBox>();
    countries_->create_control(*this, 1315, control_rect(24, 30, 90, 222));
    targets_ = std::make_unique<plat::FocusListBox>();
    targets_->create_control(*this, 1254, control_rect(150, 30, 90, 222));
    for (std::int32_t n = 1; n <= rows; ++n) {
      const TARGET_ROW& r = target_row_table[n - 1];
      // Keys 4 to 18 for the attack and defence rows, 20 to 23 for the others.
      const std::int32_t key = n <= 15 ? n + 3 : n + 4;
      edits_[n - 1] = std::make_unique<plat::DigitEdit>();
      edits_[n - 1]->create_number_edit(*this, r.edit_id, control_rect(r.x, r.y, 24, 12), true);
      bars_[n - 1] = std::make_unique<plat::SpinBar>();
      bars_[n - 1]->create_bar(*this, r.bar_id, control_rect(r.x + 24, r.y, 12, 12));
      labels_[n - 1] = std::make_unique<plat::WrappedLabel>();
      labels_[n - 1]->create_control(*this, r.label_id, control_rect(r.x + 42, r.y, r.label_width, 18),
                                     text("#COMBAT_TARGET_TEXT_" + std::to_string(key) + "="));
    }
    legend_ = std::make_unique<plat::WrappedLabel>();
    legend_->create_control(*this, 1312, control_rect(12, 300, 342, 12), text("#COMBAT_TARGET_TEXT_24="));
    restore_ = std::make_unique<plat::PushButton>();
    restore_->create_control(*this, 1314, control_rect(12, 270, 114, 16), text("#COMBAT_TARGET_TEXT_25="));
    id_ok_ = std::make_unique<plat::PushButton>();
    id_ok_->create_control(*this, 1, control_rect(534, 300, 50, 14), text("#OK="));
    center_on_screen();
    // The value rows are still empty at this point. They are filled from notify, which reads
    // records through campaign_, so the pointer is set before a country is selected.
    campaign_ = parent_window_->campaign();
    set_country_list();
    set_target_list();
    countries_->set_cur_sel(parent_window_->country_data_list1().cur_sel());
    countries_->set_focus();
  } catch (...) {
    parent_window_->parent_window()->rescue("combat_target_dialog: setup_dialog");
  }
}

void COMBAT_TARGET_DIALOG::set_country_list() {
  try {
    fill_country_list(*countries_, *country_names());
  } catch (...) {
    parent_window_->parent_window()->rescue("combat_target_dialog: set_country_list");
  }
}

void COMBAT_TARGET_DIALOG::set_target_list() {
  try {
    const auto units = unit_names();
    // The insertion order is a rule, since target() and row_applies use the list row as the target
    // number. Units take rows 0 to 15 and resources follow, so resource 2 is row 18.
    for (std::int32_t id = 0; id <= 15; ++id) targets_->insert_string(targets_->count(), units->item(id));
    const auto resources = resource_names();
    for (std::int32_t id = 0; id <= 6; ++id) targets_->insert_string(targets_->count(), resources->item(id));
  } catch (...) {
    parent_window_->parent_window()->rescue("combat_target_dialog: set_target_list");
  }
}

// Finds the record from current_country_ and the selected target row, so both must be set. An
// empty record throws, and the calling method's handler passes that to rescue.
COMBAT_TARGET_STRUCT& COMBAT_TARGET_DIALOG::target() const {
  const auto& record =
      campaign_->country_array()->item(current_country_)->combat_target_info()->item(targets_->cur_sel());
  if (!record) throw FAILURE("Void target");
  return *record;
}

// Compares the text on screen, not the stored record, with the editor's default for the same
// country and target. Text that is not a number leaves the mark as it was.
void COMBAT_TARGET_DIALOG::update_mark(std::int32_t n) {
  const auto shown = integer_text(edit(n).text());
  if (!shown) return;
  const auto defaults = default_combat_targets(*parent_window_->parent_window(), current_country_);
  const auto& record = defaults->item(targets_->cur_sel());
  if (!record) throw FAILURE("Void target");
  set_custom_mark(label(n), *shown != field(*record, n));
}

void COMBAT_TARGET_DIALOG::show_previously_entered_info() {
  try {
    for (std::int32_t n = 1; n <= rows; ++n) {
      // The text must be set before the mark, which is worked out from it.
      edit(n).set_text(std::to_string(field(target(), n)));
      update_mark(n);
    }
  } catch (...) {
    parent_window_->parent_window()->rescue("combat_target_dialog: show_previously_entered_info");
  }
}

void COMBAT_TARGET_DIALOG::set_scroll_bars() {
  try {
    const std::int32_t t = targets_->cur_sel();
    for (std::int32_t n = 1; n <= rows; ++n) {
      const TARGET_ROW& r = target_row_table[n - 1];
      scrollbar(n).set_range(r.min, r.max);
      scrollbar(n).set_page(1);
      // An edit without a readable number puts its bar at the bottom of the range, 0 or 1
      // depending on the row.
      scrollbar(n).set_position(integer_text(edit(n).text()).value_or(r.min));
      edit(n).enable(row_applies(n, t));
      scrollbar(n).enable(row_applies(n, t));
    }
  } catch (...) {
    parent_window_->parent_window()->rescue("combat_target_dialog: set_scroll_bars");
  }
}

void COMBAT_TARGET_DIALOG::notify(plat::Window& control, int) {
  try {
    if (&control == countries_.get()) {
      current_country_ = country_of_row(countries_->cur_sel());
      // A new country always starts at its first target. The target branch is then called
      // directly, so the rows are refreshed even if row 0 was already selected.
      targets_->set_cur_sel(0);
      notify(*targets_, 0);
    } else if (&control == targets_.get()) {
      if (targets_->cur_sel() < 0) return;
      show_previously_entered_info();
      set_scroll_bars();
    } else if (&control == restore_.get()) {
      // The defaults are put back through the main window, so the texts, marks and bars here have
      // to be read again afterwards.
      main_window_of(*parent_window_->parent_window()).set_default_combat_target_info();
      show_previously_entered_info();
      set_scroll_bars();
    } else {
      for (std::int32_t n = 1; n <= rows; ++n) {
        if (&control != edits_[n - 1].get()) continue;
        const auto value = integer_text(edit(n).text());
        // A cleared or half-typed field changes nothing in the record.
        if (!value) return;
        set_field(target(), n, *value);
        update_mark(n);
      }
    }
  } catch (...) {
    parent_window_->parent_window()->rescue("combat_target_dialog: notify");
  }
}

// Takes messages from any window, but passes on only real scroll bars, together with their present
// position.
void COMBAT_TARGET_DIALOG::on_vertical_scroll(plat::Window& bar, int code) {
  if (auto* scroll_bar = dynamic_cast<plat::ScrollBar*>(&bar)) {
    on_vertical_scroll_control(code, scroll_bar->position(), *scroll_bar);
  }
}

void COMBAT_TARGET_DIALOG::on_vertical_scroll_control(int code, std::int32_t, plat::ScrollBar& bar) {
  try {
    for (std::int32_t n = 1; n <= rows; ++n) {
      if (&bar != bars_[n - 1].get()) continue;
      // The highest position a bar with a page can take: 10 - 1 + 1 = 10 for an attack row, 25 for
      // a general one. A page of 0 counts as 1, so the result cannot exceed the maximum.
      const std::int32_t high = bar.max() - std::max(bar.page(), 1) + 1;
      // The up arrow raises the value and the clamp holds it at the end: at 10 another click stays
      // at 10. Codes other than the two arrows leave the position alone.
      if (code == plat::SB_LINEUP) bar.set_position(std::clamp(bar.position() + 1, bar.min(), high));
      if (code == plat::SB_LINEDOWN) bar.set_position(std::clamp(bar.position() - 1, bar.min(), high));
      // Sets the text only; the record is written by set_field in notify's edit branch.
      edit(n).set_text(std::to_string(bar.position()));
    }
  } catch (...) {
    parent_window_->parent_window()->rescue("combat_target_dialog: on_vertical_scroll_control");
  }
}

void COMBAT_TARGET_DIALOG::on_menu_command(int id) { end_or_press(id); }

}  // namespace qv7::editor
