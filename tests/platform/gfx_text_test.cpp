#include <gtest/gtest.h>

#include <memory>

#include "platform/gfx/bitmap.hpp"
#include "platform/gfx/dc.hpp"
#include "platform/gfx/font.hpp"

using namespace plat;

namespace {

constexpr std::uint32_t kInk = 0x00FF0000;  // red text on black

// Bounding box of the pixels of exactly the ink colour.
Rect ink_box(const Bitmap& b) {
  Rect box{b.width(), b.height(), 0, 0};
  for (std::int32_t y = 0; y < b.height(); ++y)
    for (std::int32_t x = 0; x < b.width(); ++x)
      if (b.pixel(x, y) == kInk) box = Rect{std::min(box.left, x), std::min(box.top, y), std::max(box.right, x + 1),
                                            std::max(box.bottom, y + 1)};
  return box;
}

struct TextBench {
  std::shared_ptr<Bitmap> bmp = Bitmap::make(120, 60);
  Dc dc{bmp};
  TextBench() {
    dc.select_font(Font::make("Arial", 14, 600));
    dc.set_text_color(Color::rgb(255, 0, 0));
    dc.set_bk_mode(BkMode::TRANSPARENT);
  }
  Rect draw(const std::string& text, Rect r, std::uint32_t format) {
    bmp->fill(0);
    dc.draw_text(text, r, format);
    return ink_box(*bmp);
  }
};

}  // namespace

TEST(GfxFont, CellHeightAndExtents) {
  const auto arial = Font::make("Arial", 14, 600);
  ASSERT_TRUE(arial);
  EXPECT_EQ(arial->height(), 14);
  EXPECT_EQ(arial->extent("").x, 0);
  EXPECT_EQ(arial->extent("Tank").y, 14);
  EXPECT_LT(arial->extent("ii").x, arial->extent("WW").x);
  const auto bold = Font::make("Arial", 14, 700);
  const auto regular = Font::make("Arial", 14, 400);
  EXPECT_EQ(arial->extent("Panzer").x, bold->extent("Panzer").x);  // 600 renders bold
  EXPECT_NE(regular->extent("Panzer").x, bold->extent("Panzer").x);
  // Windows-1252 bytes above 127 are characters of their own (euro sign, e acute).
  EXPECT_GT(arial->extent("\x80").x, 0);
  EXPECT_GT(arial->extent("caf\xE9").x, arial->extent("caf").x);
  const auto courier = Font::make("Courier New", 16, 400);
  ASSERT_TRUE(courier);
  EXPECT_EQ(courier->height(), 16);
  EXPECT_EQ(courier->extent("iii").x, courier->extent("WWW").x);
  EXPECT_EQ(courier->extent("iii").x, 3 * courier->extent("i").x);
}

TEST(GfxText, AlignmentFollowsTheFormat) {
  TextBench t;
  const Rect r{10, 5, 110, 55};
  const std::int32_t w = t.dc.text_extent("Army").x;
  const Rect left = t.draw("Army", r, DT_LEFT);
  ASSERT_FALSE(left.is_empty());
  const std::int32_t lead = left.left - r.left;  // the glyphs' own left bearing
  EXPECT_EQ(t.draw("Army", r, DT_CENTER), left.offset((r.width() - w) / 2, 0));
  EXPECT_EQ(t.draw("Army", r, DT_RIGHT), left.offset(r.width() - w, 0));
  EXPECT_GE(lead, 0);
  // Vertical centring only with single-line: 4 and 6 stay at the top.
  EXPECT_EQ(t.draw("Army", r, DT_VCENTER), left);
  EXPECT_EQ(t.draw("Army", r, DT_RIGHT | DT_VCENTER), left.offset(r.width() - w, 0));
  EXPECT_EQ(t.draw("Army", r, DT_CENTER | DT_VCENTER | DT_SINGLELINE),
            left.offset((r.width() - w) / 2, (r.height() - 14) / 2));
}

