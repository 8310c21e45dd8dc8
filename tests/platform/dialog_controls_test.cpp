// The data dialogs' controls driven by scripted input: focus and click
// notifications, multiple selection, silent program selection, digits-only
// edits and arrow-only spin bars.

#include "platform/ui/dialog_controls.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/host/headless_host.hpp"
#include "platform/ui/dialog.hpp"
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
