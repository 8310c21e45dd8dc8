/*
 * Edits eight values for the terrain or resource kind selected in a list box. The selected row
 * picks the same entry in the campaign's table and in the editor's default table, and a value
 * number from 1 to 8 ties together a box, a bar, a label and a field of that entry. Selecting a
 * row fills the boxes, marks the values that differ from the default and sets the bars from the
 * boxes. Typing or a scroll step goes through the box's text, which notify parses and writes into
 * the entry.
 */
#include "editor/dialogs/campaign/terrain_dialog.hpp"

#include "common/core/failure.hpp"
#include "common/core/linked_list.hpp"
#include "common/model/campaign.hpp"
#include "common/model/terrain_struct.hpp"
#include "editor/display/composite_editor_window.hpp"
#include "editor/main_window.hpp"
#include "platform/ui/controls.hpp"
#include "platform/ui/group_box.hpp"
#include "platform/ui/number_edit.hpp"
#include "platform/ui/scroll_bar.hpp"
#include "platform/ui/static_text.hpp"

namespace qv7::editor {

namespace {

using TERRAIN_TABLE = GAME_LIST<ref<TERRAIN_STRUCT>>;

// The order is fixed by value and set_value: index k is their number k + 1.
constexpr const char* terrain_template_labels[TERRAIN_DIALOG::value_count] = {
    "Tank Defense",  "Soft Defense",    "Air Defense", "Bomber Defense",
    "Naval Defense", "Carrier Defense", "Sub Defense", "Maximum Entrenchment"};
constexpr std::int32_t edit_rows[TERRAIN_DIALOG::value_count] = {30, 49, 66, 84, 102, 120, 138, 156};

}  // namespace

TERRAIN_DIALOG::TERRAIN_DIALOG() = default;
TERRAIN_DIALOG::~TERRAIN_DIALOG() = default;

// The numbering is shared with set_value, the boxes and the labels, so a change to the order has
// to be made in all of them. A number outside 1 .. 8 throws instead of returning a made-up value.
std::int32_t TERRAIN_DIALOG::value(const TERRAIN_STRUCT& entry, int n) {
  switch (n) {
    case 1: return entry.tdb();
    case 2: return entry.sdb();
    case 3: return entry.adb();
    case 4: return entry.bdb();
    case 5: return entry.ndb();
    case 6: return entry.cdb();
    case 7: return entry.udb();
    case 8: return entry.me();
    default: throw FAILURE("Terrain value " + std::to_string(n) + " outside 1..8");
  }
}

// Must name the same field for each n as value does, otherwise a box would show one field and
// store another.
void TERRAIN_DIALOG::set_value(TERRAIN_STRUCT& entry, int n, std::int32_t v) {
  switch (n) {
    case 1: entry.set_tdb(v); break;
    case 2: entry.set_sdb(v); break;
    case 3: entry.set_adb(v); break;
    case 4: entry.set_bdb(v); break;
    case 5: entry.set_ndb(v); break;
    case 6: entry.set_cdb(v); break;
    case 7: entry.set_udb(v); break;
    case 8: entry.set_me(v); break;
    default: throw FAILURE("Terrain value " + std::to_string(n) + " outside 1..8");
  }
}

void TERRAIN_DIALOG::setup_dialog() {
  try {
    groups_[0] = std::make_unique<plat::GroupBox>();
    groups_[0]->create_control(*this, 1113, at(12, 12, 132, 168), "Select Terrain/Resource");
    groups_[1] = std::make_unique<plat::GroupBox>();
    groups_[1]->create_control(*this, 1114, at(156, 12, 144, 168), "Set Values");
    for (std::size_t k = 0; k < value_count; ++k) {
      bars_[k] = std::make_unique<plat::ScrollBar>();
      // The id blocks lie end to end: labels 1115 to 1122, legend_ 1123, list1_ 1124, boxes 1125
      // to 1132, bars 1133 to 1140, button1_ 1141. A ninth value would run into the next block.
      bars_[k]->create_bar(*this, 1133 + static_cast<int>(k), at(192, 30 + 18 * static_cast<std::int32_t>(k), 12, 12));
    }
    id_ok_ = std::make_unique<plat::PushButton>();
    id_ok_->create_control(*this, 1, at(250, 210, 50, 14), "OK");
    button1_ = std::make_unique<plat::PushButton>();
    button1_->create_control(*this, 1141, at(12, 186, 102, 16), "Restore Defaults");
    for (std::size_t k = 0; k < value_count; ++k) {
      edits_[k] = std::make_unique<plat::NumberEdit>();
      edits_[k]->create_number_edit(*this, at(168, edit_rows[k], 24, 12), 1125 + static_cast<int>(k), true, true);
    }
    list1_ = std::make_unique<plat::ListBox>();
    list1_->create_control(*this, 1124, at(30, 30, 96, 138));
    for (std::size_t k = 0; k < value_count; ++k) {
      labels_[k] = std::make_unique<plat::StaticText>();
      labels_[k]->create_control(*this, 1115 + static_cast<int>(k),
                                 at(210, 30 + 18 * static_cast<std::int32_t>(k), 84, 18), terrain_template_labels[k]);
    }
    legend_ = std::make_unique<plat::StaticText>();
    legend_->create_control(*this, 1123, at(12, 216, 192, 8), "* Custom Values");

    set_caption(text("#TERRAIN="));
    groups_[0]->set_text(text("#TERRAIN_TEXT_1="));
    groups_[1]->set_text(text("#TERRAIN_TEXT_2="));
    for (std::size_t k = 0; k < value_count; ++k) labels_[k]->set_text(text("#TERRAIN_TEXT_" + std::to_string(k + 3) + "="));
    legend_->set_text(text("#TERRAIN_TEXT_11="));
    button1_->set_text(text("#TERRAIN_TEXT_12="));
    id_ok_->set_text(text("#OK="));
    center_on_screen();
    campaign_ = &edited_campaign();
    set_terrain_list();
    // A row has to be selected before the list's notification is handled, as notify returns early
    // without a selection.
    list1_->set_cur_sel(0);
    list1_->set_focus();
    // The list's focus shows the first entry.
    notify(*list1_, 0);
  } catch (...) {
    fail("setup_dialog");
  }
}

void TERRAIN_DIALOG::set_terrain_list() {
  try {
    // Row r stands for table entry r + 1, so this order has to match the table: clear ground is
    // row 0, terrain names are rows 1 to 5 and resource names rows 6 to 12, 13 in all. Inserting
    // at count() appends; nothing is emptied first, so a second call would double the rows.
    list1_->insert_string(list1_->count(), text("#CLEAR="));
    const auto terrains = editor_window().terrain_names();
    for (std::int32_t k = 0; k <= 4; ++k) list1_->insert_string(list1_->count(), terrains->item(k));
    const auto resources = editor_window().resource_names();
    for (std::int32_t k = 0; k <= 6; ++k) list1_->insert_string(list1_->count(), resources->item(k));
  } catch (...) {
    fail("set_terrain_list");
  }
}

// Needs a selected row; row 6, the first resource, gives entry 7. The reference leads into the
// campaign's table, so set_value on it edits the campaign directly.
TERRAIN_STRUCT& TERRAIN_DIALOG::shown_entry() const {
  const auto& table = campaign_->terrain_defence_list();
  if (!table) throw FAILURE("Void target");
  return *table->i_th(list1_->cur_sel() + 1);
}

// The same entry in the editor's defaults, const so that callers can compare with it but not
// change it.
const TERRAIN_STRUCT& TERRAIN_DIALOG::default_entry() const {
  auto table = std::dynamic_pointer_cast<TERRAIN_TABLE>(editor_window().terrain_defence_list());
  if (!table) throw FAILURE("Void target");
  return *table->i_th(list1_->cur_sel() + 1);
}

void TERRAIN_DIALOG::mark(int n) {
  const auto shown = integer_of(edits_[static_cast<std::size_t>(n - 1)]->text());
  set_mark(*labels_[static_cast<std::size_t>(n - 1)], !shown || *shown != value(default_entry(), n));
}

void TERRAIN_DIALOG::show_previously_entered_info() {
  try {
    for (int n = 1; n <= value_count; ++n) {
      edits_[static_cast<std::size_t>(n - 1)]->set_box_text(std::to_string(value(shown_entry(), n)));
    }
    for (int n = 1; n <= value_count; ++n) mark(n);
  } catch (...) {
    fail("show_previously_entered_info");
  }
}

void TERRAIN_DIALOG::set_scroll_bars() {
  try {
    for (std::size_t k = 0; k < value_count; ++k) {
      const bool entrenchment = k == value_count - 1;
      bars_[k]->set_range(entrenchment ? 0 : -1, 8);
      // The entrenchment bar keeps page 0: its top position is 8 as well.
      bars_[k]->set_page(entrenchment ? 0 : 1);
      // Read from the box, which must therefore be filled first; unreadable text counts as 0.
      bars_[k]->set_position(integer_of(edits_[k]->text()).value_or(0));
    }
  } catch (...) {
    fail("set_scroll_bars");
  }
}

void TERRAIN_DIALOG::notify(plat::Window& control, int) {
  try {
    if (!campaign_) return;
    if (&control == list1_.get()) {
      // Without a selection there is no entry to show: a row of -1 would ask the table for entry
      // 0.
      if (list1_->cur_sel() < 0) return;
      show_previously_entered_info();
      set_scroll_bars();
      return;
    }
    for (int n = 1; n <= value_count; ++n) {
      if (&control != edits_[static_cast<std::size_t>(n - 1)].get()) continue;
      // Unreadable text does not reach the entry, which keeps its old value.
      if (auto typed = integer_of(edits_[static_cast<std::size_t>(n - 1)]->text())) {
        set_value(shown_entry(), n, *typed);
      }
      mark(n);
      return;
    }
    if (&control == button1_.get()) {
      main_window().set_default_terrain_defence_info();
      // Shows the restored values of the row still selected, boxes before bars.
      show_previously_entered_info();
      set_scroll_bars();
    }
  } catch (...) {
    fail("notify");
  }
}

void TERRAIN_DIALOG::on_vertical_scroll_control(int code, std::int32_t, plat::ScrollBar& bar) {
  try {
    for (std::size_t k = 0; k < value_count; ++k) {
      // Changes the bar and its box alone; the entry is written by notify's branch for that box.
      if (&bar == bars_[k].get()) edits_[k]->set_box_text(std::to_string(step(bar, code)));
    }
  } catch (...) {
    fail("on_vertical_scroll_control");
  }
}

}  // namespace qv7::editor
