/*
 * Shows a modal message box as a picture laid over the desktop, not as a window, and returns the
 * answer of the chosen button. The layout is worked out once; after that draw() renders the whole
 * picture anew on a press or release, and filter() turns mouse and key events into an answer.
 * run_until() ends when the answer is no longer 0 or the program is to quit. The overlay and the
 * state the lambdas share are locals of run_message_box(), so none of them may be used after it
 * returns.
 */
#include "platform/ui/desktop_message_box.hpp"

#include <algorithm>
#include <vector>

#include "platform/gfx/dc.hpp"
#include "platform/ui/ui_text.hpp"
#include "platform/win/desktop.hpp"
#include "platform/win/win_constants.hpp"

namespace plat {

namespace {

// The rectangle is in screen coordinates, so events are tested against it directly; drawing shifts
// it into the picture.
struct Button {
  std::int32_t answer;
  const char* label;
  Rect rect;  // screen
};

std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::string line;
  for (char c : text) {
    if (c == '\n') {
      lines.push_back(line);
      line.clear();
    } else if (c != '\r') {
      line.push_back(c == '\t' ? ' ' : c);
    }
  }
  // The last line is added even when empty, so there is at least one: "a\r\nb" gives a and b, and
  // an empty text gives one empty line.
  lines.push_back(line);
  return lines;
}

}  // namespace

std::int32_t run_message_box(Desktop& desktop, const MessageBoxRequest& request) {
  std::vector<Button> buttons;
  switch (request.buttons()) {
    case MB_OKCANCEL: buttons = {{IDOK, "OK", {}}, {IDCANCEL, "Cancel", {}}}; break;
    case MB_YESNOCANCEL: buttons = {{IDYES, "Yes", {}}, {IDNO, "No", {}}, {IDCANCEL, "Cancel", {}}}; break;
    case MB_YESNO: buttons = {{IDYES, "Yes", {}}, {IDNO, "No", {}}}; break;
    // Any other button set is shown with OK alone.
    default: buttons = {{IDOK, "OK", {}}}; break;
  }
  const std::vector<std::string> lines = lines_of(request.text);
  constexpr std::int32_t button_w = 75, button_h = 23, gap = 8, caption_h = 20, line_h = 16;
  std::int32_t width = static_cast<std::int32_t>(buttons.size()) * (button_w + gap) + 3 * gap;
  // The widest need wins: two buttons take 2 * 83 + 24 = 190, so the minimum of 240 applies unless
  // the caption is wider. The 40 pixels for text lines are the margins of 20 that draw() leaves on
  // each side.
  width = std::max({width, 240, ui_text_extent(request.caption).x + 40});
  for (const auto& l : lines) width = std::max(width, ui_text_extent(l).x + 40);
  // Comes after the widening, so that a long line cannot make the box wider than the desktop.
  width = std::min(width, desktop.width());
  const std::int32_t height =
      std::min(caption_h + 16 + static_cast<std::int32_t>(lines.size()) * line_h + 16 + button_h + 12, desktop.height());
  Overlay overlay;
  overlay.screen_rect = Rect::xywh((desktop.width() - width) / 2, (desktop.height() - height) / 2, width, height);
  const Rect box = overlay.screen_rect;
  // One gap is added back because the last button has none after it: two buttons in a width of 240
  // start at (240 - 166 + 8) / 2 = 41 and leave 41 on the right.
  std::int32_t bx = box.left + (width - static_cast<std::int32_t>(buttons.size()) * (button_w + gap) + gap) / 2;
  for (Button& b : buttons) {
    b.rect = Rect::xywh(bx, box.bottom - 12 - button_h, button_w, button_h);
    bx += button_w + gap;
  }
  // Index of the button held down, -1 for none.
  std::int32_t pressed = -1;

  auto draw = [&] {
    overlay.picture = Bitmap::make(width, height);
    Bitmap& b = *overlay.picture;
    b.fill(0xD4D0C8);
    Dc dc(overlay.picture);
    dc.fill_rect(Rect{0, 0, width, caption_h}, Brush::solid(Color::from_pixel(0x0A246A)));
    // Without a fill, the rectangle draws just the frame and leaves the caption bar and background
    // standing.
    dc.select_brush(Brush::null());
    dc.rectangle(0, 0, width, height);
    draw_ui_text(dc, request.caption, Rect{6, 0, width - 6, caption_h}, DT_LEFT | DT_VCENTER | DT_SINGLELINE,
                 Color::from_pixel(0xFFFFFF));
    std::int32_t y = caption_h + 16;
    for (const auto& l : lines) {
      draw_ui_text(dc, l, Rect{20, y, width - 20, y + line_h}, DT_LEFT | DT_SINGLELINE, Color{});
      y += line_h;
    }
    for (std::size_t i = 0; i < buttons.size(); ++i) {
      Rect r = buttons[i].rect.offset(-box.left, -box.top);
      dc.select_brush(Brush::solid(Color::from_pixel(static_cast<std::int32_t>(i) == pressed ? 0xB0B0B0 : 0xD4D0C8)));
      dc.rectangle(r.left, r.top, r.right, r.bottom);
      draw_ui_text(dc, buttons[i].label, r, DT_CENTER | DT_VCENTER | DT_SINGLELINE, Color{});
    }
    desktop.overlay_changed();
  };
  // Drawn before it is added, so that the overlay has its picture from the start.
  draw();
  desktop.add_overlay(&overlay);

  // 0 means unanswered and keeps the loop running; no button has this value.
  std::int32_t answer = 0;
  auto button_at = [&](Point p) -> std::int32_t {
    for (std::size_t i = 0; i < buttons.size(); ++i) {
      if (buttons[i].rect.contains(p.x, p.y)) return static_cast<std::int32_t>(i);
    }
    return -1;
  };
  auto has = [&](std::int32_t a) {
    return std::any_of(buttons.begin(), buttons.end(), [a](const Button& b) { return b.answer == a; });
  };
  auto filter = [&](const InputEvent& e) {
    using K = InputEvent::Kind;
    if (e.kind == K::left_down) {
      pressed = button_at({e.x, e.y});
      draw();
    } else if (e.kind == K::left_up) {
      std::int32_t at = button_at({e.x, e.y});
      // Counts only when press and release hit the same button. The test for at >= 0 is needed
      // since a press and release both outside give -1 twice, which would match.
      if (at >= 0 && at == pressed) answer = buttons[static_cast<std::size_t>(at)].answer;
      pressed = -1;
      draw();
    } else if (e.kind == K::key_down) {
      // Return takes the first button, OK or Yes, whichever set is shown.
      if (e.value == VK_RETURN) answer = buttons.front().answer;
      // Escape means Cancel where there is one and OK in a plain OK box; a Yes/No box ignores it,
      // so the user has to choose.
      if (e.value == VK_ESCAPE) {
        if (has(IDCANCEL)) answer = IDCANCEL;
        else if (request.buttons() == MB_OK) answer = IDOK;
      }
      if (e.value == 'Y' && has(IDYES)) answer = IDYES;
      if (e.value == 'N' && has(IDNO)) answer = IDNO;
    }
    return true;
  };
  desktop.run_until([&] { return answer != 0 || desktop.quit_requested(); }, filter);
  // The desktop was given a pointer to a local, which must be withdrawn before returning.
  desktop.remove_overlay(&overlay);
  // Ended unanswered (the program ends): the choice that does nothing.
  if (answer == 0) answer = has(IDCANCEL) ? IDCANCEL : has(IDNO) ? IDNO : buttons.front().answer;
  return answer;
}

}  // namespace plat
