/*
 * Edits the unit costs of one country, with one row per unit. Choosing a country sets
 * current_country_ and reloads all rows; typing a number stores it at once and refreshes that
 * row's mark. Costs are kept encoded in the country's cost array, so they pass through E on the
 * way in and out. Rows count from 1, while the cost array and the unit names count from 0.
 */
#include "editor/dialogs/country/cost_dialog.hpp"

#include "common/core/array.hpp"
#include "common/model/campaign.hpp"
#include "common/model/country.hpp"
#include "common/model/e.hpp"
#include "common/model/unit_build_struct.hpp"
#include "editor/dialogs/country/country_data_dialog.hpp"
#include "editor/dialogs/base/dialog_support.hpp"
#include "editor/dialogs/base/name_tables.hpp"
#include "editor/main_window.hpp"

namespace qv7::editor {

void COST_DIALOG::make(COUNTRY_DATA_DIALOG& parent) {
  make_subdialog(parent, 123, "Unit Cost Data", 294, 346, "cost_dialog");
}

ref<ARRAY<std::string>> COST_DIALOG::country_names() {
  return name_table(*parent_window_->parent_window(), NAME_TABLE::countries);
}

ref<ARRAY<std::string>> COST_DIALOG::unit_names() {
  return name_table(*parent_window_->parent_window(), NAME_TABLE::units);
}

void COST_DIALOG::setup_dialog() {
  try {
    set_caption(text("#UNIT_COST="));
    group1_ = std::make_unique<plat::GroupBox>();
    group1_->create_control(*this, 1323, control_rect(12, 12, 114, 276), text("#UNIT_COST_TEXT_1="));
    group2_ = std::make_unique<plat::GroupBox>();
    group2_->create_control(*this, 1324, control_rect(138, 12, 144, 276), text("#UNIT_COST_TEXT_2="));
    list_ = std::make_unique<plat::FocusListBox>();
    list_->create_control(*this, 1325, control_rect(24, 30, 90, 246));
    const auto names = unit_names();
    for (std::int32_t n = 1; n <= rows; ++n) {
      // Rows are 18 units apart: row 1 is at 30, row 2 at 48 and row 13 at 246.
      const std::int32_t y = 30 + 18 * (n - 1);
      edits_[n - 1] = std::make_unique<plat::DigitEdit>();
      // Row 13 takes id 1339. The next number, 1340, is already the first label's, so the row
      // after it uses 1823.
      edits_[n - 1]->create_number_edit(*this, n <= 13 ? 1326 + n : 1823, control_rect(150, y, 24, 12));
      labels_[n - 1] = std::make_unique<plat::WrappedLabel>();
      labels_[n - 1]->create_control(*this, 1339 + n, control_rect(180, y, 96, 18), names->item(n - 1));
    }
    legend_ = std::make_unique<plat::WrappedLabel>();
    legend_->create_control(*this, 1822, control_rect(12, 330, 216, 8), text("#UNIT_COST_TEXT_3="));
    restore_ = std::make_unique<plat::PushButton>();
    restore_->create_control(*this, 1326, control_rect(12, 300, 114, 16), text("#UNIT_COST_TEXT_4="));
    id_ok_ = std::make_unique<plat::PushButton>();
    id_ok_->create_control(*this, 1, control_rect(234, 324, 50, 14), text("#OK="));
    center_on_screen();
    campaign_ = parent_window_->campaign();
    for (auto& e : edits_) e->set_limit_text(4);
    // Needs the controls to exist, and comes before the selection, which copies the parent's row
    // and so relies on both lists having the same order.
    set_country_list();
    list_->set_cur_sel(parent_window_->country_data_list1().cur_sel());
    list_->set_focus();
    show_previously_entered_info();
  } catch (...) {
    parent_window_->parent_window()->rescue("cost_dialog: setup_dialog");
  }
}

void COST_DIALOG::set_country_list() {
  try {
    fill_country_list(*list_, *country_names());
  } catch (...) {
    parent_window_->parent_window()->rescue("cost_dialog: set_country_list");
  }
}

void COST_DIALOG::update_mark(std::int32_t n) {
  const auto shown = integer_text(edit(n).text());
  if (!shown) return;
  const auto& defaults = *default_unit_build(*parent_window_->parent_window(), current_country_).cost_array();
  // Both sides are compared as plain integers, so the default is decoded first. The mark follows
  // the text on screen, and unreadable text has already returned above.
  set_custom_mark(label(n), *shown != E::decode_integer(defaults.item(n - 1)));
}

void COST_DIALOG::show_previously_entered_info() {
  try {
    const auto& costs = *campaign_->country_array()->item(current_country_)->unit_build_info()->cost_array();
    for (std::int32_t n = 1; n <= rows; ++n) {
      // The limit holds for typing only: a longer stored cost shows in full.
      edit(n).set_limit_text(0);
      edit(n).set_text(std::to_string(E::decode_integer(costs.item(n - 1))));
      edit(n).set_limit_text(4);
      // Comes after the text is set, since the mark is worked out from it.
      update_mark(n);
    }
  } catch (...) {
    parent_window_->parent_window()->rescue("cost_dialog: show_previously_entered_info");
  }
}

void COST_DIALOG::notify(plat::Window& control, int) {
  try {
    if (&control == list_.get()) {
      current_country_ = country_of_row(list_->cur_sel());
      show_previously_entered_info();
    } else if (&control == restore_.get()) {
      change_cursor_to_wait();
      main_window_of(*parent_window_->parent_window()).set_default_unit_cost_info();
      // Goes through the country branch again, so the restored costs and their marks are shown
      // just as after a selection.
      notify(*list_, 0);
      change_cursor_to_default();
    } else {
      for (std::int32_t n = 1; n <= rows; ++n) {
        if (&control != edits_[n - 1].get()) continue;
        const auto value = integer_text(edit(n).text());
        // Keeps the last stored cost while the field is empty or unreadable.
        if (!value) return;
        // The record is looked up afresh for the current country; put takes the encoded value
        // first and then the slot, so row 1 goes to slot 0.
        campaign_->country_array()
            ->item(current_country_)
            ->unit_build_info()
            ->cost_array()
            ->put(E::encode_integer(*value), n - 1);
        update_mark(n);
      }
    }
  } catch (...) {
    parent_window_->parent_window()->rescue("cost_dialog: notify");
  }
}

void COST_DIALOG::on_menu_command(int id) { end_or_press(id); }

}  // namespace qv7::editor
