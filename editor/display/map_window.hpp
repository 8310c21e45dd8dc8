#pragma once
// The mini map's window: a tool window of its own beside the editor's main
// window, showing the mini-map bitmap with a white box around the part of
// the map the main view shows. A click or a drag centres the main view on
// the tile under the mouse; keys typed here go to the main window.

#include <cstdint>
#include <memory>

#include "common/core/any.hpp"
#include "platform/gfx/rect.hpp"
#include "platform/win/window.hpp"

namespace plat {
class Cursor;
class Dc;
}  // namespace plat

namespace qv7 {
class MAP_POSITION;
}

namespace qv7::editor {

class COMPOSITE_EDITOR_WINDOW;
class MAIN_WINDOW;

class MAP_WINDOW : public plat::Window {
 public:
  // WS_OVERLAPPEDWINDOW instead of the pop-up window's style.
  std::uint32_t default_style() const;
  // WS_EX_TOOLWINDOW.
  std::uint32_t default_ex_style() const;
  void change_cursor_to_wait();
  void change_cursor_to_default();
  const std::shared_ptr<plat::Cursor>& cursor() const { return cursor_; }
  bool on_set_cursor() override;

  // Creates the window (not yet shown) owned by the main window, sized to
  // the mini-map bitmap and placed at the map view's top-right corner.
  void show_mini_map_window(COMPOSITE_EDITOR_WINDOW& parent);
  void resize_and_move_window();
  void move_window();
  void draw_mini_map_to_screen();
  // The white box of the view whose top-left map position is (ox, oy).
  void draw_scroll_box_to_screen(std::int32_t ox, std::int32_t oy);
  ref<MAP_POSITION> scaled_map_mouse_position(std::int32_t x, std::int32_t y) const;
  // Strict: the rectangle's edges are outside.
  static bool mouse_on_rect(const plat::Rect& r, std::int32_t x, std::int32_t y);

  void on_paint() override;
  void on_left_button_down(std::uint32_t keys, int x, int y) override;
  void on_left_button_up(std::uint32_t keys, int x, int y) override;
  void on_mouse_move(std::uint32_t keys, int x, int y) override;
  void on_char(int character) override;
  void on_timer(int id) override;
  void on_set_focus() override;
  void on_destroy() override;

 private:
  // The main window's view moved to centre p; box and picture follow.
  void centre_on(std::int32_t x, std::int32_t y);
  void restore_surfaces();

  std::shared_ptr<plat::Cursor> cursor_;
  std::shared_ptr<plat::Dc> client_dc_;
  COMPOSITE_EDITOR_WINDOW* parent_window_ = nullptr;
};

}  // namespace qv7::editor
