/*
 * Sizes and draws a dialog from its template's units, with a caption band that takes the top of
 * the window's own area. make_dialog has to run first, because pixel_size works from the sizes it
 * stores; control_rect shifts controls down by the band. The close box is not a control: a click
 * is tested against its rectangle and passed on as Escape.
 */
#include "editor/dialogs/base/editor_dialog.hpp"

#include "platform/gfx/brush.hpp"
#include "platform/gfx/dc.hpp"
#include "platform/ui/standard_dialog_frame.hpp"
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

plat::Point EDITOR_DIALOG::pixel_size() const {
  // Multiplying before dividing keeps the fraction until the end: 100 by 50 units give 150 by 81 +
  // 18 = 99 pixels.
  return {width_units_ * 6 / 4, height_units_ * 13 / 8 + caption_height};
}

plat::Rect EDITOR_DIALOG::control_rect(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height) const {
  return plat::Rect::xywh(x * 6 / 4, y * 13 / 8 + caption_height, width * 6 / 4, height * 13 / 8);
}

void EDITOR_DIALOG::set_caption(const std::string& caption) {
  caption_ = caption;
  // Before the window exists there is nothing to repaint; a later paint reads the stored caption.
  if (exists()) invalidate();
}

std::optional<plat::Color> EDITOR_DIALOG::background_color() const { return plat::Color::from_pixel(0xD4D0C8); }

// A modal dialog has the close box of its system menu; like Escape it is
// the dialog's Cancel.
void EDITOR_DIALOG::on_paint() { plat::StandardDialogFrame::paint(*this, caption_, is_running()); }

void EDITOR_DIALOG::on_left_button_down(std::uint32_t, int x, int y) {
  if (is_running() && plat::StandardDialogFrame::close_box(*this).contains(x, y)) handle_dialog_key(plat::VK_ESCAPE);
}

}  // namespace qv7::editor
