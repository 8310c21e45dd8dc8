#include <gtest/gtest.h>
#include <iostream>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/clock.hpp"
#include "platform/host/headless_host.hpp"
#include "platform/host/png_file.hpp"
#include "platform/ui/desktop_message_box.hpp"
#include "platform/ui/dialog.hpp"
#include "platform/ui/edit.hpp"
#include "platform/ui/frame_window.hpp"
#include "platform/ui/menu.hpp"
#include "platform/ui/message_box.hpp"
#include "platform/ui/tool_tip.hpp"
#include "platform/win/cursor.hpp"
#include "platform/win/desktop.hpp"
#include "platform/win/win_constants.hpp"
#include "platform/win/window.hpp"

namespace {

using namespace plat;

using Log = std::vector<std::string>;

std::string at(std::uint64_t ms, const std::string& what) { return std::to_string(ms) + " " + what; }

// A full-screen game-style window that records what reaches it.
struct MainWindow : Window {
  Log& log;
  std::string name;
  std::function<void(int)> command_hook;
  std::function<void(std::uint32_t, int, int)> right_hook;
  std::function<void(int)> timer_hook;
  MainWindow(Log& l, std::string n = "main") : log(l), name(std::move(n)) {}

  void on_paint() override { log.push_back(name + " paint"); }
  void on_timer(int id) override {
    log.push_back(at(tick_count(), name + " timer " + std::to_string(id)));
    if (timer_hook) timer_hook(id);
  }
  void on_menu_command(int id) override {
    log.push_back(name + " command " + std::to_string(id));
    if (command_hook) command_hook(id);
  }
  void on_left_button_down(std::uint32_t, int x, int y) override {
    log.push_back(name + " down " + std::to_string(x) + "," + std::to_string(y));
  }
  void on_left_button_double_click(std::uint32_t, int x, int y) override {
    log.push_back(name + " double " + std::to_string(x) + "," + std::to_string(y));
  }
  void on_right_button_down(std::uint32_t k, int x, int y) override {
    if (right_hook) right_hook(k, x, y);
  }
  void on_char(int c) override { log.push_back(name + " char " + std::to_string(c)); }
  void on_key_down(int vk, std::uint32_t) override { log.push_back(name + " key " + std::to_string(vk)); }
  void on_set_focus() override { log.push_back(name + " set_focus"); }
  void on_kill_focus() override { log.push_back(name + " kill_focus"); }
};

struct TestDialog : Dialog {
  Log& log;
  std::function<void(TestDialog&)> setup;
  std::function<void(TestDialog&, int)> command;
  std::function<void(TestDialog&, int)> timer;
  std::function<void(TestDialog&, Window&, int)> notified;
  explicit TestDialog(Log& l) : log(l) {}

  void setup_dialog() override {
    move(0, 0, 1, 1, false);
    if (setup) setup(*this);
  }
  void on_paint() override { log.push_back("dialog paint"); }
  void on_timer(int id) override {
    log.push_back(at(tick_count(), "dialog timer " + std::to_string(id)));
    if (timer) timer(*this, id);
  }
  void on_menu_command(int id) override {
    log.push_back("dialog command " + std::to_string(id));
    if (command) command(*this, id);
  }
  void on_left_button_down(std::uint32_t, int x, int y) override {
    log.push_back("dialog down " + std::to_string(x) + "," + std::to_string(y));
  }
  void notify(Window& control, int code) override {
    if (notified) notified(*this, control, code);
  }
  void on_destroy() override { log.push_back("dialog destroy"); }
};

struct Fixture : ::testing::Test {
  HeadlessHost host{640, 480};
  Log log;
  MainWindow main{log};

