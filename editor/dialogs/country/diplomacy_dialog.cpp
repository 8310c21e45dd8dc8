/*
 * Shows and edits the diplomacy record of one of the six major powers, seen against one chosen
 * country. Selecting a major selects the first country, and selecting a country refreshes the
 * labels, then the bars from the record, then the boxes from the bars. In the other direction, an
 * arrow moves a bar and rewrites its box, and a change reported for a box is stored in the record.
 * The record is not cached: it is looked up from the selected major at each use, so the selection
 * has to be valid before anything reads it. Limits between related rows are checked in the arrow
 * handler.
 */
#include "editor/dialogs/country/diplomacy_dialog.hpp"

#include <algorithm>

#include "common/core/array.hpp"
#include "common/core/failure.hpp"
#include "common/model/campaign.hpp"
#include "common/model/country.hpp"
#include "common/model/diplomacy.hpp"
#include "common/model/political_alignment_constants.hpp"
#include "editor/dialogs/country/country_data_dialog.hpp"
#include "editor/dialogs/base/dialog_support.hpp"
#include "editor/dialogs/base/name_tables.hpp"
#include "editor/display/composite_editor_window.hpp"
#include "platform/ui/message_box.hpp"

namespace qv7::editor {

namespace {
using ALIGN = POLITICAL_ALIGNMENT_CONSTANTS;

// Places one box and its bar, which starts where the box ends: x 144 and width 24 put the bar at
// 168. max is the upper end of the bar's range, except in row 1.
struct DIPLOMACY_ROW {
  int edit_id, bar_id;
  std::int32_t x, y, width, max;
};

// Row 1 is the chits placed in the chosen country; its range follows the
// chit limit.
constexpr DIPLOMACY_ROW diplomacy_row_table[DIPLOMACY_DIALOG::rows] = {
    {1687, 1699, 144, 233, 24, 0},   {1688, 1700, 144, 24, 24, 100},  {1689, 1701, 144, 42, 24, 1000},
    {1690, 1702, 144, 60, 24, 1000}, {1691, 1703, 144, 78, 24, 1000}, {1692, 1704, 144, 96, 24, 1000},
    {1693, 1705, 144, 132, 24, 100}, {1694, 1706, 342, 132, 18, 100}, {1695, 1707, 396, 132, 18, 100},
    {1696, 1708, 144, 150, 24, 100}, {1697, 1709, 342, 151, 18, 100}, {1698, 1710, 396, 151, 18, 100},
};

// number is what static_control looks up, and it differs from the index in the table: number 18 is
// entry 13.
struct DIPLOMACY_LABEL {
  std::int32_t number;  // diplomacy_staticN
  int id;
  std::int32_t x, y, w, h;
  const char* key;  // nullptr: the template text
  const char* template_text;
};

// Entry k describes labels_[k], so the order and length here have to match that array. Numbers 1,
// 2, 3 and 7 are absent because they are group boxes.
constexpr DIPLOMACY_LABEL diplomacy_label_table[14] = {
    {4, 1674, 144, 198, 246, 12, "#DIPLOMACY_TEXT_4=", ""},   {5, 1675, 144, 209, 246, 12, "#DIPLOMACY_TEXT_5=", ""},
    {6, 1676, 186, 233, 204, 8, "#DIPLOMACY_TEXT_6=", ""},    {8, 1678, 186, 24, 246, 18, "#DIPLOMACY_TEXT_9=", ""},
    {9, 1679, 186, 43, 246, 18, "#DIPLOMACY_TEXT_10=", ""},   {10, 1680, 186, 60, 246, 18, "#DIPLOMACY_TEXT_11=", ""},
    {11, 1681, 186, 78, 246, 18, "#DIPLOMACY_TEXT_12=", ""},  {12, 1682, 186, 96, 246, 17, "#DIPLOMACY_TEXT_13=", ""},
    {13, 1683, 186, 132, 150, 18, "#DIPLOMACY_TEXT_14=", ""}, {14, 1684, 378, 132, 12, 12, nullptr, " ->"},
    {15, 1685, 186, 151, 150, 17, "#DIPLOMACY_TEXT_15=", ""}, {16, 1686, 378, 150, 12, 12, nullptr, " ->"},
    {17, 1755, 342, 120, 90, 8, "#DIPLOMACY_TEXT_16=", ""},   {18, 1756, 144, 252, 246, 8, nullptr, ""},
};

// The chits placed in all countries, summed without overflow.
std::int64_t placed_chits(const DIPLOMACY& d) {
  std::int64_t sum = 0;
  // Id 7 is counted too, although fill_country_list gives it no row. Chits stored there still use
  // up part of the limit.
  for (std::int32_t id = 1; id <= 45; ++id) sum += d.chit_array()->item(id);
  return sum;
}

}  // namespace

void DIPLOMACY_DIALOG::make(COUNTRY_DATA_DIALOG& parent) {
  make_subdialog(parent, 128, "Diplomacy", 454, 383, "diplomacy_dialog");
}

ref<ARRAY<std::string>> DIPLOMACY_DIALOG::country_names() {
  return name_table(*parent_window_->parent_window(), NAME_TABLE::countries);
}

ref<ARRAY<std::string>> DIPLOMACY_DIALOG::political_alignment_names() {
  return name_table(*parent_window_->parent_window(), NAME_TABLE::political_alignments);
}

// Searches the group boxes first and then the labels. A number found in neither, such as 19,
// throws instead of returning a wrong control.
plat::Window& DIPLOMACY_DIALOG::static_control(std::int32_t n) {
  static constexpr std::int32_t groups[] = {1, 2, 3, 7};
  for (std::size_t k = 0; k < 4; ++k) {
    if (groups[k] == n) return *groups_[k];
  }
  for (std::size_t k = 0; k < labels_.size(); ++k) {
    if (diplomacy_label_table[k].number == n) return *labels_[k];
  }
  throw FAILURE("No static " + std::to_string(n));
}

// The pointer cast tests for a group box; what remains can only be a label, because static_control
// returns nothing else. The reference cast would throw on another type.
std::string DIPLOMACY_DIALOG::static_text(std::int32_t n) {
  plat::Window& w = static_control(n);
  if (auto* g = dynamic_cast<plat::GroupBox*>(&w)) return g->text();
  return dynamic_cast<plat::WrappedLabel&>(w).text();
}

void DIPLOMACY_DIALOG::set_static_text(std::int32_t n, const std::string& value) {
  plat::Window& w = static_control(n);
  if (auto* g = dynamic_cast<plat::GroupBox*>(&w)) {
    g->set_text(value);
  } else {
    dynamic_cast<plat::WrappedLabel&>(w).set_text(value);
  }
}

// Majors are listed in id order from 1, so row 2 means major 3. A row has to be selected, and a
// country without a record raises FAILURE.
DIPLOMACY& DIPLOMACY_DIALOG::diplomacy() const {
  const std::int32_t major = majors_->cur_sel() + 1;
  const auto& d = campaign_->country_array()->item(major)->diplomacy();
  if (!d) throw FAILURE("Void target");
  return *d;
}

// Creates the controls, then fills the lists, then selects. The final notify depends on all of
// that, as it reads campaign_, both lists, the labels and the boxes.
void DIPLOMACY_DIALOG::setup_dialog() {
  try {
    set_caption(text("#DIPLOMACY="));
    const struct {
      int id;
      std::int32_t x, y, w, h;
      const char* key;
    } groups[] = {{1671, 12, 6, 114, 168, "#DIPLOMACY_TEXT_1="},
                  {1672, 12, 180, 114, 192, "#DIPLOMACY_TEXT_2="},
                  {1673, 132, 180, 312, 90, "#DIPLOMACY_TEXT_3="},
                  {1677, 132, 6, 312, 168, "#DIPLOMACY_TEXT_8="}};
    // The entries of groups stand for statics 1, 2, 3 and 7 in that order, the same order
    // static_control uses to index groups_.
    for (std::size_t k = 0; k < groups_.size(); ++k) {
      groups_[k] = std::make_unique<plat::GroupBox>();
      groups_[k]->create_control(*this, groups[k].id, control_rect(groups[k].x, groups[k].y, groups[k].w, groups[k].h),
                                 text(groups[k].key));
    }
    for (std::size_t k = 0; k < labels_.size(); ++k) {
      const DIPLOMACY_LABEL& l = diplomacy_label_table[k];
      std::string value = l.key ? text(l.key) : l.template_text;
      // Only a starting text: show_net_effect replaces it with the computed figure once a country
      // is selected.
      if (l.number == 6) value += " (" + text("#DIPLOMACY_TEXT_7=") + ")";
      labels_[k] = std::make_unique<plat::WrappedLabel>();
      labels_[k]->create_control(*this, l.id, control_rect(l.x, l.y, l.w, l.h), value);
    }
    majors_ = std::make_unique<plat::FocusListBox>();
    majors_->create_control(*this, 1711, control_rect(24, 24, 90, 138));
    countries_ = std::make_unique<plat::FocusListBox>();
    countries_->create_control(*this, 1712, control_rect(24, 198, 90, 162));
    for (std::size_t k = 0; k < edits_.size(); ++k) {
      const DIPLOMACY_ROW& r = diplomacy_row_table[k];
      edits_[k] = std::make_unique<plat::DigitEdit>();
      edits_[k]->create_number_edit(*this, r.edit_id, control_rect(r.x, r.y, r.width, 12), true);
      bars_[k] = std::make_unique<plat::SpinBar>();
      bars_[k]->create_bar(*this, r.bar_id, control_rect(r.x + r.width, r.y, 12, 12));
    }
    id_ok_ = std::make_unique<plat::PushButton>();
    id_ok_->create_control(*this, 1, control_rect(392, 358, 50, 14), text("#OK="));
    center_on_screen();
    campaign_ = parent_window_->campaign();
    set_major_list();
    set_country_list();
    const std::int32_t shown = parent_window_->current_country();
    // Opens on the parent's country if it is a major, so id 4 selects row 3. Other ids, such as
    // 20, fall back to row 0.
    majors_->set_cur_sel(shown >= 1 && shown <= 6 ? shown - 1 : 0);
    // Starts the chain that fills the rest of the dialog: major, first country, labels, bars,
    // boxes.
    notify(*majors_, plat::LBN_SELCHANGE);
  } catch (...) {
    parent_window_->parent_window()->rescue("diplomacy_dialog: setup_dialog");
  }
}

void DIPLOMACY_DIALOG::set_major_list() {
  try {
    const auto names = country_names();
    for (std::int32_t id = 1; id <= 6; ++id) majors_->insert_string(majors_->count(), names->item(id));
  } catch (...) {
    parent_window_->parent_window()->rescue("diplomacy_dialog: set_major_list");
  }
}

void DIPLOMACY_DIALOG::set_country_list() {
  try {
    fill_country_list(*countries_, *country_names());
  } catch (...) {
    parent_window_->parent_window()->rescue("diplomacy_dialog: set_country_list");
  }
}

void DIPLOMACY_DIALOG::set_scroll_bars() {
  try {
    const DIPLOMACY& d = diplomacy();
    // Listed in row order: entry n - 1 is the value of row n and has to stay in step with
    // diplomacy_row_table and the switch in notify.
    const std::int32_t positions[rows] = {d.chit_array()->item(current_minor_),
                                          d.max_chits(),
                                          d.minor_friendly_cost(),
                                          d.minor_enemy_cost(),
                                          d.major_friendly_cost(),
                                          d.major_enemy_cost(),
                                          d.influence(),
                                          d.effect_min(),
                                          d.effect_max(),
                                          d.bonus(),
                                          d.bonus_min(),
                                          d.bonus_max()};
    for (std::int32_t n = 1; n <= rows; ++n) {
      // Row 1 runs up to the major's own chit limit, so its table entry of 0 is not used. With a
      // limit of 20 its range is 0 to 20.
      scrollbar(n).set_range(0, n == 1 ? d.max_chits() : diplomacy_row_table[n - 1].max);
      scrollbar(n).set_page(1);
      scrollbar(n).set_position(positions[n - 1]);
    }
  } catch (...) {
    parent_window_->parent_window()->rescue("diplomacy_dialog: set_scroll_bars");
  }
}

// Copies the bars into the boxes, so set_scroll_bars has to run first; otherwise the boxes would
// show the previous country's figures.
void DIPLOMACY_DIALOG::show_previously_entered_info() {
  try {
    for (std::int32_t n = 1; n <= rows; ++n) edit(n).set_text(std::to_string(scrollbar(n).position()));
  } catch (...) {
    parent_window_->parent_window()->rescue("diplomacy_dialog: show_previously_entered_info");
  }
}

// Influence times the chits placed in the chosen country: 15 with 4 chits shows 60. The cast comes
// before the multiplication so that the product is formed in 64 bits.
void DIPLOMACY_DIALOG::show_net_effect() {
  const DIPLOMACY& d = diplomacy();
  const std::int64_t effect = static_cast<std::int64_t>(d.influence()) * d.chit_array()->item(current_minor_);
  set_static_text(6, text("#DIPLOMACY_TEXT_6=") + " (" + std::to_string(effect) + text("#DIPLOMACY_TEXT_7=") + ")");
}

// Limit minus all placed chits: 10 with 7 placed shows 3. The result turns negative if the record
// holds more chits than its limit.
void DIPLOMACY_DIALOG::show_free_chits() {
  const DIPLOMACY& d = diplomacy();
  set_static_text(18, std::to_string(d.max_chits() - placed_chits(d)) + " " + text("#DIPLOMACY_TEXT_17="));
}

// Looks through the bars or the boxes, depending on the flag, and returns the row counted from 1,
// or 0 if the control is not among them.
std::int32_t DIPLOMACY_DIALOG::row_of(const plat::Window& control, bool bars) const {
  for (std::size_t k = 0; k < edits_.size(); ++k) {
    if ((bars ? static_cast<const plat::Window*>(bars_[k].get()) : edits_[k].get()) == &control) {
      return static_cast<std::int32_t>(k) + 1;
    }
  }
  return 0;
}

// Control events arrive here. The two list branches load data and return early; what is left is
// treated as a box whose number goes into the record.
void DIPLOMACY_DIALOG::notify(plat::Window& control, int) {
  try {
    if (&control == majors_.get()) {
      // Goes back to the first country and runs the country branch, which reads the new major's
      // record because diplomacy() follows the selection.
      countries_->set_cur_sel(0);
      notify(*countries_, plat::LBN_SELCHANGE);
      return;
    }
    if (&control == countries_.get()) {
      // Has to be updated first: show_net_effect and set_scroll_bars both use it to pick the chit
      // entry.
      current_minor_ = country_of_row(countries_->cur_sel());
      const COUNTRY& c = *campaign_->country_array()->item(current_minor_);
      const auto names = country_names();
      std::string alignment = text("#DIPLOMACY_TEXT_4=") + ":  " + political_alignment_names()->item(c.alignment());
      // Only ids from 8 up can show a parent. Country 12 with the axis alignment and axis parent 1
      // gets \" -> \" and the name of country 1; an alignment that is neither axis nor allied adds
      // nothing.
      if (current_minor_ >= 8) {
        // A parent id outside the major powers (0 among them) names nobody.
        const std::int32_t parent = c.alignment() == ALIGN::axis_alignment     ? c.axis_parent_id()
                                    : c.alignment() == ALIGN::allied_alignment ? c.allied_parent_id()
                                                                               : 0;
        if (parent >= 1 && parent <= 45) alignment += " -> " + names->item(parent);
      }
      set_static_text(4, alignment);
      set_static_text(5, text("#DIPLOMACY_TEXT_5=") + ":  " + std::to_string(c.activation()) + "%");
      show_net_effect();
      set_static_text(3, text("#DIPLOMACY_TEXT_3=") + " (" + names->item(current_minor_) + ")");
      // Bars before boxes, since the boxes are filled from the bar positions.
      set_scroll_bars();
      show_previously_entered_info();
      return;
    }
    const std::int32_t n = row_of(control, false);
    if (n == 0) return;
    const auto value = integer_text(edit(n).text());
    // A box without a number leaves the record untouched.
    if (!value) return;
    DIPLOMACY& d = diplomacy();
    // Most rows need only their setter. Rows 1, 2 and 7 also refresh what is derived from them:
    // chits and influence change the net effect, chits and the limit change the free count.
    switch (n) {
      case 1:
        d.chit_array()->put(*value, current_minor_);
        show_net_effect();
        show_free_chits();
        break;
      case 2:
        d.set_max_chits(*value);
        // The limit is also the top of row 1's range, so raising it from 10 to 20 lets that bar
        // reach 20. The position is then set again from the text of box 1.
        scrollbar(1).set_range(0, d.max_chits());
        scrollbar(1).set_position(integer_text(edit(1).text()).value_or(0));
        show_free_chits();
        break;
      case 3:
        d.set_minor_friendly_cost(*value);
        break;
      case 4:
        d.set_minor_enemy_cost(*value);
        break;
      case 5:
        d.set_major_friendly_cost(*value);
        break;
      case 6:
        d.set_major_enemy_cost(*value);
        break;
      case 7:
        d.set_influence(*value);
        show_net_effect();
        break;
      case 8:
        d.set_effect_min(*value);
        break;
      case 9:
        d.set_effect_max(*value);
        break;
      case 10:
        d.set_bonus(*value);
        break;
      case 11:
        d.set_bonus_min(*value);
        break;
      case 12:
        d.set_bonus_max(*value);
        break;
      default:
        break;
    }
  } catch (...) {
    parent_window_->parent_window()->rescue("diplomacy_dialog: notify");
  }
}

void DIPLOMACY_DIALOG::on_vertical_scroll(plat::Window& bar, int code) {
  if (auto* scroll_bar = dynamic_cast<plat::ScrollBar*>(&bar)) {
    on_vertical_scroll_control(code, scroll_bar->position(), *scroll_bar);
  }
}

// Moves a bar by one step if the related rows allow it, then copies the position into the box.
// Codes other than the two arrows leave the position alone but still rewrite the box.
void DIPLOMACY_DIALOG::on_vertical_scroll_control(int code, std::int32_t, plat::ScrollBar& bar) {
  try {
    const std::int32_t n = row_of(bar, true);
    if (n == 0) return;
    const DIPLOMACY& d = diplomacy();
    const std::int32_t low = bar.min();
    // With page 1 this equals the range's maximum: 100 - 1 + 1 = 100.
    const std::int32_t high = bar.max() - std::max(bar.page(), 1) + 1;
    const std::int32_t at = bar.position();
    if (code == plat::SB_LINEUP) {
      // Three rows can be held. Row 1 stops when one more chit, counted over all countries, would
      // exceed the limit. Rows 8 and 11 are the low ends of pairs and may not pass rows 9 and 12:
      // with both at 30, raising row 8 has no effect.
      const bool held = (n == 1 && placed_chits(d) + 1 > d.max_chits()) ||
                        (n == 8 && at + 1 > scrollbar(9).position()) || (n == 11 && at + 1 > scrollbar(12).position());
      if (!held) bar.set_position(std::clamp(at + 1, low, high));
    } else if (code == plat::SB_LINEDOWN) {
      // The limit may not fall below the chits already placed. With a limit of 10 and 10 placed, 9
      // is less than 10 and the warning appears; with 9 placed the limit drops to 9. The high ends
      // in rows 9 and 12 stop at their low ends without a message.
      if (n == 2 && static_cast<std::int64_t>(d.max_chits()) - 1 < placed_chits(d)) {
        message_box().show(text("#WARNING=") + ":  " + text("#DIPLOMACY_WARNING="), text("#EDITOR_TITLE="),
                           plat::MB_OK | plat::MB_ICONWARNING, this);
      } else if (!(n == 9 && at - 1 < scrollbar(8).position()) && !(n == 12 && at - 1 < scrollbar(11).position())) {
        bar.set_position(std::clamp(at - 1, low, high));
      }
    }
    edit(n).set_text(std::to_string(bar.position()));
    // One unit has already been moved, so 24 remain: 100 goes to 101 and then 125, or to 99 and
    // then 75. The end checks prevent a second move at the limits: a bar at 1000 stays there on an
    // up arrow, as does one at 0 on a down arrow.
    if (n >= 3 && n <= 6) {
      // The costs move by 25: the rest of the step.
      if (code == plat::SB_LINEDOWN && bar.position() > bar.min()) bar.set_position(bar.position() - 24);
      if (code == plat::SB_LINEUP && bar.position() < bar.max()) bar.set_position(bar.position() + 24);
      edit(n).set_text(std::to_string(bar.position()));
    }
  } catch (...) {
    parent_window_->parent_window()->rescue("diplomacy_dialog: on_vertical_scroll_control");
  }
}

// Closes on ids 1 and 2 and ignores the rest, whereas end_or_press would pass other ids on as
// clicks.
void DIPLOMACY_DIALOG::on_menu_command(int id) {
  if (id == 1 || id == 2) end_dialog(id);
}

}  // namespace qv7::editor
