#include "platform/win/desktop.hpp"

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/clock.hpp"
#include "platform/gfx/dc.hpp"
#include "platform/win/cursor.hpp"
#include "platform/win/host.hpp"
#include "platform/win/win_constants.hpp"
#include "platform/win/window.hpp"

namespace plat {

namespace {

// The desktops alive, oldest first: the newest is the current one. Tests
// may end them in any order, so each leaves by itself.
std::vector<Desktop*> live_desktops;

bool is_within(const Window* w, const Window* ancestor) {
  for (; w; w = w->parent()) {
    if (w == ancestor) return true;
  }
  return false;
}

template <class Fn>
void for_each_window(Window* w, Fn&& fn) {
  fn(w);
  auto children = w->children();  // handlers may change the list
  for (Window* c : children) for_each_window(c, fn);
}

}  // namespace

Desktop::Desktop(Host& host, std::int32_t width, std::int32_t height)
    : host_(host), framebuffer_(Bitmap::make(width, height)) {
  live_desktops.push_back(this);
}

Desktop::~Desktop() {
  while (!top_levels_.empty()) top_levels_.back()->destroy();
  std::erase(live_desktops, this);
}

Desktop* Desktop::current() { return live_desktops.empty() ? nullptr : live_desktops.back(); }

bool Desktop::alive(const Desktop* desktop) {
  return std::find(live_desktops.begin(), live_desktops.end(), desktop) != live_desktops.end();
}

void Desktop::resize(std::int32_t width, std::int32_t height) {
  framebuffer_->resize(width, height);
  geometry_changed();
  for (Window* t : top_levels_) for_each_window(t, [](Window* w) { w->invalidate(); });
  dirty_ = true;
}

std::shared_ptr<Dc> Desktop::screen_dc() { return std::make_shared<Dc>(framebuffer_); }

void Desktop::compose(Bitmap& out) const {
  if (out.width() != width() || out.height() != height()) out.resize(width(), height());
  const Bitmap& screen = *framebuffer_;
  std::copy(screen.pixels(), screen.pixels() + std::size_t(width()) * height(), out.pixels());
  for (const Overlay* o : overlays_) {
    if (!o->picture) continue;
    Rect area = o->screen_rect.intersect(out.bounds());
    for (std::int32_t y = area.top; y < area.bottom; ++y) {
      const std::int32_t sy = y - o->screen_rect.top;
      if (sy >= o->picture->height()) break;
      for (std::int32_t x = area.left; x < area.right; ++x) {
        const std::int32_t sx = x - o->screen_rect.left;
        if (sx >= o->picture->width()) break;
        out.put_pixel(x, y, o->picture->pixel(sx, sy));
      }
    }
  }
}

namespace {

// A shown, lifted descendant of the window at the point: it lies above its
// siblings and may reach past its parent.
Window* lifted_at(const Window& w, Point p) {
  const auto& cs = w.children();
  for (auto c = cs.rbegin(); c != cs.rend(); ++c) {
    if (!(*c)->is_shown()) continue;
    if ((*c)->lifted() && (*c)->screen_rect().contains(p.x, p.y)) return *c;
    if (Window* deeper = lifted_at(**c, p)) return deeper;
  }
  return nullptr;
}

}  // namespace

Window* Desktop::window_at(Point p) const {
  for (auto it = top_levels_.rbegin(); it != top_levels_.rend(); ++it) {
    Window* w = *it;
    if (!w->is_shown()) continue;
    if (Window* lifted = lifted_at(*w, p)) return lifted;
    if (!w->screen_rect().contains(p.x, p.y)) continue;
    for (;;) {
      Window* deeper = nullptr;
      const auto& cs = w->children();
      for (auto c = cs.rbegin(); c != cs.rend(); ++c) {
        if ((*c)->is_shown() && (*c)->screen_rect().contains(p.x, p.y)) {
          deeper = *c;
          break;
        }
      }
      if (!deeper) return w;
      w = deeper;
    }
  }
  return nullptr;
}

void Desktop::set_app_active(bool active) {
  if (active == app_active_) return;
  if (!active) {
    Window* f = focus_;
    set_focus_to(nullptr);
    app_active_ = false;
    last_focus_ = f;
    if (active_) active_->on_activate(false);
  } else {
    app_active_ = true;
    minimized_ = false;
    Window* f = last_focus_ && last_focus_->exists() ? last_focus_ : active_;
    last_focus_ = nullptr;
    if (active_) active_->on_activate(true);
    // The program's pictures may have been covered meanwhile.
    for (Window* t : top_levels_) for_each_window(t, [](Window* w) { w->invalidate(); });
    dirty_ = true;
    if (f && f->accepts_input()) set_focus_to(f);
  }
  auto listeners = activation_listeners_;
  for (auto& l : listeners) l(active);
}

void Desktop::minimize() {
  // A window that could not go keeps the user, the keyboard included.
  if (!host_.minimize()) return;
  minimized_ = true;
  set_app_active(false);
}

std::int32_t Desktop::run_box(const std::function<std::int32_t()>& box) {
  Window* owner = active_;
  if (owner) owner->on_activate(false);
  const std::int32_t answer = box();
  if (owner && owner->exists() && active_ == owner && app_active_) owner->on_activate(true);
  return answer;
}

void Desktop::add_activation_listener(std::function<void(bool)> listener) {
  activation_listeners_.push_back(std::move(listener));
}

std::int16_t Desktop::key_state(int vk) const {
  return (vk >= 0 && vk < 256) ? keys_[vk] : std::int16_t{0};
}

void Desktop::show_cursor(const std::shared_ptr<Cursor>& cursor) {
  cursor_ = cursor;
  host_.show_cursor(cursor.get());
}

void Desktop::add_overlay(Overlay* overlay) {
  overlays_.push_back(overlay);
  dirty_ = true;
}

void Desktop::remove_overlay(Overlay* overlay) {
  std::erase(overlays_, overlay);
  dirty_ = true;
}

void Desktop::queue_input(const InputEvent& event) { input_.push_back(event); }

void Desktop::post_command(Window* target, int id) { posted_.push_back({target, id}); }

// --- window bookkeeping ---

void Desktop::attach(Window* w) {
  if (w->parent_) {
    w->parent_->children_.push_back(w);
  } else {
    top_levels_.push_back(w);
    opened_.push_back(w);
  }
  geometry_changed();
}

void Desktop::focus_leaves(Window* w) {
  if (last_focus_ && is_within(last_focus_, w)) last_focus_ = w->parent_;
  if (focus_ && is_within(focus_, w)) {
    if (w->parent_) {
      set_focus_to(w->parent_);
      return;
    }
  }
  if (w->parent_ || active_ != w) return;
  // The active top-level window goes: its owner, else the topmost other
  // window that takes input, becomes active.
  Window* next = nullptr;
  if (w->owner_ && w->owner_->accepts_input()) {
    next = w->owner_;
  } else {
    for (auto it = top_levels_.rbegin(); it != top_levels_.rend(); ++it) {
      if (*it != w && (*it)->accepts_input()) {
        next = *it;
        break;
      }
    }
  }
  if (focus_ && is_within(focus_, w)) set_focus_to(nullptr);
  active_ = nullptr;
  w->on_activate(false);
  if (next) activate(next);
}

void Desktop::detach(Window* w) {
  focus_leaves(w);
  if (focus_ == w) focus_ = nullptr;
  if (active_ == w) active_ = nullptr;
  if (last_focus_ == w) last_focus_ = nullptr;
  if (capture_ == w) capture_ = nullptr;
  if (hover_ == w) hover_ = nullptr;
  if (closing_dialog_ == w) closing_dialog_ = nullptr;
  std::replace(press_window_.begin(), press_window_.end(), static_cast<const Window*>(w),
               static_cast<const Window*>(nullptr));
  if (typing_window_ == w) typing_window_ = nullptr;
  if (w->parent_) {
    std::erase(w->parent_->children_, w);
  } else {
    std::erase(top_levels_, w);
    std::erase(opened_, w);
  }
  std::erase_if(timers_, [w](const Timer& t) { return t.window == w; });
  std::erase_if(posted_, [w](const Posted& p) { return p.target == w; });
  geometry_changed();
}

void Desktop::set_focus_to(Window* w) {
  if (w && !w->exists()) w = nullptr;
  if (!app_active_) {
    // Remembered until the user returns to the program.
    last_focus_ = w;
    if (w) {
      Window* top = w->top_level();
      if (active_ != top) {
        active_ = top;
        raise(top);
      }
    }
    return;
  }
  if (w == focus_) return;
  Window* old = focus_;
  focus_ = w;
  if (w) {
    Window* top = w->top_level();
    if (active_ != top) {
      Window* old_active = active_;
      active_ = top;
      raise(top);
      if (old_active && old_active->exists()) old_active->on_activate(false);
      top->on_activate(true);
    }
  }
  if (old && old->exists()) old->on_kill_focus();
  if (w && focus_ == w && w->exists()) w->on_set_focus();
}

void Desktop::activate(Window* top) {
  if (!top || !top->exists()) return;
  if (active_ == top) {
    raise(top);
    if (!focus_ || focus_->top_level() != top) set_focus_to(top);
    return;
  }
  Window* old = active_;
  active_ = top;
  raise(top);
  if (old && old->exists()) old->on_activate(false);
  top->on_activate(true);
  if (!focus_ || focus_->top_level() != top) set_focus_to(top);
}

void Desktop::raise(Window* top) {
  if (!top || top->parent_) return;
  std::erase(top_levels_, top);
  top_levels_.push_back(top);
  // Owned windows stay above their owner.
  std::vector<Window*> owned;
  for (Window* t : top_levels_) {
    if (t != top && t->owner_ && is_within(t->owner_, top)) owned.push_back(t);
  }
  for (Window* t : owned) {
    std::erase(top_levels_, t);
    top_levels_.push_back(t);
  }
  geometry_changed();
}

void Desktop::geometry_changed() {
  for (Window* t : top_levels_) for_each_window(t, [](Window* w) { w->refresh_dcs(); });
  dirty_ = true;
}

void Desktop::set_timer(Window* w, int id, std::uint32_t period) {
  const std::uint64_t due = tick_count() + period;
  for (Timer& t : timers_) {
    if (t.window == w && t.id == id) {
      t.period = period;
      t.due = due;
      return;
    }
  }
  timers_.push_back({w, id, period, due, timer_order_++});
}

void Desktop::kill_timer(Window* w, int id) {
  std::erase_if(timers_, [&](const Timer& t) { return t.window == w && t.id == id; });
}

bool Desktop::has_timer(const Window* w, int id) const {
  return std::any_of(timers_.begin(), timers_.end(),
                     [&](const Timer& t) { return t.window == w && t.id == id; });
}

// --- dispatch ---

Desktop::Handling::Handling(Desktop& d) : desktop(d) {
  ++desktop.handled_messages_;
  ++desktop.handling_depth_;
}

Desktop::Handling::~Handling() {
  --desktop.handling_depth_;
  ++desktop.handled_messages_;
}

bool Desktop::dispatch_one() {
  host_.poll_input(*this);
  if (!posted_.empty()) {
    Posted p = posted_.front();
    posted_.pop_front();
    const Handling handling(*this);
    if (p.target && p.target->exists()) p.target->on_menu_command(p.id);
    return true;
  }
  if (!input_.empty()) {
    InputEvent e = input_.front();
    input_.pop_front();
    const Handling handling(*this);
    dispatch_input(e);
    return true;
  }
  auto tops = top_levels_;
  for (Window* t : tops) {
    if (Window* w = t->exists() ? find_invalid(t) : nullptr) {
      w->invalid_ = false;
      if (w->erase_) {
        w->erase_ = false;
        if (auto color = w->background_color()) {
          w->client_dc()->fill_rect(w->client_rect(), Brush::solid(*color));
          // The fill covered the children too (unless clipped off): they
          // paint again after the window.
          if (!(w->style() & WS_CLIPCHILDREN)) {
            for (Window* child : w->children()) for_each_window(child, [](Window* d) { d->invalidate(); });
          }
        }
      }
      press_hold_.box_painted(w, clock().milliseconds());
      w->on_paint();
      return true;
    }
  }
  if (!timers_.empty()) {
    const std::uint64_t now = tick_count();
    Timer* next = nullptr;
    for (Timer& t : timers_) {
      if (t.due <= now && (!next || t.due < next->due || (t.due == next->due && t.order < next->order))) {
        next = &t;
      }
    }
    if (next) {
      // One tick however late: the next one is a full period from now.
      next->due = now + next->period;
      Window* w = next->window;
      int id = next->id;
      const bool outer_tick = std::exchange(dispatching_tick_, true);
      struct Restore {
        bool& flag;
        bool value;
        ~Restore() { flag = value; }
      } restore{dispatching_tick_, outer_tick};
      w->on_timer(id);
      return true;
    }
  }
  return false;
}

Window* Desktop::find_invalid(Window* w) {
  if (!w->is_shown()) return nullptr;
  if (w->invalid_) return w;
  for (Window* c : w->children_) {
    if (Window* found = find_invalid(c)) return found;
  }
  return nullptr;
}

std::uint64_t Desktop::next_deadline() {
  std::uint64_t deadline = Host::no_deadline;
  for (const Timer& t : timers_) deadline = std::min(deadline, t.due);
  auto tasks = idle_tasks_;
  for (auto& task : tasks) deadline = std::min(deadline, task.second());
  return deadline;
}

int Desktop::add_idle_task(std::function<std::uint64_t()> task) {
  idle_tasks_.emplace_back(++idle_task_handle_, std::move(task));
  return idle_task_handle_;
}

void Desktop::remove_idle_task(int handle) {
  std::erase_if(idle_tasks_, [handle](const auto& t) { return t.first == handle; });
}

bool Desktop::screen_changed() const { return dirty_ || framebuffer_->write_count() != presented_writes_; }

void Desktop::present_if_changed() {
  if (!screen_changed()) return;
  presented_writes_ = framebuffer_->write_count();
  const Bitmap& screen = *framebuffer_;
  const std::size_t size = std::size_t(width()) * height();
  // A window that paints again what it showed (a view box redrawn at every
  // timer tick) changes no pixel: there is nothing new to show. A 64-bit
  // fingerprint of the frame tells it without keeping a copy of the screen.
  const std::size_t fingerprint = std::hash<std::string_view>{}(
      std::string_view(reinterpret_cast<const char*>(screen.pixels()), size * sizeof(std::uint32_t)));
  const bool same_frame = screen.width() == presented_width_ && screen.height() == presented_height_ &&
                          fingerprint == presented_fingerprint_;
  if (!dirty_ && same_frame) return;
  dirty_ = false;
  presented_width_ = screen.width();
  presented_height_ = screen.height();
  presented_fingerprint_ = fingerprint;
  host_.present(*this);
}

void Desktop::run_until(const std::function<bool()>& done, const InputFilter& filter, std::uint64_t wake_at) {
  InputFilter own = filter;
  if (own) filters_.push_back(&own);
  struct Pop {
    Desktop* d;
    InputFilter* f;
    ~Pop() {
      if (f) std::erase(d->filters_, f);
    }
  } pop{this, own ? &own : nullptr};
  ++loop_depth_;
  struct Depth {
    int& depth;
    ~Depth() { --depth; }
  } depth{loop_depth_};
  while (!done() && !quit_) {
    if (dispatch_one()) continue;
    if (close_pending_ && continue_close()) continue;
    const std::uint64_t deadline = std::min(next_deadline(), wake_at);
    present_if_changed();
    if (done()) break;
    if (!host_.wait(*this, deadline)) throw std::runtime_error("Message loop stalled: nothing can arrive");
  }
}

void Desktop::run() {
  const int outer = main_loop_depth_;
  main_loop_depth_ = loop_depth_ + 1;
  struct Restore {
    int& depth;
    int value;
    ~Restore() { depth = value; }
  } restore{main_loop_depth_, outer};
  run_until([this] { return top_levels_.empty(); });
}

// Called when a loop is idle. A dialog still closing (a box open above it,
// or its loop not yet back) is waited for; the program's window is asked
// only from the program's own loop (run), never from a box or a start-up
// step, so that nothing goes on drawing into a window the close took away.
// True when it acted.
bool Desktop::continue_close() {
  if (!filters_.empty() && !close_by_user_) {
    // A box or menu waits for the user: the system's request ends it all.
    quit_ = true;
    return true;
  }
  for (auto it = top_levels_.rbegin(); it != top_levels_.rend(); ++it) {
    Window* w = *it;
    if (!w->exists() || !w->runs_modally()) continue;
    if (w == closing_dialog_) return false;
    closing_dialog_ = w;
    w->handle_dialog_key(VK_ESCAPE);
    return true;
  }
  if (loop_depth_ != main_loop_depth_) return false;
  close_pending_ = false;
  auto first = std::find_if(opened_.begin(), opened_.end(), [](Window* w) { return !w->owner_; });
  if (first == opened_.end()) return false;
  closing_main_ = true;
  struct Done {
    bool& closing;
    ~Done() { closing = false; }
  } done{closing_main_};
  if (close_by_user_) {
    (*first)->on_close();
  } else {
    (*first)->on_end_request();
  }
  return true;
}

void Desktop::hold_presses_for(std::uint32_t milliseconds) {
  press_hold_.pop_up_went(clock().milliseconds(), milliseconds);
}

void Desktop::box_begins(const Window& box) { press_hold_.box_begins(&box, clock().milliseconds()); }

void Desktop::wait_out_held_presses() {
  const std::uint64_t until = press_hold_.pop_up_hold_end();
  if (clock().milliseconds() >= until) return;
  run_until([this, until] { return clock().milliseconds() >= until || close_pending_; }, nullptr, until);
}

PressHold::Press Desktop::press_kind(const InputEvent& press) {
  using K = InputEvent::Kind;
  if (press.kind == K::left_down || press.kind == K::right_down) return PressHold::Press::answer;
  // Other input than a press waits as every press does.
  if (press.kind != K::key_down) return PressHold::Press::typing;
  switch (press.value) {
    case VK_RETURN:
    case VK_ESCAPE: return PressHold::Press::answer;
    case VK_SHIFT:
    case VK_CONTROL:
    case VK_MENU: return PressHold::Press::modifier;
    default: return PressHold::Press::typing;
  }
}

void Desktop::dispatch_input(const InputEvent& e) {
  using K = InputEvent::Kind;
  switch (e.kind) {
    case K::mouse_move:
    case K::left_down:
    case K::left_up:
    case K::right_down:
    case K::right_up:
      // A press or release that a host gives beside the screen lands on its
      // nearest pixel; the host then reports the pointer away.
      cursor_pos_ = {std::clamp(e.x, 0, width() - 1), std::clamp(e.y, 0, height() - 1)};
      break;
    case K::pointer_away:
      // In a window the pointer may go where no screen edge holds it: it is
      // then on no pixel of the screen, none of its edges either.
      cursor_pos_ = pointer_away_position;
      return;
    default:
      break;
  }
  const bool known_key = e.value > 0 && e.value < 256;
  const bool key_goes_on = e.kind == K::key_down && known_key && e.repeat && (keys_[e.value] & 0x8000);
  if (e.kind == K::character && typing_ && typing_window_ != focus_) {
    // Text long after the press's release comes from a key the host could
    // not report (one of no known code), typed into the window that has
    // the keyboard.
    if (!typing_released_ || e.time - typing_released_at_ <= late_text_limit) return;
    typing_ = false;
  }
  auto press = [this](int vk) { keys_[vk] = static_cast<std::int16_t>(0x8000 | ((keys_[vk] & 1) ^ 1)); };
  auto release = [this](int vk) { keys_[vk] = static_cast<std::int16_t>(keys_[vk] & 1); };
  // A press held back belongs to no window, as one of a closed window's.
  // It is judged by when it was made, not by when it is read: a program
  // that was busy or stopped in the hold reads it after the hold's end.
  const auto held = [&] {
    return press_hold_.holds(press_kind(e), e.pressed_at.value_or(clock().milliseconds()),
                             focus_ != nullptr && focus_->takes_text());
  };
  const bool button_down = e.kind == K::left_down || e.kind == K::right_down;
  if (button_down || e.kind == K::left_up || e.kind == K::right_up) {
    const int vk = e.kind == K::left_down || e.kind == K::left_up ? VK_LBUTTON : VK_RBUTTON;
    const bool held_back = button_down ? (button_held_[vk] = held()) : std::exchange(button_held_[vk], false);
    if (held_back) {
      if (button_down) {
        press(vk);
      } else {
        release(vk);
      }
      return;
    }
  }
  if (e.kind == K::key_down) {
    const bool held_back = !key_goes_on && held();
    if (!key_goes_on && known_key) press_window_[e.value] = held_back ? nullptr : focus_;
    typing_ = true;
    typing_key_ = e.value;
    typing_released_ = false;
    typing_window_ = held_back ? nullptr : known_key ? press_window_[e.value] : focus_;
    if (held_back && known_key) press(e.value);
    // The press goes on in the window it began in, which has left the
    // keyboard; no window sees a key without a virtual key code.
    if ((key_goes_on && typing_window_ != focus_) || !known_key || held_back) return;
  }
  if (e.kind == K::key_up) {
    if (typing_ && e.value == typing_key_) {
      typing_released_ = true;
      typing_released_at_ = e.time;
    }
    if (!known_key) return;
    press_window_[e.value] = nullptr;
  }
  switch (e.kind) {
    case K::left_down: press(VK_LBUTTON); break;
    case K::left_up: release(VK_LBUTTON); break;
    case K::right_down: press(VK_RBUTTON); break;
    case K::right_up: release(VK_RBUTTON); break;
    case K::key_down: if (known_key && !key_goes_on) press(e.value); break;
    case K::key_up: if (known_key) release(e.value); break;
    default: break;
  }
  if (e.kind == K::app_active) {
    set_app_active(e.value != 0);
    return;
  }
  if (e.kind == K::quit) {
    // A second request while the first is carried out (the program's
    // window asks its save question) ends every loop: the program ends
    // without the answer.
    if (closing_main_ || close_pending_) {
      quit_ = true;
    } else {
      close_pending_ = true;
      close_by_user_ = false;
    }
    return;
  }
  if (e.kind == K::close_box) {
    if (!closing_main_ && !close_pending_ && filters_.empty()) {
      close_pending_ = true;
      close_by_user_ = true;
    }
    return;
  }
  if (!filters_.empty() && (*filters_.back())(e)) return;
  if (e.kind == K::key_down || e.kind == K::key_up || e.kind == K::character) {
    route_key(e);
  } else {
    route_mouse(e);
  }
}

void Desktop::route_mouse(const InputEvent& e) {
  using K = InputEvent::Kind;
  Window* target = capture_ ? capture_ : window_at(cursor_pos_);
  if (!target || !target->accepts_input()) return;
  std::uint32_t keys = 0;
  if (keys_[VK_LBUTTON] & 0x8000) keys |= MK_LBUTTON;
  if (keys_[VK_RBUTTON] & 0x8000) keys |= MK_RBUTTON;
  if (keys_[VK_SHIFT] & 0x8000) keys |= MK_SHIFT;
  if (keys_[VK_CONTROL] & 0x8000) keys |= MK_CONTROL;
  Point p = target->screen_to_client(cursor_pos_);
  if (e.kind == K::left_down || e.kind == K::right_down) {
    Window* top = target->top_level();
    if (active_ != top) activate(top);
    if (!target->exists()) return;
  }
  switch (e.kind) {
    case K::mouse_move:
      hover_ = target;
      if (!target->on_set_cursor()) {
        if (int id = target->class_cursor()) show_cursor(Cursor::load_system(id));
      }
      if (target->exists()) target->on_mouse_move(keys, p.x, p.y);
      break;
    case K::left_down:
      if (e.double_click) {
        target->on_left_button_double_click(keys, p.x, p.y);
      } else {
        target->on_left_button_down(keys, p.x, p.y);
      }
      break;
    case K::left_up: target->on_left_button_up(keys, p.x, p.y); break;
    case K::right_down:
      if (e.double_click) {
        target->on_right_button_double_click(keys, p.x, p.y);
      } else {
        target->on_right_button_down(keys, p.x, p.y);
      }
      break;
    case K::right_up: target->on_right_button_up(keys, p.x, p.y); break;
    default: break;
  }
}

void Desktop::route_key(const InputEvent& e) {
  using K = InputEvent::Kind;
  // A hidden control with the focus still takes the keys (the game's
  // dialogs type into hidden edits); a disabled one does not.
  Window* target = focus_;
  if (!target || !target->exists()) return;
  for (Window* w = target; w; w = w->parent()) {
    if (!w->is_enabled()) return;
  }
  if (e.kind == K::character) {
    target->on_char(e.value);
    return;
  }
  if (e.kind == K::key_up) {
    target->on_key_up(e.value, 0xC0000001u);
    return;
  }
  const int vk = e.value;
  if (target->top_level()->translate_accelerator(vk)) return;
  if ((vk == VK_RETURN || vk == VK_ESCAPE) && target->top_level()->handle_dialog_key(vk)) return;
  target->on_key_down(vk, 1);
  // The control characters a key press types, queued next as a keyboard
  // translation would: Backspace, Tab, Enter, Escape and Ctrl+letter.
  int ch = 0;
  if (vk == VK_BACK || vk == VK_TAB || vk == VK_RETURN || vk == VK_ESCAPE) {
    ch = vk;
  } else if ((keys_[VK_CONTROL] & 0x8000) && vk >= 'A' && vk <= 'Z') {
    ch = vk - 'A' + 1;
  }
  if (ch) input_.push_front({K::character, 0, 0, ch, false});
}

namespace {

void describe_window(const Desktop& d, const Window* w, int depth, std::string& out) {
  const Rect r = w->screen_rect();
  out.append(static_cast<std::size_t>(depth) * 2, ' ');
  out += "window (" + std::to_string(r.left) + "," + std::to_string(r.top) + ")-(" + std::to_string(r.right) +
         "," + std::to_string(r.bottom) + ") id " + std::to_string(w->control_id());
  if (!w->is_shown()) out += " hidden";
  if (!w->is_enabled()) out += " disabled";
  if (d.focus() == w) out += " focus";
  if (d.active_window() == w) out += " active";
  if (w->needs_paint()) out += " invalid";
  out += "\n";
  for (const Window* c : w->children()) describe_window(d, c, depth + 1, out);
}

}  // namespace

std::string describe_windows(const Desktop& desktop) {
  std::string out;
  for (const Window* t : desktop.top_levels()) describe_window(desktop, t, 0, out);
  return out;
}

Window* get_focus() { return Desktop::current() ? Desktop::current()->focus() : nullptr; }

std::int16_t get_key_state(int vk) { return Desktop::current() ? Desktop::current()->key_state(vk) : 0; }

Point get_cursor_pos() { return Desktop::current() ? Desktop::current()->cursor_pos() : Point{}; }

}  // namespace plat