  void SetUp() override {
    main.create(host.desktop(), nullptr, nullptr, Rect{0, 0, 640, 480}, WS_POPUP | WS_VISIBLE);
    main.set_focus();
    settle();
    log.clear();
  }
  // Dispatches until nothing is due now.
  void settle() {
    while (host.desktop().dispatch_one()) {
    }
  }
  bool drawable(Window& w) { return w.is_visible() && w.has_focus(); }
};

TEST_F(Fixture, DispatchPriorityIsPostedInputPaintTimers) {
  main.set_timer(1, 10);
  host.clock().advance(10);
  main.invalidate();
  host.desktop().queue_input({InputEvent::Kind::left_down, 5, 6, 0, false});
  main.post_command(40);
  settle();
  EXPECT_EQ(log, (Log{"main command 40", "main down 5,6", "main paint", "10 main timer 1"}));
}

TEST_F(Fixture, TimersTickInOrderInsideAModalDialogAndRearmWithTheSameId) {
  main.set_timer(1, 100);
  main.set_timer(2, 200);
  main.set_timer(1, 50);  // the running timer 1 gets the new period
  TestDialog dialog(log);
  dialog.make(&main, 104);
  int dialog_ticks = 0;
  dialog.setup = [](TestDialog& d) { d.set_timer(1, 75); };
  dialog.timer = [&](TestDialog& d, int) {
    if (++dialog_ticks == 4) d.end_dialog(1);
  };
  EXPECT_EQ(dialog.run_modal(), 1);
  Log timers;
  for (const auto& line : log) {
    if (line.find("timer") != std::string::npos) timers.push_back(line);
  }
  // Due at once: the timer set first ticks first.
  EXPECT_EQ(timers, (Log{"50 main timer 1", "75 dialog timer 1", "100 main timer 1", "150 main timer 1",
                         "150 dialog timer 1", "200 main timer 1", "200 main timer 2", "225 dialog timer 1",
                         "250 main timer 1", "300 main timer 1", "300 dialog timer 1"}));
  EXPECT_FALSE(dialog.has_timer(1));  // destroyed with its window
}

TEST_F(Fixture, LateTimerTicksCoalesce) {
  main.set_timer(3, 10);
  host.clock().advance(95);
  settle();
  EXPECT_EQ(log, (Log{"95 main timer 3"}));
}

TEST_F(Fixture, ModalDialogKeysOwnerInputAndFocusReturn) {
  TestDialog dialog(log);
  dialog.make(&main, 104);
  dialog.command = [](TestDialog& d, int id) {
    if (id == 1) d.end_dialog(1);
  };
  // Escape: command 2, ignored by the handler, still ends with result 2.
  host.set_idle_hook([&](HeadlessHost& h) {
    EXPECT_FALSE(main.is_enabled());
    EXPECT_TRUE(dialog.has_focus());
    EXPECT_FALSE(drawable(main));
    h.click(300, 300);  // on the disabled owner: goes nowhere
    h.key(VK_ESCAPE);
    h.set_idle_hook(nullptr);
  });
  EXPECT_EQ(dialog.run_modal(), 2);
  EXPECT_TRUE(main.is_enabled());
  EXPECT_TRUE(drawable(main));
  EXPECT_EQ(log, (Log{"main kill_focus", "dialog paint", "dialog command 2", "dialog destroy", "main set_focus"}));

  log.clear();
  host.key(VK_RETURN);
  EXPECT_EQ(dialog.run_modal(), 1);
  EXPECT_EQ(log[0], "main kill_focus");
  EXPECT_NE(std::find(log.begin(), log.end(), "dialog command 1"), log.end());
}

TEST_F(Fixture, DialogCoversAndClipsTheWindowBelow) {
  TestDialog dialog(log);
  dialog.make(&main, 104);
  auto dc = main.client_dc();
  std::shared_ptr<Dc> dialog_dc;
  dialog.setup = [&](TestDialog& d) { dialog_dc = d.client_dc(); };
  host.set_idle_hook([&](HeadlessHost&) {
    dialog.move(100, 100, 200, 100, false);  // as a game dialog spreads itself
    dialog_dc->fill_rect(dialog.client_rect(), Brush::solid(Color::rgb(0, 0, 255)));
    dc->fill_rect(main.client_rect(), Brush::solid(Color::rgb(255, 0, 0)));
    dialog.end_dialog(1);
  });
  dialog.run_modal();
  const auto& fb = *host.desktop().framebuffer();
  EXPECT_EQ(fb.pixel(50, 50), 0xFF0000u);
  EXPECT_EQ(fb.pixel(150, 150), 0x0000FFu);  // the main window did not draw over the dialog
  host.set_idle_hook(nullptr);
  settle();
  EXPECT_NE(std::find(log.begin(), log.end(), "main paint"), log.end());  // uncovered: repainted
  dc->fill_rect(main.client_rect(), Brush::solid(Color::rgb(0, 255, 0)));
  EXPECT_EQ(fb.pixel(150, 150), 0x00FF00u);
}

// A bitmap-drawn dialog (template 104, no background brush) leaves the
// screen alone until it paints; its context, taken at 1 x 1, follows it as
// it grows; reading the window below through that window's context gives
// what the screen shows, the dialog included.
TEST_F(Fixture, TemplateDialogTouchesNothingUntilItPaintsAndReadsShowTheScreen) {
  auto dc = main.client_dc();
  dc->fill_rect(main.client_rect(), Brush::solid(Color::rgb(10, 20, 30)));
  const std::vector<std::uint32_t> before(host.desktop().framebuffer()->pixels(),
                                          host.desktop().framebuffer()->pixels() + 640 * 480);
  const auto unchanged = [&] {
    const auto& fb = *host.desktop().framebuffer();
    return std::equal(before.begin(), before.end(), fb.pixels());
  };
  TestDialog dialog(log);
  dialog.make(&main, 104);
  std::shared_ptr<Dc> dialog_dc;
  dialog.setup = [&](TestDialog& d) { dialog_dc = d.client_dc(); };
  bool untouched = false;
  host.set_idle_hook([&](HeadlessHost&) {
    untouched = unchanged();  // created, shown and painted (the test's paint draws nothing)
    dialog.move(0, 0, 640, 480, false);
    untouched = untouched && unchanged();
    dialog_dc->fill_rect(Rect{600, 400, 640, 480}, Brush::solid(Color::rgb(0, 0, 255)));
    EXPECT_EQ(dialog_dc->get_pixel(639, 479), Color::rgb(0, 0, 255));
    auto copy = std::make_shared<Dc>(Bitmap::make(640, 480));
    copy->bit_blt(0, 0, 640, 480, dc.get(), 0, 0, Rop::SRCCOPY);
    EXPECT_EQ(copy->get_pixel(620, 450), Color::rgb(0, 0, 255));
    EXPECT_EQ(copy->get_pixel(10, 10), Color::rgb(10, 20, 30));
    dialog.end_dialog(1);
  });
  dialog.run_modal();
  host.set_idle_hook(nullptr);
  EXPECT_TRUE(untouched);
}

TEST_F(Fixture, VisibleAndFocusedAfterSwitchingAwayAndMinimising) {
  EXPECT_TRUE(drawable(main));
  host.switch_away();
  host.run_script();
  EXPECT_FALSE(drawable(main));
  EXPECT_EQ(get_focus(), nullptr);
  host.come_back();
  host.run_script();
  EXPECT_TRUE(drawable(main));
  host.desktop().minimize();
  EXPECT_TRUE(host.minimized());
  EXPECT_FALSE(drawable(main));
  host.come_back();
  host.run_script();
  EXPECT_TRUE(drawable(main));
  EXPECT_TRUE(main.needs_paint() || std::find(log.begin(), log.end(), "main paint") != log.end());
}

// Without a window manager nothing can take the window away: it stays
// shown, active and with the keyboard.
TEST_F(Fixture, AMinimiseThatCannotHappenKeepsTheWindowAndTheKeyboard) {
  host.set_can_minimize(false);
  host.desktop().minimize();
  EXPECT_FALSE(host.minimized());
  EXPECT_FALSE(host.desktop().minimized());
  EXPECT_TRUE(host.desktop().app_active());
  EXPECT_TRUE(drawable(main));
  host.key('Q');
  host.run_script();
  EXPECT_EQ(log, (Log{"main key 81"}));
}

TEST_F(Fixture, KeysReachTheFocusWithTheirControlCharactersAndKeyState) {
  host.key_down(VK_CONTROL);
  host.key('Z');
  host.key(VK_ESCAPE);
  host.key_down(VK_LEFT);
  host.run_script();
  EXPECT_EQ(log, (Log{"main key 17", "main key 90", "main char 26", "main key 27", "main char 27", "main key 37"}));
  EXPECT_TRUE(get_key_state(VK_LEFT) & 0x8000);
  EXPECT_FALSE(get_key_state('Z') & 0x8000);
}

// The character a key types belongs to the window that had the keyboard
// at its key-down. When that window closes on the key-down and a new one
// takes the keyboard, the character goes nowhere, also when the new window
// is made at the address of the old (a dialog object made again in place);
// a key that went down while no window had the keyboard types into none;
// a key held on, whose autorepeat goes on in the new window, types
// nothing there and presses nothing there either; and the key's text that
// an input method hands over only after the key's release goes nowhere.
TEST_F(Fixture, TheCharacterOfAKeyThatClosedItsWindowReachesNoNewWindow) {
  enum class AT { same_address, elsewhere, no_keyboard, held, text_after_release };
  Log boxes;
  for (const AT at : {AT::same_address, AT::elsewhere, AT::no_keyboard, AT::held, AT::text_after_release}) {
    SCOPED_TRACE(static_cast<int>(at));
    std::optional<MainWindow> first, second;
    auto open = [&](std::optional<MainWindow>& slot, const std::string& name) {
      slot.emplace(boxes, name);
      slot->create(host.desktop(), nullptr, &main, Rect{10, 10, 200, 100}, WS_POPUP | WS_VISIBLE);
      slot->set_focus();
    };
    boxes.clear();
    open(first, "summary");
    const Window* summary = &*first;
    // Between two windows nothing has the keyboard: the main window rests.
    if (at == AT::no_keyboard) {
      main.enable(false);
      first->destroy();
      ASSERT_EQ(host.desktop().focus(), nullptr);
    }
    host.key_down('B');
    host.run_script();
    // The summary closes on the key and the password box opens.
    if (first->exists()) {
      ASSERT_EQ(boxes.back(), "summary key 66");
      first->destroy();
    }
    first.reset();
    open(at == AT::same_address ? first : second, "password");
    if (at == AT::same_address) {
      ASSERT_EQ(&*first, summary);
    }
    if (at == AT::text_after_release) host.key_up('B');
    host.text("b");
    if (at == AT::held) {
      for (int repeat = 0; repeat < 3; ++repeat) {
        host.key_repeat('B');
        host.text("b");
      }
    }
    if (at != AT::text_after_release) host.key_up('B');
    host.type("x");
    host.run_script();
    Log typed;
    std::copy_if(boxes.begin(), boxes.end(), std::back_inserter(typed),
                 [](const std::string& line) {
                   return line.rfind("password ", 0) == 0 &&
                          (line.find(" char ") != std::string::npos || line.find(" key ") != std::string::npos);
                 });
    EXPECT_EQ(typed, Log({"password char 120"}));
    main.enable(true);
  }
}

// A window that closed by itself holds the presses back for a moment: a
// key pressed then (as a display hands a press over), held into its
// autorepeat past the moment and then released, types nothing into the
// window that has the keyboard and presses nothing there, and its state
// still shows it down; a key pressed after the moment types as usual. A
// scripted press, which answers what the screen shows, comes only once
// the moment is over.
TEST_F(Fixture, APressJustAfterAWindowClosedByItselfReachesNoWindow) {
  using K = InputEvent::Kind;
  host.desktop().hold_presses_for(500);
  host.clock().advance(499);
  host.desktop().queue_input({K::key_down, 0, 0, 'B', false});
  host.desktop().queue_input({K::character, 0, 0, 'b', false});
  settle();
  EXPECT_NE(host.desktop().key_state('B') & 0x8000, 0);
  host.clock().advance(100);
  host.key_repeat('B');
  host.text("b");
  host.key_up('B');
  host.key(plat::VK_BACK);
  host.type("x");
  host.run_script();
  EXPECT_EQ(log, Log({"main key 8", "main char 8", "main char 120"}));
  const std::uint64_t closed = host.clock().milliseconds();
  host.desktop().hold_presses_for(500);
  host.type("y");
  host.run_script();
  EXPECT_EQ(log.back(), "main char 121");
  EXPECT_GE(host.clock().milliseconds(), closed + 500);
}

// The hold judges a key by when it was pressed, not by when the program
// reads it: a program busy or stopped through the hold reads a key pressed
// in it only afterwards, and the key still types nothing, nor its text;
// one pressed as the hold ends types, read just as late.
TEST_F(Fixture, AKeyPressedInTheHoldAndReadAfterItReachesNoWindow) {
  const std::uint64_t closed = host.clock().milliseconds();
  host.desktop().hold_presses_for(500);
  host.clock().advance(800);
  host.late_key('Q', closed + 100, "q");
  host.late_key('R', closed + 499, "r");
  host.late_key('S', closed + 500, "s");
  host.run_script();
  EXPECT_EQ(log, Log({"main key 83", "main char 115"}));
}

// A dialog opened while presses are held back starts only once they are let
// go: a click meanwhile reaches neither the dialog nor its disabled owner,
// and the dialog, set up and shown after the hold, takes every key.
TEST_F(Fixture, ADialogOpenedWhilePressesAreHeldStartsOnceTheyAreLetGo) {
  using K = InputEvent::Kind;
  TestDialog dialog(log);
  dialog.make(&main, DialogTemplate{0, 0, 100, 50, WS_POPUP});
  const std::uint64_t closed = host.clock().milliseconds();
  host.desktop().hold_presses_for(500);
  main.set_timer(1, 100);
  main.timer_hook = [&](int) {
    main.kill_timer(1);
    host.desktop().queue_input({K::left_down, 30, 40, 0, false});
  };
  std::uint64_t set_up_at = 0;
  dialog.setup = [&](TestDialog&) {
    set_up_at = host.clock().milliseconds();
    host.key(VK_RETURN);
  };
  dialog.command = [](TestDialog& d, int id) { d.end_dialog(id); };
  EXPECT_EQ(dialog.run_modal(), 1);
  EXPECT_GE(set_up_at, closed + 500);
  EXPECT_EQ(std::count(log.begin(), log.end(), "main down 30,40"), 0);
  EXPECT_EQ(std::count(log.begin(), log.end(), "dialog command 1"), 1);
}

// A window that records the mouse buttons' presses and releases.
struct Pointer : Window {
  Log& log;
  explicit Pointer(Log& l) : log(l) {}
  void put(const char* what, int x, int y) {
    log.push_back(std::string(what) + " " + std::to_string(x) + "," + std::to_string(y));
  }
  void on_left_button_down(std::uint32_t, int x, int y) override { put("down", x, y); }
  void on_left_button_up(std::uint32_t, int x, int y) override { put("up", x, y); }
  void on_left_button_double_click(std::uint32_t, int x, int y) override { put("double", x, y); }
  void on_right_button_down(std::uint32_t, int x, int y) override { put("right down", x, y); }
  void on_right_button_up(std::uint32_t, int x, int y) override { put("right up", x, y); }
};

// A window that closed by itself holds back the mouse buttons' presses as
// it holds the keys': a click, a double click and a right click made in
// that moment reach no window, nor do their releases, and a button held
// shows down; a click made in the moment and read after it (the program
// was busy) reaches none either; one made as the moment ends is taken.
TEST_F(Fixture, AClickJustAfterAWindowClosedByItselfReachesNoWindow) {
  using K = InputEvent::Kind;
  Log clicks;
  Pointer pointer(clicks);
  pointer.create(host.desktop(), nullptr, nullptr, Rect{0, 0, 640, 480}, WS_POPUP | WS_VISIBLE);
  settle();
  const auto button = [&](K kind, int x, std::optional<std::uint64_t> made = std::nullopt, bool twice = false) {
    InputEvent e{kind, x, x, 0, twice};
    e.pressed_at = made;
    host.desktop().queue_input(e);
  };
  const std::uint64_t closed = host.clock().milliseconds();
  host.desktop().hold_presses_for(500);
  host.clock().advance(100);
  button(K::left_down, 10);
  button(K::left_up, 10);
  button(K::left_down, 10, std::nullopt, true);
  button(K::left_up, 10);
  button(K::right_down, 20);
  settle();
  EXPECT_NE(host.desktop().key_state(VK_RBUTTON) & 0x8000, 0);
  host.clock().advance(700);
  button(K::right_up, 20);
  button(K::left_down, 30, closed + 499);
  button(K::left_up, 30);
  button(K::left_down, 40, closed + 500);
  button(K::left_up, 40);
  settle();
  EXPECT_EQ(host.desktop().key_state(VK_RBUTTON) & 0x8000, 0);
  EXPECT_EQ(clicks, Log({"down 40,40", "up 40,40"}));
}

// The box that comes in the place of a window closed by itself takes no
// click or Return aimed at that window as it goes: none before its first
// paint (one made earlier and read as the box shows), none within half a
// second of that paint, and none within half a second of one so held (a
// burst begun as the box came is held whole); then the next click and
// Return are its own. A box that comes seconds after such a window takes none made
// before it showed, and every press after. A box with no such window
// before it, or after a press a window took since, takes every press.
TEST_F(Fixture, TheBoxAfterAWindowClosedByItselfTakesNoPressAimedAtThatWindow) {
  using K = InputEvent::Kind;
  enum class Before { pop_up, pop_up_seconds_before, nothing, pop_up_then_a_click };
  struct Case {
    const char* name;
    Before before;
    Log taken;
  };
  const Log all{"dialog down 30,30", "dialog down 31,31", "dialog command 1"};
  const std::vector<Case> cases = {
      {"in the place of a window closed by itself", Before::pop_up, {"dialog down 33,33", "dialog command 1"}},
      {"seconds after it", Before::pop_up_seconds_before, {"dialog down 31,31", "dialog command 1"}},
      {"with nothing before", Before::nothing, all},
      {"after a click taken since", Before::pop_up_then_a_click, all},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    log.clear();
    host.clock().advance(5000);  // past the presses of the case before
    const auto press = [&](K kind, int at, std::uint64_t made) {
      InputEvent e{kind, at, at, kind == K::key_down ? VK_RETURN : 0, false};
      e.pressed_at = made;
      host.desktop().queue_input(e);
      host.desktop().queue_input({kind == K::key_down ? K::key_up : K::left_up, at, at, e.value, false});
    };
    if (c.before != Before::nothing) host.desktop().hold_presses_for(500);
    if (c.before == Before::pop_up_seconds_before) host.clock().advance(2000);
    if (c.before == Before::pop_up_then_a_click) {
      host.clock().advance(1200);
      host.click(5, 5);
      host.run_script();
    }
    TestDialog dialog(log);
    dialog.make(&main, DialogTemplate{0, 0, 100, 50, WS_POPUP});
    dialog.setup = [&](TestDialog& d) {
      d.move(0, 0, 640, 480, false);
      press(K::left_down, 30, host.clock().milliseconds() - 600);
    };
    dialog.command = [](TestDialog& d, int id) {
      if (id == 1) d.end_dialog(1);
    };
    int stage = 0;
    std::uint64_t painted = 0;
    host.set_idle_hook([&](HeadlessHost& h) {
      if (!dialog.exists()) return;  // it waits out the hold
      const std::uint64_t now = h.clock().milliseconds();
      switch (stage++) {
        case 0:
          painted = now;
          h.clock().advance(150);
          press(K::left_down, 31, painted + 100);
          press(K::key_down, 0, painted + 150);
          break;
        case 1:
          h.clock().advance(painted + 600 - now);
          press(K::left_down, 32, painted + 600);
          break;
        case 2:
          h.clock().advance(painted + 1200 - now);
          press(K::left_down, 33, painted + 1200);
          press(K::key_down, 0, painted + 1250);
          break;
        default:
          dialog.end_dialog(2);
      }
    });
    EXPECT_EQ(dialog.run_modal(), 1);
    host.set_idle_hook(nullptr);
    Log taken;
    std::copy_if(log.begin(), log.end(), std::back_inserter(taken), [](const std::string& line) {
      return line.rfind("dialog down", 0) == 0 || line.rfind("dialog command", 0) == 0;
    });
    EXPECT_EQ(taken, c.taken);
  }
}

// The box that comes in the place of a window closed by itself (its field
// an edit with the keyboard) tells what is typed into it from what answers
// it. Each press is made some milliseconds after the box's first paint
// (before it when less than 0: -400 is 100 ms after the window went), and
// read after that paint. Letters typed from the paint on are taken at any
// pace, and the Return after them too; a click, Return or Escape as the
// box shows answers nothing while nothing is typed; a key pressed as the
// window went types nothing; a word begun then that runs on into the box
// is held whole, and no answer after it is taken until the user types
// again; Shift neither types nor answers; an answer a second after the
// paint is taken with the field empty. A box without a field takes an
// answer once the word run on into it is over.
TEST_F(Fixture, TheBoxAfterAWindowClosedByItselfTakesWhatIsTypedIntoItAndNoAnswerAimedAtThatWindow) {
  using K = InputEvent::Kind;
  struct Press {
    int key;    // a virtual key; 0: a click
    char text;  // what the key types, if anything
    int made;
  };
  const auto key = [](int vk, int made) { return Press{vk, 0, made}; };
  const auto click = [](int made) { return Press{0, 0, made}; };
  // Letters and digits typed one after another, `gap` ms apart from `made`.
  const auto word = [](const std::string& letters, int made, int gap) {
    std::vector<Press> presses;
    for (char c : letters) {
      const int vk = c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c;
      presses.push_back({vk, c, made + gap * static_cast<int>(presses.size())});
    }
    return presses;
  };
  const auto join = [](std::vector<std::vector<Press>> parts) {
    std::vector<Press> all;
    for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
  };
  struct Case {
    const char* name;
    std::vector<Press> presses;
    Log taken;  // the clicks taken, and the field's text at the answer
    bool field = true;
  };
  const Press shift_a{'A', 'A', 320};
  const std::vector<Case> cases = {
      {"letters 60 ms apart from the paint", join({word("allies1", 0, 60), {key(VK_RETURN, 420)}}),
       {"answer allies1"}},
      {"letters 0.7 s apart from 0.3 s", join({word("allies1", 300, 700), {key(VK_RETURN, 5200)}}),
       {"answer allies1"}},
      {"a pause of 0.8 s in the word",
       join({word("all", 300, 60), word("ied1", 1220, 60), {key(VK_RETURN, 2100)}}), {"answer allied1"}},
      {"a click, Return and Escape as the box shows", {click(20), key(VK_RETURN, 30), key(VK_ESCAPE, 40)}, {}},
      {"Return a second after the paint", {key(VK_RETURN, 1000)}, {"answer "}},
      {"a click a second after the paint", {click(1000)}, {"dialog down 300,300"}},
      {"a key pressed as the window went",
       join({word("x", -400, 0), word("allies1", 300, 150), {key(VK_RETURN, 1500)}}),
       {"answer allies1"}},
      {"a word run on into the box",
       join({word("allies1", -300, 150), {key(VK_RETURN, 900), click(1400)}, word("axis1", 2500, 100),
             {key(VK_RETURN, 3200)}}),
       {"answer axis1"}},
      {"Shift", {key(VK_SHIFT, 50), key(VK_RETURN, 100), key(VK_SHIFT, 300), shift_a, key(VK_RETURN, 400)},
       {"answer A"}},
      {"a word run on into a box without a field",
       join({word("allies1", -300, 150), {key(VK_RETURN, 900), click(1400)}}), {"dialog down 300,300"}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    log.clear();
    host.clock().advance(5000);  // past the presses of the case before
    host.desktop().hold_presses_for(500);
    TestDialog dialog(log);
    dialog.make(&main, DialogTemplate{0, 0, 100, 50, WS_POPUP});
    Edit field;
    dialog.setup = [&](TestDialog& d) {
      d.move(0, 0, 640, 480, false);
      if (!c.field) return;
      field.create_control(d, Rect::xywh(0, 0, 100, 1), -1);
      field.set_focus();
    };
    dialog.command = [&](TestDialog& d, int id) {
      log.push_back("answer " + field.text());
      d.end_dialog(id);
    };
    int stage = 0;
    host.set_idle_hook([&](HeadlessHost& h) {
      if (!dialog.exists()) return;  // it waits out the hold
      if (stage++ > 0) {
        dialog.end_dialog(2);
        return;
      }
      const std::uint64_t painted = h.clock().milliseconds();
      h.clock().advance(static_cast<std::uint64_t>(c.presses.back().made) + 1);
      for (const Press& p : c.presses) {
        InputEvent down{p.key ? K::key_down : K::left_down, 300, 300, p.key, false};
        down.pressed_at = painted + p.made;
        h.desktop().queue_input(down);
        if (p.text) h.desktop().queue_input({K::character, 0, 0, static_cast<unsigned char>(p.text), false});
        h.desktop().queue_input({p.key ? K::key_up : K::left_up, 300, 300, p.key, false});
      }
    });
    dialog.run_modal();
    host.set_idle_hook(nullptr);
    Log taken;
    std::copy_if(log.begin(), log.end(), std::back_inserter(taken), [](const std::string& line) {
      return line.rfind("dialog down", 0) == 0 || line.rfind("answer", 0) == 0;
    });
    EXPECT_EQ(taken, c.taken);
  }
}

TEST_F(Fixture, MouseInClientCoordinatesDoubleClicksAndCursorPosition) {
  host.double_click(30, 40);
  host.run_script();
  EXPECT_EQ(log, (Log{"main down 30,40", "main double 30,40"}));
  EXPECT_EQ(get_cursor_pos(), (Point{30, 40}));
  host.move_mouse(-5, 900);  // beyond the screen: held at its edge
  host.run_script();
  EXPECT_EQ(get_cursor_pos(), (Point{0, 479}));
  EXPECT_EQ(host.shown_cursor(), Cursor::load_system(IDC_ARROW).get());
  set_cursor(Cursor::load_system(IDC_WAIT));
  EXPECT_EQ(host.shown_cursor()->system_identifier(), IDC_WAIT);
}

// --- the hidden edit of the game's dialogs ---

TEST_F(Fixture, HiddenEditLimitsNotifiesAtOnceAndPastes) {
  TestDialog dialog(log);
  dialog.make(&main, 104);
  Edit edit;
  Log texts;
  dialog.setup = [&](TestDialog& d) {
    edit.create_control(d, Rect::xywh(0, 0, 100, 1), -1);
    edit.hide();
    edit.set_text("10.0");
    edit.set_limit_text(15);
    edit.set_sel(-1, -1);
    edit.set_focus();
  };
  // The address rule: a last character other than a digit stays only when it
  // is one of at most three dots; the correction notifies again at once.
  dialog.notified = [&](TestDialog&, Window& control, int code) {
    ASSERT_EQ(&control, &edit);
    ASSERT_EQ(code, EN_CHANGE);
    std::string t = edit.text();
    texts.push_back(t);
    if (!t.empty() && !(t.back() >= '0' && t.back() <= '9')) {
      if (t.back() != '.' || std::count(t.begin(), t.end(), '.') > 3) edit.set_text(t.substr(0, t.size() - 1));
    }
    edit.set_sel(-1, -1);
  };
  host.type(".5x.7.");
  host.key(VK_BACK);
  host.set_clipboard("1234567890\nsecond line");
  host.key_down(VK_CONTROL);
  host.key('V');
  host.key_up(VK_CONTROL);
  host.type("9");
  host.key(VK_RETURN);
  dialog.command = [](TestDialog& d, int id) { d.end_dialog(id); };
  EXPECT_EQ(dialog.run_modal(), 1);
  EXPECT_EQ(texts, (Log{"10.0", "10.0.", "10.0.5", "10.0.5x", "10.0.5", "10.0.5.", "10.0.5.7", "10.0.5.7.",
                        "10.0.5.7", "10.0.5.", "10.0.5.12345678"}));
  EXPECT_EQ(edit.text(), "10.0.5.12345678");  // the 16th character is refused
  EXPECT_FALSE(edit.exists());
  EXPECT_EQ(describe_windows(host.desktop()), "window (0,0)-(640,480) id 0 focus active invalid\n");  // uncovered by the dialog
}

TEST(Edit, CaretKeysAndSelection) {
  HeadlessHost host;
  Log log;
  MainWindow parent(log);
  parent.create(host.desktop(), nullptr, nullptr, Rect{0, 0, 100, 100}, WS_POPUP | WS_VISIBLE);
  Edit edit;
  edit.create_control(parent, Rect::xywh(0, 0, 100, 1), 5, false);
  edit.set_text("abcd");
  EXPECT_EQ(edit.selection_end(), 0);
  edit.on_key_down(VK_END, 0);
  edit.on_key_down(VK_LEFT, 0);
  edit.on_char('X');
  EXPECT_EQ(edit.text(), "abcXd");
  edit.on_key_down(VK_HOME, 0);
  edit.on_char(VK_BACK);  // nothing before the caret
  edit.on_key_down(VK_DELETE, 0);
  EXPECT_EQ(edit.text(), "bcXd");
  edit.set_sel(1, 3);
  edit.on_char('-');
  EXPECT_EQ(edit.text(), "b-d");
  edit.on_char(27);  // control characters type nothing
  EXPECT_EQ(edit.text(), "b-d");
}

// --- pop-up menus ---

struct MenuFixture : Fixture {
  Menu popup;
  Menu modes{false};
  bool returned = false;
  std::int32_t tracked = -1;

  void SetUp() override {
    Fixture::SetUp();
    popup.append_item(43, "Rename");
    popup.append_item(44, "Greyed");
    popup.append_sub_menu(modes, "Mode");
    popup.append_separator();
    popup.append_item(60, "Cancel");
    modes.append_item(50, "Auto");
    modes.append_item(51, "Intercept");
    popup.enable_item(44, MF_GRAYED);
    popup.check_item(51, MF_CHECKED);
    main.right_hook = [this](std::uint32_t, int x, int y) {
      Point s = main.client_to_screen({x, y});
      tracked = track_popup_menu(popup, s.x, s.y, main);
      returned = true;
      log.push_back("tracking returned");
    };
    main.command_hook = [this](int) { EXPECT_TRUE(returned); };
  }
  // Rows are 20 pixels from 2 below the menu's top; separators 8.
  Point row(Point menu_at, int index) { return {menu_at.x + 30, menu_at.y + 2 + 20 * index + 10}; }
  void run() { host.desktop().run_until([&] { return host.script_done() && returned; }); settle(); }
};

TEST_F(MenuFixture, StateByCommandReachesSubMenusAndByPositionThisMenu) {
  EXPECT_EQ(popup.get_state(51, MF_BYCOMMAND), static_cast<std::int32_t>(MF_CHECKED));
  EXPECT_FALSE(popup.is_enabled(44));
  EXPECT_TRUE(popup.is_enabled(50));
  EXPECT_EQ(popup.get_state(99, MF_BYCOMMAND), MENU_ITEM_NOT_FOUND);
  EXPECT_EQ(popup.get_state(2, MF_BYPOSITION), static_cast<std::int32_t>(MF_POPUP));
  EXPECT_EQ(popup.enable_item(2, MF_BYPOSITION | MF_GRAYED), 0);
  EXPECT_EQ(popup.get_state(2, MF_BYPOSITION), static_cast<std::int32_t>(MF_POPUP | MF_GRAYED));
  EXPECT_EQ(popup.check_item(51, MF_UNCHECKED), static_cast<std::int32_t>(MF_CHECKED));
  EXPECT_EQ(popup.enable_item(77, MF_ENABLED), MENU_ITEM_NOT_FOUND);
  EXPECT_EQ(describe_menu(popup),
            "43 Rename\n44 Greyed [grayed]\nMode > [grayed]\n  50 Auto\n  51 Intercept\n-----\n60 Cancel\n");
  while (popup.item_count() > 0) popup.remove_at(0);
  EXPECT_EQ(modes.item_count(), 2);  // removing the entry keeps the sub-menu
}

TEST_F(MenuFixture, TheChoiceArrivesAsACommandAfterTracking) {
  host.right_click(100, 100);
  host.move_mouse(130, 112);
  host.click(row({100, 100}, 0).x, row({100, 100}, 0).y);
  run();
  EXPECT_EQ(tracked, 43);
  EXPECT_EQ(log, (Log{"tracking returned", "main command 43"}));
}

TEST_F(MenuFixture, SubMenuItemsGreyedItemsAndDismissal) {
  // Through the sub-menu: it opens beside its entry.
  host.right_click(100, 100);
  host.move_mouse(row({100, 100}, 2).x, row({100, 100}, 2).y);
  host.click(220, 100 + 2 + 40 + 20 + 10);  // second row of the sub-menu, beside its entry
  run();
  EXPECT_EQ(tracked, 51);
  EXPECT_EQ(log.back(), "main command 51");

  // A greyed item does nothing; a click elsewhere dismisses without a command.
  log.clear();
  returned = false;
  host.right_click(100, 100);
  host.click(row({100, 100}, 1).x, row({100, 100}, 1).y);
  host.click(500, 400);
  run();
  EXPECT_EQ(tracked, 0);
  EXPECT_EQ(log, (Log{"tracking returned"}));

  // Escape too; and timers go on while the menu is open.
  log.clear();
  returned = false;
  main.set_timer(1, 100);
  host.right_click(100, 100);
  host.set_idle_hook([&](HeadlessHost& h) {
    if (host.clock().milliseconds() >= 300) {
      h.key(VK_ESCAPE);
      h.set_idle_hook(nullptr);
    }
  });
  run();
  EXPECT_EQ(tracked, 0);
  EXPECT_GE(std::count_if(log.begin(), log.end(), [](auto& l) { return l.find("timer 1") != std::string::npos; }), 3);
}

// A key the menu does not use closes it and reaches the window, as Ctrl+M
// after a pop-up; Ctrl itself leaves the menu open.
TEST_F(MenuFixture, AKeyTheMenuDoesNotUseClosesItAndReachesTheWindow) {
  host.right_click(100, 100);
  host.key_down(VK_CONTROL);
  host.key('M');
  host.key_up(VK_CONTROL);
  run();
  EXPECT_EQ(tracked, 0);
  EXPECT_EQ(log, (Log{"main key 77", "tracking returned", "main char 13"}));
}

// The program takes control back: a timer dismisses the open menu, whose
// highlighted item is not chosen, and its loop ends after the tick.
TEST_F(MenuFixture, DismissedByTheProgramTheMenuEndsWithoutAChoice) {
  main.set_timer(1, 100);
  main.timer_hook = [&](int) {
    if (host.desktop().tracking()) host.desktop().dismiss_menus();
  };
  host.right_click(100, 100);
  host.move_mouse(row({100, 100}, 0).x, row({100, 100}, 0).y);
  run();
  main.kill_timer(1);
  EXPECT_EQ(tracked, 0);
  EXPECT_FALSE(host.desktop().tracking());
  EXPECT_EQ(std::count(log.begin(), log.end(), "main command 43"), 0);
}

TEST_F(MenuFixture, MenusStayInsideTheScreen) {
  host.right_click(630, 470);
  host.set_idle_hook([&](HeadlessHost& h) {
    Bitmap shot;
    host.desktop().compose(shot);
    EXPECT_EQ(shot.pixel(639, 479), 0x404040u);  // the menu's border, moved inside
    h.key(VK_ESCAPE);
    h.set_idle_hook(nullptr);
  });
  run();
}

// --- message boxes ---

TEST_F(Fixture, MessageBoxesAnsweredByTheTest) {
  host.set_message_box_answerer([](const MessageBoxRequest& r) { return r.buttons() == MB_YESNO ? IDNO : IDOK; });
  MessageBox box;
  EXPECT_EQ(box.show("Sure?\t", "Question", MB_YESNO | MB_ICONQUESTION, &main), IDNO);
  EXPECT_EQ(box.show("Gone", "Error", MB_OK | MB_ICONERROR), IDOK);
  main.set_timer(1, 100);
  host.set_message_box_time(350);
  EXPECT_EQ(box.show("Wait", "Error", MB_OK), IDOK);
  EXPECT_EQ(std::count_if(log.begin(), log.end(), [](auto& l) { return l.find("timer 1") != std::string::npos; }), 3);
  ASSERT_EQ(host.message_boxes().size(), 3u);
  EXPECT_EQ(host.message_boxes()[0].text, "Sure?\t");
  EXPECT_EQ(host.message_boxes()[1].caption, "Error");
}

TEST_F(Fixture, AMessageBoxTakesTheActivationAndHandsItBack) {
  struct Activated : MainWindow {
    using MainWindow::MainWindow;
    void on_activate(bool active) override { log.push_back(active ? "activated" : "deactivated"); }
  };
  Activated window{log, "activated"};
  window.create(host.desktop(), nullptr, nullptr, Rect{0, 0, 100, 100}, WS_POPUP | WS_VISIBLE);
  window.set_focus();
  settle();
  log.clear();
  MessageBox().show("Gone", "Error", MB_OK | MB_ICONERROR, &window);
  EXPECT_EQ(log, (Log{"deactivated", "activated"}));
}

TEST_F(Fixture, ChildrenPaintAgainAfterTheirParentIsErased) {
  struct Parent : MainWindow {
    using MainWindow::MainWindow;
    std::optional<Color> background_color() const override { return Color::rgb(200, 200, 200); }
  };
  Parent parent{log, "parent"};
  MainWindow child{log, "child"};
  parent.create(host.desktop(), nullptr, nullptr, Rect{0, 0, 100, 100}, WS_POPUP | WS_VISIBLE);
  child.create(host.desktop(), &parent, nullptr, Rect{10, 10, 20, 20}, WS_CHILD | WS_VISIBLE, 5);
  settle();
  log.clear();
  parent.invalidate();
  settle();
  EXPECT_EQ(log, (Log{"parent paint", "child paint"}));
}

TEST_F(Fixture, DrawnMessageBoxAnswersAndKeepsTimersRunning) {
  struct Case {
    std::uint32_t style;
    std::function<void(HeadlessHost&)> act;
    std::int32_t answer;
  };
  // Buttons are 75 x 23, 8 apart, centred, 12 above the box's bottom.
  const std::vector<Case> cases = {
      {MB_YESNOCANCEL, [](HeadlessHost& h) { h.key(VK_ESCAPE); }, IDCANCEL},
      {MB_OK, [](HeadlessHost& h) { h.key(VK_ESCAPE); }, IDOK},
      {MB_YESNO, [](HeadlessHost& h) { h.key(VK_ESCAPE); h.key('N'); }, IDNO},
      {MB_YESNO, [](HeadlessHost& h) { h.key(VK_RETURN); }, IDYES},
      {MB_YESNO, [](HeadlessHost& h) { h.click(320 + 4 + 30, 240); h.click(320 + 4 + 30, 240 + 57 - 12 - 10); }, IDNO},
  };
  main.set_timer(1, 100);
  for (const auto& c : cases) {
    log.clear();
    host.set_idle_hook([&](HeadlessHost& h) {
      if (host.clock().milliseconds() % 1000 >= 200) {
        c.act(h);
        h.set_idle_hook(nullptr);
      }
    });
    EXPECT_EQ(run_message_box(host.desktop(), {"Text", "Caption", c.style, &main}), c.answer) << c.style;
    EXPECT_GE(std::count_if(log.begin(), log.end(), [](auto& l) { return l.find("timer 1") != std::string::npos; }), 1);
    host.clock().advance(1000 - host.clock().milliseconds() % 1000);
  }
}

// --- tool tips ---

TEST_F(Fixture, ToolTipShowsAfterRestingAndGoesWhenLeaving) {
  ToolTip tips(host.desktop());
  tips.add_tool(main, 1, Rect{10, 10, 50, 30}, "New game");
  host.move_mouse(20, 20);
  host.run_script();
  EXPECT_FALSE(tips.is_showing());
  std::uint64_t start = host.clock().milliseconds();
  host.desktop().run_until([&] { return tips.is_showing(); });
  EXPECT_EQ(host.clock().milliseconds() - start, ToolTip::initial_delay);
  EXPECT_EQ(tips.shown_text(), "New game");
  tips.set_tool_text(main, 1, "Load game");
  EXPECT_EQ(tips.shown_text(), "Load game");
  host.move_mouse(200, 200);
  host.run_script();
  host.desktop().run_until([&] { return !tips.is_showing(); });
  EXPECT_EQ(tips.tool_count(), 1);
}

// A window made once for the program's life keeps its tips until the
// program's exit, after its host and desktop have gone: they end without
// touching the desktop.
TEST(ToolTipLife, ATipThatOutlivesItsDesktopEndsQuietly) {
  auto host = std::make_unique<HeadlessHost>(640, 480);
  auto tips = std::make_unique<ToolTip>(host->desktop());
  host.reset();
  tips.reset();
  SUCCEED();
}

// A tip shown goes when a box (or a pop-up menu) tracks the input, and when
// a modal dialog disables its window; none shows while either lasts.
TEST_F(Fixture, ToolTipGivesWayToBoxesAndModalDialogs) {
  ToolTip tips(host.desktop());
  tips.add_tool(main, 1, Rect{10, 10, 50, 30}, "New game");
  host.move_mouse(20, 20);
  host.run_script();
  host.desktop().run_until([&] { return tips.is_showing(); });
  bool shown_in_box = true;
  host.set_idle_hook([&](HeadlessHost&) { shown_in_box = tips.is_showing(); });
  host.set_message_box_time(2 * ToolTip::initial_delay);
  MessageBox().show("Text", "Caption", MB_OK, &main);
  EXPECT_FALSE(shown_in_box);
  host.set_idle_hook(nullptr);
  host.desktop().run_until([&] { return tips.is_showing(); });
  main.enable(false);
  host.desktop().run_until([&] { return !tips.is_showing(); });
  const std::uint64_t later = host.clock().milliseconds() + 2 * ToolTip::initial_delay;
  main.set_timer(1, 100);  // keeps the loop going while the time passes
  host.desktop().run_until([&] { return tips.is_showing() || host.clock().milliseconds() >= later; });
  main.kill_timer(1);
  EXPECT_FALSE(tips.is_showing());
  main.enable(true);
}

// --- presents ---

// The loop presents only what was drawn: ticks, input and commands that draw
// nothing present nothing, each tick that draws new pixels presents once, a
// repaint of the same pixels presents nothing, and an overlay shown presents.
TEST_F(Fixture, OnlyWhatWasDrawnIsPresented) {
  bool draws = false;
  std::uint8_t drawn = 0;
  main.set_timer(1, 50);
  main.timer_hook = [&](int) {
    if (draws) main.client_dc()->fill_rect(Rect{0, 0, 10, 10}, Brush::solid(Color::rgb(++drawn, 2, 3)));
  };
  auto run_for = [&](std::uint64_t ms) {
    const std::uint64_t end = host.clock().milliseconds() + ms;
    host.desktop().run_until([&] { return host.clock().milliseconds() >= end; });
  };
  run_for(50);
  const int first = host.presents();
  run_for(1000);
  host.move_mouse(30, 30);
  main.post_command(40);
  host.run_script();
  EXPECT_EQ(host.presents(), first);
  draws = true;
  run_for(200);
  EXPECT_GE(drawn, 3);
  EXPECT_EQ(host.presents(), first + drawn);
  // Drawn again as it was: nothing new to show.
  main.client_dc()->fill_rect(Rect{0, 0, 10, 10}, Brush::solid(Color::rgb(drawn, 2, 3)));
  draws = false;
  run_for(200);
  EXPECT_EQ(host.presents(), first + drawn);
  ToolTip tips(host.desktop());
  tips.add_tool(main, 1, Rect{10, 10, 50, 30}, "New game");
  host.move_mouse(20, 20);
  host.desktop().run_until([&] { return tips.is_showing(); });
  run_for(100);
  EXPECT_EQ(host.presents(), first + drawn + 1);
}

// Commands and input are counted as they begin and end, and seen while
// handled; timer ticks and paint are not counted, and a tick knows whether
// the loop dispatched it.
TEST_F(Fixture, HandledCommandsAndInputAreCountedTicksAndPaintAreNot) {
  Desktop& d = host.desktop();
  bool handling_seen = false;
  bool tick_seen = false;
  main.command_hook = [&](int) { handling_seen = d.handling_message() && !d.dispatching_tick(); };
  main.timer_hook = [&](int) { tick_seen = d.dispatching_tick() && !d.handling_message(); };
  const std::uint64_t before = d.handled_messages();
  main.set_timer(1, 10);
  host.clock().advance(10);
  main.invalidate();
  settle();
  EXPECT_TRUE(tick_seen);
  EXPECT_EQ(d.handled_messages(), before);
  main.post_command(40);
  host.move_mouse(30, 30);
  host.run_script();
  EXPECT_TRUE(handling_seen);
  EXPECT_EQ(d.handled_messages(), before + 4);
  main.on_timer(1);
  EXPECT_FALSE(tick_seen);
  EXPECT_FALSE(d.handling_message());
}

// --- screenshots ---

TEST_F(Fixture, ScreenshotsAreThePixelsShown) {
  main.client_dc()->fill_rect(Rect{0, 0, 10, 10}, Brush::solid(Color::rgb(1, 2, 3)));
  auto path = (std::filesystem::temp_directory_path() / ("qv7_shot_" + std::to_string(::getpid()) + ".png")).string();
  ASSERT_TRUE(host.save_screenshot(path));
  auto back = read_png(path);
  std::filesystem::remove(path);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->width(), 640);
  EXPECT_EQ(back->pixel(5, 5), 0x010203u);
}

}  // namespace

