/*
 * Builds the list of display modes the program may choose from and links DirectDraw's display to a
 * desktop. connect_display() publishes the desktop's size, hands over its frame buffer with the
 * mode list, and registers a callback that keeps the desktop and the screen info in step with
 * later mode changes.
 */
#include "platform/host/host_display.hpp"

#include <algorithm>

#include "platform/core/screen_info.hpp"
#include "platform/dd/direct_draw.hpp"
#include "platform/win/desktop.hpp"

namespace plat {

std::vector<DisplayMode> emulated_display_modes(std::int32_t monitor_width, std::int32_t monitor_height,
                                                std::int32_t desktop_width, std::int32_t desktop_height) {
  static constexpr std::int32_t sizes[][2] = {
      {640, 480},   {800, 600},   {1024, 768},  {1152, 864},  {1280, 720},  {1280, 768},
      {1280, 800},  {1280, 960},  {1280, 1024}, {1360, 768},  {1366, 768},  {1440, 900},
      {1600, 900},  {1600, 1200}, {1680, 1050}, {1920, 1080}, {1920, 1200}, {2560, 1440}};
  std::vector<std::pair<std::int32_t, std::int32_t>> fitting;
  for (const auto& s : sizes) {
    // Both sides must fit, so a 1366x768 monitor gets no 1280x800.
    if (s[0] <= monitor_width && s[1] <= monitor_height) fitting.emplace_back(s[0], s[1]);
  }
  if (std::find(fitting.begin(), fitting.end(), std::make_pair(desktop_width, desktop_height)) == fitting.end()) {
    fitting.emplace_back(desktop_width, desktop_height);
  }
  // Pairs sort by width, then height, which puts an added desktop size in its place: a 1024x768
  // monitor with a 1000x700 desktop gives 640x480, 800x600, 1000x700, 1024x768, first at 16 bits
  // and then at 32.
  std::sort(fitting.begin(), fitting.end());
  std::vector<DisplayMode> modes;
  for (std::int32_t bits : {16, 32}) {
    for (const auto& [w, h] : fitting) modes.push_back({w, h, bits, 0});
  }
  return modes;
}

void connect_display(Desktop& desktop, std::int32_t monitor_width, std::int32_t monitor_height) {
  screen_info().width = desktop.width();
  screen_info().height = desktop.height();
  screen_info().bits_per_pixel = 32;
  DirectDraw::configure_display(
      desktop.framebuffer(),
      emulated_display_modes(monitor_width, monitor_height, desktop.width(), desktop.height()),
      DisplayMode{desktop.width(), desktop.height(), 32, 0});
  // The callback may outlive the desktop, so the pointer is only compared until it proves to be
  // the current one.
  Desktop* d = &desktop;
  DirectDraw::on_mode_change([d](const DisplayMode& mode) {
    // The screen bitmap has its new size already; the windows follow it.
    if (Desktop::current() == d) d->resize(mode.width, mode.height);
    screen_info().width = mode.width;
    screen_info().height = mode.height;
  });
}

}  // namespace plat
