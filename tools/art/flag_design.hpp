#pragma once
// This project's own flag for each country: a pattern and colours chosen from
// the country id, so every country has a distinct, recognisable flag.
#include "tools/art/image.hpp"

namespace qv7::art {

void draw_flag_design(Image& image, int x, int y, int w, int h, int country_id);

}  // namespace qv7::art
