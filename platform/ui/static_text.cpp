/*
 * Stores a text and an alignment, and paints both on one line over the dialog face, each setter
 * asking for a repaint.
 */
#include "platform/ui/static_text.hpp"

#include "platform/gfx/brush.hpp"
#include "platform/gfx/dc.hpp"
#include "platform/ui/ui_text.hpp"
#include "platform/win/desktop.hpp"

namespace plat {

void StaticText::create_control(Window& parent, int control_id, Rect client_rect, const std::string& text) {
  // The text is stored before the window exists, so a paint caused by creating or showing it
  // already finds the text.
  text_ = text;
  create(*parent.desktop(), &parent, nullptr, client_rect, 0x50000000u, control_id);
  show(true);
}

void StaticText::set_text(const std::string& text) {
  text_ = text;
  invalidate();
}

void StaticText::set_alignment(std::uint32_t alignment) {
  alignment_ = alignment;
  invalidate();
}

void StaticText::on_paint() {
  auto dc = client_dc();
  const Rect c = client_rect();
  dc->fill_rect(c, Brush::solid(Color::from_pixel(0xD4D0C8)));
  // The single-line flag is added here, so set_alignment needs just the horizontal part. A control
  // that accepts no input is drawn in grey.
  draw_ui_text(*dc, text_, c, alignment_ | DT_SINGLELINE, Color::from_pixel(accepts_input() ? 0 : 0x808080));
}

}  // namespace plat
