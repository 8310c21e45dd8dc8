#include "game/initialization/fonts.hpp"

#include "common/core/failure.hpp"
#include "common/core/once.hpp"
#include "platform/gfx/font.hpp"

namespace qv7::game {

namespace {

// A font the platform cannot make is a failure for the caller's rescue step;
// the once keeps it, so later calls fail the same way without a new try.
std::shared_ptr<plat::Font> make_font(const char* face, std::int32_t height, std::int32_t weight, bool italic) {
  std::shared_ptr<plat::Font> font = plat::Font::make(face, height, weight, italic);
  if (!font) throw FAILURE(std::string("The font ") + face + " " + std::to_string(height) + " is missing");
  return font;
}

}  // namespace

#define QV7_FONT(feature, face, height, weight, italic)                              \
  std::shared_ptr<plat::Font> FONTS::feature() {                                     \
    static ONCE<std::shared_ptr<plat::Font>> once;                                    \
    return once.get([] { return make_font(face, height, weight, italic); });          \
  }

QV7_FONT(arial_15_semibold_font, "Arial", 15, 600, false)
QV7_FONT(arial_15_bold_font, "Arial", 15, 700, false)
QV7_FONT(arial_16_semibold_font, "Arial", 16, 600, false)
QV7_FONT(courier_14_font, "Courier New", 14, 400, false)
QV7_FONT(arial_font, "Arial", 14, 600, false)
QV7_FONT(arial_italic_font, "Arial", 14, 600, true)
QV7_FONT(courier_16_font, "Courier New", 16, 400, false)
QV7_FONT(arial_36_bold_font, "Arial", 36, 700, false)

#undef QV7_FONT

}  // namespace qv7::game
