#pragma once
// One text of the game screen's frame: where it goes, what it says and in
// which colour, built before it is drawn so tests can read it.

#include <string>

#include "platform/gfx/color.hpp"
#include "platform/gfx/rect.hpp"

namespace qv7::game {

struct SCREEN_TEXT_LINE {
  plat::Rect rectangle{};
  std::string text;
  plat::Color color{};

  bool operator==(const SCREEN_TEXT_LINE&) const = default;
};

}  // namespace qv7::game
