// The data dialogs' controls driven by scripted input: focus and click
// notifications, multiple selection, silent program selection, digits-only
// edits and arrow-only spin bars.

#include "platform/ui/dialog_controls.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/gfx/bitmap.hpp"
#include "platform/host/headless_host.hpp"
#include "platform/ui/combo_box.hpp"
#include "platform/ui/control_paint.hpp"
#include "platform/ui/controls.hpp"
#include "platform/ui/dialog.hpp"
#include "platform/ui/group_box.hpp"
#include "platform/ui/ui_text.hpp"
#include "platform/win/desktop.hpp"
#include "platform/win/win_constants.hpp"

namespace {

using namespace plat;

struct ControlsDialog : Dialog {
  std::vector<std::string> log;
  FocusListBox list;
  MultiListBox multi;
  DropDownList combo;
  DigitEdit number;
  DigitEdit read_only;
  SpinBar spin;
  std::function<void(ControlsDialog&)> after_setup;

  void setup_dialog() override {
    move(0, 0, 400, 300, false);
    list.create_control(*this, 10, Rect::xywh(0, 0, 100, 60));
    for (const char* row : {"a", "b", "c"}) list.insert_string(-1, row);
    multi.create_control(*this, 11, Rect::xywh(110, 0, 100, 60));
    for (const char* row : {"x", "y", "z"}) multi.insert_string(-1, row);
    combo.create_control(*this, 12, Rect::xywh(220, 0, 100, 20), 60);
    for (const char* row : {"one", "two"}) combo.insert_string(-1, row);
    number.create_number_edit(*this, 13, Rect::xywh(0, 100, 60, 20));
    read_only.create_number_edit(*this, 14, Rect::xywh(0, 130, 60, 20), true);
    spin.create_bar(*this, 15, Rect::xywh(70, 100, 18, 20));
    spin.set_range(0, 10);
    spin.set_page(1);
    list.set_cur_sel(1);
    list.set_focus();  // notifies at once, inside set_focus
    log.push_back("set-up done");
    if (after_setup) after_setup(*this);
  }
  void notify(Window& control, int code) override {
    log.push_back(std::to_string(control.control_id()) + ":" + std::to_string(code));
  }
  void on_vertical_scroll(Window& bar, int code) override {
    log.push_back("scroll " + std::to_string(bar.control_id()) + ":" + std::to_string(code));
  }
  void on_menu_command(int id) override { end_dialog(id); }
};

struct DialogControls : ::testing::Test {
  HeadlessHost host{640, 480};
  Window main;
  void SetUp() override {
    main.create(host.desktop(), nullptr, nullptr, Rect{0, 0, 640, 480}, WS_POPUP | WS_VISIBLE);
    main.set_focus();
  }
};

TEST_F(DialogControls, ControlsNotifyFocusAndClicksAndSelectSilentlyByProgram) {
  ControlsDialog d;
  d.make(&main, 104);
  host.click(115, 20);               // multi row 1 (y), after its focus notification
  host.click(115, 34);               // row 2 (z)
  host.click(115, 20);               // row 1 again: deselected
  host.click(230, 10);               // the combo drops its list
  host.click(230, 20 + 1 + 13 + 5);  // and takes its second entry
  host.click(75, 103);               // spin: upper half
  host.click(75, 117);               // lower half
  host.click(5, 105);
  host.type("4a-2");
  host.set_clipboard("12x");
  host.key_down(VK_CONTROL);
  host.key('V');
  host.key_up(VK_CONTROL);
  host.click(5, 135);
  host.type("5");
  host.key(VK_RETURN);
  EXPECT_EQ(d.run_modal(), 1);
  const std::vector<std::string> expected = {"10:4",        "set-up done",  // the list's focus, before set-up ends
                                             "11:4",        "11:1",        "11:1",        "11:1",
                                             "12:3",        "12:1",        "scroll 15:0", "scroll 15:8",
                                             "scroll 15:1", "scroll 15:8", "13:768",      "13:768"};
  EXPECT_EQ(d.log, expected);
  EXPECT_EQ(d.multi.selected_rows(), std::vector<std::int32_t>{2});
  EXPECT_EQ(d.combo.cur_sel(), 1);
  EXPECT_EQ(d.number.text(), "42");
  EXPECT_EQ(d.read_only.text(), "");
}

TEST_F(DialogControls, ProgramSelectionNotifiesNothingAndMinusOneClears) {
  ControlsDialog d;
  d.make(&main, 104);
  d.after_setup = [](ControlsDialog& d) {
    d.log.clear();
    d.combo.set_cur_sel(1);
    EXPECT_EQ(d.combo.cur_sel(), 1);
    d.combo.set_cur_sel(-1);
    EXPECT_EQ(d.combo.cur_sel(), -1);
    d.combo.set_cur_sel(5);
    EXPECT_EQ(d.combo.cur_sel(), -1);
    d.multi.set_sel(-1, true);
    EXPECT_EQ(d.multi.selected_rows(), (std::vector<std::int32_t>{0, 1, 2}));
    d.multi.set_sel(1, false);
    EXPECT_EQ(d.multi.selected_rows(), (std::vector<std::int32_t>{0, 2}));
    d.multi.insert_string(1, "new");
    EXPECT_EQ(d.multi.selected_rows(), (std::vector<std::int32_t>{0, 3}));
    EXPECT_TRUE(d.log.empty());
    d.end_dialog(1);
  };
  EXPECT_EQ(d.run_modal(), 1);
}

}  // namespace

