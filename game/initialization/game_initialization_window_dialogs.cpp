// The dialogs of a running game: one object each per program run, made on
// first use with the window as parent. Making one opens no window; a failure
// while making it is kept by the once and raised again at every later call.
#include "common/core/once.hpp"
#include "game/dialogs/strategy/diplomacy_dialog.hpp"
#include "game/dialogs/units/fortify_dialog.hpp"
#include "game/dialogs/strategy/game_production_dialog.hpp"
#include "game/dialogs/splashes/information_message_main_dialog.hpp"
#include "game/dialogs/strategy/map_dialog.hpp"
#include "game/dialogs/units/new_units_dialog.hpp"
#include "game/dialogs/units/properties_dialog.hpp"
#include "game/dialogs/units/purchase_unit_dialog.hpp"
#include "game/dialogs/splashes/question_message_main_dialog.hpp"
#include "game/dialogs/units/reinforce_unit_dialog.hpp"
#include "game/dialogs/units/rename_dialog.hpp"
#include "game/dialogs/strategy/reports_dialog.hpp"
#include "game/dialogs/strategy/research_dialog.hpp"
#include "game/dialogs/splashes/splash_convoy_mpp_summary_dialog.hpp"
#include "game/dialogs/splashes/splash_message_dialog.hpp"
#include "game/dialogs/splashes/splash_raider_summary_dialog.hpp"
#include "game/dialogs/splashes/splash_summary_dialog.hpp"
#include "game/dialogs/splashes/splash_victory_summary_dialog.hpp"
#include "game/dialogs/units/upgrade_dialog.hpp"
#include "game/initialization/game_initialization_window.hpp"
#include "game/initialization/made_dialog.hpp"

