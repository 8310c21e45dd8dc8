/*
 * Hands out cursor objects and tracks which one is current and whether it is shown. The newest
 * desktop holds the current cursor; a file-level variable stands in while there is no desktop or
 * it has none yet. The display counter is shared by the whole program, not kept per desktop.
 */
#include "platform/win/cursor.hpp"

#include <map>

#include "platform/win/desktop.hpp"
#include "platform/win/win_constants.hpp"

namespace plat {

std::shared_ptr<Cursor> Cursor::load_system(int identifier) {
  // One object per system cursor, so that comparing cursors is cheap.
  static std::map<int, std::shared_ptr<Cursor>> loaded;
  // Mapped before the lookup, so unknown identifiers share the arrow's object instead of adding
  // entries.
  if (identifier != IDC_WAIT && identifier != IDC_NO) identifier = IDC_ARROW;
  auto& c = loaded[identifier];
  if (!c) {
    c = std::make_shared<Cursor>();
    c->system_identifier_ = identifier;
  }
  return c;
}

std::shared_ptr<Cursor> Cursor::from_bitmap(std::shared_ptr<Bitmap> picture, Point hot_spot,
                                            std::uint32_t mask_pixel) {
  auto c = std::make_shared<Cursor>();
  c->picture_ = std::move(picture);
  c->hot_spot_ = hot_spot;
  c->mask_pixel_ = mask_pixel;
  return c;
}

namespace {
std::shared_ptr<Cursor> current;
int display_counter = 0;
}  // namespace

int show_cursor(bool show) {
  display_counter += show ? 1 : -1;
  // The host shows or hides the pointer when it is told the cursor again.
  if (Desktop* d = Desktop::current()) d->show_cursor(current_cursor());
  return display_counter;
}

bool cursor_shown() { return display_counter >= 0; }

std::shared_ptr<Cursor> set_cursor(std::shared_ptr<Cursor> cursor) {
  if (!cursor) cursor = Cursor::load_system(IDC_ARROW);
  // Read before the switch, since d->show_cursor replaces the desktop's cursor.
  auto previous = current_cursor();
  if (Desktop* d = Desktop::current()) {
    d->show_cursor(cursor);
  } else {
    current = cursor;
  }
  return previous;
}

std::shared_ptr<Cursor> current_cursor() {
  // A cursor set before the desktop existed is still reported until that desktop gets its own.
  if (Desktop* d = Desktop::current(); d && d->cursor()) return d->cursor();
  return current ? current : Cursor::load_system(IDC_ARROW);
}

}  // namespace plat
