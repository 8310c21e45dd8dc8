/*
 * Emulates a display on one shared Bitmap and makes the surfaces that draw on it or on pixels of
 * their own. Screen, mode list, listener and write region live in a single Display behind
 * display(), so all DirectDraw objects see the same ones; the cooperative level and the list of
 * surfaces belong to each object. A mode change resizes the shared Bitmap, stores the mode and
 * then calls the listener. Primary surfaces hold that same Bitmap and look up the write region
 * through display() when they write.
 */
#include "platform/dd/direct_draw.hpp"

#include <algorithm>
#include <utility>

#include "platform/dd/clipper.hpp"
#include "platform/dd/dd_flags.hpp"
#include "platform/dd/dd_result.hpp"
#include "platform/dd/surface.hpp"
#include "platform/gfx/dc.hpp"

namespace plat {

namespace {

struct Display {
  std::shared_ptr<Bitmap> screen;
  std::vector<DisplayMode> modes;
  DisplayMode desktop;
  DisplayMode current;
  std::function<void(const DisplayMode&)> listener;
  std::function<std::vector<Rect>()> region;
};

// Common sizes up to the desktop's, each at 16 and 32 bits, smallest first.
std::vector<DisplayMode> default_modes(const DisplayMode& desktop) {
  // Both sides must fit the desktop: at 1920 x 1080, 1280 x 1024 stays but 1600 x 1200 is left out
  // for its height, which leaves 14 sizes and so 28 modes.
  static const std::int32_t sizes[][2] = {{640, 480},   {800, 600},   {1024, 768},  {1152, 864},  {1280, 720},
                                          {1280, 800},  {1280, 960},  {1280, 1024}, {1360, 768},  {1366, 768},
                                          {1440, 900},  {1600, 900},  {1600, 1200}, {1680, 1050}, {1920, 1080},
                                          {1920, 1200}, {2560, 1440}, {2560, 1600}, {3840, 2160}};
  std::vector<DisplayMode> modes;
  for (const auto& s : sizes) {
    if (s[0] > desktop.width || s[1] > desktop.height) continue;
    modes.push_back(DisplayMode{s[0], s[1], 16, 0});
    modes.push_back(DisplayMode{s[0], s[1], 32, 0});
  }
  return modes;
}

// Built on first use with a 1920 x 1080 desktop, so surfaces can be made even when
// configure_display was not called.
Display& display() {
  static Display d = [] {
    Display init;
    init.desktop = DisplayMode{1920, 1080, 32, 0};
    init.current = init.desktop;
    init.modes = default_modes(init.desktop);
    init.screen = Bitmap::make(init.desktop.width, init.desktop.height);
    return init;
  }();
  return d;
}

}  // namespace

// A null screen gets a new bitmap of the desktop's size, and an empty list gets the default modes.
// The listener is not called. Primary surfaces made earlier keep the bitmap they were given.
void DirectDraw::configure_display(std::shared_ptr<Bitmap> screen, std::vector<DisplayMode> modes,
                                   DisplayMode desktop) {
  Display& d = display();
  d.screen = screen ? std::move(screen) : Bitmap::make(desktop.width, desktop.height);
  d.modes = modes.empty() ? default_modes(desktop) : std::move(modes);
  d.desktop = desktop;
  d.current = desktop;
}

void DirectDraw::on_mode_change(std::function<void(const DisplayMode&)> listener) {
  display().listener = std::move(listener);
}

void DirectDraw::set_screen_region(std::function<std::vector<Rect>()> region) {
  display().region = std::move(region);
}

std::shared_ptr<DirectDraw> DirectDraw::make() { return std::make_shared<DirectDraw>(); }

const std::vector<DisplayMode>& DirectDraw::display_modes() const { return display().modes; }
DisplayMode DirectDraw::current_mode() const { return display().current; }
std::shared_ptr<Bitmap> DirectDraw::screen() const { return display().screen; }

std::int32_t DirectDraw::set_cooperative_level(std::uint32_t flags) {
  const bool exclusive = (flags & DDSCL_EXCLUSIVE) != 0;
  const bool full = (flags & DDSCL_FULLSCREEN) != 0;
  const bool normal = (flags & DDSCL_NORMAL) != 0;
  // Exclusive and full screen must come together, and exactly one of exclusive and normal must be
  // set: 0x11 and 0x8 pass, while 0x1, 0x19 and 0 are refused and leave the stored level as it
  // was.
  if (exclusive != full || (normal && exclusive) || (!normal && !exclusive)) return DDERR_INVALIDPARAMS;
  cooperative_level_ = flags;
  return DD_OK;
}

std::int32_t DirectDraw::set_display_mode(std::int32_t width, std::int32_t height, std::int32_t bits,
                                          std::int32_t /*refresh*/, std::uint32_t /*flags*/) {
  Display& d = display();
  const auto it = std::find_if(d.modes.begin(), d.modes.end(), [&](const DisplayMode& m) {
    return m.width == width && m.height == height && m.bits_per_pixel == bits;
  });
  if (it == d.modes.end()) return DDERR_INVALIDMODE;
  const DisplayMode mode{width, height, bits, 0};
  // Resized in place, because primary surfaces share this Bitmap and must follow it. A change of
  // depth alone, such as 16 to 32 bits, leaves the bitmap untouched.
  if (d.screen->width() != width || d.screen->height() != height) d.screen->resize(width, height);
  d.current = mode;
  // Called last, so a listener that asks for current_mode() gets the new mode.
  if (d.listener) d.listener(mode);
  return DD_OK;
}

std::int32_t DirectDraw::restore_display_mode() {
  Display& d = display();
  if (d.current == d.desktop) return DD_OK;
  d.screen->resize(d.desktop.width, d.desktop.height);
  d.current = d.desktop;
  if (d.listener) d.listener(d.desktop);
  return DD_OK;
}

std::int32_t DirectDraw::create_surface(const SurfaceDesc& desc, std::shared_ptr<Surface>& surface) {
  // Cleared first, so that a refused call leaves the caller with null and not with an earlier
  // surface.
  surface.reset();
  std::shared_ptr<Bitmap> pixels;
  if ((desc.flags & DDSD_CAPS) && (desc.caps & DDSCAPS_PRIMARYSURFACE)) {
    pixels = display().screen;
  } else {
    if (!(desc.flags & DDSD_WIDTH) || !(desc.flags & DDSD_HEIGHT) || desc.width <= 0 || desc.height <= 0)
      return DDERR_INVALIDPARAMS;
    pixels = Bitmap::make(desc.width, desc.height);
  }
  // Worked out before the next line, which moves pixels away and leaves it null.
  const bool primary = pixels == display().screen;
  surface = std::make_shared<Surface>(desc, std::move(pixels));
  if (primary) {
    // Asked at each write, so a region set or changed later still holds.
    surface->set_write_region([] {
      const Display& d = display();
      return d.region ? d.region() : std::vector<Rect>{d.screen->bounds()};
    });
  }
  track(surface);
  return DD_OK;
}

void DirectDraw::track(const std::shared_ptr<Surface>& surface) {
  // Dropping dead entries at each addition keeps the list from growing with every surface ever
  // made.
  std::erase_if(surfaces_, [](const std::weak_ptr<Surface>& w) { return w.expired(); });
  surfaces_.push_back(surface);
}

std::int32_t DirectDraw::create_surface_from_file(const std::string& host_path, const SurfaceDesc& desc,
                                                  std::shared_ptr<Surface>& surface, std::int32_t cell_width) {
  surface.reset();
  // Opened, not read: a sheet's pixels are read when it is first drawn.
  const std::shared_ptr<Bitmap> picture = Bitmap::open_bmp(host_path, cell_width);
  if (!picture) return DDERR_NOTFOUND;
  SurfaceDesc full = desc;
  full.flags |= DDSD_WIDTH | DDSD_HEIGHT;
  // Each side is filled in by itself: a 200 x 100 picture with only a width of 50 given becomes 50
  // x 100, not 50 x 25.
  if (!(desc.flags & DDSD_WIDTH) || desc.width <= 0) full.width = picture->width();
  if (!(desc.flags & DDSD_HEIGHT) || desc.height <= 0) full.height = picture->height();
  // With this bit left in, create_surface would hand back the screen and the picture would be
  // stretched over it.
  full.caps &= ~DDSCAPS_PRIMARYSURFACE;
  if (full.width == picture->width() && full.height == picture->height()) {
    // At its own size the picture becomes the surface's pixels: the sheets
    // are large, and a second copy would double their memory and load time.
    surface = std::make_shared<Surface>(full, picture);
    track(surface);
    return DD_OK;
  }
  // create_surface also tracks the new surface, so this path does not call track itself.
  if (const std::int32_t r = create_surface(full, surface); r != DD_OK) return r;
  Dc target(surface->bitmap());
  const Dc source(picture);
  target.stretch_blt(0, 0, full.width, full.height, &source, 0, 0, picture->width(), picture->height(), Rop::SRCCOPY);
  return DD_OK;
}

std::int32_t DirectDraw::create_clipper(std::shared_ptr<Clipper>& clipper) {
  clipper = std::make_shared<Clipper>();
  return DD_OK;
}

void DirectDraw::lose_surfaces() {
  for (const std::weak_ptr<Surface>& w : surfaces_)
    if (const std::shared_ptr<Surface> s = w.lock()) s->mark_lost();
}

}  // namespace plat
