// The country data dialog's value rows, the capitals and industrial centres
// lists and their buttons.

#include <string>

#include "common/core/failure.hpp"
#include "common/core/linked_list.hpp"
#include "common/model/campaign.hpp"
#include "common/model/country.hpp"
#include "common/model/map_position.hpp"
#include "editor/dialogs/country/country_data_dialog.hpp"
#include "editor/dialogs/base/dialog_support.hpp"
#include "editor/display/composite_editor_window.hpp"

namespace qv7::editor {

// Compares addresses, so edits_[0] gives row 1; 0 means the control is none of these boxes.
std::int32_t COUNTRY_DATA_DIALOG::value_row_of(const plat::Window& control) const {
  for (std::size_t k = 0; k < edits_.size(); ++k) {
    if (edits_[k].get() == &control) return static_cast<std::int32_t>(k) + 1;
  }
  return 0;
}

// Reads the activation into old before any setter runs, so that activation_edited is handed the
// value from before the edit.
void COUNTRY_DATA_DIALOG::handle_values(plat::Window& control) {
  if (showing_stored_value()) return;
  COUNTRY& c = country();
  const std::int32_t row = value_row_of(control);
  std::int32_t old = c.activation();
  if (row != 0) {
    const auto value = integer_text(edit(row).text());
    plat::ScrollBar& bar = scrollbar(row);
    // The text must be a number within the bar's range and on this step: 25 passes the step test
    // in row 8 but not in row 2. Text that fails reaches no setter.
    const std::int32_t step = row == 2 || row == 3 ? 10 : row == 8 ? 5 : 1;
    if (value && *value >= bar.min() && *value <= bar.max() && *value % step == 0) {
      switch (row) {
        case 1:
          c.set_mpp(*value);
          break;
        case 2:
          c.set_max_occupational_efficiency(*value);
          break;
        case 3:
          c.set_build_penalty(*value);
          break;
        case 4:
          c.set_fortification_delay(*value);
          break;
        case 5:
          c.set_max_hq_attachments(*value);
          break;
        case 6:
          c.set_max_hq_attachment_range(*value);
          break;
        case 8:
          c.set_industrial_modifier(*value);
          break;
        default:
          break;
      }
      if (row == activation_row) {
        activation_edited(*value, old);
      } else {
        bar.set_position(*value);
      }
    } else {
      show_stored_above_range(edit(row), bar);
    }
  }
  for (std::int32_t r = 2; r <= 6; ++r) update_mark(r);
  activation_follow_up(row == activation_row, old);
}

// Row 0 is fixed, so row 1 has nowhere to go up to. With four rows, row 1 enables only button 6,
// row 2 both and row 3 only button 5. No selection, or several rows, disables both.
void COUNTRY_DATA_DIALOG::capitals_selection_changed() {
  plat::MultiListBox& capitals = city_list(3);
  const auto rows = capitals.selected_rows();
  if (rows.size() == 1) {
    const std::int32_t r = rows.front();
    button(5).enable(r > 1);
    button(6).enable(r != 0 && r + 1 != capitals.count());
  } else {
    button(5).enable(false);
    button(6).enable(false);
  }
}

void COUNTRY_DATA_DIALOG::add_cities(bool capitals) {
  COUNTRY& c = country();
  const auto& target = capitals ? c.capitals_list() : c.industrial_centers_list();
  // The first capital or industrial centre comes from the map.
  if (target->is_empty()) {
    warn("#COUNTRY_DATA_WARNING_5=");
    return;
  }
  auto& positions = capitals ? current_city_list1_ : current_city_list2_;
  std::int32_t moved = 0;
  // Each erase shifts the later positions down by one, hence s - moved: with rows 1 and 3
  // selected, the second is found at index 2. This relies on ascending rows that match the order
  // of positions.
  for (std::int32_t s : city_list(capitals ? 2 : 4).selected_rows()) {
    const auto at = positions.begin() + (s - moved);
    auto position = std::make_shared<MAP_POSITION>();
    position->make(at->first, at->second);
    positions.erase(at);
    target->extend(position);
    ++moved;
  }
  if (capitals) {
    set_city_list1();
    set_capital_list();
    notify(city_list(3), plat::LBN_SELCHANGE);
  } else {
    set_city_list2();
    set_industrial_center_list();
    notify(city_list(4), plat::LBN_SELCHANGE);
  }
}

void COUNTRY_DATA_DIALOG::remove_cities(bool capitals) {
  COUNTRY& c = country();
  const auto& target = capitals ? c.capitals_list() : c.industrial_centers_list();
  std::int32_t removed = 0;
  for (std::int32_t s : city_list(capitals ? 3 : 5).selected_rows()) {
    if (s == 0) continue;  // the first one stays
    // List positions count from 1 and shrink with each removal: rows 2 and 4 are removed as
    // positions 3 and then 4.
    target->go_i_th(s + 1 - removed);
    target->remove();
    ++removed;
  }
  if (capitals) {
    set_city_list1();
    set_capital_list();
    notify(city_list(3), plat::LBN_SELCHANGE);
  } else {
    set_city_list2();
    set_industrial_center_list();
    notify(city_list(4), plat::LBN_SELCHANGE);
  }
}

// Swaps the first selected capital with its neighbour. Row 2 moved up swaps positions 3 and 2,
// then row 1 is selected.
void COUNTRY_DATA_DIALOG::move_capital(bool up) {
  const auto rows = city_list(3).selected_rows();
  if (rows.empty()) return;
  const std::int32_t r = rows.front();
  auto& list = *country().capitals_list();
  const std::int32_t other = up ? r : r + 2;
  // Position 1 may not take part. Row 0 needs its own test, because moving it down gives other =
  // 2, which passes the range check.
  if (r == 0 || other < 2 || other > list.count()) return;
  // A copy, since the next line overwrites this position.
  const auto moved = list.i_th(r + 1);
  list.put_i_th(list.i_th(other), r + 1);
  list.put_i_th(moved, other);
  set_capital_list();
  city_list(3).set_sel(up ? r - 1 : r + 1, true);
  notify(city_list(3), plat::LBN_SELCHANGE);
}

}  // namespace qv7::editor
