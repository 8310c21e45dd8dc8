/*
 * Draws shapes into an in-memory grid of RGB pixels, stored row by row from the top, and saves it
 * as an uncompressed 24-bit BMP. The filled shapes all end in put, which clips to the image and
 * keeps drawn pixels from taking the key colour, the one that keyed blits leave out. Only the
 * constructor's fill and blit bypass that substitution, so key areas come from them. The colour
 * helpers at the end hold no state.
 */
#include "tools/art/image.hpp"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <stdexcept>

namespace qv7::art {

Image::Image(int width, int height, Rgb fill)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height, fill) {}

void Image::put(int x, int y, Rgb c) {
  if (!inside(x, y)) return;
  // A drawn pixel equal to the key would be skipped by a keyed blit and leave a hole, so it moves
  // to a near neighbour.
  if (c == key_colour) c = Rgb{254, 0, 254};
  pixels_[static_cast<std::size_t>(y) * width_ + x] = c;
}

void Image::blend(int x, int y, Rgb c, int alpha) {
  if (!inside(x, y) || alpha <= 0) return;
  if (alpha >= 255) {
    put(x, y, c);
    return;
  }
  Rgb& p = pixels_[static_cast<std::size_t>(y) * width_ + x];
  // Anti-aliased edges over the key colour would leave pink fringes, so they
  // are drawn solid or not at all there.
  if (p == key_colour) {
    if (alpha >= 128) put(x, y, c);
    return;
  }
  // Integer weighting, rounded down: 200 over 100 at alpha 128 gives (25600 + 12700) / 255 = 150.
  // The result goes through put because a mixture can also land on the key colour.
  Rgb out{static_cast<std::uint8_t>((c.r * alpha + p.r * (255 - alpha)) / 255),
          static_cast<std::uint8_t>((c.g * alpha + p.g * (255 - alpha)) / 255),
          static_cast<std::uint8_t>((c.b * alpha + p.b * (255 - alpha)) / 255)};
  put(x, y, out);
}

void Image::fill_rect(int x, int y, int w, int h, Rgb c) {
  // Clipping first keeps the loops short: x = -5 with w = 8 covers columns 0 to 2. A zero or
  // negative size draws nothing.
  int x0 = std::max(x, 0), y0 = std::max(y, 0);
  int x1 = std::min(x + w, width_), y1 = std::min(y + h, height_);
  for (int yy = y0; yy < y1; ++yy)
    for (int xx = x0; xx < x1; ++xx) put(xx, yy, c);
}

void Image::frame_rect(int x, int y, int w, int h, Rgb c, int t) {
  fill_rect(x, y, w, t, c);
  fill_rect(x, y + h - t, w, t, c);
  fill_rect(x, y, t, h, c);
  fill_rect(x + w - t, y, t, h, c);
}

// Each pass draws a one-pixel ring further in. Dark comes after light, so it owns the top right
// and bottom left corners.
void Image::bevel(int x, int y, int w, int h, Rgb light, Rgb dark, int t) {
  for (int i = 0; i < t; ++i) {
    fill_rect(x + i, y + i, w - 2 * i, 1, light);
    fill_rect(x + i, y + i, 1, h - 2 * i, light);
    fill_rect(x + i, y + h - 1 - i, w - 2 * i, 1, dark);
    fill_rect(x + w - 1 - i, y + i, 1, h - 2 * i, dark);
  }
}

void Image::gradient_rect(int x, int y, int w, int h, Rgb top, Rgb bottom) {
  for (int i = 0; i < h; ++i)
    fill_rect(x, y + i, w, 1, mix(top, bottom, h > 1 ? float(i) / float(h - 1) : 0.0f));
}

// Even-odd scanline fill: each row is sampled at its pixel centres, the edge crossings are sorted,
// and the spans between pairs are filled.
void Image::fill_polygon(const std::vector<Point>& pts, Rgb c) {
  if (pts.size() < 3) return;
  float miny = pts[0].y, maxy = pts[0].y;
  for (const auto& p : pts) miny = std::min(miny, p.y), maxy = std::max(maxy, p.y);
  int y0 = std::max(0, static_cast<int>(std::floor(miny)));
  int y1 = std::min(height_ - 1, static_cast<int>(std::ceil(maxy)));
  std::vector<float> xs;
  for (int y = y0; y <= y1; ++y) {
    float sy = y + 0.5f;
    xs.clear();
    for (std::size_t i = 0; i < pts.size(); ++i) {
      const Point& a = pts[i];
      const Point& b = pts[(i + 1) % pts.size()];
      // The half-open test counts a vertex shared by a rising and a falling neighbour once, and
      // horizontal edges never pass it, so b.y - a.y is not zero below.
      if ((a.y <= sy && b.y > sy) || (b.y <= sy && a.y > sy))
        xs.push_back(a.x + (sy - a.y) * (b.x - a.x) / (b.y - a.y));
    }
    std::sort(xs.begin(), xs.end());
    for (std::size_t i = 0; i + 1 < xs.size(); i += 2) {
      // A pixel is filled when its centre lies in the span: crossings at 2.0 and 5.0 fill columns
      // 2 to 4.
      int xa = static_cast<int>(std::ceil(xs[i] - 0.5f));
      int xb = static_cast<int>(std::floor(xs[i + 1] - 0.5f));
      for (int x = std::max(xa, 0); x <= std::min(xb, width_ - 1); ++x) put(x, y, c);
    }
  }
}

