/*
 * Draws unit pictures, symbols, silhouettes, flags and small marker boxes in memory and writes
 * them as bitmap sheets. For the 3-D pictures, a side colour and a weather block become a Dress,
 * paint_slot draws the figure for a slot into a cell-sized image, and that image goes into a
 * numbered SpriteSheet cell. paint_symbol does the same job for the flat plates with the same slot
 * numbers. Silhouettes are traced from the finished 3-D sheet, so that sheet has to be filled
 * first. Unpainted pixels stay in the key colour, which is how the outline step finds a figure's
 * edge.
 */
#include "tools/art/unit_painter.hpp"

#include <cmath>
#include <vector>

#include "tools/art/flag_design.hpp"
#include "tools/art/lettering.hpp"
#include "tools/art/palette.hpp"
#include "tools/art/sprite_sheet.hpp"

namespace qv7::art {

namespace {

constexpr int uw = 77, uh = 71;  // unit cell
// Slots are the columns of the unit sheets. The silhouette code holds 8 * 34 as the plain number
// 272, which has to change together with this.
constexpr int slots = 34;

// Colours of one unit picture: the nation's colour adapted to the weather block.
struct Dress {
  Rgb body, shade, light, dark{44, 44, 48}, metal{70, 72, 78};
  bool snow = false;
};

Dress dress_for(int row, int block) {
  Rgb c = side_colour(row);
  if (block == 1) c = mix(c, Rgb{236, 238, 242}, 0.35f);
  if (block == 2) c = mix(c, Rgb{214, 186, 120}, 0.4f);
  Dress d;
  d.body = c;
  // Taken from the weathered colour, not the side colour, so shadows and highlights shift along
  // with the body.
  d.shade = darker(c, 0.3f);
  d.light = lighter(c, 0.3f);
  d.snow = block == 1;
  return d;
}

// Offsets scale with s: a figure is about 26 px tall at 1.0 and 16 at 0.6. Pass rifle = false when
// the caller draws another tool in the hand.
void soldier(Image& im, float x, float y, const Dress& d, float s = 1.0f, bool rifle = true) {
  // Standing figure, facing right; (x, y) is the feet.
  im.line(x - 2 * s, y, x - 1 * s, y - 9 * s, d.shade, 2.5f * s);
  im.line(x + 2 * s, y, x + 1 * s, y - 9 * s, d.shade, 2.5f * s);
  // Rectangles take whole pixels, so the casts truncate: at s = 0.6 the body is 4 wide and 6 tall,
  // from 4.2 and 6.6.
  im.fill_rect(static_cast<int>(x - 3 * s), static_cast<int>(y - 19 * s), static_cast<int>(7 * s), static_cast<int>(11 * s), d.body);
  im.fill_ellipse(x + 0.5f * s, y - 22 * s, 3 * s, 3 * s, Rgb{226, 190, 160});
  // Painted after the head and slightly higher, which leaves the lower part of the face showing.
  im.fill_ellipse(x + 0.5f * s, y - 24 * s, 4 * s, 2.5f * s, d.shade);  // helmet
  if (rifle) im.line(x + 2 * s, y - 10 * s, x + 9 * s, y - 24 * s, Rgb{90, 64, 40}, 1.6f * s);
  if (d.snow) im.fill_ellipse(x + 0.5f * s, y - 25 * s, 3 * s, 1.2f * s, Rgb{250, 250, 252});
}

void wheels(Image& im, float x0, float x1, float y, float r, int n, Rgb c) {
  for (int i = 0; i < n; ++i) {
    // A single wheel sits on x0, where the general formula would divide 0 by 0. The truck's three
    // wheels come out at x + 7, x + 22 and x + 37.
    float x = n == 1 ? x0 : x0 + (x1 - x0) * i / (n - 1);
    im.fill_ellipse(x, y, r, r, c);
    im.fill_ellipse(x, y, r * 0.4f, r * 0.4f, Rgb{120, 120, 124});
  }
}

void truck(Image& im, float x, float y, const Dress& d) {  // x left end, y ground
  im.fill_rect(static_cast<int>(x), static_cast<int>(y - 18), 30, 12, d.body);
  im.fill_rect(static_cast<int>(x), static_cast<int>(y - 20), 30, 3, d.shade);  // canvas top
  im.fill_rect(static_cast<int>(x + 31), static_cast<int>(y - 15), 12, 9, d.shade);
  im.fill_rect(static_cast<int>(x + 34), static_cast<int>(y - 13), 5, 4, Rgb{170, 200, 220});
  wheels(im, x + 7, x + 37, y - 4, 4, 3, d.dark);
  if (d.snow) im.fill_rect(static_cast<int>(x), static_cast<int>(y - 21), 30, 2, Rgb{250, 250, 252});
}

// level runs from 0 to 5 and sizes hull, turret and gun: the hull is 40 long and 9 high at 0, 55
// and 14 at 5. y is the ground line.
void tank(Image& im, float cx, float y, const Dress& d, int level) {
  float len = 40 + 3 * level, h = 9 + level;
  float x0 = cx - len / 2;
  // Tracks, hull, turret and gun; later levels are longer, taller and sloped.
  im.fill_polygon({{x0, y - 8}, {x0 + len, y - 8}, {x0 + len - 4, y}, {x0 + 4, y}}, d.dark);
  wheels(im, x0 + 6, x0 + len - 6, y - 4, 2.5f, 5, d.metal);
  std::vector<Point> hull = {{x0 - 1, y - 8}, {x0 + len + 2, y - 8}, {x0 + len - (level >= 3 ? 6 : 1), y - 8 - h},
                             {x0 + 3, y - 8 - h}};
  im.fill_polygon(hull, d.body);
  im.line(x0, y - 8, x0 + len + 1, y - 8, d.shade, 1.5f);
  // The turret stands on the hull roof, so a taller hull lifts it. With cx = 38, the level 5
  // muzzle reaches 36 + 10.75 + 22.5 = 69.25, still inside the 77 px cell.
  float tx = cx - 2, ty = y - 8 - h;
  float tw = 14 + 1.5f * level, th = 6 + 0.6f * level;
  im.fill_polygon({{tx - tw / 2, ty}, {tx + tw / 2, ty}, {tx + tw / 2 - 3, ty - th}, {tx - tw / 2 + 2, ty - th}}, d.light);
  im.line(tx + tw / 2 - 1, ty - th / 2, tx + tw / 2 + 10 + 2.5f * level, ty - th / 2 - 1, d.metal, 2.0f + 0.3f * level);
  if (d.snow) im.line(x0 + 4, y - 8 - h, x0 + len - 3, y - 8 - h, Rgb{250, 250, 252}, 1.5f);
}

// The nose points right. engines counts the pods drawn on the wings, so a plane with its engine in
// the nose passes 0.
void plane(Image& im, float cx, float cy, const Dress& d, float s, bool jet, int engines) {
  // Three-quarter view from above: fuselage along x, wings across.
  im.fill_ellipse(cx, cy, 22 * s, 4 * s, d.body);
  im.fill_polygon({{cx - 4 * s, cy - 2 * s}, {cx + 4 * s, cy - 2 * s}, {cx - 8 * s, cy - 22 * s}, {cx - 14 * s, cy - 22 * s}}, d.light);
  im.fill_polygon({{cx - 4 * s, cy + 2 * s}, {cx + 4 * s, cy + 2 * s}, {cx - 10 * s, cy + 20 * s}, {cx - 16 * s, cy + 20 * s}}, d.shade);
  im.fill_polygon({{cx - 18 * s, cy}, {cx - 24 * s, cy - 9 * s}, {cx - 20 * s, cy - 9 * s}, {cx - 14 * s, cy}}, d.shade);
  im.fill_ellipse(cx + 8 * s, cy - 2 * s, 5 * s, 2.2f * s, Rgb{170, 206, 230});  // canopy
  for (int e = 0; e < engines; ++e) {
    // Pods after the first share the lower wing position, so a count above 2 would add nothing
    // visible.
    float ey = (e == 0 ? -10.0f : 10.0f) * s;
    im.fill_ellipse(cx + 1 * s, cy + ey, 5 * s, 2.2f * s, d.dark);
  }
  if (jet) {
    im.fill_polygon({{cx - 22 * s, cy - 2 * s}, {cx - 28 * s, cy}, {cx - 22 * s, cy + 2 * s}}, Rgb{250, 170, 60});
  } else {
    im.line(cx + 22 * s, cy - 7 * s, cx + 22 * s, cy + 7 * s, d.dark, 1.5f);  // propeller
  }
  if (d.snow) im.line(cx - 10 * s, cy - 16 * s, cx - 5 * s, cy - 4 * s, Rgb{250, 250, 252}, 1.2f);
}

// The bow is at the right, y is the water line, and h is the hull height on which the deck,
// superstructure and turrets are stacked.
void ship(Image& im, float cx, float y, const Dress& d, float len, float h, int turrets, int funnels) {
  float x0 = cx - len / 2;
  im.fill_polygon({{x0, y - h}, {x0 + len + 6, y - h - 2}, {x0 + len - 4, y}, {x0 + 6, y}}, d.shade);
  im.fill_rect(static_cast<int>(x0 + 2), static_cast<int>(y - h - 2), static_cast<int>(len), 2, d.body);
  im.fill_rect(static_cast<int>(cx - len * 0.18f), static_cast<int>(y - h - 9), static_cast<int>(len * 0.3f), 7, d.body);
  im.fill_rect(static_cast<int>(cx - len * 0.08f), static_cast<int>(y - h - 16), static_cast<int>(len * 0.12f), 7, d.light);
  for (int f = 0; f < funnels; ++f) im.fill_rect(static_cast<int>(cx + 2 + f * 6), static_cast<int>(y - h - 14), 4, 6, d.dark);
  for (int t = 0; t < turrets; ++t) {
    // Even turrets go forward and odd ones aft, each pair further out, because t / 2 is an integer
    // division. Four turrets land at 0.78, 0.18, 0.88 and 0.08 of the length.
    float tx = t % 2 == 0 ? x0 + len * (0.78f + 0.1f * (t / 2)) : x0 + len * (0.18f - 0.1f * (t / 2));
    im.fill_rect(static_cast<int>(tx - 3), static_cast<int>(y - h - 5), 7, 4, d.body);
    float dir = t % 2 == 0 ? 1.0f : -1.0f;
    im.line(tx, y - h - 4, tx + dir * 9, y - h - 5, d.metal, 1.5f);
  }
  // Water line.
  im.line(x0 - 2, y + 1, x0 + len + 6, y + 1, Rgb{60, 110, 180}, 2.0f);
  // Bow wave. With the battleship's length of 58 it ends at x 77, the right edge of the cell, so a
  // longer hull would lose part of it.
  im.line(x0 + len - 2, y, x0 + len + 10, y - 2, Rgb{220, 236, 250}, 1.0f);
}

// Slots 7 to 24 are handled under default as three families of six levels, and a number outside 1
// to 34 draws nothing. paint_symbol uses the same numbering, so a slot moved here has to move
// there too.
void paint_slot(Image& im, int slot, const Dress& d) {
  const float gy = 58, cx = 38;  // ground line and centre of the cell
  switch (slot) {
    case 1: {  // HQ: command tent, staff car and aerial
      im.fill_polygon({{cx - 26, gy - 2}, {cx - 12, gy - 22}, {cx + 2, gy - 2}}, d.body);
      im.fill_polygon({{cx - 12, gy - 22}, {cx + 2, gy - 2}, {cx - 6, gy - 2}}, d.shade);
      im.fill_rect(static_cast<int>(cx + 4), static_cast<int>(gy - 12), 22, 7, d.light);
      im.fill_rect(static_cast<int>(cx + 10), static_cast<int>(gy - 17), 10, 5, d.body);
      wheels(im, cx + 9, cx + 22, gy - 3, 3, 2, d.dark);
      im.line(cx + 24, gy - 12, cx + 28, gy - 40, d.metal, 1.2f);
      im.fill_polygon({{cx + 28, gy - 40}, {cx + 36, gy - 37}, {cx + 28, gy - 34}}, Rgb{230, 200, 40});
      break;
    }
    case 2:
      soldier(im, cx - 8, gy, d);
      soldier(im, cx + 6, gy - 2, d);
      break;
    case 3:
      soldier(im, cx - 16, gy, d);
      soldier(im, cx - 2, gy - 3, d, 1.1f);
      soldier(im, cx + 12, gy, d);
      break;
    case 4: {  // engineers: a man with a shovel beside bridge girders
      im.line(cx - 4, gy - 4, cx + 30, gy - 4, d.metal, 2.0f);
      for (int i = 0; i < 4; ++i) im.line(cx - 4 + i * 9, gy - 4, cx + 0.5f + i * 9, gy - 14, d.metal, 1.5f);
      im.line(cx - 4, gy - 14, cx + 30, gy - 14, d.metal, 2.0f);
      // No rifle, because the next two calls put a shovel in his hand.
      soldier(im, cx - 14, gy, d, 1.0f, false);
      im.line(cx - 10, gy - 12, cx - 4, gy - 28, Rgb{110, 80, 44}, 1.5f);
      im.fill_rect(static_cast<int>(cx - 6), static_cast<int>(gy - 32), 4, 5, d.metal);
      break;
    }
    case 5: {  // paratroops: canopy over a landing man
      std::vector<Point> canopy;
      for (int i = 0; i <= 16; ++i) {
        // Sweeps half a turn in 16 steps: i = 0 gives the left rim at cx - 20, i = 8 the top at gy
        // - 52, i = 16 the right rim at cx + 20. The polygon closes along the flat lower edge.
        float a = 3.14159f * i / 16;
        canopy.push_back({cx - 20 * std::cos(a), gy - 40 - 12 * std::sin(a)});
      }
      im.fill_polygon(canopy, d.light);
      // Drawn before the man, so his helmet covers the lower ends of the lines.
      for (int i = -1; i <= 1; ++i) im.line(cx + i * 18, gy - 40, cx + i * 2, gy - 24, d.dark, 0.8f);
      soldier(im, cx, gy, d);
      break;
    }
    case 6: {  // rockets on a wheeled launcher
      im.fill_rect(static_cast<int>(cx - 22), static_cast<int>(gy - 12), 40, 6, d.body);
      wheels(im, cx - 16, cx + 12, gy - 4, 4, 3, d.dark);
      for (int i = 0; i < 4; ++i) {
        float bx = cx - 16 + i * 6;
        im.line(bx, gy - 12, bx + 18, gy - 32, d.metal, 3.0f);
        im.fill_polygon({{bx + 17, gy - 33}, {bx + 22, gy - 38}, {bx + 19, gy - 30}}, Rgb{200, 60, 40});
      }
      break;
    }
    case 25: ship(im, cx, gy, d, 58, 8, 4, 2); break;  // battleship
    case 26: ship(im, cx, gy, d, 48, 6, 2, 2); break;  // cruiser
    case 27: {                                        // carrier: flat deck, island, planes
      // Not drawn through ship(), whose superstructure sits amidships and would stand on the
      // flight deck.
      float x0 = cx - 32;
      im.fill_polygon({{x0, gy - 10}, {x0 + 66, gy - 10}, {x0 + 60, gy}, {x0 + 6, gy}}, d.shade);
      im.fill_rect(static_cast<int>(x0 - 2), static_cast<int>(gy - 13), 70, 3, d.light);
      im.fill_rect(static_cast<int>(cx + 14), static_cast<int>(gy - 22), 8, 9, d.body);
      im.fill_polygon({{cx - 20, gy - 14}, {cx - 12, gy - 14}, {cx - 16, gy - 18}}, d.dark);
      im.fill_polygon({{cx - 4, gy - 14}, {cx + 4, gy - 14}, {cx, gy - 18}}, d.dark);
      im.line(x0 - 2, gy + 1, x0 + 68, gy + 1, Rgb{60, 110, 180}, 2.0f);
      break;
    }
    case 28: {  // submarine
      im.fill_ellipse(cx, gy - 5, 30, 5, d.shade);
      im.fill_rect(static_cast<int>(cx - 4), static_cast<int>(gy - 16), 10, 8, d.body);
      im.line(cx + 2, gy - 16, cx + 2, gy - 24, d.metal, 1.2f);
      im.line(cx - 32, gy + 1, cx + 32, gy + 1, Rgb{60, 110, 180}, 2.0f);
      break;
    }
    case 29: {  // partisans: irregulars without uniform
      // Works on a copy, so d.body still holds the nation's colour for the arm bands drawn over
      // the men below.
      Dress p = d;
      p.body = Rgb{110, 90, 60};
      p.shade = Rgb{70, 64, 50};
      soldier(im, cx - 10, gy, p);
      soldier(im, cx + 6, gy - 2, p, 0.95f);
      im.fill_rect(static_cast<int>(cx - 14), static_cast<int>(gy - 20), 8, 3, d.body);  // arm bands
      im.fill_rect(static_cast<int>(cx + 2), static_cast<int>(gy - 21), 8, 3, d.body);
      break;
    }
    case 30: ship(im, cx, gy, d, 50, 9, 0, 1); break;  // transport
    case 31: {                                         // amphibious transport: landing craft
      float x0 = cx - 28;
      im.fill_polygon({{x0, gy - 12}, {x0 + 52, gy - 12}, {x0 + 58, gy - 2}, {x0 + 50, gy}, {x0 + 4, gy}}, d.shade);
      im.fill_rect(static_cast<int>(x0 + 50), static_cast<int>(gy - 16), 4, 14, d.body);  // ramp
      // The men are drawn after the hull with their feet 2 px below its upper edge, so they appear
      // to stand in the craft.
      soldier(im, cx - 10, gy - 10, d, 0.6f);
      soldier(im, cx, gy - 10, d, 0.6f);
      soldier(im, cx + 10, gy - 10, d, 0.6f);
      im.line(x0 - 2, gy + 1, x0 + 62, gy + 1, Rgb{60, 110, 180}, 2.0f);
      break;
    }
    case 32: truck(im, cx - 24, gy, d); break;
    case 33: {  // motorised army: truck and half-track
      // Set 8 px higher and drawn first, so the half-track in front overlaps it.
      truck(im, cx - 30, gy - 8, d);
      im.fill_rect(static_cast<int>(cx - 4), static_cast<int>(gy - 12), 30, 8, d.body);
      im.fill_polygon({{cx - 4, gy - 4}, {cx + 14, gy - 4}, {cx + 12, gy}, {cx - 2, gy}}, d.dark);
      wheels(im, cx + 22, cx + 22, gy - 3, 3, 1, d.dark);
      break;
    }
    case 34: {  // paratroops in flight: transport plane with canopies
      plane(im, cx - 2, gy - 30, d, 1.1f, false, 2);
      im.fill_ellipse(cx - 20, gy - 6, 6, 4, d.light);
      im.fill_ellipse(cx - 6, gy - 2, 6, 4, d.light);
      break;
    }
    default:
      // Each family starts at level 0, so slot 12 is a tank of level 5.
      if (slot >= 7 && slot <= 12) tank(im, cx, gy, d, slot - 7);
      else if (slot >= 13 && slot <= 18) {
        int lv = slot - 13;
        plane(im, cx, gy - 24, d, 0.9f + 0.04f * lv, lv >= 5, 0);
      } else if (slot >= 19 && slot <= 24) {
        int lv = slot - 19;
        // Slot 24 is the largest plane at s = 1.35. Its flame tip lies 28 * 1.35 = 37.8 left of cx
        // = 38, so it just fits; a larger scale would cut it off.
        plane(im, cx, gy - 24, d, 1.15f + 0.04f * lv, lv >= 5, 2);
      }
      break;
  }
}

// Military symbol of a slot: a framed plate in the nation's colour with the
// branch sign; level slots carry pips.
void paint_symbol(Image& im, int slot, Rgb colour) {
  // The plate is centred on x 38, y 41. Its frame adds 1 px all round, giving the 46 by 32 box at
  // 15, 25 that paint() outlines for the flat silhouettes; change both together.
  const int x = 16, y = 26, w = 44, h = 30;
  Rgb ink{20, 20, 24};
  bool naval = slot >= 25 && slot <= 28;
  naval = naval || slot == 30 || slot == 31;
  // Either plate shape is drawn twice, in ink and then 2 px smaller in the nation's colour, which
  // leaves the frame.
  if (naval) {
    im.fill_ellipse(x + w / 2.0f, y + h / 2.0f, w / 2.0f + 1, h / 2.0f + 1, ink);
    im.fill_ellipse(x + w / 2.0f, y + h / 2.0f, w / 2.0f - 1, h / 2.0f - 1, colour);
  } else {
    im.fill_rect(x - 1, y - 1, w + 2, h + 2, ink);
    im.fill_rect(x + 1, y + 1, w - 2, h - 2, colour);
  }
  const float cx = x + w / 2.0f, cy = y + h / 2.0f;
  auto cross = [&] {
    im.line(x + 2, y + 2, x + w - 2, y + h - 2, ink, 2);
    im.line(x + 2, y + h - 2, x + w - 2, y + 2, ink, 2);
  };
  // Rings are made by refilling the inside with the plate colour, so they have to come before any
  // ink that should remain inside them.
  auto oval = [&] {
    im.fill_ellipse(cx, cy, 14, 7, ink);
    im.fill_ellipse(cx, cy, 12, 5, colour);
  };
  auto wings = [&] {
    im.fill_ellipse(cx - 7, cy, 7, 5, ink);
    im.fill_ellipse(cx + 7, cy, 7, 5, ink);
    im.fill_ellipse(cx - 7, cy, 5, 3, colour);
    im.fill_ellipse(cx + 7, cy, 5, 3, colour);
  };
  // Stays negative for slots without levels, so the pip loop at the end does not run for them.
  // Level 0 gives no pips either.
  int level = -1;
  switch (slot) {
    case 1:  // HQ: staff
      im.line(x + 4, y + 4, x + 4, y + h - 2, ink, 2);
      im.fill_rect(x + 4, y + 4, 12, 7, ink);
      break;
    case 2: cross(); break;
    case 3:
      cross();
      // These blocks sit above the frame, outside the plate from which the flat silhouettes are
      // traced.
      im.fill_rect(static_cast<int>(cx) - 7, y - 6, 4, 4, ink);
      im.fill_rect(static_cast<int>(cx) + 3, y - 6, 4, 4, ink);
      break;
    case 4:  // engineers: bridge sign
      im.line(x + 8, cy + 5, x + 8, cy - 5, ink, 2);
      im.line(x + 8, cy - 5, x + w - 8, cy - 5, ink, 2);
      im.line(x + w - 8, cy - 5, x + w - 8, cy + 5, ink, 2);
      im.line(cx, cy - 5, cx, cy + 5, ink, 2);
      break;
    case 5:
      cross();
      // The smaller inner ellipse sits one pixel lower, which turns the ink into a canopy arc, 3
      // px thick on top and 1 px below.
      im.fill_ellipse(cx, y + 7, 8, 4, ink);
      im.fill_ellipse(cx, y + 8, 6, 2, colour);
      break;
    case 6:  // rockets: arrow
      im.line(x + 8, y + h - 6, x + w - 10, y + 8, ink, 2.5f);
      im.fill_polygon({{x + w - 6.0f, y + 4.0f}, {x + w - 16.0f, y + 8.0f}, {x + w - 10.0f, y + 14.0f}}, ink);
      break;
    case 25: case 26: case 27: case 28: case 30: case 31: {
      // Hull outline; carriers a flat top, submarines a low one.
      float top = slot == 28 ? cy + 1 : cy - 2;
      // Shared by the six naval slots; the tests after it add what tells them apart. A submarine's
      // hull is 5 px deep here, the others' 8.
      im.fill_polygon({{cx - 14, top}, {cx + 16, top}, {cx + 11, cy + 6}, {cx - 11, cy + 6}}, ink);
      if (slot == 25 || slot == 26) im.fill_rect(static_cast<int>(cx) - 4, static_cast<int>(top) - 5, 8, 5, ink);
      if (slot == 25) im.fill_rect(static_cast<int>(cx) - 10, static_cast<int>(top) - 3, 4, 3, ink);
      if (slot == 27) im.fill_rect(static_cast<int>(cx) - 16, static_cast<int>(top) - 2, 34, 2, ink);
      if (slot == 28) im.fill_rect(static_cast<int>(cx) - 2, static_cast<int>(top) - 4, 5, 4, ink);
      if (slot == 30 || slot == 31) im.fill_rect(static_cast<int>(cx) - 8, static_cast<int>(top) - 4, 14, 4, ink);
      if (slot == 31) cross();
      break;
    }
    case 29:
      cross();
      for (int i = 0; i < 5; ++i) im.fill_rect(x + 2 + i * 9, y + h - 5, 4, 3, colour);
      break;
    case 32: case 33:
      cross();
      wheels(im, cx - 8, cx + 8, y + h - 5, 2.5f, 2, ink);
      if (slot == 33) {
        im.fill_rect(static_cast<int>(cx) - 7, y - 6, 4, 4, ink);
        im.fill_rect(static_cast<int>(cx) + 3, y - 6, 4, 4, ink);
      }
      break;
    case 34:
      wings();
      im.fill_ellipse(cx, y + h - 6, 6, 3, ink);
      break;
    default:
      // The cases above have taken 1 to 6 and 25 to 34, so 12 and below means 7 to 12 here. The
      // comma keeps the drawing and the level under one if.
      if (slot <= 12) oval(), level = slot - 7;
      else if (slot <= 18) wings(), level = slot - 13;
      else {
        wings();
        im.fill_rect(static_cast<int>(cx) - 1, y + 4, 3, h - 8, ink);
        level = slot - 19;
      }
      break;
  }
  // Five pips, the most a valid slot gives, end at x + 31, inside the 44 px plate.
  for (int i = 0; i < level; ++i) im.fill_rect(x + 3 + i * 6, y + h - 6, 4, 4, Rgb{250, 230, 80});
}

// The index is the kind used in paint(). It fixes the block in the 3-D silhouettes and the cell in
// the flat sheet, so reordering the colours changes what both sheets mean.
const Rgb silhouette_colour[4] = {{255, 226, 40}, {240, 50, 40}, {60, 140, 255}, {60, 220, 90}};

// Takes the image by value so the caller's sheet stays unflipped; paint() still cuts cells from
// units after its mirrored file is written. Mirroring the whole sheet also reverses the column
// order: slot 1 ends up in the last column.
void flip_write(Image im, const std::string& path) {
  im.flip_horizontal();
  im.write_bmp(path);
}

}  // namespace

void UnitPainter::paint(const std::string& folder) {
  // 3-D pictures: 3 weather blocks (clear, snow, desert) of 8 nation rows.
  SpriteSheet units(uw, uh, slots, 24);
  for (int block = 0; block < 3; ++block)
    for (int row = 1; row <= 8; ++row) {
      Dress d = dress_for(row, block);
      for (int slot = 1; slot <= slots; ++slot) {
        // Cells count from 1 through blocks, rows and slots: block 1, row 5, slot 7 gives 12 * 34
        // + 7 = 415, the seventh column of the thirteenth sheet row.
        int cell = (block * 8 + row - 1) * slots + slot;
        // A separate picture per slot keeps strokes that run past its border out of the
        // neighbouring cell.
        Image pic(uw, uh);
        paint_slot(pic, slot, d);
        units.place(cell, pic);
      }
    }
  units.image().write_bmp(folder + "/unit_sprites_3d.bmp");
  flip_write(units.image(), folder + "/unit_sprites_3d_mirrored.bmp");

  // Silhouettes: four blocks of 272 outlines (HQ link, intercept, escort,
  // attachment range) of the clear-weather pictures.
  SpriteSheet glow(uw, uh, slots, 32);
  // These cells are block 0 of the units sheet. Kind 2 of cell 5 goes to 5 + 544 = 549, and the
  // four blocks fill the 34 by 32 sheet exactly.
  for (int cell = 1; cell <= 272; ++cell) {
    Image pic = units.cell_image(cell);
    for (int kind = 0; kind < 4; ++kind) glow.place(cell + 272 * kind, outline_of(pic, silhouette_colour[kind], 2));
  }
  glow.image().write_bmp(folder + "/unit_silhouettes_sprites_3d.bmp");
  flip_write(glow.image(), folder + "/unit_silhouettes_sprites_3d_mirrored.bmp");

  SpriteSheet military(uw, uh, slots, 8);
  for (int row = 1; row <= 8; ++row)
    for (int slot = 1; slot <= slots; ++slot) {
      Image pic(uw, uh);
      // Symbols take the plain side colour without weather, so 8 rows are enough and the cell
      // formula has no block term.
      paint_symbol(pic, slot, side_colour(row));
      military.place((row - 1) * slots + slot, pic);
    }
  military.image().write_bmp(folder + "/unit_sprites_military.bmp");

  // Flat-counter silhouettes: one plate outline per kind, cell 5 both HQ link and intercept.
  SpriteSheet flat(uw, uh, 5, 1);
  Image plate(uw, uh);
  // Any colour but the key would do, because outline_of tests for nothing else.
  plate.fill_rect(15, 25, 46, 32, Rgb{1, 1, 1});
  for (int kind = 0; kind < 4; ++kind) flat.place(kind + 1, outline_of(plate, silhouette_colour[kind], 2));
  // The wide red ring goes down first; the 2 px yellow one is then keyed over its inner part, so
  // both colours stay visible.
  Image both = outline_of(plate, silhouette_colour[1], 4);
  both.blit(outline_of(plate, silhouette_colour[0], 2), 0, 0, uw, uh, 0, 0, true);
  flat.place(5, both);
  flat.image().write_bmp(folder + "/unit_silhouettes_sprites_military.bmp");

  // Counters: the plate under a unit, two designs in eight side colours.
  SpriteSheet counters(128, 64, 8, 2);
  for (int style = 0; style < 2; ++style)
    for (int col = 1; col <= 8; ++col) {
      // Counters are drawn straight into the sheet, so the cell's corner has to be added to each
      // coordinate.
      int cell = style * 8 + col, ox = counters.x(cell), oy = counters.y(cell);
      Rgb c = side_colour(col);
      Image& im = counters.image();
      if (style == 0) {
        im.fill_ellipse(ox + 66, oy + 40, 34, 14, Rgb{30, 30, 30});
        im.fill_ellipse(ox + 64, oy + 38, 34, 14, darker(c, 0.3f));
        im.fill_ellipse(ox + 64, oy + 37, 31, 12, c);
      } else {
        im.fill_polygon({{ox + 64.0f, oy + 20.0f}, {ox + 104.0f, oy + 38.0f}, {ox + 64.0f, oy + 56.0f}, {ox + 24.0f, oy + 38.0f}}, Rgb{30, 30, 30});
        im.fill_polygon({{ox + 64.0f, oy + 22.0f}, {ox + 100.0f, oy + 38.0f}, {ox + 64.0f, oy + 54.0f}, {ox + 28.0f, oy + 38.0f}}, c);
        // Lightens the upper right quarter of the diamond, between top corner, right corner and
        // centre.
        im.fill_polygon({{ox + 64.0f, oy + 22.0f}, {ox + 100.0f, oy + 38.0f}, {ox + 64.0f, oy + 38.0f}}, lighter(c, 0.25f));
      }
    }
  counters.image().write_bmp(folder + "/counter_sprites.bmp");

  // Flags: a pole flag for the map and a plain one for flat counters.
  SpriteSheet pole(37, 36, 5, 9);
  SpriteSheet flat_flag(34, 22, 5, 9);
  for (int id = 1; id <= country_count; ++id) {
    int ox = pole.x(id), oy = pole.y(id);
    pole.image().fill_rect(ox + 3, oy + 2, 2, 33, Rgb{90, 70, 50});
    pole.image().fill_ellipse(ox + 4, oy + 2, 2, 2, Rgb{220, 190, 60});
    Image f(29, 19);
    draw_flag_design(f, 0, 0, 29, 19, id);
    // A gentle wave: columns shift down and back.
    for (int x = 0; x < 29; ++x) {
      // dy stays within -1 to 1: column 4 gives 1.5 * 0.985 = 1.48, rounded to 1, and column 13
      // gives -1.48, rounded to -1. The flag therefore keeps to rows 3 to 23 of the cell.
      int dy = static_cast<int>(std::lround(1.5 * std::sin(x * 0.35)));
      for (int y = 0; y < 19; ++y) pole.image().put(ox + 5 + x, oy + 4 + y + dy, f.at(x, y));
    }
    int fx = flat_flag.x(id), fy = flat_flag.y(id);
    // Leaves a 1 px key margin around the dark plate; the 30 by 18 flag then leaves 1 px of the
    // plate as a border.
    flat_flag.image().fill_rect(fx + 1, fy + 1, 32, 20, Rgb{20, 20, 20});
    Image g(30, 18);
    draw_flag_design(g, 0, 0, 30, 18, id);
    flat_flag.image().blit(g, 0, 0, 30, 18, fx + 2, fy + 2);
  }
  pole.image().write_bmp(folder + "/flag_sprites.bmp");
  flip_write(pole.image(), folder + "/flag_sprites_mirrored.bmp");
  flat_flag.image().write_bmp(folder + "/military_flag_sprites.bmp");

  // Strength boxes (the number is drawn over them by the program).
  SpriteSheet strength(18, 17, 8, 1);
  for (int col = 1; col <= 8; ++col) {
    int ox = strength.x(col);
    strength.image().fill_rect(ox, 0, 18, 17, Rgb{16, 16, 16});
    strength.image().fill_rect(ox + 1, 1, 16, 15, side_colour(col));
    strength.image().fill_rect(ox + 3, 3, 12, 11, lighter(side_colour(col), 0.55f));
  }
  // The boxes fill their cells completely, so this corner is the sheet's only pixel in the key
  // colour. The research level, mode and resource level sheets end the same way.
  strength.image().put_raw(0, 0, key_colour);
  strength.image().write_bmp(folder + "/strength_sprites.bmp");

  // Research levels: 3 kinds x 5 levels x 8 columns; pips count the level.
  SpriteSheet levels(10, 9, 8, 15);
  const Rgb kind_mark[3] = {{250, 230, 70}, {240, 240, 240}, {120, 220, 250}};
  for (int kind = 0; kind < 3; ++kind)
    for (int level = 1; level <= 5; ++level)
      for (int col = 1; col <= 8; ++col) {
        // Kind 2, level 3, column 4 gives 80 + 16 + 4 = 100, the fourth cell of the thirteenth
        // row.
        int cell = 40 * kind + 8 * (level - 1) + col, ox = levels.x(cell), oy = levels.y(cell);
        levels.image().fill_rect(ox, oy, 10, 9, Rgb{16, 16, 16});
        // The level 5 bar covers the same 6 by 5 px area as the four pips of level 4, with the
        // gaps filled.
        levels.image().fill_rect(ox + 1, oy + 1, 8, 7, side_colour(col));
        // Level 1-4 as pips in a 2x2 square, 5 as a full bar.
        if (level == 5) levels.image().fill_rect(ox + 2, oy + 2, 6, 5, kind_mark[kind]);
        else
          for (int p = 0; p < level; ++p) levels.image().fill_rect(ox + 2 + (p % 2) * 4, oy + 2 + (p / 2) * 3, 2, 2, kind_mark[kind]);
      }
  levels.image().put_raw(0, 0, key_colour);
  levels.image().write_bmp(folder + "/unit_level_sprites.bmp");

  // Mode boxes: 1 intercept, 2 escort, 3 ground/prepared/fortifying/HQ manual,
  // 4 submarine silent, 5 HQ auto-assisted.
  SpriteSheet modes(14, 12, 5, 1);
  const Rgb mode_colour[5] = {{200, 40, 36}, {40, 96, 200}, {120, 84, 40}, {30, 60, 90}, {40, 150, 70}};
  for (int m = 1; m <= 5; ++m) {
    int ox = modes.x(m);
    modes.image().fill_rect(ox, 0, 14, 12, Rgb{16, 16, 16});
    modes.image().fill_rect(ox + 1, 1, 12, 10, mode_colour[m - 1]);
  }
  modes.image().put_raw(0, 0, key_colour);
  modes.image().write_bmp(folder + "/mode_sprites.bmp");

  // Activation marker: a bright chevron; row 2 is the flash frame.
  SpriteSheet act(18, 21, 8, 2);
  for (int row = 0; row < 2; ++row)
    for (int col = 1; col <= 8; ++col) {
      int cell = row * 8 + col, ox = act.x(cell), oy = act.y(cell);
      // The flash frame changes the fill and keeps shape and position, so swapping rows makes the
      // marker blink in place.
      Rgb c = row == 0 ? side_colour(col) : lighter(side_colour(col), 0.7f);
      act.image().fill_polygon({{ox + 1.0f, oy + 1.0f}, {ox + 17.0f, oy + 1.0f}, {ox + 9.0f, oy + 20.0f}}, Rgb{16, 16, 16});
      act.image().fill_polygon({{ox + 3.5f, oy + 2.5f}, {ox + 14.5f, oy + 2.5f}, {ox + 9.0f, oy + 16.5f}}, c);
    }
  act.image().write_bmp(folder + "/activation_sprites.bmp");

  // Resource strength: Allied, Axis, inactive major; then the same below 6.
  SpriteSheet rstrength(22, 23, 6, 1);
  const Rgb rs[3] = {side_colour(7), side_colour(8), {150, 150, 150}};
  for (int k = 1; k <= 6; ++k) {
    int ox = rstrength.x(k);
    // The three colours repeat: k = 5 gives index 1, the Axis colour, which the next line darkens
    // for the low-strength half.
    Rgb c = rs[(k - 1) % 3];
    if (k > 3) c = darker(c, 0.3f);
    rstrength.image().fill_polygon({{ox + 11.0f, 0}, {ox + 22.0f, 6}, {ox + 22.0f, 17}, {ox + 11.0f, 23}, {ox + 0.0f, 17}, {ox + 0.0f, 6}}, Rgb{16, 16, 16});
    rstrength.image().fill_polygon({{ox + 11.0f, 2}, {ox + 20.0f, 7}, {ox + 20.0f, 16}, {ox + 11.0f, 21}, {ox + 2.0f, 16}, {ox + 2.0f, 7}}, c);
  }
  rstrength.image().write_bmp(folder + "/resource_strength_sprites.bmp");

  SpriteSheet rlevel(14, 12, 8, 1);
  for (int col = 1; col <= 8; ++col) {
    int ox = rlevel.x(col);
    rlevel.image().fill_rect(ox, 0, 14, 12, Rgb{16, 16, 16});
    rlevel.image().fill_rect(ox + 1, 1, 12, 10, lighter(side_colour(col), 0.2f));
    rlevel.image().fill_rect(ox + 3, 8, 8, 1, Rgb{16, 16, 16});
  }
  rlevel.image().put_raw(0, 0, key_colour);
  rlevel.image().write_bmp(folder + "/resource_level_sprites.bmp");
}

// Shows slots 2 and 26 first as 3-D pictures, then as symbols, in the colour of row 5. They go
// through the same painters as the large sheets, so the previews follow a change made there.
void UnitPainter::paint_previews(const std::string& interface_folder) {
  SpriteSheet prev(uw, uh, 4, 1);
  Dress d = dress_for(5, 0);
  Image a(uw, uh), b(uw, uh), c(uw, uh), e(uw, uh);
  paint_slot(a, 2, d);
  paint_slot(b, 26, d);
  paint_symbol(c, 2, side_colour(5));
  paint_symbol(e, 26, side_colour(5));
  prev.place(1, a);
  prev.place(2, b);
  prev.place(3, c);
  prev.place(4, e);
  prev.image().write_bmp(interface_folder + "/unit_sprites.bmp");
}

}  // namespace qv7::art
