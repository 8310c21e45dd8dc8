// BMP files through Bitmap::load_bmp and open_bmp: pictures come with campaigns, so a
// header that claims more than the file holds, or a picture far too big,
// reads as Void before anything is allocated for it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <thread>
#include <stdexcept>
#include <utility>
#include <vector>

#include "platform/gfx/bitmap.hpp"
#include "tests/support/little_endian.hpp"
#include "tests/support/random_damage.hpp"

namespace {

namespace fs = std::filesystem;
using plat::Bitmap;

using qv7::test::put16;
using qv7::test::put32;

// An uncoded BMP of 1 bit (black and white palette) or 24 bits per pixel
// whose header claims width x height and whose file holds `rows` rows, the
// bottom row's first byte 0xFF and the rest 0.
std::string bmp_bytes(std::int32_t width, std::int32_t height, std::uint16_t depth, std::int32_t rows) {
  const std::uint32_t palette = depth == 1 ? 8 : 0;
  const std::uint32_t row_bytes = (static_cast<std::uint32_t>(width) * depth + 31) / 32 * 4;
  std::string s = "BM";
  put32(s, 54 + palette + row_bytes * rows);
  put32(s, 0);
  put32(s, 54 + palette);
  put32(s, 40);
  put32(s, static_cast<std::uint32_t>(width));
  put32(s, static_cast<std::uint32_t>(height));
  put16(s, 1);
  put16(s, depth);
  for (int field = 0; field < 6; ++field) put32(s, field == 4 && depth == 1 ? 2 : 0);
  if (depth == 1) s += std::string("\0\0\0\0\xff\xff\xff\0", 8);
  for (std::int32_t row = 0; row < rows; ++row) {
    s.push_back(row == 0 ? '\xff' : '\0');
    s.append(row_bytes - 1, '\0');
  }
  return s;
}

// An uncoded 24-bit BMP of seeded random pixels, rows top first when the
// height is negative.
std::string random_bmp_bytes(std::int32_t width, std::int32_t height, std::mt19937& random) {
  const std::uint32_t rows = static_cast<std::uint32_t>(height < 0 ? -height : height);
  const std::uint32_t row_bytes = (static_cast<std::uint32_t>(width) * 24 + 31) / 32 * 4;
  std::string s = "BM";
  put32(s, 54 + row_bytes * rows);
  put32(s, 0);
  put32(s, 54);
  put32(s, 40);
  put32(s, static_cast<std::uint32_t>(width));
  put32(s, static_cast<std::uint32_t>(height));
  put16(s, 1);
  put16(s, 24);
  for (int field = 0; field < 6; ++field) put32(s, 0);
  for (std::uint32_t i = 0; i < row_bytes * rows; ++i) s.push_back(static_cast<char>(random() & 0xFF));
  return s;
}

struct BitmapFile : ::testing::Test {
  fs::path path = fs::temp_directory_path() / ("qv7_bitmap_" + std::to_string(::getpid()) + ".bmp");
  void TearDown() override { fs::remove(path); }
  std::shared_ptr<Bitmap> load(const std::string& bytes) {
    fs::remove(path);  // a new file each time: rewriting one in place waits for the disk
    std::ofstream(path, std::ios::binary) << bytes;
    return Bitmap::load_bmp(path.string());
  }
};

TEST_F(BitmapFile, HeaderMustFitTheFileAndTheCaps) {
  auto good = load(bmp_bytes(16, 3, 1, 3));
  ASSERT_TRUE(good);
  EXPECT_EQ(good->width(), 16);
  EXPECT_EQ(good->height(), 3);
  EXPECT_EQ(good->pixel(7, 2), 0x00FFFFFFu);  // the bottom row comes first in the file
  EXPECT_EQ(good->pixel(8, 2), 0u);
  // 24 bits: blue is the first byte; rows run bottom up unless the height is
  // negative.
  const auto bottom_up = load(bmp_bytes(5, 4, 24, 4));
  ASSERT_TRUE(bottom_up);
  EXPECT_EQ(bottom_up->pixel(0, 3), 0x000000FFu);
  EXPECT_EQ(bottom_up->pixel(0, 0), 0u);
  const auto top_down = load(bmp_bytes(5, -4, 24, 4));
  ASSERT_TRUE(top_down);
  EXPECT_EQ(top_down->height(), 4);
  EXPECT_EQ(top_down->pixel(0, 0), 0x000000FFu);
  EXPECT_EQ(top_down->pixel(0, 3), 0u);

  const struct {
    const char* what;
    std::string bytes;
  } cases[] = {
      // The decoder allocated what the header claimed: 18 GB.
      {"16 x 150,994,941 in 74 bytes", bmp_bytes(16, 150994941, 1, 3)},
      {"cut after a height of 2,147,483,304", bmp_bytes(16, 2147483304, 1, 0).substr(0, 29)},
      {"a row short", bmp_bytes(16, 4, 24, 3)},
      {"no columns", bmp_bytes(0, 3, 24, 0)},
  };
  ASSERT_EQ(cases[0].bytes.size(), 74u);
  for (const auto& c : cases) EXPECT_FALSE(load(c.bytes)) << c.what;
}

// Seeded random damage of a 1-bit and a 24-bit picture: Void or a picture
// within the caps; the sanitizers watch the decoding.
TEST_F(BitmapFile, RandomDamageReadsAsVoidOrAPicture) {
  std::mt19937 random(1942);
  for (const std::string& good : {bmp_bytes(16, 3, 1, 3), bmp_bytes(5, 4, 24, 4)}) {
    for (int round = 0; round < 1000; ++round) {
      if (auto picture = load(qv7::test::randomly_damaged(good, random))) {
        EXPECT_GE(picture->width(), 1);
        EXPECT_GE(picture->height(), 1);
        EXPECT_LE(std::int64_t{picture->width()} * picture->height(), std::int64_t{1} << 26);
      }
    }
  }
}

// A picture loaded again is shared with the first load until either writes
// (also when the unused kept pictures go): a write stays in its own bitmap,
// and a file rewritten with other bytes loads its new picture.
TEST_F(BitmapFile, LoadsAgainShareUntilWrittenAndFollowTheFile) {
  const std::string bytes = bmp_bytes(16, 3, 1, 3);
  auto first = load(bytes);
  auto second = Bitmap::load_bmp(path.string());
  ASSERT_TRUE(first && second);
  EXPECT_EQ(std::as_const(*first).pixels(), std::as_const(*second).pixels());
  // Letting go of the unused kept pictures keeps one that bitmaps share.
  Bitmap::drop_unused_kept_pictures();
  EXPECT_EQ(std::as_const(*Bitmap::load_bmp(path.string())).pixels(), std::as_const(*first).pixels());
  first->put_pixel(0, 0, 0x00123456u);
  EXPECT_EQ(second->pixel(0, 0), 0u);
  EXPECT_EQ(Bitmap::load_bmp(path.string())->pixel(0, 0), 0u);
  second->fill(0x00ABCDEFu);
  EXPECT_EQ(Bitmap::load_bmp(path.string())->pixel(7, 2), 0x00FFFFFFu);

  std::string changed = bytes;
  changed[changed.size() - 4] = '\x80';  // the first pixel of the top row
  EXPECT_EQ(load(changed)->pixel(0, 0), 0x00FFFFFFu);
  EXPECT_EQ(load(bytes)->pixel(0, 0), 0u);
}

// A file left alone for a while is known by its identity, and a load again
// shares its pixels without reading; rewritten, it loads its new picture.
TEST_F(BitmapFile, ASettledFileLoadsAgainFromItsIdentityUntilRewritten) {
  const std::string bytes = bmp_bytes(16, 3, 1, 3);
  std::ofstream(path, std::ios::binary) << bytes;
  std::this_thread::sleep_for(std::chrono::milliseconds(2100));
  const auto first = Bitmap::load_bmp(path.string());
  const auto second = Bitmap::load_bmp(path.string());
  ASSERT_TRUE(first && second);
  EXPECT_EQ(std::as_const(*first).pixels(), std::as_const(*second).pixels());

  std::string changed = bytes;
  changed[changed.size() - 4] = '\x80';  // the first pixel of the top row
  std::ofstream(path, std::ios::binary | std::ios::trunc) << changed;
  EXPECT_EQ(Bitmap::load_bmp(path.string())->pixel(0, 0), 0x00FFFFFFu);
}

// A picture opened reads as the same picture loaded: Void for the same
// files, else the same size, top-left pixel and pixels, read at the first
// look. Seeded random damage of the 24-bit form, which is opened without
// reading, is part of the table. A file gone before the first look throws.
TEST_F(BitmapFile, OpenedPicturesReadAsLoadedOnes) {
  std::mt19937 random(1944);
  std::vector<std::string> files = {bmp_bytes(16, 3, 1, 3), bmp_bytes(5, 4, 24, 4), bmp_bytes(5, -4, 24, 4),
                                    bmp_bytes(16, 4, 24, 3), bmp_bytes(0, 3, 24, 0)};
  for (int round = 0; round < 300; ++round) files.push_back(qv7::test::randomly_damaged(files[1], random));
  for (std::size_t i = 0; i < files.size(); ++i) {
    const auto loaded = load(files[i]);
    const auto opened = Bitmap::open_bmp(path.string());
    ASSERT_EQ(!loaded, !opened) << "file " << i;
    if (!loaded) continue;
    ASSERT_EQ(opened->width(), loaded->width()) << "file " << i;
    ASSERT_EQ(opened->height(), loaded->height()) << "file " << i;
    EXPECT_EQ(opened->top_left_pixel(), loaded->pixel(0, 0)) << "file " << i;
    for (std::int32_t y = 0; y < loaded->height(); ++y)
      for (std::int32_t x = 0; x < loaded->width(); ++x)
        ASSERT_EQ(opened->pixel(x, y), loaded->pixel(x, y)) << "file " << i << " at " << x << "," << y;
  }
  fs::remove(path);
  std::ofstream(path, std::ios::binary) << bmp_bytes(7, 2, 24, 2);
  const auto opened = Bitmap::open_bmp(path.string());
  ASSERT_TRUE(opened);
  fs::remove(path);
  EXPECT_THROW(opened->pixel(0, 0), std::runtime_error);
}

// An opened picture read a part at a time: each part prepared reads as the
// loaded picture there, whichever blocks were decoded before, in either row
// order, kept in rows or in columns (parts within one column, and parts
// across columns, the last column narrower); a write afterwards takes the
// whole picture.
TEST_F(BitmapFile, PreparedPartsReadAsTheLoadedPicture) {
  std::mt19937 random(1939);
  for (const std::int32_t column_width : {0, 128, 77})
    for (const std::int32_t height : {37, -37}) {
      const auto loaded = load(random_bmp_bytes(2100, height, random));
      ASSERT_TRUE(loaded);
      const auto opened = Bitmap::open_bmp(path.string(), column_width);
      ASSERT_TRUE(opened);
      EXPECT_EQ(opened->top_left_pixel(), loaded->pixel(0, 0));
      const auto pick = [&](std::int32_t n) { return static_cast<std::int32_t>(random() % static_cast<unsigned>(n)); };
      for (int round = 0; round < 60; ++round) {
        const std::int32_t left = pick(2100);
        std::int32_t right = left + 1 + pick(2100 - left);
        if (column_width > 0 && round % 2 == 0) {
          // Within the column of left.
          const std::int32_t column_end = std::min(2100, (left / column_width + 1) * column_width);
          right = left + 1 + pick(column_end - left);
        }
        const std::int32_t top = pick(37);
        const plat::Rect part{left, top, right, top + 1 + pick(37 - top)};
        const Bitmap::View pixels = opened->prepared(part);
        for (std::int32_t y = part.top; y < part.bottom; ++y)
          for (std::int32_t x = part.left; x < part.right; ++x)
            ASSERT_EQ(pixels.first[static_cast<std::size_t>(y - part.top) * pixels.stride + (x - part.left)],
                      loaded->pixel(x, y))
                << "columns " << column_width << ", height " << height << ", round " << round << " at " << x << ","
                << y;
      }
      opened->put_pixel(5, 5, 0x123456u);
      for (std::int32_t y = 0; y < 37; ++y)
        for (std::int32_t x = 0; x < 2100; ++x)
          ASSERT_EQ(opened->pixel(x, y), x == 5 && y == 5 ? 0x123456u : loaded->pixel(x, y)) << x << "," << y;
    }
}

// A settled sheet opened through one link to its folder and then through
// another (program-folder copies link to the sheets) reads through the link
// that is still there, also when the first is gone before the first look.
TEST_F(BitmapFile, ASettledSheetOpenedAgainReadsThroughItsNewPath) {
  const fs::path top = fs::temp_directory_path() / ("qv7_sheets_" + std::to_string(::getpid()));
  fs::create_directories(top / "sheets");
  std::mt19937 random(1940);
  const std::string bytes = random_bmp_bytes(40, 6, random);
  std::ofstream(top / "sheets" / "sheet.bmp", std::ios::binary) << bytes;
  const auto loaded = load(bytes);
  std::this_thread::sleep_for(std::chrono::milliseconds(2100));
  fs::create_directory_symlink(top / "sheets", top / "first");
  fs::create_directory_symlink(top / "sheets", top / "second");
  const auto first = Bitmap::open_bmp((top / "first" / "sheet.bmp").string());
  fs::remove(top / "first");
  const auto second = Bitmap::open_bmp((top / "second" / "sheet.bmp").string());
  ASSERT_TRUE(first && second);
  EXPECT_EQ(second->pixel(39, 5), loaded->pixel(39, 5));
  EXPECT_EQ(first->pixel(0, 0), loaded->pixel(0, 0));
  fs::remove_all(top);
}

}  // namespace
