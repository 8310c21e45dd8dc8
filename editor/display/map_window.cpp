#include "editor/display/map_window.hpp"

#include "platform/win/cursor.hpp"
#include "platform/win/win_constants.hpp"

namespace qv7::editor {

std::uint32_t MAP_WINDOW::default_style() const { return 0x00CF0000u; }

std::uint32_t MAP_WINDOW::default_ex_style() const { return 0x80u; }

void MAP_WINDOW::change_cursor_to_wait() {
  cursor_ = plat::Cursor::load_system(plat::IDC_WAIT);
  plat::set_cursor(cursor_);
}

void MAP_WINDOW::change_cursor_to_default() {
  cursor_ = plat::Cursor::load_system(plat::IDC_ARROW);
  plat::set_cursor(cursor_);
}

bool MAP_WINDOW::on_set_cursor() {
  if (!cursor_) return false;
  plat::set_cursor(cursor_);
  return true;
}

}  // namespace qv7::editor
