#pragma once
// The game's splash victory summary dialog.

#include <cstdint>
#include <string>

#include "game/dialogs/splash_dialog.hpp"
#include "platform/gfx/color.hpp"

namespace qv7::game {

class SPLASH_VICTORY_SUMMARY_DIALOG : public SPLASH_DIALOG {
};

}  // namespace qv7::game
