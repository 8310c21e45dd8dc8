#include "platform/ui/number_edit.hpp"

#include "platform/gfx/brush.hpp"
#include "platform/gfx/dc.hpp"
#include "platform/ui/ui_text.hpp"
#include "platform/win/win_constants.hpp"

namespace plat {

void NumberEdit::create_number_edit(Window& parent, Rect rect, int control_id, bool digits_only, bool read_only) {
  digits_only_ = digits_only;
  read_only_ = read_only;
  create_control(parent, rect, control_id, true);
}

void NumberEdit::on_paint() {
  if (accepts_input()) {
    EditBox::on_paint();
    return;
  }
  auto dc = client_dc();
  const Rect c = client_rect();
  dc->fill_rect(c, Brush::solid(Color::from_pixel(0xD4D0C8)));
  dc->fill_rect(Rect{0, 0, c.right, 1}, Brush::solid(Color::from_pixel(0x808080)));
  dc->fill_rect(Rect{0, 0, 1, c.bottom}, Brush::solid(Color::from_pixel(0x808080)));
  draw_ui_text(*dc, text(), Rect{4, 0, c.right - 2, c.bottom}, DT_LEFT | DT_VCENTER | DT_SINGLELINE,
               Color::from_pixel(0x808080));
}

void NumberEdit::on_char(int character) {
  if (read_only_) return;
  // Control characters (Backspace, Ctrl+V) pass; printable ones must be digits.
  if (digits_only_ && character >= 32 && (character < '0' || character > '9')) return;
  EditBox::on_char(character);
}

void NumberEdit::on_key_down(int virtual_key, std::uint32_t key_data) {
  if (read_only_ && virtual_key == VK_DELETE) return;
  EditBox::on_key_down(virtual_key, key_data);
}

}  // namespace plat