namespace {

// A group box given a shorter title paints over the whole of the old one:
// no letter of it stays beside the new title.
TEST_F(DialogControls, AShorterGroupBoxTitleLeavesNoOldLetters) {
  GroupBox box;
  box.create_control(main, 20, Rect::xywh(10, 10, 300, 80), "Diplomatic Status (United Kingdom)");
  host.run_script();
  box.set_text("Diplomatic Status (Benelux)");
  host.run_script();
  const Point shown = ui_text_extent("Diplomatic Status (Benelux)");
  const Point old = ui_text_extent("Diplomatic Status (United Kingdom)");
  std::int32_t ink = 0;
  for (std::int32_t y = 0; y < shown.y; ++y) {
    for (std::int32_t x = 8 + shown.x + 4; x < 8 + old.x + 4; ++x) {
      if ((host.desktop().framebuffer()->pixel(10 + x, 10 + y) & 0xFFFFFFu) == 0) ++ink;
    }
  }
  EXPECT_EQ(ink, 0);
}

}  // namespace

namespace {

// A sprite box's scroll bar: its thumb follows a drag, reporting each new
// place while it moves and the last one when let go; the parent moves it.
struct ScrollParent : Window {
  ScrollBar bar;
  std::vector<std::pair<int, std::int32_t>> reports;  // code, track position
  void on_vertical_scroll(Window&, int code) override {
    reports.emplace_back(code, bar.track_position());
    if (code == SB_THUMBTRACK || code == SB_THUMBPOSITION) bar.set_position(bar.track_position());
  }
};

TEST_F(DialogControls, AScrollBarsThumbFollowsADrag) {
  ScrollParent parent;
  parent.create(host.desktop(), &main, nullptr, Rect::xywh(0, 0, 100, 300), WS_CHILD | WS_VISIBLE);
  parent.bar.create_bar(parent, 30, Rect::xywh(0, 0, 16, 216));  // 184 pixels of track
  parent.bar.set_range(1, 10);
  parent.bar.set_page(1);
  parent.bar.set_position(1);
  host.run_script();
  host.press_left(8, 20);  // on the thumb at the top of the track
  host.move_mouse(8, 108);
  host.move_mouse(8, 400);  // far below the bar: the last place
  host.release_left(8, 400);
  host.run_script();
  ASSERT_GE(parent.reports.size(), 3u);
  EXPECT_EQ(parent.reports.front().first, SB_THUMBTRACK);
  EXPECT_GT(parent.reports.front().second, 1);
  EXPECT_LT(parent.reports.front().second, 10);
  const auto end = parent.reports.end();
  EXPECT_EQ(*(end - 2), std::make_pair(SB_THUMBPOSITION, 10));
  EXPECT_EQ((end - 1)->first, SB_ENDSCROLL);
  EXPECT_EQ(parent.bar.position(), 10);
  // A click on the track below the thumb still pages; no drag follows.
  parent.reports.clear();
  parent.bar.set_position(1);
  host.click(8, 150);
  host.run_script();
  ASSERT_EQ(parent.reports.size(), 2u);
  EXPECT_EQ(parent.reports[0].first, SB_PAGEDOWN);
}

}  // namespace

