/*
 * Works out, from the campaign and a tile, what may be told of a resource's ground. The three
 * functions are static, keep no state and do not call one another; their answers come from the
 * owner's and controller's country records, or from the game's side and neighbour tests. Country
 * ids double as indexes into the country array and the list of country names, so ids and lists
 * must match.
 */
#include "game/dialogs/units/resource_panel.hpp"

#include "common/core/array.hpp"
#include "common/core/failure.hpp"
#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "common/model/country.hpp"
#include "common/model/country_id_constants.hpp"
#include "common/model/options.hpp"
#include "common/model/political_alignment_constants.hpp"
#include "common/model/tile.hpp"

namespace qv7::game {

namespace {
using ALIGN = POLITICAL_ALIGNMENT_CONSTANTS;
using IDS = COUNTRY_ID_CONSTANTS;
}  // namespace

std::string RESOURCE_PANEL::status_text(const CAMPAIGN& campaign, const TILE& tile,
                                        const ARRAY<std::string>& country_names,
                                        const std::array<std::string, 3>& alignment_names, const TEXT_OF& text_of) {
  // A tile without an owner or a controller has no state to tell.
  if (tile.country_id() == IDS::sea_id || tile.control_id() == IDS::sea_id) return "";
  const ARRAY<ref<COUNTRY>>& countries = must(campaign.country_array());
  const COUNTRY& owner = must(countries.item(tile.country_id()));
  const COUNTRY& controller = must(countries.item(tile.control_id()));
  // Has to come before the plain surrendered test, which would also take this case and name the
  // occupier instead of the controller.
  if (owner.surrendered() && controller.alignment() == owner.alignment()) {
    return text_of("#LIBERATED=") + " -> " + country_names.item(tile.control_id());
  }
  if (owner.surrendered()) return text_of("#SURRENDERED=") + " -> " + country_names.item(owner.occupier_id());
  if (tile.control_id() != IDS::neutral_id && owner.alignment() != ALIGN::neutral_alignment &&
      controller.alignment() != owner.alignment()) {
    return text_of("#OCCUPIED=") + " -> " + country_names.item(tile.control_id());
  }
  if (owner.alignment() == ALIGN::neutral_alignment) return alignment_names[0];
  // The alignment serves as the index, so it must lie within the three names; a neutral owner has
  // already returned entry 0, without a percentage.
  return alignment_names[static_cast<std::size_t>(owner.alignment())] + ":" + std::to_string(owner.activation()) +
         "%";
}

std::int32_t RESOURCE_PANEL::marker_cell(const CAMPAIGN& campaign, const TILE& tile) {
  if (COUNTRY_ID_CONSTANTS::is_major_country_id(tile.country_id())) return tile.control_id();
  return must(must(campaign.country_array()).item(tile.country_id())).alignment() == ALIGN::axis_alignment ? 8 : 7;
}

bool RESOURCE_PANEL::level_known(GAME& game, const ref<TILE>& tile, const ref<MAP_POSITION>& position) {
  if (!must(game.options()).fog_of_war()) return true;
  if (tile && tile->control_id() > 0) {
    // The side whose turn it is decides which test applies, so the same tile can be known in one
    // turn and hidden in the next.
    if (must(game.campaign()).axis_turn() ? game.axis_tile(tile) : game.allied_tile(tile)) return true;
  }
  if (!position) return false;
  static constexpr std::array<std::pair<std::int32_t, std::int32_t>, 4> selectors = {{{1, 1}, {2, 2}, {1, 2}, {2, 1}}};
  for (const auto& [movement, tile_type] : selectors) {
    // One hit among the four pairs is enough, and the search stops there.
    if (game.adjacent_units(1, position, movement, tile_type, false, false)) return true;
  }
  return false;
}

}  // namespace qv7::game
