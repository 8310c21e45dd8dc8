#pragma once
// A window of the desktop: a rectangle with position, size, visibility,
// enabled state, z-order among its siblings and the message handlers the
// program's window classes redefine. Top-level windows (no parent) are
// placed in screen coordinates and may have an owner (dialogs: above their
// owner, disabling it while modal); children are placed in their parent's
// client coordinates. There is no non-client area: the client area is the
// window's rectangle.
//
// Drawing goes through the window's device contexts (client_dc): contexts on
// the desktop frame buffer whose origin and clip follow the window as it
// moves and as windows above it come and go.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "platform/gfx/color.hpp"
#include "platform/gfx/dc.hpp"
#include "platform/gfx/rect.hpp"

namespace plat {

class Desktop;

class Window {
 public:
  Window() = default;
  virtual ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // --- handlers (all do nothing unless redefined) ---
  virtual void on_paint() {}
  virtual void on_timer(int id) { (void)id; }
  virtual void on_menu_command(int id) { (void)id; }
  virtual void on_left_button_down(std::uint32_t keys, int x, int y) { (void)keys, (void)x, (void)y; }
  virtual void on_left_button_up(std::uint32_t keys, int x, int y) { (void)keys, (void)x, (void)y; }
  virtual void on_left_button_double_click(std::uint32_t keys, int x, int y) { (void)keys, (void)x, (void)y; }
  virtual void on_right_button_down(std::uint32_t keys, int x, int y) { (void)keys, (void)x, (void)y; }
  virtual void on_right_button_up(std::uint32_t keys, int x, int y) { (void)keys, (void)x, (void)y; }
  virtual void on_right_button_double_click(std::uint32_t keys, int x, int y) { (void)keys, (void)x, (void)y; }
  virtual void on_mouse_move(std::uint32_t keys, int x, int y) { (void)keys, (void)x, (void)y; }
  virtual void on_char(int character) { (void)character; }
  virtual void on_key_down(int virtual_key, std::uint32_t key_data) { (void)virtual_key, (void)key_data; }
  virtual void on_key_up(int virtual_key, std::uint32_t key_data) { (void)virtual_key, (void)key_data; }
  virtual void on_set_focus() {}
  virtual void on_kill_focus() {}
  virtual void on_show(bool shown) { (void)shown; }
  virtual void on_activate(bool active) { (void)active; }
  virtual void on_destroy() {}
  // Asks the window to close (the user closed the program); the default
  // destroys it.
  virtual void on_close() { destroy(); }
  // The system asks the program to end (SIGTERM, a logout): no question to
  // the user unless work would be lost. The default closes as on_close.
  virtual void on_end_request() { on_close(); }
  // The mouse moved over the window: true when it set the cursor itself;
  // otherwise the class cursor (class_cursor) is shown.
  virtual bool on_set_cursor() { return false; }
  // A child control reports a change (EN_CHANGE ...), synchronously.
  virtual void notify(Window& control, int code) { (void)control, (void)code; }
  // The dialog manager's keys: true when Enter or Escape was consumed.
  virtual bool handle_dialog_key(int virtual_key) { (void)virtual_key; return false; }
  // True while the window runs its own modal loop (a modal dialog).
  virtual bool runs_modally() const { return false; }
  // True for a control that takes typed text (an edit field).
  virtual bool takes_text() const { return false; }
  // Asked of the focus window's top-level window before a key press is
  // delivered: true when the key was an accelerator (its command has run).
  virtual bool translate_accelerator(int virtual_key) { (void)virtual_key; return false; }
  // A vertical scroll bar child reports a scroll request (SB_* code).
  virtual void on_vertical_scroll(Window& bar, int code) { (void)bar, (void)code; }

  // The colour that erases invalidated parts before a paint; none leaves the
  // old pixels in place (a null background brush).
  virtual std::optional<Color> background_color() const { return std::nullopt; }
  // The cursor shown over the window when on_set_cursor does not set one:
  // a system cursor identifier, 0 for none (keep the current cursor).
  virtual int class_cursor() const;

