/*
 * Joins a window that is only the client area with a second top-level window, MenuBarStrip, that
 * draws the menu bar directly above it. client_of and frame_rect convert between the outer and the
 * client rectangle, and place_strip puts the strip back in position after the frame is created or
 * moved. A click on the strip goes through title_rects to open_menu, which stays in
 * track_popup_menu until the menu closes. Accelerators skip the strip and call on_menu_command
 * directly.
 */
#include "platform/ui/frame_window.hpp"

#include <algorithm>
#include <vector>

#include "platform/gfx/brush.hpp"
#include "platform/gfx/dc.hpp"
#include "platform/ui/control_paint.hpp"
#include "platform/ui/ui_text.hpp"
#include "platform/win/desktop.hpp"
#include "platform/win/system_metrics.hpp"
#include "platform/win/win_constants.hpp"

namespace plat {

namespace {

constexpr std::int32_t title_padding = 7;

}  // namespace

// The menu bar: a top-level strip owned by the frame, so that it stays with
// it in the z-order and never covers its client area.
class FrameWindow::MenuBarStrip : public Window {
 public:
  explicit MenuBarStrip(FrameWindow& frame) : frame_(frame) {}

  // Measures the titles anew at each call, and painting, clicks and menu_title_rect all use the
  // result, so they agree on where a title is. A first title 30 wide runs from 2 to 2 + 30 + 14 =
  // 46, and the next starts at 46.
  std::vector<Rect> title_rects() const {
    std::vector<Rect> rects;
    Menu* bar = frame_.menu();
    if (!bar) return rects;
    std::int32_t x = 2;
    for (std::int32_t i = 0; i < bar->item_count(); ++i) {
      const std::int32_t w = ui_text_extent(bar->item_at(i).text).x + 2 * title_padding;
      rects.push_back(Rect{x, 0, x + w, client_rect().height()});
      x += w;
    }
    return rects;
  }

  void on_paint() override {
    auto dc = client_dc();
    dc->fill_rect(client_rect(), Brush::solid(Color::from_pixel(face)));
    Menu* bar = frame_.menu();
    if (!bar) return;
    const auto rects = title_rects();
    for (std::size_t i = 0; i < rects.size(); ++i) {
      const Menu::Item& item = bar->item_at(static_cast<std::int32_t>(i));
      const bool grey = item.state & (MF_GRAYED | MF_DISABLED);
      Rect r = rects[i];
      if (static_cast<std::int32_t>(i) == open_) {
        dc->fill_rect(r, Brush::solid(Color::from_pixel(0x0A246A)));
      }
      draw_ui_text(*dc, item.text, r, DT_CENTER | DT_VCENTER | DT_SINGLELINE,
                   Color::from_pixel(static_cast<std::int32_t>(i) == open_ ? 0xFFFFFF : grey ? 0x808080 : 0));
    }
  }

  void on_left_button_down(std::uint32_t, int x, int y) override {
    const auto rects = title_rects();
    for (std::size_t i = 0; i < rects.size(); ++i) {
      if (rects[i].contains(x, y)) {
        frame_.open_menu(static_cast<std::int32_t>(i));
        return;
      }
    }
  }

  void set_open(std::int32_t position) {
    open_ = position;
    invalidate();
  }

