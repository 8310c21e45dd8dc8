#pragma once
// The run of the game program under a random player: from its main menu,
// every idle moment given to the player, until the program ends.

#include <functional>
#include <string>

namespace plat {
class HeadlessHost;
}

namespace qv7::test {

class SCENARIO;

// Starts the scenario's program and plays it from the main menu with the
// player's idle hook (at_main_menu runs first, once the window is there,
// when given); an exception thrown out of the program becomes the
// finding, unless one is already there. Answers the program's exit code,
// or -1 when it goes on (its loop left by the exception).
int play_from_main_menu(SCENARIO& s, const std::function<void(plat::HeadlessHost&)>& on_idle, std::string& finding,
                        const std::function<void()>& at_main_menu = {});

// The finding of a program that ended by itself: its exit code and the
// first line of the last box it showed.
std::string exit_finding(int code, SCENARIO& s);

}  // namespace qv7::test
