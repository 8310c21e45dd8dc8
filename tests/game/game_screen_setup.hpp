#pragma once
// The game screen's layout, pictures, map surfaces and sheets made for a
// window's game as a game start makes them. The game tests and the
// benchmarks share it.

namespace qv7 {
class CAMPAIGN;
}  // namespace qv7

namespace qv7::game {
class MAIN_WINDOW;
}  // namespace qv7::game

namespace qv7::test {

// Map objects made in code carry no picture: they get the first cell of
// their sheet.
void make_game_screen(game::MAIN_WINDOW& w, CAMPAIGN& campaign);

}  // namespace qv7::test