 private:
  FrameWindow& frame_;
  // The position of the title drawn as open; -1 equals no index, so none is lit.
  std::int32_t open_ = -1;
};

FrameWindow::FrameWindow() : strip_(std::make_unique<MenuBarStrip>(*this)) {}

// The strip holds a reference to this frame, so its window goes while the frame's members are
// still there.
FrameWindow::~FrameWindow() { strip_->destroy(); }

Rect FrameWindow::client_of(Rect outer) {
  const std::int32_t fx = get_system_metrics(SM_CXFRAME);
  const std::int32_t fy = get_system_metrics(SM_CYFRAME);
  const std::int32_t top = fy + get_system_metrics(SM_CYSIZE) + get_system_metrics(SM_CYMENU);
  // The max calls keep a very small outer rectangle from giving a client area whose right or
  // bottom lies before its left or top; it becomes empty instead.
  return Rect{outer.left + fx, outer.top + top, std::max(outer.left + fx, outer.right - fx),
              std::max(outer.top + top, outer.bottom - fy)};
}

void FrameWindow::create_frame(Desktop& desktop, Rect outer, const std::string& title, std::uint32_t style) {
  title_ = title;
  create(desktop, nullptr, nullptr, client_of(outer), style);
  // The frame's window comes first because it is the strip's owner here. The strip starts with an
  // empty rectangle, and place_strip gives it its real one from the frame's position.
  strip_->create(desktop, nullptr, this, Rect{}, WS_POPUP);
  strip_->serve_owner();
  place_strip();
}

// The reverse of client_of as long as that did not have to limit the size. Both must add up the
// same metrics, or a frame moved to its own frame_rect would shift.
Rect FrameWindow::frame_rect() const {
  const Rect c = rect();
  const std::int32_t fx = get_system_metrics(SM_CXFRAME);
  const std::int32_t fy = get_system_metrics(SM_CYFRAME);
  const std::int32_t top = fy + get_system_metrics(SM_CYSIZE) + get_system_metrics(SM_CYMENU);
  return Rect{c.left - fx, c.top - top, c.right + fx, c.bottom + fy};
}

Rect FrameWindow::shown_rect() const {
  const Rect c = rect();
  return Rect{c.left, c.top - get_system_metrics(SM_CYMENU), c.right, c.bottom};
}

void FrameWindow::move_frame(Rect outer, bool repaint) {
  const Rect c = client_of(outer);
  move(c.left, c.top, c.width(), c.height(), repaint);
  place_strip();
}

void FrameWindow::place_strip() {
  const Rect c = rect();
  strip_->move(c.left, c.top - get_system_metrics(SM_CYMENU), c.width(), get_system_metrics(SM_CYMENU), true);
}

void FrameWindow::set_title(const std::string& title) {
  title_ = title;
  if (title_listener_) title_listener_(title_);
}

void FrameWindow::set_menu(Menu* bar) {
  menu_ = bar;
  // The bar may be set before create_frame has made the strip, and then there is nothing to
  // repaint.
  if (strip_->exists()) strip_->invalidate();
}

Rect FrameWindow::menu_title_rect(std::int32_t position) const {
  const auto rects = strip_->title_rects();
  if (position < 0 || position >= static_cast<std::int32_t>(rects.size())) return Rect{};
  // title_rects counts from the strip's own corner, so the strip's position is added. An invalid
  // position gets an empty rectangle above.
  return rects[static_cast<std::size_t>(position)].offset(strip_->rect().left, strip_->rect().top);
}

void FrameWindow::open_menu(std::int32_t position) {
  if (!menu_ || position < 0 || position >= menu_->item_count()) return;
  const Menu::Item& item = menu_->item_at(position);
  if (!item.sub_menu || (item.state & (MF_GRAYED | MF_DISABLED))) return;
  const Rect title = menu_title_rect(position);
  strip_->set_open(position);
  track_popup_menu(*item.sub_menu, title.left, title.bottom, *this);
  // Events are handled while the popup is up, and the frame's window may be gone when it returns.
  // Then neither the strip nor the focus is touched.
  if (!exists()) return;
  strip_->set_open(-1);
  set_focus();
}

bool FrameWindow::translate_accelerator(int virtual_key) {
  const auto found = accelerators_.find(virtual_key);
  if (found == accelerators_.end()) return false;
  // The command runs inside this call, whereas a choice from a popup menu is posted to the owner.
  on_menu_command(found->second);
  return true;
}

void FrameWindow::show_frame() {
  show(true);
  bring_to_front();
  set_focus();
}

void FrameWindow::on_show(bool shown) {
  if (strip_->exists()) strip_->show(shown);
}

}  // namespace plat
