// Closing every game dialog that is open, so that the window takes control
// back without waiting for the player (the play clock of a network turn
// has run out). The dialogs are visited in a fixed order; a dialog counts
// as open when its window exists and is visible.
#include "game/dialogs/strategy/diplomacy_dialog.hpp"
#include "game/dialogs/strategy/game_production_dialog.hpp"
#include "game/dialogs/splashes/information_message_main_dialog.hpp"
#include "game/dialogs/strategy/map_dialog.hpp"
#include "game/dialogs/splashes/question_message_main_dialog.hpp"
#include "game/dialogs/strategy/reports_dialog.hpp"
#include "game/dialogs/strategy/research_dialog.hpp"
#include "game/dialogs/splashes/splash_convoy_mpp_summary_dialog.hpp"
#include "game/dialogs/splashes/splash_message_dialog.hpp"
#include "game/dialogs/splashes/splash_raider_summary_dialog.hpp"
#include "game/dialogs/splashes/splash_summary_dialog.hpp"
#include "game/dialogs/splashes/splash_victory_summary_dialog.hpp"
#include "game/turn/game_window.hpp"

namespace qv7::game {

namespace {

bool open(const plat::Window& dialog) { return dialog.exists() && dialog.is_visible(); }

}  // namespace

void GAME_WINDOW::close_open_dialogs() {
  try {
    // The purchase, new units, map, diplomacy, reports, reinforcement,
    // upgrade, properties, rename and fortify dialogs take their places in
    // this order as they are built.
    if (const auto d = game_production_dialog(); open(*d)) d->close_dialog();
    if (const auto d = map_dialog(); open(*d)) d->close_dialog();
    if (const auto d = research_dialog(); open(*d)) d->close_dialog();
    if (const auto d = diplomacy_dialog(); open(*d)) d->close_dialog();
    if (const auto d = reports_dialog(); open(*d)) d->close_dialog();
    if (const auto d = splash_message_dialog(); open(*d)) d->on_menu_command(40002);
    if (const auto d = splash_summary_dialog(); open(*d)) d->on_menu_command(40002);
    if (const auto d = splash_raider_summary_dialog(); open(*d)) d->on_menu_command(40002);
    if (const auto d = splash_victory_summary_dialog(); open(*d)) d->on_menu_command(40002);
    if (const auto d = splash_convoy_mpp_summary_dialog(); open(*d)) d->on_menu_command(40002);
    close_open_set_up_dialogs();
    if (const auto d = information_message_main_dialog(); open(*d)) d->on_menu_command(40002);
    if (const auto d = question_message_main_dialog(); open(*d)) d->on_menu_command(40003);
  } catch (...) {
    rescue("close_open_dialogs");
  }
}

}  // namespace qv7::game
