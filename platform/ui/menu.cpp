/*
 * Holds menu items, looks them up and changes their state, and runs popup menus. Lookups by
 * command go down through the sub-menus, and the state functions all rest on find.
 * track_popup_menu keeps a stack of panels, the root first and the deepest sub-menu last; each is
 * laid out by open_panel, painted by draw_panel and shown as a desktop overlay. Its event filter
 * moves highlights and opens or closes levels until an item is chosen or the menu is dismissed,
 * and the chosen id is then both posted to the owner and returned.
 */
#include "platform/ui/menu.hpp"

#include <algorithm>
#include <memory>

#include "platform/gfx/dc.hpp"
#include "platform/ui/control_paint.hpp"
#include "platform/ui/ui_text.hpp"
#include "platform/win/desktop.hpp"
#include "platform/win/win_constants.hpp"
#include "platform/win/window.hpp"

namespace plat {

// --- items ---

void Menu::append_item(std::int32_t id, const std::string& text) { items_.push_back({text, id, nullptr, 0, false}); }

// The item keeps the address of sub_menu, which therefore has to outlive its use here. A menu must
// not contain itself at any depth, since find and describe_menu follow these pointers recursively.
void Menu::append_sub_menu(Menu& sub_menu, const std::string& text) {
  items_.push_back({text, 0, &sub_menu, 0, false});
}

void Menu::append_separator() { items_.push_back({"", 0, nullptr, 0, true}); }

// The items after the removed one move down by one, so positions noted earlier no longer fit.
bool Menu::remove_at(std::int32_t position) {
  if (position < 0 || position >= item_count()) return false;
  items_.erase(items_.begin() + position);
  return true;
}

// By position only this menu is looked at. By command the search goes depth first and the first
// match wins; an item that opens a sub-menu is never matched itself, so its id of 0 cannot be
// found by mistake.
const Menu::Item* Menu::find(std::uint32_t item, std::uint32_t flags) const {
  if (flags & MF_BYPOSITION) {
    return item < items_.size() ? &items_[item] : nullptr;
  }
  for (const Item& i : items_) {
    if (i.sub_menu) {
      if (const Item* found = i.sub_menu->find(item, flags)) return found;
    } else if (!i.separator && i.id == static_cast<std::int32_t>(item)) {
      return &i;
    }
  }
  return nullptr;
}

Menu::Item* Menu::find(std::uint32_t item, std::uint32_t flags) {
  // The cast is sound because this object is not const here; it lets both versions share one
  // search.
  return const_cast<Item*>(static_cast<const Menu*>(this)->find(item, flags));
}

std::int32_t Menu::enable_item(std::uint32_t item, std::uint32_t flags) {
  Item* i = find(item, flags);
  if (!i) return MENU_ITEM_NOT_FOUND;
  auto previous = static_cast<std::int32_t>(i->state & (MF_GRAYED | MF_DISABLED));
  // Both bits are replaced together, so flags with neither of them enable the item. The old bits
  // are returned: a grayed item enabled this way answers MF_GRAYED.
  i->state = (i->state & ~(MF_GRAYED | MF_DISABLED)) | (flags & (MF_GRAYED | MF_DISABLED));
  return previous;
}

std::int32_t Menu::check_item(std::uint32_t item, std::uint32_t flags) {
  Item* i = find(item, flags);
  if (!i) return MENU_ITEM_NOT_FOUND;
  auto previous = static_cast<std::int32_t>(i->state & MF_CHECKED);
  i->state = (i->state & ~MF_CHECKED) | (flags & MF_CHECKED);
  return previous;
}

std::int32_t Menu::get_state(std::uint32_t item, std::uint32_t flags) const {
  const Item* i = find(item, flags);
  if (!i) return MENU_ITEM_NOT_FOUND;
  std::uint32_t state = i->state;
  // These two bits describe the item's sort and are added to a copy only; the stored state does
  // not hold them.
  if (i->sub_menu) state |= MF_POPUP;
  if (i->separator) state |= MF_SEPARATOR;
  return static_cast<std::int32_t>(state);
}

bool Menu::is_enabled(std::int32_t id) const {
  std::int32_t s = get_state(static_cast<std::uint32_t>(id), MF_BYCOMMAND);
  return s != -1 && !(s & (MF_GRAYED | MF_DISABLED));
}

bool Menu::is_checked(std::int32_t id) const {
  std::int32_t s = get_state(static_cast<std::uint32_t>(id), MF_BYCOMMAND);
  // The -1 has to be ruled out first: all its bits are set, so an unknown id would otherwise read
  // as checked.
  return s != -1 && (s & MF_CHECKED);
}

namespace {

void describe_menu(const Menu& menu, int depth, std::string& out) {
  for (std::int32_t i = 0; i < menu.item_count(); ++i) {
    const Menu::Item& item = menu.item_at(i);
    // Two spaces for each level, so a sub-menu's items stand indented below the line of their
    // parent.
    out.append(static_cast<std::size_t>(depth) * 2, ' ');
    if (item.separator) {
      out += "-----\n";
      continue;
    }
    if (item.sub_menu) {
      out += item.text + " >";
    } else {
      out += std::to_string(item.id) + " " + item.text;
    }
    if (item.state & MF_GRAYED) out += " [grayed]";
    if (item.state & MF_DISABLED) out += " [disabled]";
    if (item.state & MF_CHECKED) out += " [checked]";
    out += "\n";
    if (item.sub_menu) describe_menu(*item.sub_menu, depth + 1, out);
  }
}

}  // namespace

std::string describe_menu(const Menu& menu) {
  std::string out;
  describe_menu(menu, 0, out);
  return out;
}

// --- tracking ---

namespace {

constexpr std::int32_t item_height = 20;
constexpr std::int32_t separator_height = 8;

// An item with a sub-menu counts as selectable, since it can be opened; choose turns it away
// separately.
bool selectable(const Menu::Item& i) { return !i.separator && !(i.state & (MF_GRAYED | MF_DISABLED)); }

// One open level of the menu. The desktop is given the address of overlay, so a Panel must stay in
// place while shown; that is why the stack holds pointers and not Panels. An index in rows is also
// the item's position in the menu.
struct Panel {
  Menu* menu = nullptr;
  Overlay overlay;
  std::vector<Rect> rows;  // screen rectangles of the items
  std::int32_t highlighted = -1;