// Glyphs stand at whole-pixel advances: a blank is a space's width of
// paper, however the glyphs around it are shaped, and a line is as wide as
// its parts.
TEST(GfxText, ABlankKeepsAWholeSpaceBetweenGlyphs) {
  TextBench t;
  const Rect r{0, 0, 120, 60};
  const std::int32_t space = t.dc.text_extent(" ").x;
  ASSERT_GT(space, 0);
  for (const char* before : {"Economy:", "Turn Length:", "Turns:"}) {
    const Rect head = t.draw(before, r, DT_LEFT);
    t.draw(std::string(before) + " Alternate", r, DT_LEFT);
    std::int32_t next_ink = r.right;
    for (std::int32_t x = head.right; x < r.right && next_ink == r.right; ++x)
      for (std::int32_t y = 0; y < r.bottom; ++y)
        if (t.bmp->pixel(x, y) == kInk) next_ink = x;
    EXPECT_GE(next_ink - head.right, space) << before;
    EXPECT_EQ(t.dc.text_extent(std::string(before) + " ").x, t.dc.text_extent(before).x + space) << before;
  }
}

TEST(GfxText, LineBreaksPrefixAndClipping) {
  TextBench t;
  const Rect r{0, 0, 120, 60};
  const Rect one = t.draw("A", r, DT_LEFT);
  // A second line starts one cell height lower.
  const Rect two = t.draw("\nA", r, DT_LEFT);
  EXPECT_EQ(two, one.offset(0, 14));
  EXPECT_EQ(t.draw("\nA", r, DT_SINGLELINE), one);
  // "&&" shows one '&'; "&A" shows A underlined (ink below the glyph), or "&A" itself with DT_NOPREFIX.
  const Rect amp = t.draw("&", r, DT_NOPREFIX);
  EXPECT_EQ(t.draw("&&", r, DT_LEFT), amp);
  const Rect underlined = t.draw("&A", r, DT_LEFT);
  EXPECT_EQ(underlined.top, one.top);
  EXPECT_GT(underlined.bottom, one.bottom);
  EXPECT_GT(t.draw("&A", r, DT_NOPREFIX).right, one.right);
  // Clipped to the rectangle: nothing below row 3 or right of column 5.
  const Rect clipped = t.draw("Wagon", Rect{0, 0, 5, 3}, DT_LEFT);
  EXPECT_LE(clipped.right, 5);
  EXPECT_LE(clipped.bottom, 3);
  EXPECT_GT(t.draw("Wagon", Rect{0, 0, 5, 3}, DT_NOCLIP).right, 5);
}

TEST(GfxText, OpaqueModeFillsTheTextCellAndCalcRectMeasures) {
  TextBench t;
  t.dc.set_bk_mode(BkMode::OPAQUE);
  t.dc.set_bk_color(Color::rgb(0, 0, 255));
  Rect r{2, 3, 100, 50};
  t.bmp->fill(0);
  EXPECT_EQ(t.dc.draw_text("Go", r, DT_LEFT), 14);
  const std::int32_t w = t.dc.text_extent("Go").x;
  for (std::int32_t y = 0; y < 60; ++y)
    for (std::int32_t x = 0; x < 120; ++x) {
      const bool inside = x >= 2 && x < 2 + w && y >= 3 && y < 17;
      const std::uint32_t p = t.bmp->pixel(x, y);
      if (inside) EXPECT_TRUE(p == 0x000000FFu || p == kInk) << x << "," << y;
      else EXPECT_EQ(p, 0u) << x << "," << y;
    }
  Rect calc{2, 3, 0, 0};
  EXPECT_EQ(t.dc.draw_text("Go\nGoGo", calc, DT_CALCRECT), 28);
  EXPECT_EQ(calc, (Rect{2, 3, 2 + t.dc.text_extent("GoGo").x, 31}));
}
