#pragma once
// A network game resumed from its automatic save, seen on both screens:
// there the joining side's password exists, so the host checks what the
// joining player types, and a wrong one is told on his prompt and counted
// on the host's dialog.

#include <string>

#include "tests/xvfb/display_program.hpp"
#include "tests/xvfb/network_screens.hpp"

namespace qv7::test {

// From the host's first turn of a new game of "Training 1939" in which the
// host plays the Axis with "alpha" and the joining player has just set the
// Allies' "beta": the host ends the turn, which writes both programs'
// autosaves in their folders; the joining player quits; the host loads its
// autosave (its own password asked, with Cancel) and hosts it again; the
// joining player connects, mistypes, is told, and gets in with "beta" once
// the host's wait is over. Then the host quits, and the former joining
// player's own autosave, loaded to host it, asks him "beta" as a password
// set before. False, with a line on stderr and a screenshot, when a check
// failed.
bool mistype_in_a_resumed_game(DisplayProgram& host, DisplayProgram& joiner, const NetworkPictures& p,
                               const std::string& host_folder, const std::string& joiner_folder);

}  // namespace qv7::test
