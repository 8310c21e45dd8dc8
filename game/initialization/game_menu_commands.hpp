#pragma once
// Command ids of the game menu's entries that the turn and the main window
// post or test for.

namespace qv7::game {

inline constexpr int password_command_id = 14;
inline constexpr int new_units_command_id = 17;

}  // namespace qv7::game
