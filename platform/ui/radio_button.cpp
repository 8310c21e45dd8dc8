/*
 * Draws a radio button and keeps one choice among peers through pointers that the buttons hold to
 * each other. join links two buttons both ways but does not pass on their other links, so a group
 * of three needs all three pairs joined. A click clears the linked buttons, checks this one and
 * then notifies the parent, which therefore sees the final state.
 */
#include "platform/ui/radio_button.hpp"

#include <algorithm>

#include "platform/gfx/brush.hpp"
#include "platform/gfx/dc.hpp"
#include "platform/ui/ui_text.hpp"
#include "platform/win/desktop.hpp"

namespace plat {

void RadioButton::create_control(Window& parent, int control_id, Rect client_rect, const std::string& text) {
  text_ = text;
  checked_ = false;
  // Links are dropped here, so join must come after creation.
  group_.clear();
  create(*parent.desktop(), &parent, nullptr, client_rect, 0x50000009u, control_id);
  show(true);
}

void RadioButton::join(RadioButton& other) {
  // The search keeps a repeated join from adding a second link. The pointers are not owned, so a
  // linked button must outlive any click on its peers.
  if (std::find(group_.begin(), group_.end(), &other) == group_.end()) group_.push_back(&other);
  if (std::find(other.group_.begin(), other.group_.end(), this) == other.group_.end()) other.group_.push_back(this);
}

void RadioButton::set_text(const std::string& text) {
  text_ = text;
  invalidate();
}

void RadioButton::set_check(bool checked) {
  checked_ = checked;
  invalidate();
}

void RadioButton::on_paint() {
  auto dc = client_dc();
  const Rect c = client_rect();
  dc->fill_rect(c, Brush::solid(Color::from_pixel(0xD4D0C8)));
  const std::int32_t top = (c.height() - 12) / 2;
  const Color ink = Color::from_pixel(accepts_input() ? 0 : 0x808080);
  // A round well drawn as a stepped diamond, its dot when checked.
  const std::int32_t rows[12] = {4, 2, 1, 1, 0, 0, 0, 0, 1, 1, 2, 4};
  for (std::int32_t y = 0; y < 12; ++y) {
    const std::int32_t inset = rows[y];
    dc->fill_rect(Rect{inset, top + y, 12 - inset, top + y + 1}, Brush::solid(Color::from_pixel(0x808080)));
    // Filling one pixel inside each edge leaves a grey outline: row 4 is grey from 0 to 12 and
    // filled from 1 to 11.
    if (y > 0 && y < 11) {
      dc->fill_rect(Rect{inset + 1, top + y, 11 - inset, top + y + 1},
                    Brush::solid(Color::from_pixel(accepts_input() ? 0xFFFFFF : 0xD4D0C8)));
    }
  }
  if (checked_) dc->fill_rect(Rect{4, top + 4, 8, top + 8}, Brush::solid(ink));
  draw_ui_text(*dc, text_, Rect{16, 0, c.right, c.bottom}, DT_LEFT | DT_VCENTER | DT_SINGLELINE, ink);
}

void RadioButton::on_left_button_down(std::uint32_t, int, int) {
  set_focus();
  for (RadioButton* other : group_) other->set_check(false);
  set_check(true);
  if (parent()) parent()->notify(*this, 0);
}

}  // namespace plat
