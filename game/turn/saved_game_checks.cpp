/*
 * Judges campaigns and whole saved games, returning the text of the first fault met, or an empty
 * string when there is none. A campaign goes through its dates, season and map sizes, then a walk
 * over its cells, then the campaign invariants, and last the rule tables. The order matters,
 * because each stage reads without a test what an earlier one has proved to be there. The
 * functions that take parts, a judge or a campaign already found sound run the same stages but
 * leave out work the caller has done. The functions that return a campaign's fault also turn a
 * std::exception into fault text.
 */
#include "game/turn/saved_game_checks.hpp"

#include <cstdint>
#include <exception>

#include "common/core/date.hpp"
#include "common/core/linked_list.hpp"
#include "common/core/map.hpp"
#include "common/model/campaign.hpp"
#include "common/model/map_position.hpp"
#include "common/model/options.hpp"
#include "common/model/password_key.hpp"
#include "common/model/resource.hpp"
#include "common/model/saved_game.hpp"
#include "common/model/terrain.hpp"
#include "common/model/tile.hpp"
#include "common/model/transport.hpp"
#include "common/model/type_id_constants.hpp"
#include "common/model/unit.hpp"
#include "common/model/weather.hpp"
#include "common/rules/campaign_consistency.hpp"
#include "common/rules/value_ranges.hpp"
#include "game/multiplayer/received_replay_records.hpp"
#include "game/turn/rule_table_checks.hpp"

