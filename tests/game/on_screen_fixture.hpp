#pragma once
// The hot-seat start on a real display without a window manager (the
// tests run under Xvfb): main menu, the multiplayer dialog's hot seat, a
// campaign, the options and the first password, then the game screen.

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "common/core/any.hpp"
#include "platform/host/sdl_host.hpp"
#include "tests/game/scenario.hpp"

namespace qv7 {
class CAMPAIGN;
}

namespace qv7::test {

using MainScreenStep = std::function<void(RECORDING_WINDOW&)>;
using FinalStep = std::function<bool(RECORDING_WINDOW&, plat::SdlHost&)>;
using InterceptStep = std::function<bool(RECORDING_WINDOW&)>;
using SETTINGS = std::vector<std::pair<std::string, std::string>>;

// Two sides on a 24 x 16 map, a city each, with tables and pictures; with
// `corps`, a corps of each side able to move stands at (9, 8) and (14, 8).
ref<CAMPAIGN> large_duel_campaign(bool corps = false);

// Plays the hot-seat start on the real display: `on_main_screen` runs on
// the main screen before the game is chosen, and `done` is asked on every
// idle turn of the loops that has no set-up step to take, until it answers
// true. `intercept`, when given, is asked first on every idle turn and
// takes the turn when it answers true. The dialogs are answered through
// their commands, so no input reaches the program besides what the steps
// give. `settings` are written into "qv7.ini" before the start.
void hot_seat_on_screen(std::int32_t width, std::int32_t height, bool full_screen, const ref<CAMPAIGN>& campaign,
                        const MainScreenStep& on_main_screen, const FinalStep& done, const SETTINGS& settings = {},
                        const InterceptStep& intercept = nullptr);

}  // namespace qv7::test
