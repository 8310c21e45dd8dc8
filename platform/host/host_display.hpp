#pragma once
// Ties the drawing layer's display to a desktop: the desktop's frame buffer
// is the primary surface, the emulated display modes are those that fit the
// monitor, and a mode change resizes the desktop (the monitor's own mode
// never changes; the host scales the picture to it).

#include <cstdint>
#include <vector>

#include "platform/dd/display_mode.hpp"

namespace plat {

class Desktop;

// The emulated modes up to a monitor size, at 16 and 32 bits per pixel, in
// enumeration order (by depth, then width, then height); the desktop's own
// size is always among them.
std::vector<DisplayMode> emulated_display_modes(std::int32_t monitor_width, std::int32_t monitor_height,
                                                std::int32_t desktop_width, std::int32_t desktop_height);

void connect_display(Desktop& desktop, std::int32_t monitor_width, std::int32_t monitor_height);

}  // namespace plat
