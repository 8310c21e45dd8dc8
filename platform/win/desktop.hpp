#pragma once
// The desktop: the frame buffer that is the primary surface, the top-level
// windows in z-order, focus and activation, the mouse and keyboard state,
// window timers and the message loop.
//
// The loop takes one message at a time in this priority: posted messages
// (commands), then input, then paint, then timers, which come last and
// coalesce. Nested loops (modal dialogs, message boxes, pop-up menus) run
// the same dispatch, so timers and paint go on inside them. When nothing is
// due the loop presents the frame buffer, if anything was drawn on it since
// the last present, and lets the host wait.

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "platform/gfx/bitmap.hpp"
#include "platform/gfx/rect.hpp"
#include "platform/win/input_event.hpp"
#include "platform/win/press_hold.hpp"

namespace plat {

class Host;
class Window;
class Cursor;
class Dc;

// Something drawn over the frame buffer without writing into it (pop-up
// menus, tool tips, message boxes). Shown while registered with the desktop.
struct Overlay {
  Rect screen_rect{};
  std::shared_ptr<Bitmap> picture;
};

// Sees input before the windows while a layer pop-up is tracking; answers
// true when it consumed the event.
using InputFilter = std::function<bool(const InputEvent&)>;

class Desktop {
 public:
  Desktop(Host& host, std::int32_t width, std::int32_t height);
  ~Desktop();
  Desktop(const Desktop&) = delete;
  Desktop& operator=(const Desktop&) = delete;

  // The desktop in use (the one made last and not yet destroyed).
  static Desktop* current();
  // Whether the desktop still exists: objects that outlive the host (the
  // program's once-made window ends at the program's exit) leave a desktop
  // that is gone alone.
  static bool alive(const Desktop* desktop);

  Host& host() { return host_; }
  std::int32_t width() const { return framebuffer_->width(); }
  std::int32_t height() const { return framebuffer_->height(); }
  Rect bounds() const { return framebuffer_->bounds(); }
  const std::shared_ptr<Bitmap>& framebuffer() { return framebuffer_; }
  // A new size for the screen (a display mode change); the content is lost
  // and every window is invalidated.
  void resize(std::int32_t width, std::int32_t height);
  // A context on the whole screen (no clip): the screen device context.
  std::shared_ptr<Dc> screen_dc();
  // The frame buffer with the overlays drawn over it (what is shown).
  void compose(Bitmap& out) const;

  // --- windows ---
  const std::vector<Window*>& top_levels() const { return top_levels_; }
  Window* focus() const { return focus_; }
  Window* active_window() const { return active_; }
  // Runs a message box: it takes the activation from the active window while
  // it is open and hands it back when it closes, so that window hears both
  // (on_activate false, then true). Answers the box's answer.
  std::int32_t run_box(const std::function<std::int32_t()>& box);
  // The deepest shown window at a screen point, or Void.
  Window* window_at(Point screen) const;
  void set_capture(Window* w) { capture_ = w; }
  Window* capture() const { return capture_; }

  // Whether the user works with the program (not minimised, not switched
  // away). While inactive no window has the focus.
  bool app_active() const { return app_active_; }
  void set_app_active(bool active);
  bool minimized() const { return minimized_; }
  // Minimises the program: it becomes inactive until the user returns.
  void minimize();
  // Listeners of activation changes (the sound output mutes on it).
  void add_activation_listener(std::function<void(bool)> listener);

  // A window that closes by itself (a timed pop-up) calls this: the
  // presses of keys and mouse buttons made within the given time from now
  // were aimed at it by a user who could not yet see it go, and reach no
  // window, neither with their text, their autorepeat, their control
  // characters nor their release, however late the program reads them (the
  // press time, InputEvent::pressed_at, decides). The box that shows next
  // is guarded as PressHold says: what was aimed at the pop-up as it went
  // does not answer the box.
  void hold_presses_for(std::uint32_t milliseconds);
  // Every press made before this clock value is held back.
  std::uint64_t presses_held_until() const { return press_hold_.until(PressHold::Press::typing); }
  // A press like this one (a click or Return may be held longer than a
  // letter) made before this clock value is held back.
  std::uint64_t held_until(const InputEvent& press) const { return press_hold_.until(press_kind(press)); }
  // A modal box begins to show (before its window is shown) and ends; one
  // that follows a pop-up gone by itself is guarded from its beginning.
  void box_begins(const Window& box);
  void box_ends(const Window& box) { press_hold_.box_ends(&box); }
  // Runs the loop (timers, paint) until the presses aimed at the pop-up
  // are no longer held back, or a close is asked: a box about to show
  // waits here, so that no press it could be seen to take is lost.
  void wait_out_held_presses();
  // What a press is to the guard of a box: Return, Escape and the mouse
  // buttons answer it, Shift, Control and Alt neither answer nor type,
  // every other key types.
  static PressHold::Press press_kind(const InputEvent& press);

