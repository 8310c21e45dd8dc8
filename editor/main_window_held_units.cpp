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
    show_status_notice(name + " is not at war: the game puts this unit on the map when " + name + " joins a side.");
    return;
  }
  show_status_notice(name + " has no capital: this unit never comes on the game's map.");
  message_box().show(name + " is not at war and has no capital: the game puts this unit on the map only when " + name +
                         " joins a side, and a country without a capital never joins one.\t\n\nGive " + name +
                         " a capital, or put it at war in Country Data, for the unit to play.\t",
                     localized_text("#EDITOR_TITLE="), plat::MB_OK | plat::MB_ICONWARNING, this);
}

}  // namespace qv7::editor
