/*
 * Shows seven movement costs, each as a scroll bar, a box and a label under one index, and writes
 * changes into the campaign's cost list. The bar holds the working value, because the boxes show
 * text such as "+ 3"; notify therefore reads the bar and not the box. For this reason the bars are
 * set before the boxes are filled, both when the dialog opens and after the defaults are restored.
 * Arrays here count from 0 and the cost lists from 1.
 */
#include "editor/dialogs/campaign/movement_cost_dialog.hpp"

#include "common/core/failure.hpp"
#include "common/core/linked_list.hpp"
#include "common/model/campaign.hpp"
#include "editor/display/composite_editor_window.hpp"
#include "editor/main_window.hpp"
#include "platform/ui/controls.hpp"
#include "platform/ui/group_box.hpp"
#include "platform/ui/number_edit.hpp"
#include "platform/ui/scroll_bar.hpp"
#include "platform/ui/static_text.hpp"

namespace qv7::editor {

namespace {

using COST_TABLE = GAME_LIST<std::int32_t>;

// These tables run in parallel with the cost list: index k describes entry k + 1. The ids are
// spelled out because they do not run on evenly; 1881, for example, is followed by 1888.
constexpr int cost_bar_ids[MOVEMENT_COST_DIALOG::value_count] = {1877, 1878, 1879, 1880, 1881, 1888, 1891};
constexpr int cost_edit_ids[MOVEMENT_COST_DIALOG::value_count] = {1882, 1883, 1884, 1885, 1886, 1887, 1890};
constexpr int label_ids[MOVEMENT_COST_DIALOG::value_count] = {1872, 1873, 1874, 1875, 1876, 1889, 1892};
constexpr std::int32_t cost_rows[MOVEMENT_COST_DIALOG::value_count] = {30, 49, 66, 84, 102, 120, 138};
constexpr const char* cost_template_labels[MOVEMENT_COST_DIALOG::value_count] = {"Forest",
                                                                                 "Mountain",
                                                                                 "Marsh",
                                                                                 "Depression",
                                                                                 "Enemy River Crossing Penalty",
                                                                                 "Enemy ZOC Pass Through Penalty",
                                                                                 "Blitz Attack/Movement Penalty"};

}  // namespace

MOVEMENT_COST_DIALOG::MOVEMENT_COST_DIALOG() = default;
// Defined where the control types held by unique_ptr are complete; the header only
// forward-declares them.
MOVEMENT_COST_DIALOG::~MOVEMENT_COST_DIALOG() = default;

std::string MOVEMENT_COST_DIALOG::shown_form(std::int32_t value) const {
  if (value < 0) return text("#MOVEMENT_COSTS_TEXT_7=");
  if (value == 0) return "0";
  return "+ " + std::to_string(value);
}

void MOVEMENT_COST_DIALOG::setup_dialog() {
  try {
    group_ = std::make_unique<plat::GroupBox>();
    group_->create_control(*this, 1871, at(12, 12, 222, 150), "Set Additional Movement Costs");
    for (std::size_t k = 0; k < value_count; ++k) {
      bars_[k] = std::make_unique<plat::ScrollBar>();
      bars_[k]->create_bar(*this, cost_bar_ids[k], at(84, cost_rows[k], 12, 12));
    }
    id_ok_ = std::make_unique<plat::PushButton>();
    id_ok_->create_control(*this, 1, at(184, 191, 50, 15), "OK");
    button1_ = std::make_unique<plat::PushButton>();
    button1_->create_control(*this, 1893, at(12, 171, 114, 16), "Restore Defaults");
    for (std::size_t k = 0; k < value_count; ++k) {
      edits_[k] = std::make_unique<plat::NumberEdit>();
      edits_[k]->create_number_edit(*this, at(24, cost_rows[k], 60, 12), cost_edit_ids[k], false, true);
    }
    for (std::size_t k = 0; k < value_count; ++k) {
      labels_[k] = std::make_unique<plat::StaticText>();
      // k < 4 parts the terrain costs from the penalties here and below: the penalties get taller
      // labels, another text source and a lowest value of 0 instead of -1.
      labels_[k]->create_control(*this, label_ids[k], at(102, cost_rows[k], 120, k < 4 ? 12 : 18),
                                 cost_template_labels[k]);
    }
    legend_ = std::make_unique<plat::StaticText>();
    legend_->create_control(*this, 1894, at(12, 198, 163, 8), "*Custom Values");

    set_caption(text("#MOVEMENT_COSTS="));
    group_->set_text(text("#MOVEMENT_COSTS_TEXT_1="));
    const auto terrains = editor_window().terrain_names();
    // Item 0 of the terrain names has no cost row, so forest, at k = 0, takes item 1.
    for (std::size_t k = 0; k < 4; ++k) labels_[k]->set_text(terrains->item(static_cast<std::int32_t>(k) + 1));
    for (std::size_t k = 4; k < value_count; ++k) {
      // k = 4, 5, 6 gives the keys numbered 2, 3 and 4.
      labels_[k]->set_text(text("#MOVEMENT_COSTS_TEXT_" + std::to_string(k - 2) + "="));
    }
    legend_->set_text(text("#MOVEMENT_COSTS_TEXT_5="));
    button1_->set_text(text("#MOVEMENT_COSTS_TEXT_6="));
    center_on_screen();
    campaign_ = &edited_campaign();
    // Filling a box can make notify store its bar's position, so with the bars still unset the
    // campaign's costs would be overwritten.
    set_scroll_bars();
    show_previously_entered_info();
  } catch (...) {
    fail("setup_dialog");
  }
}

void MOVEMENT_COST_DIALOG::set_scroll_bars() {
  try {
    const auto& table = campaign_->movement_cost_list();
    for (std::size_t k = 0; k < value_count; ++k) {
      // The range comes before the position, which is held within it: a stored 9 puts the bar at
      // 8, and a stored -1 for a penalty puts it at 0.
      bars_[k]->set_range(k < 4 ? -1 : 0, 8);
      bars_[k]->set_page(1);
      bars_[k]->set_position(table->i_th(static_cast<std::int32_t>(k) + 1));
    }
  } catch (...) {
    fail("set_scroll_bars");
  }
}

// Compares the campaign's entry, not the box's text, with the default, so a changed cost has to be
// stored before this is called. n runs from 1 to 7. The default list is cast to its concrete type;
// a null or differently typed list throws into the caller's catch block.
void MOVEMENT_COST_DIALOG::mark(int n) {
  auto defaults = std::dynamic_pointer_cast<COST_TABLE>(editor_window().movement_cost_list());
  if (!defaults) throw FAILURE("Void target");
  set_mark(*labels_[static_cast<std::size_t>(n - 1)], campaign_->movement_cost_list()->i_th(n) != defaults->i_th(n));
}

void MOVEMENT_COST_DIALOG::show_previously_entered_info() {
  try {
    // Each box's change stores its bar's position, so a stored cost outside
    // the range comes back held within it.
    for (int n = 1; n <= value_count; ++n) {
      edits_[static_cast<std::size_t>(n - 1)]->set_box_text(shown_form(campaign_->movement_cost_list()->i_th(n)));
      mark(n);
    }
  } catch (...) {
    fail("show_previously_entered_info");
  }
}

void MOVEMENT_COST_DIALOG::notify(plat::Window& control, int) {
  try {
    if (!campaign_) return;
    if (&control == button1_.get()) {
      main_window().set_default_movement_cost_info();
      set_scroll_bars();
      show_previously_entered_info();
      return;
    }
    for (int n = 1; n <= value_count; ++n) {
      if (&control != edits_[static_cast<std::size_t>(n - 1)].get()) continue;
      campaign_->movement_cost_list()->put_i_th(bars_[static_cast<std::size_t>(n - 1)]->position(), n);
      mark(n);
      return;
    }
  } catch (...) {
    fail("notify");
  }
}

void MOVEMENT_COST_DIALOG::on_vertical_scroll_control(int code, std::int32_t, plat::ScrollBar& bar) {
  try {
    for (std::size_t k = 0; k < value_count; ++k) {
      if (&bar != bars_[k].get()) continue;
      // step moves the bar before the box's text changes, so a notification from the box already
      // finds the new position. The label's mark is renewed in notify, not here.
      const std::int32_t position = step(bar, code);
      edits_[k]->set_box_text(shown_form(position));
      campaign_->movement_cost_list()->put_i_th(position, static_cast<std::int32_t>(k) + 1);
    }
  } catch (...) {
    fail("on_vertical_scroll_control");
  }
}

}  // namespace qv7::editor
