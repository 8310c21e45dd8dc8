#pragma once
// Text drawn into pictures with SDL2_ttf and the Liberation fonts.
#include <map>
#include <string>
#include <utility>

#include "tools/art/image.hpp"

struct _TTF_Font;

namespace qv7::art {

enum class Face { sans, sans_bold, serif_bold, mono };

class Lettering {
 public:
  // Opens the font library; throws when it or a font cannot be opened.
  explicit Lettering(std::string font_folder);
  ~Lettering();
  Lettering(const Lettering&) = delete;
  Lettering& operator=(const Lettering&) = delete;

  // Width and height in pixels of text at a pixel size.
  std::pair<int, int> measure(const std::string& text, Face face, int size);
  // Draws text with its top-left corner at (x, y); returns its width.
  int draw(Image& image, int x, int y, const std::string& text, Face face, int size, Rgb colour);
  // Draws text centred on (cx, cy).
  void draw_centred(Image& image, int cx, int cy, const std::string& text, Face face, int size,
                    Rgb colour);
  // Centred text with a one-pixel dark shadow, for captions on busy faces.
  void draw_shadowed(Image& image, int cx, int cy, const std::string& text, Face face, int size,
                     Rgb colour, Rgb shadow = Rgb{16, 16, 16});

 private:
  _TTF_Font* font(Face face, int size);
  std::string folder_;
  std::map<std::pair<int, int>, _TTF_Font*> fonts_;
};

}  // namespace qv7::art
