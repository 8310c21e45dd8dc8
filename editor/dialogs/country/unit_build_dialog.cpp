/*
 * Edits the unit limits, unit names and HQs that a campaign holds for one country. Picking a row
 * in the country or unit list runs lists_changed, which points current_hq_list_ or
 * current_name_list_ at the list to edit, and the buttons then change that list in place. Limits
 * go another way: an arrow sets the field's text, and notify stores the number and marks the
 * label. Stored values are encoded by E and decoded for display, so code that compares or searches
 * must know which form it holds. Renaming or removing an entry also renames the matching unit on
 * the map.
 */
#include "editor/dialogs/country/unit_build_dialog.hpp"

#include <algorithm>

#include "common/core/array.hpp"
#include "common/core/failure.hpp"
#include "common/core/map.hpp"
#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "common/model/country.hpp"
#include "common/model/e.hpp"
#include "common/model/hq_struct.hpp"
#include "common/model/unit.hpp"
#include "common/model/unit_build_struct.hpp"
#include "common/store/object_store.hpp"
#include "editor/dialogs/country/country_data_dialog.hpp"
#include "editor/dialogs/base/dialog_support.hpp"
#include "editor/dialogs/base/name_tables.hpp"
#include "editor/main_window.hpp"
#include "platform/ui/message_box.hpp"

