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

std::string to_utf8(const std::string& text) {
  std::string out;
  out.reserve(text.size() * 2);
  for (char ch : text) {
    std::uint32_t c = static_cast<unsigned char>(ch);
    if (c >= 0x80 && c < 0xA0) c = kHigh[c - 0x80];
    if (c == 0) c = ' ';
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (c < 0x800) {
      out += static_cast<char>(0xC0 | (c >> 6));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      out += static_cast<char>(0xE0 | (c >> 12));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return out;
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
  // Text is set without kerning, as the Windows text calls set it: kerned,
  // the blank of "Economy: Alternate" all but vanishes before the "A".
  TTF_SetFontKerning(ttf, 0);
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

Point Font::extent(const std::string& text) const {
  int w = 0;
  int h = 0;
  if (!text.empty()) TTF_SizeUTF8(ttf_, to_utf8(text).c_str(), &w, &h);
  return Point{w, cell_height_};
}

void Font::render(const std::string& text, std::vector<std::uint8_t>& mask, std::int32_t& width,
                  std::int32_t& height) const {
  if (cached_width_ >= 0 && text == cached_text_) {
    width = cached_width_;
    height = cell_height_;
    mask = cached_mask_;
    return;
  }
  const Point size = extent(text);
  width = size.x;
  height = size.y;
  mask.assign(static_cast<std::size_t>(width) * height, 0);
  cached_width_ = -1;
  if (text.empty() || width == 0) return;
  SDL_Surface* s = TTF_RenderUTF8_Solid(ttf_, to_utf8(text).c_str(), SDL_Color{255, 255, 255, 255});
  if (!s) return;
  SDL_LockSurface(s);
  const std::int32_t w = std::min(width, s->w);
  const std::int32_t h = std::min(height, s->h);
  for (std::int32_t y = 0; y < h; ++y) {
    const auto* src = static_cast<const std::uint8_t*>(s->pixels) + static_cast<std::size_t>(y) * s->pitch;
    std::uint8_t* dst = mask.data() + static_cast<std::size_t>(y) * width;
    for (std::int32_t x = 0; x < w; ++x) dst[x] = src[x] != 0 ? 1 : 0;
  }
  SDL_UnlockSurface(s);
  SDL_FreeSurface(s);
  cached_text_ = text;
  cached_mask_ = mask;
  cached_width_ = width;
}

}  // namespace plat