// ShowCursor's counter: the pointer shows while it is 0 or more, and two
// hides need two shows.
TEST(CursorCounter, NestedHidesNeedAsManyShows) {
  EXPECT_TRUE(plat::cursor_shown());
  EXPECT_EQ(plat::show_cursor(false), -1);
  EXPECT_EQ(plat::show_cursor(false), -2);
  EXPECT_FALSE(plat::cursor_shown());
  EXPECT_EQ(plat::show_cursor(true), -1);
  EXPECT_FALSE(plat::cursor_shown());
  EXPECT_EQ(plat::show_cursor(true), 0);
  EXPECT_TRUE(plat::cursor_shown());
}

namespace {

// A frame with a menu bar and an accelerator, recording its commands.
struct RecordingFrame : FrameWindow {
  Log& log;
  explicit RecordingFrame(Log& l) : log(l) {}
  void on_menu_command(int id) override { log.push_back("frame command " + std::to_string(id)); }
};

// The frame's tool window, recording its clicks.
struct ToolWindow : Window {
  Log& log;
  explicit ToolWindow(Log& l) : log(l) {}
  void on_left_button_down(std::uint32_t, int, int) override { log.push_back("tool down"); }
};

}  // namespace

// While a modal dialog keeps the frame out, its menu bar opens no menu and
// its tool window takes no click, as the frame itself takes none; once the
// dialog has closed, both answer again.
TEST(ModalDialog, KeepsTheOwnersMenuBarAndToolWindowOut) {
  HeadlessHost host{640, 480};
  Log log;
  Menu file;
  file.append_item(40006, "Export");
  Menu bar(false);
  bar.append_sub_menu(file, "File");
  RecordingFrame frame(log);
  frame.create_frame(host.desktop(), Rect{0, 0, 400, 300}, "Frame");
  frame.set_menu(&bar);
  frame.show_frame();
  ToolWindow tool(log);
  tool.create(host.desktop(), nullptr, &frame, Rect{450, 50, 550, 150}, WS_POPUP | WS_VISIBLE);
  tool.serve_owner();
  const Rect title = frame.menu_title_rect(0);
  const Point title_middle{(title.left + title.right) / 2, (title.top + title.bottom) / 2};
  // The menu opens below its title: its first item's middle.
  const Point item{title.left + 20, title.bottom + 12};
  const auto choose_export = [&](HeadlessHost& h) {
    h.click(title_middle.x, title_middle.y);
    h.click(item.x, item.y);
    h.click(500, 100);
  };
  TestDialog dialog(log);
  dialog.make(&frame, 104);
  int idle_turns = 0;
  host.set_idle_hook([&](HeadlessHost& h) {
    if (!dialog.is_running()) return;
    if (++idle_turns == 1) {
      choose_export(h);
    } else {
      dialog.end_dialog(1);
    }
  });
  dialog.run_modal();
  host.set_idle_hook(nullptr);
  while (host.desktop().dispatch_one()) {
  }
  EXPECT_EQ(std::count(log.begin(), log.end(), "frame command 40006"), 0);
  EXPECT_EQ(std::count(log.begin(), log.end(), "tool down"), 0);
  log.clear();
  choose_export(host);
  host.run_script();
  while (host.desktop().dispatch_one()) {
  }
  EXPECT_EQ(std::count(log.begin(), log.end(), "frame command 40006"), 1);
  EXPECT_EQ(std::count(log.begin(), log.end(), "tool down"), 1);
}
