/*
 * Edits the production delays of one country at a time, in thirteen rows of a box, a spin bar and
 * a label. Choosing a country in the list loads its stored delays into the boxes, and the bars
 * then take their positions from the boxes. A change reported for a box is encoded and written
 * straight to the campaign's delay array, so there is no separate save step on closing. Boxes that
 * differ from the country's default build are marked. Row numbers start at 1, while the delay and
 * unit name arrays are read from index 0.
 */
#include "editor/dialogs/country/delay_dialog.hpp"

#include <algorithm>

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

namespace {

// Row n: box, bar and label ids.
constexpr int row_ids[DELAY_DIALOG::rows][3] = {
    {1357, 1360, 1358}, {1361, 1363, 1362}, {1364, 1366, 1365}, {1367, 1369, 1368}, {1370, 1372, 1371},
    {1373, 1375, 1374}, {1376, 1378, 1377}, {1379, 1381, 1380}, {1382, 1384, 1383}, {1385, 1387, 1386},
    {1388, 1390, 1389}, {1391, 1393, 1392}, {1394, 1397, 1395},
};

constexpr std::int32_t longest_delay = 60;

}  // namespace

void DELAY_DIALOG::make(COUNTRY_DATA_DIALOG& parent) {
  make_subdialog(parent, 124, "Production Delay Data", 304, 322, "delay_dialog");
}

ref<ARRAY<std::string>> DELAY_DIALOG::country_names() {
  return name_table(*parent_window_->parent_window(), NAME_TABLE::countries);
}

ref<ARRAY<std::string>> DELAY_DIALOG::unit_names() {
  return name_table(*parent_window_->parent_window(), NAME_TABLE::units);
}

// Builds the controls first, because the later steps fill and read them. campaign_ has to be set
// before show_previously_entered_info, which looks up the delays through it.
void DELAY_DIALOG::setup_dialog() {
  try {
    set_caption(text("#UNIT_DELAY="));
    group1_ = std::make_unique<plat::GroupBox>();
    group1_->create_control(*this, 1355, control_rect(12, 12, 114, 258), text("#UNIT_DELAY_TEXT_1="));
    group2_ = std::make_unique<plat::GroupBox>();
    group2_->create_control(*this, 1359, control_rect(138, 12, 156, 258), text("#UNIT_DELAY_TEXT_2="));
    list_ = std::make_unique<plat::FocusListBox>();
    list_->create_control(*this, 1354, control_rect(24, 30, 90, 228));
    const auto names = unit_names();
    for (std::int32_t n = 1; n <= rows; ++n) {
      // Rows are 18 units apart: row 1 sits at 30 and row 13 at 246.
      const std::int32_t y = 30 + 18 * (n - 1);
      edits_[n - 1] = std::make_unique<plat::DigitEdit>();
      edits_[n - 1]->create_number_edit(*this, row_ids[n - 1][0], control_rect(150, y, 24, 12), true);
      bars_[n - 1] = std::make_unique<plat::SpinBar>();
      bars_[n - 1]->create_bar(*this, row_ids[n - 1][1], control_rect(174, y, 12, 12));
      labels_[n - 1] = std::make_unique<plat::WrappedLabel>();
      labels_[n - 1]->create_control(*this, row_ids[n - 1][2], control_rect(192, y, 96, 18), names->item(n - 1));
    }
    legend_ = std::make_unique<plat::WrappedLabel>();
    legend_->create_control(*this, 1396, control_rect(12, 306, 228, 8), text("#UNIT_DELAY_TEXT_3="));
    restore_ = std::make_unique<plat::PushButton>();
    restore_->create_control(*this, 1356, control_rect(12, 276, 114, 16), text("#UNIT_DELAY_TEXT_4="));
    id_ok_ = std::make_unique<plat::PushButton>();
    id_ok_->create_control(*this, 1, control_rect(246, 300, 50, 14), text("#OK="));
    center_on_screen();
    campaign_ = parent_window_->campaign();
    set_country_list();
    list_->set_cur_sel(parent_window_->country_data_list1().cur_sel());
    list_->set_focus();
    show_previously_entered_info();
  } catch (...) {
    parent_window_->parent_window()->rescue("delay_dialog: setup_dialog");
  }
}

void DELAY_DIALOG::set_country_list() {
  try {
    fill_country_list(*list_, *country_names());
  } catch (...) {
    parent_window_->parent_window()->rescue("delay_dialog: set_country_list");
  }
}

