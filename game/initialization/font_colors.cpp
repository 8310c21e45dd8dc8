/*
 * One macro writes every colour function, so a new colour needs a line here and its declaration in
 * the header.
 */
#include "game/initialization/font_colors.hpp"

namespace qv7::game {

// The static is built on the first call and kept, so each call returns a reference to the same
// pointer. Two colours with equal values would still be different objects.
#define QV7_COLOR(feature, r, g, b)                                                              \
  const std::shared_ptr<const plat::Color>& FONT_COLORS::feature() {                            \
    static const std::shared_ptr<const plat::Color> color =                                     \
        std::make_shared<const plat::Color>(plat::Color::rgb(r, g, b));                         \
    return color;                                                                               \
  }

QV7_COLOR(light_red, 255, 175, 175)
QV7_COLOR(light_yellow, 255, 255, 190)
QV7_COLOR(grey, 50, 50, 50)
QV7_COLOR(light_grey, 225, 225, 225)
QV7_COLOR(yellow, 255, 255, 50)
QV7_COLOR(gold, 235, 195, 0)
QV7_COLOR(light_gold, 255, 221, 53)
QV7_COLOR(silver, 204, 204, 204)
QV7_COLOR(medium_grey, 188, 188, 188)
QV7_COLOR(dark_grey, 85, 85, 85)
QV7_COLOR(red, 255, 50, 50)
QV7_COLOR(salmon, 245, 113, 113)
QV7_COLOR(light_blue, 180, 220, 255)
QV7_COLOR(pale_grey, 220, 220, 220)

#undef QV7_COLOR

}  // namespace qv7::game
