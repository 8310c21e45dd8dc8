#include "common/store/stored_checks.hpp"

#include "common/core/array.hpp"
#include "common/core/map.hpp"
#include "common/model/campaign.hpp"
#include "common/model/country.hpp"
#include "common/model/country_id_constants.hpp"
#include "common/model/saved_game.hpp"
#include "common/model/tile.hpp"
#include "common/model/transport.hpp"
#include "common/model/unit.hpp"

namespace qv7 {

namespace {
using IDS = COUNTRY_ID_CONSTANTS;

// The largest map the editor's map size dialog offers.
constexpr std::int32_t max_map_width = 256;
constexpr std::int32_t max_map_height = 128;

// A country id or 0, the sea: what the look-ups of countries accept.
bool country_or_sea(std::int32_t id) { return id >= IDS::sea_id && id <= IDS::last_country_id; }

bool unit_sound(const UNIT& unit) {
  if (!country_or_sea(unit.country_id()) || !country_or_sea(unit.control_id())) return false;
  const auto* transport = dynamic_cast<const TRANSPORT*>(&unit);
  return !transport || !transport->unit() || unit_sound(*transport->unit());
}

// The campaign's own load has checked that its layers share the tile
// layer's size and that its arrays and its countries' tables have their
// bounds; what is left spans several objects.
bool campaign_sound(const CAMPAIGN& campaign) {
  // Layers without cells pass every per-cell check while the rules still
  // walk their rows, so the size itself is bounded: the tile layer's size,
  // which every other layer shares, lies within what the editor makes.
  const auto& tiles = *campaign.tile_map();
  if (tiles.width() < 1 || tiles.width() > max_map_width || tiles.height() < 1 || tiles.height() > max_map_height)
    return false;
  // Countries are looked up by their index in the array, never by COUNTRY.id,
  // which the surrender rules reuse for a high-water mark of production.
  for (const auto& tile : campaign.tile_map()->cells())
    if (tile && (!country_or_sea(tile->country_id()) || !country_or_sea(tile->control_id()))) return false;
  for (const auto& unit : campaign.unit_map()->cells())
    if (unit && !unit_sound(*unit)) return false;
  return true;
}

}  // namespace

bool passes_stored_checks(const ANY& root) {
  if (const auto* campaign = dynamic_cast<const CAMPAIGN*>(&root)) return campaign_sound(*campaign);
  if (const auto* game = dynamic_cast<const SAVED_GAME*>(&root)) {
    // The original and last campaigns are Void outside e-mail and network
    // games; the campaign being played is always there.
    if (!game->campaign()) return false;
    for (const auto& other : {game->campaign(), game->original_campaign(), game->last_campaign()})
      if (other && !campaign_sound(*other)) return false;
  }
  return true;
}

}  // namespace qv7
