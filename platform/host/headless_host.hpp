#pragma once
// The host for tests: no SDL video or audio. A virtual clock that busy waits
// advance and idle loops jump forward to the next due timer, so splashes and
// timers run instantly and repeatably; scripted mouse and keyboard input in
// screen coordinates, each event delivered when the loop has gone idle (as
// a person acts on what the screen shows); answers for message boxes; a
// hook that runs whenever a loop (also a nested one) is idle with no script
// left; logs of sounds played and programs started; PNG screenshots.

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/audio/sound_device.hpp"
#include "platform/core/clock.hpp"
#include "platform/ui/message_box.hpp"
#include "platform/win/desktop.hpp"
#include "platform/win/host.hpp"
#include "platform/win/input_event.hpp"

namespace plat {

class HeadlessHost : public Host {
 public:
  // The clock's local time starts at `start`; nothing: the real time of day.
  explicit HeadlessHost(std::int32_t width = 1024, std::int32_t height = 768,
                        std::optional<LocalTime> start = LocalTime{1939, 9, 1, 12, 0, 0});
  ~HeadlessHost() override;

  Desktop& desktop() { return *desktop_; }
  VirtualClock& clock() { return clock_; }
  SoundDevice& sound() override { return sound_; }

  // --- scripted input ---
  void move_mouse(std::int32_t x, std::int32_t y);
  // The pointer leaves the program's window for another program's.
  void move_mouse_away();
  void press_left(std::int32_t x, std::int32_t y);
  void release_left(std::int32_t x, std::int32_t y);
  void click(std::int32_t x, std::int32_t y);
  void double_click(std::int32_t x, std::int32_t y);
  void right_click(std::int32_t x, std::int32_t y);
  void key(int virtual_key);  // down and up
  void key_down(int virtual_key);
  void key_up(int virtual_key);
  // The key, held down, repeats.
  void key_repeat(int virtual_key);
  // A key pressed at the given clock value, with the characters it types,
  // read when the script delivers it: by a program that was busy or
  // stopped meanwhile.
  void late_key(int virtual_key, std::uint64_t pressed_at, const std::string& characters = "");
  // Characters as typed (Windows-1252 bytes), each by a key press of its
  // own that has no virtual key code.
  void type(const std::string& text);
  // Characters alone, as a key press already made or an input method
  // hands them over.
  void text(const std::string& characters);
  // The user switches to another program (alt-tab) and back.
  void switch_away();
  void come_back();
  // The system asks the program to end (SIGTERM, a logout).
  void close_program();
  // The user closes the program's window (its close box).
  void close_window();
  void queue(const InputEvent& event) { script_.push_back(event); }
  bool script_done() const { return script_.empty(); }
  // Runs the loop until the script has been delivered and handled, and
  // whatever it made due at this moment (paint, posted commands) is done.
  void run_script();

  void set_clipboard(const std::string& text) { clipboard_ = text; }

  // Runs when a loop is idle and the script is empty; it may queue input,
  // end dialogs or check state. Without a hook (or when it leaves nothing to
  // do) the clock jumps to the next timer.
  void set_idle_hook(std::function<void(HeadlessHost&)> hook) { idle_hook_ = std::move(hook); }
  // A loop still running after this much virtual time fails the test
  // instead of spinning forever (default one hour).
  void set_time_limit(std::uint64_t milliseconds) { time_limit_ = milliseconds; }

  // --- message boxes ---
  // The answer for each box; without an answerer: the first button.
  void set_message_box_answerer(std::function<std::int32_t(const MessageBoxRequest&)> answerer) {
    answerer_ = std::move(answerer);
  }
  const std::vector<MessageBoxRequest>& message_boxes() const { return boxes_; }
  // Keeps each box open this long (virtual time) before it is answered,
  // running the loop meanwhile as a real box does: the windows' timers and
  // paint go on, input does not reach them.
  void set_message_box_time(std::uint64_t milliseconds) { box_time_ = milliseconds; }

  // --- logs ---
  const std::vector<std::string>& sounds_played() const { return sounds_; }
  const std::vector<std::vector<std::string>>& programs_started() const { return programs_; }
  // Notification-area changes: (icon, shown) in order.
  const std::vector<std::pair<std::int32_t, bool>>& tray_changes() const { return tray_; }
  int presents() const { return presents_; }
  const Cursor* shown_cursor() const { return cursor_; }
  bool minimized() const { return minimized_; }

  // The frame buffer with its pop-ups, or one window's visible client area.
  bool save_screenshot(const std::string& host_path) const;
  bool save_window_screenshot(Window& window, const std::string& host_path) const;

  // --- Host ---
  void poll_input(Desktop& desktop) override;
  bool wait(Desktop& desktop, std::uint64_t deadline) override;
  void present(Desktop& desktop) override;
  void show_cursor(const Cursor* cursor) override { cursor_ = cursor; }
  std::string clipboard_text() override { return clipboard_; }
  bool minimize() override {
    minimized_ = can_minimize_;
    return can_minimize_;
  }
  // A desktop without a window manager: the window cannot be minimised.
  void set_can_minimize(bool can) { can_minimize_ = can; }

 private:
  // Busy waits move the sound on with the clock.
  class SoundClock : public VirtualClock {
   public:
    SoundClock(std::optional<LocalTime> start, SoundDevice& sound) : VirtualClock(start), sound_(sound) {}
    void busy_wait_step(std::uint64_t deadline) override;
    void jump_to(std::uint64_t deadline);

   private:
    SoundDevice& sound_;
  };

  SoundDevice sound_;
  SoundClock clock_;
  Clock* previous_clock_;
  std::unique_ptr<Desktop> desktop_;
  std::deque<InputEvent> script_;
  std::string clipboard_;
  std::function<void(HeadlessHost&)> idle_hook_;
  std::uint64_t time_limit_ = 3600u * 1000u;
  // Records the box, keeps it open for the box time, and answers it.
  std::int32_t answer_box(const MessageBoxRequest& request);
  std::function<std::int32_t(const MessageBoxRequest&)> answerer_;
  std::vector<MessageBoxRequest> boxes_;
  MessageBoxPresenter previous_presenter_;
  std::vector<std::string> sounds_;
  std::vector<std::vector<std::string>> programs_;
  std::function<bool(const std::vector<std::string>&)> previous_spawn_hook_;
  std::vector<std::pair<std::int32_t, bool>> tray_;
  std::function<void(std::int32_t, bool)> previous_tray_;
  std::uint64_t box_time_ = 0;
  int presents_ = 0;
  int idle_without_progress_ = 0;
  const Cursor* cursor_ = nullptr;
  bool minimized_ = false;
  bool can_minimize_ = true;
};

}  // namespace plat