  // --- life ---
  // Creates the window on the desktop: rect in the parent's client
  // coordinates (children) or screen coordinates (top-level windows).
  void create(Desktop& desktop, Window* parent, Window* owner, Rect rect, std::uint32_t style,
              int control_id = 0);
  // Destroys children first, then sends on_destroy; timers and queued
  // messages of the window vanish. Destroying twice does nothing.
  void destroy();
  bool exists() const { return desktop_ != nullptr; }

  Desktop* desktop() const { return desktop_; }
  Window* parent() const { return parent_; }
  Window* owner() const { return owner_; }
  Window* top_level();
  const std::vector<Window*>& children() const { return children_; }
  int control_id() const { return control_id_; }
  std::uint32_t style() const { return style_; }

  // --- geometry, in parent client or screen coordinates ---
  Rect rect() const { return rect_; }
  Rect client_rect() const { return Rect{0, 0, rect_.width(), rect_.height()}; }
  Rect screen_rect() const;
  Point client_to_screen(Point p) const;
  Point screen_to_client(Point p) const;
  // Moves and resizes; repaint invalidates the window afterwards. Areas it
  // uncovers are invalidated in the windows below.
  void move(int x, int y, int width, int height, bool repaint = true);

  // --- state ---
  void show(bool shown = true);
  void hide() { show(false); }
  // The window's own visibility flag.
  bool is_shown() const { return shown_; }
  // Shown, with every ancestor shown, and the program not minimised.
  bool is_visible() const;
  void enable(bool enabled = true);
  bool is_enabled() const { return enabled_; }
  // Enabled with every ancestor enabled (and, for a window that serves its
  // owner, with the owner taking input): input reaches it.
  bool accepts_input() const;
  // A top-level window that is part of its owner (a frame's menu bar, its
  // tool window) takes input only while the owner does: the modal dialog
  // that disables the owner keeps them out too.
  void serve_owner() { serves_owner_ = true; }
  // The keyboard focus, as GetFocus would answer it.
  bool has_focus() const;
  void set_focus();
  // Puts the top-level window (and the windows it owns) in front.
  void bring_to_front();
  // Lifts a child above its siblings and out of its parent's clip, as a
  // dropped list must be: it draws over every other control of its parent
  // and past the parent's edges, and takes the clicks there. Unlifted, it
  // goes back to its place among its siblings.
  void lift(bool lifted);
  bool lifted() const { return lifted_from_.has_value(); }

  // --- painting ---
  void invalidate();
  void invalidate(const Rect& client_area);
  void validate() { invalid_ = false; }
  bool needs_paint() const { return invalid_; }
  // A context drawing on the frame buffer in client coordinates, clipped to
  // the visible part of the client area (children clipped off only with
  // WS_CLIPCHILDREN). It follows the window's later moves.
  std::shared_ptr<Dc> client_dc();
  // The visible part of the client area, as disjoint screen rectangles.
  std::vector<Rect> visible_region() const;

  // --- timers ---
  // Starts timer `id` with a period in milliseconds, or restarts a running
  // one with the new period. Ticks arrive through on_timer; a late tick is
  // not repeated (ticks coalesce).
  void set_timer(int id, std::uint32_t period_ms);
  void kill_timer(int id);
  bool has_timer(int id) const;

  // --- messages ---
  // Queues a command for on_menu_command (it arrives after the running
  // handler and nested loops return to the loop).
  void post_command(int id);

 private:
  friend class Desktop;

  Desktop* desktop_ = nullptr;
  Window* parent_ = nullptr;
  Window* owner_ = nullptr;
  std::vector<Window*> children_;  // back = top of the z-order
  Rect rect_{};
  std::uint32_t style_ = 0;
  int control_id_ = 0;
  bool shown_ = false;
  bool enabled_ = true;
  bool serves_owner_ = false;
  bool invalid_ = false;
  bool erase_ = false;
  std::vector<std::weak_ptr<Dc>> dcs_;
  std::optional<std::size_t> lifted_from_;  // the place among the siblings

  void refresh_dcs();
  void invalidate_below(const Rect& screen_area);
};

}  // namespace plat
