/*
 * Paints the map's sprite sheets and writes them as BMP files: ground, national tints, outlines,
 * borders, weather edges, storms, explosions, rivers, terrain and resources. Nearly everything is
 * placed by one geometry: a side number running clockwise from the north corner, a position from 0
 * to 1 along that side, and a fraction towards the tile's centre. Land masks are computed once and
 * shared by the ground and national sheets, while the other painters need nothing from each other.
 * Sheet cells count from 1, and a sheet with several blocks finds its cell as block times block
 * size plus picture number.
 */
#include "tools/art/map_painter.hpp"

#include <array>
#include <cmath>
#include <vector>

#include "tools/art/palette.hpp"
#include "tools/art/sprite_sheet.hpp"
#include "tools/catalogue/resource_catalogue.hpp"
#include "tools/catalogue/tile_catalogue.hpp"

namespace qv7::art {

namespace {

constexpr int tw = 128, th = 64;  // tile cell
constexpr int resource_h = 77;    // resource cells stand 13 px above the tile

// The diamond of a tile cell: row y covers x = 63 - 2y' .. 64 + 2y'.
bool in_diamond(int x, int y) {
  if (y < 0 || y >= th) return false;
  // The lower half mirrors the upper one. Row 0 covers only x 63 and 64, rows 31 and 32 cover 1 to
  // 126, so columns 0 and 127 are never part of a tile.
  int yp = y < 32 ? y : 63 - y;
  return x >= 63 - 2 * yp && x <= 64 + 2 * yp;
}

// Corners of the diamond in cell coordinates (N, E, S, W), and its centre.
constexpr Point corner_point[4] = {{64, 0.5f}, {127.5f, 32}, {64, 63.5f}, {0.5f, 32}};
constexpr Point centre{64, 32};

// Side s starts at corner s and ends at the next corner clockwise, with t running from 0 to 1
// between them. The middle of side 0, t = 0.5, is (95.75, 16.25).
Point along(int side, float t) {  // side 0 NE (N->E), 1 SE, 2 SW, 3 NW
  Point a = corner_point[side], b = corner_point[(side + 1) % 4];
  return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}
// A fraction of 0 leaves the point where it is and 1 moves it to the centre.
Point inward(Point p, float f) { return {p.x + (centre.x - p.x) * f, p.y + (centre.y - p.y) * f}; }

// Stretch of its side covered by a flag: whole-side flags the whole side,
// even part flags the quarter at their corner, odd ones the half.
struct Stretch {
  int side;
  float t0, t1;
};
// Flags 0-15 come four to a side and 16-19 stand for the whole sides. Flag 7 gives side 1 and
// position 3, the half from 0.5 to 1 that ends at the south corner; flag 14 gives side 3 and
// position 2, its last quarter.
Stretch stretch_of(int flag) {
  if (flag >= 16) return {flag - 16, 0, 1};
  int side = flag / 4, pos = flag % 4;
  switch (pos) {
    case 0: return {side, 0.0f, 0.25f};
    case 1: return {side, 0.0f, 0.5f};
    case 2: return {side, 0.75f, 1.0f};
    default: return {side, 0.5f, 1.0f};
  }
}

// A band along a stretch of side, reaching a fraction depth towards the centre.
void band(Image& img, int ox, int oy, Stretch s, float depth, Rgb c) {
  std::vector<Point> poly;
  const int steps = 8;
  for (int i = 0; i <= steps; ++i) {
    Point p = along(s.side, s.t0 + (s.t1 - s.t0) * i / steps);
    poly.push_back({p.x + ox, p.y + oy});
  }
  // The inner edge is walked backwards so that the 18 points go once round the band; walking it
  // forwards would make the polygon cross itself.
  for (int i = steps; i >= 0; --i) {
    Point p = inward(along(s.side, s.t0 + (s.t1 - s.t0) * i / steps), depth);
    poly.push_back({p.x + ox, p.y + oy});
  }
  img.fill_polygon(poly, c);
}

// Draws the stretch as 24 short lines, slightly inside the rim. A dash of 2 draws pieces 0 and 1,
// skips 2 and 3, and so on; a dash of 0 means a solid line and also keeps the division below from
// running.
void edge_line(Image& img, int ox, int oy, Stretch s, Rgb c, float width, int dash = 0) {
  const int steps = 24;
  for (int i = 0; i < steps; ++i) {
    if (dash && (i / dash) % 2 == 1) continue;
    Point a = inward(along(s.side, s.t0 + (s.t1 - s.t0) * i / steps), 0.04f);
    Point b = inward(along(s.side, s.t0 + (s.t1 - s.t0) * (i + 1) / steps), 0.04f);
    img.line(a.x + ox, a.y + oy, b.x + ox, b.y + oy, c, width);
  }
}

// Land mask of a tile picture: 1 where land. The coast follows the side
// flags, smoothed round the rim so coasts bend instead of stepping.
using Mask = std::array<std::uint8_t, tw * th>;

// Returns a row-major mask with 0 for sea and everything outside the diamond, 1 for inland and 2
// for shore. An edge id of 0 is open sea. The seed only shifts the coast's wobble, so equal
// arguments give equal masks.
Mask land_mask(std::uint32_t edge_id, int seed) {
  Mask m{};
  if (edge_id == 0) return m;
  // Positions 2 and 3 of each side are swapped to put the 16 quarters in clockwise order. The
  // quarter from 0.5 to 0.75 is covered only by the half flag, bit 3, while the last quarter has
  // its own flag, bit 2.
  static constexpr int order[16] = {0, 1, 3, 2, 4, 5, 7, 6, 8, 9, 11, 10, 12, 13, 15, 14};
  float seg[16];
  for (int j = 0; j < 16; ++j) seg[j] = (edge_id >> order[j]) & 1u ? 1.0f : 0.0f;
  for (int y = 0; y < th; ++y)
    for (int x = 0; x < tw; ++x) {
      if (!in_diamond(x, y)) continue;
      // Scaled this way, the sum of the absolute values is near 0 at the centre and just under 1
      // at the rim (63.5 / 64), so r tells how far out a pixel lies in the diamond's own shape.
      float u = (x + 0.5f - 64) / 64, v = (y + 0.5f - 32) / 32;
      float r = std::fabs(u) + std::fabs(v);
      float t = 0;
      int side;
      if (r < 1e-5f) r = 1e-5f;
      // The signs of u and v pick the side, and t grows clockwise along it as in along(). Pixel
      // (95, 16) has u about 0.49 and v about -0.48, which gives side 0, t about 0.5 and a rim
      // position near 2.
      if (u >= 0 && v < 0) side = 0, t = u / r;
      else if (u >= 0) side = 1, t = v / r;
      else if (v >= 0) side = 2, t = -u / r;
      else side = 3, t = -v / r;
      float pos = side * 4 + t * 4;  // rim position in quarters, 0..16
      float cover = 0, weight = 0;
      for (int j = 0; j < 16; ++j) {
        float d = std::fabs(pos - (j + 0.5f));
        // The rim is a ring, so the shorter way round counts: from position 0.2 to the middle of
        // quarter 15 it is 0.7, not 15.3. Without this the coast would break at the north corner.
        d = std::fmin(d, 16 - d);
        // Quarters fade out linearly up to 1.2 away. The nearest quarter's middle is at most 0.5
        // away, so the weight is at least 0.7 and the division below is never by zero.
        float k = std::fmax(0.0f, 1.2f - d);
        cover += k * seg[j];
        weight += k;
      }
      cover /= weight;
      float wobble = 0.07f * std::sin(pos * 2.3f + seed * 1.7f) + 0.04f * std::sin(pos * 5.1f + seed);
      // Land grows inwards from the rim as cover rises: at 0 no pixel qualifies, at 0.5 land
      // starts where r passes 0.4, and at 1 the whole tile is land. The wobble is left out near
      // both extremes so that full land and full sea stay unbroken.
      bool land = r > 1.0f - 1.2f * cover + (cover > 0.02f && cover < 0.98f ? wobble : 0.0f);
      m[y * tw + x] = land ? 1 : 0;
    }
  // Land within two pixels of the sea is shore (value 2).
  Mask out = m;
  for (int y = 0; y < th; ++y)
    for (int x = 0; x < tw; ++x) {
      if (!m[y * tw + x]) continue;
      for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx)
          if (in_diamond(x + dx, y + dy) && !m[(y + dy) * tw + x + dx]) out[y * tw + x] = 2;
    }
  return out;
}

struct Weather {
  Rgb land, land_dark, sea, sea_light, beach;
};
// Blocks of the tile sheet: clear, snow, desert, mud, frozen winter (ice).
const Weather tile_weather[5] = {
    {{104, 150, 72}, {78, 122, 54}, {46, 92, 160}, {84, 130, 196}, {198, 188, 134}},
    {{232, 236, 242}, {200, 208, 220}, {50, 90, 148}, {90, 128, 182}, {214, 218, 226}},
    {{220, 194, 128}, {196, 164, 100}, {48, 100, 164}, {88, 140, 200}, {238, 216, 162}},
    {{130, 106, 66}, {104, 82, 48}, {58, 88, 128}, {92, 120, 156}, {150, 128, 92}},
    {{238, 242, 250}, {210, 218, 232}, {192, 216, 236}, {226, 238, 248}, {214, 226, 238}},
};

// Fills one diamond from its mask. The fine noise depends on the place in the sheet and on the
// block, while the coarse patches depend on the tile index alone and so fall in the same places
// under every weather.
void draw_tile(Image& img, int ox, int oy, const Mask& mask, const Weather& w, int index, int block) {
  for (int y = 0; y < th; ++y)
    for (int x = 0; x < tw; ++x) {
      if (!in_diamond(x, y)) continue;
      bool land = mask[y * tw + x] != 0;
      bool shore = mask[y * tw + x] == 2;
      float n = noise(x + ox, y + oy, 11 + block);
      Rgb c;
      if (shore) c = mix(w.beach, w.land_dark, n * 0.25f);
      else if (land) {
        float coarse = noise((x + 7 * index) / 6, y / 4, 3);
        c = mix(w.land, w.land_dark, coarse * 0.6f + n * 0.2f);
      } else {
        // Sea: short wave strokes on a slightly varied blue.
        bool wave = ((x + 3 * (y / 6) + index * 13) % 23 < 5) && (y % 6 == 2);
        c = wave ? w.sea_light : mix(w.sea, darker(w.sea, 0.2f), n * 0.3f);
      }
      img.put(ox + x, oy + y, c);
    }
}

void write(const SpriteSheet& s, const std::string& folder, const std::string& name) {
  s.image().write_bmp(folder + "/" + name);
}

void write_light(const SpriteSheet& s, const std::string& folder, const std::string& name) {
  lightened(s.image(), 0.45f).write_bmp(folder + "/" + name);
}

// ---- ground tiles -------------------------------------------------------

void paint_tiles(const std::string& folder, const std::vector<Mask>& masks) {
  // Each block has 80 cells, so tile 1 of the second block is cell 81. A tile count above 80 would
  // run into the next block.
  SpriteSheet tiles(tw, th, 20, 20);  // 5 blocks of 80
  for (int block = 0; block < 5; ++block)
    for (int i = 1; i <= catalogue::tile_count; ++i) {
      int cell = block * 80 + i;
      draw_tile(tiles.image(), tiles.x(cell), tiles.y(cell), masks[i], tile_weather[block], i, block);
    }
  write(tiles, folder, "tile_sprites.bmp");
  write_light(tiles, folder, "light_tile_sprites.bmp");

  // National tint: the land of tiles 1-72 in the controller's colour.
  SpriteSheet national(tw, th, 72, country_count);
  for (int country = 1; country <= country_count; ++country) {
    Rgb base = country_colour(country);
    for (int i = 1; i <= catalogue::land_tile_count; ++i) {
      // Every country has a run of 72 cells: tile 1 of country 2 is cell 73. The land tile count
      // must stay within 72.
      int cell = i + 72 * (country - 1);
      int ox = national.x(cell), oy = national.y(cell);
      const Mask& m = masks[i];
      for (int y = 0; y < th; ++y)
        for (int x = 0; x < tw; ++x) {
          // Sea pixels keep the sheet's background, so the tint covers land and shore only.
          if (!m[y * tw + x]) continue;
          bool shore = m[y * tw + x] == 2;
          // The country is not part of the noise, so a tile has the same grain in every national
          // colour.
          float n = noise(x / 3, y / 2, 5 + i);
          national.image().put(ox + x, oy + y, shore ? darker(base, 0.35f) : mix(base, darker(base, 0.15f), n));
        }
    }
  }
  write(national, folder, "national_tile_sprites.bmp");

  SpriteSheet mini(4, 2, 46, 1);
  for (int c = 1; c <= country_count; ++c) mini.image().fill_rect(mini.x(c), 0, 4, 2, country_colour(c));
  // Cell 46 is the sea, in the same blue as the clear-weather tiles. Countries must stay below 46,
  // or this fill would replace one of them.
  mini.image().fill_rect(mini.x(46), 0, 4, 2, Rgb{46, 92, 160});
  // The mini map's cell 1 is drawn opaque, but keep the sheet's corner keyed
  // like every other sheet so a keyed blit would still work.
  mini.image().put_raw(0, 0, key_colour);
  write(mini, folder, "mini_tile_sprites.bmp");
}

// ---- outlines, filled tile, selection ------------------------------------

void diamond_outline(Image& img, int ox, int oy, Rgb c, float width) {
  for (int s = 0; s < 4; ++s) {
    Point a = inward(corner_point[s], width / 64), b = inward(corner_point[(s + 1) % 4], width / 64);
    img.line(a.x + ox, a.y + oy, b.x + ox, b.y + oy, c, width);
  }
}

void paint_outlines(const std::string& folder) {
  Image outline(tw, th);
  diamond_outline(outline, 0, 0, Rgb{40, 40, 40}, 1.0f);
  outline.write_bmp(folder + "/tile_outline.bmp");
  Image yellow(tw, th);
  diamond_outline(yellow, 0, 0, Rgb{255, 230, 0}, 2.0f);
  yellow.write_bmp(folder + "/yellow_tile_outline.bmp");
  // The colours are reversed here: white outside the tile and black inside it.
  Image filled(tw, th, Rgb{255, 255, 255});
  for (int y = 0; y < th; ++y)
    for (int x = 0; x < tw; ++x)
      if (in_diamond(x, y)) filled.put(x, y, Rgb{0, 0, 0});
  filled.write_bmp(folder + "/filled_tile.bmp");

  SpriteSheet sel(tw, th, 5, 1);
  const Rgb colours[5] = {{255, 230, 40}, {80, 230, 80}, {70, 220, 240}, {240, 40, 30}, {255, 150, 30}};
  // Cells 1-3 are diamonds with a thin darker line nearer the rim; cells 4 and 5 are target
  // cursors.
  for (int k = 1; k <= 5; ++k) {
    int ox = sel.x(k), oy = sel.y(k);
    if (k <= 3) {
      diamond_outline(sel.image(), ox, oy, colours[k - 1], 3.0f);
      diamond_outline(sel.image(), ox, oy, darker(colours[k - 1], 0.5f), 1.0f);
    } else {
      // Target cursor: ring and cross hairs over the tile centre.
      Image& im = sel.image();
      for (int a = 0; a < 64; ++a) {
        float t0 = a * 6.2831853f / 64, t1 = (a + 1) * 6.2831853f / 64;
        im.line(ox + 64 + 30 * std::cos(t0), oy + 32 + 16 * std::sin(t0), ox + 64 + 30 * std::cos(t1),
                oy + 32 + 16 * std::sin(t1), colours[k - 1], 2.5f);
      }
      // The hairs stop 12 pixels from the centre sideways and 6 pixels above and below, the tile's
      // own two-to-one proportion, which leaves the middle open.
      im.line(ox + 24, oy + 32, ox + 52, oy + 32, colours[k - 1], 2.5f);
      im.line(ox + 76, oy + 32, ox + 104, oy + 32, colours[k - 1], 2.5f);
      im.line(ox + 64, oy + 10, ox + 64, oy + 26, colours[k - 1], 2.5f);
      im.line(ox + 64, oy + 38, ox + 64, oy + 54, colours[k - 1], 2.5f);
    }
  }
  write(sel, folder, "selection_sprites.bmp");
}

// ---- borders and weather edges --------------------------------------------

void paint_borders(const std::string& folder) {
  // Piece k (1-10): odd on the north-east side, even on the south-east side.
  static constexpr int piece_flag[11] = {0, 16, 17, 1, 7, 0, 6, 3, 5, 2, 4};
  SpriteSheet borders(tw, th, 10, 4);
  const Rgb style_colour[4] = {{150, 20, 20}, {20, 20, 20}, {250, 250, 250}, {250, 210, 20}};
  for (int style = 0; style < 4; ++style)
    for (int k = 1; k <= 10; ++k) {
      int cell = style * 10 + k;
      Stretch s = stretch_of(piece_flag[k]);
      int ox = borders.x(cell), oy = borders.y(cell);
      Image& im = borders.image();
      switch (style) {
        case 0: edge_line(im, ox, oy, s, style_colour[0], 2.5f); break;
        case 1: edge_line(im, ox, oy, s, style_colour[1], 2.0f, 2); break;
        case 2:
          // The wide dark line goes first and the narrower one over it, which leaves about one
          // pixel of dark on either side. The last style does the same with a dashed top line, so
          // dark also shows in the gaps.
          edge_line(im, ox, oy, s, Rgb{40, 40, 40}, 3.5f);
          edge_line(im, ox, oy, s, style_colour[2], 1.5f);
          break;
        default:
          edge_line(im, ox, oy, s, Rgb{30, 30, 30}, 4.0f);
          edge_line(im, ox, oy, s, style_colour[3], 2.0f, 1);
          break;
      }
    }
  write(borders, folder, "border_sprites.bmp");

  // Weather pieces 1-20 of a block, by the flag that places them.
  static constexpr int weather_flag[21] = {0, 16, 17, 18, 19, 3, 13, 1, 15, 9, 7,
                                           11, 5, 8, 6, 10, 4, 2, 12, 0, 14};
  // Ice-edge pieces (fourth block): the land flag that limits the piece.
  static constexpr int ice_flag[21] = {-1, 16, 17, 18, 19, 0, 14, 2, 12, 10, 4,
                                       8, 6, 11, 5, 9, 7, 1, 15, 3, 13};
  // Blocks hold 24 cells for the sake of the ice block. The first three use only 20 of them, and
  // their cells 21-24 stay empty.
  SpriteSheet weather(tw, th, 24, 4);
  const Rgb block_colour[3] = {{246, 248, 255}, {232, 200, 120}, {116, 86, 48}};
  for (int block = 0; block < 3; ++block)
    for (int k = 1; k <= 20; ++k) {
      int cell = block * 24 + k;
      Stretch s = stretch_of(weather_flag[k]);
      band(weather.image(), weather.x(cell), weather.y(cell), s, 0.16f, block_colour[block]);
      // This thin band must follow the wide one, as it darkens the part of it that lies along the
      // rim.
      band(weather.image(), weather.x(cell), weather.y(cell), s, 0.05f, darker(block_colour[block], 0.25f));
    }
  const Rgb ice{226, 240, 252}, ice_edge{150, 190, 226};
  for (int k = 1; k <= 24; ++k) {
    int cell = 72 + k;
    int ox = weather.x(cell), oy = weather.y(cell);
    if (k <= 20) {
      Stretch s = stretch_of(ice_flag[k]);
      // Pieces 1-4 cover a whole side and are used as they are.
      if (k > 4) {
        // Land reaches the flagged stretch; the ice takes the rest of the side.
        Stretch rest = s;
        // Piece 6 has flag 14, land on the last quarter of side 3, so the ice takes 0 to 0.75.
        // Piece 5 has flag 0, land on the first quarter of side 0, so the ice takes 0.25 to 1. The
        // exact comparison works because stretch_of returns the literal 0.
        if (s.t0 == 0.0f) rest.t0 = s.t1, rest.t1 = 1.0f;
        else rest.t1 = s.t0, rest.t0 = 0.0f;
        s = rest;
      }
      band(weather.image(), ox, oy, s, 0.22f, ice);
      band(weather.image(), ox, oy, s, 0.06f, ice_edge);
    } else {
      // Corner wedges: 21 north, 22 south, 23 east, 24 west.
      static constexpr int corner_of[4] = {0, 2, 1, 3};
      int c = corner_of[k - 21];
      Point p = corner_point[c];
      // Side c starts at corner c and side c + 3, modulo 4, ends there. The wedge therefore takes
      // the last fifth of one side and the first fifth of the next.
      Point a = along((c + 3) % 4, 0.8f), b = along(c, 0.2f);
      Point q = inward(p, 0.25f);
      weather.image().fill_polygon({{p.x + ox, p.y + oy}, {b.x + ox, b.y + oy}, {q.x + ox, q.y + oy},
                                    {a.x + ox, a.y + oy}}, ice);
    }
  }
  write(weather, folder, "weather_border_sprites.bmp");
  write_light(weather, folder, "light_weather_border_sprites.bmp");
}

// ---- storms and explosions --------------------------------------------------

void paint_storms(const std::string& folder) {
  SpriteSheet storms(tw, th, 8, 1);
  for (int k = 1; k <= 8; ++k) {
    int ox = storms.x(k), oy = storms.y(k);
    Image& im = storms.image();
    // Rain streaks inside the diamond, then clouds and a lightning stroke.
    for (int i = 0; i < 60; ++i) {
      float x = 20 + 88 * noise(i, k, 91), y = 16 + 40 * noise(i, k, 92);
      // The second test looks slightly past the streak's lower end, so the whole streak stays
      // inside the tile.
      if (in_diamond(static_cast<int>(x), static_cast<int>(y)) && in_diamond(static_cast<int>(x - 4), static_cast<int>(y + 8)))
        im.line(ox + x, oy + y, ox + x - 3, oy + y + 7, Rgb{170, 190, 215}, 1.0f);
    }
    for (int i = 0; i < 5; ++i) {
      float cx = 40 + 12 * i + 6 * noise(i, k, 93), cy = 18 + 6 * noise(i, k, 94);
      im.fill_ellipse(ox + cx, oy + cy + 2, 15, 8, Rgb{70, 74, 84});
      im.fill_ellipse(ox + cx, oy + cy, 14, 7, Rgb{104, 108, 120});
    }
    // The stroke moves 4 pixels to the right with each picture, from 54 in the first to 82 in the
    // eighth.
    float lx = 50 + 4 * k;
    im.line(ox + lx, oy + 24, ox + lx - 5, oy + 36, Rgb{255, 246, 150}, 2.0f);
    im.line(ox + lx - 5, oy + 36, ox + lx + 2, oy + 36, Rgb{255, 246, 150}, 2.0f);
    im.line(ox + lx + 2, oy + 36, ox + lx - 4, oy + 50, Rgb{255, 246, 150}, 2.0f);
  }
  write(storms, folder, "storm_sprites.bmp");

  SpriteSheet boom(tw, th, 8, 1);
  for (int f = 1; f <= 8; ++f) {
    int ox = boom.x(f), oy = boom.y(f);
    // Frames 1-4 grow to full size, then frames 5-8 fade. Frame 2 has grow 0.5 and fade 0; frame 6
    // has grow 1 and fade 0.5.
    float grow = f <= 4 ? f / 4.0f : 1.0f, fade = f <= 4 ? 0.0f : (f - 4) / 4.0f;
    Image& im = boom.image();
    Rgb smoke = mix(Rgb{90, 80, 70}, Rgb{150, 146, 140}, fade);
    for (int i = 0; i < 9; ++i) {
      // Nine puffs at steps of 0.698 radians, about 40 degrees, close the ring.
      float a = i * 0.698f, r = 16 * grow;
      im.fill_ellipse(ox + 64 + r * std::cos(a) * 1.4f, oy + 34 + r * std::sin(a) * 0.8f, 10 * grow + 2,
                      7 * grow + 2, smoke);
    }
    // Frames 7 and 8 are smoke alone. Before that the fire shrinks with the heat: in frame 6 the
    // outer flame has radii 13 and 9. The three ellipses go from large to small so that the bright
    // core ends on top.
    if (f < 7) {
      float heat = 1.0f - fade;
      im.fill_ellipse(ox + 64, oy + 34, 22 * grow * heat + 2, 14 * grow * heat + 2, Rgb{232, 96, 24});
      im.fill_ellipse(ox + 64, oy + 34, 13 * grow * heat + 1, 8 * grow * heat + 1, Rgb{255, 204, 60});
      im.fill_ellipse(ox + 64, oy + 34, 6 * grow * heat + 1, 4 * grow * heat + 1, Rgb{255, 250, 210});
    }
  }
  write(boom, folder, "explosion_sprites.bmp");
}

// ---- rivers and terrain -------------------------------------------------------

void paint_rivers(const std::string& folder) {
  SpriteSheet rivers(tw, th, 14, 12);  // 3 blocks of 56
  const Rgb water[3] = {{52, 104, 190}, {70, 116, 188}, {196, 222, 244}};
  for (int block = 0; block < 3; ++block)
    for (int p = 1; p <= catalogue::river_pieces; ++p) {
      int cell = block * 56 + p;
      std::uint32_t e = catalogue::river_edge_id(p);
      // Each 15 pieces form a variant, and each variant adds one more wave along a side: pieces
      // 1-15 bend once, 16-30 twice.
      int variant = (p - 1) / 15;
      for (int s = 0; s < 4; ++s) {
        // Only the odd bits 1, 3, 5 and 7 are read, one for each side.
        if (!(e & (1u << (2 * s + 1)))) continue;
        const int steps = 16;
        for (int i = 0; i < steps; ++i) {
          float t0 = float(i) / steps, t1 = float(i + 1) / steps;
          // The depth swings between 0.03 and 0.09, so the river's middle line never reaches the
          // rim. Adding s starts the wave differently on each side.
          float b0 = 0.06f + 0.03f * std::sin(t0 * 6.283f * (1 + variant) + s);
          float b1 = 0.06f + 0.03f * std::sin(t1 * 6.283f * (1 + variant) + s);
          Point a = inward(along(s, t0), b0), b = inward(along(s, t1), b1);
          rivers.image().line(rivers.x(cell) + a.x, rivers.y(cell) + a.y, rivers.x(cell) + b.x,
                              rivers.y(cell) + b.y, darker(water[block], 0.3f), 4.5f);
          rivers.image().line(rivers.x(cell) + a.x, rivers.y(cell) + a.y, rivers.x(cell) + b.x,
                              rivers.y(cell) + b.y, water[block], 3.0f);
        }
      }
    }
  write(rivers, folder, "river_sprites.bmp");
  write_light(rivers, folder, "light_river_sprites.bmp");
}

void tree(Image& im, float x, float y, Rgb leaf, bool snow) {
  im.fill_rect(static_cast<int>(x), static_cast<int>(y), 2, 4, Rgb{90, 60, 30});
  im.fill_polygon({{x - 5, y + 1}, {x + 1, y - 12}, {x + 7, y + 1}}, darker(leaf, 0.25f));
  im.fill_polygon({{x - 4, y - 3}, {x + 1, y - 14}, {x + 6, y - 3}}, leaf);
  if (snow) im.fill_polygon({{x - 1, y - 9}, {x + 1, y - 14}, {x + 3, y - 9}}, Rgb{250, 250, 252});
}

// Here (x, y) is the middle of the foot and s scales the whole shape, 28 wide and 20 high at 1.
// The cap's lower corners follow the slopes: 7/20 of the half width 14 is 4.9, drawn as 5.
void mountain(Image& im, float x, float y, float s, bool snow) {
  Rgb rock{128, 112, 96}, shade{92, 80, 70};
  im.fill_polygon({{x - 14 * s, y}, {x, y - 20 * s}, {x + 14 * s, y}}, rock);
  im.fill_polygon({{x, y - 20 * s}, {x + 14 * s, y}, {x + 3 * s, y}}, shade);
  Rgb cap = snow ? Rgb{250, 250, 252} : Rgb{236, 236, 240};
  im.fill_polygon({{x - 5 * s, y - 13 * s}, {x, y - 20 * s}, {x + 5 * s, y - 13 * s}}, cap);
  if (snow) im.fill_polygon({{x - 11 * s, y - 3 * s}, {x - 5 * s, y - 13 * s}, {x + 5 * s, y - 13 * s}, {x + 2 * s, y - 5 * s}}, Rgb{236, 240, 246});
}

void paint_terrain(const std::string& folder) {
  SpriteSheet terrain(tw, th, 11, 8);  // 2 blocks of 44
  for (int block = 0; block < 2; ++block) {
    bool snow = block == 1;
    for (int p = 1; p <= catalogue::terrain_pictures; ++p) {
      int cell = block * 44 + p, kind = catalogue::terrain_id(p), variant = (p - 1) % 11;
      int ox = terrain.x(cell), oy = terrain.y(cell);
      Image& im = terrain.image();
      // Items sit on a jittered grid inside the diamond; the variant thins
      // them out so neighbouring tiles do not repeat one pattern.
      for (int gy = 0; gy < 6; ++gy)
        for (int gx = 0; gx < 10; ++gx) {
          // The seeds depend on the picture but not on the block, so the snowy block has its items
          // in the same places as the first. Rows run from top to bottom, so nearer items are
          // painted over farther ones.
          float x = 14 + gx * 10.5f + 5 * noise(gx, gy, p * 7 + 1) + (gy % 2) * 5;
          float y = 12 + gy * 8.5f + 3 * noise(gx, gy, p * 7 + 2);
          if (!in_diamond(static_cast<int>(x), static_cast<int>(y)) ||
              !in_diamond(static_cast<int>(x), static_cast<int>(y) - 10) ||
              !in_diamond(static_cast<int>(x + 8), static_cast<int>(y)) ||
              !in_diamond(static_cast<int>(x - 8), static_cast<int>(y)))
            continue;
          // The limit rises from 0.15 for variant 0 to 0.45 for variant 10, so later variants lose
          // more items.
          if (noise(gx, gy, p * 7 + 3) < 0.15f + variant * 0.03f) continue;
          switch (kind) {
            case 1: tree(im, ox + x, oy + y, snow ? Rgb{40, 96, 56} : Rgb{36, 110, 44}, snow); break;
            case 2:
              // Mountains are at least 25 pixels wide while grid columns are 10.5 apart, so only
              // every second grid place may hold one.
              if ((gx + gy) % 2 == 0) mountain(im, ox + x, oy + y + 4, 0.9f + 0.3f * noise(gx, gy, p), snow);
              break;
            case 3:
              im.line(ox + x - 6, oy + y, ox + x + 6, oy + y, snow ? Rgb{150, 180, 200} : Rgb{70, 120, 130}, 2);
              im.line(ox + x - 2, oy + y, ox + x - 4, oy + y - 6, Rgb{80, 120, 50}, 1);
              im.line(ox + x + 1, oy + y, ox + x + 2, oy + y - 7, Rgb{80, 120, 50}, 1);
              break;
            default:
              im.fill_ellipse(ox + x, oy + y - 2, 6, 3, snow ? Rgb{200, 204, 214} : Rgb{150, 124, 84});
              im.fill_ellipse(ox + x, oy + y - 3, 4, 1.5f, snow ? Rgb{170, 176, 190} : Rgb{118, 96, 62});
              break;
          }
        }
    }
  }
  write(terrain, folder, "terrain_sprites.bmp");
  write_light(terrain, folder, "light_terrain_sprites.bmp");
}

// ---- resources -------------------------------------------------------------------

void building(Image& im, float x, float y, float w, float h, Rgb wall, Rgb roof) {
  im.fill_rect(static_cast<int>(x), static_cast<int>(y - h), static_cast<int>(w), static_cast<int>(h), wall);
  im.fill_rect(static_cast<int>(x + w), static_cast<int>(y - h + 2), 3, static_cast<int>(h - 2), darker(wall, 0.3f));
  im.fill_polygon({{x - 1, y - h}, {x + w / 2, y - h - 5}, {x + w + 3, y - h}}, roof);
  for (int wy = static_cast<int>(y - h + 3); wy < y - 2; wy += 4)
    for (int wx = static_cast<int>(x + 2); wx < x + w - 1; wx += 4) im.fill_rect(wx, wy, 2, 2, Rgb{250, 226, 120});
}

void paint_resource(Image& im, int ox, int oy, const catalogue::ResourcePicture& r, int block) {
  using S = catalogue::ResourceStyle;
  // The 13 skips the extra height above the tile, which puts the tile's centre at row 45 of the
  // cell and the ground line at row 53.
  const float cx = ox + 64, base = oy + 13 + 40;  // ground line a little below the tile centre
  // Blocks 1 and 2 both use the snowy roofs and stone; the port's paler water appears in block 2
  // only.
  bool snow = block >= 1;
  Rgb roof_red{170, 60, 40}, roof_snow{240, 242, 248};
  Rgb roof = snow ? roof_snow : roof_red;
  switch (r.style) {
    case S::port: {
      Rgb water = block == 2 ? Rgb{210, 230, 246} : Rgb{60, 110, 180};
      im.fill_ellipse(cx + 14, base - 2, 24, 8, water);
      im.fill_rect(static_cast<int>(cx - 4), static_cast<int>(base - 8), 28, 4, Rgb{120, 90, 60});  // quay
      // anchor
      im.line(cx - 16, base - 28, cx - 16, base - 6, Rgb{40, 44, 60}, 3);
      im.line(cx - 23, base - 23, cx - 9, base - 23, Rgb{40, 44, 60}, 3);
      im.line(cx - 25, base - 12, cx - 16, base - 5, Rgb{40, 44, 60}, 3);
      im.line(cx - 7, base - 12, cx - 16, base - 5, Rgb{40, 44, 60}, 3);
      im.fill_ellipse(cx - 16, base - 30, 3, 3, Rgb{40, 44, 60});
      building(im, cx + 4, base - 10, 12, 10, Rgb{180, 170, 150}, roof);
      break;
    }
    case S::oil: {
      Rgb steel{60, 60, 66};
      im.line(cx - 12, base, cx, base - 34, steel, 2.5f);
      im.line(cx + 12, base, cx, base - 34, steel, 2.5f);
      im.line(cx - 8, base - 12, cx + 8, base - 12, steel, 2);
      im.line(cx - 4, base - 24, cx + 4, base - 24, steel, 2);
      im.fill_ellipse(cx + 20, base - 6, 8, 6, Rgb{200, 200, 190});
      im.fill_ellipse(cx + 20, base - 8, 8, 2, Rgb{160, 160, 150});
      im.fill_ellipse(cx, base - 36, 4, 3, Rgb{20, 20, 20});
      break;
    }
    case S::mine: {
      im.fill_polygon({{cx - 24, base}, {cx - 8, base - 20}, {cx + 10, base}}, snow ? Rgb{220, 222, 230} : Rgb{120, 100, 80});
      im.line(cx + 6, base - 26, cx + 22, base - 6, Rgb{110, 80, 40}, 3);  // pick handle
      im.line(cx + 2, base - 20, cx + 16, base - 30, Rgb{70, 70, 80}, 4);  // pick head
      im.fill_rect(static_cast<int>(cx - 14), static_cast<int>(base - 8), 8, 8, Rgb{20, 20, 20});
      break;
    }
    case S::city_western:
    case S::city_eastern:
    case S::city_middle_eastern:
    case S::capital_western:
    case S::capital_eastern:
    case S::capital_middle_eastern:
    case S::own_capital: {
      // The star and the two extra buildings depend on the kind, whereas the style picks wall and
      // tower. An own capital matches neither the eastern nor the middle eastern tests and so gets
      // the plain wall and the spire.
      bool capital = r.kind == 4;
      Rgb wall{200, 190, 170};
      if (r.style == S::city_eastern || r.style == S::capital_eastern) wall = Rgb{196, 176, 150};
      if (r.style == S::city_middle_eastern || r.style == S::capital_middle_eastern) wall = Rgb{226, 210, 170};
      for (int i = 0; i < (capital ? 6 : 4); ++i) {
        float bx = cx - 26 + i * 9, h = 10 + 8 * noise(i, r.kind, 3);
        building(im, bx, base - (i % 2) * 4, 7, h, darker(wall, 0.1f * (i % 3)), roof);
      }
      if (r.style == S::city_eastern || r.style == S::capital_eastern) {  // onion dome
        im.fill_rect(static_cast<int>(cx + 6), static_cast<int>(base - 26), 6, 16, wall);
        im.fill_ellipse(cx + 9, base - 29, 5, 5, Rgb{60, 130, 90});
        im.line(cx + 9, base - 34, cx + 9, base - 38, Rgb{210, 180, 60}, 1.5f);
      } else if (r.style == S::city_middle_eastern || r.style == S::capital_middle_eastern) {  // minaret
        im.fill_rect(static_cast<int>(cx + 8), static_cast<int>(base - 34), 4, 26, lighter(wall, 0.2f));
        im.fill_ellipse(cx + 10, base - 34, 3, 3, Rgb{210, 180, 60});
        im.fill_ellipse(cx - 2, base - 14, 8, 7, Rgb{230, 220, 190});
      } else {  // spire
        im.fill_rect(static_cast<int>(cx + 6), static_cast<int>(base - 24), 6, 16, wall);
        im.fill_polygon({{cx + 5, base - 24}, {cx + 9, base - 38}, {cx + 13, base - 24}}, Rgb{80, 90, 110});
      }
      if (capital) {
        // Star of a capital; an own capital carries its major's colour.
        Rgb star = r.style == S::own_capital ? side_colour(r.major) : Rgb{250, 210, 40};
        std::vector<Point> pts;
        for (int i = 0; i < 10; ++i) {
          // Ten points 36 degrees apart, starting at the top, alternate between radius 10.5 and
          // 4.5 and make a five-pointed star.
          float a = -1.5708f + i * 0.6283f, rr = i % 2 ? 4.5f : 10.5f;
          pts.push_back({cx - 16 + rr * std::cos(a), base - 36 + rr * std::sin(a)});
        }
        std::vector<Point> halo;
        // Scales each point by 1.25 about the star's centre (cx - 16, base - 36). Filled first,
        // the larger copy shows as a dark rim.
        for (const auto& p : pts) halo.push_back({cx - 16 + (p.x - cx + 16) * 1.25f, base - 36 + (p.y - base + 36) * 1.25f});
        im.fill_polygon(halo, Rgb{40, 30, 10});
        im.fill_polygon(pts, star);
      }
      break;
    }
    case S::fortification: {
      // Wall segments along the covered directions round the tile centre.
      Rgb stone{150, 146, 136}, top{110, 106, 100};
      for (int d = 0; d < 8; ++d) {
        if (!(r.edge_id & (1u << d))) continue;
        // Each set bit covers 45 degrees centred on its direction, clockwise from north. Bit 2
        // runs from about -22.5 to 22.5 degrees, which is east.
        float a0 = -1.5708f + (d - 0.5f) * 0.7854f, a1 = a0 + 0.7854f;
        for (int i = 0; i < 6; ++i) {
          float t0 = a0 + (a1 - a0) * i / 6, t1 = a0 + (a1 - a0) * (i + 1) / 6;
          float x0 = cx + 40 * std::cos(t0), y0 = oy + 13 + 32 + 20 * std::sin(t0);
          float x1 = cx + 40 * std::cos(t1), y1 = oy + 13 + 32 + 20 * std::sin(t1);
          im.fill_polygon({{x0, y0}, {x1, y1}, {x1, y1 - 8}, {x0, y0 - 8}}, stone);
          im.line(x0, y0 - 8, x1, y1 - 8, top, 2);
          if (i % 2 == 0) im.fill_rect(static_cast<int>(x0), static_cast<int>(y0 - 11), 3, 3, top);
        }
      }
      break;
    }
    case S::fortress: {
      Rgb stone = snow ? Rgb{180, 178, 172} : Rgb{150, 146, 136};
      im.fill_rect(static_cast<int>(cx - 24), static_cast<int>(base - 18), 48, 18, stone);
      for (int i = 0; i < 7; ++i) im.fill_rect(static_cast<int>(cx - 24 + i * 7), static_cast<int>(base - 22), 4, 4, stone);
      // The towers come after the battlements and cover those at both ends of the wall.
      im.fill_rect(static_cast<int>(cx - 30), static_cast<int>(base - 28), 10, 28, darker(stone, 0.15f));
      im.fill_rect(static_cast<int>(cx + 20), static_cast<int>(base - 28), 10, 28, darker(stone, 0.15f));
      im.fill_rect(static_cast<int>(cx - 5), static_cast<int>(base - 10), 10, 10, Rgb{50, 40, 30});
      if (snow) im.fill_rect(static_cast<int>(cx - 30), static_cast<int>(base - 29), 60, 2, Rgb{246, 248, 252});
      break;
    }
    case S::none: break;
  }
}

void paint_resources(const std::string& folder) {
  SpriteSheet res(tw, resource_h, 12, 15);  // 3 blocks of 60
  for (int block = 0; block < 3; ++block)
    for (int i = 1; i <= catalogue::resource_pictures; ++i) {
      int cell = block * 60 + i;
      paint_resource(res.image(), res.x(cell), res.y(cell), catalogue::resource_pictures_table[i], block);
    }
  write(res, folder, "resource_sprites.bmp");
  write_light(res, folder, "light_resource_sprites.bmp");

  SpriteSheet glow(tw, resource_h, 12, 10);
  for (int i = 1; i <= catalogue::resource_pictures; ++i) {
    // The outlines are taken from the first block, so this has to follow the painting above.
    // Picture 5 gets its red outline in cell 5 and its blue one in cell 65.
    Image pic = res.cell_image(i);
    glow.place(i, outline_of(pic, Rgb{240, 50, 40}, 2));
    glow.place(i + 60, outline_of(pic, Rgb{60, 140, 255}, 2));
  }
  write(glow, folder, "resource_silhouettes_sprites.bmp");
}

}  // namespace

void MapPainter::paint(const std::string& folder) {
  // Entry 0 stays an empty mask so that tile numbers, which count from 1, can index the list
  // directly.
  std::vector<Mask> masks(catalogue::tile_count + 1);
  for (int i = 1; i <= catalogue::tile_count; ++i) masks[i] = land_mask(catalogue::tile_edge_ids[i], i);
  paint_tiles(folder, masks);
  paint_outlines(folder);
  paint_borders(folder);
  paint_storms(folder);
  paint_rivers(folder);
  paint_terrain(folder);
  paint_resources(folder);
}

}  // namespace qv7::art