namespace {

// A window holding both kinds of drop-down list, each with a push button
// made after it just below its box, where the dropped list's first rows go.
struct DropListParent : Window {
  ComboBox combo;
  DropDownList list;
  PushButton under_combo, under_list;
  std::vector<std::string> log;
  void notify(Window& control, int code) override {
    if (code == CBN_SELCHANGE) log.push_back("chose " + std::to_string(control.control_id()));
  }
  void on_menu_command(int id) override { log.push_back("pressed " + std::to_string(id)); }
};

// A dropped list lies over every control of its window and beyond the
// window's bottom edge: it shows its rows there and takes the clicks on
// them; closed, the controls below take their clicks again.
TEST_F(DialogControls, ADroppedListCoversTheOtherControlsAndTakesTheirClicks) {
  DropListParent p;
  p.create(host.desktop(), nullptr, &main, Rect::xywh(100, 100, 300, 150), WS_POPUP | WS_VISIBLE);
  constexpr std::int32_t rows = 12, top = 100;
  p.combo.create_control(p, 1, Rect::xywh(10, top, 100, ComboBox::field_height + 2 + rows * ComboBox::row_height));
  p.list.create_control(p, 3, Rect::xywh(150, top, 100, 20), 2 + rows * ListBox::row_height);
  for (std::int32_t row = 0; row < rows; ++row) {
    p.combo.insert_string(-1, "r" + std::to_string(row));
    p.list.insert_string(-1, "r" + std::to_string(row));
  }
  p.under_combo.create_control(p, 2, Rect::xywh(10, top + 25, 100, 20), "Add");
  p.under_list.create_control(p, 4, Rect::xywh(150, top + 25, 100, 20), "Add");
  host.run_script();
  struct CASE {
    const char* name;
    Window& box;
    std::int32_t left;
    std::function<std::int32_t()> chosen;
    std::string pressed;
  } cases[] = {{"combo box", p.combo, 10, [&] { return p.combo.cur_sel(); }, "pressed 2"},
               {"drop-down list", p.list, 150, [&] { return p.list.cur_sel(); }, "pressed 4"}};
  const std::int32_t row_height = ComboBox::row_height;
  static_assert(ComboBox::row_height == ListBox::row_height);
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.name);
    // Screen points of a row's right end, clear of its text.
    const std::int32_t x = 100 + c.left + 90;
    const auto row_y = [&](std::int32_t row) { return 100 + top + 20 + 1 + row * row_height + row_height / 2; };
    for (const std::int32_t row : {1, 10}) {  // on the button; below the window
      p.log.clear();
      host.click(100 + c.left + 5, 100 + top + 10);
      host.run_script();
      for (const std::int32_t shown : {0, 1, 10}) {
        const std::uint32_t pixel = host.desktop().framebuffer()->pixel(x, row_y(shown)) & 0xFFFFFFu;
        EXPECT_TRUE(pixel == light || pixel == highlight) << "row " << shown << " shows " << std::hex << pixel;
      }
      host.click(x, row_y(row));
      host.run_script();
      EXPECT_EQ(c.chosen(), row);
      EXPECT_EQ(p.log, std::vector<std::string>{"chose " + std::to_string(c.box.control_id())});
    }
    // A press soon after the one that dropped the list, which the host
    // reports as a double click, picks a row as well.
    host.click(100 + c.left + 5, 100 + top + 10);
    host.queue({InputEvent::Kind::left_down, x, row_y(2), 0, true});
    host.release_left(x, row_y(2));
    host.run_script();
    EXPECT_EQ(c.chosen(), 2);
    // Closed, the list gives the button and the window below their pixels
    // and clicks back.
    EXPECT_EQ(host.desktop().framebuffer()->pixel(x, row_y(1)) & 0xFFFFFFu, face);
    p.log.clear();
    host.click(x, row_y(1));
    host.run_script();
    EXPECT_EQ(p.log, std::vector<std::string>{c.pressed});
  }
}

}  // namespace
