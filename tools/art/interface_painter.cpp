#include "tools/art/interface_painter.hpp"

#include <cmath>
#include <vector>

#include "tools/art/face_catalogue.hpp"
#include "tools/art/flag_design.hpp"
#include "tools/art/lettering.hpp"
#include "tools/art/palette.hpp"
#include "tools/art/sprite_sheet.hpp"

namespace qv7::art {

namespace {

// The interface colours: dark olive panels with brass trim.
constexpr Rgb panel{58, 62, 48}, panel_dark{36, 38, 30}, panel_light{96, 100, 78};
constexpr Rgb paper{222, 212, 184};
constexpr Rgb brass{196, 166, 92}, brass_dark{120, 96, 48};
constexpr Rgb ink_light{236, 228, 200}, well{24, 26, 22};

Rgb side_tint(bool axis) { return axis ? Rgb{84, 86, 92} : Rgb{56, 72, 96}; }

// A textured panel: vertical gradient with faint noise, bevelled edge.
void panel_fill(Image& im, int x, int y, int w, int h, Rgb base, std::uint32_t seed) {
  for (int yy = 0; yy < h; ++yy)
    for (int xx = 0; xx < w; ++xx) {
      float t = h > 1 ? float(yy) / float(h - 1) : 0.0f;
      Rgb c = mix(lighter(base, 0.08f), darker(base, 0.18f), t);
      float n = noise(xx / 2, yy / 2, seed) - 0.5f;
      c = n > 0 ? lighter(c, n * 0.08f) : darker(c, -n * 0.1f);
      im.put(x + xx, y + yy, c);
    }
}

void sunken(Image& im, int x, int y, int w, int h, bool light = false) {
  im.fill_rect(x, y, w, h, light ? paper : well);
  im.bevel(x - 2, y - 2, w + 4, h + 4, panel_dark, panel_light, 2);
}

void brass_frame(Image& im, int x, int y, int w, int h) {
  im.frame_rect(x, y, w, h, Rgb{16, 16, 12}, 1);
  im.bevel(x + 1, y + 1, w - 2, h - 2, brass, brass_dark, 2);
  im.bevel(x + 3, y + 3, w - 6, h - 6, panel_dark, panel_light, 1);
}

// One button cell: 1 normal, 2 highlighted, 3 pressed, 4 dimmed.
void button_cell(Image& im, int x, int y, int w, int h, int state) {
  Rgb face = state == 2 ? Rgb{122, 116, 78} : state == 3 ? Rgb{70, 66, 44} : state == 4 ? Rgb{80, 80, 74} : Rgb{102, 98, 68};
  im.gradient_rect(x, y, w, h, lighter(face, 0.18f), darker(face, 0.2f));
  im.frame_rect(x, y, w, h, Rgb{14, 14, 10});
  if (state == 3) im.bevel(x + 1, y + 1, w - 2, h - 2, darker(face, 0.5f), lighter(face, 0.3f), 2);
  else im.bevel(x + 1, y + 1, w - 2, h - 2, state == 4 ? lighter(face, 0.2f) : brass, darker(face, 0.5f), 2);
  // Rivets mark the button as a plate even without a label.
  Rgb rivet = state == 4 ? Rgb{130, 130, 120} : brass;
  for (int i = 0; i < 2; ++i) {
    im.fill_ellipse(x + 8 + 0.5f, y + h / 2.0f, 2.2f, 2.2f, rivet);
    im.fill_ellipse(x + w - 8 - 0.5f, y + h / 2.0f, 2.2f, 2.2f, rivet);
  }
}

// A small arrow triangle, up (dir -1) or down (+1).
void arrow(Image& im, float cx, float cy, float s, int dir, Rgb c) {
  im.fill_polygon({{cx - s, cy - dir * s / 2}, {cx + s, cy - dir * s / 2}, {cx, cy + dir * s / 2}}, c);
}

}  // namespace

void InterfacePainter::paint(const std::string& folder) {
  paint_screens(folder);
  paint_buttons(folder);
  paint_controls(folder);
  paint_panels(folder);
  paint_icons(folder);
  paint_faces(folder);
}

void InterfacePainter::paint_screens(const std::string& folder) {
  Lettering& L = lettering_;
  // Splash and main-screen art: a dusk sky over a horizon of hills, with
  // aircraft, tanks and the title.
  auto scene = [&](Image& im, std::uint32_t seed, bool night) {
    const int w = im.width(), h = im.height();
    Rgb top = night ? Rgb{12, 16, 34} : Rgb{40, 54, 86}, low = night ? Rgb{120, 60, 40} : Rgb{214, 140, 76};
    im.gradient_rect(0, 0, w, h * 2 / 3, top, low);
    for (int x = 0; x < w; ++x) {
      float hill = h * 0.62f + 26 * std::sin(x * 0.007f + seed) + 12 * std::sin(x * 0.023f + 2 * seed);
      for (int y = static_cast<int>(hill); y < h; ++y)
        im.put(x, y, mix(Rgb{44, 42, 30}, Rgb{18, 18, 14}, float(y - hill) / float(h - hill + 1)));
    }
    for (int i = 0; i < 5; ++i) {  // searchlight beams
      float bx = w * (0.15f + 0.18f * i), a = -1.2f + 0.25f * i + 0.2f * noise(i, seed, 7);
      float ex = bx + 700 * std::cos(a), ey = h * 0.66f + 700 * std::sin(a);
      for (int k = 0; k < 3; ++k)
        im.line(bx, h * 0.66f, ex, ey, mix(top, Rgb{220, 220, 180}, 0.12f + 0.04f * k), 10.0f - 3 * k);
    }
    Rgb sil{14, 14, 12};
    for (int i = 0; i < 7; ++i) {  // aircraft silhouettes
      float px = w * (0.3f + 0.09f * i), py = h * (0.18f + 0.05f * (i % 3));
      im.fill_ellipse(px, py, 18, 3, sil);
      im.fill_polygon({{px - 4, py}, {px + 4, py}, {px - 8, py - 14}, {px - 14, py - 14}}, sil);
      im.fill_polygon({{px - 4, py}, {px + 4, py}, {px - 10, py + 12}, {px - 16, py + 12}}, sil);
    }
    for (int i = 0; i < 4; ++i) {  // tanks on the ridge
      float tx = w * (0.55f + 0.1f * i), ty = h * 0.66f + 8;
      im.fill_rect(static_cast<int>(tx), static_cast<int>(ty - 14), 50, 12, sil);
      im.fill_rect(static_cast<int>(tx + 14), static_cast<int>(ty - 22), 20, 8, sil);
      im.line(tx + 32, ty - 18, tx + 62, ty - 21, sil, 3);
      im.fill_rect(static_cast<int>(tx - 2), static_cast<int>(ty - 4), 54, 6, sil);
    }
  };
  auto title = [&](Image& im, int cy, int subtitle_gap) {
    const int w = im.width();
    L.draw_shadowed(im, w / 2, cy, "QV7", Face::serif_bold, 120, Rgb{236, 206, 120}, Rgb{20, 16, 8});
    L.draw_shadowed(im, w / 2, cy + subtitle_gap, "THE WAR IN EUROPE 1939 - 1945", Face::sans_bold, 30, ink_light);
  };
  Image s1(1024, 768);
  scene(s1, 1, false);
  title(s1, 250, 90);
  s1.write_bmp(folder + "/splash_1.bmp");
  Image s2(1024, 768);
  scene(s2, 2, true);
  L.draw_shadowed(s2, 512, 240, "Grand strategy on land, at sea and in the air", Face::serif_bold, 36, ink_light);
  L.draw_shadowed(s2, 512, 300, "Six powers. One continent. Every decision yours.", Face::sans, 24, Rgb{220, 200, 150});
  s2.write_bmp(folder + "/splash_2.bmp");

  // Main screen: the six menu buttons sit at x 47-266, y 210-700; each gets
  // its caption to the right of its plate.
  Image main(1024, 768);
  scene(main, 3, false);
  panel_fill(main, 30, 192, 540, 526, darker(panel, 0.2f), 5);
  brass_frame(main, 30, 192, 540, 526);
  // The subtitle ends above y 149, where the multiplayer dialog's face
  // (470 high, centred) begins, so that the dialog leaves it readable.
  title(main, 56, 74);
  const int tops[6] = {210, 300, 390, 486, 570, 660};
  const char* captions[6] = {"New Campaign", "Multiplayer", "Load Game", "Load Multiplayer Game", "Settings", "Quit"};
  for (int i = 0; i < 6; ++i) {
    main.fill_rect(45, tops[i] - 2, 223, 44, Rgb{14, 14, 10});
    auto [tw, th] = L.measure(captions[i], Face::sans_bold, 22);
    L.draw(main, 284 + 1, tops[i] + 20 - th / 2 + 1, captions[i], Face::sans_bold, 22, Rgb{10, 10, 8});
    L.draw(main, 284, tops[i] + 20 - th / 2, captions[i], Face::sans_bold, 22, Rgb{240, 220, 160});
  }
  main.fill_rect(0, 744, 1024, 24, Rgb{16, 16, 12});  // help line and version text band
  main.write_bmp(folder + "/main_screen.bmp");

  // Credits logo: at most about 550 x 66.
  Image logo(360, 64, panel_dark);
  logo.fill_rect(0, 0, 360, 64, Rgb{20, 20, 16});
  logo.fill_ellipse(36, 32, 24, 24, brass);
  logo.fill_ellipse(36, 32, 18, 18, Rgb{20, 20, 16});
  logo.fill_polygon({{24, 20}, {36, 46}, {48, 20}, {42, 20}, {36, 34}, {30, 20}}, brass);
  L.draw(logo, 74, 8, "VELMAR", Face::serif_bold, 40, brass);
  L.draw(logo, 250, 30, "GAMES", Face::sans_bold, 20, ink_light);
  logo.write_bmp(folder + "/velmar.bmp");

  Image popup(320, 60);
  panel_fill(popup, 0, 0, 320, 60, panel, 9);
  brass_frame(popup, 0, 0, 320, 60);
  popup.write_bmp(folder + "/small_popup_message.bmp");

  Image bg(128, 128);
  panel_fill(bg, 0, 0, 128, 128, Rgb{46, 48, 38}, 4);
  for (int y = 0; y < 128; y += 32) bg.fill_rect(0, y, 128, 1, Rgb{38, 40, 32});
  for (int x = 0; x < 128; x += 32) bg.fill_rect(x, 0, 1, 128, Rgb{38, 40, 32});
  bg.write_bmp(folder + "/background.bmp");
}

void InterfacePainter::paint_buttons(const std::string& folder) {
  SpriteSheet big(219, 40, 1, 4);
  for (int s = 1; s <= 4; ++s) button_cell(big.image(), big.x(s), big.y(s), 219, 40, s);
  big.image().write_bmp(folder + "/menu_buttons.bmp");
  SpriteSheet small(100, 36, 1, 4);
  for (int s = 1; s <= 4; ++s) button_cell(small.image(), small.x(s), small.y(s), 100, 36, s);
  small.image().write_bmp(folder + "/small_menu_buttons.bmp");

  // Game menu: cell 1 blank, then index i (1-56) in state s at cell 4i + s.
  SpriteSheet menu(49, 42, 12, 19);
  for (int s = 1; s <= 4; ++s) button_cell(menu.image(), menu.x(s), menu.y(s), 49, 42, s == 1 ? 4 : s);
  auto icon = [&](Image& im, int x, int y, int index, Rgb c) {
    float cx = x + 24.5f, cy = y + 21;
    switch (index) {
      case 1:  // end turn: hourglass
        im.fill_polygon({{cx - 9, cy - 13}, {cx + 9, cy - 13}, {cx, cy}}, c);
        im.fill_polygon({{cx - 9, cy + 13}, {cx + 9, cy + 13}, {cx, cy}}, c);
        break;
      case 2:  // purchase: factory
        im.fill_rect(static_cast<int>(cx - 14), static_cast<int>(cy), 28, 12, c);
        im.fill_polygon({{cx - 14, cy}, {cx - 14, cy - 8}, {cx - 6, cy}, {cx - 6, cy - 8}, {cx + 2, cy}}, c);
        im.fill_rect(static_cast<int>(cx + 8), static_cast<int>(cy - 14), 4, 14, c);
        break;
      case 3:  // new units: plus
        im.fill_rect(static_cast<int>(cx - 3), static_cast<int>(cy - 12), 6, 24, c);
        im.fill_rect(static_cast<int>(cx - 12), static_cast<int>(cy - 3), 24, 6, c);
        break;
      case 4:  // map: folded sheet
        im.fill_polygon({{cx - 14, cy - 10}, {cx - 5, cy - 13}, {cx + 5, cy - 10}, {cx + 14, cy - 13}, {cx + 14, cy + 10},
                         {cx + 5, cy + 13}, {cx - 5, cy + 10}, {cx - 14, cy + 13}}, c);
        im.line(cx - 5, cy - 13, cx - 5, cy + 10, darker(c, 0.5f), 1.5f);
        im.line(cx + 5, cy - 10, cx + 5, cy + 13, darker(c, 0.5f), 1.5f);
        break;
      case 5:  // research: flask
        im.fill_rect(static_cast<int>(cx - 3), static_cast<int>(cy - 13), 6, 9, c);
        im.fill_polygon({{cx - 3, cy - 4}, {cx + 3, cy - 4}, {cx + 12, cy + 12}, {cx - 12, cy + 12}}, c);
        break;
      case 6:  // diplomacy: two figures facing
        im.fill_ellipse(cx - 8, cy - 8, 4, 4, c);
        im.fill_ellipse(cx + 8, cy - 8, 4, 4, c);
        im.fill_rect(static_cast<int>(cx - 12), static_cast<int>(cy - 3), 8, 14, c);
        im.fill_rect(static_cast<int>(cx + 4), static_cast<int>(cy - 3), 8, 14, c);
        im.line(cx - 4, cy + 1, cx + 4, cy + 1, c, 3);
        break;
      case 7:  // reports: bars
        for (int b = 0; b < 4; ++b) {
          int bh = 6 + 5 * ((b * 7) % 4);
          im.fill_rect(static_cast<int>(cx - 13 + b * 7), static_cast<int>(cy + 12 - bh), 5, bh, c);
        }
        break;
      case 8: case 16:  // page forward / back
        if (index == 8) im.fill_polygon({{cx - 8, cy - 12}, {cx + 10, cy}, {cx - 8, cy + 12}}, c);
        else im.fill_polygon({{cx + 8, cy - 12}, {cx - 10, cy}, {cx + 8, cy + 12}}, c);
        break;
      case 9:  // grid
        for (int g = -1; g <= 1; ++g) {
          im.line(cx - 13, cy + g * 8, cx + 13, cy + g * 8, c, 1.5f);
          im.line(cx + g * 8, cy - 13, cx + g * 8, cy + 13, c, 1.5f);
        }
        break;
      case 10: case 34:  // hide / show units: eye
        im.fill_ellipse(cx, cy, 14, 7, c);
        im.fill_ellipse(cx, cy, 5, 5, darker(c, 0.7f));
        if (index == 34) im.line(cx - 14, cy + 10, cx + 14, cy - 10, Rgb{200, 40, 30}, 2.5f);
        break;
      case 11: case 19: case 27:  // next unit: ring with arrow
        im.fill_ellipse(cx - 3, cy, 9, 9, c);
        im.fill_ellipse(cx - 3, cy, 5, 5, darker(c, 0.7f));
        im.fill_polygon({{cx + 6, cy - 7}, {cx + 15, cy}, {cx + 6, cy + 7}}, c);
        break;
      case 12: case 44:  // chat: speech bubble
        im.fill_ellipse(cx, cy - 2, 14, 9, c);
        im.fill_polygon({{cx - 6, cy + 4}, {cx - 10, cy + 13}, {cx + 2, cy + 5}}, c);
        break;
      case 13:  // options: cog
        for (int t = 0; t < 8; ++t) {
          float a = t * 0.7854f;
          im.line(cx + 7 * std::cos(a), cy + 7 * std::sin(a), cx + 13 * std::cos(a), cy + 13 * std::sin(a), c, 4);
        }
        im.fill_ellipse(cx, cy, 9, 9, c);
        im.fill_ellipse(cx, cy, 4, 4, darker(c, 0.7f));
        break;
      case 14:  // save: disk
        im.fill_rect(static_cast<int>(cx - 12), static_cast<int>(cy - 12), 24, 24, c);
        im.fill_rect(static_cast<int>(cx - 7), static_cast<int>(cy - 12), 14, 8, darker(c, 0.6f));
        im.fill_rect(static_cast<int>(cx - 8), static_cast<int>(cy + 2), 16, 10, lighter(c, 0.5f));
        break;
      case 15: case 47: case 55:  // quit: door with arrow
        im.frame_rect(static_cast<int>(cx - 12), static_cast<int>(cy - 13), 14, 26, c, 2);
        im.line(cx - 2, cy, cx + 12, cy, c, 3);
        im.fill_polygon({{cx + 8, cy - 6}, {cx + 15, cy}, {cx + 8, cy + 6}}, c);
        break;
      case 17: {  // undo: curved arrow
        for (int t = 0; t < 12; ++t) {
          float a0 = 3.4f + t * 0.22f, a1 = a0 + 0.22f;
          im.line(cx + 10 * std::cos(a0), cy + 3 + 10 * std::sin(a0), cx + 10 * std::cos(a1), cy + 3 + 10 * std::sin(a1), c, 3);
        }
        im.fill_polygon({{cx - 16, cy}, {cx - 4, cy}, {cx - 10, cy + 8}}, c);
        break;
      }
      default:  // unused index: a plain plate mark
        im.fill_ellipse(cx, cy, 4, 4, c);
        break;
    }
  };
  for (int index = 1; index <= 56; ++index)
    for (int s = 1; s <= 4; ++s) {
      int cell = 4 * index + s;
      button_cell(menu.image(), menu.x(cell), menu.y(cell), 49, 42, s);
      Rgb c = s == 4 ? Rgb{140, 140, 130} : s == 2 ? Rgb{255, 236, 170} : Rgb{236, 220, 170};
      int d = s == 3 ? 1 : 0;
      icon(menu.image(), menu.x(cell) + d, menu.y(cell) + d, index, c);
    }
  menu.image().write_bmp(folder + "/game_menu_buttons.bmp");
}

void InterfacePainter::paint_controls(const std::string& folder) {
  auto box = [&](const std::string& name, int state) {  // check box 0 off, 1 on, 2 disabled
    Image im(20, 20, panel);
    im.fill_rect(2, 2, 16, 16, state == 2 ? Rgb{90, 90, 84} : Rgb{230, 224, 200});
    im.bevel(0, 0, 20, 20, panel_dark, panel_light, 2);
    if (state == 1) {
      im.line(5, 10, 9, 14, Rgb{30, 90, 30}, 3);
      im.line(9, 14, 15, 5, Rgb{30, 90, 30}, 3);
    }
    im.write_bmp(folder + "/" + name);
  };
  box("check_off.bmp", 0);
  box("check_on.bmp", 1);
  box("check_disabled.bmp", 2);
  // Switches stay narrow: the settings list places its mode texts 5 pixels
  // right of a switch's width from the list's left edge, inside a 116-pixel box.
  auto toggle = [&](const std::string& name, int state) {
    Image im(32, 22, panel);
    im.fill_rect(1, 1, 30, 20, state == 1 ? Rgb{60, 120, 60} : state == 2 ? Rgb{80, 80, 76} : Rgb{110, 50, 40});
    im.bevel(0, 0, 32, 22, panel_dark, panel_light, 2);
    int kx = state == 1 ? 12 : 3;
    button_cell(im, kx, 3, 17, 16, state == 2 ? 4 : 1);
    im.write_bmp(folder + "/" + name);
  };
  toggle("switch_off.bmp", 0);
  toggle("switch_on.bmp", 1);
  toggle("switch_disabled.bmp", 2);

  auto arrow_box = [&](Image& im, int x, int y, int w, int h, int dir, int state) {
    button_cell(im, x, y, w, h, state == 2 ? 3 : state == 3 ? 4 : 1);
    arrow(im, x + w / 2.0f, y + h / 2.0f, w / 4.0f, dir, state == 3 ? Rgb{130, 130, 120} : Rgb{240, 226, 170});
  };
  {  // the drop-down arrow: a normal and a pressed picture
    Image a(20, 20), b(20, 20);
    arrow_box(a, 0, 0, 20, 20, 1, 1);
    arrow_box(b, 0, 0, 20, 20, 1, 2);
    a.write_bmp(folder + "/down_arrowa.bmp");
    b.write_bmp(folder + "/down_arrowb.bmp");
  }
  // Arrow pairs: the up half above the down half. "a" greys the upper arrow
  // (at the top end of its range), "b" the lower one.
  auto pair = [&](const std::string& name, int up_state, int down_state) {
    Image im(18, 32);
    arrow_box(im, 0, 0, 18, 16, -1, up_state);
    arrow_box(im, 0, 16, 18, 16, 1, down_state);
    im.write_bmp(folder + "/" + name);
  };
  pair("small_arrows.bmp", 1, 1);
  pair("small_arrowsa.bmp", 3, 1);
  pair("small_arrowsb.bmp", 1, 3);
  {  // pressed halves of the pair
    Image up(18, 16), down(18, 16);
    arrow_box(up, 0, 0, 18, 16, -1, 2);
    arrow_box(down, 0, 0, 18, 16, 1, 2);
    up.write_bmp(folder + "/small_down_arrowa.bmp");
    down.write_bmp(folder + "/small_down_arrowb.bmp");
  }
  {
    Image max(40, 20);
    button_cell(max, 0, 0, 40, 20, 3);
    lettering_.draw_centred(max, 20, 10, "MAX", Face::sans_bold, 11, ink_light);
    max.write_bmp(folder + "/max_button_down.bmp");
  }
}

void InterfacePainter::paint_panels(const std::string& folder) {
  struct Size {
    const char* text;
    int info_w, unit_w, resource_w, flag_h;
  };
  const Size sizes[3] = {{"1024x768", 960, 382, 370, 300}, {"1280x1024", 1216, 420, 440, 540}, {"1600x1200", 1472, 460, 520, 700}};
  for (int a = 0; a < 2; ++a) {
    bool axis = a == 0;
    std::string side = axis ? "AXIS" : "ALLIED";
    Rgb base = side_tint(axis);
    for (const Size& s : sizes) {
      std::string tag = std::string(s.text) + "_" + side + ".bmp";
      Image info(s.info_w, 19);
      panel_fill(info, 0, 0, s.info_w, 19, base, 21);
      info.bevel(0, 0, s.info_w, 19, lighter(base, 0.3f), darker(base, 0.5f), 1);
      for (int k = 1; k < 3; ++k) info.fill_rect(s.info_w * k / 3, 3, 1, 13, darker(base, 0.5f));
      info.write_bmp(folder + "/info_bar_" + tag);

      // Unit box: portrait square at the left, text lines from x 87.
      Image unit(s.unit_w, 104);
      panel_fill(unit, 0, 0, s.unit_w, 104, base, 22);
      brass_frame(unit, 0, 0, s.unit_w, 104);
      sunken(unit, 8, 8, 74, 88);
      sunken(unit, 87, 7, s.unit_w - 97, 92);
      unit.write_bmp(folder + "/unit_box_" + tag);

      Image res(s.resource_w, 104);
      panel_fill(res, 0, 0, s.resource_w, 104, base, 23);
      brass_frame(res, 0, 0, s.resource_w, 104);
      // One well: the box shows a resource (picture, texts from x 138) or
      // the unit under the target cursor laid out as in the unit box (texts
      // from x 96), so no divider suits both.
      sunken(res, 8, 8, s.resource_w - 16, 88);
      res.write_bmp(folder + "/resource_box_" + tag);

      // Flag and MPP box: six 35 x 22 flags at a 46 px pitch from y 9, x 10.
      Image flags(56, s.flag_h);
      panel_fill(flags, 0, 0, 56, s.flag_h, base, 24);
      brass_frame(flags, 0, 0, 56, s.flag_h);
      for (int k = 0; k < 6; ++k) sunken(flags, 10, 9 + 46 * k, 35, 22);
      flags.write_bmp(folder + "/flag_mpp_box_" + tag);
    }
    // Date and mini-map box: the date line above the 276 x 76 mini map,
    // which starts 5 px left of the box.
    Image date(272, 104);
    panel_fill(date, 0, 0, 272, 104, base, 25);
    date.bevel(0, 0, 272, 104, brass, brass_dark, 2);
    date.fill_rect(0, 21, 272, 78, well);
    date.write_bmp(folder + "/date_mini_map_box_" + side + ".bmp");
  }
}

void InterfacePainter::paint_icons(const std::string& folder) {
  // Medals: seven rows (majors 1-6, minors) of four states.
  SpriteSheet medals(13, 20, 4, 7);
  for (int row = 1; row <= 7; ++row)
    for (int s = 1; s <= 4; ++s) {
      int cell = 4 * (row - 1) + s, ox = medals.x(cell), oy = medals.y(cell);
      Rgb ribbon = side_colour(row == 7 ? 7 : row);
      Image& im = medals.image();
      im.fill_polygon({{ox + 2.0f, oy + 0.0f}, {ox + 11.0f, oy + 0.0f}, {ox + 9.0f, oy + 8.0f}, {ox + 4.0f, oy + 8.0f}}, ribbon);
      im.fill_ellipse(ox + 6.5f, oy + 13.5f, 5.5f, 5.5f, Rgb{60, 50, 30});
      im.fill_ellipse(ox + 6.5f, oy + 13.5f, 4.5f, 4.5f, Rgb{90, 80, 60});
      // Filled from the bottom: a third, two thirds or all of the disc is gold.
      float fill = (s - 1) / 3.0f;
      for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x) {
          float dx = x + 1.5f - 6.5f + 0.0f, dy = y + 9.0f - 13.5f + 0.5f;
          if (dx * dx + dy * dy > 4.5f * 4.5f) continue;
          if (9 - y < fill * 10 - 0.01f) im.put(ox + 2 + x, oy + 9 + y, Rgb{232, 196, 70});
        }
    }
  medals.image().write_bmp(folder + "/medal_sprites.bmp");

