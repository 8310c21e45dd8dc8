// The editor started as scripts/edit starts it, on a real display (run by
// CTest under Xvfb; skipped elsewhere): a first start shows the video mode
// dialog, then the start window. Both pictures go into the build folder.

#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "common/core/linked_list.hpp"
#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "common/model/country.hpp"
#include "common/model/map_position.hpp"
#include "common/model/production_struct.hpp"
#include "common/model/unit_build_struct.hpp"
#include "common/model/e.hpp"
#include "editor/dialogs/country/production_queue_dialog.hpp"
#include "platform/ui/combo_box.hpp"
#include "editor/dialogs/country/cost_dialog.hpp"
#include "editor/dialogs/country/country_data_dialog.hpp"
#include "editor/dialogs/files/about_dialog.hpp"
#include "editor/dialogs/files/video_mode_dialog.hpp"
#include "platform/core/clock.hpp"
#include "platform/win/input_event.hpp"
#include "platform/win/win_constants.hpp"
#include "platform/host/sdl_host.hpp"
#include "platform/win/desktop.hpp"
#include "editor/display/map_window.hpp"
#include "platform/ui/message_box.hpp"
#include "tests/editor/country_dialog_fixture.hpp"
#include "tests/editor/map_display_fixture.hpp"
#include "tests/editor/shown_editor.hpp"
#include "tests/support/campaign_builder.hpp"
#include "tests/support/x_input.hpp"

