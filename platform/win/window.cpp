/*
 * Keeps a tree of windows, with each window's state and drawing contexts, in step with the desktop
 * that holds them. Creation attaches a window to the desktop and destruction detaches it; in
 * between, a non-null desktop pointer marks it as existing, and most operations quietly do nothing
 * without it. Changes to geometry, visibility or stacking are reported to the desktop, and windows
 * touching an uncovered area are marked for repaint rather than painted at once. What a window may
 * draw on is found by starting from its screen rectangle and cutting away whatever lies above it.
 * Handlers called midway may destroy the window, so existence is tested again after them.
 */
#include "platform/win/window.hpp"

#include <algorithm>

#include "platform/win/desktop.hpp"
#include "platform/win/win_constants.hpp"

namespace plat {

namespace {

// Cuts `cut` out of a set of disjoint rectangles, keeping them disjoint.
void subtract(std::vector<Rect>& region, const Rect& cut) {
  std::vector<Rect> out;
  out.reserve(region.size() + 4);
  for (const Rect& r : region) {
    Rect i = r.intersect(cut);
    if (i.is_empty()) {
      out.push_back(r);
      continue;
    }
    // The strips above and below the cut take the full width, the side pieces only the cut's
    // height, so no two pieces overlap. Cutting {4,4,6,6} from {0,0,10,10} leaves {0,0,10,4},
    // {0,6,10,10}, {0,4,4,6} and {6,4,10,6}.
    if (r.top < i.top) out.push_back({r.left, r.top, r.right, i.top});
    if (i.bottom < r.bottom) out.push_back({r.left, i.bottom, r.right, r.bottom});
    if (r.left < i.left) out.push_back({r.left, i.top, i.left, i.bottom});
    if (i.right < r.right) out.push_back({i.right, i.top, r.right, i.bottom});
  }
  region = std::move(out);
}

// Cuts a window above out of a region: its rectangle, and those of its
// lifted descendants, which reach past it.
void subtract_lifted(std::vector<Rect>& region, const Window& w) {
  for (const Window* c : w.children()) {
    // A hidden child hides its whole subtree, while a shown child that is not lifted is still
    // searched, since a lifted window may sit deeper.
    if (!c->is_shown()) continue;
    if (c->lifted()) subtract(region, c->screen_rect());
    subtract_lifted(region, *c);
  }
}

void subtract_above(std::vector<Rect>& region, const Window& above) {
  if (!above.is_shown()) return;
  subtract(region, above.screen_rect());
  subtract_lifted(region, above);
}

}  // namespace

// The derived part is already gone here, so on_destroy resolves to the empty base version; a class
// that needs its own handler must be destroyed before its destructor runs.
Window::~Window() { destroy(); }

int Window::class_cursor() const { return IDC_ARROW; }

void Window::create(Desktop& desktop, Window* parent, Window* owner, Rect rect, std::uint32_t style,
                    int control_id) {
  if (exists()) destroy();
  desktop_ = &desktop;
  parent_ = parent;
  // A window with a parent never keeps an owner, even if one is passed.
  owner_ = parent ? nullptr : owner;
  rect_ = rect;
  style_ = style;
  control_id_ = control_id;
  shown_ = (style & WS_VISIBLE) != 0;
  enabled_ = (style & WS_DISABLED) == 0;
  invalid_ = true;
  erase_ = true;
  desktop.attach(this);
}

void Window::destroy() {
  if (!exists()) return;
  Desktop& d = *desktop_;
  // Taken before the handler and the detaching, because both values depend on the parent chain and
  // the desktop pointer, which are cleared below.
  Rect area = screen_rect();
  bool was_visible = is_visible();
  on_destroy();
  if (!exists()) return;  // on_destroy destroyed it already
  // Owned windows and children go first, topmost first.
  for (;;) {
    // The search starts afresh each round, since destroying one window changes this list and its
    // handler may destroy others.
    auto it = std::find_if(d.top_levels_.rbegin(), d.top_levels_.rend(),
                           [this](Window* w) { return w->owner_ == this; });
    if (it == d.top_levels_.rend()) break;
    (*it)->destroy();
  }
  while (!children_.empty()) children_.back()->destroy();
  d.detach(this);
  // Callers may still hold these contexts, so they are left with an empty clip.
  for (auto& weak : dcs_) {
    if (auto dc = weak.lock()) dc->set_clip_rects({});
  }
  dcs_.clear();
  desktop_ = nullptr;
  parent_ = nullptr;
  owner_ = nullptr;
  shown_ = false;
  lifted_from_.reset();
  if (was_visible) {
    for (Window* w : d.top_levels_) w->invalidate_below(area);
  }
}

Window* Window::top_level() {
  Window* w = this;
  while (w->parent_) w = w->parent_;
  return w;
}

Rect Window::screen_rect() const {
  // A child's position is relative to its parent: at (10, 20) inside a parent at screen (100, 50)
  // it lands on (110, 70).
  Point origin = parent_ ? parent_->client_to_screen({rect_.left, rect_.top}) : Point{rect_.left, rect_.top};
  return Rect::xywh(origin.x, origin.y, rect_.width(), rect_.height());
}

Point Window::client_to_screen(Point p) const {
  for (const Window* w = this; w; w = w->parent_) {
    p.x += w->rect_.left;
    p.y += w->rect_.top;
  }
  return p;
}

Point Window::screen_to_client(Point p) const {
  Point origin = client_to_screen({0, 0});
  return {p.x - origin.x, p.y - origin.y};
}

void Window::move(int x, int y, int width, int height, bool repaint) {
  if (!exists()) return;
  Rect before = screen_rect();
  bool was_visible = is_visible();
  rect_ = Rect::xywh(x, y, std::max(width, 0), std::max(height, 0));
  desktop_->geometry_changed();
  if (repaint) {
    invalidate();
    if (was_visible) {
      for (Window* w : desktop_->top_levels_) w->invalidate_below(before);
    }
  }
}

void Window::show(bool shown) {
  if (!exists() || shown_ == shown) return;
  // Read before the flag changes; after hiding, is_visible would answer false and the uncovered
  // area would not be repainted.
  Rect area = screen_rect();
  bool was_visible = is_visible();
  shown_ = shown;
  desktop_->geometry_changed();
  on_show(shown);
  if (!exists()) return;
  if (shown) {
    invalidate();
  } else {
    desktop_->focus_leaves(this);
    if (was_visible) {
      for (Window* w : desktop_->top_levels_) w->invalidate_below(area);
    }
  }
}

bool Window::is_visible() const {
  if (!exists()) return false;
  for (const Window* w = this; w; w = w->parent_) {
    if (!w->shown_) return false;
  }
  return true;
}

void Window::enable(bool enabled) {
  if (!exists() || enabled_ == enabled) return;
  enabled_ = enabled;
  if (!enabled) desktop_->focus_leaves(this);
  // Controls draw themselves greyed while disabled; a top-level window
  // looks the same either way.
  if (parent_) invalidate();
}

bool Window::accepts_input() const {
  if (!exists()) return false;
  for (const Window* w = this; w; w = w->parent_) {
    if (!w->enabled_ || !w->shown_) return false;
    // The owner is asked recursively, so its own ancestors and any owner it serves count too.
    if (w->serves_owner_ && w->owner_ && !w->owner_->accepts_input()) return false;
  }
  return true;
}

bool Window::has_focus() const { return exists() && desktop_->focus() == this; }

void Window::set_focus() {
  if (exists()) desktop_->set_focus_to(this);
}

void Window::bring_to_front() {
  if (exists()) desktop_->raise(top_level());
}

void Window::lift(bool lifted) {
  if (!exists() || !parent_ || lifted == this->lifted()) return;
  std::vector<Window*>& siblings = parent_->children_;
  const auto at = std::find(siblings.begin(), siblings.end(), this);
  if (at == siblings.end()) return;
  const Rect area = screen_rect();
  const auto place = static_cast<std::size_t>(at - siblings.begin());
  siblings.erase(at);
  if (lifted) {
    lifted_from_ = place;
    siblings.push_back(this);
  } else {
    // The window is already out of the list, so its old index fits again: B lifted from A, B, C
    // leaves A, C, B and returns at index 1. If siblings have gone meanwhile, the index is capped
    // at the end of the list.
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(std::min(*lifted_from_, siblings.size())), this);
    lifted_from_.reset();
  }
  desktop_->geometry_changed();
  invalidate();
  // Back in its place, the windows that cover it again repaint.
  if (!lifted && is_visible()) {
    for (Window* w : desktop_->top_levels_) w->invalidate_below(area);
  }
}