  // Interface flags: 35 x 22, cell = country id (7 is the neutral flag).
  SpriteSheet flags(35, 22, 5, 9);
  for (int id = 1; id <= country_count; ++id) {
    int ox = flags.x(id), oy = flags.y(id);
    flags.image().fill_rect(ox, oy, 35, 22, Rgb{16, 16, 16});
    Image f(33, 20);
    draw_flag_design(f, 0, 0, 33, 20, id);
    flags.image().blit(f, 0, 0, 33, 20, ox + 1, oy + 1);
  }
  // Copied opaquely into the panels and dialogs: no colour key here.
  flags.image().write_bmp(folder + "/flag_sprites.bmp");

  // Flag highlight frames: a pulsing brass frame, 8 frames (frame 7 is used).
  SpriteSheet hl(47, 34, 8, 1);
  for (int f = 1; f <= 8; ++f) {
    float t = 0.5f + 0.5f * std::sin(f * 0.785f);
    Rgb c = mix(brass_dark, Rgb{255, 236, 140}, t);
    hl.image().frame_rect(hl.x(f), 0, 47, 34, c, 3);
    hl.image().frame_rect(hl.x(f) + 3, 3, 41, 28, darker(c, 0.4f), 1);
  }
  // The dialogs take the sheet's top-left pixel as the transparent colour.
  hl.image().put_raw(0, 0, key_colour);
  hl.image().write_bmp(folder + "/flag_highlight_sprites.bmp");

