#pragma once
// The one routine through which the game draws its own texts: a text in one
// colour with a one-pixel drop shadow or outline in a second colour, after
// an optional restore of the rectangle's background from another context.

#include <cstdint>
#include <memory>
#include <string>

#include "platform/gfx/color.hpp"
#include "platform/gfx/rect.hpp"

namespace plat {
class Dc;
class Font;
}  // namespace plat

namespace qv7::game {

struct DRAW_TEXT_ROUTINES {
  // format: DrawText flags (0 left, 1 centred, 2 right, 37 centred on one
  // line). The outline takes precedence over the shadow; the shifted copies
  // may reach one pixel outside the rectangle, the restore does not.
  static void draw_outlined_text(plat::Dc& target, plat::Dc& background, const std::string& text,
                                 const plat::Rect& rectangle, std::uint32_t format,
                                 const std::shared_ptr<plat::Font>& font, plat::Color text_color,
                                 plat::Color edge_color, bool shadow, bool restore_background, bool outline);
};

}  // namespace qv7::game
