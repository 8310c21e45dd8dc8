/*
 * Paints a vertical bar with two arrows and a thumb, and turns mouse input into scroll codes for
 * the parent. Presses and drags leave position_ alone, so the thumb moves only once the parent
 * answers by calling set_position. A press on the thumb starts a drag under mouse capture; moves
 * report SB_THUMBTRACK, and the release sends SB_THUMBPOSITION and then SB_ENDSCROLL. During the
 * drag track_position_ holds the dragged value.
 */
#include "platform/ui/scroll_bar.hpp"

#include <algorithm>

#include "platform/gfx/brush.hpp"
#include "platform/gfx/dc.hpp"
#include "platform/ui/control_paint.hpp"
#include "platform/win/desktop.hpp"

namespace plat {

namespace {

constexpr std::uint32_t track = 0xE8E8E8;

void raised(Dc& dc, Rect r) {
  dc.fill_rect(r, Brush::solid(Color::from_pixel(face)));
  dc.fill_rect(Rect{r.left, r.top, r.right, r.top + 1}, Brush::solid(Color::from_pixel(light)));
  dc.fill_rect(Rect{r.left, r.top, r.left + 1, r.bottom}, Brush::solid(Color::from_pixel(light)));
  dc.fill_rect(Rect{r.left, r.bottom - 1, r.right, r.bottom}, Brush::solid(Color::from_pixel(shadow)));
  dc.fill_rect(Rect{r.right - 1, r.top, r.right, r.bottom}, Brush::solid(Color::from_pixel(shadow)));
}

// Stacks four rows 1, 3, 5 and 7 pixels wide, starting at the tip and growing down for an up
// arrow, up for a down arrow.
void triangle(Dc& dc, Rect r, bool up, Color ink) {
  const std::int32_t cx = (r.left + r.right) / 2;
  const std::int32_t cy = (r.top + r.bottom) / 2;
  for (std::int32_t k = 0; k < 4; ++k) {
    const std::int32_t y = up ? cy - 2 + k : cy + 1 - k;
    dc.fill_rect(Rect{cx - k, y, cx + k + 1, y + 1}, Brush::solid(ink));
  }
}

}  // namespace

void ScrollBar::create_bar(Window& parent, int control_id, Rect client_rect) {
  create(*parent.desktop(), &parent, nullptr, client_rect, 0x50020001u, control_id);
  show(true);
}

std::optional<Color> ScrollBar::background_color() const { return Color::from_pixel(track); }

void ScrollBar::set_range(std::int32_t min, std::int32_t max) {
  min_ = min;
  // A max below min collapses the range to min, because std::clamp needs its bounds in order.
  max_ = std::max(min, max);
  position_ = std::clamp(position_, min_, max_);
  invalidate();
}

void ScrollBar::set_position(std::int32_t position) {
  position_ = std::clamp(position, min_, max_);
  invalidate();
}

void ScrollBar::set_page(std::int32_t page) {
  page_ = std::max(0, page);
  invalidate();
}

Rect ScrollBar::thumb_rect() const {
  const Rect c = client_rect();
  const std::int32_t arrow = c.width();
  const std::int32_t room = c.height() - 2 * arrow;
  const std::int32_t span = max_ - min_ + 1;
  // An empty rectangle means no thumb: the track is too short, or one page holds the whole range.
  // Painting and hit testing both check for it.
  if (room <= 8 || span <= page_) return Rect{};
  const std::int32_t thumb = std::max(8, page_ > 0 ? room * page_ / span : arrow);
  const std::int32_t steps = std::max(1, span - std::max(page_, 1));
  // In a bar 16 wide and 132 high, room is 100. Range 0 to 9 with page 4 gives a thumb of 40 and 6
  // steps, so position 3 puts the top at 16 + 60 * 3 / 6 = 46. Position 6 brings the thumb flush
  // with the lower arrow.
  const std::int32_t top = arrow + (room - thumb) * (position_ - min_) / steps;
  return Rect{0, top, c.width(), top + thumb};
}

std::int32_t ScrollBar::position_at(int y) const {
  const Rect c = client_rect();
  const std::int32_t arrow = c.width();
  const std::int32_t room = std::max(1, c.height() - 2 * arrow);
  // Maps y over the full range without regard to the page: in a 16 by 132 bar with range 0 to 9, y
  // = 66 gives 50 * 10 / 100 = 5.
  return std::clamp(min_ + (y - arrow) * (max_ - min_ + 1) / room, min_, max_);
}

void ScrollBar::on_paint() {
  auto dc = client_dc();
  const Rect c = client_rect();
  dc->fill_rect(c, Brush::solid(Color::from_pixel(track)));
  const std::int32_t arrow = std::min(c.width(), c.height() / 2);
  const Color ink = Color::from_pixel(accepts_input() ? 0 : shadow);
  raised(*dc, Rect{0, 0, c.width(), arrow});
  triangle(*dc, Rect{0, 0, c.width(), arrow}, true, ink);
  raised(*dc, Rect{0, c.height() - arrow, c.width(), c.height()});
  triangle(*dc, Rect{0, c.height() - arrow, c.width(), c.height()}, false, ink);
  const Rect thumb = thumb_rect();
  if (accepts_input() && !thumb.is_empty()) raised(*dc, thumb);
}

void ScrollBar::on_left_button_down(std::uint32_t, int, int y) {
  if (!parent()) return;
  const Rect c = client_rect();
  const Rect thumb = thumb_rect();
  // A bar no taller than two squares is a pair of arrows, one half each.
  const std::int32_t arrow = std::min(c.width(), c.height() / 2);
  int code;
  if (y < arrow) {
    code = SB_LINEUP;
  } else if (y >= c.height() - arrow) {
    code = SB_LINEDOWN;
  } else if (!thumb.is_empty() && y < thumb.top) {
    code = SB_PAGEUP;
  } else if (!thumb.is_empty() && y >= thumb.bottom) {
    code = SB_PAGEDOWN;
  } else {
    // Without a thumb, a press between the arrows does nothing.
    if (thumb.is_empty()) return;
    dragging_ = true;
    // Remembers where the thumb was gripped so that it does not jump: a press at 50 on a thumb
    // with its top at 46 stores 4, and a move to 60 then asks for a top of 56.
    grab_offset_ = y - thumb.top;
    track_position_ = position_;
    desktop()->set_capture(this);
    return;
  }
  parent()->on_vertical_scroll(*this, code);
  // The parent's handler may destroy this window, hence the second check; the object itself must
  // survive the call.
  if (exists()) parent()->on_vertical_scroll(*this, SB_ENDSCROLL);
}

std::int32_t ScrollBar::position_for_thumb_top(int y) const {
  const Rect c = client_rect();
  const std::int32_t arrow = c.width();
  const std::int32_t room = c.height() - 2 * arrow;
  const std::int32_t thumb = thumb_rect().height();
  const std::int32_t steps = std::max(1, max_ - min_ + 1 - std::max(page_, 1));
  const std::int32_t travel = std::max(1, room - thumb);
  // Rounded to the nearest step, as the thumb's place rounds down.
  const std::int32_t offset = ((y - arrow) * steps * 2 + travel) / (2 * travel);
  return std::clamp(min_ + offset, min_, min_ + steps);
}

void ScrollBar::on_mouse_move(std::uint32_t, int, int y) {
  if (!dragging_ || !parent()) return;
  const std::int32_t at = position_for_thumb_top(y - grab_offset_);
  // Moves that stay within one step send nothing.
  if (at == track_position_) return;
  track_position_ = at;
  parent()->on_vertical_scroll(*this, SB_THUMBTRACK);
}

void ScrollBar::on_left_button_up(std::uint32_t, int, int y) {
  if (!dragging_) return;
  // The drag ends before capture is released and the parent called, so code re-entered from there
  // finds no drag active.
  dragging_ = false;
  if (desktop()->capture() == this) desktop()->set_capture(nullptr);
  if (!parent()) return;
  // Computed again because the release point may differ from the last move.
  track_position_ = position_for_thumb_top(y - grab_offset_);
  parent()->on_vertical_scroll(*this, SB_THUMBPOSITION);
  if (exists()) parent()->on_vertical_scroll(*this, SB_ENDSCROLL);
}

}  // namespace plat
