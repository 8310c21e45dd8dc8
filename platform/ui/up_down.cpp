/*
 * Keeps a number within a range and shows it in a neighbouring edit. Clicks and arrow keys go
 * through step, which hands a changed value to set_position, the one place that writes the buddy's
 * text. The buddy is held by plain pointer and not owned, so it has to outlive its use here.
 */
#include "platform/ui/up_down.hpp"

#include <algorithm>
#include <string>

#include "platform/gfx/brush.hpp"
#include "platform/gfx/dc.hpp"
#include "platform/ui/edit.hpp"
#include "platform/win/desktop.hpp"
#include "platform/win/win_constants.hpp"

namespace plat {

void UpDown::create_control(Window& parent, int control_id, Rect client_rect, Edit& buddy) {
  buddy_ = &buddy;
  // With the range 0 to 0, step changes nothing until set_range widens it.
  min_ = max_ = position_ = 0;
  create(*parent.desktop(), &parent, nullptr, client_rect, 0x500000A2u, control_id);
  show(true);
}

// Ends given in reverse are swapped: (10, -5) becomes -5 to 10.
void UpDown::set_range(std::int32_t min, std::int32_t max) {
  min_ = std::min(min, max);
  max_ = std::max(min, max);
  position_ = std::clamp(position_, min_, max_);
  invalidate();
}

void UpDown::set_position(std::int32_t position) {
  position_ = std::clamp(position, min_, max_);
  invalidate();
  if (buddy_) {
    buddy_->set_text(std::to_string(position_));
    buddy_->invalidate();
  }
}

void UpDown::step(std::int32_t delta) {
  const std::int32_t next = std::clamp(position_ + delta, min_, max_);
  // At an end of the range the clamped value equals the position, so the buddy's text is not set
  // again.
  if (next != position_) set_position(next);
}

void UpDown::on_paint() {
  auto dc = client_dc();
  const Rect c = client_rect();
  const Color ink = Color::from_pixel(accepts_input() ? 0 : 0x808080);
  // An odd height gives the spare row to the lower button: 21 splits into 10 and 11.
  // on_left_button_down divides the same way, so clicks match the picture.
  const std::int32_t half = c.height() / 2;
  for (const Rect& r : {Rect{0, 0, c.right, half}, Rect{0, half, c.right, c.bottom}}) {
    dc->fill_rect(r, Brush::solid(Color::from_pixel(0xD4D0C8)));
    dc->fill_rect(Rect{r.left, r.top, r.right, r.top + 1}, Brush::solid(Color::from_pixel(0xFFFFFF)));
    dc->fill_rect(Rect{r.left, r.top, r.left + 1, r.bottom}, Brush::solid(Color::from_pixel(0xFFFFFF)));
    dc->fill_rect(Rect{r.left, r.bottom - 1, r.right, r.bottom}, Brush::solid(Color::from_pixel(0x808080)));
    dc->fill_rect(Rect{r.right - 1, r.top, r.right, r.bottom}, Brush::solid(Color::from_pixel(0x808080)));
  }
  const std::int32_t cx = c.right / 2;
  // Each arrow is three rows, 1, 3 and 5 pixels wide. With half at 10 the upper one fills rows 4
  // to 6 from its tip down, the lower one rows 16 to 14 from its tip up.
  for (std::int32_t k = 0; k < 3; ++k) {
    const std::int32_t up = half / 2 - 1 + k;
    dc->fill_rect(Rect{cx - k, up, cx + k + 1, up + 1}, Brush::solid(ink));
    const std::int32_t down = half + half / 2 + 1 - k;
    dc->fill_rect(Rect{cx - k, down, cx + k + 1, down + 1}, Brush::solid(ink));
  }
}

void UpDown::on_left_button_down(std::uint32_t, int, int y) {
  step(y < client_rect().height() / 2 ? 1 : -1);
}

void UpDown::on_key_down(int virtual_key, std::uint32_t) {
  if (virtual_key == VK_UP) step(1);
  if (virtual_key == VK_DOWN) step(-1);
}

}  // namespace plat
