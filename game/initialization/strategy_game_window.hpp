#pragma once
// The root of the game's window chain: the platform window on the shared
// routines (failure reports, working folder, object store calls, message
// box), with the coordinate conventions of the game's display (client,
// screen and map pixels, map positions) and its two cursors.
//
// Map pixels: a tile cell is 128 x 64; column c starts 64 * c to the right of
// column 0 and odd columns sit 32 lower. The view shows the map from column
// map_offset_x and row map_offset_y; the first column's left half and the
// first row's top half lie outside map_rect.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/gfx/rect.hpp"
#include "platform/win/window.hpp"
#include "window/strategy_game_window.hpp"

namespace plat {
class Cursor;
class Dc;
class Surface;
}  // namespace plat

namespace qv7 {
class MAP_POSITION;
}

namespace qv7::game {

// The tile sizes of the map, in pixels.
struct TILE_CONSTANTS {
  static constexpr std::int32_t tile_size = 64;
  static constexpr std::int32_t half_tile_size = 32;
  static constexpr std::int32_t mini_tile_size = 2;
};

class STRATEGY_GAME_WINDOW : public plat::Window, public window::STRATEGY_GAME_WINDOW, public TILE_CONSTANTS {
 public:
  ~STRATEGY_GAME_WINDOW() override;

  // Creates the top-level window (style default_style) with that title on
  // the current desktop, its client context, last_map_position (0, 0), and
  // starts timer 1 at 100 ms.
  void strategy_game_window_make(const std::string& title);
  // The window style of the class.
  virtual std::uint32_t default_style() const;

  // The screen position of the client area's origin.
  std::int32_t primary_to_client_x();
  std::int32_t primary_to_client_y();
  // Tile columns and rows that fit the game rectangle, at most the map's.
  std::int32_t max_visible_horizontal_tiles();
  std::int32_t max_visible_vertical_tiles();
  std::int32_t visible_map_pixel_width();
  std::int32_t visible_map_pixel_height();
  std::int32_t map_pixel_width();
  std::int32_t map_pixel_height();
  std::int32_t mini_map_pixel_width();
  std::int32_t mini_map_pixel_height();
  // The map position under a client pixel; Void beyond the visible columns.
  // It may lie outside the map (column or row -1): callers check it.
  ref<MAP_POSITION> map_mouse_position(std::int32_t x, std::int32_t y);
  // A client pixel on the given position, scanning the map view column by
  // column from its left edge and row by row from its top; Void when the
  // position is not in the view.
  std::optional<plat::Point> mouse_map_position(const MAP_POSITION& position);
  // Strictly inside: every edge is outside.
  bool mouse_on_rect(const plat::Rect& rectangle, std::int32_t x, std::int32_t y);
  // The wait and the arrow cursor, shown at once.
  void change_cursot_to_wait();
  void change_cursor_to_default();
  // Over the client area the window's own cursor shows.
  bool on_set_cursor() override;
  // Copies the visible map from the map surface to the screen.
  virtual void draw_map_to_screen();
  // Releases the platform window.
  void dispose();
  void set_map_offset_x(std::int32_t x) { map_offset_x_ = x; }
  void set_map_offset_y(std::int32_t y) { map_offset_y_ = y; }
  void reset_last_map_position();

  // The campaign's map size, given by the drawing level.
  virtual std::int32_t map_width() const = 0;
  virtual std::int32_t map_height() const = 0;
  // Whether the map cell pixel (x, y) of a 128 x 64 box lies on the tile's shape.
  virtual bool mouse_on_tile(std::int32_t x, std::int32_t y) = 0;

  const std::shared_ptr<plat::Cursor>& cursor() const { return cursor_; }
  const std::shared_ptr<plat::Surface>& primary_surface() const { return primary_surface_; }
  const std::shared_ptr<plat::Surface>& map_surface() const { return map_surface_; }
  const std::shared_ptr<plat::Dc>& client_dc_of_window() const { return client_dc_; }
  const plat::Rect& map_rect() const { return map_rect_; }
  const plat::Rect& game_rect() const { return game_rect_; }
  const ref<MAP_POSITION>& last_map_position() const { return last_map_position_; }
  std::int32_t return_code() const { return return_code_; }
  std::int32_t width_padding() const { return width_padding_; }
  std::int32_t height_padding() const { return height_padding_; }
  std::int32_t map_offset_x() const { return map_offset_x_; }
  std::int32_t map_offset_y() const { return map_offset_y_; }
  std::int32_t last_map_x_before_scroll() const { return last_map_x_before_scroll_; }
  std::int32_t last_map_y_before_scroll() const { return last_map_y_before_scroll_; }
  std::int32_t original_screen_width() const { return original_screen_width_; }
  std::int32_t original_screen_height() const { return original_screen_height_; }

  // The screen's size and colour depth now (the display mode in use).
  static std::int32_t screen_width();
  static std::int32_t screen_height();
  static std::int32_t screen_bits_per_pixel();

  // Stops timer 1 and releases the client context.
  void on_destroy() override;

 protected:
  std::shared_ptr<plat::Cursor> cursor_;
  std::shared_ptr<plat::Surface> primary_surface_;
  std::shared_ptr<plat::Surface> map_surface_;
  std::shared_ptr<plat::Dc> client_dc_;
  plat::Rect map_rect_{};
  plat::Rect game_rect_{};
  ref<MAP_POSITION> last_map_position_;
  std::int32_t return_code_ = 0;
  std::int32_t width_padding_ = 0;
  std::int32_t height_padding_ = 0;
  std::int32_t map_offset_x_ = 0;
  std::int32_t map_offset_y_ = 0;
  std::int32_t last_map_x_before_scroll_ = 0;
  std::int32_t last_map_y_before_scroll_ = 0;
  std::int32_t original_screen_width_ = 0;
  std::int32_t original_screen_height_ = 0;
};

}  // namespace qv7::game