  std::int32_t row_at(Point p) const {
    for (std::size_t i = 0; i < rows.size(); ++i) {
      if (rows[i].contains(p.x, p.y)) return static_cast<std::int32_t>(i);
    }
    return -1;
  }
};

// Lays a panel out at a screen point, kept inside the screen.
std::unique_ptr<Panel> open_panel(Menu& menu, Point at, const Rect& screen) {
  auto panel = std::make_unique<Panel>();
  panel->menu = &menu;
  std::int32_t width = 80;
  // The 4 is a 2-pixel edge above and below the rows. Three items and a separator make 4 + 60 + 8
  // = 72.
  std::int32_t height = 4;
  for (std::int32_t i = 0; i < menu.item_count(); ++i) {
    const Menu::Item& item = menu.item_at(i);
    height += item.separator ? separator_height : item_height;
    const std::size_t tab = item.text.find('\t');
    std::int32_t text_width = ui_text_extent(item.text.substr(0, tab)).x;
    if (tab != std::string::npos) text_width += 24 + ui_text_extent(item.text.substr(tab + 1)).x;
    // draw_panel takes 40 pixels around the text, 4 for the edges and 36 for the margins, so 48
    // leaves 8 to spare. A text of 60 gives a panel 108 wide and a text area of 68.
    width = std::max(width, text_width + 48);
  }
  // Shifts the panel back onto the screen: on one 800 wide, a panel of 120 asked for at 750 lands
  // at 680. The max favours the left and top edges when the panel is larger than the screen.
  if (at.x + width > screen.right) at.x = std::max(screen.left, screen.right - width);
  if (at.y + height > screen.bottom) at.y = std::max(screen.top, screen.bottom - height);
  panel->overlay.screen_rect = Rect::xywh(at.x, at.y, width, height);
  std::int32_t y = at.y + 2;
  for (std::int32_t i = 0; i < menu.item_count(); ++i) {
    std::int32_t h = menu.item_at(i).separator ? separator_height : item_height;
    panel->rows.push_back(Rect{at.x + 2, y, at.x + width - 2, y + h});
    y += h;
  }
  return panel;
}

void draw_panel(Panel& panel) {
  const Rect r = panel.overlay.screen_rect;
  // The picture is made at the first drawing and painted over later, since a panel's size does not
  // change while it is open.
  if (!panel.overlay.picture) panel.overlay.picture = Bitmap::make(r.width(), r.height());
  Bitmap& b = *panel.overlay.picture;
  b.fill(face);
  for (std::int32_t x = 0; x < b.width(); ++x) {
    b.put_pixel(x, 0, 0xFFFFFF);
    b.put_pixel(x, b.height() - 1, 0x404040);
  }
  for (std::int32_t y = 0; y < b.height(); ++y) {
    b.put_pixel(0, y, 0xFFFFFF);
    b.put_pixel(b.width() - 1, y, 0x404040);
  }
  Dc dc(panel.overlay.picture);
  for (std::int32_t i = 0; i < panel.menu->item_count(); ++i) {
    const Menu::Item& item = panel.menu->item_at(i);
    // The rows are in screen coordinates, and the picture starts at the panel's corner.
    Rect row = panel.rows[static_cast<std::size_t>(i)].offset(-r.left, -r.top);
    if (item.separator) {
      std::int32_t y = row.top + separator_height / 2 - 1;
      for (std::int32_t x = row.left + 1; x < row.right - 1; ++x) {
        b.put_pixel(x, y, 0x808080);
        b.put_pixel(x, y + 1, 0xFFFFFF);
      }
      continue;
    }
    const bool lit = i == panel.highlighted;
    // Filled before the tick, the text and the arrow, which it would cover. A grayed item is lit
    // too but keeps its grey ink.
    if (lit) dc.fill_rect(row, Brush::solid(Color::from_pixel(highlight)));
    Color ink = (item.state & (MF_GRAYED | MF_DISABLED)) ? Color::from_pixel(0x808080)
                : lit                                      ? Color::from_pixel(0xFFFFFF)
                                                           : Color::from_pixel(0);
    if (item.state & MF_CHECKED) {
      // A small tick left of the text.
      const std::int32_t cx = row.left + 6, cy = row.top + 10;
      // Both strokes are two pixels thick. The first ends on rows cy + 1 and cy + 2, where the
      // second begins one column further on.
      for (std::int32_t k = 0; k < 3; ++k) {
        b.put_pixel(cx + k, cy + k - 1, ink.to_pixel());
        b.put_pixel(cx + k, cy + k, ink.to_pixel());
      }
      for (std::int32_t k = 0; k < 5; ++k) {
        b.put_pixel(cx + 3 + k, cy + 1 - k, ink.to_pixel());
        b.put_pixel(cx + 3 + k, cy + 2 - k, ink.to_pixel());
      }
    }
    // "Text\tShortcut": the shortcut stands right-aligned.
    const std::size_t tab = item.text.find('\t');
    const Rect text_area{row.left + 20, row.top, row.right - 16, row.bottom};
    draw_ui_text(dc, item.text.substr(0, tab), text_area, DT_LEFT | DT_VCENTER | DT_SINGLELINE, ink);
    if (tab != std::string::npos) {
      draw_ui_text(dc, item.text.substr(tab + 1), text_area, DT_RIGHT | DT_VCENTER | DT_SINGLELINE, ink);
    }
    if (item.sub_menu) {
      const std::int32_t ax = row.right - 10, ay = row.top + item_height / 2;
      // Columns of 7, 5, 3 and 1 pixels form an arrow pointing right.
      for (std::int32_t k = 0; k < 4; ++k) {
        for (std::int32_t y = ay - (3 - k); y <= ay + (3 - k); ++y) b.put_pixel(ax + k, y, ink.to_pixel());
      }
    }
  }
}

}  // namespace

// Does not return until the menu has closed. The result is the chosen id, or 0 when nothing was
// chosen, so an item with the id 0 closes the menu without posting a command.
std::int32_t track_popup_menu(Menu& menu, std::int32_t screen_x, std::int32_t screen_y, Window& owner) {
  Desktop* desktop = owner.exists() ? owner.desktop() : Desktop::current();
  if (!desktop || menu.item_count() == 0) return 0;
  std::vector<std::unique_ptr<Panel>> panels;
  bool done = false;
  std::int32_t chosen = 0;

  auto redraw = [&](Panel& p) {
    draw_panel(p);
    desktop->overlay_changed();
  };
  auto open = [&](Menu& m, Point at) {
    panels.push_back(open_panel(m, at, desktop->bounds()));
    // Drawn before the overlay is added, so that the desktop gets it with its picture ready.
    redraw(*panels.back());
    desktop->add_overlay(&panels.back()->overlay);
  };
  auto close_from = [&](std::size_t level) {
    while (panels.size() > level) {
      // The desktop holds the overlay's address, so the overlay is taken away before its panel is
      // destroyed.
      desktop->remove_overlay(&panels.back()->overlay);
      panels.pop_back();
    }
  };
  auto open_sub_of = [&](std::size_t level) {
    Panel& p = *panels[level];
    // Deeper levels close even when the highlighted row opens nothing, so a sub-menu never stays
    // beside a row it does not belong to.
    close_from(level + 1);
    if (p.highlighted < 0) return;
    const Menu::Item& item = p.menu->item_at(p.highlighted);
    if (item.sub_menu && selectable(item) && item.sub_menu->item_count() > 0) {
      const Rect& row = p.rows[static_cast<std::size_t>(p.highlighted)];
      // The panel overlaps its parent by 3 pixels. Starting 2 above the row makes up for its top
      // edge: for a row at 100 it starts at 98, and its first row is at 100 again.
      open(*item.sub_menu, {p.overlay.screen_rect.right - 3, row.top - 2});
    }
  };
  auto choose = [&](Panel& p, std::int32_t row) {
    if (row < 0) return;
    const Menu::Item& item = p.menu->item_at(row);
    if (!selectable(item) || item.sub_menu) return;
    chosen = item.id;
    done = true;
  };
  auto hit = [&](Point pt) -> std::pair<std::size_t, std::int32_t> {
    // Goes from the deepest level up, because a sub-menu lies over part of its parent. An answer
    // of panels.size() means the point is outside them all.
    for (std::size_t level = panels.size(); level-- > 0;) {
      if (panels[level]->overlay.screen_rect.contains(pt.x, pt.y)) return {level, panels[level]->row_at(pt)};
    }
    return {panels.size(), -1};
  };
  auto move_highlight = [&](int step) {
    Panel& p = *panels.back();
    const std::int32_t n = p.menu->item_count();
    std::int32_t i = p.highlighted;
    // At most n steps, so a menu of separators alone ends the loop too. Adding n before the
    // remainder makes the step up from the first item wrap: with 5 items, (0 - 1 + 5) % 5 = 4.
    for (std::int32_t k = 0; k < n; ++k) {
      i = (i + step + n) % n;
      if (i < 0) i = 0;
      if (!p.menu->item_at(i).separator) break;
    }
    p.highlighted = i;
    redraw(p);
  };

  open(menu, {screen_x, screen_y});
  auto filter = [&](const InputEvent& e) {
    using K = InputEvent::Kind;
    const Point pt{e.x, e.y};
    switch (e.kind) {
      case K::mouse_move: {
        auto [level, row] = hit(pt);
        // Off the panels the highlight and the open sub-menus stay as they were.
        if (level == panels.size()) break;
        Panel& p = *panels[level];
        // Acts only when the row changes, so moving within a row does not close and reopen its
        // sub-menu.
        if (row != p.highlighted) {
          p.highlighted = row;
          redraw(p);
          open_sub_of(level);
        }
        break;
      }
      case K::left_down:
      case K::right_down:
        if (hit(pt).first == panels.size()) done = true;  // a click elsewhere dismisses
        break;
      // Choosing on release lets a press on a menu title, a drag and a release pick an item in one
      // go. A release outside the panels leaves the menu open.
      case K::left_up: {
        auto [level, row] = hit(pt);
        if (level < panels.size()) choose(*panels[level], row);
        break;
      }
      case K::key_down:
        switch (e.value) {
          case VK_ESCAPE:
            // Escape closes one level at a time and ends the menu only at the root; the left key
            // never closes the root.
            if (panels.size() > 1) {
              close_from(panels.size() - 1);
            } else {
              done = true;
            }
            break;
          case VK_LEFT:
            if (panels.size() > 1) close_from(panels.size() - 1);
            break;
          case VK_UP: move_highlight(-1); break;
          case VK_DOWN: move_highlight(1); break;
          case VK_RIGHT:
            open_sub_of(panels.size() - 1);
            break;
          case VK_RETURN: {
            Panel& p = *panels.back();
            // Enter on an item with a sub-menu opens it, as the right key does, since choose would
            // ignore such an item.
            if (p.highlighted >= 0 && p.menu->item_at(p.highlighted).sub_menu) {
              open_sub_of(panels.size() - 1);
            } else {
              choose(p, p.highlighted);
            }
            break;
          }
          case VK_SHIFT:
          case VK_CONTROL:
            break;  // the start of a combination
          default:
            // A key the menu has no use for closes it and does its own work,
            // as if the menu had not been there.
            done = true;
            return false;
        }
        break;
      default:
        break;
    }
    return true;
  };
  // Noted before the loop, so that only a dismissal made while this menu is open ends it.
  const std::uint64_t dismissals = desktop->menu_dismissals();
  desktop->run_until(
      [&] {
        return done || !owner.exists() || !desktop->app_active() || desktop->menu_dismissals() != dismissals;
      },
      filter);
  // However the loop ended, the overlays leave the desktop before the panels are destroyed with
  // this function. The command is posted after that, and only if the owner's window still exists.
  close_from(0);
  if (chosen != 0 && owner.exists()) owner.post_command(chosen);
  return chosen;
}

}  // namespace plat
