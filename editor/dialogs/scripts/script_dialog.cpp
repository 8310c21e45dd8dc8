/*
 * Builds the script dialog and keeps its two lists in step with the campaign. A row of the script
 * list has the number of its script, and the same index reaches the verified flags, the stamps and
 * the event lists. Filling the script list is more than display: list_name removes the events of
 * every script whose flag is false, so the flags must be up to date before set_script_list or
 * set_script_list_item is called. The event list is rebuilt from the campaign for the selected
 * row.
 */
#include "editor/dialogs/scripts/script_dialog.hpp"

#include "common/core/array.hpp"
#include "common/core/failure.hpp"
#include "common/model/campaign.hpp"
#include "common/scripts/script_event_lists.hpp"
#include "common/scripts/script_text.hpp"
#include "editor/dialogs/base/name_tables.hpp"
#include "editor/display/composite_editor_window.hpp"
#include "platform/ui/controls.hpp"
#include "platform/ui/group_box.hpp"
#include "platform/ui/static_text.hpp"
#include "platform/ui/status_bar.hpp"

namespace qv7::editor {

SCRIPT_DIALOG::SCRIPT_DIALOG(SCRIPT_KIND kind) : kind_(kind) {}
// The header only declares the control types; the unique_ptr members need them complete here.
SCRIPT_DIALOG::~SCRIPT_DIALOG() = default;

std::int32_t SCRIPT_DIALOG::script_count() const { return SCRIPT_FOLDER::script_count(kind_); }

// Usable only after setup_dialog has set the campaign; before that it throws instead of following
// a null pointer.
ARRAY<std::int32_t>& SCRIPT_DIALOG::stamps() const {
  if (!campaign_) throw FAILURE("Void target");
  return must(kind_ == SCRIPT_KIND::ai ? campaign_->ai_script_stamp_array() : campaign_->event_script_stamp_array());
}

ref<ARRAY<std::string>> SCRIPT_DIALOG::script_names() const {
  return name_table(editor_window(), kind_ == SCRIPT_KIND::ai ? NAME_TABLE::ai_scripts : NAME_TABLE::event_scripts);
}

// The captions given at creation are replaced below by localized texts. The campaign and the flags
// are set last, and the lists stay empty until set_script_list is called.
void SCRIPT_DIALOG::setup_dialog() {
  try {
    id_ok_ = std::make_unique<plat::PushButton>();
    id_ok_->create_control(*this, 1, at(416, 234, 50, 14), "OK");
    script_static1_ = std::make_unique<plat::GroupBox>();
    script_static1_->create_control(*this, 1749, at(12, 6, 114, 186), "Select Script");
    script_static2_ = std::make_unique<plat::GroupBox>();
    script_static2_->create_control(*this, 1750, at(138, 6, 330, 186), "Event List");
    script_static3_ = std::make_unique<plat::StaticText>();
    script_static3_->create_control(*this, 1754, at(12, 240, 372, 8),
                                    "*Script contains errors.  Click Update for more information");
    script_static3_->hide();
    script_list1_ = std::make_unique<plat::ListBox>();
    script_list1_->create_control(*this, script_list_id, at(24, 24, 90, 156));
    script_list2_ = std::make_unique<plat::ListBox>();
    script_list2_->create_control(*this, event_list_id, at(150, 24, 306, 156));
    script_button1_ = std::make_unique<plat::PushButton>();
    script_button1_->create_control(*this, open_edit_id, at(12, 198, 114, 16), "Open/Edit");
    script_button2_ = std::make_unique<plat::PushButton>();
    script_button2_->create_control(*this, update_id, at(12, 216, 114, 16), "Update");
    script_button3_ = std::make_unique<plat::PushButton>();
    script_button3_->create_control(*this, update_all_id, at(129, 216, 114, 16), "Update All");

    set_caption(text("#SCRIPT="));
    script_static1_->set_text(text("#SCRIPT_TEXT_1="));
    script_static2_->set_text(text("#SCRIPT_TEXT_2="));
    script_static3_->set_text(text("#SCRIPT_TEXT_3="));
    script_button1_->set_text(text("#SCRIPT_TEXT_4="));
    script_button2_->set_text(text("#SCRIPT_TEXT_5="));
    script_button3_->set_text(text("#SCRIPT_TEXT_6="));
    id_ok_->set_text(text("#OK="));
    center_on_screen();
    // The dialog does not own the campaign, it only points to the one being edited.
    campaign_ = &edited_campaign();
    // One flag for each script, all false at every showing. Filling the list before any script has
    // been verified would therefore mark them all and clear their events.
    script_verified_array_.assign(static_cast<std::size_t>(script_count()), false);
    verifying_ = false;
  } catch (...) {
    fail("setup_dialog");
  }
}

// Has lasting effects for an unverified script, so it is not a plain lookup. If flag 2 is false,
// script 2 loses its events, its stamp becomes 0, the notice shows and the name comes back with
// "*" at its end.
std::string SCRIPT_DIALOG::list_name(std::int32_t index, const ARRAY<std::string>& names) {
  if (script_verified_array_[static_cast<std::size_t>(index)]) return names.item(index);
  script_static3_->show();
  SCRIPT_EVENT_LISTS::wipe_out(*campaign_, kind_, index);
  stamps().put(0, index);
  return names.item(index) + "*";
}

void SCRIPT_DIALOG::set_script_list() {
  try {
    // Hidden first, then shown again by list_name for any unverified script, so it stays hidden
    // only when all have passed.
    script_static3_->hide();
    script_list1_->reset_content();
    const ref<ARRAY<std::string>> names = script_names();
    for (std::int32_t index = 0; index < script_count(); ++index) {
      // Inserting at the current count appends, which keeps row and script index equal;
      // selected_script relies on that.
      script_list1_->insert_string(script_list1_->count(), list_name(index, must(names)));
    }
  } catch (...) {
    fail("set_script_list");
  }
}

void SCRIPT_DIALOG::set_script_list_item(std::int32_t index) {
  try {
    // The notice then speaks of this script alone.
    script_static3_->hide();
    // Removed and inserted at the same index, so the other rows keep their numbers. Deleting a
    // selected row drops the selection, which select_script can set again.
    script_list1_->delete_string(index);
    script_list1_->insert_string(index, list_name(index, must(script_names())));
  } catch (...) {
    fail("set_script_list_item");
  }
}

std::optional<std::int32_t> SCRIPT_DIALOG::selected_script() const {
  const std::int32_t selected = script_list1_->cur_sel();
  // A list box without a selection reports a negative index, which becomes an empty result here.
  if (selected < 0 || selected >= script_count()) return std::nullopt;
  return selected;
}

void SCRIPT_DIALOG::set_event_list() {
  try {
    const std::optional<std::int32_t> selected = selected_script();
    // Emptied before the selection is tested, so that without a selected script no events of an
    // earlier one remain.
    script_list2_->reset_content();
    if (!selected) return;
    for (const std::string& name : SCRIPT_EVENT_LISTS::event_names(*campaign_, kind_, *selected)) {
      script_list2_->insert_string(script_list2_->count(), name);
    }
  } catch (...) {
    fail("set_event_list");
  }
}

void SCRIPT_DIALOG::notify(plat::Window& control, int) {
  try {
    // Controls are told apart by address. One that matches none of these still has the status text
    // cleared below.
    if (&control == script_list1_.get()) {
      set_event_list();
    } else if (&control == script_button1_.get()) {
      open_edit();
    } else if (&control == script_button2_.get()) {
      update();
    } else if (&control == script_button3_.get()) {
      update_all();
    }
    // The script routines leave their progress texts there.
    editor_window().status_bar().set_text(0, "");
  } catch (...) {
    fail("notify");
  }
}

// Setting the selection from code sends no selection message, so the handler is called directly to
// refill the event list and clear the status bar.
void SCRIPT_DIALOG::select_script(std::int32_t index) {
  script_list1_->set_cur_sel(index);
  notify(*script_list1_, plat::LBN_SELCHANGE);
}

}  // namespace qv7::editor
