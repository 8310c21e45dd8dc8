#include "platform/gfx/font.hpp"

#include <SDL_ttf.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <vector>

namespace plat {

namespace {

bool ensure_ttf() {
  static const bool ready = TTF_WasInit() > 0 || TTF_Init() == 0;
  return ready;
}

std::string lower_case(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// Code points of Windows-1252 bytes 0x80..0x9F; the five unassigned bytes
// keep their own value.
constexpr std::array<std::uint16_t, 32> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

std::uint32_t code_point(unsigned char byte) {
  if (byte == 0) return ' ';
  return byte >= 0x80 && byte < 0xA0 ? kHigh[byte - 0x80] : byte;
}

std::string font_file(const std::string& face, bool bold, bool italic) {
  const std::string f = lower_case(face);
  std::string family = "LiberationSans";
  if (f == "courier new" || f == "courier" || f == "fixedsys") family = "LiberationMono";
  else if (f == "times new roman" || f == "times") family = "LiberationSerif";
  std::string style = bold ? (italic ? "BoldItalic" : "Bold") : (italic ? "Italic" : "Regular");
  return family + "-" + style + ".ttf";
}

TTF_Font* open_font(const std::string& file, int ptsize) {
  const char* dirs[] = {"/usr/share/fonts/truetype/liberation2/", "/usr/share/fonts/truetype/liberation/"};
  for (const char* dir : dirs) {
    if (TTF_Font* f = TTF_OpenFont((std::string(dir) + file).c_str(), ptsize)) return f;
  }
  return nullptr;
}

}  // namespace

Font::~Font() {
  if (ttf_ && TTF_WasInit()) TTF_CloseFont(ttf_);
}

std::shared_ptr<Font> Font::make(const std::string& face, std::int32_t height, std::int32_t weight, bool italic) {
  if (!ensure_ttf()) return nullptr;
  const std::string file = font_file(face, weight >= FW_SEMIBOLD, italic);
  const std::int32_t cell = height == 0 ? 16 : height;
  TTF_Font* ttf = open_font(file, cell > 0 ? cell : -cell);
  if (!ttf) return nullptr;
  TTF_SetFontHinting(ttf, TTF_HINTING_MONO);
  // Each glyph is set at the whole-pixel advance of its hinted outline,
  // without kerning, as the Windows text calls set text (see render).
  if (cell > 0) {
    // The largest point size whose line height does not pass the cell height.
    int best = 1;
    for (int pt = 1; pt <= cell * 2; ++pt) {
      if (TTF_SetFontSize(ttf, pt) != 0) break;
      if (TTF_FontHeight(ttf) > cell) break;
      best = pt;
    }
    TTF_SetFontSize(ttf, best);
  }
  std::shared_ptr<Font> font(new Font());
  font->face_ = face;
  font->weight_ = weight;
  font->italic_ = italic;
  font->ttf_ = ttf;
  font->cell_height_ = cell > 0 ? cell : TTF_FontHeight(ttf);
  font->ascent_ = std::min(TTF_FontAscent(ttf), font->cell_height_);
  return font;
}

std::shared_ptr<Font> Font::default_font() {
  static const std::shared_ptr<Font> font = make("System", 16, FW_BOLD);
  return font;
}

const Font::Glyph& Font::glyph(unsigned char byte) const {
  Glyph& g = glyphs_[byte];
  if (g.loaded) return g;
  g.loaded = true;
  const std::uint32_t c = code_point(byte);
  int min_x = 0;
  int max_x = 0;
  int min_y = 0;
  int max_y = 0;
  if (TTF_GlyphMetrics32(ttf_, c, &min_x, &max_x, &min_y, &max_y, &g.advance) != 0) return g;
  SDL_Surface* s = TTF_RenderGlyph32_Solid(ttf_, c, SDL_Color{255, 255, 255, 255});
  if (!s) return g;
  // The picture starts at the glyph's left overhang, if it has one.
  g.left = std::min(min_x, 0);
  g.width = s->w;
  g.mask.assign(static_cast<std::size_t>(g.width) * cell_height_, 0);
  SDL_LockSurface(s);
  for (std::int32_t y = 0; y < std::min(cell_height_, s->h); ++y) {
    const auto* src = static_cast<const std::uint8_t*>(s->pixels) + static_cast<std::size_t>(y) * s->pitch;
    for (std::int32_t x = 0; x < g.width; ++x) g.mask[static_cast<std::size_t>(y) * g.width + x] = src[x] != 0;
  }
  SDL_UnlockSurface(s);
  SDL_FreeSurface(s);
  return g;
}

Point Font::extent(const std::string& text) const {
  std::int32_t pen = 0;
  std::int32_t right = 0;
  for (char ch : text) {
    const Glyph& g = glyph(static_cast<unsigned char>(ch));
    right = std::max(right, pen + g.left + g.width);
    pen += g.advance;
  }
  return Point{std::max(pen, right), cell_height_};
}

// The library's own layout adds fractional advances to hinted glyphs, which
// shrank a blank between a colon and a capital to a pixel ("Economy:Alternate").
void Font::render(const std::string& text, std::vector<std::uint8_t>& mask, std::int32_t& width,
                  std::int32_t& height) const {
  width = extent(text).x;
  height = cell_height_;
  mask.assign(static_cast<std::size_t>(width) * height, 0);
  std::int32_t pen = 0;
  for (char ch : text) {
    const Glyph& g = glyph(static_cast<unsigned char>(ch));
    const std::int32_t left = pen + g.left;  // ink left of the line's start is cut
    for (std::int32_t y = 0; y < height; ++y) {
      const std::size_t from = static_cast<std::size_t>(y) * g.width;
      const std::size_t to = static_cast<std::size_t>(y) * width;
      for (std::int32_t x = std::max(0, -left); x < g.width; ++x) mask[to + left + x] |= g.mask[from + x];
    }
    pen += g.advance;
  }
}

}  // namespace plat
