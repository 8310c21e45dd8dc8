// The editor's own drawing objects: the primary surface with its clipper,
// the work surfaces, the yellow tile outline and filled tile sheets, the
// filled-tile and mini-map contexts, the map rectangle, and the loss check.

#include "common/core/failure.hpp"
#include "editor/display/composite_editor_window.hpp"
#include "editor/display/editor_resources.hpp"
#include "platform/dd/clipper.hpp"
#include "platform/dd/dd_flags.hpp"
#include "platform/dd/dd_result.hpp"
#include "platform/dd/direct_draw.hpp"
#include "platform/dd/surface.hpp"
#include "platform/fs/fs.hpp"
#include "platform/gfx/dc.hpp"
#include "window/sprite.hpp"

namespace qv7::editor {

namespace {

constexpr std::uint32_t any_memory = plat::DDSCAPS_OFFSCREENPLAIN;
constexpr std::uint32_t system_memory = plat::DDSCAPS_OFFSCREENPLAIN | plat::DDSCAPS_SYSTEMMEMORY;

// A DirectDraw call's failure carries its result code.
void check_dd(std::int32_t result) {
  if (result != plat::DD_OK) throw FAILURE("DirectDraw call failed", result);
}

void release(std::shared_ptr<plat::Surface>& surface) { surface.reset(); }

}  // namespace

void COMPOSITE_EDITOR_WINDOW::initialize_primary_surface() {
  try {
    release(primary_surface_);
    check_dd(dd_->create_surface({plat::DDSD_CAPS, plat::DDSCAPS_PRIMARYSURFACE, 0, 0}, primary_surface_));
    check_dd(dd_->create_clipper(dd_clipper_));
    check_dd(dd_clipper_->set_hwnd([this] { return visible_region(); }));
    check_dd(primary_surface_->set_clipper(dd_clipper_));
  } catch (...) {
    rescue("initialize_primary_surface");
  }
}

void COMPOSITE_EDITOR_WINDOW::initialize_buffer_surface() {
  try {
    release(buffer_surface_);
    check_dd(dd_->create_surface(
        {plat::DDSD_CAPS | plat::DDSD_WIDTH | plat::DDSD_HEIGHT, any_memory, main_window_width(), main_window_height()},
        buffer_surface_));
  } catch (...) {
    rescue("initialize_buffer_surface");
  }
}

void COMPOSITE_EDITOR_WINDOW::initialize_map_surface() {
  try {
    release(map_surface_);
    // The view starts at (64, 32): the first column's left half and the
    // first even row's upper half lie in the margin, and the last column and
    // row reach one tile beyond the view.
    check_dd(dd_->create_surface({plat::DDSD_CAPS | plat::DDSD_WIDTH | plat::DDSD_HEIGHT, any_memory,
                                  game_rect_.width() + 128, game_rect_.height() + 64},
                                 map_surface_));
  } catch (...) {
    rescue("initialize_map_surface");
  }
}

void COMPOSITE_EDITOR_WINDOW::initialize_yellow_tile_outline_surface() {
  try {
    release(yellow_tile_outline_surface_);
    const std::string path = execution_path() + bitmap_file_path("yellow_tile_outline.bmp");
    auto bitmap = plat::Bitmap::load_bmp(plat::host_path(path));
    if (!bitmap) throw FAILURE("Could not read " + path);
    plat::SurfaceDesc desc{plat::DDSD_CAPS | plat::DDSD_HEIGHT | plat::DDSD_WIDTH, system_memory, bitmap->width(),
                           bitmap->height()};
    check_dd(dd_->create_surface_from_file(plat::host_path(path), desc, yellow_tile_outline_surface_));
    // The key is the top-left pixel in the surface's own format, as the
    // game's sheets have it: a colour whose red and blue differ stays
    // transparent.
    const std::uint32_t key = bitmap->pixel(0, 0);
    check_dd(yellow_tile_outline_surface_->set_color_key(plat::DDCKEY_SRCBLT, {key, key}));
    auto sprite = std::make_shared<window::SPRITE>();
    sprite->make(bitmap->width(), bitmap->height(), 0, 0);
    yellow_tile_outline_sprite_ = sprite;
  } catch (...) {
    rescue("initialize_yellow_tile_outline_surface");
  }
}

void COMPOSITE_EDITOR_WINDOW::initialize_filled_tile_surface() {
  try {
    release(filled_tile_surface_);
    const std::string path = execution_path() + bitmap_file_path("filled_tile.bmp");
    auto bitmap = plat::Bitmap::load_bmp(plat::host_path(path));
    if (!bitmap) throw FAILURE("Could not read " + path);
    plat::SurfaceDesc desc{plat::DDSD_CAPS | plat::DDSD_HEIGHT | plat::DDSD_WIDTH, system_memory, bitmap->width(),
                           bitmap->height()};
    check_dd(dd_->create_surface_from_file(plat::host_path(path), desc, filled_tile_surface_));
  } catch (...) {
    rescue("initialize_filled_tile_surface");
  }
}

void COMPOSITE_EDITOR_WINDOW::initialize_filled_tile_dc() {
  try {
    filled_tile_dc_.reset();
    filled_tile_bitmap_ = filled_tile_bitmap();
    filled_tile_dc_ = std::make_shared<plat::Dc>();
    filled_tile_dc_->select_bitmap(filled_tile_bitmap_);
  } catch (...) {
    rescue("initialize_filled_tile_dc");
  }
}

void COMPOSITE_EDITOR_WINDOW::initialize_mini_map_dc() {
  try {
    mini_map_dc_.reset();
    const std::int32_t width = map_width_ * 4 - (map_width_ - 1) * 2;
    const std::int32_t height = map_height_ * 2;
    mini_map_bitmap_ = plat::Bitmap::make(width, height);
    mini_map_dc_ = std::make_shared<plat::Dc>();
    mini_map_dc_->select_bitmap(mini_map_bitmap_);
  } catch (...) {
    rescue("initialize_mini_map_dc");
  }
}

void COMPOSITE_EDITOR_WINDOW::set_map_rect() {
  const std::int32_t width =
      map_width_ > max_visible_horizontal_tiles() ? game_rect_.width() : map_width_ * 128 - 64 * (map_width_ - 2) - 64 - 128;
  const std::int32_t height = map_height_ > max_visible_vertical_tiles() ? game_rect_.height() : map_height_ * 64 - 64;
  const std::int32_t t = tool_bar_->rect().height();
  map_rect_ = plat::Rect{9, t + 5, width + 9, t + height + 5};
}

bool COMPOSITE_EDITOR_WINDOW::lost_surfaces() {
  try {
    // Before the first campaign only the display's own surfaces exist; the
    // mirrored sheets are never asked.
    std::vector<const std::shared_ptr<plat::Surface>*> asked{&primary_surface_, &buffer_surface_, &map_surface_};
    if (initialized_) {
      asked.push_back(&filled_tile_surface_);
      asked.push_back(&yellow_tile_outline_surface_);
    }
    for (const auto* surface : asked) {
      if (*surface && (*surface)->is_lost() == plat::DDERR_SURFACELOST) return true;
    }
    return false;
  } catch (...) {
    rescue("lost_surfaces");
  }
}

void COMPOSITE_EDITOR_WINDOW::release_surfaces() {
  try {
    for (auto* surface : {&yellow_tile_outline_surface_, &filled_tile_surface_, &map_surface_, &buffer_surface_,
                          &primary_surface_}) {
      release(*surface);
    }
  } catch (...) {
    rescue("release_surfaces");
  }
}

void COMPOSITE_EDITOR_WINDOW::restore_lost_surfaces() {
  try {
    release_surfaces();
    initialize_primary_surface();
    initialize_buffer_surface();
    initialize_map_surface();
    if (initialized_) refresh_surfaces();
  } catch (...) {
    rescue("restore_lost_surfaces");
  }
}

}  // namespace qv7::editor