namespace qv7::editor {

namespace {

// Limit rows: edit, bar and label ids, the column's x and the row's y.
struct LIMIT_ROW {
  int edit_id, bar_id, label_id;
  std::int32_t x, y;
};

// The index of a row is also the index of its unit type in unit_names, limit_array and
// number_of_unit_type, so the rows cannot be reordered for layout alone.
constexpr LIMIT_ROW limit_row_table[UNIT_BUILD_DIALOG::limit_rows] = {
    {1058, 1072, 1037, 144, 30},  {1059, 1073, 1038, 144, 48},  {1060, 1074, 1039, 144, 66},
    {1061, 1075, 1040, 144, 84},  {1062, 1076, 1041, 144, 102}, {1063, 1077, 1042, 264, 30},
    {1064, 1078, 1043, 264, 48},  {1065, 1079, 1044, 264, 66},  {1066, 1080, 1045, 264, 84},
    {1067, 1081, 1046, 264, 102}, {1068, 1082, 1047, 384, 30},  {1069, 1083, 1048, 384, 48},
    {1070, 1084, 1049, 384, 66},  {1714, 1713, 1715, 384, 84},
};

constexpr std::int32_t highest_limit = 255;
constexpr std::int32_t name_length = 15;

// The name without "*" and without surrounding blanks.
std::string cleaned(const std::string& text) {
  std::string name;
  // Every star goes, even one inside the name, as the name list uses a trailing star as its mark
  // for entries that are not defaults. Stars go before the blanks, so "* Alpha " also loses the
  // blank behind the star and gives "Alpha".
  for (char c : text) {
    if (c != '*') name += c;
  }
  const std::size_t first = name.find_first_not_of(' ');
  // Without this return a text of nothing but blanks or stars would pass npos to substr, which
  // throws.
  if (first == std::string::npos) return "";
  return name.substr(first, name.find_last_not_of(' ') - first + 1);
}

}  // namespace

void UNIT_BUILD_DIALOG::make(COUNTRY_DATA_DIALOG& parent) {
  make_subdialog(parent, 112, "Unit Build Data", 508, 335, "unit_build_dialog");
}

ref<ARRAY<std::string>> UNIT_BUILD_DIALOG::country_names() {
  return name_table(*parent_window_->parent_window(), NAME_TABLE::countries);
}

ref<ARRAY<std::string>> UNIT_BUILD_DIALOG::unit_names() {
  return name_table(*parent_window_->parent_window(), NAME_TABLE::units);
}

void UNIT_BUILD_DIALOG::warn(const std::string& key) {
  message_box().show(text("#WARNING=") + ":  " + text(key) + "\t", text("#EDITOR_TITLE="),
                     plat::MB_OK | plat::MB_ICONWARNING, this);
}

void UNIT_BUILD_DIALOG::setup_dialog() {
  try {
    set_caption(text("#UNIT_BUILD="));
    const struct {
      int id;
      std::int32_t x, y, w, h;
      const char* key;
    } groups[] = {{1035, 12, 12, 108, 114, "#UNIT_BUILD_TEXT_1="},
                  {1036, 132, 12, 366, 114, "#UNIT_BUILD_TEXT_2="},
                  {1050, 12, 132, 486, 144, "#UNIT_BUILD_TEXT_3="}},
      captions[] = {{1051, 133, 150, 120, 8, "#UNIT_BUILD_TEXT_4="},
                    {1052, 265, 150, 66, 8, "#UNIT_BUILD_TEXT_5="},
                    {1053, 344, 151, 79, 8, "#UNIT_BUILD_TEXT_6="},
                    {1054, 12, 318, 426, 8, "#UNIT_BUILD_TEXT_7="}};
    // The loops run to the size of the member arrays, so the tables above need a row for each
    // element.
    for (std::size_t k = 0; k < groups_.size(); ++k) {
      groups_[k] = std::make_unique<plat::GroupBox>();
      groups_[k]->create_control(*this, groups[k].id, control_rect(groups[k].x, groups[k].y, groups[k].w, groups[k].h),
                                 text(groups[k].key));
    }
    for (std::size_t k = 0; k < captions_.size(); ++k) {
      captions_[k] = std::make_unique<plat::WrappedLabel>();
      captions_[k]->create_control(*this, captions[k].id,
                                   control_rect(captions[k].x, captions[k].y, captions[k].w, captions[k].h),
                                   text(captions[k].key));
    }
    const auto names = unit_names();
    for (std::int32_t n = 1; n <= limit_rows; ++n) {
      const LIMIT_ROW& r = limit_row_table[n - 1];
      edits_[n - 1] = std::make_unique<plat::DigitEdit>();
      edits_[n - 1]->create_number_edit(*this, r.edit_id, control_rect(r.x, r.y, 23, 12), true);
      bars_[n - 1] = std::make_unique<plat::SpinBar>();
      bars_[n - 1]->create_bar(*this, r.bar_id, control_rect(r.x + 24, r.y, 12, 12));
      labels_[n - 1] = std::make_unique<plat::WrappedLabel>();
      labels_[n - 1]->create_control(*this, r.label_id, control_rect(r.x + 42, r.y, 66, 16), names->item(n - 1));
    }
    country_list_ = std::make_unique<plat::FocusListBox>();
    country_list_->create_control(*this, 1055, control_rect(24, 30, 84, 84));
    unit_list_ = std::make_unique<plat::FocusListBox>();
    unit_list_->create_control(*this, 1056, control_rect(24, 151, 96, 113));
    name_list_ = std::make_unique<plat::MultiListBox>();
    name_list_->create_control(*this, 1057, control_rect(342, 162, 77, 81));
    name_edit_ = std::make_unique<plat::EditBox>();
    name_edit_->create_control(*this, control_rect(132, 162, 120, 13), 1071);
    rating_edit_ = std::make_unique<plat::DigitEdit>();
    rating_edit_->create_number_edit(*this, 1086, control_rect(265, 162, 23, 12), true);
    rating_bar_ = std::make_unique<plat::SpinBar>();
    rating_bar_->create_bar(*this, 1085, control_rect(289, 162, 12, 12));
    add_ = std::make_unique<plat::PushButton>();
    add_->create_control(*this, 1087, control_rect(132, 180, 121, 16), text("#UNIT_BUILD_TEXT_8="));
    remove_ = std::make_unique<plat::PushButton>();
    remove_->create_control(*this, 1088, control_rect(342, 246, 78, 16), text("#UNIT_BUILD_TEXT_9="));
    reset_ = std::make_unique<plat::PushButton>();
    reset_->create_control(*this, 1089, control_rect(12, 282, 102, 16), text("#UNIT_BUILD_TEXT_10="));
    id_ok_ = std::make_unique<plat::PushButton>();
    id_ok_->create_control(*this, 1, control_rect(450, 312, 50, 14), text("#OK="));
    center_on_screen();
    campaign_ = parent_window_->campaign();
    set_country_list();
    set_unit_list();
    name_edit_->set_limit_text(name_length);
    // Both rows are chosen before the focus moves, because lists_changed reads the two together
    // and needs campaign_ as well. Nothing else here fills the fields.
    unit_list_->set_cur_sel(0);
    country_list_->set_cur_sel(parent_window_->country_data_list1().cur_sel());
    country_list_->set_focus();
  } catch (...) {
    parent_window_->parent_window()->rescue("unit_build_dialog: setup_dialog");
  }
}

void UNIT_BUILD_DIALOG::set_country_list() {
  try {
    // lists_changed turns a row back into an id with country_of_row, so the rows must stay in the
    // order laid out here.
    fill_country_list(*country_list_, *country_names());
  } catch (...) {
    parent_window_->parent_window()->rescue("unit_build_dialog: set_country_list");
  }
}

void UNIT_BUILD_DIALOG::set_unit_list() {
  try {
    const auto names = unit_names();
    // The row number serves as the unit id throughout, and row 0 is the one whose entries are HQs
    // with ratings.
    for (std::int32_t id = 0; id <= 12; ++id) unit_list_->insert_string(unit_list_->count(), names->item(id));
  } catch (...) {
    parent_window_->parent_window()->rescue("unit_build_dialog: set_unit_list");
  }
}

// The name must be in encoded form, as the list stores it. An HQ without a name never matches.
bool UNIT_BUILD_DIALOG::has_hq(const HQ_LIST& list, const std::string& name) {
  return std::any_of(list.begin(), list.end(), [&](const ref<HQ_STRUCT>& hq) { return hq->name() == name; });
}

// Redraws the limits and rebuilds the name list from the stored data, which drops the selection in
// it. lists_changed must have set current_country_ and the matching list first.
void UNIT_BUILD_DIALOG::show_previously_entered_info() {
  try {
    const UNIT_BUILD_STRUCT& build = *campaign_->country_array()->item(current_country_)->unit_build_info();
    const UNIT_BUILD_STRUCT& defaults = default_unit_build(*parent_window_->parent_window(), current_country_);
    for (std::int32_t n = 1; n <= limit_rows; ++n) {
      edit(n).set_text(std::to_string(E::decode_integer(build.limit_array()->item(n - 1))));
      const auto shown = integer_text(edit(n).text());
      if (shown) set_custom_mark(label(n), *shown != E::decode_integer(defaults.limit_array()->item(n - 1)));
    }
    const std::int32_t p = unit_list_->cur_sel();
    name_list_->reset_content();
    if (p == 0 && current_hq_list_) {
      for (const auto& hq : *current_hq_list_) {
        const std::string name = hq->name() ? E::decode_string(*hq->name()) : std::string();
        // Only the name is compared with the defaults. A default HQ with a changed rating of 7
        // still reads "Alpha (7)", while one with a new name reads "Alpha (7)*".
        const bool default_name = hq->name() && has_hq(*defaults.hq_list(), *hq->name());
        name_list_->insert_string(
            -1, name + " (" + std::to_string(E::decode_integer(hq->rating())) + (default_name ? ")" : ")*"));
      }
    } else if (p > 0 && current_name_list_) {
      const auto& default_names = *defaults.name_array()->item(p);
      for (const std::string& entry : *current_name_list_) {
        const bool default_name = std::find(default_names.begin(), default_names.end(), entry) != default_names.end();
        name_list_->insert_string(-1, E::decode_string(entry) + (default_name ? "" : "*"));
      }
    }
    rating_edit_->set_text("10");
  } catch (...) {
    parent_window_->parent_window()->rescue("unit_build_dialog: show_previously_entered_info");
  }
}

void UNIT_BUILD_DIALOG::set_scroll_bars() {
  try {
    for (std::int32_t n = 1; n <= limit_rows; ++n) {
      scrollbar(n).set_range(0, highest_limit);
      scrollbar(n).set_page(1);
      scrollbar(n).set_position(integer_text(edit(n).text()).value_or(0));
    }
    rating_bar_->set_range(1, 10);
    rating_bar_->set_page(1);
    rating_bar_->set_position(integer_text(rating_edit_->text()).value_or(10));
  } catch (...) {
    parent_window_->parent_window()->rescue("unit_build_dialog: set_scroll_bars");
  }
}

void UNIT_BUILD_DIALOG::lists_changed() {
  current_country_ = country_of_row(country_list_->cur_sel());
  UNIT_BUILD_STRUCT& build = *campaign_->country_array()->item(current_country_)->unit_build_info();
  const std::int32_t p = unit_list_->cur_sel();
  if (p == 0) {
    current_hq_list_ = build.hq_list();
  } else if (p > 0) {
    current_name_list_ = build.name_array()->item(p);
    // Makes has compare names by content; add_or_replace relies on it to find duplicates.
    if (current_name_list_) current_name_list_->compare_objects();
    rating_bar_->set_position(10);
  }
  name_edit_->set_text("");
  // The order matters: the texts come from the campaign, then the bars from the texts. The rating
  // bar ends at 10 because the rating text is set to that.
  show_previously_entered_info();
  set_scroll_bars();
}

ref<UNIT> UNIT_BUILD_DIALOG::matching_unit_name_on_map(std::int32_t country_id, std::int32_t unit_id,
                                                       const std::string& name) {
  try {
    const COMPOSITE_EDITOR_WINDOW& window = *parent_window_->parent_window();
    // The name arrives encoded, but units on the map carry plain names.
    const std::string plain = E::decode_string(name);
    for (std::int32_t y = 0; y < window.map_height(); ++y) {
      for (std::int32_t x = 0; x < window.map_width(); ++x) {
        // Odd columns have one row fewer: with a height of 10, x 3 is searched up to y 8.
        if (x % 2 == 1 && y == window.map_height() - 1) continue;
        const auto& unit = campaign_->unit_map()->item_at(x, y);
        // Country, unit type and name must all agree; the first match in row order is returned.
        if (unit && unit->country_id() == country_id && unit->id() == unit_id && unit->name() == plain) return unit;
      }
    }
    return nullptr;
  } catch (...) {
    parent_window_->parent_window()->rescue("matching_unit_name_on_map");
  }
}

void UNIT_BUILD_DIALOG::rename_unit(std::int32_t unit_id, const std::string& old_name, const std::string& new_name) {
  // old_name is encoded and new_name plain. If no unit on the map bears the old name, nothing is
  // renamed and the list entry still changes.
  if (const auto unit = matching_unit_name_on_map(current_country_, unit_id, old_name)) unit->set_name(new_name);
}

void UNIT_BUILD_DIALOG::add_or_replace() {
  // The name is cleaned first: an empty one, or one the list holds
  // already, changes nothing.
  const std::string name = cleaned(name_edit_->text());
  if (name.empty()) return;
  const std::string scrambled = E::encode_string(name);
  const std::int32_t p = unit_list_->cur_sel();
  const bool hq = p == 0;
  const bool held = hq ? current_hq_list_ && has_hq(*current_hq_list_, scrambled)
                       : current_name_list_ && current_name_list_->has(scrambled);
  const auto selected = name_list_->selected_rows();
  // The cleaned text is shown even when the entry is then refused.
  name_edit_->set_text(name);
  if (hq && !current_hq_list_) return;
  if (!hq && !current_name_list_) return;
  // One selected row means replace; none or several means append.
  if (selected.size() == 1) {
    // Rows count from 0 and i_th from 1, so row 4 is entry 5.
    const std::int32_t entry = selected.front() + 1;
    if (hq) {
      HQ_STRUCT& h = *current_hq_list_->i_th(entry);
      // A rating may change under the same name; another HQ's name may not
      // be taken.
      if (held && h.name() != scrambled) return;
      // The unit on the map is found by the old name, so this must precede set_name. The bar, not
      // the rating field, supplies the new rating.
      if (h.name()) rename_unit(0, *h.name(), name);
      h.set_rating(E::encode_integer(rating_bar_->position()));
      h.set_name(scrambled);
    } else {
      if (held) return;
      // Here too the rename needs the old entry, which put_i_th overwrites.
      rename_unit(p, current_name_list_->i_th(entry), name);
      current_name_list_->put_i_th(scrambled, entry);
    }
    rating_bar_->set_position(10);
  } else if (held) {
    return;
  } else if (hq) {
    auto h = std::make_shared<HQ_STRUCT>();
    h->make(scrambled, E::encode_integer(rating_bar_->position()));
    current_hq_list_->extend(h);
    rating_bar_->set_position(10);
  } else {
    current_name_list_->extend(scrambled);
  }
  // The early returns above leave the typed name in place; a stored one clears the field for the
  // next.
  name_edit_->set_text("");
  name_edit_->set_focus();
  show_previously_entered_info();
}

void UNIT_BUILD_DIALOG::remove_names() {
  const std::int32_t p = unit_list_->cur_sel();
  std::int32_t removed = 0;
  for (std::int32_t row : name_list_->selected_rows()) {
    // Each removal moves later entries down by one. With rows 1 and 3 selected, entry 2 goes
    // first, then 3 + 1 - 1 = 3, which was entry 4. This relies on the rows coming in ascending
    // order.
    const std::int32_t entry = row + 1 - removed;
    if (p == 0 && current_hq_list_) {
      const auto& h = current_hq_list_->i_th(entry);
      // The unit stays on the map without a name. Its old name is needed for the search, so this
      // comes before the removal.
      if (h->name()) rename_unit(0, *h->name(), "");
      current_hq_list_->go_i_th(entry);
      current_hq_list_->remove();
    } else if (p > 0 && current_name_list_) {
      rename_unit(p, current_name_list_->i_th(entry), "");
      current_name_list_->go_i_th(entry);
      current_name_list_->remove();
    }
    ++removed;
  }
  if (p == 0) rating_bar_->set_position(10);
  name_edit_->set_text("");
  show_previously_entered_info();
}

void UNIT_BUILD_DIALOG::names_selected() {
  // Notifications that arrive while another control has the focus must not overwrite the name
  // being typed.
  if (!name_list_->has_focus()) return;
  const auto selected = name_list_->selected_rows();
  if (selected.empty()) return;
  if (selected.size() == 1) {
    const std::int32_t entry = selected.front() + 1;
    if (unit_list_->cur_sel() == 0 && current_hq_list_) {
      const HQ_STRUCT& h = *current_hq_list_->i_th(entry);
      name_edit_->set_text(h.name() ? E::decode_string(*h.name()) : std::string());
      // Bar and text are set together: add_or_replace takes the rating from the bar, and the user
      // sees the text.
      rating_bar_->set_position(E::decode_integer(h.rating()));
      rating_edit_->set_text(std::to_string(E::decode_integer(h.rating())));
    } else if (current_name_list_) {
      name_edit_->set_text(E::decode_string(current_name_list_->i_th(entry)));
    }
  } else {
    name_edit_->set_text("");
  }
  // Selects the whole text so that typing replaces it; a name of one character is left unselected.
  if (name_edit_->text().size() > 1) name_edit_->set_sel(0, -1);
}

void UNIT_BUILD_DIALOG::restore_defaults() {
  change_cursor_to_wait();
  MAIN_WINDOW& main = main_window_of(*parent_window_->parent_window());
  main.set_default_unit_build_info();
  main.verify_integrity_of_unit_build_info();
  // Checks ids 1 to 45 and not just the country shown. Data that still differs from the defaults
  // after the integrity check leads to one warning, however many countries differ.
  for (std::int32_t id = 1; id <= 45; ++id) {
    const UNIT_BUILD_STRUCT& build = *campaign_->country_array()->item(id)->unit_build_info();
    const UNIT_BUILD_STRUCT& defaults = default_unit_build(main, id);
    if (!deep_equal(build.limit_array(), defaults.limit_array()) ||
        !deep_equal(build.name_array(), defaults.name_array()) || !deep_equal(build.hq_list(), defaults.hq_list())) {
      warn("#UNIT_BUILD_WARNING_1=");
      break;
    }
  }
  // The reset may have put new lists in place of those that current_hq_list_ and
  // current_name_list_ refer to, so they are fetched again.
  lists_changed();
  change_cursor_to_default();
}

void UNIT_BUILD_DIALOG::notify(plat::Window& control, int) {
  try {
    if (&control == country_list_.get() || &control == unit_list_.get()) {
      lists_changed();
    } else if (&control == add_.get()) {
      add_or_replace();
    } else if (&control == remove_.get()) {
      remove_names();
    } else if (&control == name_list_.get()) {
      names_selected();
    } else if (&control == reset_.get()) {
      restore_defaults();
    } else {
      for (std::int32_t n = 1; n <= limit_rows; ++n) {
        if (&control != edits_[n - 1].get()) continue;
        const auto value = integer_text(edit(n).text());
        // Text that is no number, as when the field is being retyped, leaves the stored limit as
        // it was.
        if (!value) return;
        campaign_->country_array()
            ->item(current_country_)
            ->unit_build_info()
            ->limit_array()
            ->put(E::encode_integer(*value), n - 1);
        const auto& defaults = *default_unit_build(*parent_window_->parent_window(), current_country_).limit_array();
        set_custom_mark(label(n), *value != E::decode_integer(defaults.item(n - 1)));
      }
    }
  } catch (...) {
    parent_window_->parent_window()->rescue("unit_build_dialog: notify");
  }
}

void UNIT_BUILD_DIALOG::on_vertical_scroll(plat::Window& bar, int code) {
  if (auto* scroll_bar = dynamic_cast<plat::ScrollBar*>(&bar)) {
    on_vertical_scroll_control(code, scroll_bar->position(), *scroll_bar);
  }
}

void UNIT_BUILD_DIALOG::on_vertical_scroll_control(int code, std::int32_t, plat::ScrollBar& bar) {
  try {
    if (code != plat::SB_LINEUP && code != plat::SB_LINEDOWN) return;
    const bool up = code == plat::SB_LINEUP;
    if (&bar == rating_bar_.get()) {
      // Ratings belong to HQs alone, so the arrows do nothing for other unit rows.
      if (unit_list_->cur_sel() != 0) return;
      bar.set_position(std::clamp(bar.position() + (up ? 1 : -1), 1, 10));
      // Nothing is stored yet; the rating enters the HQ together with its name in add_or_replace.
      rating_edit_->set_text(std::to_string(bar.position()));
      return;
    }
    for (std::int32_t n = 1; n <= limit_rows; ++n) {
      if (&bar != bars_[n - 1].get()) continue;
      if (up) {
        bar.set_position(std::min(bar.position() + 1, highest_limit));
      } else {
        const auto& game = parent_window_->parent_window()->game();
        // The arrow may not take a limit below the units the country already has. With 3 units a
        // limit of 4 can go to 3, but at 3 the press is refused. Without a game the count is 0 and
        // nothing is held back.
        const std::int32_t units = game ? game->number_of_unit_type(current_country_, n - 1) : 0;
        if (units != 0 && units >= bar.position()) {
          warn("#UNIT_BUILD_WARNING_2=");
          return;
        }
        bar.set_position(std::max(bar.position() - 1, 0));
      }
      // The limit itself is written by notify, from this text.
      edit(n).set_text(std::to_string(bar.position()));
    }
  } catch (...) {
    parent_window_->parent_window()->rescue("unit_build_dialog: on_vertical_scroll_control");
  }
}

void UNIT_BUILD_DIALOG::on_menu_command(int id) { end_or_press(id); }

}  // namespace qv7::editor
