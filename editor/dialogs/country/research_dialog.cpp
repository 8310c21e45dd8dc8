/*
 * Lets the user step the research values of one major power at a time and writes each change into
 * the campaign. Fields and arrows are known by their place in edit_list_ and scrollbar_list_: the
 * same item number, counted from 1, leads to the country's array and the area. An arrow press
 * moves the bar and sets the field's text, and notify then stores the value from that text.
 * Picking a country sets current_country_, fills the texts from the campaign and sets the bars
 * from the texts, in that order.
 */
#include "editor/dialogs/country/research_dialog.hpp"

#include <algorithm>

#include "common/core/failure.hpp"
#include "common/model/campaign.hpp"
#include "common/model/country.hpp"
#include "common/model/country_id_constants.hpp"
#include "common/model/research.hpp"
#include "editor/dialogs/country/country_data_dialog.hpp"
#include "editor/dialogs/base/dialog_names.hpp"
#include "editor/dialogs/base/dialog_support.hpp"
#include "editor/dialogs/base/dialog_warning.hpp"
#include "editor/display/composite_editor_window.hpp"
#include "platform/ui/controls.hpp"
#include "platform/ui/edit_box.hpp"
#include "platform/ui/group_box.hpp"
#include "platform/ui/number_edit.hpp"
#include "platform/ui/scroll_bar.hpp"
#include "platform/ui/static_text.hpp"
#include "platform/win/system_metrics.hpp"

