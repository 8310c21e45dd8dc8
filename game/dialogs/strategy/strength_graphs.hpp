#pragma once
// The graphs that the reports and losses dialogs draw for the listed major
// powers: each power's shade of its side's colour, the pie of their totals,
// the 0-to-50 scale and the groups of side-by-side bars. The shades are
// exact, because the dialogs find the power under the pointer by the colour
// of the pixel there.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/gfx/color.hpp"
#include "platform/gfx/rect.hpp"

namespace plat {
class Dc;
}

namespace qv7 {
class CAMPAIGN;
}

namespace qv7::game {

// One shade per listed power, in list order: the k-th Axis power gets
// (180 - 36k, 216 - 18k, 255), the k-th Allied power (230, 90 + 33k,
// 90 + 33k); a power of neither side gets none (black, never drawn).
std::vector<plat::Color> strength_colours(const CAMPAIGN& campaign, const std::vector<std::int32_t>& majors);

// The pie of the totals in the square box, counter-clockwise from three
// o'clock in list order, each slice t / sum x 2 x 3.14 radians (the slices
// end a little short of a full turn), outlined in black. Powers with
// nothing get no slice. With a zero sum nothing is drawn, or only the
// outline of the circle when outline_when_empty and the list is not empty.
void draw_strength_pie(plat::Dc& target, const plat::Rect& box, const std::vector<std::int32_t>& totals,
                       const std::vector<plat::Color>& colours, bool outline_when_empty);

// The axes (410 wide, 150 high) at the base point (x, base), the grid lines
// at 10 to 50 with their numbers in black over a light grey shadow.
void draw_bar_scale(plat::Dc& target, std::int32_t x, std::int32_t base);

// One group of 18-pixel bars from the left edge gx, 3 pixels per unit up to
// 50; 50 or more draws the full bar and a "+" above it.
void draw_bar_group(plat::Dc& target, std::int32_t gx, std::int32_t base, const std::vector<std::int32_t>& values,
                    const std::vector<plat::Color>& colours);

// A filled, outlined box of the colour.
void draw_key_box(plat::Dc& target, const plat::Rect& box, plat::Color colour);

// Text at a point, in the Arial font on a transparent background.
void draw_text_at(plat::Dc& target, const std::string& text, std::int32_t x, std::int32_t y, plat::Color colour);

}  // namespace qv7::game
