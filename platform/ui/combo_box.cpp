#include "platform/ui/combo_box.hpp"

#include <algorithm>

#include "platform/gfx/brush.hpp"
#include "platform/gfx/dc.hpp"
#include "platform/ui/ui_text.hpp"
#include "platform/win/desktop.hpp"

namespace plat {

namespace {

Brush solid(std::uint32_t pixel) { return Brush::solid(Color::from_pixel(pixel)); }

}  // namespace

void ComboBox::create_control(Window& parent, int control_id, Rect client_rect) {
  closed_rect_ = Rect{client_rect.left, client_rect.top, client_rect.right,
                      client_rect.top + std::min<std::int32_t>(box_height, client_rect.height())};
  create(*parent.desktop(), &parent, nullptr, closed_rect_, 0x50210003u, control_id);
  show(true);
}

std::int32_t ComboBox::insert_string(std::int32_t row, const std::string& text) {
  if (row < 0 || row > count()) row = count();
  rows_.insert(rows_.begin() + row, text);
  if (selected_ >= row) ++selected_;
  invalidate();
  return row;
}

void ComboBox::reset_content() {
  rows_.clear();
  selected_ = -1;
  invalidate();
}

void ComboBox::set_cur_sel(std::int32_t row) {
  selected_ = row >= 0 && row < count() ? row : -1;
  invalidate();
}

void ComboBox::drop(bool open) {
  dropped_ = open;
  const std::int32_t height = open ? box_height + std::max<std::int32_t>(1, count()) * row_height + 2 : box_height;
  move(closed_rect_.left, closed_rect_.top, closed_rect_.width(), height, true);
  if (open) bring_to_front();
  if (parent()) parent()->invalidate();
}

void ComboBox::on_paint() {
  auto dc = client_dc();
  const Rect c = client_rect();
  const Rect box{0, 0, c.right, box_height};
  dc->fill_rect(box, solid(accepts_input() ? 0xFFFFFF : 0xD4D0C8));
  dc->fill_rect(Rect{0, 0, c.right, 1}, solid(0x808080));
  dc->fill_rect(Rect{0, 0, 1, box_height}, solid(0x808080));
  const Rect button{c.right - 17, 2, c.right - 2, box_height - 2};
  dc->fill_rect(button, solid(0xD4D0C8));
  for (std::int32_t k = 0; k < 4; ++k) {
    dc->fill_rect(Rect{button.left + 4 + k, 8 + k, button.right - 4 - k, 9 + k}, solid(0));
  }
  const Color ink = Color::from_pixel(accepts_input() ? 0 : 0x808080);
  if (selected_ >= 0) {
    draw_ui_text(*dc, rows_[static_cast<std::size_t>(selected_)], Rect{4, 0, button.left, box_height},
                 DT_LEFT | DT_VCENTER | DT_SINGLELINE, ink);
  }
  if (!dropped_) return;
  const Rect list{0, box_height, c.right, c.bottom};
  dc->fill_rect(list, solid(0xFFFFFF));
  dc->fill_rect(Rect{0, c.bottom - 1, c.right, c.bottom}, solid(0));
  for (std::int32_t row = 0; row < count(); ++row) {
    const Rect r{1, box_height + 1 + row * row_height, c.right - 1, box_height + 1 + (row + 1) * row_height};
    const bool lit = row == selected_;
    if (lit) dc->fill_rect(r, solid(0x0A246A));
    draw_ui_text(*dc, rows_[static_cast<std::size_t>(row)], Rect{r.left + 3, r.top, r.right, r.bottom},
                 DT_LEFT | DT_VCENTER | DT_SINGLELINE, lit ? Color::from_pixel(0xFFFFFF) : ink);
  }
}

void ComboBox::on_left_button_down(std::uint32_t, int, int y) {
  set_focus();
  if (!dropped_) {
    drop(true);
    return;
  }
  const std::int32_t row = (y - box_height - 1) / row_height;
  drop(false);
  if (y <= box_height || row >= count()) return;
  set_cur_sel(row);
  if (parent()) parent()->notify(*this, CBN_SELCHANGE);
}

}  // namespace plat
