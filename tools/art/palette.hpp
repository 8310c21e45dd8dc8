#pragma once
// Colours shared by all pictures: one per country, one per side column.
#include "tools/art/image.hpp"

namespace qv7::art {

inline constexpr int country_count = 45;  // 1-6 majors, 7 neutral, 8-45 minors

// Colour of country id 1-45.
Rgb country_colour(int country_id);
// Colour of a side column 1-8: 1-6 the majors, 7 Allied minors, 8 Axis minors.
Rgb side_colour(int column);
// Second colour of a country's own flag design.
Rgb country_accent(int country_id);

}  // namespace qv7::art
