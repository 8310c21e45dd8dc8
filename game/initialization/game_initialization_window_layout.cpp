// The window layout, the drawing surfaces and the client back buffer.
#include "common/core/failure.hpp"
#include "game/initialization/game_initialization_window.hpp"
#include "platform/dd/dd_flags.hpp"
#include "platform/dd/dd_result.hpp"
#include "platform/dd/direct_draw.hpp"
#include "platform/dd/surface.hpp"
#include "platform/dd/surface_desc.hpp"
#include "platform/gfx/bitmap.hpp"
#include "platform/gfx/dc.hpp"

namespace qv7::game {

// Fits the map view into the window in whole tiles and sets game_rect_ and both paddings. The map
// rectangle, map surfaces and text places all read these, so this comes first after a change of
// window size.
void GAME_INITIALIZATION_WINDOW::calculate_window_layout() {
  const std::int32_t w = main_window_width();
  const std::int32_t h = main_window_height();
  const std::int32_t t = tile_size;
  // The most columns whose visible width still leaves a 64-pixel frame.
  std::int32_t n = 0;
  while (128 * (n + 1) - (n + 1 - 2) * t - 128 <= w - 64) ++n;
  // Visible width of n overlapping columns, the same formula the loop tests for n + 1. Every
  // further column adds 128 - t, so the loop ends only while tile_size is below 128.
  std::int32_t e = 128 * n - (n - 2) * t - 128;
  // Provisional: the width may still lose a tile and the height is zero. The full rectangle
  // replaces it at the end, once both paddings are known.
  game_rect_ = plat::Rect{7, 21, e + 7, 21};
  // An odd count of visible columns would end the view in half a tile.
  if (max_visible_horizontal_tiles() % 2 != 0) e -= t;
  // What is left beside the view and its 64-pixel frame is split between the two sides. For w 1280
  // and e 1152 that is 64, so 32 on each; an odd pixel is dropped by the division.
  width_padding_ = w - e - 64;
  if (width_padding_ != 0) width_padding_ /= 2;
  std::int32_t m = 0;
  if (h - 128 >= 0) {
    while (64 * m <= h - 128) ++m;
  }
  // The loop stops one step past the last height that fits, so 64 is taken off again. For h 1050
  // the limit is 922, m ends at 15 and r is 896, which leaves 26 and a padding of 13.
  const std::int32_t r = 64 * m - 64;
  height_padding_ = h - r - 128;
  if (height_padding_ != 0) height_padding_ /= 2;
  // The fixed offsets 7 and 21 are the left and top parts of the frame. calculate_map_rect repeats
  // them, so the two must stay equal.
  game_rect_ = plat::Rect{width_padding_ + 7, height_padding_ + 21, width_padding_ + e + 7, height_padding_ + r + 21};
}

// A map larger than the view takes the view's size; a smaller one takes its own, so the rectangle
// ends where the map does. Width and height are decided separately, and the top left corner is
// that of game_rect_.
void GAME_INITIALIZATION_WINDOW::calculate_map_rect() {
  const std::int32_t w = map_width() > max_visible_horizontal_tiles() ? game_rect_.right - game_rect_.left
                                                                       : 64 * (map_width() - 1);
  // One tile less than the row count, as for the columns: a map of 8 rows that fits the view is
  // 448 high.
  const std::int32_t h = map_height() > max_visible_vertical_tiles() ? game_rect_.bottom - game_rect_.top
                                                                      : map_height() * 64 - 64;
  const std::int32_t left = width_padding_ + 7;
  const std::int32_t top = height_padding_ + 21;
  map_rect_ = plat::Rect{left, top, left + w, top + h};
}

// Shared by the surface initializers below. The feature name goes into the failure text along with
// the DirectDraw result, and as failures are thrown, a caller assigns its member only when every
// step succeeded.
std::shared_ptr<plat::Surface> GAME_INITIALIZATION_WINDOW::create_surface(const char* feature, std::uint32_t flags,
                                                                          std::uint32_t caps, std::int32_t width,
                                                                          std::int32_t height, bool keyed) {
  plat::SurfaceDesc desc{flags, caps, width, height};
  std::shared_ptr<plat::Surface> surface;
  std::int32_t result = must(dd_).create_surface(desc, surface);
  if (result != plat::DD_OK) throw FAILURE(std::string(feature) + " could not create its surface", result);
  if (keyed) {
    // Low and high value are the same, so exactly one colour, white, is the key. As a source key
    // it is left out when this surface is blitted with keying on.
    result = surface->set_color_key(plat::DDCKEY_SRCBLT, plat::ColorKey{0xFFFFFFFFu, 0xFFFFFFFFu});
    if (result != plat::DD_OK) throw FAILURE(std::string(feature) + " could not set the colour key", result);
  }
  return surface;
}

void GAME_INITIALIZATION_WINDOW::initialize_primary_surface() {
  try {
    // The old surface is released before a new one is asked for, and the member stays empty if
    // creation fails.
    primary_surface_.reset();
    // DDSD_CAPS marks only the capabilities as given, so the zero width and height are not used; a
    // primary surface has the size of the display.
    primary_surface_ = create_surface("initialize_primary_surface", plat::DDSD_CAPS, plat::DDSCAPS_PRIMARYSURFACE,
                                      0, 0, false);
  } catch (...) {
    rescue("initialize_primary_surface");
  }
}

// As large as the whole window, so it must be made again when the window size changes.
void GAME_INITIALIZATION_WINDOW::initialize_buffer_surface() {
  try {
    buffer_surface_.reset();
    buffer_surface_ = create_surface("initialize_buffer_surface", 7, plat::DDSCAPS_OFFSCREENPLAIN,
                                     main_window_width(), main_window_height(), true);
  } catch (...) {
    rescue("initialize_buffer_surface");
  }
}

void GAME_INITIALIZATION_WINDOW::initialize_map_surface() {
  try {
    map_surface_.reset();
    // One 128 x 64 cell larger than the view in each direction. The size comes from game_rect_, so
    // calculate_window_layout has to run first. This one has no colour key, unlike the two buffers
    // below.
    map_surface_ = create_surface("initialize_map_surface", 7, plat::DDSCAPS_OFFSCREENPLAIN,
                                  game_rect_.width() + 128, game_rect_.height() + 64, false);
  } catch (...) {
    rescue("initialize_map_surface");
  }
}

// Same size as the map surface, but keyed, so its white parts can let what lies beneath show
// through.
void GAME_INITIALIZATION_WINDOW::initialize_map_buffer_surface() {
  try {
    map_buffer_surface_.reset();
    map_buffer_surface_ = create_surface("initialize_map_buffer_surface", 7, plat::DDSCAPS_OFFSCREENPLAIN,
                                         game_rect_.width() + 128, game_rect_.height() + 64, true);
  } catch (...) {
    rescue("initialize_map_buffer_surface");
  }
}

// Size and key match map_buffer_surface_; keep the three map-sized surfaces in step when the
// margin changes.
void GAME_INITIALIZATION_WINDOW::initialize_war_map_buffer_surface() {
  try {
    war_map_buffer_surface_.reset();
    war_map_buffer_surface_ = create_surface("initialize_war_map_buffer_surface", 7, plat::DDSCAPS_OFFSCREENPLAIN,
                                             game_rect_.width() + 128, game_rect_.height() + 64, true);
  } catch (...) {
    rescue("initialize_war_map_buffer_surface");
  }
}

void GAME_INITIALIZATION_WINDOW::initialize_client_buffer_dc() {
  try {
    client_buffer_dc_.reset();
    client_buffer_bitmap_.reset();
    client_buffer_dc_ = std::make_shared<plat::Dc>();
    // An ordinary bitmap of the window's size, reached through a DC and separate from the
    // DirectDraw surfaces; release_surfaces leaves it alone.
    client_buffer_bitmap_ = plat::Bitmap::make(main_window_width(), main_window_height());
    client_buffer_dc_->select_bitmap(client_buffer_bitmap_);
  } catch (...) {
    rescue("initialize_client_buffer_dc");
  }
}

// Walks over the addresses of the members, so the members themselves are emptied and not copies.
// Empty ones do no harm, so it may be called twice. The primary surface goes last, and dd_ is
// kept. A new surface member has to be added to this list or it outlives the call.
void GAME_INITIALIZATION_WINDOW::release_surfaces() {
  for (std::shared_ptr<plat::Surface>* surface :
       {&explosion_surface_, &selection_surface_, &counter_surface_, &unit_silhouettes_mirrored_surface_,
        &unit_silhouettes_surface_, &resource_silhouettes_surface_, &activation_surface_, &mode_surface_,
        &unit_level_surface_, &resource_level_surface_, &strength_surface_, &resource_strength_surface_,
        &military_flag_surface_, &three_d_flag_mirrored_surface_, &three_d_flag_surface_, &resource_flag_surface_,
        &border_surface_, &storm_surface_, &light_weather_border_surface_, &weather_border_surface_,
        &light_resource_surface_, &light_terrain_surface_, &light_river_surface_, &light_tile_surface_,
        &resource_surface_, &terrain_surface_, &river_surface_, &unit_mirrored_surface_, &unit_surface_,
        &national_tile_surface_, &tile_surface_, &tile_outline_surface_, &war_map_buffer_surface_, &map_surface_,
        &map_buffer_surface_, &buffer_surface_, &primary_surface_}) {
    surface->reset();
  }
}

plat::Rect GAME_INITIALIZATION_WINDOW::mini_map_rect() {
  const std::int32_t date_w = must(date_mini_map_box_bitmap_).width();
  const std::int32_t resource_w = must(resource_box_bitmap_).width();
  const std::int32_t unit_w = must(unit_box_bitmap_).width();
  // Five pixels left of the date box: the row's left edge, found as in unit_text_rect, plus the
  // unit box's width. All three box pictures must be loaded.
  const std::int32_t left =
      game_rect_.left + main_window_width() / 2 - (date_w + resource_w + unit_w) / 2 - width_padding_ + unit_w - 5;
  // 276 x 76, placed just under the date text.
  return plat::Rect{left, game_rect_.bottom + 23, left + 276, game_rect_.bottom + 99};
}

}  // namespace qv7::game
