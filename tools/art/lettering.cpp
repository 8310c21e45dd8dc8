/*
 * Turns strings into pixels blended onto an image. A font is looked up or opened by face and size,
 * measuring asks it for the text's extent, and drawing renders the text and blends it in pixel by
 * pixel. The centred and shadowed forms build on those two steps. Opened fonts stay in one cache
 * until the destructor closes them.
 */
#include "tools/art/lettering.hpp"

#include <SDL_ttf.h>

#include <stdexcept>

namespace qv7::art {

Lettering::Lettering(std::string font_folder) : folder_(std::move(font_folder)) {
  if (TTF_Init() != 0) throw std::runtime_error(std::string("TTF_Init: ") + TTF_GetError());
}

Lettering::~Lettering() {
  // Fonts have to be closed before TTF_Quit shuts the library down.
  for (auto& [k, f] : fonts_) TTF_CloseFont(f);
  TTF_Quit();
}

TTF_Font* Lettering::font(Face face, int size) {
  // Size is part of the key, so one face at 12 and at 14 is two cached fonts.
  auto key = std::make_pair(static_cast<int>(face), size);
  if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
  const char* file = "LiberationSans-Regular.ttf";
  if (face == Face::sans_bold) file = "LiberationSans-Bold.ttf";
  if (face == Face::serif_bold) file = "LiberationSerif-Bold.ttf";
  if (face == Face::mono) file = "LiberationMono-Regular.ttf";
  std::string path = folder_ + "/" + file;
  TTF_Font* f = TTF_OpenFont(path.c_str(), size);
  if (!f) throw std::runtime_error("cannot open font " + path + ": " + TTF_GetError());
  // One fixed rendering mode keeps the pictures identical from build to build.
  TTF_SetFontHinting(f, TTF_HINTING_NORMAL);
  fonts_[key] = f;
  return f;
}

std::pair<int, int> Lettering::measure(const std::string& text, Face face, int size) {
  int w = 0, h = 0;
  // Empty text has no width but still reports the line height.
  if (text.empty()) return {0, TTF_FontHeight(font(face, size))};
  TTF_SizeUTF8(font(face, size), text.c_str(), &w, &h);
  return {w, h};
}

int Lettering::draw(Image& image, int x, int y, const std::string& text, Face face, int size,
                    Rgb colour) {
  if (text.empty()) return 0;
  SDL_Surface* s = TTF_RenderUTF8_Blended(font(face, size), text.c_str(), SDL_Color{255, 255, 255, 255});
  if (!s) throw std::runtime_error(std::string("TTF_RenderUTF8_Blended: ") + TTF_GetError());
  // ARGB8888 puts alpha in the top byte, which the shift by 24 below reads; the white of the
  // rendering is dropped and only its coverage is used.
  SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(s);
  if (!c) throw std::runtime_error("cannot convert text surface");
  for (int yy = 0; yy < c->h; ++yy) {
    auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(c->pixels) + yy * c->pitch);
    for (int xx = 0; xx < c->w; ++xx) image.blend(x + xx, y + yy, colour, static_cast<int>(row[xx] >> 24));
  }
  int w = c->w;
  SDL_FreeSurface(c);
  return w;
}

void Lettering::draw_centred(Image& image, int cx, int cy, const std::string& text, Face face,
                             int size, Rgb colour) {
  auto [w, h] = measure(text, face, size);
  draw(image, cx - w / 2, cy - h / 2, text, face, size, colour);
}

void Lettering::draw_shadowed(Image& image, int cx, int cy, const std::string& text, Face face,
                              int size, Rgb colour, Rgb shadow) {
  draw_centred(image, cx + 1, cy + 1, text, face, size, shadow);
  draw_centred(image, cx, cy, text, face, size, colour);
}

}  // namespace qv7::art
