#pragma once
// Whether a child dialog is on the screen over its parent: made and visible.
// A parent skips its own painting while one is, and closes the ones that are
// when it is closed from outside.

namespace plat {
class Window;
}  // namespace plat

namespace qv7::game {

bool shown_over(plat::Window& dialog);

}  // namespace qv7::game
