// The editor's menus: built once from the localized texts, in table order,
// and kept for the run; their check marks are the editor's state.

#include <functional>
#include <memory>

#include "common/core/once.hpp"
#include "editor/display/composite_editor_window.hpp"

namespace qv7::editor {

namespace {

// One entry of a menu table: a command item, a separator, or a sub-menu.
struct ENTRY {
  // The kind decides which other fields count: a separator uses none, an item uses text, shortcut
  // and command, and a sub-menu uses text and sub_menu.
  enum class KIND { item, separator, sub_menu } kind;
  std::string text;      // a localization key, or plain text when not starting with '#'
  std::string shortcut;  // shown after a tab
  // Stays 0 for separators and sub-menus, which send no command of their own.
  std::int32_t command = 0;
  // A function instead of a finished menu, so that a sub-menu is built only when its parent is. It
  // is null for the other kinds, so the kind has to be tested before it is called.
  std::function<plat::Menu&()> sub_menu;
};

// The shortcut is display text only: giving one here puts it in the menu but does not make the key
// work.
ENTRY item(std::string key, std::int32_t command, std::string shortcut = "") {
  return {ENTRY::KIND::item, std::move(key), std::move(shortcut), command, nullptr};
}
ENTRY separator() { return {ENTRY::KIND::separator, "", "", 0, nullptr}; }
// The builder returns a reference. The menu behind it is held by that builder's own ONCE and
// therefore outlives the table, which is gone once the parent is built.
ENTRY sub(std::string key, std::function<plat::Menu&()> menu) {
  return {ENTRY::KIND::sub_menu, std::move(key), "", 0, std::move(menu)};
}

}  // namespace

// Defines one menu method from a table. The ONCE is static inside the method, so the menu is
// shared by all windows of the class, and a later change of language does not reach its texts.
// Building a parent calls the builders of its sub-menus first, so tables must not refer to each
// other in a circle. Sub-menu texts are always looked up and need a '#' key, while an item's text
// without '#' is shown as it stands: "1" stays "1", and "#UNDO=" with "Ctrl+Z" becomes the
// localized text, a tab and the shortcut.
#define QV7_MENU(name, popup, ...)                                                           \
  plat::Menu& COMPOSITE_EDITOR_WINDOW::name() {                                              \
    static ONCE<std::shared_ptr<plat::Menu>> once;                                           \
    return *once.get([&] {                                                                   \
      auto menu = std::make_shared<plat::Menu>(popup);                                       \
      for (const ENTRY& e : std::vector<ENTRY>{__VA_ARGS__}) {                               \
        if (e.kind == ENTRY::KIND::separator) {                                              \
          menu->append_separator();                                                          \
        } else if (e.kind == ENTRY::KIND::sub_menu) {                                        \
          plat::Menu& sub_menu = e.sub_menu();                                               \
          menu->append_sub_menu(sub_menu, localized_text(e.text));                           \
        } else {                                                                             \
          std::string text = e.text[0] == '#' ? localized_text(e.text) : e.text;             \
          if (!e.shortcut.empty()) text += "\t" + e.shortcut;                                \
          menu->append_item(e.command, text);                                                \
        }                                                                                    \
      }                                                                                      \
      return menu;                                                                           \
    });                                                                                      \
  }

// The lambda keeps this, so SUB works only inside a member function, as it does in the tables. It
// is called while the parent is being built and is not kept afterwards.
#define SUB(key, builder) sub(key, [this]() -> plat::Menu& { return builder(); })

// The order of entries is the order on screen. A command number may stand in several menus and
// then means the same command to whoever receives it: 40001 is in both file menus, 40062 is the
// cancel entry of three popups, and 40073 is in both the air fleet and the HQ mode menus. Take a
// number that no table uses for a new command. help_menu is one object attached to both start_menu
// and main_menu. The second argument goes to the Menu constructor; the mode popups and the
// paratroops popup pass false there, the other popups true.
QV7_MENU(start_menu, false, SUB("#FILE=", start_file_menu), SUB("#HELP=", help_menu))
QV7_MENU(start_file_menu, false, item("#NEW=", 40001), item("#OPEN=", 40002), separator(), item("#EXIT=", 40018))
QV7_MENU(main_menu, false, SUB("#FILE=", file_menu), SUB("#EDIT=", edit_menu), SUB("#MAP=", map_menu),
         SUB("#CAMPAIGN=", campaign_menu), SUB("#GO_TO=", go_to_menu), SUB("#VIEW=", view_menu),
         SUB("#PREFERENCES=", preferences_menu), SUB("#HELP=", help_menu))
QV7_MENU(file_menu, false, item("#NEW=", 40001), item("#OPEN=", 40002), separator(), item("#SAVE=", 40003),
         item("#SAVE_AS=", 40004), separator(), item("#IMPORT=", 40005), item("#EXPORT=", 40006), separator(),
         item("#IMPORT_MAP_INDEXES=", 40080, "F5"), item("#EXPORT_MAP_POSITIONS=", 40081, "F6"), separator(),
         item("#EXIT=", 40018))
QV7_MENU(edit_menu, false, item("#UNDO=", 40019, "Ctrl+Z"), item("#REDO=", 40020, "Ctrl+Y"), separator(),
         item("#LOCK_SCROLL=", 40021), item("#UNLOCK_SCROLL=", 40022), separator(),
         item("#REFRESH_BITMAPS=", 50001, "F3"), item("#CHANGE_VIDEO_MODE=", 50002, "F4"))
QV7_MENU(map_menu, false, item("#EDIT_TILE_LAYER=", 40026), item("#EDIT_RIVER_LAYER=", 40027),
         item("#EDIT_TERRAIN_LAYER=", 40028), item("#EDIT_RESOURCE_LAYER=", 40029), item("#EDIT_UNIT_LAYER=", 40030),
         item("#EDIT_WEATHER_LAYER=", 40031), separator(), item("#EDIT_MAP_SIZE=", 40058),
         item("#SHIFT_CONTENTS=", 40059), separator(), item("#DRAW=", 40023), item("#SELECT_ITEMS=", 40024),
         item("#REMOVE_ITEMS=", 40025))
QV7_MENU(campaign_menu, false, item("#EDIT_CAMPAIGN_DATA=", 40032), item("#EDIT_COUNTRY_DATA=", 40033), separator(),
         item("#EDIT_WEATHER_DATA=", 40038), item("#EDIT_ECONOMY_DATA=", 40037), separator(),
         item("#EDIT_TERRAIN_DATA=", 40034), item("#EDIT_RESOURCE_DATA=", 40035),
         item("#EDIT_MOVEMENT_COST_DATA=", 40036), separator(), item("#EDIT_AI_SCRIPTS=", 40039),
         item("#EDIT_EVENT_SCRIPTS=", 40040))
QV7_MENU(go_to_menu, false, item("#SELECT_MAP_POSITION=", 40070))
QV7_MENU(view_menu, false, item("#MINI_MAP=", 40041), item("#GRID=", 40042), item("#BORDERS=", 40045),
         item("#ALL_LAYERS=", 40043), item("#NATIONAL_COLORS=", 40044))
QV7_MENU(preferences_menu, false, SUB("#BORDER_STYLE=", border_style_menu), SUB("#UNIT_STYLE=", unit_style_menu),
         SUB("#COUNTER_STYLE=", counter_style_menu))
QV7_MENU(border_style_menu, false, SUB("#RED=", red_border_style_menu), SUB("#BLACK=", black_border_style_menu))
QV7_MENU(red_border_style_menu, false, item("1", 40046), item("2", 40047))
QV7_MENU(black_border_style_menu, false, item("1", 40048), item("2", 40049))
QV7_MENU(unit_style_menu, false, item("#3D=", 40050), item("#MILITARY=", 40051))
QV7_MENU(counter_style_menu, false, SUB("#LAND=", land_counter_style_menu), SUB("#NAVAL=", naval_counter_style_menu))
QV7_MENU(land_counter_style_menu, false, item("#FULL=", 40052), item("#PARTIAL=", 40053), item("#NONE=", 40054))
QV7_MENU(naval_counter_style_menu, false, item("#FULL=", 40055), item("#PARTIAL=", 40056), item("#NONE=", 40057))
QV7_MENU(help_menu, false, item("#HELP_TOPICS=", 50003, "F1"), item("#ABOUT=", 40067))
QV7_MENU(tile_owner_popup_menu, true, item("#SET_TILE_OWNER_CONTROLLER=", 40060), separator(),
         item("#CANCEL=", 40062))
QV7_MENU(unit_popup_menu, true, item("#MOVE=", 40063), item("#DELETE=", 40064), item("#RENAME=", 40065),
         item("#PROPERTIES=", 40066))
QV7_MENU(transport_popup_menu, true, item("#TRANSPORT=", 40068), item("#AMPHIBIOUS_TRANSPORT=", 40069), separator(),
         item("#CANCEL=", 40062))
QV7_MENU(weather_zone_popup_menu, true, item("#SET_WEATHER_ZONE=", 40061), separator(), item("#CANCEL=", 40062))
QV7_MENU(sub_mode_popup_menu, false, item("#CMD_HUNT=", 40071), item("#CMD_SILENT=", 40072))
QV7_MENU(air_fleet_mode_popup_menu, false, item("#CMD_AUTO=", 40073), item("#CMD_INTERCEPT=", 40074),
         item("#CMD_ESCORT=", 40075), item("#CMD_GROUND=", 40076))
QV7_MENU(hq_mode_popup_menu, false, item("#CMD_HQ_AUTO=", 40073), item("#CMD_HQ_AUTO_ASSISTED=", 40077),
         item("#CMD_HQ_MANUAL=", 40078))
QV7_MENU(paratroops_popup_menu, false, item("#CMD_PREPARE=", 40079))

#undef SUB
#undef QV7_MENU

bool COMPOSITE_EDITOR_WINDOW::menu_checked(std::int32_t command) {
  // Asks main_menu alone, so a command found only in the start menu or in a popup is not covered.
  // The first call builds the whole main menu with its sub-menus if that has not happened yet. The
  // drawing code uses this to read the unit style and the edited layer, which makes the menu's
  // check marks the single place where those choices are held.
  return main_menu().is_checked(command);
}

}  // namespace qv7::editor
