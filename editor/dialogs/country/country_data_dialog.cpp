/*
 * Ties the country data dialog to the editor window and serves what its methods share: the country
 * being edited, the sub-dialogs, the name tables, and the warning and question boxes. make stores
 * the window pointer, and the texts and name tables are read through it, so it has to run before
 * them. The sub-dialogs are built on first request with this dialog as parent.
 */
#include "editor/dialogs/country/country_data_dialog.hpp"

#include <memory>

#include "common/core/failure.hpp"
#include "common/core/once.hpp"
#include "common/model/campaign.hpp"
#include "common/model/country.hpp"
#include "editor/dialogs/country/combat_target_dialog.hpp"
#include "editor/dialogs/country/cost_dialog.hpp"
#include "editor/dialogs/country/delay_dialog.hpp"
#include "editor/dialogs/country/diplomacy_dialog.hpp"
#include "editor/dialogs/country/production_queue_dialog.hpp"
#include "editor/dialogs/country/research_dialog.hpp"
#include "editor/dialogs/country/unit_build_dialog.hpp"
#include "editor/display/composite_editor_window.hpp"
#include "platform/ui/message_box.hpp"

namespace qv7::editor {

void COUNTRY_DATA_DIALOG::make(COMPOSITE_EDITOR_WINDOW& parent) {
  try {
    make_dialog(&parent, 117, "Country Data", 670, 402, "country_data_dialog");
    parent_window_ = &parent;
  } catch (...) {
    // Reports through the argument, because parent_window_ is not yet set when make_dialog throws.
    parent.rescue("country_data_dialog: make");
  }
}

// Looks the country up on each call, so a change of current_country_ takes effect at the next
// call. An empty slot in the campaign's array throws instead of returning a null reference.
COUNTRY& COUNTRY_DATA_DIALOG::country() const {
  const auto& c = campaign_->country_array()->item(current_country_);
  if (!c) throw FAILURE("Void target");
  return *c;
}

// The holder is a static inside the method, so it belongs to the method and not to one dialog
// object. An empty result throws, which lets callers use the reference unchecked.
#define QV7_SUB_DIALOG(holder, type)           \
  type& COUNTRY_DATA_DIALOG::holder() {        \
    static ONCE<std::shared_ptr<type>> once;   \
    auto dialog = once.get([this] {            \
      auto made = std::make_shared<type>();    \
      made->make(*this);                       \
      return made;                             \
    });                                        \
    if (!dialog) throw FAILURE("Void target"); \
    return *dialog;                            \
  }

QV7_SUB_DIALOG(unit_build_dialog, UNIT_BUILD_DIALOG)
QV7_SUB_DIALOG(cost_dialog, COST_DIALOG)
QV7_SUB_DIALOG(delay_dialog, DELAY_DIALOG)
QV7_SUB_DIALOG(combat_target_dialog, COMBAT_TARGET_DIALOG)
QV7_SUB_DIALOG(diplomacy_dialog, DIPLOMACY_DIALOG)
QV7_SUB_DIALOG(research_dialog, RESEARCH_DIALOG)
QV7_SUB_DIALOG(production_queue_dialog, PRODUCTION_QUEUE_DIALOG)

#undef QV7_SUB_DIALOG

ref<ARRAY<std::string>> COUNTRY_DATA_DIALOG::country_names() {
  return name_table(*parent_window_, NAME_TABLE::countries);
}
ref<ARRAY<std::string>> COUNTRY_DATA_DIALOG::resource_names() {
  return name_table(*parent_window_, NAME_TABLE::resources);
}
ref<ARRAY<std::string>> COUNTRY_DATA_DIALOG::political_alignment_names() {
  return name_table(*parent_window_, NAME_TABLE::political_alignments);
}
ref<ARRAY<std::string>> COUNTRY_DATA_DIALOG::build_flag_names() {
  return name_table(*parent_window_, NAME_TABLE::build_flags);
}
ref<ARRAY<std::string>> COUNTRY_DATA_DIALOG::scorched_earth_flag_names() {
  return name_table(*parent_window_, NAME_TABLE::scorched_earth_flags);
}

std::string COUNTRY_DATA_DIALOG::text(const std::string& key) const { return parent_window_->localized_text(key); }

std::string COUNTRY_DATA_DIALOG::warning_text(const std::string& key) const {
  return text("#WARNING=") + ":  " + text(key);
}

void COUNTRY_DATA_DIALOG::warn(const std::string& key) {
  message_box().show(warning_text(key) + "\t", text("#EDITOR_TITLE="), plat::MB_OK | plat::MB_ICONWARNING, this);
}

// Puts one "- name" line per id between the warning and the closing question; ids {3, 9} give two
// lines. The ids index the name table directly.
bool COUNTRY_DATA_DIALOG::ask(const std::string& key, const std::vector<std::int32_t>& countries) {
  std::string body = warning_text(key) + "\t\n\n";
  const auto names = country_names();
  for (std::int32_t id : countries) body += "- " + names->item(id) + "\n";
  body += "\n" + text("#COUNTRY_DATA_PROCEED=");
  return message_box().show(body, text("#EDITOR_TITLE="), plat::MB_YESNO | plat::MB_ICONWARNING, this) == plat::IDYES;
}

}  // namespace qv7::editor