  // Resource icons: 1 port, 2 oil, 3 mine, 4 city, 5 capital, 6 fortification, 7 fortress.
  SpriteSheet res(31, 31, 7, 1);
  for (int k = 1; k <= 7; ++k) {
    int ox = res.x(k);
    Image& im = res.image();
    im.fill_rect(ox, 0, 31, 31, Rgb{24, 24, 20});
    im.fill_rect(ox + 1, 1, 29, 29, Rgb{40, 42, 34});
    im.bevel(ox + 1, 1, 29, 29, panel_light, panel_dark, 1);
    Rgb c{230, 214, 160};
    float cx = ox + 15.5f, cy = 15.5f;
    switch (k) {
      case 1:
        im.line(cx, cy - 9, cx, cy + 8, c, 2.5f);
        im.line(cx - 6, cy - 5, cx + 6, cy - 5, c, 2.5f);
        im.line(cx - 8, cy + 3, cx, cy + 9, c, 2.5f);
        im.line(cx + 8, cy + 3, cx, cy + 9, c, 2.5f);
        break;
      case 2:
        im.line(cx - 8, cy + 10, cx, cy - 10, c, 2);
        im.line(cx + 8, cy + 10, cx, cy - 10, c, 2);
        im.line(cx - 5, cy + 2, cx + 5, cy + 2, c, 2);
        break;
      case 3:
        im.line(cx - 8, cy + 9, cx + 7, cy - 6, c, 2.5f);
        im.line(cx - 1, cy - 9, cx + 10, cy - 2, c, 3);
        break;
      case 4:
      case 5:
        im.fill_rect(static_cast<int>(cx - 10), static_cast<int>(cy - 2), 6, 11, c);
        im.fill_rect(static_cast<int>(cx - 3), static_cast<int>(cy - 8), 6, 17, c);
        im.fill_rect(static_cast<int>(cx + 4), static_cast<int>(cy - 4), 6, 13, c);
        if (k == 5) im.fill_ellipse(cx, cy - 11, 3, 3, Rgb{250, 200, 40});
        break;
      case 6:
        im.fill_rect(static_cast<int>(cx - 10), static_cast<int>(cy), 20, 8, c);
        for (int i = 0; i < 4; ++i) im.fill_rect(static_cast<int>(cx - 10 + i * 6), static_cast<int>(cy - 4), 3, 4, c);
        break;
      default:
        im.fill_rect(static_cast<int>(cx - 10), static_cast<int>(cy - 4), 20, 13, c);
        im.fill_rect(static_cast<int>(cx - 12), static_cast<int>(cy - 10), 6, 19, c);
        im.fill_rect(static_cast<int>(cx + 6), static_cast<int>(cy - 10), 6, 19, c);
        break;
    }
  }
  res.image().write_bmp(folder + "/resource_sprites.bmp");