void Window::invalidate() {
  if (!exists()) return;
  invalid_ = true;
  erase_ = true;
}

void Window::invalidate(const Rect& client_area) {
  // Any overlap with the client area marks the whole window; no partial area is remembered.
  if (!client_area.intersect(client_rect()).is_empty()) invalidate();
}

void Window::invalidate_below(const Rect& screen_area) {
  if (!shown_) return;
  if (!screen_rect().intersect(screen_area).is_empty()) invalidate();
  // Children are tested even when this window misses the area, since a lifted child can reach
  // outside it.
  for (Window* c : children_) c->invalidate_below(screen_area);
}

std::vector<Rect> Window::visible_region() const {
  std::vector<Rect> region;
  if (!is_visible()) return region;
  Rect r = screen_rect();
  // A lifted window is clipped by the screen only, not by its ancestors.
  const Rect screen{0, 0, desktop_->width(), desktop_->height()};
  // A top-level window has no ancestors, so this loop leaves its rectangle whole.
  for (const Window* p = parent_; p; p = p->parent_) r = r.intersect(lifted() ? screen : p->screen_rect());
  if (r.is_empty()) return region;
  region.push_back(r);
  // Siblings later in the list are higher, so those after the window are cut out, then those after
  // its parent, and so on up to the top-level windows. A window {0,0,100,100} under a sibling
  // {50,0,150,100} keeps {0,0,50,100}.
  for (const Window* w = this; w; w = w->parent_) {
    const auto& siblings = w->parent_ ? w->parent_->children_ : desktop_->top_levels_;
    auto it = std::find(siblings.begin(), siblings.end(), w);
    if (it == siblings.end()) continue;
    for (++it; it != siblings.end(); ++it) subtract_above(region, **it);
  }
  if (style_ & WS_CLIPCHILDREN) {
    for (const Window* c : children_) {
      if (c->shown_) subtract(region, c->screen_rect());
    }
  }
  return region;
}