  // --- input state ---
  // The pointer's place on the screen; pointer_away_position while it is
  // outside the program's window.
  Point cursor_pos() const { return cursor_pos_; }
  static constexpr Point pointer_away_position{-1, -1};
  // High bit (0x8000) while the key is down, low bit toggled by each press.
  std::int16_t key_state(int virtual_key) const;

  // --- cursor ---
  void show_cursor(const std::shared_ptr<Cursor>& cursor);
  const std::shared_ptr<Cursor>& cursor() const { return cursor_; }

  // --- overlays ---
  void add_overlay(Overlay* overlay);
  void remove_overlay(Overlay* overlay);
  void overlay_changed() { dirty_ = true; }

  // --- messages ---
  void queue_input(const InputEvent& event);
  void post_command(Window* target, int id);
  bool input_pending() const { return !input_.empty(); }
  // A layer pop-up (menu, box) tracks the input in its own loop.
  bool tracking() const { return !filters_.empty(); }
  // How many loops with an input filter run inside each other.
  std::size_t tracking_depth() const { return filters_.size(); }
  // Ends every pop-up menu that tracks, without a choice, as a click
  // elsewhere ends it: the program takes control back from the user (a
  // turn whose time ran out). The menus' loops end once the message being
  // handled returns.
  void dismiss_menus() { ++menu_dismissals_; }
  std::uint64_t menu_dismissals() const { return menu_dismissals_; }
  void post_quit() { quit_ = true; }
  bool quit_requested() const { return quit_; }
  // A close is being carried out: the system asked the program to end
  // (SIGTERM, a logout), or the user closed its window (the window
  // manager's close box). The modal dialogs close, then the program's
  // window gets on_end_request or, for the close box, on_close. A close
  // box while a box or menu tracks the input, or while the window answers,
  // is not taken (the window is disabled meanwhile). A request of the
  // system that meets a box or menu, or that comes while an earlier close
  // is carried out, ends every loop (quit): no question holds it up.
  bool close_pending() const { return close_pending_; }

  // Dispatches one due message; false when none was due.
  bool dispatch_one();
  // Grows as each command or input event begins and ends being handled
  // (timer ticks and paint are not counted): a window that derives a state
  // from what the user's actions change knows from one comparison that no
  // action was handled since it last looked.
  std::uint64_t handled_messages() const { return handled_messages_; }
  // Whether a command or input event is being handled: a nested loop runs
  // inside its handler, which may change anything before it returns.
  bool handling_message() const { return handling_depth_ > 0; }
  // Whether a loop is dispatching a timer tick (its handler runs), as
  // opposed to a handler called directly.
  bool dispatching_tick() const { return dispatching_tick_; }
  // Runs until done() answers true, dispatching and waiting; filter, when
  // given, sees input first. Throws std::runtime_error when the host reports
  // that nothing can arrive any more (a stalled headless script). wake_at is
  // this loop's own deadline: it looks at done() again at that clock value
  // though nothing else falls due. A loop run inside it (a box opened
  // meanwhile) does not wake for it: there the deadline would soon lie in
  // the past and the box's loop, told to wake at once, would never sleep.
  void run_until(const std::function<bool()>& done, const InputFilter& filter = nullptr,
                 std::uint64_t wake_at = no_wake);
  static constexpr std::uint64_t no_wake = std::numeric_limits<std::uint64_t>::max();
  // The outermost loop: until quit or no top-level window is left. A close
  // request of the system is carried out here (see close_pending).
  void run();
  // Whether what is shown may have changed since the last present: the
  // frame buffer was written, an overlay changed, or a window moved or the
  // host asked for the picture again (note_screen_write).
  bool screen_changed() const;
  // Presents now if the screen changed since the last present; a frame
  // buffer written with the pixels it had is not presented again.
  void present_if_changed();
  void note_screen_write() { dirty_ = true; }

  // Tasks run once per idle turn of every loop, before waiting (tool tips);
  // each answers the clock value at which it wants to run again, which every
  // loop wakes for. A deadline of one loop alone is its run_until's wake_at.
  int add_idle_task(std::function<std::uint64_t()> task);
  void remove_idle_task(int handle);

 private:
  friend class Window;

  struct Posted {
    Window* target;
    int id;
  };
  // Counts one command or input event while it is handled.
  struct Handling {
    explicit Handling(Desktop& d);
    ~Handling();
    Handling(const Handling&) = delete;
    Handling& operator=(const Handling&) = delete;
    Desktop& desktop;
  };
  struct Timer {
    Window* window;
    int id;
    std::uint32_t period;
    std::uint64_t due;
    std::uint64_t order;
  };

