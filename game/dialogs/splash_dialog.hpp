#pragma once
// A dialog that draws everything itself on the empty dialog template 104,
// with the game's fonts, colours and text routine.

#include "game/dialogs/modal_dialog.hpp"
#include "game/draw_text_routines.hpp"
#include "game/font_colors.hpp"
#include "game/fonts.hpp"

namespace qv7::game {

class SPLASH_DIALOG : public MODAL_DIALOG, public FONTS, public FONT_COLORS, public DRAW_TEXT_ROUTINES {
 public:
  static constexpr std::int32_t dialog_template = 104;
  void make(plat::Window* parent);
};

}  // namespace qv7::game