  // Interceptor / escort marker (drawn keyed): a fighter seen from above.
  Image ie(28, 16);
  ie.fill_ellipse(14, 8, 12, 2.5f, Rgb{220, 210, 170});
  ie.fill_polygon({{11, 8}, {17, 8}, {13, 0}, {10, 0}}, Rgb{220, 210, 170});
  ie.fill_polygon({{11, 8}, {17, 8}, {13, 16}, {10, 16}}, Rgb{200, 190, 150});
  ie.fill_polygon({{2, 8}, {0, 3}, {3, 3}, {5, 8}}, Rgb{200, 190, 150});
  ie.write_bmp(folder + "/interceptor_escort.bmp");

  // Industry marker (keyed): factory with chimneys. The game draws it 5
  // pixels below the top of the 19-pixel info bar, so it is at most 13 high
  // to stay above the bar's bottom frame.
  Image ind(30, 12);
  ind.fill_rect(0, 6, 30, 6, Rgb{200, 184, 140});
  ind.fill_polygon({{0, 6}, {0, 2}, {7, 6}, {7, 2}, {14, 6}}, Rgb{200, 184, 140});
  ind.fill_rect(18, 0, 4, 6, Rgb{160, 150, 120});
  ind.fill_rect(24, 2, 4, 4, Rgb{160, 150, 120});
  for (int i = 0; i < 4; ++i) ind.fill_rect(3 + i * 7, 8, 3, 2, Rgb{250, 220, 110});
  ind.write_bmp(folder + "/industry.bmp");
}

