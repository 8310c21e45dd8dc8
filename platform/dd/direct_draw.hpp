#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/dd/display_mode.hpp"
#include "platform/dd/surface_desc.hpp"
#include "platform/gfx/bitmap.hpp"
#include "platform/gfx/rect.hpp"

namespace plat {

class Clipper;
class Surface;

// The display and the maker of surfaces. The screen is a 32-bit framebuffer
// (the host's, given by configure_display); the primary surface draws on it.
// Display modes are emulated: setting one resizes the framebuffer and tells
// the host, the monitor's own mode never changes.
class DirectDraw {
 public:
  // Set by the host before the first make: the framebuffer, the mode list in
  // enumeration order, and the mode the display starts in.
  static void configure_display(std::shared_ptr<Bitmap> screen, std::vector<DisplayMode> modes, DisplayMode desktop);
  // Called after each display-mode change with the new mode.
  static void on_mode_change(std::function<void(const DisplayMode&)> listener);
  // The parts of the screen primary surfaces may write, asked at each write
  // (the host leaves out its own pop-ups). Void = the whole screen.
  static void set_screen_region(std::function<std::vector<Rect>()> region);
  static std::shared_ptr<DirectDraw> make();

  // All modes the display offers, in enumeration order.
  const std::vector<DisplayMode>& display_modes() const;
  DisplayMode current_mode() const;
  std::shared_ptr<Bitmap> screen() const;

  std::int32_t set_cooperative_level(std::uint32_t flags);
  std::uint32_t cooperative_level() const { return cooperative_level_; }
  // DDERR_INVALIDMODE unless (width, height, bits) is one of display_modes().
  std::int32_t set_display_mode(std::int32_t width, std::int32_t height, std::int32_t bits, std::int32_t refresh,
                                std::uint32_t flags);
  std::int32_t restore_display_mode();
  // DD_OK while the surfaces may be used.
  std::int32_t test_cooperative_level() const { return cooperative_result_; }

  // The primary surface (DDSCAPS_PRIMARYSURFACE) has the display's size;
  // others need DDSD_WIDTH and DDSD_HEIGHT with sizes above zero.
  std::int32_t create_surface(const SurfaceDesc& desc, std::shared_ptr<Surface>& surface);
  // A surface holding a BMP file (host path), scaled to the description's
  // width and height when it gives them. A sheet gives its cell width: its
  // pixels are kept in columns of cells (Bitmap::open_bmp).
  std::int32_t create_surface_from_file(const std::string& host_path, const SurfaceDesc& desc,
                                        std::shared_ptr<Surface>& surface, std::int32_t cell_width = 0);
  std::int32_t create_clipper(std::shared_ptr<Clipper>& clipper);

  // Test hooks: every surface made so far becomes lost; the cooperative-level
  // test answers the given code.
  void lose_surfaces();
  void set_cooperative_level_result(std::int32_t code) { cooperative_result_ = code; }

 private:
  // Keeps the surface in the list that lose_surfaces marks.
  void track(const std::shared_ptr<Surface>& surface);

  std::vector<std::weak_ptr<Surface>> surfaces_;
  std::uint32_t cooperative_level_ = 0;
  std::int32_t cooperative_result_ = 0;
};

}  // namespace plat