void Image::fill_ellipse(float cx, float cy, float rx, float ry, Rgb c) {
  if (rx <= 0 || ry <= 0) return;
  int y0 = static_cast<int>(std::floor(cy - ry)), y1 = static_cast<int>(std::ceil(cy + ry));
  int x0 = static_cast<int>(std::floor(cx - rx)), x1 = static_cast<int>(std::ceil(cx + rx));
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) {
      float dx = (x + 0.5f - cx) / rx, dy = (y + 0.5f - cy) / ry;
      if (dx * dx + dy * dy <= 1.0f) put(x, y, c);
    }
}

void Image::line(float x0, float y0, float x1, float y1, Rgb c, float w) {
  float dx = x1 - x0, dy = y1 - y0;
  float len = std::sqrt(dx * dx + dy * dy);
  // Too short to have a direction, so a dot of diameter w replaces the division by len.
  if (len < 1e-4f) {
    fill_ellipse(x0, y0, w / 2, w / 2, c);
    return;
  }
  float nx = -dy / len * w / 2, ny = dx / len * w / 2;
  fill_polygon({{x0 + nx, y0 + ny}, {x1 + nx, y1 + ny}, {x1 - nx, y1 - ny}, {x0 - nx, y0 - ny}}, c);
}

void Image::blit(const Image& src, int sx, int sy, int w, int h, int dx, int dy, bool keyed) {
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      if (!src.inside(sx + x, sy + y) || !inside(dx + x, dy + y)) continue;
      Rgb c = src.at(sx + x, sy + y);
      if (keyed && c == key_colour) continue;
      // Not put, which would turn copied key pixels into an ordinary colour. The bounds were
      // checked above.
      put_raw(dx + x, dy + y, c);
    }
}

void Image::flip_horizontal() {
  for (int y = 0; y < height_; ++y)
    std::reverse(pixels_.begin() + static_cast<std::ptrdiff_t>(y) * width_,
                 pixels_.begin() + static_cast<std::ptrdiff_t>(y + 1) * width_);
}

void Image::write_bmp(const std::string& path) const {
  // BMP rows are padded to a multiple of 4 bytes: a width of 5 needs 15 bytes and takes 16.
  const std::uint32_t row = (static_cast<std::uint32_t>(width_) * 3 + 3) & ~3u;
  const std::uint32_t data = row * static_cast<std::uint32_t>(height_);
  std::vector<std::uint8_t> out(54 + data, 0);
  auto u16 = [&](std::size_t at, std::uint32_t v) {
    out[at] = v & 0xff;
    out[at + 1] = (v >> 8) & 0xff;
  };
  auto u32 = [&](std::size_t at, std::uint32_t v) {
    u16(at, v & 0xffff);
    u16(at + 2, v >> 16);
  };
  out[0] = 'B';
  out[1] = 'M';
  u32(2, 54 + data);
  u32(10, 54);
  u32(14, 40);
  u32(18, static_cast<std::uint32_t>(width_));
  u32(22, static_cast<std::uint32_t>(height_));
  u16(26, 1);
  u16(28, 24);
  u32(34, data);
  u32(38, 2835);
  u32(42, 2835);
  for (int y = 0; y < height_; ++y) {
    // A positive height in the header means bottom-up rows, so row 0 is stored last.
    std::uint8_t* dst = out.data() + 54 + static_cast<std::size_t>(height_ - 1 - y) * row;
    const Rgb* src = pixels_.data() + static_cast<std::size_t>(y) * width_;
    for (int x = 0; x < width_; ++x) {
      dst[3 * x] = src[x].b;
      dst[3 * x + 1] = src[x].g;
      dst[3 * x + 2] = src[x].r;
    }
  }
  std::ofstream f(path, std::ios::binary | std::ios::trunc);
  if (!f) throw std::runtime_error("cannot write " + path);
  f.write(reinterpret_cast<const char*>(out.data()), static_cast<std::streamsize>(out.size()));
  if (!f) throw std::runtime_error("cannot write " + path);
}

Rgb mix(Rgb a, Rgb b, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  // Rounds to nearest, so t = 0 and t = 1 return a and b exactly.
  auto m = [t](int x, int y) { return static_cast<std::uint8_t>(std::lround(x + (y - x) * t)); };
  return Rgb{m(a.r, b.r), m(a.g, b.g), m(a.b, b.b)};
}

Rgb lighter(Rgb c, float t) { return mix(c, Rgb{255, 255, 255}, t); }
Rgb darker(Rgb c, float t) { return mix(c, Rgb{0, 0, 0}, t); }

// Hash of position and seed with wrapping unsigned arithmetic: equal inputs repeat the same value.
// The low 24 bits fit a float exactly, so the result stays below 1.
float noise(std::uint32_t x, std::uint32_t y, std::uint32_t seed) {
  std::uint32_t h = x * 374761393u + y * 668265263u + seed * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  h ^= h >> 16;
  return static_cast<float>(h & 0xffffff) / 16777216.0f;
}

}  // namespace qv7::art
