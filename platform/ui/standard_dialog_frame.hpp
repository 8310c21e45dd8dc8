#pragma once
// The frame of a dialog built from standard controls (the layer's windows
// have no non-client area of their own): a caption band with the title and
// a close box above the template's client area, the dialog face colour,
// and control rectangles from the template's dialog units.

#include <cstdint>
#include <string>

#include "platform/gfx/rect.hpp"

namespace plat {

class Window;

struct StandardDialogFrame {
  static constexpr std::int32_t caption_height = 18;
  static constexpr std::uint32_t face = 0xD4D0C8;

  // The outer size of a template of w x h dialog units with its caption.
  static Point outer_size(std::int32_t width_units, std::int32_t height_units);
  // A control's rectangle from dialog units, below the caption band.
  static Rect control_rect(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height);
  // The close box at the right end of the caption band.
  static Rect close_box(const Window& dialog);
  // Paints the face, the caption band with its title and (when asked) the
  // close box, and the raised frame.
  static void paint(Window& dialog, const std::string& caption, bool with_close_box = true);
};

}  // namespace plat
