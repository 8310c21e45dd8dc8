#pragma once
// The dialog faces: size, heading and the captions of the unlabelled buttons,
// placed next to the button rectangles the dialogs use.
#include <string>
#include <vector>

namespace qv7::art {

struct FaceLabel {
  int x = 0, y = 0;  // centre of the caption, relative to the face
  std::string text;
};

struct FaceWell {  // a sunken area for lists, maps or text
  int x = 0, y = 0, w = 0, h = 0;
};

struct FaceSpec {
  std::string file;
  int width = 0, height = 0;
  std::string title;  // drawn in the heading band; empty for none
  std::vector<FaceLabel> labels;
  std::vector<FaceWell> wells;
  bool plain = false;  // no heading band or frame (stacked summary pieces)
};

std::vector<FaceSpec> face_catalogue();

}  // namespace qv7::art
