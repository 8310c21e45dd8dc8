/*
 * Shows sunken text panes along the bottom of the parent's client area, or one pane in simple
 * mode. The simple text is stored apart from the part texts, so switching modes loses neither.
 * Setters change the stored state and invalidate, and on_paint draws from that state. When the
 * parent changes size, layout works out the bar's place again from the parent's client rectangle.
 */
#include "platform/ui/status_bar.hpp"

#include "platform/gfx/brush.hpp"
#include "platform/gfx/dc.hpp"
#include "platform/ui/control_paint.hpp"
#include "platform/ui/ui_text.hpp"

namespace plat {

namespace {

// Dark top and left edges with light bottom and right ones make the pane look sunken. The light
// lines are drawn last and take the two corners they share with the dark ones.
void sunken_pane(Dc& dc, Rect r) {
  dc.fill_rect(Rect{r.left, r.top, r.right, r.top + 1}, Brush::solid(Color::from_pixel(shadow)));
  dc.fill_rect(Rect{r.left, r.top, r.left + 1, r.bottom}, Brush::solid(Color::from_pixel(shadow)));
  dc.fill_rect(Rect{r.left, r.bottom - 1, r.right, r.bottom}, Brush::solid(Color::from_pixel(light)));
  dc.fill_rect(Rect{r.right - 1, r.top, r.right, r.bottom}, Brush::solid(Color::from_pixel(light)));
}

}  // namespace

void StatusBar::create_bar(Window& parent, int control_id) {
  const Rect c = parent.client_rect();
  create(*parent.desktop(), &parent, nullptr, Rect{0, c.bottom - height, c.right, c.bottom}, 0x50000100u,
         control_id);
  show(true);
}

std::optional<Color> StatusBar::background_color() const { return Color::from_pixel(face); }

void StatusBar::set_simple(bool simple) {
  simple_ = simple;
  invalidate();
}

void StatusBar::set_parts(std::vector<std::int32_t> right_edges) {
  parts_ = std::move(right_edges);
  // Keeps texts_ as long as parts_, because on_paint indexes both with the same i. Added parts
  // start empty, and the texts of dropped parts are lost.
  texts_.resize(parts_.size());
  invalidate();
}

void StatusBar::set_text(std::int32_t part, const std::string& text) {
  // simple_id is tested before the range, so 255 means the simple text however many parts there
  // are. Other numbers outside the parts store nothing.
  if (part == simple_id) {
    simple_text_ = text;
  } else if (part >= 0 && part < static_cast<std::int32_t>(texts_.size())) {
    texts_[static_cast<std::size_t>(part)] = text;
  }
  invalidate();
}

std::string StatusBar::text(std::int32_t part) const {
  if (part == simple_id) return simple_text_;
  if (part < 0 || part >= static_cast<std::int32_t>(texts_.size())) return {};
  return texts_[static_cast<std::size_t>(part)];
}

void StatusBar::layout() {
  if (!parent()) return;
  const Rect c = parent()->client_rect();
  move(0, c.bottom - height, c.width(), height, true);
}

void StatusBar::on_paint() {
  auto dc = client_dc();
  const Rect all = client_rect();
  dc->fill_rect(all, Brush::solid(Color::from_pixel(face)));
  auto draw_part = [&](Rect r, const std::string& text) {
    sunken_pane(*dc, r);
    draw_ui_text(*dc, text, Rect{r.left + 3, r.top, r.right - 3, r.bottom}, DT_LEFT | DT_VCENTER | DT_SINGLELINE,
                 Color::from_pixel(0));
  };
  if (simple_) {
    draw_part(Rect{0, 2, all.right, all.bottom}, simple_text_);
  } else {
    std::int32_t left = 0;
    for (std::size_t i = 0; i < parts_.size(); ++i) {
      // A negative edge reaches the bar's right side and others are cut to it. On a bar 300 wide,
      // edges 100, 200 and -1 give panes 0 to 100, 102 to 200 and 202 to 300.
      const std::int32_t right = parts_[i] < 0 ? all.right : std::min(parts_[i], all.right);
      // A part whose edge is not beyond left is skipped, which also covers parts pushed out of a
      // narrow bar.
      if (right > left) draw_part(Rect{left, 2, right, all.bottom}, texts_[i]);
      left = right + 2;
    }
  }
  // The size grip: three diagonal ridges in the corner.
  for (std::int32_t k = 0; k < 3; ++k) {
    for (std::int32_t d = 0; d < 2; ++d) {
      // Along a ridge the distances from the right and bottom borders add up to offset, which
      // makes a diagonal. The offsets are 4 and 5, 8 and 9, 12 and 13, a dark line and then a
      // light one in each pair.
      const std::int32_t offset = 4 + k * 4 + d;
      for (std::int32_t t = 0; t < offset && t < all.height(); ++t) {
        dc->set_pixel(all.right - 1 - t, all.bottom - 1 - (offset - t), Color::from_pixel(d ? light : shadow));
      }
    }
  }
}

}  // namespace plat