std::shared_ptr<Dc> Window::client_dc() {
  auto dc = std::make_shared<Dc>(exists() ? desktop_->framebuffer() : nullptr);
  // Only weak references are kept, so the caller decides how long a context lives; dead entries
  // are dropped here and on refresh.
  std::erase_if(dcs_, [](const std::weak_ptr<Dc>& w) { return w.expired(); });
  if (exists()) {
    dcs_.push_back(dc);
    dc->set_origin(client_to_screen({0, 0}));
    dc->set_clip_rects(visible_region());
  } else {
    dc->set_clip_rects({});
  }
  return dc;
}

void Window::refresh_dcs() {
  if (dcs_.empty()) return;
  Point origin = client_to_screen({0, 0});
  // Computed once and shared, since every context of the window has the same origin and clip.
  std::vector<Rect> region = visible_region();
  std::erase_if(dcs_, [](const std::weak_ptr<Dc>& w) { return w.expired(); });
  for (auto& weak : dcs_) {
    if (auto dc = weak.lock()) {
      dc->set_origin(origin);
      dc->set_clip_rects(region);
    }
  }
}

void Window::set_timer(int id, std::uint32_t period_ms) {
  if (exists()) desktop_->set_timer(this, id, period_ms);
}

void Window::kill_timer(int id) {
  if (exists()) desktop_->kill_timer(this, id);
}

bool Window::has_timer(int id) const { return exists() && desktop_->has_timer(this, id); }

void Window::post_command(int id) {
  if (exists()) desktop_->post_command(this, id);
}

}  // namespace plat
