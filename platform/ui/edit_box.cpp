/*
 * Draws an edit field and repaints it after each input that Edit has handled. Without the focus
 * the text is shown from its start and cut with an ellipsis; with the focus it scrolls sideways to
 * keep the caret in view. The scroll position, first_shown_, is carried from one paint to the next
 * and goes back to 0 when the field is painted without the focus.
 */
#include "platform/ui/edit_box.hpp"

#include <algorithm>

#include "platform/gfx/brush.hpp"
#include "platform/gfx/dc.hpp"
#include "platform/ui/ui_text.hpp"

namespace plat {

void EditBox::set_box_text(const std::string& text) {
  set_text(text);
  invalidate();
}

void EditBox::select_all() {
  set_sel(0, -1);
  invalidate();
}

void EditBox::on_char(int character) {
  Edit::on_char(character);
  invalidate();
}

void EditBox::on_key_down(int virtual_key, std::uint32_t key_data) {
  Edit::on_key_down(virtual_key, key_data);
  invalidate();
}

void EditBox::on_left_button_down(std::uint32_t, int, int) {
  set_focus();
  // The caret goes to the end wherever the click lands. Done after set_focus, this also replaces a
  // selection made while the focus was being taken.
  set_sel(-1, -1);
  invalidate();
}

namespace {

constexpr std::int32_t text_left = 4;
const std::string ellipsis = "...";

}  // namespace

// The width between the left margin and the right edge: a box 100 wide has 94.
std::int32_t EditBox::text_room() const { return client_rect().right - 2 - text_left; }

std::string EditBox::shown_text() const {
  const std::string& t = text();
  const std::int32_t room = text_room();
  if (ui_text_extent(t).x <= room) return t;
  // The longest start that leaves room for the mark.
  std::size_t n = t.size();
  while (n > 0 && ui_text_extent(t.substr(0, n) + ellipsis).x > room) --n;
  return t.substr(0, n) + ellipsis;
}

void EditBox::paint_on_face(Color ink) {
  first_shown_ = 0;
  auto dc = client_dc();
  const Rect c = client_rect();
  dc->fill_rect(c, Brush::solid(Color::from_pixel(0xD4D0C8)));
  dc->fill_rect(Rect{0, 0, c.right, 1}, Brush::solid(Color::from_pixel(0x808080)));
  dc->fill_rect(Rect{0, 0, 1, c.bottom}, Brush::solid(Color::from_pixel(0x808080)));
  dc->fill_rect(Rect{0, c.bottom - 1, c.right, c.bottom}, Brush::solid(Color::from_pixel(0xFFFFFF)));
  dc->fill_rect(Rect{c.right - 1, 0, c.right, c.bottom}, Brush::solid(Color::from_pixel(0xFFFFFF)));
  draw_ui_text(*dc, shown_text(), Rect{text_left, 0, c.right - 2, c.bottom}, DT_LEFT | DT_VCENTER | DT_SINGLELINE,
               ink);
}

void EditBox::on_paint() {
  auto dc = client_dc();
  const Rect c = client_rect();
  dc->fill_rect(c, Brush::solid(Color::from_pixel(0xFFFFFF)));
  dc->fill_rect(Rect{0, 0, c.right, 1}, Brush::solid(Color::from_pixel(0x808080)));
  dc->fill_rect(Rect{0, 0, 1, c.bottom}, Brush::solid(Color::from_pixel(0x808080)));
  dc->fill_rect(Rect{1, 1, c.right - 1, 2}, Brush::solid(Color::from_pixel(0x404040)));
  dc->fill_rect(Rect{1, 1, 2, c.bottom - 1}, Brush::solid(Color::from_pixel(0x404040)));
  const bool focused = has_focus();
  if (!focused) {
    first_shown_ = 0;
    draw_ui_text(*dc, shown_text(), Rect{text_left, 0, c.right - 2, c.bottom}, DT_LEFT | DT_VCENTER | DT_SINGLELINE,
                 Color::from_pixel(0));
    return;
  }
  const std::string& full = text();
  // Scroll so that the caret (the selection's end) stays inside the box.
  const std::int32_t caret = selection_end();
  const std::int32_t room = text_room();
  // A caret left of the view pulls the view back to it. As the caret never lies beyond the text,
  // this also keeps first_shown_ valid after the text got shorter.
  first_shown_ = std::min(first_shown_, caret);
  // Drops characters on the left until the caret fits. Equal width still scrolls, which leaves a
  // pixel for the caret: with a room of 94, a width of 93 stays.
  while (first_shown_ < caret &&
         ui_text_extent(full.substr(static_cast<std::size_t>(first_shown_),
                                    static_cast<std::size_t>(caret - first_shown_)))
                 .x >= room) {
    ++first_shown_;
  }
  const std::string t = full.substr(static_cast<std::size_t>(first_shown_));
  const auto x_of = [&](std::int32_t chars) {
    // Positions count from the start of the full text; those scrolled out on the left land on the
    // margin.
    chars = std::max(chars - first_shown_, 0);
    return text_left + ui_text_extent(t.substr(0, static_cast<std::size_t>(chars))).x;
  };
  if (selection_start() != selection_end()) {
    dc->fill_rect(Rect{x_of(selection_start()), 3, std::min(x_of(selection_end()), c.right - 2), c.bottom - 2},
                  Brush::solid(Color::from_pixel(0x0A246A)));
  }
  draw_ui_text(*dc, t, Rect{text_left, 0, c.right - 2, c.bottom}, DT_LEFT | DT_VCENTER | DT_SINGLELINE,
               Color::from_pixel(0));
  if (selection_start() != selection_end()) {
    // The selected part is drawn again in white over the black text, from its first visible
    // character: a selection of 2 to 9 with first_shown_ 4 redraws 5 characters from 4.
    const std::int32_t from = std::max(selection_start(), first_shown_);
    const std::string chosen = full.substr(static_cast<std::size_t>(from),
                                           static_cast<std::size_t>(std::max(selection_end() - from, 0)));
    draw_ui_text(*dc, chosen, Rect{x_of(from), 0, c.right - 2, c.bottom}, DT_LEFT | DT_VCENTER | DT_SINGLELINE,
                 Color::from_pixel(0xFFFFFF));
  } else {
    // The caret is drawn only when nothing is selected.
    const std::int32_t x = x_of(selection_end());
    dc->fill_rect(Rect{x, 4, x + 1, c.bottom - 3}, Brush::solid(Color::from_pixel(0)));
  }
}

}  // namespace plat
