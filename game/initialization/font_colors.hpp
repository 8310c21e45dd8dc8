#pragma once
// The game's text colours. Each is one shared object, so callers may compare
// them by identity.

#include <memory>

#include "platform/gfx/color.hpp"

namespace qv7::game {

struct FONT_COLORS {
  static const std::shared_ptr<const plat::Color>& light_red();
  static const std::shared_ptr<const plat::Color>& light_yellow();
  static const std::shared_ptr<const plat::Color>& grey();
  static const std::shared_ptr<const plat::Color>& light_grey();
  static const std::shared_ptr<const plat::Color>& yellow();
  static const std::shared_ptr<const plat::Color>& gold();
  static const std::shared_ptr<const plat::Color>& light_gold();
  static const std::shared_ptr<const plat::Color>& silver();
  static const std::shared_ptr<const plat::Color>& medium_grey();
  static const std::shared_ptr<const plat::Color>& dark_grey();
  static const std::shared_ptr<const plat::Color>& red();
  static const std::shared_ptr<const plat::Color>& salmon();
  static const std::shared_ptr<const plat::Color>& light_blue();
  static const std::shared_ptr<const plat::Color>& pale_grey();
};

// Plain black and white, which most texts, their shadows and the dialogs'
// lines are drawn in; values, not shared objects.
inline constexpr plat::Color black = plat::Color::rgb(0, 0, 0);
inline constexpr plat::Color white = plat::Color::rgb(255, 255, 255);

}  // namespace qv7::game
