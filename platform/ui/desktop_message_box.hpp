#pragma once
// The message box drawn by the layer itself: a box over the screen with the
// caption, the text and its buttons, answered by a click on a button, Enter
// (the first button), Escape (Cancel, or OK in a box with only OK) or the
// first letter of Yes and No. Its loop keeps dispatching the windows'
// timers and paint; input reaches only the box.

#include <cstdint>

#include "platform/ui/message_box.hpp"

namespace plat {

class Desktop;

std::int32_t run_message_box(Desktop& desktop, const MessageBoxRequest& request);

}  // namespace plat
