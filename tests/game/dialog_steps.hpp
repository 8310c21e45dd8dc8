#pragma once
// Steps that drive a dialog shown over the game screen: each runs at one
// idle moment of the dialog's loop.

#include <functional>

#include "platform/gfx/rect.hpp"

namespace qv7::test {

using STEP = std::function<void()>;

// The centre of a rectangle, where a click on a control lands.
inline plat::Point middle(const plat::Rect& r) { return {(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }

}  // namespace qv7::test
