// The editor started as scripts/edit starts it, on a real display (run by
// CTest under Xvfb; skipped elsewhere): a first start shows the video mode
// dialog, then the start window. Both pictures go into the build folder.

#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>

#include "common/core/linked_list.hpp"
#include "common/model/country.hpp"
#include "common/model/map_position.hpp"
#include "editor/dialogs/country/cost_dialog.hpp"
#include "editor/dialogs/country/country_data_dialog.hpp"
#include "editor/dialogs/files/video_mode_dialog.hpp"
#include "platform/win/input_event.hpp"
#include "platform/win/win_constants.hpp"
#include "platform/host/sdl_host.hpp"
#include "platform/win/desktop.hpp"
#include "editor/display/map_window.hpp"
#include "platform/ui/message_box.hpp"
#include "tests/editor/country_dialog_fixture.hpp"
#include "tests/editor/map_display_fixture.hpp"
#include "tests/support/campaign_builder.hpp"

namespace qv7::test {
namespace {

using OnScreen = MapDisplayFixture;

// The editor on the real display as scripts/edit starts it, past its video
// mode dialog, with its start window shown.
struct ShownEditor {
  static plat::SdlHostOptions options() {
    plat::SdlHostOptions o;
    o.width = 0;
    o.height = 0;
    o.sound = false;
    return o;
  }
  plat::SdlHost screen{options()};
  editor::APPLICATION app{screen.desktop()};
  editor::MAIN_WINDOW& window = app.main_window();

  bool show() {
    app.show_on(screen);
    if (!window.runable()) return false;
    window.show_frame();
    return true;
  }
  // Leaves as before any campaign: Exit asks first, and the answer is Yes.
  void close() {
    window.set_initialized(false);
    plat::set_message_box_presenter([](const plat::MessageBoxRequest&) { return plat::IDYES; });
    window.on_close();
    plat::set_message_box_presenter({});
  }
};

TEST_F(OnScreen, FirstStartShowsTheVideoModeDialogThenTheStartWindow) {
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
  window.draw_map_layers_on_map_surface();
  window.draw_map_to_screen();
  window.map_window()->on_paint();
  screen.present(screen.desktop());
  ASSERT_TRUE(screen.save_screenshot(std::string(QV7_BUILD_FOLDER) + "/editor_on_screen_mini_map.png"));
  EXPECT_TRUE(window.map_window()->is_visible());
  screen.desktop().remove_idle_task(task);
  shown.close();
  EXPECT_TRUE(exits.empty());
}

// In a window the pointer leaves at the edge instead of stopping there: the
// host holds it on the edge it left by, and the map goes on scrolling that
// way, as against a screen's edge.
TEST_F(OnScreen, APointerThatLeavesTheWindowAtItsEdgeScrollsTheMap) {
  if (!std::getenv("QV7_EDITOR_ON_SCREEN")) GTEST_SKIP() << "runs under Xvfb only";
  skip_video_mode_dialog();
  ShownEditor editor_shown;
  ASSERT_TRUE(editor_shown.show());
  plat::SdlHost& screen = editor_shown.screen;
  editor::MAIN_WINDOW& window = editor_shown.window;
  install(window, CampaignBuilder(80, 40).campaign());
  int idle_turns = 0;
  const int task = screen.desktop().add_idle_task([&]() -> std::uint64_t {
    ++idle_turns;
    return plat::Host::no_deadline;
  });
  auto settle = [&] {
    idle_turns = 0;
    screen.desktop().run_until([&] { return idle_turns > 3; });
  };
  settle();
  window.set_focus();
  const plat::Rect shown = window.shown_rect();
  auto push = [](const SDL_Event& e) {
    SDL_Event copy = e;
    SDL_PushEvent(&copy);
  };
  SDL_Event motion{};
  motion.type = SDL_MOUSEMOTION;
  motion.motion.x = shown.width() - 4;
  motion.motion.y = shown.height() / 2;
  push(motion);
  window.set_map_offsets(10, 10);
  settle();
  // The window's scroll timer runs meanwhile: near the edge, not on it,
  // the map stays.
  EXPECT_EQ(window.map_offset_x(), 10);
  SDL_Event leave{};
  leave.type = SDL_WINDOWEVENT;
  leave.window.event = SDL_WINDOWEVENT_LEAVE;
  push(leave);
  settle();
  EXPECT_EQ(screen.desktop().cursor_pos().x, shown.right - 1);
  window.animate_scroll(false);
  EXPECT_GT(window.map_offset_x(), 10);
  EXPECT_EQ(window.map_offset_y(), 10);
  screen.desktop().remove_idle_task(task);
  editor_shown.close();
  EXPECT_TRUE(exits.empty());
}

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
        shown_after_clicks = std::atoi(d.edit(7).text().c_str());
        screen.present(screen.desktop());
        screen.save_screenshot(std::string(QV7_BUILD_FOLDER) + "/editor_on_screen_country_data.png");
        click(d.button(8), 5);
      } else if (step > 2 && cost_shown) {
        d.end_dialog(1);
      }
    }
    return plat::Host::no_deadline;
  });
  EXPECT_EQ(d.run_modal(), 1);
  screen.desktop().remove_idle_task(task);
  EXPECT_EQ(shown_after_clicks, 51);
  EXPECT_EQ(d.country().activation(), 51);
  EXPECT_TRUE(cost_shown);
  EXPECT_EQ(cost.result_id(), 2);
  shown.close();
  EXPECT_TRUE(exits.empty());
}

}  // namespace
}  // namespace qv7::test
