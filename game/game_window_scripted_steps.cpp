// The scripted steps of the end of turn, until they are built: a step with
// nothing to work on returns; any other call fails as not built.
#include "common/core/failure.hpp"
#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "common/model/engineers.hpp"
#include "common/model/unit.hpp"
#include "game/game_window.hpp"

namespace qv7::game {

namespace {

// A template because the event lists hold different element types; LIST has to be pointer-like,
// with is_empty on what it points to. A null list counts as empty. One event in the unit list, for
// example, gives the failure "not built: handle_unit_scripts".
template <class LIST>
void not_built_unless_empty(const LIST& list, const char* feature) {
  // The null test has to stand first, since is_empty is reached through the pointer.
  if (list && !list->is_empty()) throw FAILURE(std::string("not built: ") + feature);
}

}  // namespace

// The list comes from the caller here, not from the campaign, so this step needs no running game
// and accepts a null list.
void GAME_WINDOW::handle_country_liberation(const ref<LINKED_LIST<std::int32_t>>& country_list) {
  not_built_unless_empty(country_list, "handle_country_liberation");
}

void GAME_WINDOW::handle_country_surrender(const ref<LINKED_LIST<std::int32_t>>& country_list) {
  not_built_unless_empty(country_list, "handle_country_surrender");
}

void GAME_WINDOW::handle_activation_scripts() {
  // Both pointers are followed without a test, so a game with a campaign must be set before this
  // step runs; the other steps that read the campaign rely on the same.
  const CAMPAIGN& campaign = *game()->campaign();
  // The first list with an entry ends the step. All three pass the same name, so the message does
  // not tell which list it was.
  not_built_unless_empty(campaign.activation_1_event_list(), "handle_activation_scripts");
  not_built_unless_empty(campaign.activation_2_event_list(), "handle_activation_scripts");
  not_built_unless_empty(campaign.activation_3_event_list(), "handle_activation_scripts");
}

void GAME_WINDOW::handle_war_entry_scripts() {
  not_built_unless_empty(game()->campaign()->war_entry_event_list(), "handle_war_entry_scripts");
}

void GAME_WINDOW::handle_annexation_scripts() {
  not_built_unless_empty(game()->campaign()->annexation_event_list(), "handle_annexation_scripts");
}

void GAME_WINDOW::handle_territory_scripts() {
  not_built_unless_empty(game()->campaign()->territory_event_list(), "handle_territory_scripts");
}

void GAME_WINDOW::handle_resource_scripts() {
  not_built_unless_empty(game()->campaign()->resource_event_list(), "handle_resource_scripts");
}

void GAME_WINDOW::handle_unit_scripts() {
  not_built_unless_empty(game()->campaign()->unit_event_list(), "handle_unit_scripts");
}

void GAME_WINDOW::handle_partisan_scripts() {
  not_built_unless_empty(game()->campaign()->partisan_event_list(), "handle_partisan_scripts");
}

void GAME_WINDOW::handle_naval_loop_scripts() {
  not_built_unless_empty(game()->campaign()->naval_loop_list(), "handle_naval_loop_scripts");
}

void GAME_WINDOW::handle_fortification_completions() {
  const CAMPAIGN& campaign = *game()->campaign();
  // Tiles are numbered from 0, column by column: a 32 x 32 map is read from (0, 0) to (31, 31).
  for (std::int32_t x = 0; x < game()->map_width(); ++x)
    for (std::int32_t y = 0; y < game()->map_height(); ++y) {
      // The cast gives null for a tile without a unit and for a unit of another kind, so both are
      // passed over.
      auto engineers = std::dynamic_pointer_cast<ENGINEERS>(campaign.unit_map()->item_at(x, y));
      // Engineers without a start date are not building and do not stop the scan; the first with a
      // date ends it.
      if (engineers && engineers->fortification_start_date())
        throw FAILURE("not built: handle_fortification_completions");
    }
}

void GAME_WINDOW::handle_supply_scripts() {
  not_built_unless_empty(game()->campaign()->supply_event_list(), "handle_supply_scripts");
}

// There is no list to test here, so unlike its neighbours this step throws on every call.
void GAME_WINDOW::handle_diplomacy() { throw FAILURE("not built: handle_diplomacy"); }

void GAME_WINDOW::handle_popup_scripts() {
  not_built_unless_empty(game()->campaign()->popup_event_list(), "handle_popup_scripts");
}

void GAME_WINDOW::handle_research_development_levels() {
  throw FAILURE("not built: handle_research_development_levels");
}

}  // namespace qv7::game
