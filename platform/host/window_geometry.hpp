#pragma once
// The size a window really has on the display server. SDL reports the size
// it asked for: without a window manager a full-screen request is ignored by
// the server while SDL takes it as done, so the two can differ.

struct SDL_Window;

namespace plat {

// False where the server cannot be asked (no X, an off-screen driver).
bool server_window_size(SDL_Window* window, int& width, int& height);

}  // namespace plat
