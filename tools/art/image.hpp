#pragma once
// A plain 24-bit picture with the few drawing operations the support-file
// generators need. Pixels are stored row by row from the top.
#include <cstdint>
#include <string>
#include <vector>

namespace qv7::art {

struct Rgb {
  std::uint8_t r = 0, g = 0, b = 0;
  bool operator==(const Rgb&) const = default;
};

// Transparent colour of every keyed sheet; no drawn picture may use it.
inline constexpr Rgb key_colour{255, 0, 255};

struct Point {
  float x = 0, y = 0;
};

class Image {
 public:
  Image() = default;
  Image(int width, int height, Rgb fill = key_colour);

  int width() const { return width_; }
  int height() const { return height_; }
  bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

  Rgb at(int x, int y) const { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }
  // Sets a picture pixel; the key colour is nudged so it never appears inside a picture.
  void put(int x, int y, Rgb c);
  // Blends c over the pixel with coverage alpha (0..255).
  void blend(int x, int y, Rgb c, int alpha);
  // Writes a pixel without the key guard (backgrounds of keyed sheets).
  void put_raw(int x, int y, Rgb c) {
    if (inside(x, y)) pixels_[static_cast<std::size_t>(y) * width_ + x] = c;
  }

  void fill_rect(int x, int y, int w, int h, Rgb c);
  void frame_rect(int x, int y, int w, int h, Rgb c, int thickness = 1);
  // Raised (or sunken) 3-D frame in the classic two-tone style.
  void bevel(int x, int y, int w, int h, Rgb light, Rgb dark, int thickness = 2);
  void gradient_rect(int x, int y, int w, int h, Rgb top, Rgb bottom);
  // Fills a polygon by the even-odd rule with pixel-centre sampling.
  void fill_polygon(const std::vector<Point>& points, Rgb c);
  void fill_ellipse(float cx, float cy, float rx, float ry, Rgb c);
  void line(float x0, float y0, float x1, float y1, Rgb c, float width = 1.0f);
  // Copies a region; with keyed, source pixels of the key colour are skipped.
  void blit(const Image& src, int sx, int sy, int w, int h, int dx, int dy, bool keyed = false);
  void flip_horizontal();

  const std::vector<Rgb>& pixels() const { return pixels_; }
  std::vector<Rgb>& pixels() { return pixels_; }

  // 24-bit uncompressed Windows bitmap, rows bottom-up padded to 4 bytes.
  void write_bmp(const std::string& path) const;

 private:
  int width_ = 0, height_ = 0;
  std::vector<Rgb> pixels_;
};

Rgb mix(Rgb a, Rgb b, float t);
Rgb lighter(Rgb c, float t);  // towards white
Rgb darker(Rgb c, float t);   // towards black
// Deterministic hash noise in [0, 1) for texture.
float noise(std::uint32_t x, std::uint32_t y, std::uint32_t seed);

}  // namespace qv7::art
