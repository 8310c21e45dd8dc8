#pragma once
// What the game start, the map drawing and the computer's turn rely on in a
// retrieved saved game beyond the store's own checks: every part there,
// dates and the season in range, a map of at least 2 x 2 with every layer
// of its size, a map centre on it, weather values naming zones the campaign
// has, picture numbers the standard sheets hold, the campaign invariants
// every turn keeps (countries, owners, units), replay records that stay on
// the map, and stored passwords of the forms the game keeps. Saved games
// read from files and received from a network peer pass the same checks.

#include <cstdint>
#include <string>
#include <vector>

#include "game/turn/rule_table_checks.hpp"

namespace qv7 {
class CAMPAIGN;
class SAVED_GAME;
class UNIT;
}  // namespace qv7

namespace qv7::game {

// The first fault found as a short text, empty when the campaign is sound.
std::string campaign_fault(const CAMPAIGN& campaign);
bool campaign_playable(const CAMPAIGN& campaign);
// The same text, for a campaign whose rule tables' parts were judged before
// and whose map's cells the judge names the first fault of (as
// map_rule_fault), while those parts still hold.
std::string campaign_fault_with(const CAMPAIGN& campaign, const RULE_TABLE_PARTS& tables,
                                const MAP_RULE_JUDGE& judge);
// The parts of that check for a judge that keeps what it found at each cell
// and reads again only the cells that changed. What comes before the walks
// over the cells (a fault there comes first, and the cells cannot be read):
std::string campaign_fault_before_cells(const CAMPAIGN& campaign);
// Whether the walks before the rule tables pass the cell (x, y), but for a
// unit or cargo that also stands elsewhere.
bool cell_sound_before_rules(const CAMPAIGN& campaign, std::int32_t x, std::int32_t y);
// campaign_fault_with for a campaign whose every cell is sound before the
// rules and whose units and cargo stand once each; owns_tiles[id] tells
// whether a tile is country id's (0 the sea).
std::string campaign_fault_of_sound_cells(const CAMPAIGN& campaign, const RULE_TABLE_PARTS& tables,
                                          std::vector<bool> owns_tiles, const MAP_RULE_JUDGE& judge);
// A network peer's game carries no date stamp: date_stamp_required off.
std::string saved_game_fault(const SAVED_GAME& game, bool date_stamp_required = true);
// The same, for a game whose campaign has just been found sound (not
// judged again).
std::string saved_game_fault_of_sound_campaign(const SAVED_GAME& game, bool date_stamp_required = true);
// The same, for a game whose earlier campaigns too have been found sound.
std::string saved_game_fault_of_sound_campaigns(const SAVED_GAME& game, bool date_stamp_required = true);
bool saved_game_playable(const SAVED_GAME& game, bool date_stamp_required = true);
// The first fault the check of a campaign would find in the unit standing
// at (x, y) on an empty tile: its picture, its values, its fit to the rules
// and to the tile's domain; empty when it may stand there.
std::string unit_on_tile_fault(const CAMPAIGN& campaign, const UNIT& unit, std::int32_t x, std::int32_t y);

}  // namespace qv7::game
