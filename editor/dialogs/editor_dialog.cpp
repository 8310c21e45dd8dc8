/*
 * Creates the popup window behind the editor's dialogs, converts template units to pixels and
 * paints the frame. The caption bar is drawn by on_paint() inside the client area, so both the
 * window size and the controls' positions allow for caption_height.
 */
#include "editor/dialogs/editor_dialog.hpp"

#include "platform/gfx/brush.hpp"
#include "platform/gfx/dc.hpp"
#include "platform/ui/ui_text.hpp"
#include "platform/win/win_constants.hpp"

namespace qv7::editor {

void EDITOR_DIALOG::make_dialog(plat::Window* parent, int resource, const std::string& caption,
                                std::int32_t width_units, std::int32_t height_units, const std::string& name) {
  resource_ = resource;
  caption_ = caption;
  name_ = name;
  width_units_ = width_units;
  height_units_ = height_units;
  make(parent, plat::DialogTemplate{0, 0, width_units, height_units, plat::WS_POPUP});
}

// A template unit is a quarter of a 6 pixel character width and an eighth of a 13 pixel height:
// 300 by 200 units give 450 by 325 pixels, plus the caption. The divisions drop remainders.
plat::Point EDITOR_DIALOG::pixel_size() const {
  return {width_units_ * 6 / 4, height_units_ * 13 / 8 + caption_height};
}

// The caption only moves the control down; its height stays as converted.
plat::Rect EDITOR_DIALOG::control_rect(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height) const {
  return plat::Rect::xywh(x * 6 / 4, y * 13 / 8 + caption_height, width * 6 / 4, height * 13 / 8);
}

void EDITOR_DIALOG::set_caption(const std::string& caption) {
  caption_ = caption;
  // Before the window exists there is nothing to repaint.
  if (exists()) invalidate();
}

std::optional<plat::Color> EDITOR_DIALOG::background_color() const { return plat::Color::from_pixel(0xD4D0C8); }

void EDITOR_DIALOG::on_paint() {
  auto dc = client_dc();
  const plat::Rect c = client_rect();
  dc->fill_rect(plat::Rect{0, 0, c.right, caption_height}, plat::Brush::solid(plat::Color::from_pixel(0x0A246A)));
  draw_ui_text(*dc, caption_, plat::Rect{6, 0, c.right, caption_height},
               plat::DT_LEFT | plat::DT_VCENTER | plat::DT_SINGLELINE, plat::Color::from_pixel(0xFFFFFF));
  // The dialog's raised frame.
  const plat::Brush light = plat::Brush::solid(plat::Color::from_pixel(0xFFFFFF));
  const plat::Brush dark = plat::Brush::solid(plat::Color::from_pixel(0x404040));
  dc->fill_rect(plat::Rect{0, c.bottom - 1, c.right, c.bottom}, dark);
  dc->fill_rect(plat::Rect{c.right - 1, 0, c.right, c.bottom}, dark);
  dc->fill_rect(plat::Rect{0, caption_height, 1, c.bottom}, light);
}

}  // namespace qv7::editor