namespace qv7::test {
namespace {

using OnScreen = MapDisplayFixture;

// The dialog runs inside show_on, so an idle task registered beforehand has to photograph and end
// it. The same task's turn counter then serves a second time, to let the start window settle
// before its picture.
TEST_F(OnScreen, FirstStartShowsTheVideoModeDialogThenTheStartWindow) {
  // Only the presence of the variable counts, so even an empty value lets the test run. GTEST_SKIP
  // leaves the test body here, before an SDL host is made.
  if (!std::getenv("QV7_EDITOR_ON_SCREEN")) GTEST_SKIP() << "runs under Xvfb only";
  plat::SdlHostOptions options;
  options.width = 0;
  options.height = 0;
  options.sound = false;
  plat::SdlHost screen(options);
  editor::APPLICATION app(screen.desktop());
  const std::string folder = QV7_BUILD_FOLDER;
  int idle_turns = 0;
  bool dialog_shot = false;
  // This has to be registered before show_on, because nothing else in the test ends the dialog.
  // Once the dialog no longer runs, the task only counts turns, which the wait after show_frame
  // relies on.
  const int task = screen.desktop().add_idle_task([&]() -> std::uint64_t {
    ++idle_turns;
    auto& dialog = app.main_window().video_mode_dialog();
    if (dialog.is_running() && idle_turns > 3) {
      screen.present(screen.desktop());
      dialog_shot = screen.save_screenshot(folder + "/editor_on_screen_video_mode_dialog.png");
      dialog.end_dialog(1);
    }
    return plat::Host::no_deadline;
  });
  editor::MAIN_WINDOW& window = app.main_window();
  app.show_on(screen);
  ASSERT_TRUE(window.runable());
  EXPECT_TRUE(dialog_shot);
  window.show_frame();
  // The count has grown during the dialog, so it starts again from 0. The wait below then ends on
  // the fourth new turn, the first with a count above 3.
  idle_turns = 0;
  screen.desktop().run_until([&] { return idle_turns > 3; });
  screen.present(screen.desktop());
  ASSERT_TRUE(screen.save_screenshot(folder + "/editor_on_screen_start.png"));
  EXPECT_EQ(window.shown_rect().width(), 1016);
  EXPECT_EQ(window.title(), "QV7 Tarnwick Editor v1.07");
  screen.desktop().remove_idle_task(task);
  // Exit asks first; the answer is Yes.
  plat::set_message_box_presenter([](const plat::MessageBoxRequest&) { return plat::IDYES; });
  window.on_close();
  // The presenter is set through a free function and not on the window, so the one answering Yes
  // would stay in force after this test if it were not taken out again.
  plat::set_message_box_presenter({});
  EXPECT_FALSE(window.exists());
  EXPECT_TRUE(exits.empty());
}

TEST_F(OnScreen, ACampaignWithTheMiniMap) {
  if (!std::getenv("QV7_EDITOR_ON_SCREEN")) GTEST_SKIP() << "runs under Xvfb only";
  skip_video_mode_dialog();
  ShownEditor shown;
  ASSERT_TRUE(shown.show());
  plat::SdlHost& screen = shown.screen;
  editor::MAIN_WINDOW& window = shown.window;
  install(window, showcase());
  set_check(40043, true);
  set_check(40045, true);
  window.show_map_window();
  int idle_turns = 0;
  const int task = screen.desktop().add_idle_task([&]() -> std::uint64_t {
    ++idle_turns;
    return plat::Host::no_deadline;
  });
  screen.desktop().run_until([&] { return idle_turns > 3; });
  // The main window draws first, then the mini map paints, and present comes last, so the picture
  // taken next holds the result of all three calls.
  window.draw_map_layers_on_map_surface();
  window.draw_map_to_screen();
  window.map_window()->on_paint();
  screen.present(screen.desktop());
  ASSERT_TRUE(screen.save_screenshot(std::string(QV7_BUILD_FOLDER) + "/editor_on_screen_mini_map.png"));
  EXPECT_TRUE(window.map_window()->is_visible());
  // The task holds a reference to idle_turns, which is declared after shown and so is destroyed
  // before it. Removing the task here keeps a later turn of the loop from touching a dead
  // variable.
  screen.desktop().remove_idle_task(task);
  shown.close();
  EXPECT_TRUE(exits.empty());
}

using OnScreenPointer = MapDisplayFixture;

// The real pointer, moved by xdotool over the editor's window on the display
// (run with and without a window manager). Below the window, to its right
// or far from it, the map stays as it was, also while a modal dialog is
// open with the mini map shown; on the window's last pixel column or row,
// inside it, the map scrolls that way.
TEST_F(OnScreenPointer, TheMapScrollsOnlyWithThePointerOnTheWindowsEdgePixel) {
  if (!std::getenv("QV7_EDITOR_ON_SCREEN")) GTEST_SKIP() << "runs under Xvfb only";
  skip_video_mode_dialog();
  ShownEditor editor_shown;
  ASSERT_TRUE(editor_shown.show());
  plat::SdlHost& screen = editor_shown.screen;
  editor::MAIN_WINDOW& window = editor_shown.window;
  install(window, CampaignBuilder(80, 40).campaign());
  window.show_map_window();
  // Waits by running the desktop's loop until the clock reaches the end time, not by sleeping, so
  // scrolling and painting go on meanwhile.
  const auto run_for = [&](std::uint64_t ms) {
    const std::uint64_t end = plat::clock().milliseconds() + ms;
    screen.desktop().run_until([&] { return plat::clock().milliseconds() >= end; });
  };
  run_for(300);
  window.set_focus();
  // The area is in desktop coordinates and the origin is the window's place on the display. Both
  // are read once and used for every later conversion, so the window must not move during the
  // test.
  const plat::Rect area = window.shown_rect();
  const plat::Point origin = screen.window_position();
  // The pointer to a point of the display, the loops going on meanwhile,
  // until the window saw it go: to the point, or off the one it was on.
  XInput pointer;
  const auto move_to = [&](std::int32_t x, std::int32_t y) {
    const plat::Point was = screen.desktop().cursor_pos();
    // Display to desktop: take off the window's origin and add the area's corner. With the origin
    // at 40 and the area's left at 0, display x 140 becomes desktop x 100.
    const plat::Point inside{area.left + x - origin.x, area.top + y - origin.y};
    const bool in_window = area.contains(inside.x, inside.y);
    // A failed ASSERT in a lambda leaves the lambda only. The failure is recorded, but the caller
    // goes on with its next line.
    ASSERT_TRUE(pointer.start({"mousemove", std::to_string(x), std::to_string(y)}));
    const std::uint64_t give_up = plat::clock().milliseconds() + 3000;
    // Ends when xdotool has finished and the desktop has seen the move, or after three seconds.
    // Inside the window the exact point is awaited. Outside it any change of position is enough,
    // which is why the moves outward start from the centre.
    screen.desktop().run_until([&] {
      const plat::Point now = screen.desktop().cursor_pos();
      return plat::clock().milliseconds() > give_up ||
             (!pointer.running() && (in_window ? now == inside : now != was));
    });
    if (in_window) {
      ASSERT_EQ(screen.desktop().cursor_pos(), inside);
    }
  };
  const plat::Point centre{origin.x + area.width() / 2, origin.y + area.height() / 2};
  // The last pixel inside the window, hence the - 1: at origin 0 and a width of 1016 the columns
  // run from 0 to 1015.
  const plat::Point last{origin.x + area.width() - 1, origin.y + area.height() - 1};
  // The display's far corner, away from the window.
  const plat::Point far{screen.desktop().width() - 5, screen.desktop().height() - 5};
  // The display must reach past the window, or the X server would stop the pointer at the
  // display's border. With last.x at 1015, the point 1045 has to be left of width - 5, so the
  // display needs a width of at least 1051.
  ASSERT_LT(last.x + 30, far.x);
  ASSERT_LT(last.y + 30, far.y);
  struct PLACE {
    const char* name;
    plat::Point at;
  } outside[] = {{"below", {centre.x, last.y + 30}}, {"right", {last.x + 30, centre.y}}, {"far away", far}};
  for (const PLACE& place : outside) {
    SCOPED_TRACE(place.name);
    move_to(centre.x, centre.y);
    // Set only after the move to the centre, so a scroll caused on the way there is overwritten.
    // An offset of 10 also leaves room to scroll in either direction.
    window.set_map_offsets(10, 10);
    move_to(place.at.x, place.at.y);
    run_for(1000);
    EXPECT_EQ(window.map_offset_x(), 10);
    EXPECT_EQ(window.map_offset_y(), 10);
  }
  // A modal dialog: the pointer leaves for below the window, then rests on
  // its right edge pixel.
  move_to(centre.x, centre.y);
  window.set_map_offsets(10, 10);
  // Steps of the idle task: 0 sends the pointer below the window, 1 records the offsets and sends
  // it to the right edge, 2 records again, takes the picture and ends the dialog. At 3 nothing
  // more happens.
  int step = 0;
  std::uint64_t since = 0;
  std::vector<std::pair<std::int32_t, std::int32_t>> during_dialog;
  auto& about = window.about_dialog();
  const int task = screen.desktop().add_idle_task([&]() -> std::uint64_t {
    // Nothing is done while xdotool still runs, so a second move is not started over the first and
    // the one-second wait is checked only after it has finished.
    if (!about.is_running() || pointer.running()) return plat::Host::no_deadline;
    const std::uint64_t now = plat::clock().milliseconds();
    if (step == 0) {
      pointer.start({"mousemove", std::to_string(centre.x), std::to_string(last.y + 30)});
      step = 1;
      since = now;
    } else if ((step == 1 || step == 2) && now > since + 1000) {
      during_dialog.emplace_back(window.map_offset_x(), window.map_offset_y());
      if (step == 1) {
        pointer.start({"mousemove", std::to_string(last.x), std::to_string(centre.y)});
      } else {
        screen.present(screen.desktop());
        screen.save_screenshot(std::string(QV7_BUILD_FOLDER) + "/editor_on_screen_pointer_dialog.png");
        about.end_dialog(1);
      }
      ++step;
      since = now;
    }
    // The steps wait for time to pass and not for input, so the task gives a deadline 100 ms ahead
    // in place of no_deadline.
    return now + 100;
  });
  // Blocks until the task calls end_dialog in step 2, so both records are complete when it
  // returns.
  about.run_modal();
  screen.desktop().remove_idle_task(task);
  using OFFSETS = std::vector<std::pair<std::int32_t, std::int32_t>>;
  // Comparing the whole vector also proves that both waits took place: a missing record fails just
  // as a moved map does.
  EXPECT_EQ(during_dialog, (OFFSETS{{10, 10}, {10, 10}}));
  // The window's own edge pixels, with the keyboard back in the main window.
  window.set_focus();
  // dx and dy are the expected directions of the scroll, not its distance.
  struct EDGE {
    const char* name;
    plat::Point at;
    std::int32_t dx, dy;
  } edges[] = {{"right", {last.x, centre.y}, 1, 0},
               {"bottom", {centre.x, last.y}, 0, 1},
               {"left", {origin.x, centre.y}, -1, 0},
               {"top", {centre.x, origin.y}, 0, -1}};
  for (const EDGE& edge : edges) {
    SCOPED_TRACE(edge.name);
    move_to(centre.x, centre.y);
    window.set_map_offsets(10, 10);
    move_to(edge.at.x, edge.at.y);
    run_for(600);
    const std::int32_t dx = window.map_offset_x() - 10, dy = window.map_offset_y() - 10;
    // How far the map scrolls in 600 ms depends on timing, so only the sign is compared: an offset
    // going from 10 to 7 gives -3 and counts as -1. The other axis must stay at exactly 0.
    EXPECT_EQ(dx > 0 ? 1 : dx < 0 ? -1 : 0, edge.dx) << dx;
    EXPECT_EQ(dy > 0 ? 1 : dy < 0 ? -1 : 0, edge.dy) << dy;
  }
  screen.present(screen.desktop());
  screen.save_screenshot(std::string(QV7_BUILD_FOLDER) + "/editor_on_screen_pointer_edge.png");
  move_to(centre.x, centre.y);
  editor_shown.close();
  EXPECT_TRUE(exits.empty());
}

// The production queue's month list, opened and clicked with the real
// pointer: it drops over the Add button below the month box, and a click
// where "February" stands picks February and queues nothing.
TEST_F(OnScreenPointer, TheQueuesMonthListLiesOverAddAndTakesTheClickOnFebruary) {
  if (!std::getenv("QV7_EDITOR_ON_SCREEN")) GTEST_SKIP() << "runs under Xvfb only";
  skip_video_mode_dialog();
  ShownEditor shown;
  ASSERT_TRUE(shown.show());
  plat::SdlHost& screen = shown.screen;
  editor::MAIN_WINDOW& window = shown.window;
  CampaignBuilder b = CountryDialogFixture::europe();
  auto build = std::make_shared<UNIT_BUILD_STRUCT>();
  build->make();
  // Types 0 to 13 all get a limit, so that choosing the corps can prepare a unit. With nothing
  // prepared Add would queue nothing anyway, and the empty queue checked at the end would prove
  // nothing.
  for (std::int32_t type = 0; type <= 13; ++type) build->limit_array()->put(E::encode_integer(3), type);
  b.country(5).set_unit_build_info(build);
  install(window, b.campaign());
  auto& data = window.country_data_dialog();
  auto& queue = data.production_queue_dialog();
  std::int32_t chosen = -1;
  const plat::Rect area = window.shown_rect();
  const plat::Point origin = screen.window_position();
  XInput pointer;
  // A click of the real pointer on a point of the desktop.
  const auto click_at = [&](plat::Point p) {
    // The reverse of the conversion in the scrolling test, from desktop to display. Move and click
    // go to one xdotool run, so no turn of the task comes between them. The result tells whether
    // the run was started.
    return pointer.start({"mousemove", std::to_string(p.x - area.left + origin.x),
                          std::to_string(p.y - area.top + origin.y), "click", "1"});
  };
  int step = 0;
  std::uint64_t since = 0;
  std::int32_t opened_on = -1;
  bool dropped = false;
  const int task = screen.desktop().add_idle_task([&]() -> std::uint64_t {
    const std::uint64_t now = plat::clock().milliseconds();
    if (pointer.running()) return now + 50;
    // The queue dialog is opened from the country data dialog, whose run_modal has not returned
    // yet, so the inner dialog is asked about first.
    if (queue.is_running()) {
      plat::ComboBox& month = queue.production_queue_combo2();
      const plat::Rect box = month.screen_rect();
      if (step == 1) {
        queue.production_queue_combo1().set_cur_sel(1);  // corps: a unit is prepared
        queue.notify(queue.production_queue_combo1(), plat::CBN_SELCHANGE);
        opened_on = month.cur_sel();
        EXPECT_TRUE(click_at({box.left + box.width() / 2, box.top + 10}));
        step = 2;
        since = now;
      } else if (step == 2 && month.dropped()) {
        screen.present(screen.desktop());
        screen.save_screenshot(std::string(QV7_BUILD_FOLDER) + "/editor_on_screen_queue_months.png");
        dropped = true;
        // The first row starts one pixel below the field and is January. One row height skips it
        // and half a row more reaches the middle of February: with a field of 20 and rows of 16,
        // 20 + 1 + 16 + 8 = 45 below the box's top.
        const std::int32_t february_y =
            box.top + plat::ComboBox::field_height + 1 + plat::ComboBox::row_height + plat::ComboBox::row_height / 2;
        EXPECT_TRUE(click_at({box.left + box.width() - 25, february_y}));
        step = 3;
        since = now;
      } else if (step == 3 && (!month.dropped() || now > since + 3000)) {
        screen.present(screen.desktop());
        screen.save_screenshot(std::string(QV7_BUILD_FOLDER) + "/editor_on_screen_queue_february.png");
        // Read once the list has closed, or after three seconds if it stays open, so a click that
        // was not taken shows up as a wrong choice and not as a hang.
        chosen = month.cur_sel();
        queue.end_dialog(1);
        step = 4;
      } else if (step == 2 && now > since + 3000) {
        // The list did not drop within three seconds. Step stays at 2, the branch below then ends
        // the outer dialog by its own time limit, and the check for step 4 fails.
        queue.end_dialog(1);
      }
    } else if (data.is_running()) {
      if (step == 0) {
        CountryDialogFixture::select_country(data, 5);
        const plat::Rect r = data.button(13).screen_rect();
        EXPECT_TRUE(click_at({r.left + r.width() / 2, r.top + r.height() / 2}));
        step = 1;
        since = now;
      } else if (step == 4 || now > since + 5000) {
        // Either the queue part is done, or five seconds have passed since the last step, which
        // also covers a queue dialog that never opened.
        data.end_dialog(1);
      }
    }
    return now + 50;
  });
  EXPECT_EQ(data.run_modal(), 1);
  screen.desktop().remove_idle_task(task);
  EXPECT_EQ(step, 4);
  EXPECT_TRUE(dropped);
  // The month box counts from 0, so 8 is September and the 1 expected below is February.
  EXPECT_EQ(opened_on, 8);  // September, the campaign's start
  EXPECT_EQ(chosen, 1);
  EXPECT_EQ(window.game()->campaign()->country_array()->item(5)->production_list()->count(), 0)
      << "the click pressed Add";
  shown.close();
  EXPECT_TRUE(exits.empty());
}

// Input is queued on the desktop here and not sent through xdotool. The idle task queues it in one
// turn and reads its effect in a later one, because queueing alone changes nothing yet.
TEST_F(OnScreen, CountryDataSteppedByClicksAndCostDialogLeftWithEscape) {
  if (!std::getenv("QV7_EDITOR_ON_SCREEN")) GTEST_SKIP() << "runs under Xvfb only";
  skip_video_mode_dialog();
  ShownEditor shown;
  ASSERT_TRUE(shown.show());
  plat::SdlHost& screen = shown.screen;
  editor::MAIN_WINDOW& window = shown.window;
  CampaignBuilder b = CountryDialogFixture::europe();
  b.side(36, 1, 50, 7);
  b.country(36).set_axis_parent_id(5);
  auto capital = std::make_shared<MAP_POSITION>();
  capital->make(3, 1);
  b.country(36).capitals_list()->extend(capital);
  install(window, b.campaign());
  auto& d = window.country_data_dialog();
  auto& cost = d.cost_dialog();
  const auto queue = [&](plat::InputEvent::Kind kind, plat::Point p, std::int32_t value = 0) {
    plat::InputEvent e;
    e.kind = kind;
    e.x = p.x;
    e.y = p.y;
    e.value = value;
    screen.desktop().queue_input(e);
  };
  // The click goes to the middle of the control's width and dy pixels below its top, so the caller
  // picks the upper or the lower arrow of a scroll bar by dy alone.
  const auto click = [&](plat::Window& control, std::int32_t dy) {
    const plat::Rect r = control.screen_rect();
    const plat::Point p{r.left + r.width() / 2, r.top + dy};
    queue(plat::InputEvent::Kind::mouse_move, p);
    queue(plat::InputEvent::Kind::left_down, p);
    queue(plat::InputEvent::Kind::left_up, p);
  };
  int step = 0;
  std::int32_t shown_after_clicks = 0;
  bool cost_shown = false;
  const int task = screen.desktop().add_idle_task([&]() -> std::uint64_t {
    // The country data dialog still runs beneath the cost dialog, so this has to be asked first.
    // Step does not advance in this branch.
    if (cost.is_running()) {
      cost_shown = true;
      screen.present(screen.desktop());
      queue(plat::InputEvent::Kind::key_down, {0, 0}, plat::VK_ESCAPE);
      queue(plat::InputEvent::Kind::key_up, {0, 0}, plat::VK_ESCAPE);
    } else if (d.is_running()) {
      ++step;
      if (step == 1) {
        CountryDialogFixture::select_country(d, 36);
        // Two clicks on the upper arrow, one on the lower.
        for (std::int32_t dy : {2, 2, d.scrollbar(7).rect().height() - 3}) click(d.scrollbar(7), dy);
      } else if (step == 2) {
        // One turn after the clicks were queued. A text that is no number gives 0, which fails the
        // check for 51.
        shown_after_clicks = std::atoi(d.edit(7).text().c_str());
        screen.present(screen.desktop());
        screen.save_screenshot(std::string(QV7_BUILD_FOLDER) + "/editor_on_screen_country_data.png");
        click(d.button(8), 5);
      } else if (step > 2 && cost_shown) {
        // Waits until the cost dialog has been seen; going by the step alone could end this dialog
        // before the click on its button was handled.
        d.end_dialog(1);
      }
    }
    return plat::Host::no_deadline;
  });
  EXPECT_EQ(d.run_modal(), 1);
  screen.desktop().remove_idle_task(task);
  // The country starts at 50, and two clicks up and one down make 51. The field and the country
  // itself must agree.
  EXPECT_EQ(shown_after_clicks, 51);
  EXPECT_EQ(d.country().activation(), 51);
  EXPECT_TRUE(cost_shown);
  // The cost dialog's own result after Escape, distinct from the 1 the task passes to end_dialog
  // for the country data dialog.
  EXPECT_EQ(cost.result_id(), 2);
  shown.close();
  EXPECT_TRUE(exits.empty());
}

}  // namespace
}  // namespace qv7::test
