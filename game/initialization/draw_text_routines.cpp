/*
 * Draws one text as a stack of layers on the target: the restored background, then the edge
 * copies, then the text itself. Each layer covers the one before, so the order must stay.
 */
#include "game/initialization/draw_text_routines.hpp"

#include "platform/gfx/dc.hpp"
#include "platform/gfx/font.hpp"

namespace qv7::game {

void DRAW_TEXT_ROUTINES::draw_outlined_text(plat::Dc& target, plat::Dc& background, const std::string& text,
                                            const plat::Rect& rectangle, std::uint32_t format,
                                            const std::shared_ptr<plat::Font>& font, plat::Color text_color,
                                            plat::Color edge_color, bool shadow, bool restore_background,
                                            bool outline) {
  if (restore_background) {
    target.bit_blt(rectangle.left, rectangle.top, rectangle.width(), rectangle.height(), &background,
                   rectangle.left, rectangle.top, plat::Rop::SRCCOPY);
  }
  // The caller's font is kept so that the last line can select it again; the transparent mode and
  // the last text colour stay set.
  std::shared_ptr<plat::Font> previous = target.select_font(font);
  target.set_bk_mode(plat::BkMode::TRANSPARENT);
  auto draw_at = [&](std::int32_t dx, std::int32_t dy, plat::Color color) {
    plat::Rect shifted = rectangle.offset(dx, dy);
    target.set_text_color(color);
    target.draw_text(text, shifted, format);
  };
  if (outline) {
    // The eight neighbours of (0, 0): an outlined text takes nine draws in all, a shadowed one
    // two.
    static constexpr std::int32_t shifts[8][2] = {{-1, -1}, {0, -1}, {1, -1}, {1, 0},
                                                  {1, 1},   {0, 1},  {-1, 1}, {-1, 0}};
    for (const auto& s : shifts) draw_at(s[0], s[1], edge_color);
  } else if (shadow) {
    draw_at(1, 1, edge_color);
  }
  // Drawn last and unshifted, so that the edge copies show only around the letters.
  draw_at(0, 0, text_color);
  target.select_font(previous);
}

}  // namespace qv7::game
