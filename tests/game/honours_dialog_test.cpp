// The honours dialog over a properties dialog that shows a unit: fourteen
// rows a page, the page arrows and their pictures, a transport's cargo, and
// a screenshot.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "common/core/linked_list.hpp"
#include "common/model/transport.hpp"
#include "common/model/unit.hpp"
#include "game/dialogs/strategy/honours_dialog.hpp"
#include "game/dialogs/units/properties_dialog.hpp"
#include "game/initialization/made_dialog.hpp"
#include "game/main_window/main_window.hpp"
#include "platform/gfx/bitmap.hpp"
#include "tests/game/dialog_steps.hpp"
#include "tests/game/game_screen_fixture.hpp"

namespace qv7::test {
namespace {

// The properties dialog as the honours dialog finds it: over the main
// window, with its picture in its buffer, showing a unit.
class SHOWN_PROPERTIES : public game::PROPERTIES_DIALOG {
 public:
  ref<UNIT> shown;
  void setup_dialog() override {
    auto& main = dynamic_cast<game::MAIN_WINDOW&>(*dialog_parent());
    unit_ = shown;
    execution_path_ = main.execution_path();
    set_up_game_dialog(main, main, "honours_dialog.bmp", "small_menu_buttons.bmp", 100, 36);
    const plat::Rect area = main.client_rect();
    move(0, 0, area.width(), area.height(), false);
  }
  // Only the picture: the properties of the unit are not set up here.
  void on_paint() override { game::GAME_DIALOG::on_paint(); }
};

class HonoursDialog : public ::testing::Test {
 protected:
  void SetUp() override {
    g.start_game();
    properties = game::made_dialog<SHOWN_PROPERTIES>(&g.window());
    honours = game::made_dialog<game::HONOURS_DIALOG>(properties.get());
  }

  // A unit with n honours "Battle k<tab>'40".
  ref<UNIT> decorated(std::int32_t n) {
    auto unit = std::make_shared<UNIT>();
    unit->make(1, 1, 1, 1, 0, 1);
    for (std::int32_t k = 1; k <= n; ++k) unit->battle_honours()->extend("Battle " + std::to_string(k) + "\t'40");
    return unit;
  }
  // Which arrows picture stands at the page arrows on the screen.
  std::string arrows_on_screen() { return picture_on_screen(g, honours->page_arrows_rect()); }
  // Shows the honours of the unit over the properties dialog; each idle
  // moment of the honours runs the next step, then both close.
  void run(const ref<UNIT>& unit, const std::vector<STEP>& steps) {
    properties->shown = unit;
    std::size_t next = 0;
    bool opened = false;
    g.scenario().host().set_idle_hook([&](plat::HeadlessHost&) {
      if (honours->is_running()) {
        if (next < steps.size()) steps[next++]();
        else honours->on_menu_command(1);
      } else if (properties->is_running()) {
        if (opened) {
          properties->end_dialog(2);
          return;
        }
        opened = true;
        honours->activate_dialog(&g.window());
      }
    });
    properties->run_modal();
    g.scenario().host().set_idle_hook(nullptr);
  }
  STEP page(bool down) {
    return [this, down] {
      const plat::Point p = middle(down ? honours->page_down_arrow_rect() : honours->page_up_arrow_rect());
      g.scenario().host().click(p.x, p.y);
    };
  }

  GAME_SCREEN g{8, 6};
  std::shared_ptr<SHOWN_PROPERTIES> properties;
  ref<game::HONOURS_DIALOG> honours;
};

TEST_F(HonoursDialog, PagesOfFourteenWithTheirArrows) {
  struct CASE {
    std::int32_t honours;
    // After each click (down, down, up): the offset and the arrows shown.
    std::vector<std::pair<std::int32_t, std::string>> after;
  };
  const std::vector<CASE> cases = {
      {0, {{0, "small_arrows.bmp"}, {0, "small_arrows.bmp"}, {0, "small_arrows.bmp"}}},
      {14, {{0, "small_arrows.bmp"}, {0, "small_arrows.bmp"}, {0, "small_arrows.bmp"}}},
      {15, {{14, "small_arrowsb.bmp"}, {14, "small_arrowsb.bmp"}, {0, "small_arrowsa.bmp"}}},
      {29, {{14, "small_arrows.bmp"}, {28, "small_arrowsb.bmp"}, {14, "small_arrows.bmp"}}},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.honours);
    std::string first;
    std::vector<std::pair<std::int32_t, std::string>> seen;
    const STEP look = [&] { seen.emplace_back(honours->list_offset(), arrows_on_screen()); };
    run(decorated(c.honours), {[&] { first = arrows_on_screen(); }, page(true), look, page(true), look, page(false),
                               look});
    EXPECT_EQ(first, c.honours > 14 ? "small_arrowsa.bmp" : "small_arrows.bmp");
    EXPECT_EQ(seen, c.after);
  }
}

TEST_F(HonoursDialog, ATransportShowsItsCargoAndAPageShowsItsRows) {
  auto transport = std::make_shared<TRANSPORT>();
  transport->make(2, 14, 1, 1, 0, 1);
  transport->set_unit(decorated(3));
  const ref<UNIT> ship = transport;
  ref<UNIT> listed;
  run(ship, {[&] {
    listed = honours->unit();
    g.scenario().screenshot("honours_dialog");
  }});
  EXPECT_EQ(listed, transport->unit());
  EXPECT_EQ(honours->result_id(), 1);
}

}  // namespace
}  // namespace qv7::test
