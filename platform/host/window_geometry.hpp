#pragma once
// What the display server itself says of a window. SDL reports the size it
// asked for: without a window manager a full-screen request is ignored by
// the server while SDL takes it as done, so the two can differ; nor does
// anyone then give the window the keyboard or iconify it.

struct SDL_Window;

namespace plat {

// False where the server cannot be asked (no X, an off-screen driver).
bool server_window_size(SDL_Window* window, int& width, int& height);

// Whether a window manager runs on the window's X display: one that owns
// the screen's manager selection or announces itself on the root window.
// True where the server cannot be asked.
bool window_manager_present(SDL_Window* window);

}  // namespace plat