namespace qv7::editor {

namespace {

constexpr std::int32_t areas = 17;
// Items count from 1 in the order make_controls creates them. The table takes 5 * 17 = 85, so
// these three follow it directly; a change of areas or of that order has to move them too.
constexpr std::int32_t increment_item = 86;
constexpr std::int32_t max_mpp_item = 87;
constexpr std::int32_t current_mpp_item = 88;

}  // namespace

void RESEARCH_DIALOG::make(COUNTRY_DATA_DIALOG& parent) {
  make_subdialog(parent, 125, "Research", 658, 311, "research_dialog");
}

RESEARCH& RESEARCH_DIALOG::research() const {
  const ref<COUNTRY>& country = campaign_->country_array()->item(current_country_);
  if (!country || !country->research()) throw FAILURE("Void target");
  return *country->research();
}

ARRAY<std::int32_t>& RESEARCH_DIALOG::column(std::int32_t c) const {
  RESEARCH& r = research();
  switch (c) {
    case 1:
      return *r.level_array();
    case 2:
      return *r.max_level_array();
    case 3:
      return *r.chit_array();
    case 4:
      return *r.max_chits_array();
    default:
      return *r.cost_array();
  }
}

ref<ARRAY<std::string>> RESEARCH_DIALOG::country_names() { return main_window().country_names(); }
ref<ARRAY<std::string>> RESEARCH_DIALOG::research_names() { return editor::research_names(main_window()); }

void RESEARCH_DIALOG::make_controls() {
  COMPOSITE_EDITOR_WINDOW& w = main_window();
  group_boxes_.clear();
  edit_list_.clear();
  scrollbar_list_.clear();
  static_list_.clear();
  labels_.clear();
  auto value = [&](std::int32_t edit_id, std::int32_t bar_id, std::int32_t x, std::int32_t y, std::int32_t width) {
    // The arrows and the program alone set the fields' texts.
    auto edit = std::make_unique<plat::NumberEdit>();
    edit->create_number_edit(*this, control_rect(x, y, width, 12), edit_id, true, true);
    edit_list_.push_back(std::move(edit));
    // The bar list may lack an entry only at its end. A field without arrows created earlier would
    // pair each later field with the bar of its neighbour.
    if (bar_id == 0) return;
    scrollbar_list_.push_back(std::make_unique<plat::ScrollBar>());
    scrollbar_list_.back()->create_bar(*this, bar_id, control_rect(x + width, y, 12, 12));
  };
  auto label = [&](std::vector<std::unique_ptr<plat::StaticText>>& list, std::int32_t id, std::int32_t x,
                   std::int32_t y, std::int32_t width, const std::string& text) {
    list.push_back(std::make_unique<plat::StaticText>());
    list.back()->create_control(*this, id, control_rect(x, y, width, 12), text);
  };
  group_boxes_.push_back(std::make_unique<plat::GroupBox>());
  group_boxes_.back()->create_control(*this, 1399, control_rect(12, 12, 114, 234), w.localized_text("#RESEARCH_TEXT_1="));
  group_boxes_.push_back(std::make_unique<plat::GroupBox>());
  group_boxes_.back()->create_control(*this, 1400, control_rect(132, 12, 516, 234),
                                      w.localized_text("#RESEARCH_TEXT_2="));
  research_list1_ = std::make_unique<plat::ListBox>();
  research_list1_->create_control(*this, 1398, control_rect(24, 30, 90, 204));
  const auto names = research_names();
  for (std::int32_t k = 0; k < areas; ++k) {
    // Areas 0 to 7 fill the left half and 8 to 16 the right; area 8 starts again at y 30 and area
    // 16 ends at 30 + 24 * 8 = 222.
    const std::int32_t x0 = k < 8 ? 138 : 396;
    const std::int32_t y = 30 + 24 * (k < 8 ? k : k - 8);
    for (std::int32_t c = 1; c <= 5; ++c) {
      // Area 2, column 3 gives item 13, with edit id 1435 and bar id 1528. The push order has to
      // give the same number, since later lookups go by list position and not by id.
      const std::int32_t n = 5 * k + c;
      value(1422 + n, 1515 + n, c < 5 ? x0 + 30 * (c - 1) : x0 + 120, y, c < 5 ? 18 : 24);
    }
    label(static_list_, k < 15 ? 1401 + k : 1402 + k, x0 + 162, y, 84, names->item(k));
  }
  value(1513, 1606, 138, 258, 24);
  value(1514, 1607, 138, 276, 24);
  value(1515, 0, 396, 258, 24);
  label(labels_, 1420, 180, 258, 192, w.localized_text("#RESEARCH_TEXT_3="));
  label(labels_, 1421, 180, 276, 192, w.localized_text("#RESEARCH_TEXT_4="));
  label(labels_, 1422, 426, 258, 222, w.localized_text("#RESEARCH_TEXT_5="));
  id_ok_ = std::make_unique<plat::PushButton>();
  id_ok_->create_control(*this, 1, control_rect(600, 288, 50, 14), w.localized_text("#OK="));
}

void RESEARCH_DIALOG::setup_dialog() {
  try {
    COMPOSITE_EDITOR_WINDOW& w = main_window();
    set_caption(w.localized_text("#RESEARCH="));
    make_controls();
    const plat::Point size = pixel_size();
    move(plat::get_system_metrics(plat::SM_CXSCREEN) / 2 - size.x / 2,
         plat::get_system_metrics(plat::SM_CYSCREEN) / 2 - size.y / 2, size.x, size.y, true);
    campaign_ = parent_window_->campaign();
    if (!campaign_) throw FAILURE("Void target");
    set_country_list();
    const std::int32_t shown = parent_window_->current_country();
    // The rows must exist before one is selected. Row 0 stands for country id 1, hence shown - 1;
    // a country that is not a major power opens the dialog on the first row.
    research_list1_->set_cur_sel(COUNTRY_ID_CONSTANTS::is_major_country_id(shown) ? shown - 1 : 0);
    // The list's focus notification shows the country's values.
    research_list1_->set_focus();
    notify(*research_list1_, 0);
    show_previously_entered_info();
  } catch (...) {
    main_window().rescue("research_dialog: setup_dialog");
  }
}

void RESEARCH_DIALOG::set_country_list() {
  try {
    const auto names = country_names();
    for (std::int32_t id = 1; id <= 6; ++id) research_list1_->insert_string(-1, names->item(id));
  } catch (...) {
    main_window().rescue("research_dialog: set_country_list");
  }
}

void RESEARCH_DIALOG::show_previously_entered_info() {
  try {
    for (std::int32_t c = 1; c <= 5; ++c) {
      for (std::int32_t k = 0; k < areas; ++k) edit(5 * k + c).set_box_text(std::to_string(column(c).item(k)));
    }
    RESEARCH& r = research();
    edit(increment_item).set_box_text(std::to_string(r.it_increment_percentage()));
    edit(max_mpp_item).set_box_text(std::to_string(r.max_mpp()));
    edit(current_mpp_item).set_box_text(std::to_string(r.total_chit_cost()));
  } catch (...) {
    main_window().rescue("research_dialog: show_previously_entered_info");
  }
}

// Runs after show_previously_entered_info, because the bar positions are read back from the texts.
// It stops at item 87, since item 88 has no bar and scrollbar would throw for it.
void RESEARCH_DIALOG::set_scroll_bars() {
  try {
    for (std::int32_t n = 1; n <= max_mpp_item; ++n) {
      plat::ScrollBar& bar = scrollbar(n);
      if (n == increment_item) {
        bar.set_range(5, 100);
      } else if (n == max_mpp_item) {
        bar.set_range(0, 10000);
      } else if (n % 5 == 0) {
        bar.set_range(0, 1000);
      } else {
        bar.set_range(0, 5);
      }
      bar.set_page(1);
      bar.set_position(integer_text(edit(n).text()).value_or(0));
    }
  } catch (...) {
    main_window().rescue("research_dialog: set_scroll_bars");
  }
}

void RESEARCH_DIALOG::notify(plat::Window& control, int) {
  try {
    if (&control == research_list1_.get()) {
      const std::int32_t e = research_list1_->cur_sel();
      // The country changes before the texts do, so a field's change notification writes the value
      // back to the country it was read from. A row that is no major power keeps the previous
      // country.
      if (COUNTRY_ID_CONSTANTS::is_major_country_id(e + 1)) current_country_ = e + 1;
      show_previously_entered_info();
      set_scroll_bars();
      return;
    }
    if (!campaign_ || current_country_ == 0) return;
    auto n = std::find_if(edit_list_.begin(), edit_list_.end(), [&](const auto& e) { return e.get() == &control; });
    if (n == edit_list_.end()) return;
    const std::int32_t item = static_cast<std::int32_t>(n - edit_list_.begin()) + 1;
    // The test below rejects item 88 before it reaches scrollbar(item), which would throw for it.
    const auto value = integer_text((*n)->text());
    // Only a value of its arrows' range is stored (the current research MPP
    // has no arrows and is never stored).
    if (!value || item > max_mpp_item || *value < scrollbar(item).min() || *value > scrollbar(item).max()) return;
    if (item <= 5 * areas) {
      // The inverse of 5 * k + c: item 13 gives 12 % 5 + 1 = 3 and 12 / 5 = 2, column 3 of area 2.
      const std::int32_t c = (item - 1) % 5 + 1;
      const std::int32_t k = (item - 1) / 5;
      // A cost is stored only at the multiples of 25 the arrows stop at.
      if (c < 5 || *value % 25 == 0) column(c).put(*value, k);
    } else if (item == increment_item) {
      // The arrows pass through values such as 11 on the way from 10 to 15; those are shown for a
      // moment but not stored.
      if (*value % 5 == 0) research().set_it_increment_percentage(*value);
    } else if (item == max_mpp_item) {
      if (*value % 50 == 0) research().set_max_mpp(*value);
    }
  } catch (...) {
    main_window().rescue("research_dialog: notify");
  }
}

void RESEARCH_DIALOG::on_menu_command(int id) {
  if (id == 1) end_dialog(1);
}

void RESEARCH_DIALOG::on_vertical_scroll(plat::Window& bar, int code) {
  if (auto* scroll_bar = dynamic_cast<plat::ScrollBar*>(&bar)) on_vertical_scroll_control(code, *scroll_bar);
}

void RESEARCH_DIALOG::on_vertical_scroll_control(int code, plat::ScrollBar& bar) {
  try {
    auto found = std::find_if(scrollbar_list_.begin(), scrollbar_list_.end(),
                              [&](const auto& b) { return b.get() == &bar; });
    if (found == scrollbar_list_.end()) return;
    const std::int32_t i = static_cast<std::int32_t>(found - scrollbar_list_.begin()) + 1;
    auto clamp = [&](std::int32_t position) {
      return std::clamp(position, bar.min(), std::max(bar.min(), bar.max() - bar.page() + 1));
    };
    auto show = [&] { edit(i).set_box_text(std::to_string(bar.position())); };
    const bool cost_column = i % 5 == 0 && i <= 5 * areas;
    bool warned = false;
    if (code == plat::SB_LINEDOWN) {
      bar.set_position(clamp(bar.position() - 1));
      show();
    } else if (code == plat::SB_LINEUP) {
      bool refused = false;
      // Item 13 passes since 15 % 5 is 0, and k is 15 / 5 - 1 = 2. One more chit adds that area's
      // cost: with 450 spent, a cost of 75 and a maximum of 500, 525 is refused, while exactly 500
      // would pass.
      if (i <= 5 * areas && (i + 2) % 5 == 0) {
        const std::int32_t k = (i + 2) / 5 - 1;
        refused = research().total_chit_cost() + research().cost_array()->item(k) > research().max_mpp();
      } else if (cost_column) {
        const std::int32_t k = i / 5 - 1;
        // A step of 25 in cost counts once for each chit already assigned, so 3 chits add 75. With
        // no chits the raise adds nothing to the total.
        refused = research().total_chit_cost() + 25 * research().chit_array()->item(k) > research().max_mpp();
      }
      if (refused) {
        warned = true;
        show_dialog_warning(*this, main_window(), "#RESEARCH_WARNING=");
      } else {
        bar.set_position(clamp(bar.position() + 1));
        show();
      }
    }
    // Completes the larger steps: one unit is moved above and the rest here, so a cost goes 100,
    // 101, 125 or 100, 99, 75; the increment moves by 5 and the maximum by 50. At either end the
    // bar stays put and the rest is skipped.
    const std::int32_t rest = cost_column ? 24 : i == increment_item ? 4 : i == max_mpp_item ? 49 : 0;
    if (rest > 0) {
      if (code == plat::SB_LINEDOWN && bar.position() > bar.min()) {
        bar.set_position(bar.position() - rest);
        show();
      } else if (code == plat::SB_LINEUP && bar.position() < bar.max() && !warned) {
        // A refused raise must not get here: a cost of 100 would become 124, which is shown but
        // not stored.
        bar.set_position(bar.position() + rest);
        show();
      }
    }
    // Read last, when notify has stored the new chits or cost, so that the total includes this
    // press.
    edit(current_mpp_item).set_box_text(std::to_string(research().total_chit_cost()));
  } catch (...) {
    main_window().rescue("research_dialog: on_vertical_scroll_control");
  }
}

}  // namespace qv7::editor