namespace qv7::game {

namespace {

// The cells of the standard picture sheets that the map layers draw from;
// a resource's escort silhouette sits 60 cells after its own.
constexpr std::int32_t tile_pictures = VALUE_RANGES::tile_pictures;
constexpr std::int32_t river_pictures = VALUE_RANGES::river_pictures;
constexpr std::int32_t terrain_pictures = VALUE_RANGES::terrain_pictures;
constexpr std::int32_t resource_pictures = VALUE_RANGES::resource_pictures;

// The null test comes first, so a missing date is simply not sound and its fields are never read.
bool date_sound(const ref<DATE>& date) {
  return date && DATE::is_valid(date->year(), date->month(), date->day());
}

// A missing layer counts as one of the wrong size, so one call settles both questions before any
// cell of the layer is read.
template <class T>
bool same_size(const ref<MAP<T>>& layer, std::int32_t width, std::int32_t height) {
  return layer && layer->width() == width && layer->height() == height;
}

// Pictures are numbered from 1, so index 0 fails and the index equal to the count still passes. An
// empty cell passes too, since a cell need not hold a river, a resource or a unit; the tile, which
// must be there, is tested for null on its own in layer_cell_fault.
template <class T>
bool picture_sound(const ref<T>& item, std::int32_t pictures) {
  return !item || (item->index() >= 1 && item->index() <= pictures);
}

template <class T>
std::string picture_fault(const ref<T>& item, std::int32_t pictures, const char* layer, std::int32_t x,
                          std::int32_t y) {
  // A null item is sound and returns here, so the next line can read its index.
  if (picture_sound(item, pictures)) return {};
  return std::string(layer) + " picture " + std::to_string(item->index()) + at_position(x, y);
}

// Compares the other map layers with the tile map's size. The walk over the cells indexes all of
// them with the same x and y, so one smaller layer would be read outside its bounds.
std::string layer_sizes_fault(const CAMPAIGN& campaign, std::int32_t width, std::int32_t height) {
  if (!same_size(campaign.river_map(), width, height) || !same_size(campaign.terrain_map(), width, height) ||
      !same_size(campaign.resource_map(), width, height) || !same_size(campaign.unit_map(), width, height) ||
      !same_size(campaign.weather_map(), width, height) || !same_size(campaign.control_map(), width, height) ||
      !same_size(campaign.fog_of_war_map(), width, height) || !same_size(campaign.ai_fog_of_war_map(), width, height))
    return "a map layer is missing or not the map's size";
  // The zone list itself may be missing, which means no zones, but a list that is there must not
  // hold an empty entry.
  if (const auto& zones = campaign.weather_zone_list())
    for (const ref<WEATHER>& zone : zones->items())
      if (!zone) return "an empty weather zone";
  return {};
}

// With no list the count is 0, and then the only zone number layer_cell_fault accepts is 0.
std::int32_t zone_count_of(const CAMPAIGN& campaign) {
  const auto& zones = campaign.weather_zone_list();
  return zones ? zones->count() : 0;
}

// Needs every layer present and (x, y) on the map, as fault_before_cells establishes.
std::string layer_cell_fault(const CAMPAIGN& campaign, std::int32_t x, std::int32_t y, std::int32_t zone_count) {
  const std::int32_t zone = campaign.weather_map()->item_at(x, y);
  // Zone numbers run from 0 to the count, both included: with 3 zones, 0 to 3 pass and 4 is
  // reported.
  if (zone < 0 || zone > zone_count) return "weather zone " + std::to_string(zone) + at_position(x, y);
  const ref<TILE>& tile = campaign.tile_map()->item_at(x, y);
  if (!tile) return "no tile" + at_position(x, y);
  // Cells whose pictures are all in range are passed without a word
  // made for them.
  const ref<TERRAIN>& river = campaign.river_map()->item_at(x, y);
  const ref<TERRAIN>& terrain = campaign.terrain_map()->item_at(x, y);
  const ref<RESOURCE>& resource = campaign.resource_map()->item_at(x, y);
  const ref<UNIT>& unit = campaign.unit_map()->item_at(x, y);
  if (picture_sound(tile, tile_pictures) && picture_sound(river, river_pictures) &&
      picture_sound(terrain, terrain_pictures) && picture_sound(resource, resource_pictures) &&
      picture_sound(unit, unit_picture_count))
    return {};
  // Reached only when at least one picture is out of range. The order of this list decides which
  // fault is named when a cell has several: the tile's before the river's, the unit's last.
  for (const std::string& fault :
       {picture_fault(tile, tile_pictures, "tile", x, y), picture_fault(river, river_pictures, "river", x, y),
        picture_fault(terrain, terrain_pictures, "terrain", x, y),
        picture_fault(resource, resource_pictures, "resource", x, y),
        picture_fault(unit, unit_picture_count, "unit", x, y)})
    if (!fault.empty()) return fault;
  return {};
}

// Counts the zones once for the whole walk and goes row by row, so the fault reported is the one
// with the lowest y, and within that row the lowest x.
std::string layer_cells_fault(const CAMPAIGN& campaign, std::int32_t width, std::int32_t height) {
  const std::int32_t zone_count = zone_count_of(campaign);
  for (std::int32_t y = 0; y < height; ++y)
    for (std::int32_t x = 0; x < width; ++x)
      if (std::string fault = layer_cell_fault(campaign, x, y, zone_count); !fault.empty()) return fault;
  return {};
}

// What the check finds before its walks over the cells.
std::string fault_before_cells(const CAMPAIGN& campaign) {
  if (!date_sound(campaign.date())) return "no valid date";
  // Every end of turn compares the date with the last one.
  if (!date_sound(campaign.end_date())) return "no valid end date";
  if (!campaign.economy()) return "no economy";
  if (campaign.season() < 1 || campaign.season() > 4) return "season " + std::to_string(campaign.season());
  const auto& tiles = campaign.tile_map();
  // The tile map is tested before the centre and the layers because both are measured against it.
  if (!tiles || tiles->width() < 2 || tiles->height() < 2) return "a map smaller than 2 x 2";
  const ref<MAP_POSITION>& centre = campaign.center_position();
  if (!centre || !tiles->valid_position(centre->x(), centre->y())) return "no map centre on the map";
  // Comes last here; once it passes, the cells of all the layers can be read at any position on
  // the tile map.
  return layer_sizes_fault(campaign, tiles->width(), tiles->height());
}

// What the check finds before the rule tables.
std::string campaign_fault_before_rules(const CAMPAIGN& campaign) {
  // The cell walk below uses the tile map without a null test, so a fault found here must end the
  // check.
  if (std::string fault = fault_before_cells(campaign); !fault.empty()) return fault;
  const auto& tiles = campaign.tile_map();
  if (std::string fault = layer_cells_fault(campaign, tiles->width(), tiles->height()); !fault.empty()) return fault;
  // The invariants every turn keeps: countries, owners and units as the
  // rules and the computer's turn read them.
  return CAMPAIGN_CONSISTENCY::first_fault(campaign);
}

std::string unreadable(const std::exception& e) { return std::string("unreadable campaign: ") + e.what(); }

}  // namespace

std::string campaign_fault(const CAMPAIGN& campaign) {
  try {
    // The rule tables are read only after the cells and the invariants have passed.
    if (std::string fault = campaign_fault_before_rules(campaign); !fault.empty()) return fault;
    return rule_table_fault(campaign);
  } catch (const std::exception& e) {
    return unreadable(e);
  }
}

// Gives the text campaign_fault would give, as long as the parts handed in still hold. The judge
// must run between the two parts, because the first fault of the rule tables is defined in the
// order before the map, map, after the map.
std::string campaign_fault_with(const CAMPAIGN& campaign, const RULE_TABLE_PARTS& tables,
                                const MAP_RULE_JUDGE& judge) {
  try {
    if (std::string fault = campaign_fault_before_rules(campaign); !fault.empty()) return fault;
    if (!tables.before_map.empty()) return tables.before_map;
    if (std::string fault = judge(campaign); !fault.empty()) return fault;
    return tables.after_map;
  } catch (const std::exception& e) {
    return unreadable(e);
  }
}

std::string campaign_fault_before_cells(const CAMPAIGN& campaign) {
  try {
    return fault_before_cells(campaign);
  } catch (const std::exception& e) {
    return unreadable(e);
  }
}

// Joins the two per-cell tests that precede the rule tables. It reads the layers directly, so
// campaign_fault_before_cells must have found nothing first. The zones are counted anew at each
// call, so a changed zone list is taken into account.
bool cell_sound_before_rules(const CAMPAIGN& campaign, std::int32_t x, std::int32_t y) {
  return layer_cell_fault(campaign, x, y, zone_count_of(campaign)).empty() &&
         CAMPAIGN_CONSISTENCY::cell_sound(campaign, x, y);
}

// Leaves out the walk of layer_cells_fault and gives the consistency check owns_tiles instead. The
// dates, season, sizes and centre are still judged each time, and the rule tables follow in the
// same order as in campaign_fault_with.
std::string campaign_fault_of_sound_cells(const CAMPAIGN& campaign, const RULE_TABLE_PARTS& tables,
                                          std::vector<bool> owns_tiles, const MAP_RULE_JUDGE& judge) {
  try {
    if (std::string fault = fault_before_cells(campaign); !fault.empty()) return fault;
    if (std::string fault = CAMPAIGN_CONSISTENCY::first_fault_of_sound_cells(campaign, std::move(owns_tiles));
        !fault.empty())
      return fault;
    if (!tables.before_map.empty()) return tables.before_map;
    if (std::string fault = judge(campaign); !fault.empty()) return fault;
    return tables.after_map;
  } catch (const std::exception& e) {
    return unreadable(e);
  }
}

bool campaign_playable(const CAMPAIGN& campaign) { return campaign_fault(campaign).empty(); }

// The three saved-game functions form a chain: each judges its own part and passes the game on to
// the next. Since a caller may enter at any of them, each tests for a missing campaign again.
std::string saved_game_fault(const SAVED_GAME& game, bool date_stamp_required) {
  if (!game.campaign()) return "no campaign";
  if (std::string fault = campaign_fault(*game.campaign()); !fault.empty()) return fault;
  return saved_game_fault_of_sound_campaign(game, date_stamp_required);
}

std::string saved_game_fault_of_sound_campaign(const SAVED_GAME& game, bool date_stamp_required) {
  if (!game.campaign()) return "no campaign";
  // Both earlier campaigns are optional. One that is present gets the full check, and its fault is
  // marked, as in "an earlier campaign: no economy".
  for (const auto& other : {game.original_campaign(), game.last_campaign()})
    if (other)
      if (std::string fault = campaign_fault(*other); !fault.empty()) return "an earlier campaign: " + fault;
  return saved_game_fault_of_sound_campaigns(game, date_stamp_required);
}

std::string saved_game_fault_of_sound_campaigns(const SAVED_GAME& game, bool date_stamp_required) {
  if (!game.campaign()) return "no campaign";
  if (!game.options()) return "no options";
  // When the stamp is required, a missing one fails. When it is not, a missing one passes, but a
  // stamp that is there must still be a valid date.
  if (date_stamp_required ? !date_sound(game.date_stamp()) : game.date_stamp() && !date_sound(game.date_stamp()))
    return "no valid date stamp";
  if (game.options()->difficulty() < -2 || game.options()->difficulty() > 2) return "difficulty out of range";
  // A stored password is verified as it names itself: one the game did not
  // write is never verified.
  if (!PASSWORD_KEY::is_stored_form(game.options()->axis_pwd())) return "the Axis password is not one the game keeps";
  if (!PASSWORD_KEY::is_stored_form(game.options()->allied_pwd()))
    return "the Allied password is not one the game keeps";
  // These lists may be empty but must exist; the replay list is dereferenced below.
  if (!game.losses_summary_list() || !game.activity_summary_list() || !game.research_summary_list() ||
      !game.victory_summary_list() || !game.replay_list())
    return "a summary or the replay list is missing";
  // The records play on the campaign the other side started from, when the
  // game holds it; both have the same map.
  try {
    // A bad record is reported by an exception, whose message becomes the fault.
    check_replay_list(*game.replay_list(), game.last_campaign() ? *game.last_campaign() : *game.campaign());
  } catch (const std::exception& e) {
    return e.what();
  }
  return {};
}

bool saved_game_playable(const SAVED_GAME& game, bool date_stamp_required) {
  return saved_game_fault(game, date_stamp_required).empty();
}

// Expects (x, y) to be on the map with a tile there, since the tile is read without a test. Each
// test assumes nothing of the unit's place in the unit map, so a unit can be judged before it is
// put down.
std::string unit_on_tile_fault(const CAMPAIGN& campaign, const UNIT& unit, std::int32_t x, std::int32_t y) {
  const std::string name = "the unit" + at_position(x, y);
  if (std::string fault = out_of_range("the picture of " + name, unit.index(), 1, unit_picture_count); !fault.empty())
    return fault;
  if (std::string fault = CAMPAIGN_CONSISTENCY::unit_fault(unit, name); !fault.empty()) return fault;
  // The cast gives null for a unit that is no transport, and a transport may be empty; in both
  // cases there is no cargo to judge.
  if (const auto* transport = dynamic_cast<const TRANSPORT*>(&unit); transport && transport->unit())
    if (std::string fault = CAMPAIGN_CONSISTENCY::unit_fault(*transport->unit(), "the cargo of " + name);
        !fault.empty())
      return fault;
  if (std::string fault = unit_rule_fault(campaign, unit, name); !fault.empty()) return fault;
  const std::int32_t tile = campaign.tile_map()->item_at(x, y)->type_id();
  // Only a land unit on water and a naval unit on land are refused here. Any other pairing of unit
  // type and tile type passes.
  if (unit.type_id() == TYPE_ID_CONSTANTS::land_type_id && tile == TYPE_ID_CONSTANTS::water_type_id)
    return "a land unit at sea" + at_position(x, y);
  if (unit.type_id() == TYPE_ID_CONSTANTS::water_type_id && tile == TYPE_ID_CONSTANTS::land_type_id)
    return "a naval unit on land" + at_position(x, y);
  return {};
}

}  // namespace qv7::game
