#pragma once
// The game's fonts, made once and shared by every window and dialog.

#include <memory>

namespace plat {
class Font;
}

namespace qv7::game {

struct FONTS {
  static std::shared_ptr<plat::Font> arial_15_semibold_font();
  static std::shared_ptr<plat::Font> arial_15_bold_font();
  static std::shared_ptr<plat::Font> arial_16_semibold_font();
  static std::shared_ptr<plat::Font> courier_14_font();
  static std::shared_ptr<plat::Font> arial_font();
  static std::shared_ptr<plat::Font> arial_italic_font();
  static std::shared_ptr<plat::Font> courier_16_font();
  static std::shared_ptr<plat::Font> arial_36_bold_font();
};

}  // namespace qv7::game
