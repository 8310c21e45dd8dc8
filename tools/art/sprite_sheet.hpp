#pragma once
// A sheet of equal cells numbered from 1 row by row, as the programs cut it.
#include "tools/art/image.hpp"

namespace qv7::art {

class SpriteSheet {
 public:
  SpriteSheet(int cell_width, int cell_height, int columns, int rows, Rgb fill = key_colour)
      : cw_(cell_width), ch_(cell_height), cols_(columns), rows_(rows),
        image_(cell_width * columns, cell_height * rows, fill) {}

  int cell_width() const { return cw_; }
  int cell_height() const { return ch_; }
  int columns() const { return cols_; }
  int cells() const { return cols_ * rows_; }
  int x(int cell) const { return ((cell - 1) % cols_) * cw_; }
  int y(int cell) const { return ((cell - 1) / cols_) * ch_; }
  Image& image() { return image_; }
  const Image& image() const { return image_; }
  // Copies a cell-sized picture (key pixels included) into a cell.
  void place(int cell, const Image& picture) {
    image_.blit(picture, 0, 0, cw_, ch_, x(cell), y(cell));
  }
  Image cell_image(int cell) const {
    Image out(cw_, ch_);
    out.blit(image_, x(cell), y(cell), cw_, ch_, 0, 0);
    return out;
  }

 private:
  int cw_, ch_, cols_, rows_;
  Image image_;
};

// A lighter copy of a keyed picture; key pixels stay key.
Image lightened(const Image& source, float amount);
// A one-colour glow around the non-key pixels of a picture, of the given
// width, with the picture itself left as key (only the outline is drawn).
Image outline_of(const Image& source, Rgb colour, int width);

}  // namespace qv7::art
