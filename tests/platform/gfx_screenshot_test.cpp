/*
 * Saves part of a small bitmap as a PNG, decodes it with libpng to compare the bytes, and checks
 * that a path in a missing folder gives false.
 */
#include <gtest/gtest.h>

#include <png.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/gfx/bitmap.hpp"
#include "platform/gfx/screenshot.hpp"

using namespace plat;

TEST(GfxScreenshot, WritesThePixelsAsRgbPng) {
  auto b = Bitmap::make(3, 2);
  const std::uint32_t px[] = {0x00FF0000, 0x0000FF00, 0x000000FF, 0x00010203, 0x00FFFFFF, 0};
  std::copy(std::begin(px), std::end(px), b->pixels());
  const std::string path = "/tmp/qv7_shot_" + std::to_string(getpid()) + ".png";
  // Right and bottom are exclusive: columns 1 and 2 of both rows remain, so green, blue, white,
  // black.
  ASSERT_TRUE(Screenshot::save_png(*b, Rect{1, 0, 3, 2}, path));

  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  ASSERT_TRUE(png_image_begin_read_from_file(&image, path.c_str()));
  image.format = PNG_FORMAT_RGB;
  // The size macro reads the format, so that is set first: 2 x 2 pixels at 3 bytes make 12.
  std::vector<png_byte> data(PNG_IMAGE_SIZE(image));
  ASSERT_TRUE(png_image_finish_read(&image, nullptr, data.data(), 0, nullptr));
  EXPECT_EQ(image.width, 2u);
  EXPECT_EQ(image.height, 2u);
  EXPECT_EQ(data, (std::vector<png_byte>{0, 255, 0, 0, 0, 255, 255, 255, 255, 0, 0, 0}));
  std::remove(path.c_str());
  EXPECT_FALSE(Screenshot::save_png(*b, "/nonexistent-folder/x.png"));
}
