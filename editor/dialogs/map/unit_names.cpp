/*
 * Decides whether a unit may take a name, carries a rename into the build list of the unit's
 * country, and strips unwanted characters from typed names. The class keeps no state. Build list
 * entries hold encoded text, so names are encoded or decoded before they are compared or stored.
 */
#include "editor/dialogs/map/unit_names.hpp"

#include <algorithm>
#include <memory>

#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "common/model/country.hpp"
#include "common/model/e.hpp"
#include "common/model/hq_struct.hpp"
#include "common/model/land_unit.hpp"
#include "common/model/unit.hpp"
#include "common/model/unit_build_struct.hpp"
#include "common/model/unit_id_constants.hpp"

namespace qv7::editor {

namespace {
using U = UNIT_ID_CONSTANTS;
}  // namespace

// The unit's own name is accepted before the searches, as the build list may well contain it.
bool UNIT_NAMES::free(GAME& game, const UNIT& unit, const std::string& name) {
  return name.empty() || name == unit.name() ||
         (!game.build_list_has_unit_name(unit.country_id(), unit.id(), name) &&
          !game.has_unit_name(unit.country_id(), unit.id(), name));
}

// Must run while the unit still has its old name, since unit.name() is the key to the entries to
// change.
void UNIT_NAMES::rename_in_build_list(const CAMPAIGN& campaign, GAME& game, const UNIT& unit,
                                      const std::string& name) {
  UNIT_BUILD_STRUCT& build = *campaign.country_array()->item(unit.country_id())->unit_build_info();
  const auto* hq = dynamic_cast<const LAND_UNIT*>(&unit);
  if (hq && unit.id() == U::hq_id) {
    // Does not stop at the first match: every entry with the old name and the same rating is
    // renamed.
    for (const ref<HQ_STRUCT>& entry : *build.hq_list()) {
      if (E::decode_string(entry->name().value_or("")) == unit.name() &&
          E::decode_integer(entry->rating()) == hq->hq_rating()) {
        entry->set_name(E::encode_string(name));
      }
    }
    // Tested after the renaming, so an entry just renamed counts as present and no second one is
    // added.
    if (!name.empty() && !game.build_list_has_unit_name(unit.country_id(), U::hq_id, name)) {
      auto entry = std::make_shared<HQ_STRUCT>();
      entry->make(E::encode_string(name), E::encode_integer(hq->hq_rating()));
      build.hq_list()->extend(entry);
    }
    return;
  }
  // The list is counted from 1. An empty name replaces a matching entry but is never added as a
  // new one.
  auto& names = *build.name_array()->item(unit.id());
  const std::string old_name = E::encode_string(unit.name());
  for (std::int32_t i = 1; i <= names.count(); ++i) {
    if (names.i_th(i) == old_name) {
      names.go_i_th(i);
      names.replace(E::encode_string(name));
      return;
    }
  }
  if (!name.empty()) names.extend(E::encode_string(name));
}

// Stars go first, so blanks behind a leading star are trimmed too: "* 3rd  Army " becomes "3rd
// Army", with the inner blanks kept. A text of only stars and blanks gives the empty text.
std::string UNIT_NAMES::cleaned(std::string text) {
  text.erase(std::remove(text.begin(), text.end(), '*'), text.end());
  const auto first = text.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace qv7::editor
