/*
 * Queues scripted input and feeds it to the desktop's loop one event per call of wait(), which
 * otherwise runs the idle hook or jumps the virtual clock to the deadline instead of sleeping. The
 * constructor replaces the global clock and the message box, spawn and tray handlers with this
 * host's own, and the destructor puts the earlier ones back. Hosts that overlap must therefore be
 * destroyed in reverse order of creation.
 */
#include "platform/host/headless_host.hpp"

#include <algorithm>
#include <stdexcept>

#include "platform/host/host_display.hpp"
#include "platform/host/png_file.hpp"
#include "platform/shell/spawn.hpp"
#include "platform/shell/tray_icon.hpp"
#include "platform/win/window.hpp"

namespace plat {

void HeadlessHost::SoundClock::busy_wait_step(std::uint64_t deadline) { jump_to(deadline); }

void HeadlessHost::SoundClock::jump_to(std::uint64_t deadline) {
  const std::uint64_t now = milliseconds();
  // The subtraction below is unsigned: a deadline of 400 at clock 500 would wrap to a huge sound
  // advance.
  if (deadline <= now) return;
  set_milliseconds(deadline);
  sound_.advance(static_cast<std::uint32_t>(deadline - now));
}

// sound_ must stay declared before clock_, which keeps a reference to it. The previous clock is
// read before the body installs this one.
HeadlessHost::HeadlessHost(std::int32_t width, std::int32_t height, std::optional<LocalTime> start)
    : clock_(start, sound_), previous_clock_(&plat::clock()) {
  set_clock(&clock_);
  desktop_ = std::make_unique<Desktop>(*this, width, height);
  // Any emulated mode up to a large monitor may be set.
  connect_display(*desktop_, std::max(width, 2560), std::max(height, 1600));
  desktop_->add_activation_listener([this](bool active) { sound_.set_application_active(active); });
  sound_.set_play_log([this](const std::string& name) { sounds_.push_back(name); });
  previous_presenter_ = set_message_box_presenter([this](const MessageBoxRequest& request) {
    return desktop_->run_box([&] { return answer_box(request); });
  });
  // Logs the arguments and reports success without starting a process.
  previous_spawn_hook_ = set_spawn_hook([this](const std::vector<std::string>& argv) {
    programs_.push_back(argv);
    return true;
  });
  previous_tray_ = set_tray_presenter([this](std::int32_t icon, bool shown) { tray_.emplace_back(icon, shown); });
}

std::int32_t HeadlessHost::answer_box(const MessageBoxRequest& request) {
  // Logged before the wait, so code that runs while the box is open already finds it in
  // message_boxes().
  boxes_.push_back(request);
  if (box_time_ > 0) {
    const std::uint64_t until = clock_.milliseconds() + box_time_;
    // With the clock at 2000 and a box time of 300, the loop runs until the clock reads 2300.
    desktop_->run_until([this, until] { return clock_.milliseconds() >= until; },
                        [](const InputEvent&) { return true; }, until);
  }
  if (answerer_) return answerer_(request);
  switch (request.buttons()) {
    case MB_YESNO:
    case MB_YESNOCANCEL:
      return IDYES;
    default:
      return IDOK;
  }
}

HeadlessHost::~HeadlessHost() {
  // The desktop goes first, while the clock and handlers it ran with are still installed; the
  // clock is handed back before clock_ itself is destroyed.
  desktop_.reset();
  set_tray_presenter(std::move(previous_tray_));
  set_spawn_hook(std::move(previous_spawn_hook_));
  set_message_box_presenter(std::move(previous_presenter_));
  set_clock(previous_clock_ == &clock_ ? nullptr : previous_clock_);
}

void HeadlessHost::move_mouse(std::int32_t x, std::int32_t y) {
  queue({InputEvent::Kind::mouse_move, x, y, 0, false});
}
void HeadlessHost::move_mouse_away() { queue({InputEvent::Kind::pointer_away, 0, 0, 0, false}); }
void HeadlessHost::press_left(std::int32_t x, std::int32_t y) {
  queue({InputEvent::Kind::left_down, x, y, 0, false});
}
void HeadlessHost::release_left(std::int32_t x, std::int32_t y) {
  queue({InputEvent::Kind::left_up, x, y, 0, false});
}
void HeadlessHost::click(std::int32_t x, std::int32_t y) {
  move_mouse(x, y);
  press_left(x, y);
  release_left(x, y);
}
// Five events in all: move, down, up, a second down that carries the double-click flag, and up.
void HeadlessHost::double_click(std::int32_t x, std::int32_t y) {
  click(x, y);
  queue({InputEvent::Kind::left_down, x, y, 0, true});
  release_left(x, y);
}
void HeadlessHost::right_click(std::int32_t x, std::int32_t y) {
  move_mouse(x, y);
  queue({InputEvent::Kind::right_down, x, y, 0, false});
  queue({InputEvent::Kind::right_up, x, y, 0, false});
}
void HeadlessHost::key(int vk) {
  key_down(vk);
  key_up(vk);
}
void HeadlessHost::key_down(int vk) { queue({InputEvent::Kind::key_down, 0, 0, vk, false}); }
void HeadlessHost::key_up(int vk) { queue({InputEvent::Kind::key_up, 0, 0, vk, false}); }
void HeadlessHost::key_repeat(int vk) { queue({InputEvent::Kind::key_down, 0, 0, vk, false, true}); }
// Only the key-down carries the earlier time; the characters follow it before the key-up, as in a
// normal press.
void HeadlessHost::late_key(int vk, std::uint64_t pressed_at, const std::string& characters) {
  InputEvent down{InputEvent::Kind::key_down, 0, 0, vk, false};
  down.pressed_at = pressed_at;
  queue(down);
  text(characters);
  key_up(vk);
}
// Typing "ab" queues six events: down, character and up for each letter.
void HeadlessHost::type(const std::string& text) {
  for (char c : text) {
    key_down(0);
    this->text(std::string(1, c));
    key_up(0);
  }
}
void HeadlessHost::text(const std::string& characters) {
  // The cast keeps bytes above 127 positive where char is signed: 0xE9 arrives as 233, not -23.
  for (char c : characters) queue({InputEvent::Kind::character, 0, 0, static_cast<unsigned char>(c), false});
}
void HeadlessHost::switch_away() { queue({InputEvent::Kind::app_active, 0, 0, 0, false}); }
void HeadlessHost::come_back() {
  // Cleared as soon as this is called, not when the queued event is delivered.
  minimized_ = false;
  queue({InputEvent::Kind::app_active, 0, 0, 1, false});
}
void HeadlessHost::close_program() { queue({InputEvent::Kind::quit, 0, 0, 0, false}); }

void HeadlessHost::close_window() { queue({InputEvent::Kind::close_box, 0, 0, 0, false}); }

// Nothing to collect here, since wait() hands over the script.
void HeadlessHost::poll_input(Desktop&) {}

// Returns false only when there is no script, no progress from a hook and no deadline to jump to.
bool HeadlessHost::wait(Desktop& desktop, std::uint64_t deadline) {
  if (!script_.empty()) {
    // Scripted input answers what the screen shows: it comes no sooner
    // than a person can act once a window went by itself, and the box that
    // follows shows only then; a click or Return comes once that box would
    // take it (the clock moves on to then, running the timers due on the
    // way).
    const std::uint64_t held_until = desktop.held_until(script_.front());
    if (clock_.milliseconds() < held_until) {
      // Stops at the nearer of the two times and leaves the event at the front of the script: held
      // until 900 with a deadline of 600, the clock goes to 600 and the next call looks again.
      clock_.jump_to(std::min(deadline, held_until));
      return true;
    }
    InputEvent e = script_.front();
    script_.pop_front();
    desktop.queue_input(e);
    idle_without_progress_ = 0;
    return true;
  }
  if (idle_hook_) {
    std::uint64_t before = clock_.milliseconds();
    idle_hook_(*this);
    // Queued input or a moved clock counts as progress. Otherwise the first two fruitless calls
    // return to the loop and the third falls through to the deadline.
    if (!script_.empty() || clock_.milliseconds() != before) return true;
    // The hook may have changed what the loop waits for (ended a dialog);
    // let the loop look again a few times before time moves on.
    if (++idle_without_progress_ < 3) return true;
  }
  idle_without_progress_ = 0;
  if (deadline == no_deadline) return false;
  // Compares the deadline's clock reading, not the time spent in this loop, so virtual time used
  // by earlier loops counts too.
  if (deadline > time_limit_) {
    throw std::runtime_error("Headless loop ran past its time limit");
  }
  clock_.jump_to(deadline);
  return true;
}

void HeadlessHost::present(Desktop&) { ++presents_; }

void HeadlessHost::run_script() {
  // Both queues must be empty, because wait() moves an event from the script to the desktop before
  // it is handled.
  desktop_->run_until([this] { return script_.empty() && !desktop_->input_pending(); });
  while (desktop_->dispatch_one()) {
  }
}

bool HeadlessHost::save_screenshot(const std::string& host_path) const {
  Bitmap shot;
  desktop_->compose(shot);
  return write_png(shot, host_path);
}

bool HeadlessHost::save_window_screenshot(Window& window, const std::string& host_path) const {
  // Clipped to the desktop so that each pixel read below exists: a window 100 wide at left -10
  // gives a picture 90 wide. Whatever covers the window on the composed screen shows too.
  Rect area = window.screen_rect().intersect(desktop_->bounds());
  if (area.is_empty()) return false;
  Bitmap shot;
  desktop_->compose(shot);
  Bitmap part(area.width(), area.height());
  for (std::int32_t y = 0; y < area.height(); ++y) {
    for (std::int32_t x = 0; x < area.width(); ++x) part.put_pixel(x, y, shot.pixel(area.left + x, area.top + y));
  }
  return write_png(part, host_path);
}

}  // namespace plat
