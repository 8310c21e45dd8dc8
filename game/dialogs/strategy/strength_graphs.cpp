/*
 * Draws pies and bars comparing the strength of countries, pixel by pixel for the pie sectors and
 * with pens and brushes for the rest. strength_colours gives one colour per country in list order,
 * and the pie and bar functions pair values and colours by index, so callers must keep both lists
 * in the same order and length. The pie turns running totals into end points and hands each slice
 * to a sector routine. Bars and their scale share three pixels per unit and a ceiling of 50.
 * Nothing is kept between calls, and changed pens, brushes and text settings are put back.
 */
#include "game/dialogs/strategy/strength_graphs.hpp"

#include <cmath>

#include "common/core/failure.hpp"
#include "common/model/campaign.hpp"
#include "common/model/country.hpp"
#include "common/model/political_alignment_constants.hpp"
#include "game/initialization/font_colors.hpp"
#include "game/initialization/fonts.hpp"
#include "platform/gfx/dc.hpp"

namespace qv7::game {

namespace {
using ALIGN = POLITICAL_ALIGNMENT_CONSTANTS;
constexpr double full_turn = 2.0 * 3.14159265358979323846;

// The angle of (x, y) around the centre, counter-clockwise from three
// o'clock, in 0 to 2 pi.
double angle_of(double x, double y, double cx, double cy) {
  // Screen y grows downward, so it is negated. A point straight above the centre gives pi/2; one
  // straight below gives -pi/2, which becomes 3 pi/2.
  const double a = std::atan2(-(y - cy), x - cx);
  return a < 0 ? a + full_turn : a;
}

// Scales both distances by their radii, so the ellipse becomes a unit circle whose edge counts as
// inside. The radii must not be 0; for an empty box the loops in draw_pie_sector reach no pixel
// and never call this.
bool in_ellipse(const plat::Rect& box, double x, double y) {
  const double rx = box.width() / 2.0, ry = box.height() / 2.0;
  const double dx = (x - (box.left + rx)) / rx, dy = (y - (box.top + ry)) / ry;
  return dx * dx + dy * dy <= 1.0;
}

// The sector of the ellipse in the box from the radial through `from` to
// the one through `to`, counter-clockwise: filled (unless hollow) and
// outlined in black.
void draw_pie_sector(plat::Dc& target, const plat::Rect& box, plat::Point from, plat::Point to, plat::Color fill,
                     bool hollow) {
  const double cx = box.left + box.width() / 2.0, cy = box.top + box.height() / 2.0;
  const double a0 = angle_of(from.x, from.y, cx, cy);
  double sweep = angle_of(to.x, to.y, cx, cy) - a0;
  // A sector may cross three o'clock: from 270 to 90 degrees gives -180, corrected to 180. Equal
  // directions give 0 and become the whole ellipse.
  if (sweep <= 0) sweep += full_turn;
  const auto in_sector = [&](double x, double y) {
    double a = angle_of(x, y, cx, cy) - a0;
    // The same correction for a single pixel, so its angle is measured onward from the sector's
    // start.
    if (a < 0) a += full_turn;
    return a <= sweep;
  };
  for (std::int32_t y = box.top; y < box.bottom; ++y) {
    for (std::int32_t x = box.left; x < box.right; ++x) {
      // Tests the middle of the pixel rather than its corner.
      const double px = x + 0.5, py = y + 0.5;
      if (!in_ellipse(box, px, py) || !in_sector(px, py)) continue;
      // The rim: a pixel whose neighbour outward leaves the ellipse.
      const bool rim = !in_ellipse(box, px - 1, py) || !in_ellipse(box, px + 1, py) ||
                       !in_ellipse(box, px, py - 1) || !in_ellipse(box, px, py + 1);
      if (rim) target.set_pixel(x, y, black);
      else if (!hollow) target.set_pixel(x, y, fill);
    }
  }
  // The radials come after the filling, which would otherwise cover them.
  const plat::Pen old = target.select_pen(plat::Pen::solid(1, black));
  const auto centre = plat::Point{static_cast<std::int32_t>(cx), static_cast<std::int32_t>(cy)};
  for (const plat::Point end : {from, to}) {
    target.move_to(centre.x, centre.y);
    target.line_to(end.x, end.y);
  }
  target.select_pen(old);
}

void draw_line(plat::Dc& target, std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1) {
  target.move_to(x0, y0);
  target.line_to(x1, y1);
}

}  // namespace

// Each side counts its own members, so shades depend on the order within a side. The third axis
// country gets 180 - 72 = 108 and 216 - 36 = 180; the third allied one gets 90 + 66 = 156. The
// values stay within a byte for up to six countries a side.
std::vector<plat::Color> strength_colours(const CAMPAIGN& campaign, const std::vector<std::int32_t>& majors) {
  std::vector<plat::Color> colours;
  std::int32_t axis = 0, allied = 0;
  for (const std::int32_t id : majors) {
    const std::int32_t alignment = must(must(campaign.country_array()).item(id)).alignment();
    if (alignment == ALIGN::axis_alignment) {
      colours.push_back(plat::Color::rgb(static_cast<std::uint8_t>(180 - 36 * axis),
                                         static_cast<std::uint8_t>(216 - 18 * axis), 255));
      ++axis;
    } else if (alignment == ALIGN::allied_alignment) {
      const auto shade = static_cast<std::uint8_t>(90 + 33 * allied);
      colours.push_back(plat::Color::rgb(230, shade, shade));
      ++allied;
    } else {
      colours.push_back(black);
    }
  }
  return colours;
}

// Slices run counter-clockwise from three o'clock in list order. Totals of 1, 1 and 2 end at 1.57,
// 3.14 and 6.28.
void draw_strength_pie(plat::Dc& target, const plat::Rect& box, const std::vector<std::int32_t>& totals,
                       const std::vector<plat::Color>& colours, bool outline_when_empty) {
  const std::int32_t r = box.width() / 2;
  const std::int32_t cx = box.left + box.width() / 2 - 1, cy = box.top + box.height() / 2 - 1;
  std::int32_t sum = 0;
  for (const std::int32_t t : totals) sum += t;
  const auto point_at = [&](float a) {
    return plat::Point{cx + static_cast<std::int32_t>(std::floor(std::cos(a) * static_cast<float>(r))),
                       cy - static_cast<std::int32_t>(std::floor(std::sin(a) * static_cast<float>(r)))};
  };
  plat::Point start{box.right, cy};
  // Returns before the division by the sum. If asked, an empty pie is still shown as a hollow
  // outline.
  if (sum == 0) {
    if (outline_when_empty && !totals.empty())
      draw_pie_sector(target, box, start, point_at(2.0f * 3.14f), black, true);
    return;
  }
  float a = 0.0f;
  for (std::size_t i = 0; i < totals.size(); ++i) {
    // A slice of 0 would start and end at the same point, which draw_pie_sector takes for a full
    // turn, and would paint over the whole pie.
    if (totals[i] == 0) continue;
    a += static_cast<float>(totals[i]) / static_cast<float>(sum) * 2.0f * 3.14f;
    const plat::Point end = point_at(a);
    draw_pie_sector(target, box, start, end, colours[i], false);
    // The next slice starts from the very same pixel, so neighbours share one radial.
    start = end;
  }
}

// The background mode is transparent so that bars and lines show between the letters. DT_NOCLIP
// lets text run past the 200 by 30 rectangle, which only fixes the starting corner.
void draw_text_at(plat::Dc& target, const std::string& text, std::int32_t x, std::int32_t y, plat::Color colour) {
  const auto old_font = target.select_font(FONTS::arial_font());
  const plat::BkMode old_mode = target.set_bk_mode(plat::BkMode::TRANSPARENT);
  const plat::Color old_colour = target.set_text_color(colour);
  plat::Rect r{x, y, x + 200, y + 30};
  target.draw_text(text, r, plat::DT_LEFT | plat::DT_NOCLIP);
  target.set_text_color(old_colour);
  target.set_bk_mode(old_mode);
  target.select_font(old_font);
}

// Draws the axes and a line for every ten units at 3 pixels per unit, so 50 lies 150 above the
// base. draw_bar_group uses the same factor, and the two must change together.
void draw_bar_scale(plat::Dc& target, std::int32_t x, std::int32_t base) {
  const plat::Pen old = target.select_pen(plat::Pen::solid(1, black));
  draw_line(target, x, base, x + 410, base);
  draw_line(target, x, base, x, base - 150);
  for (std::int32_t v = 10; v <= 50; v += 10) {
    draw_line(target, x - 4, base - 3 * v, x + 410, base - 3 * v);
    // The grey copy lies one pixel right and down of the black one and must be drawn first to act
    // as its shadow.
    draw_text_at(target, std::to_string(v), x - 19, base - 3 * v - 8, plat::Color::rgb(192, 192, 192));
    draw_text_at(target, std::to_string(v), x - 20, base - 3 * v - 9, black);
  }
  target.select_pen(old);
}

// The rectangle is filled with the selected brush and outlined with the selected pen in one call;
// draw_bar_group uses it for its bars too.
void draw_key_box(plat::Dc& target, const plat::Rect& box, plat::Color colour) {
  const plat::Pen old_pen = target.select_pen(plat::Pen::solid(1, black));
  const plat::Brush old_brush = target.select_brush(plat::Brush::solid(colour));
  target.rectangle(box.left, box.top, box.right, box.bottom);
  target.select_brush(old_brush);
  target.select_pen(old_pen);
}

// Bars are 18 pixels wide and stand side by side from gx. A third value of 20 spans gx + 36 to gx
// + 54 and rises 60 above the base.
void draw_bar_group(plat::Dc& target, std::int32_t gx, std::int32_t base, const std::vector<std::int32_t>& values,
                    const std::vector<plat::Color>& colours) {
  for (std::size_t n = 0; n < values.size(); ++n) {
    const auto i = static_cast<std::int32_t>(n) + 1;
    // From exactly 50 upward the bar stops at 150 pixels and carries a plus sign, so 50 and 80
    // look alike.
    const bool overflow = values[n] >= 50;
    const std::int32_t top = base - 3 * (overflow ? 50 : values[n]);
    // A value of 0 or less has no height and draws nothing, but its place in the group stays
    // empty.
    if (top < base) draw_key_box(target, plat::Rect{gx + 18 * (i - 1), top, gx + 18 * i, base}, colours[n]);
    if (overflow) draw_text_at(target, "+", gx + 18 * i - 14, base - 151, black);
  }
}

}  // namespace qv7::game
