// The command pop-up menus of the map: made on first use with the texts of
// the localization loaded then, and kept for the program's run.
#include <initializer_list>
#include <utility>

#include "game/initialization/game_initialization_window.hpp"
#include "platform/ui/menu.hpp"

namespace qv7::game {

namespace {

using ITEMS = std::initializer_list<std::pair<std::int32_t, const char*>>;

// Items with id 0 are separators.
plat::Menu& once_menu(std::shared_ptr<plat::Menu>& menu, bool popup, const ITEMS& items,
                      GAME_INITIALIZATION_WINDOW& window) {
  // The items count only on the first call; later calls return the same menu whatever list they
  // pass. To get new texts the member has to be emptied first.
  if (!menu) {
    menu = std::make_shared<plat::Menu>(popup);
    for (const auto& [id, key] : items) {
      // The key of a separator is not looked up, which is why the lists can give an empty one.
      if (id == 0) menu->append_separator();
      else menu->append_item(id, window.localized_text(key));
    }
  }
  return *menu;
}

}  // namespace

// Starts without items and is the same object on each call, so items a caller adds are still there
// next time unless they are removed.
plat::Menu& GAME_INITIALIZATION_WINDOW::unit_command_menu() { return once_menu(unit_command_menu_, true, {}, *this); }

// Also made empty, but not as a pop-up, like the mode menus below.
plat::Menu& GAME_INITIALIZATION_WINDOW::upgrade_command_menu() {
  return once_menu(upgrade_command_menu_, false, {}, *this);
}

plat::Menu& GAME_INITIALIZATION_WINDOW::properties_command_menu() {
  return once_menu(properties_command_menu_, false, {}, *this);
}

// Id 50 is used in hq_mode_menu too, with another text, so the id alone does not tell which menu
// was chosen from.
plat::Menu& GAME_INITIALIZATION_WINDOW::air_fleet_mode_menu() {
  return once_menu(air_fleet_mode_menu_, false,
                   {{50, "#CMD_AUTO="}, {51, "#CMD_INTERCEPT="}, {52, "#CMD_ESCORT="}, {53, "#CMD_GROUND="}}, *this);
}

// The ids are not in one run: 50 is shared with the air fleet menu, while 54 and 55 follow that
// menu's last id, 53.
plat::Menu& GAME_INITIALIZATION_WINDOW::hq_mode_menu() {
  return once_menu(hq_mode_menu_, false,
                   {{50, "#CMD_HQ_AUTO="}, {54, "#CMD_HQ_AUTO_ASSISTED="}, {55, "#CMD_HQ_MANUAL="}}, *this);
}

plat::Menu& GAME_INITIALIZATION_WINDOW::sub_mode_menu() {
  return once_menu(sub_mode_menu_, false, {{48, "#CMD_HUNT="}, {49, "#CMD_SILENT="}}, *this);
}

plat::Menu& GAME_INITIALIZATION_WINDOW::prepare_command_menu() {
  return once_menu(prepare_command_menu_, false, {{56, "#CMD_PREPARE="}}, *this);
}

plat::Menu& GAME_INITIALIZATION_WINDOW::fortify_command_menu() {
  return once_menu(fortify_command_menu_, false, {{57, "#CMD_FORTIFY="}}, *this);
}

// The cancel item has id 60 here, in the detach menu and in the cancel menu, so one handler can
// serve all three.
plat::Menu& GAME_INITIALIZATION_WINDOW::attach_command_menu() {
  return once_menu(attach_command_menu_, true, {{58, "#CMD_ATTACH="}, {0, ""}, {60, "#CMD_CANCEL="}}, *this);
}

plat::Menu& GAME_INITIALIZATION_WINDOW::detach_command_menu() {
  return once_menu(detach_command_menu_, true, {{59, "#CMD_DETACH="}, {0, ""}, {60, "#CMD_CANCEL="}}, *this);
}

plat::Menu& GAME_INITIALIZATION_WINDOW::cancel_command_menu() {
  return once_menu(cancel_command_menu_, true, {{60, "#CMD_CANCEL="}}, *this);
}

}  // namespace qv7::game