namespace qv7::game {

// Each method in this group hands out one shared dialog through a function-local static ONCE and a
// lambda that calls made_dialog with the window. The ONCE objects are independent, so making one
// dialog, or failing to, leaves the others untouched, and the methods can be called first in
// whatever order the game needs them. The first caller of a method bears the cost of making its
// dialog and sees the exception if that fails.
ref<PURCHASE_UNIT_DIALOG> GAME_INITIALIZATION_WINDOW::purchase_unit_dialog() {
  // A static in a member function belongs to the function, not to the object, so all windows share
  // this slot. If window A calls first and window B later, B gets the dialog whose parent is A.
  static ONCE<ref<PURCHASE_UNIT_DIALOG>> once;
  // The [&] capture brings in this, which matters only in the call that makes the dialog; on later
  // calls the lambda is passed but has no effect on the result.
  return once.get([&] { return made_dialog<PURCHASE_UNIT_DIALOG>(this); });
}

ref<GAME_PRODUCTION_DIALOG> GAME_INITIALIZATION_WINDOW::game_production_dialog() {
  static ONCE<ref<GAME_PRODUCTION_DIALOG>> once;
  return once.get([&] { return made_dialog<GAME_PRODUCTION_DIALOG>(this); });
}

ref<NEW_UNITS_DIALOG> GAME_INITIALIZATION_WINDOW::new_units_dialog() {
  static ONCE<ref<NEW_UNITS_DIALOG>> once;
  return once.get([&] { return made_dialog<NEW_UNITS_DIALOG>(this); });
}

ref<MAP_DIALOG> GAME_INITIALIZATION_WINDOW::map_dialog() {
  // The slot comes into being when control first reaches this line, not at program start, so a run
  // that never asks for the map never makes this dialog.
  static ONCE<ref<MAP_DIALOG>> once;
  return once.get([&] { return made_dialog<MAP_DIALOG>(this); });
}

ref<RESEARCH_DIALOG> GAME_INITIALIZATION_WINDOW::research_dialog() {
  static ONCE<ref<RESEARCH_DIALOG>> once;
  return once.get([&] { return made_dialog<RESEARCH_DIALOG>(this); });
}

ref<DIPLOMACY_DIALOG> GAME_INITIALIZATION_WINDOW::diplomacy_dialog() {
  static ONCE<ref<DIPLOMACY_DIALOG>> once;
  return once.get([&] { return made_dialog<DIPLOMACY_DIALOG>(this); });
}

ref<REPORTS_DIALOG> GAME_INITIALIZATION_WINDOW::reports_dialog() {
  static ONCE<ref<REPORTS_DIALOG>> once;
  // The type argument here has to agree with the slot and the return type; when adding a method by
  // copying this one, change all of them together.
  return once.get([&] { return made_dialog<REPORTS_DIALOG>(this); });
}

ref<UPGRADE_DIALOG> GAME_INITIALIZATION_WINDOW::upgrade_dialog() {
  static ONCE<ref<UPGRADE_DIALOG>> once;
  return once.get([&] { return made_dialog<UPGRADE_DIALOG>(this); });
}

ref<PROPERTIES_DIALOG> GAME_INITIALIZATION_WINDOW::properties_dialog() {
  static ONCE<ref<PROPERTIES_DIALOG>> once;
  return once.get([&] { return made_dialog<PROPERTIES_DIALOG>(this); });
}

ref<RENAME_DIALOG> GAME_INITIALIZATION_WINDOW::rename_dialog() {
  static ONCE<ref<RENAME_DIALOG>> once;
  return once.get([&] { return made_dialog<RENAME_DIALOG>(this); });
}

ref<FORTIFY_DIALOG> GAME_INITIALIZATION_WINDOW::fortify_dialog() {
  static ONCE<ref<FORTIFY_DIALOG>> once;
  return once.get([&] { return made_dialog<FORTIFY_DIALOG>(this); });
}

ref<REINFORCE_UNIT_DIALOG> GAME_INITIALIZATION_WINDOW::reinforce_unit_dialog() {
  static ONCE<ref<REINFORCE_UNIT_DIALOG>> once;
  return once.get([&] { return made_dialog<REINFORCE_UNIT_DIALOG>(this); });
}

ref<QUESTION_MESSAGE_MAIN_DIALOG> GAME_INITIALIZATION_WINDOW::question_message_main_dialog() {
  // This slot is separate from the one for information messages, so a failure kept here does not
  // stop information_message_main_dialog from working.
  static ONCE<ref<QUESTION_MESSAGE_MAIN_DIALOG>> once;
  return once.get([&] { return made_dialog<QUESTION_MESSAGE_MAIN_DIALOG>(this); });
}

ref<INFORMATION_MESSAGE_MAIN_DIALOG> GAME_INITIALIZATION_WINDOW::information_message_main_dialog() {
  static ONCE<ref<INFORMATION_MESSAGE_MAIN_DIALOG>> once;
  return once.get([&] { return made_dialog<INFORMATION_MESSAGE_MAIN_DIALOG>(this); });
}

ref<SPLASH_MESSAGE_DIALOG> GAME_INITIALIZATION_WINDOW::splash_message_dialog() {
  static ONCE<ref<SPLASH_MESSAGE_DIALOG>> once;
  return once.get([&] { return made_dialog<SPLASH_MESSAGE_DIALOG>(this); });
}

ref<SPLASH_SUMMARY_DIALOG> GAME_INITIALIZATION_WINDOW::splash_summary_dialog() {
  static ONCE<ref<SPLASH_SUMMARY_DIALOG>> once;
  // Nothing here resets the slot, so callers get the same dialog for each summary, and state left
  // in it by one use is still there at the next unless the dialog or its caller clears it.
  return once.get([&] { return made_dialog<SPLASH_SUMMARY_DIALOG>(this); });
}

ref<SPLASH_RAIDER_SUMMARY_DIALOG> GAME_INITIALIZATION_WINDOW::splash_raider_summary_dialog() {
  static ONCE<ref<SPLASH_RAIDER_SUMMARY_DIALOG>> once;
  return once.get([&] { return made_dialog<SPLASH_RAIDER_SUMMARY_DIALOG>(this); });
}

ref<SPLASH_CONVOY_MPP_SUMMARY_DIALOG> GAME_INITIALIZATION_WINDOW::splash_convoy_mpp_summary_dialog() {
  static ONCE<ref<SPLASH_CONVOY_MPP_SUMMARY_DIALOG>> once;
  return once.get([&] { return made_dialog<SPLASH_CONVOY_MPP_SUMMARY_DIALOG>(this); });
}

ref<SPLASH_VICTORY_SUMMARY_DIALOG> GAME_INITIALIZATION_WINDOW::splash_victory_summary_dialog() {
  static ONCE<ref<SPLASH_VICTORY_SUMMARY_DIALOG>> once;
  // The exception from a failed first call leaves through this return, at that call and at later
  // ones, so a caller cannot recover by simply asking again.
  return once.get([&] { return made_dialog<SPLASH_VICTORY_SUMMARY_DIALOG>(this); });
}

}  // namespace qv7::game
