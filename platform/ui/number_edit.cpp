/*
 * Filters typed input before EditBox sees it, and paints read-only or disabled boxes flat instead
 * of as an edit field.
 */
#include "platform/ui/number_edit.hpp"

#include "platform/win/win_constants.hpp"

namespace plat {

void NumberEdit::create_number_edit(Window& parent, Rect rect, int control_id, bool digits_only, bool read_only) {
  // Both flags are set before the window is created, so anything creation triggers already sees
  // them.
  digits_only_ = digits_only;
  read_only_ = read_only;
  create_control(parent, rect, control_id, true);
}

void NumberEdit::on_paint() {
  if (accepts_input() && !read_only_) {
    EditBox::on_paint();
    return;
  }
  paint_on_face(Color::from_pixel(accepts_input() ? 0 : 0x808080));
}

void NumberEdit::on_char(int character) {
  if (read_only_) return;
  // Control characters (Backspace, Ctrl+V) pass; printable ones must be digits.
  if (digits_only_ && character >= 32 && (character < '0' || character > '9')) return;
  EditBox::on_char(character);
}

void NumberEdit::on_key_down(int virtual_key, std::uint32_t key_data) {
  // Delete is handled as a key, not a character, so on_char cannot stop it.
  if (read_only_ && virtual_key == VK_DELETE) return;
  EditBox::on_key_down(virtual_key, key_data);
}

}  // namespace plat
