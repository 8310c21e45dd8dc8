/*
 * Paints the frame from eight one-pixel bars and then lays the title over the top edge. set_text
 * only stores and invalidates; on_paint remembers the title band in painted_label_ for the next
 * paint.
 */
#include "platform/ui/group_box.hpp"

#include "platform/gfx/brush.hpp"
#include "platform/gfx/dc.hpp"
#include "platform/ui/ui_text.hpp"
#include "platform/win/desktop.hpp"

namespace plat {

void GroupBox::create_control(Window& parent, int control_id, Rect client_rect, const std::string& text) {
  text_ = text;
  create(*parent.desktop(), &parent, nullptr, client_rect, 0x50000007u, control_id);
  show(true);
}

void GroupBox::set_text(const std::string& text) {
  text_ = text;
  invalidate();
}

void GroupBox::on_paint() {
  auto dc = client_dc();
  const Rect c = client_rect();
  const Brush shadow = Brush::solid(Color::from_pixel(0x808080));
  const Brush light = Brush::solid(Color::from_pixel(0xFFFFFF));
  const std::int32_t top = 6;
  const Brush face = Brush::solid(Color::from_pixel(0xD4D0C8));
  // The old band is cleared before the lines are drawn, because it crosses the top edge at y = 6
  // and the edge has to be whole again where the new title does not reach.
  if (!painted_label_.is_empty()) dc->fill_rect(painted_label_, face);
  painted_label_ = Rect{};
  // The etched frame: a grey line with a white line inside and below it.
  dc->fill_rect(Rect{0, top, c.right - 1, top + 1}, shadow);
  dc->fill_rect(Rect{0, top, 1, c.bottom - 1}, shadow);
  dc->fill_rect(Rect{0, c.bottom - 2, c.right - 1, c.bottom - 1}, shadow);
  dc->fill_rect(Rect{c.right - 2, top, c.right - 1, c.bottom - 1}, shadow);
  dc->fill_rect(Rect{1, top + 1, c.right - 2, top + 2}, light);
  dc->fill_rect(Rect{1, top + 1, 2, c.bottom - 2}, light);
  dc->fill_rect(Rect{0, c.bottom - 1, c.right, c.bottom}, light);
  dc->fill_rect(Rect{c.right - 1, top, c.right, c.bottom}, light);
  if (text_.empty()) return;
  const Point size = ui_text_extent(text_);
  // Painted after the lines, the band cuts the gap in the edge. A title 40 wide gets a band from 8
  // to 52 with its text starting at 10, which leaves 2 pixels on either side.
  const Rect label = Rect::xywh(8, 0, size.x + 4, size.y);
  dc->fill_rect(label, face);
  painted_label_ = label;
  draw_ui_text(*dc, text_, Rect{label.left + 2, 0, label.right, label.bottom}, DT_LEFT | DT_SINGLELINE,
               Color::from_pixel(0));
}

}  // namespace plat
