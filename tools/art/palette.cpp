/*
 * Turns country ids and side columns into fixed colours: the six majors come from one table used
 * by both lookups, so a major's country and column colours agree, while minors get a computed hue.
 */
#include "tools/art/palette.hpp"

#include <cmath>

namespace qv7::art {

namespace {
// Hue wraps at 1 and is split into six sectors; s and v must lie in 0 to 1, since the results are
// scaled by 255 without a clamp.
Rgb from_hsv(float h, float s, float v) {
  h = std::fmod(h, 1.0f) * 6.0f;
  int i = static_cast<int>(h);
  float f = h - i, p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
  float r = v, g = t, b = p;
  switch (i % 6) {
    case 1: r = q, g = v, b = p; break;
    case 2: r = p, g = v, b = t; break;
    case 3: r = p, g = q, b = v; break;
    case 4: r = t, g = p, b = v; break;
    case 5: r = v, g = p, b = q; break;
    default: break;
  }
  auto c = [](float x) { return static_cast<std::uint8_t>(std::lround(x * 255)); };
  return Rgb{c(r), c(g), c(b)};
}

// Majors: UK, France, USA, USSR, Germany, Italy.
constexpr Rgb majors[6] = {{184, 146, 96}, {72, 112, 196}, {112, 146, 64},
                           {176, 46, 42},  {112, 118, 130}, {64, 152, 104}};
}  // namespace

Rgb country_colour(int id) {
  if (id >= 1 && id <= 6) return majors[id - 1];
  if (id == 7) return Rgb{156, 156, 150};
  // Minors: hues spread by the golden ratio so neighbours in the list differ.
  float h = std::fmod(0.07f + 0.618034f * static_cast<float>(id - 8), 1.0f);
  // Id 8 gives hue 0.07, s 0.6 and v 0.82, which from_hsv turns into {209, 136, 84}.
  float s = (id % 3 == 0) ? 0.45f : 0.6f;
  float v = (id % 2 == 0) ? 0.82f : 0.68f;
  return from_hsv(h, s, v);
}

Rgb side_colour(int column) {
  if (column >= 1 && column <= 6) return majors[column - 1];
  if (column == 7) return Rgb{110, 176, 214};
  return Rgb{196, 172, 64};
}

Rgb country_accent(int id) {
  Rgb c = country_colour(id);
  int lum = (c.r * 3 + c.g * 6 + c.b) / 10;
  if (id % 4 == 0) return Rgb{24, 24, 28};
  if (id % 4 == 1) return lum > 150 ? Rgb{150, 20, 30} : Rgb{236, 232, 220};
  if (id % 4 == 2) return Rgb{232, 196, 48};
  return lum > 150 ? Rgb{30, 60, 140} : Rgb{244, 244, 240};
}

}  // namespace qv7::art
