#pragma once
// Menus: pop-up menus shown at a screen point and sub-menus cascading from
// their items. Items are text items with a command id, sub-menu entries and
// separators, with enabled, greyed, disabled and checked states. Operations
// by command id also find the items of cascaded sub-menus (the first match,
// depth first); operations by position act on this menu only.
//
// track_popup_menu shows a pop-up and tracks it modally (timers and paint
// go on); the chosen item's command is posted to the owner window and so
// arrives after tracking has returned, as a command of its own.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/gfx/rect.hpp"

namespace plat {

class Window;

inline constexpr std::uint32_t MF_BYCOMMAND = 0x0;
inline constexpr std::uint32_t MF_BYPOSITION = 0x400;
inline constexpr std::uint32_t MF_ENABLED = 0x0;
inline constexpr std::uint32_t MF_GRAYED = 0x1;
inline constexpr std::uint32_t MF_DISABLED = 0x2;
inline constexpr std::uint32_t MF_UNCHECKED = 0x0;
inline constexpr std::uint32_t MF_CHECKED = 0x8;
inline constexpr std::uint32_t MF_POPUP = 0x10;
inline constexpr std::uint32_t MF_SEPARATOR = 0x800;
inline constexpr std::int32_t MENU_ITEM_NOT_FOUND = -1;

class Menu {
 public:
  struct Item {
    std::string text;
    std::int32_t id = 0;
    Menu* sub_menu = nullptr;  // not owned: menus live as long as their owner keeps them
    std::uint32_t state = 0;   // MF_GRAYED, MF_DISABLED, MF_CHECKED
    bool separator = false;
  };

  // Pop-up menus are shown by themselves; sub-menus cascade from an item.
  explicit Menu(bool popup = true) : popup_(popup) {}
  bool is_popup() const { return popup_; }

  void append_item(std::int32_t id, const std::string& text);
  void append_sub_menu(Menu& sub_menu, const std::string& text);
  void append_separator();
  std::int32_t item_count() const { return static_cast<std::int32_t>(items_.size()); }
  const Item& item_at(std::int32_t position) const { return items_.at(static_cast<std::size_t>(position)); }
  // Removes the item at a position (a sub-menu is not destroyed); false when
  // there is none.
  bool remove_at(std::int32_t position);
  void remove_all() { items_.clear(); }

  // EnableMenuItem: MF_ENABLED, MF_GRAYED or MF_DISABLED, by command or by
  // position; answers the previous state or MENU_ITEM_NOT_FOUND.
  std::int32_t enable_item(std::uint32_t item, std::uint32_t flags);
  // CheckMenuItem: MF_CHECKED or MF_UNCHECKED; previous check or not found.
  std::int32_t check_item(std::uint32_t item, std::uint32_t flags);
  // GetMenuState: the item's state flags (MF_POPUP, MF_SEPARATOR added for
  // such items) or MENU_ITEM_NOT_FOUND.
  std::int32_t get_state(std::uint32_t item, std::uint32_t flags) const;
  bool has_item(std::int32_t id) const { return get_state(static_cast<std::uint32_t>(id), MF_BYCOMMAND) != -1; }
  bool is_enabled(std::int32_t id) const;
  bool is_checked(std::int32_t id) const;

 private:
  bool popup_;
  std::vector<Item> items_;

  Item* find(std::uint32_t item, std::uint32_t flags);
  const Item* find(std::uint32_t item, std::uint32_t flags) const;
};

// A readable listing of a menu and its sub-menus, one item a line, indented
// by depth: "43 Rename", "44 Greyed [grayed]", "Mode >", "-----" (for test
// output and logs).
std::string describe_menu(const Menu& menu);

// Shows the menu with its top-left corner at a screen point (moved inside
// the screen when it would leave it) and tracks it until an item is chosen
// or the menu is dismissed (Escape, a click elsewhere, Desktop::dismiss_menus).
// The choice is posted to owner as a command. Answers the chosen id, or 0.
std::int32_t track_popup_menu(Menu& menu, std::int32_t screen_x, std::int32_t screen_y, Window& owner);

}  // namespace plat