  Host& host_;
  std::shared_ptr<Bitmap> framebuffer_;
  std::vector<Window*> top_levels_;  // back = topmost
  Window* focus_ = nullptr;
  Window* active_ = nullptr;
  Window* capture_ = nullptr;
  Window* last_focus_ = nullptr;  // restored when the program is active again
  Window* hover_ = nullptr;
  bool app_active_ = true;
  bool minimized_ = false;
  bool quit_ = false;
  bool dirty_ = true;
  // The system's close request: the modal dialogs are closed one at a time,
  // innermost first, as their Escape does; back in the outermost loop the
  // program's first window gets its close box. closing_dialog_ is the
  // dialog told to close whose loop has not ended yet.
  bool close_pending_ = false;
  bool close_by_user_ = false;  // the pending close is the close box's
  bool closing_main_ = false;
  Window* closing_dialog_ = nullptr;
  int loop_depth_ = 0;
  int main_loop_depth_ = -1;  // the depth of the loop of run()
  std::vector<Window*> opened_;  // top-level windows in the order of creation
  std::uint64_t presented_writes_ = 0;
  // The frame buffer as last presented: its size and a fingerprint of its pixels.
  std::int32_t presented_width_ = 0;
  std::int32_t presented_height_ = 0;
  std::size_t presented_fingerprint_ = 0;
  std::uint64_t handled_messages_ = 0;
  std::uint64_t menu_dismissals_ = 0;
  int handling_depth_ = 0;
  bool dispatching_tick_ = false;
  Point cursor_pos_{};
  std::int16_t keys_[256] = {};
  // For each key held down, the window that had the keyboard when its
  // press began (none when no window had it): the key's autorepeat and the
  // characters its press types go to that window alone, as a keyboard
  // translation posts them to the key's window. A box the key closed does
  // not hand them to the window that takes the keyboard next, however long
  // the key is held: the record goes with its window, so a window made
  // later at the same address is not the key's window.
  std::array<const Window*, 256> press_window_{};
  // The presses that go to no window, and the mouse buttons whose press
  // was held: their release goes to none either.
  PressHold press_hold_;
  std::array<bool, 3> button_held_{};  // by VK_LBUTTON, VK_RBUTTON
  // The press that the characters coming now belong to (typing_): the key
  // last pressed or repeated (0: one without a virtual key code) and the
  // window that had the keyboard when it began. An input method may hand a
  // press's text over after the key's release: up to late_text_limit
  // milliseconds after it the text is still the press's, so a box the key
  // closed does not pass it on to the next either.
  static constexpr std::uint32_t late_text_limit = 200;
  bool typing_ = false;
  int typing_key_ = 0;
  const Window* typing_window_ = nullptr;
  bool typing_released_ = false;
  std::uint32_t typing_released_at_ = 0;
  std::deque<Posted> posted_;
  std::deque<InputEvent> input_;
  std::vector<Timer> timers_;
  std::uint64_t timer_order_ = 0;
  std::vector<Overlay*> overlays_;
  std::vector<InputFilter*> filters_;
  std::vector<std::function<void(bool)>> activation_listeners_;
  std::vector<std::pair<int, std::function<std::uint64_t()>>> idle_tasks_;
  int idle_task_handle_ = 0;
  std::shared_ptr<Cursor> cursor_;

  // Window bookkeeping, called by Window.
  void attach(Window* w);
  void detach(Window* w);
  void set_focus_to(Window* w);
  // The focus is in w or below it, and w goes away (hidden, disabled,
  // destroyed): the focus moves to w's parent, or to the next top-level.
  void focus_leaves(Window* w);
  void activate(Window* top_level);
  void raise(Window* top_level);
  void geometry_changed();
  void set_timer(Window* w, int id, std::uint32_t period);
  void kill_timer(Window* w, int id);
  bool has_timer(const Window* w, int id) const;

  void dispatch_input(const InputEvent& e);
  void route_mouse(const InputEvent& e);
  void route_key(const InputEvent& e);
  Window* find_invalid(Window* w);
  bool continue_close();
  std::uint64_t next_deadline();
};

// A readable listing of the desktop's windows, topmost last, children
// indented: screen rectangle, control id, and the flags hidden, disabled,
// focus, active, invalid (for test output).
std::string describe_windows(const Desktop& desktop);

// Shorthands on the current desktop, for the program's GetFocus,
// GetKeyState and GetCursorPos.
Window* get_focus();
std::int16_t get_key_state(int virtual_key);
Point get_cursor_pos();

}  // namespace plat
