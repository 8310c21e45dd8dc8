#pragma once
// What the game start relies on in a retrieved saved game beyond the
// store's own checks: every part there, dates and the season in range, a
// map of at least 2 x 2. Saved games read from files and received from a
// network peer pass the same checks.

namespace qv7 {
class CAMPAIGN;
class SAVED_GAME;
}  // namespace qv7

namespace qv7::game {

bool campaign_playable(const CAMPAIGN& campaign);
// A network peer's game carries no date stamp: date_stamp_required off.
bool saved_game_playable(const SAVED_GAME& game, bool date_stamp_required = true);

}  // namespace qv7::game
