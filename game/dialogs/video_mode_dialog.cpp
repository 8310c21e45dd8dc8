#include "game/dialogs/video_mode_dialog.hpp"

#include <cstdio>

namespace qv7::game {

void VIDEO_MODE_DIALOG::make(plat::Window* parent) {
  // The standard-control template is not among the layer's templates yet;
  // the parent is kept for the showing.
  plat::Dialog::make(parent, plat::DialogTemplate{0, 0, 0, 0, 0});
}

void VIDEO_MODE_DIALOG::activate_dialog() {
  // The dialog's controls are not built yet. Showing it is skipped rather
  // than ending the program on every first start: the player keeps the size
  // that "qv7.ini" holds, which start-up then checks against the display.
  std::fprintf(stderr, "qv7: the video mode dialog is not built; the configured window size is kept\n");
}

}  // namespace qv7::game
