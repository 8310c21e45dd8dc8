// What becomes of a placed unit that the game holds back: the units of a
// neutral country, and of a minor country not fully active, come on the
// map only when their country joins a side, and a country without a
// capital never joins one (no war entry or activation event is due for it,
// and the war map shows no flag to declare war on).

#include "common/core/failure.hpp"
#include "common/model/country.hpp"
#include "common/model/country_id_constants.hpp"
#include "editor/main_window.hpp"
#include "platform/ui/message_box.hpp"

namespace qv7::editor {

void MAIN_WINDOW::tell_when_the_placed_unit_plays(const COUNTRY& country) {
  const std::string name = localized_text(COUNTRY_ID_CONSTANTS::country_id_key(country.id()));
  if (!must(country.capitals_list()).is_empty()) {
    show_status_notice(name + " " + localized_text("#HELD_UNIT_NOTICE_PART_1=") + " " + name + " " +
                       localized_text("#HELD_UNIT_NOTICE_PART_2="));
    return;
  }
  show_status_notice(name + " " + localized_text("#HELD_UNIT_NOTICE_PART_3="));
  message_box().show(name + " " + localized_text("#HELD_UNIT_WARNING_PART_1=") + " " + name + " " +
                         localized_text("#HELD_UNIT_WARNING_PART_2=") + "\t\n\n" +
                         localized_text("#HELD_UNIT_WARNING_PART_3=") + " " + name + " " +
                         localized_text("#HELD_UNIT_WARNING_PART_4=") + "\t",
                     localized_text("#EDITOR_TITLE="), plat::MB_OK | plat::MB_ICONWARNING, this);
}

}  // namespace qv7::editor
