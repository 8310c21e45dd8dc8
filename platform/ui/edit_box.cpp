#include "platform/ui/edit_box.hpp"

#include "platform/gfx/brush.hpp"
#include "platform/gfx/dc.hpp"
#include "platform/ui/ui_text.hpp"

namespace plat {

void EditBox::set_box_text(const std::string& text) {
  set_text(text);
  invalidate();
}

void EditBox::select_all() {
  set_sel(0, -1);
  invalidate();
}

void EditBox::on_char(int character) {
  Edit::on_char(character);
  invalidate();
}

void EditBox::on_key_down(int virtual_key, std::uint32_t key_data) {
  Edit::on_key_down(virtual_key, key_data);
  invalidate();
}

void EditBox::on_left_button_down(std::uint32_t, int, int) {
  set_focus();
  set_sel(-1, -1);
  invalidate();
}

void EditBox::on_paint() {
  auto dc = client_dc();
  const Rect c = client_rect();
  dc->fill_rect(c, Brush::solid(Color::from_pixel(0xFFFFFF)));
  dc->fill_rect(Rect{0, 0, c.right, 1}, Brush::solid(Color::from_pixel(0x808080)));
  dc->fill_rect(Rect{0, 0, 1, c.bottom}, Brush::solid(Color::from_pixel(0x808080)));
  dc->fill_rect(Rect{1, 1, c.right - 1, 2}, Brush::solid(Color::from_pixel(0x404040)));
  dc->fill_rect(Rect{1, 1, 2, c.bottom - 1}, Brush::solid(Color::from_pixel(0x404040)));
  const std::string& t = text();
  const std::int32_t left = 4;
  const auto x_of = [&](std::int32_t chars) {
    return left + ui_text_extent(t.substr(0, static_cast<std::size_t>(chars))).x;
  };
  const bool focused = has_focus();
  if (focused && selection_start() != selection_end()) {
    dc->fill_rect(Rect{x_of(selection_start()), 3, x_of(selection_end()), c.bottom - 2},
                  Brush::solid(Color::from_pixel(0x0A246A)));
  }
  draw_ui_text(*dc, t, Rect{left, 0, c.right - 2, c.bottom}, DT_LEFT | DT_VCENTER | DT_SINGLELINE,
               Color::from_pixel(0));
  if (focused && selection_start() != selection_end()) {
    const std::string chosen = t.substr(static_cast<std::size_t>(selection_start()),
                                        static_cast<std::size_t>(selection_end() - selection_start()));
    draw_ui_text(*dc, chosen, Rect{x_of(selection_start()), 0, c.right - 2, c.bottom},
                 DT_LEFT | DT_VCENTER | DT_SINGLELINE, Color::from_pixel(0xFFFFFF));
  } else if (focused) {
    const std::int32_t x = x_of(selection_end());
    dc->fill_rect(Rect{x, 4, x + 1, c.bottom - 3}, Brush::solid(Color::from_pixel(0)));
  }
}

}  // namespace plat
