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

// A button rectangle of the dialog, in face coordinates, with the caption the
// face shows for it (the dialogs draw their buttons without labels).
struct FaceButton {
  int x = 0, y = 0, w = 0, h = 0;
  std::string caption;
  bool caption_right = false;  // beside the button instead of above it
  bool caption_below = false;  // under the button, where a dialog's text runs above it
};

struct FaceWell {  // a sunken area for lists, maps or text
  int x = 0, y = 0, w = 0, h = 0;
  bool light = false;  // a paper ground, for black text
};

struct FaceFrame {  // a thin group frame with a small heading
  int x = 0, y = 0, w = 0, h = 0;
  std::string title;
};

struct FaceSpec {
  std::string file;
  int width = 0, height = 0;
  std::string title;  // drawn in the heading band; empty for none
  std::vector<FaceButton> buttons;
  std::vector<FaceWell> wells;
  std::vector<FaceLabel> labels;
  bool plain = false;  // no frame (stacked summary pieces)
  std::vector<FaceFrame> frames = {};
  bool paper = false;  // a light ground inside the frame, for black text
  // The height of a plain strip (paper and side rails) under the framed
  // band: a summary's top keeps its heading clear of the first row there.
  int foot = 0;
};

std::vector<FaceSpec> face_catalogue();

}  // namespace qv7::art
