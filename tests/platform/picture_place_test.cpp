// The screen's picture in a window of another size: its place, and the
// picture pixel each window pixel stands for, its edges and the bands.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "platform/host/picture_place.hpp"

namespace {

using plat::PicturePlace;
using plat::Point;
using plat::Rect;

TEST(PicturePlace, ThePicturesEdgesOnTheWindowAreItsOwnEdgesAndTheBandsNoPixel) {
  struct CASE {
    const char* name;
    std::int32_t width, height;
    Rect place;
    std::vector<std::pair<Point, std::optional<Point>>> pixels;
  };
  using P = Point;
  const std::nullopt_t none = std::nullopt;
  const std::vector<CASE> cases{
      {"the same size", 1024, 768, {0, 0, 1024, 768}, {{P{0, 0}, P{0, 0}}, {P{1023, 767}, P{1023, 767}}, {P{1024, 5}, none}}},
      // Pillarboxed, shrunk: the last column is the picture's last.
      {"pillarboxed", 1200, 600, {200, 0, 1000, 600},
       {{P{199, 300}, none}, {P{200, 300}, P{0, 384}}, {P{999, 300}, P{1023, 384}}, {P{998, 300}, P{1022, 384}},
        {P{1000, 300}, none}, {P{600, 0}, P{512, 0}}, {P{600, 599}, P{512, 767}}, {P{1199, 599}, none}}},
      // Letterboxed, shrunk: the rows beside the picture are bands.
      {"letterboxed", 900, 800, {0, 62, 900, 737},
       {{P{450, 61}, none}, {P{450, 62}, P{512, 0}}, {P{450, 736}, P{512, 767}}, {P{450, 737}, none},
        {P{0, 400}, P{0, 385}}, {P{899, 400}, P{1023, 385}}}},
      // Grown: two window pixels show each picture pixel, the last two the last.
      {"twice as large", 2048, 1536, {0, 0, 2048, 1536},
       {{P{1, 1}, P{0, 0}}, {P{2, 3}, P{1, 1}}, {P{2046, 1534}, P{1023, 767}}, {P{2047, 1535}, P{1023, 767}}}},
      // Shrunk to less than half: the edges still reach the picture's.
      {"far smaller", 300, 225, {0, 0, 300, 225}, {{P{299, 224}, P{1023, 767}}, {P{0, 0}, P{0, 0}}}},
      {"no window", 0, 0, {}, {{P{0, 0}, none}}},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.name);
    const PicturePlace place(c.width, c.height, 1024, 768);
    EXPECT_EQ(place.on_window(), c.place);
    for (const auto& [window, pixel] : c.pixels) EXPECT_EQ(place.pixel_at(window), pixel) << window.x << "," << window.y;
  }
}

TEST(PicturePlace, APressInABandLandsBeyondThePictureOnTheSameScale) {
  const PicturePlace place(1200, 600, 1024, 768);
  EXPECT_EQ(place.nearest_place({100, 300}), (Point{-128, 384}));
  EXPECT_EQ(place.nearest_place({1100, 599}), (Point{1152, 767}));
}

}  // namespace