void InterfacePainter::paint_faces(const std::string& folder) {
  Lettering& L = lettering_;
  for (const FaceSpec& f : face_catalogue()) {
    Image im(f.width, f.height);
    std::uint32_t seed = static_cast<std::uint32_t>(f.file.size() * 31 + f.width);
    const int band = f.height - f.foot;
    if (!f.plain) {
      panel_fill(im, 0, 0, f.width, band, panel, seed);
      brass_frame(im, 0, 0, f.width, band);
      if (f.paper) im.fill_rect(6, 6, f.width - 12, band - 12, paper);
      if (f.foot > 0) {
        im.fill_rect(0, band, f.width, f.foot, paper);
        im.fill_rect(0, band, 3, f.foot, brass_dark);
        im.fill_rect(f.width - 3, band, 3, f.foot, brass_dark);
      }
    } else {
      // Stacked summary pieces: a light paper ground, since the summaries
      // write black text on them, and side rails only, so the pieces join up.
      im.fill_rect(0, 0, f.width, f.height, paper);
      im.fill_rect(0, 0, 3, f.height, brass_dark);
      im.fill_rect(f.width - 3, 0, 3, f.height, brass_dark);
      if (f.file.find("bottom") != std::string::npos) {
        im.fill_rect(0, f.height - 3, f.width, 3, brass_dark);
        im.fill_rect(0, f.height - 4, f.width, 1, brass);
      }
    }
    if (!f.title.empty()) {
      // A small engraved heading in the top rim, above every text the
      // dialogs draw themselves.
      int cy = f.height <= 80 ? band / 2 : 13;
      int size = f.height <= 80 ? 22 : 12;
      auto [tw, th] = L.measure(f.title, Face::sans_bold, size);
      if (f.height > 80) im.fill_rect(f.width / 2 - tw / 2 - 10, cy - th / 2 - 1, tw + 20, th + 2, panel_dark);
      L.draw_shadowed(im, f.width / 2, cy, f.title, Face::sans_bold, size, brass);
    }
    for (const FaceFrame& g : f.frames) {
      im.frame_rect(g.x + 1, g.y + 1, g.w, g.h, panel_light);
      im.frame_rect(g.x, g.y, g.w, g.h, brass_dark);
      auto [tw, th] = L.measure(g.title, Face::sans_bold, 11);
      im.fill_rect(g.x + 10, g.y - th / 2, tw + 8, th, panel);
      L.draw(im, g.x + 14, g.y - th / 2, g.title, Face::sans_bold, 11, brass);
    }
    for (const FaceWell& w : f.wells) sunken(im, w.x, w.y, w.w, w.h, w.light);
    for (const FaceButton& b : f.buttons) {
      // A dark socket round the button plate, then its caption.
      im.fill_rect(b.x - 3, b.y - 3, b.w + 6, b.h + 6, Rgb{18, 18, 14});
      im.fill_rect(b.x, b.y, b.w, b.h, panel_dark);
      if (b.caption_right) {
        auto [tw, th] = L.measure(b.caption, Face::sans_bold, 18);
        L.draw(im, b.x + b.w + 13, b.y + b.h / 2 - th / 2 + 1, b.caption, Face::sans_bold, 18, Rgb{10, 10, 8});
        L.draw(im, b.x + b.w + 12, b.y + b.h / 2 - th / 2, b.caption, Face::sans_bold, 18, Rgb{240, 220, 160});
        (void)tw;
      } else {
        const int cy = b.caption_below ? b.y + b.h + 12 : b.y - 12;
        L.draw_shadowed(im, b.x + b.w / 2, cy, b.caption, Face::sans_bold, 13, Rgb{240, 220, 160});
      }
    }
    for (const FaceLabel& l : f.labels) {
      // The plain pieces are light paper: a small dark note there.
      if (f.plain) L.draw_centred(im, l.x, l.y, l.text, Face::sans_bold, 11, brass_dark);
      else L.draw_shadowed(im, l.x, l.y, l.text, Face::sans_bold, 16, Rgb{240, 220, 160});
    }
    im.write_bmp(folder + "/" + f.file);
  }
}

}  // namespace qv7::art
