#pragma once
// The root of the game's window chain: the platform window, the coordinate
// conventions of the display (client, screen and map pixels, map positions),
// the two cursors, the working folder, the message box, the object store
// calls and the four loggers.
//
// Map pixels: a tile cell is 128 x 64; column c starts 64 * c to the right of
// column 0 and odd columns sit 32 lower. The view shows the map from column
// map_offset_x and row map_offset_y; the first column's left half and the
// first row's top half lie outside map_rect.
//
// Failure reporting. A routine with a rescue step catches its failure and
// calls rescue(label) (its feature name), which logs and passes the failure
// on. The fatal logger writes the log line, shows the "Error" box, copies the
// latest autosave to "ERROR\ERROR.sav", runs on_destroy (unless the failing
// routine is on_destroy) and ends the program with exit code 1. It never
// recurses: the autosave copy is not started again while one is under way,
// and a failure of the clean-up or of the log writing is reported once
// (standard error) without stopping the way to the exit.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "common/core/any.hpp"
#include "common/data/direct_draw_error_messages.hpp"
#include "common/data/direct_sound_error_messages.hpp"
#include "common/data/glim_delay.hpp"
#include "game/glim_display_capabilities.hpp"
#include "platform/gfx/rect.hpp"
#include "platform/win/window.hpp"

namespace plat {
class MessageBox;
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

class STRATEGY_GAME_WINDOW : public plat::Window,
                             public TILE_CONSTANTS,
                             public DIRECT_SOUND_ERROR_MESSAGES,
                             public DIRECT_DRAW_ERROR_MESSAGES,
                             public GLIM_DELAY,
                             public GLIM_DISPLAY_CAPABILITIES {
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

  // The working folder at the first call, in the program's form with one
  // trailing "\" ("\home\player\qv7\"); the same text ever after.
  std::string execution_path();
  // The message box of every error and information box; made once.
  plat::MessageBox& message_box();

  // Writes the object and all it reaches to the file (created or replaced).
  // A file that exists but is not writable is left alone and reported
  // through log_error ("File was not writable").
  void store(const ref<ANY>& object, const std::string& path);
  // The root object stored in the file, or Void when the file is missing,
  // unreadable or not a stored object. Never fails.
  ref<ANY> retrieve_stored_object(const std::string& path);

  // The window's clean-up when it is destroyed.
  void on_destroy() override;
  // The program's version text, as the log lines show it.
  virtual std::string version() const = 0;

  // The screen's size and colour depth now (the display mode in use).
  static std::int32_t screen_width();
  static std::int32_t screen_height();
  static std::int32_t screen_bits_per_pixel();

  // Fatal report. Returns only when the failure carries a DirectDraw code
  // that is not fatal (it was reported as such); the caller's rescue step
  // then passes the failure on.
  void log_routine_failure(const std::string& label, const std::string& text,
                           std::optional<std::int32_t> code = std::nullopt);
  // Non-fatal report: log line, autosave copy, box; returns.
  void log_error(const std::string& label, const std::string& text);
  // Report of a DirectDraw result code: 0 and 0x80004001 pass silently, the
  // table's other codes are logged and shown and the game goes on, except
  // five fatal codes; a code the table does not know is fatal.
  void log_directx_failure(const std::string& label, std::int32_t code);
  // Report of a DirectSound result code; always fatal.
  [[noreturn]] void log_directsound_failure(const std::string& label, std::int32_t code);
  // To be called inside a catch block: reports the failure being handled
  // under the label, then passes it on.
  [[noreturn]] void rescue(const std::string& label);

  // For the message dispatch, the outermost handler: runs a handler and
  // keeps every failure inside. A failure that was already reported as a
  // non-fatal DirectDraw code is dropped (it has been shown); any other
  // is reported fatally under the handler's name.
  template <class Handler>
  void dispatch(const std::string& handler_name, Handler&& handler) {
    try {
      handler();
    } catch (...) {
      dispatch_failure(handler_name);
    }
  }

  // Copy of the latest autosave into the "ERROR" folder; nothing here.
  virtual void store_error_saved_game() {}

  bool die_error_raised() const { return die_error_raised_; }
  void set_die_error_raised(bool b) { die_error_raised_ = b; }
  bool full_screen() const { return full_screen_; }
  void set_full_screen(bool b) { full_screen_ = b; }
  std::int32_t main_window_width() const { return main_window_width_; }
  std::int32_t main_window_height() const { return main_window_height_; }
  void set_main_window_size(std::int32_t width, std::int32_t height) {
    main_window_width_ = width;
    main_window_height_ = height;
  }

  // How the program ends after a fatal report: std::_Exit by default. A test
  // installs a function that throws PROGRAM_EXIT, which every step of the
  // reporting lets through, so the end is observable. A function that
  // returns still ends the program.
  struct PROGRAM_EXIT {
    int code;
  };
  static void set_exit_function(std::function<void(int)> exit_function);

 protected:
  [[noreturn]] void end_program(int code);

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

  // Runs store_error_saved_game unless a copy is already under way.
  void run_store_error_saved_game();
  bool copying_error_saved_game() const { return copying_error_saved_game_; }

 private:
  std::string system_text();
  // Appends a line; a failure to write is reported on standard error.
  void write_log_line(const std::string& line);
  void show_box(const std::string& text, const std::string& caption, std::uint32_t style);
  // on_destroy, unless the label is "on_destroy"; its failures are kept in.
  void clean_up_for(const std::string& label);
  void dispatch_failure(const std::string& handler_name);

  bool die_error_raised_ = false;
  bool full_screen_ = false;
  std::int32_t main_window_width_ = 0;
  std::int32_t main_window_height_ = 0;
  bool copying_error_saved_game_ = false;
};

}  // namespace qv7::game
