/*
 * Measures and draws pop-up text in one shared font, leaving the caller's Dc with the font, colour
 * and background mode it came with.
 */
#include "platform/ui/ui_text.hpp"

#include "platform/gfx/font.hpp"

namespace plat {

namespace {

// The system's dialog font: "MS Shell Dlg" 8 points, 13 pixels high.
std::shared_ptr<Font> ui_font() {
  // Made on the first call and kept; if that gave null, each later call falls back to the default
  // font.
  static std::shared_ptr<Font> font = Font::make("MS Shell Dlg", 13, 400);
  return font ? font : Font::default_font();
}

}  // namespace

Point ui_text_extent(const std::string& text) {
  auto font = ui_font();
  // Without a font the size is estimated per byte: "Open" gives 28 by 13.
  if (!font) return {static_cast<std::int32_t>(text.size()) * 7, 13};
  return font->extent(text);
}

void draw_ui_text(Dc& dc, const std::string& text, Rect r, std::uint32_t format, Color color) {
  auto font = ui_font();
  if (!font) return;
  auto previous_font = dc.select_font(font);
  Color previous_color = dc.set_text_color(color);
  BkMode previous_mode = dc.set_bk_mode(BkMode::TRANSPARENT);
  dc.draw_text(text, r, format | DT_NOPREFIX);
  dc.set_bk_mode(previous_mode);
  dc.set_text_color(previous_color);
  dc.select_font(previous_font);
}

}  // namespace plat