// Compares the number in the box, not the stored one, with the decoded default for the current
// country. Text that is not a number leaves the mark as it was.
void DELAY_DIALOG::update_mark(std::int32_t n) {
  const auto shown = integer_text(edit(n).text());
  if (!shown) return;
  const auto& defaults = *default_unit_build(*parent_window_->parent_window(), current_country_).delay_array();
  set_custom_mark(label(n), *shown != E::decode_integer(defaults.item(n - 1)));
}

void DELAY_DIALOG::show_previously_entered_info() {
  try {
    const auto& delays = *campaign_->country_array()->item(current_country_)->unit_build_info()->delay_array();
    for (std::int32_t n = 1; n <= rows; ++n) {
      // The text has to be set before update_mark, which reads it back from the box.
      edit(n).set_text(std::to_string(E::decode_integer(delays.item(n - 1))));
      update_mark(n);
    }
  } catch (...) {
    parent_window_->parent_window()->rescue("delay_dialog: show_previously_entered_info");
  }
}

// Takes positions from the boxes, so it has to follow show_previously_entered_info when the
// country changes. A box without a number puts its bar at 0.
void DELAY_DIALOG::set_scroll_bars() {
  try {
    for (std::int32_t n = 1; n <= rows; ++n) {
      scrollbar(n).set_range(0, longest_delay);
      scrollbar(n).set_page(1);
      scrollbar(n).set_position(integer_text(edit(n).text()).value_or(0));
    }
  } catch (...) {
    parent_window_->parent_window()->rescue("delay_dialog: set_scroll_bars");
  }
}

// Handles three sources: the list switches country and reloads, the restore button resets delays,
// and a box stores its own row. The code argument is ignored.
void DELAY_DIALOG::notify(plat::Window& control, int) {
  try {
    if (&control == list_.get()) {
      current_country_ = country_of_row(list_->cur_sel());
      show_previously_entered_info();
      set_scroll_bars();
    } else if (&control == restore_.get()) {
      change_cursor_to_wait();
      main_window_of(*parent_window_->parent_window()).set_default_unit_delay_info();
      // Reuses the list branch to bring the boxes, marks and bars in line with the restored
      // delays.
      notify(*list_, 0);
      change_cursor_to_default();
    } else {
      for (std::int32_t n = 1; n <= rows; ++n) {
        if (&control != edits_[n - 1].get()) continue;
        const auto value = integer_text(edit(n).text());
        // An empty or unreadable box stores nothing, so the previous delay stays in the campaign.
        if (!value) return;
        // Delays are kept encoded; this is the counterpart of the decoding in
        // show_previously_entered_info and update_mark.
        campaign_->country_array()
            ->item(current_country_)
            ->unit_build_info()
            ->delay_array()
            ->put(E::encode_integer(*value), n - 1);
        update_mark(n);
      }
    }
  } catch (...) {
    parent_window_->parent_window()->rescue("delay_dialog: notify");
  }
}

void DELAY_DIALOG::on_vertical_scroll(plat::Window& bar, int code) {
  if (auto* scroll_bar = dynamic_cast<plat::ScrollBar*>(&bar)) {
    on_vertical_scroll_control(code, scroll_bar->position(), *scroll_bar);
  }
}

// Answers single arrow steps only. It changes the bar and the box; the delay array itself is
// written in notify's branch for the box.
void DELAY_DIALOG::on_vertical_scroll_control(int code, std::int32_t, plat::ScrollBar& bar) {
  try {
    for (std::int32_t n = 1; n <= rows; ++n) {
      if (&bar != bars_[n - 1].get()) continue;
      if (code != plat::SB_LINEUP && code != plat::SB_LINEDOWN) return;
      // The up arrow raises the number, so SB_LINEUP adds 1 to the position.
      const std::int32_t step = code == plat::SB_LINEUP ? 1 : -1;
      // The highest reachable position depends on the page size: range 0 to 60 with page 1 gives
      // 60 - 1 + 1 = 60. A page of 0 is counted as 1 and gives the same limit.
      bar.set_position(std::clamp(bar.position() + step, bar.min(), bar.max() - std::max(bar.page(), 1) + 1));
      edit(n).set_text(std::to_string(bar.position()));
    }
  } catch (...) {
    parent_window_->parent_window()->rescue("delay_dialog: on_vertical_scroll_control");
  }
}

void DELAY_DIALOG::on_menu_command(int id) { end_or_press(id); }

}  // namespace qv7::editor
