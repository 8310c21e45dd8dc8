/*
 * Holds a row of buttons and a list of 16-pixel images, paints them through an off-screen bitmap
 * and turns clicks into commands for the parent. Buttons name their image by its index in images_,
 * which grows with each strip added. Painting and hit testing both take their geometry from
 * item_rect, so what is drawn is what can be clicked. A press records pressed_ and captures the
 * mouse; the release undoes both, and click runs only if the pointer is still on the same button.
 */
#include "platform/ui/tool_bar.hpp"

#include <algorithm>

#include "platform/gfx/brush.hpp"
#include "platform/gfx/dc.hpp"
#include "platform/ui/control_paint.hpp"
#include "platform/ui/standard_images.hpp"
#include "platform/win/desktop.hpp"

namespace plat {

namespace {

constexpr std::int32_t image_size = 16;

// Pixels outside the bitmap are dropped, so buttons that run past the end of a narrow bar are
// simply cut off.
void put(Bitmap& b, std::int32_t x, std::int32_t y, std::uint32_t p) {
  if (b.bounds().contains(x, y)) b.put_pixel(x, y, p);
}

// The right and bottom edges of r are exclusive. Columns are drawn after rows, so the bottom left
// corner gets the first colour and the top right corner the second.
void frame(Bitmap& b, Rect r, std::uint32_t top_left, std::uint32_t bottom_right) {
  for (std::int32_t x = r.left; x < r.right; ++x) {
    put(b, x, r.top, top_left);
    put(b, x, r.bottom - 1, bottom_right);
  }
  for (std::int32_t y = r.top; y < r.bottom; ++y) {
    put(b, r.left, y, top_left);
    put(b, r.right - 1, y, bottom_right);
  }
}

}  // namespace

void ToolBar::create_bar(Window& parent, int control_id) {
  create(*parent.desktop(), &parent, nullptr, Rect{0, 0, parent.client_rect().width(), height}, 0x50000000u,
         control_id);
  show(true);
}

std::optional<Color> ToolBar::background_color() const { return Color::from_pixel(face); }

// The caller adds the returned index to a picture's number within its strip: if 15 images are
// already held, picture 3 of the new strip is image 18.
std::int32_t ToolBar::add_bitmap(std::shared_ptr<Bitmap> strip) {
  const auto first = static_cast<std::int32_t>(images_.size());
  // Only whole 16-pixel cells count, so a strip 40 wide yields two images and its last 8 columns
  // are ignored.
  for (std::int32_t x = 0; x + image_size <= strip->width(); x += image_size) {
    auto image = Bitmap::make(image_size, image_size);
    for (std::int32_t y = 0; y < image_size && y < strip->height(); ++y) {
      for (std::int32_t i = 0; i < image_size; ++i) image->put_pixel(i, y, strip->pixel(x + i, y));
    }
    images_.push_back(image);
  }
  return first;
}

std::int32_t ToolBar::add_standard_bitmap() { return add_bitmap(standard_small_images()); }

void ToolBar::insert_button(std::int32_t index, const TbButton& button) {
  // A negative index inserts at the front and one past the end appends.
  index = std::clamp(index, 0, button_count());
  buttons_.insert(buttons_.begin() + index, button);
  invalidate();
}

// Separators are passed over, so their command field is never matched. If several buttons share a
// command, the first one is returned.
TbButton* ToolBar::find(std::int32_t command) {
  for (TbButton& b : buttons_) {
    if (!(b.style & TBSTYLE_SEP) && b.command == command) return &b;
  }
  return nullptr;
}

// The other overload only searches, so dropping const here modifies nothing.
const TbButton* ToolBar::find(std::int32_t command) const { return const_cast<ToolBar*>(this)->find(command); }

void ToolBar::set_state(TbButton& button, std::uint8_t state) {
  if (button.state == state) return;
  button.state = state;
  invalidate();
}

bool ToolBar::check_button(std::int32_t command, bool checked) {
  TbButton* b = find(command);
  if (!b) return false;
  // Only this button's checked bit changes. Unlike click, this neither releases the rest of a
  // check group nor sends a command.
  set_state(*b, static_cast<std::uint8_t>(checked ? (b->state | TBSTATE_CHECKED) : (b->state & ~TBSTATE_CHECKED)));
  return true;
}

bool ToolBar::enable_button(std::int32_t command, bool enabled) {
  TbButton* b = find(command);
  if (!b) return false;
  // The checked bit is left alone, so a toggle keeps its setting while it is disabled.
  set_state(*b, static_cast<std::uint8_t>(enabled ? (b->state | TBSTATE_ENABLED) : (b->state & ~TBSTATE_ENABLED)));
  return true;
}

bool ToolBar::is_checked(std::int32_t command) const {
  const TbButton* b = find(command);
  return b && (b->state & TBSTATE_CHECKED);
}

bool ToolBar::is_enabled(std::int32_t command) const {
  const TbButton* b = find(command);
  return b && (b->state & TBSTATE_ENABLED);
}

// Adds up the widths of the items before index, which must not be negative. For a button, a
// separator and a button, item 2 starts at 23 + 8 = 31 and ends at 54. An index equal to the count
// gives the button-sized place after the last item.
Rect ToolBar::item_rect(std::int32_t index) const {
  std::int32_t x = 0;
  for (std::int32_t i = 0; i < index && i < button_count(); ++i) {
    x += (buttons_[static_cast<std::size_t>(i)].style & TBSTYLE_SEP) ? separator_width : button_width;
  }
  const bool separator = index < button_count() && (buttons_[static_cast<std::size_t>(index)].style & TBSTYLE_SEP);
  return Rect{x, 2, x + (separator ? separator_width : button_width), 24};
}

void ToolBar::set_width(std::int32_t width) {
  const Rect r = rect();
  move(r.left, r.top, width, height, true);
}

// Gives -1 over a separator or bare bar, so callers must test the result before indexing. Disabled
// buttons are found too.
std::int32_t ToolBar::index_at(int x, int y) const {
  for (std::int32_t i = 0; i < button_count(); ++i) {
    if (!(buttons_[static_cast<std::size_t>(i)].style & TBSTYLE_SEP) && item_rect(i).contains(x, y)) return i;
  }
  return -1;
}

void ToolBar::on_paint() {
  auto dc = client_dc();
  // Everything is composed on this canvas and copied to the window in one step, so no half-drawn
  // bar shows.
  auto canvas = Bitmap::make(client_rect().width(), client_rect().height());
  canvas->fill(face);
  // The two edge lines take rows 0 and 1; the items start at row 2.
  for (std::int32_t x = 0; x < canvas->width(); ++x) {
    put(*canvas, x, 0, shadow);
    put(*canvas, x, 1, light);
  }
  for (std::int32_t i = 0; i < button_count(); ++i) {
    const TbButton& b = buttons_[static_cast<std::size_t>(i)];
    const Rect r = item_rect(i);
    if (b.style & TBSTYLE_SEP) {
      // The groove is two pixels wide in the middle of the gap: a separator at 46 gets its lines
      // at 49 and 50.
      const std::int32_t x = r.left + separator_width / 2 - 1;
      for (std::int32_t y = r.top + 1; y < r.bottom - 1; ++y) {
        put(*canvas, x, y, shadow);
        put(*canvas, x + 1, y, light);
      }
      continue;
    }
    // A held button looks sunken until the release, even while the pointer is off it.
    const bool down = (b.state & TBSTATE_CHECKED) || i == pressed_;
    if (b.state & TBSTATE_CHECKED) {
      // A checked button: a dithered light face, sunken.
      for (std::int32_t y = r.top + 1; y < r.bottom - 1; ++y) {
        for (std::int32_t x = r.left + 1; x < r.right - 1; ++x) put(*canvas, x, y, ((x + y) & 1) ? light : face);
      }
    }
    if (down) frame(*canvas, r, shadow, light);
    const bool enabled = b.state & TBSTATE_ENABLED;
    if (b.bitmap >= 0 && b.bitmap < static_cast<std::int32_t>(images_.size())) {
      const Bitmap& image = *images_[static_cast<std::size_t>(b.bitmap)];
      const std::int32_t ox = r.left + 3 + (down ? 1 : 0);
      const std::int32_t oy = r.top + 3 + (down ? 1 : 0);
      // The top left pixel gives the transparent colour, so a picture must leave that corner as
      // background. Masking drops the top byte, so just the colour is compared.
      const std::uint32_t background = image.pixel(0, 0) & 0xFFFFFF;
      for (std::int32_t y = 0; y < image_size; ++y) {
        for (std::int32_t x = 0; x < image_size; ++x) {
          std::uint32_t p = image.pixel(x, y) & 0xFFFFFF;
          if (p == background) continue;
          if (!enabled) {
            // Greyed: the shape in shadow grey with a white relief.
            put(*canvas, ox + x + 1, oy + y + 1, light);
            p = shadow;
          }
          // The scan goes right and down, so a later shape pixel covers the relief set by its
          // upper left neighbour, and the light colour shows only where no shape pixel follows.
          put(*canvas, ox + x, oy + y, p);
        }
      }
    }
  }
  Dc source(canvas);
  dc->bit_blt(0, 0, canvas->width(), canvas->height(), &source, 0, 0, Rop::SRCCOPY);
}

void ToolBar::on_left_button_down(std::uint32_t, int x, int y) {
  const std::int32_t i = index_at(x, y);
  if (i < 0 || !(buttons_[static_cast<std::size_t>(i)].state & TBSTATE_ENABLED)) return;
  pressed_ = i;
  // With the capture, the release reaches this bar even when it happens elsewhere, so pressed_ can
  // be cleared.
  desktop()->set_capture(this);
  invalidate();
}

void ToolBar::on_left_button_up(std::uint32_t, int x, int y) {
  const std::int32_t i = pressed_;
  pressed_ = -1;
  if (desktop()->capture() == this) desktop()->set_capture(nullptr);
  invalidate();
  // The press and the capture are cleared before this call, so the parent's handler, which may
  // open a dialog, does not run with the mouse still held here. Letting go anywhere else cancels
  // the click.
  if (i >= 0 && index_at(x, y) == i) click(i);
}

void ToolBar::click(std::int32_t index) {
  TbButton& b = buttons_[static_cast<std::size_t>(index)];
  // Both bits must be set, since a plain check button shares one of them and is toggled on its own
  // below.
  if ((b.style & TBSTYLE_CHECKGROUP) == TBSTYLE_CHECKGROUP) {
    // Release the group: the toggles between the nearest separators.
    std::int32_t first = index, last = index;
    while (first > 0 && !(buttons_[static_cast<std::size_t>(first - 1)].style & TBSTYLE_SEP)) --first;
    while (last + 1 < button_count() && !(buttons_[static_cast<std::size_t>(last + 1)].style & TBSTYLE_SEP)) ++last;
    // For a click on item 4 between separators 2 and 6, this covers items 3 to 5. Plain buttons
    // and independent toggles among them keep their state.
    for (std::int32_t k = first; k <= last; ++k) {
      TbButton& other = buttons_[static_cast<std::size_t>(k)];
      if ((other.style & TBSTYLE_CHECKGROUP) == TBSTYLE_CHECKGROUP) other.state &= ~TBSTATE_CHECKED;
    }
    // The loop has cleared this button as well, so it is set again here. Clicking the checked
    // member of a group therefore leaves it checked.
    b.state |= TBSTATE_CHECKED;
  } else if (b.style & TBSTYLE_CHECK) {
    b.state ^= TBSTATE_CHECKED;
  }
  // The command is copied out first, because b refers into buttons_ and a handler that inserts
  // buttons could move them. The new state is already stored, so the handler can read it with
  // is_checked.
  const std::int32_t command = b.command;
  invalidate();
  if (parent()) parent()->on_menu_command(command);
}

// A check-group button with command 10, image 3 and only the checked bit set gives "button 10
// image 3 group checked disabled".
std::string describe_tool_bar(const ToolBar& bar) {
  std::string out;
  for (std::int32_t i = 0; i < bar.button_count(); ++i) {
    const TbButton& b = bar.button_at(i);
    if (b.style & TBSTYLE_SEP) {
      out += "sep\n";
      continue;
    }
    out += "button " + std::to_string(b.command) + " image " + std::to_string(b.bitmap);
    if ((b.style & TBSTYLE_CHECKGROUP) == TBSTYLE_CHECKGROUP) {
      out += " group";
    } else if (b.style & TBSTYLE_CHECK) {
      out += " check";
    }
    if (b.state & TBSTATE_CHECKED) out += " checked";
    if (!(b.state & TBSTATE_ENABLED)) out += " disabled";
    out += "\n";
  }
  return out;
}

}  // namespace plat
