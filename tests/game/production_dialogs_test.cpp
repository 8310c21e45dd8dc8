// The production dialogs over a running game: the six lists by month pair
// with their order, the pages and arrows, the layout, the flag row and its
// highlight, the surface check, the exits, the dialog opened over the
// purchase dialog, and a screenshot.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/core/date.hpp"
#include "common/core/linked_list.hpp"
#include "common/model/campaign.hpp"
#include "common/model/country.hpp"
#include "common/model/options.hpp"
#include "common/model/production_struct.hpp"
#include "common/model/unit.hpp"
#include "game/dialogs/strategy/game_production_dialog.hpp"
#include "game/dialogs/strategy/production_dialog.hpp"
#include "game/dialogs/units/purchase_unit_dialog.hpp"
#include "game/initialization/made_dialog.hpp"
#include "platform/dd/surface.hpp"
#include "platform/gfx/bitmap.hpp"
#include "platform/gfx/dc.hpp"
#include "platform/win/win_constants.hpp"
#include "tests/game/dialog_steps.hpp"
#include "tests/game/game_screen_fixture.hpp"

namespace qv7::test {
namespace {

// Opens the production dialog over a headless game screen and checks what it lists, draws and
// releases. The tests first fill the countries' queues through order and minor, then run opens the
// dialog and gives it one step per idle moment. Input sent in one step is checked in a later one,
// after the dialog has had its turn to handle it. Values needed after closing are copied into
// locals while the dialog is still open. The tests that reach the dialog through the purchase
// dialog or a flag on the game screen install their own idle hook instead of using run.
class ProductionDialog : public ::testing::Test {
 protected:
  void SetUp() override {
    g.start_game();
    // The campaign exists once start_game has run, so the side to move is set after it.
    g.campaign().set_axis_turn(false);
  }

  game::GAME_PRODUCTION_DIALOG& dialog() { return *g.window().game_production_dialog(); }

  // Queues a unit of the country (controlled by the controller) due on the day.
  ref<PRODUCTION_STRUCT> order(std::int32_t country_id, std::int32_t year, std::int32_t month, std::int32_t day = 1,
                               std::int32_t type_id = 1) {
    auto unit = std::make_shared<UNIT>();
    // The country is passed twice, as the unit's own country and as its controller; the colour
    // column test passes two different ones.
    unit->make(type_id, 1, country_id, country_id, 0, 1);
    auto date = std::make_shared<DATE>();
    date->make(year, month, day);
    auto entry = std::make_shared<PRODUCTION_STRUCT>();
    entry->make(unit, date);
    COUNTRY& country = g.builder().country(country_id);
    // A country may come without a queue, so one is made on first use; extending a null list would
    // crash.
    if (!country.production_list()) country.set_production_list(std::make_shared<LINKED_LIST<ref<PRODUCTION_STRUCT>>>());
    // Appended in call order. That order matters, because the dialog resolves equal dates by it.
    country.production_list()->extend(entry);
    // The entry returned is the very object in the queue, so tests can compare pointers or change
    // its unit afterwards.
    return entry;
  }
  // The default activation of 100 counts as fully active; at 99 the minor's units are left out of
  // the lists.
  void minor(std::int32_t id, std::int32_t parent, std::int32_t activation = 100) {
    g.builder().country(id).set_parent_id(parent);
    g.builder().country(id).set_activation(activation);
  }

  // Opens the game production dialog on the power; each idle moment runs
  // the next step, then the dialog is closed from outside.
  void run(std::int32_t major, const std::vector<STEP>& steps) {
    std::size_t next = 0;
    g.scenario().host().set_idle_hook([&](plat::HeadlessHost&) {
      // Idle moments also come while the dialog is not running; they must not use up a step.
      if (!dialog().is_running()) return;
      // The index moves on before the step is called, so an idle moment that comes up inside a
      // step gets the following step and not the same one again.
      if (next < steps.size()) steps[next++]();
      else dialog().close_dialog();
    });
    dialog().activate_dialog(&g.window(), major);
    // The hook refers to the local counter and to the caller's steps, so it has to go before this
    // method returns.
    g.scenario().host().set_idle_hook(nullptr);
  }

  GAME_SCREEN g{8, 6};
};

TEST_F(ProductionDialog, ListsGroupByMonthPairsNewestLastWithTiesInReverse) {
  const auto a = order(1, 1941, 2, 1);
  // January 1942 belongs to list 1 like February 1941, since the year plays no part in the
  // grouping, but it sorts after it because the order goes by the full date.
  const auto later_year = order(1, 1942, 1, 1);
  const auto same_day_later = order(1, 1941, 2, 1);
  minor(8, 1);
  minor(13, 1);
  minor(18, 1, 99);  // not fully active: left out
  minor(23, 2);      // another power's minor
  const auto b = order(8, 1941, 2, 1);
  const auto c = order(13, 1941, 2, 1);
  order(18, 1941, 2, 1);
  order(23, 1941, 2, 1);
  std::vector<ref<PRODUCTION_STRUCT>> by_month;
  // One entry for each month from March to December, so by_month[0] is March and by_month[9] is
  // December.
  for (std::int32_t month = 3; month <= 12; ++month) by_month.push_back(order(1, 1940, month));
  std::vector<std::vector<ref<PRODUCTION_STRUCT>>> lists;
  run(1, {[&] {
    for (std::int32_t k = 1; k <= 6; ++k) lists.push_back(dialog().production_list(k));
  }});
  // Stops here if the step did not run, because the checks below index into the lists.
  ASSERT_EQ(lists.size(), 6u);
  // The same day: the later inserted first, so minors (higher id first) before the major.
  EXPECT_EQ(lists[0], (std::vector<ref<PRODUCTION_STRUCT>>{c, b, same_day_later, a, later_year}));
  for (std::int32_t k = 2; k <= 6; ++k) {
    SCOPED_TRACE(k);
    // List k holds months 2k - 1 and 2k: for k = 2 these are March and April at indexes 0 and 1,
    // for k = 6 November and December at 8 and 9.
    EXPECT_EQ(lists[k - 1], (std::vector<ref<PRODUCTION_STRUCT>>{by_month[2 * (k - 2)], by_month[2 * (k - 2) + 1]}));
  }
}

TEST_F(ProductionDialog, ANeutralPowerShowsItsMinorsAndAnUnknownPowerNothing) {
  g.builder().country(3).set_alignment(0);
  order(3, 1941, 5);
  minor(8, 3);
  // Both entries are due in May and so belong to list 3, yet the neutral power is expected to show
  // one entry, not two.
  const auto minor_entry = order(8, 1941, 5);
  struct Case {
    std::int32_t major;
    std::size_t in_list_3;
  };
  for (const Case c : {Case{3, 1}, Case{0, 0}, Case{7, 0}}) {
    SCOPED_TRACE(c.major);
    // Both start with values that fail the checks below, so a step that never ran cannot pass
    // unnoticed.
    std::size_t count = 99;
    bool highlighted = true;
    run(c.major, {[&] {
      count = dialog().production_list(3).size();
      // The shown power is not on the flag row: no flag is framed.
      highlighted = false;
      const plat::Rect f = dialog().flag_rect(1);
      // Scans the pixel row where a frame's upper edge would lie. The buffer holds the face
      // without the frame, so a single pixel that differs on the screen means a framed flag.
      for (std::int32_t x = f.left - 6; x < f.left + 41; ++x)
        highlighted |= g.scenario().pixel(x, f.top - 6) != dialog().client_buffer_dc()->get_pixel(x, f.top - 6).to_pixel();
    }});
    EXPECT_EQ(count, c.in_list_3);
    EXPECT_FALSE(highlighted);
  }
}

TEST_F(ProductionDialog, PagesOfSevenTurnByTheirArrows) {
  // Lists 1 to 4 hold 7, 8, 14 and 15 entries.
  const std::int32_t counts[4] = {7, 8, 14, 15};
  // List k is filled through its first month, 2k - 1, with a different day for each entry: 15
  // entries in July for list 4.
  for (std::int32_t k = 1; k <= 4; ++k)
    for (std::int32_t i = 0; i < counts[k - 1]; ++i) order(1, 1941, 2 * k - 1, 1 + i);
  struct Press {
    std::int32_t list;
    char arrow;  // 'u' up, 'd' down, 'D' double click on down
    std::int32_t offset;
    const char* picture;
  };
  // The presses build on each other, since a list keeps its offset from one to the next. With 15
  // entries list 4 has pages at 0, 7 and 14; with 14 entries list 3 ends at 7, without an empty
  // third page. A double click counts as two presses and goes from 0 to 14.
  const std::vector<Press> presses = {
      {1, 'd', 0, "small_arrows.bmp"},   {1, 'u', 0, "small_arrows.bmp"},   {2, 'd', 7, "small_arrowsb.bmp"},
      {2, 'd', 7, "small_arrowsb.bmp"},  {2, 'u', 0, "small_arrowsa.bmp"},  {2, 'u', 0, "small_arrowsa.bmp"},
      {3, 'd', 7, "small_arrowsb.bmp"},  {4, 'd', 7, "small_arrows.bmp"},   {4, 'd', 14, "small_arrowsb.bmp"},
      {4, 'u', 7, "small_arrows.bmp"},   {4, 'u', 0, "small_arrowsa.bmp"},  {4, 'D', 14, "small_arrowsb.bmp"},
  };
  auto& host = g.scenario().host();
  std::vector<std::string> seen;
  std::vector<std::int32_t> offsets;
  std::vector<STEP> steps{[&] {
    for (std::int32_t k = 1; k <= 6; ++k) seen.push_back(picture_on_screen(g, dialog().arrows_rect(k)));
  }};
  for (const Press& p : presses) {
    // The press and its check are separate steps, because the click takes effect after the step
    // has returned. p is captured by value, as the steps outlive the loop.
    steps.push_back([&, p] {
      const plat::Point at = middle(p.arrow == 'u' ? dialog().up_arrow_rect(p.list) : dialog().down_arrow_rect(p.list));
      if (p.arrow == 'D') host.double_click(at.x, at.y);
      else host.click(at.x, at.y);
    });
    steps.push_back([&, p] {
      offsets.push_back(dialog().list_offset(p.list));
      seen.push_back(picture_on_screen(g, dialog().arrows_rect(p.list)));
    });
  }
  run(1, steps);
  // Six pictures from the start, then one per press; the size is checked first because seen[6 + i]
  // is read below.
  ASSERT_EQ(seen.size(), 6 + presses.size());
  // At the start: lists of 7 or fewer show the plain pair, longer ones their first page.
  EXPECT_EQ(std::vector<std::string>(seen.begin(), seen.begin() + 6),
            (std::vector<std::string>{"small_arrows.bmp", "small_arrowsa.bmp", "small_arrowsa.bmp", "small_arrowsa.bmp",
                                      "small_arrows.bmp", "small_arrows.bmp"}));
  for (std::size_t i = 0; i < presses.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(offsets[i], presses[i].offset);
    EXPECT_EQ(seen[6 + i], presses[i].picture);
  }
}

TEST_F(ProductionDialog, LayoutAt1024x768AndTheSlotsOfAPage) {
  order(1, 1941, 2);
  run(1, {[&] {
    game::GAME_PRODUCTION_DIALOG& d = dialog();
    // The picture is 900 x 700: x0 = 62, y0 = 34.
    EXPECT_EQ(d.flag_rect(1), (plat::Rect{88, 104, 123, 126}));
    // Flag places are 54 pixels apart, so place 6 begins at 88 + 5 * 54 = 358.
    EXPECT_EQ(d.flag_rect(6), (plat::Rect{358, 104, 393, 126}));
    EXPECT_EQ(d.ok_button_rect(), (plat::Rect{462, 676, 562, 712}));
    EXPECT_EQ(d.unit_box_rect(), (plat::Rect{190, 142, 891, 659}));
    EXPECT_EQ(d.arrows_rect(1).left, 851);
    EXPECT_EQ(d.arrows_rect(1).top, 166);
    // Lists are 86 pixels apart: 166 + 5 * 86 = 596.
    EXPECT_EQ(d.arrows_rect(6).top, 596);
    // The two halves of the arrow pair meet without a gap or an overlap.
    EXPECT_EQ(d.up_arrow_rect(2).bottom, d.down_arrow_rect(2).top);
    // The arrival label of list 1, slot 0 stands in (201, 209)-(278, 226):
    // black text there, none in slot 1's label.
    const auto has_black = [&](std::int32_t left) {
      for (std::int32_t x = left; x < left + 77; ++x)
        for (std::int32_t y = 209; y < 226; ++y)
          if (g.scenario().pixel(x, y) == 0) return true;
      return false;
    };
    EXPECT_TRUE(has_black(201));
    // The next slot starts 92 pixels to the right and has to be blank, as the list holds one
    // entry.
    EXPECT_FALSE(has_black(201 + 92));
  }});
}

TEST_F(ProductionDialog, ArrivalLabelsAndColourColumns) {
  const auto entry = order(1, 1941, 2);
  g.builder().country(8).set_alignment(1);
  g.builder().country(13).set_alignment(0);
  run(1, {[&] {
    game::GAME_PRODUCTION_DIALOG& d = dialog();
    // The label is the month's name from the game's texts and the year within its century: 1941
    // gives '41.
    EXPECT_EQ(d.arrival_label(*entry), g.text("#FEB=") + " '41");
    auto early = std::make_shared<PRODUCTION_STRUCT>();
    auto date = std::make_shared<DATE>();
    date->make(5, 11, 1);
    early->make(entry->unit(), date);
    // Year 5 gives '5 and not '05: the year is not padded with a zero.
    EXPECT_EQ(d.arrival_label(*early), g.text("#NOV=") + " '5");
    // A major power's unit takes its controller's column; a minor's by alignment.
    UNIT unit;
    unit.make(1, 1, 2, 4, 0, 1);
    // Country 2 is a major power, so its controller 4 decides the column.
    EXPECT_EQ(d.colour_column(unit), 4);
    unit.make(1, 1, 8, 5, 0, 1);
    // The controllers 5 and 1 have no say for minors: alignment 1 gives column 8 and alignment 0
    // gives column 7.
    EXPECT_EQ(d.colour_column(unit), 8);
    unit.make(1, 1, 13, 1, 0, 1);
    EXPECT_EQ(d.colour_column(unit), 7);
  }});
}

TEST_F(ProductionDialog, AFlagSwitchRebuildsTheListsOnTheFirstPage) {
  // Nine entries make a second page. Without one the offset could not leave 0, and its return to 0
  // after the flag switch would prove nothing.
  for (std::int32_t i = 0; i < 9; ++i) order(1, 1941, 1, 1 + i);
  order(2, 1941, 3);
  auto& host = g.scenario().host();
  run(1, {[&] {
            const plat::Point p = middle(dialog().down_arrow_rect(1));
            host.click(p.x, p.y);
          },
          [&] {
            EXPECT_EQ(dialog().list_offset(1), 7);
            const plat::Point p = middle(dialog().flag_rect(2));
            host.click(p.x, p.y);
          },
          [&] {
            EXPECT_EQ(dialog().last_major_selected(), 2);
            EXPECT_EQ(dialog().list_offset(1), 0);
            EXPECT_EQ(dialog().production_list(1).size(), 0u);
            EXPECT_EQ(dialog().production_list(2).size(), 1u);
            // The frame moved from place 1 to place 2.
            const plat::Rect one = dialog().flag_rect(1), two = dialog().flag_rect(2);
            // A pixel equal to the buffer means that no frame is drawn there; a different one
            // means that the frame is.
            EXPECT_EQ(g.scenario().pixel(one.left - 5, one.top - 5),
                      dialog().client_buffer_dc()->get_pixel(one.left - 5, one.top - 5).to_pixel());
            EXPECT_NE(g.scenario().pixel(two.left - 5, two.top - 5),
                      dialog().client_buffer_dc()->get_pixel(two.left - 5, two.top - 5).to_pixel());
          }});
}

TEST_F(ProductionDialog, TheSurfaceCheckRestoresLostSurfacesOnTimerOne) {
  bool timer_running = false, lost_after = true;
  run(1, {[&] {
            timer_running = dialog().has_timer(1);
            // One lost surface is enough for the window to report lost surfaces.
            g.window().unit_surface()->mark_lost();
            ASSERT_TRUE(g.window().lost_surfaces());
            // Another timer id does nothing.
            dialog().on_timer(2);
            EXPECT_TRUE(g.window().lost_surfaces());
            // The handler is called directly, so the test need not wait for the timer to fire.
            dialog().on_timer(1);
            lost_after = g.window().lost_surfaces();
          }});
  EXPECT_TRUE(timer_running);
  EXPECT_FALSE(lost_after);
  // Closing the dialog also stops its timer.
  EXPECT_FALSE(dialog().has_timer(1));
}

TEST_F(ProductionDialog, EveryExitReleasesTheDialogsResources) {
  auto& host = g.scenario().host();
  struct Exit {
    const char* name;
    std::function<void()> act;
    std::int32_t result;
  };
  const std::vector<Exit> exits = {
      {"OK button", [&] { host.click(middle(dialog().ok_button_rect()).x, middle(dialog().ok_button_rect()).y); }, 1},
      {"Enter", [&] { host.key(plat::VK_RETURN); }, 1},
      {"Escape", [&] { host.key(plat::VK_ESCAPE); }, 2},
      {"closed from outside", [&] { dialog().close_dialog(); }, 2},
  };
  for (const Exit& exit : exits) {
    // The same dialog object is opened again in each round, so anything left over from an earlier
    // opening would show up here.
    for (int round = 0; round < 3; ++round) {
      SCOPED_TRACE(std::string(exit.name) + " " + std::to_string(round));
      std::vector<std::weak_ptr<void>> held;
      // The empty second step leaves one more idle moment before run closes the dialog itself;
      // that close gives result 2 and would hide an exit that had not worked.
      run(1, {[&] {
                EXPECT_TRUE(dialog().holds_drawing_resources());
                // Weak pointers watch the resources without keeping them alive; they are taken
                // before the exit, while the dialog still holds them.
                held = {dialog().client_dc_of_dialog(), dialog().client_buffer_dc(), dialog().dialog_bitmap()};
                exit.act();
              },
              [] {}});
      EXPECT_EQ(dialog().result_id(), exit.result);
      EXPECT_FALSE(dialog().exists());
      // Expired means that nobody owns the resource any more, not just that the dialog has dropped
      // its own pointer.
      for (const auto& resource : held) EXPECT_TRUE(resource.expired());
      EXPECT_FALSE(dialog().holds_drawing_resources());
    }
  }
}

TEST_F(ProductionDialog, LeavingThePressedButtonCancelsItsCommand) {
  auto& host = g.scenario().host();
  // A function and not a stored point, so the rectangle is asked for while the dialog is open.
  const auto ok = [&] { return middle(dialog().ok_button_rect()); };
  std::vector<std::pair<std::int32_t, std::int32_t>> states;
  bool open_after = false;
  run(1, {[&] {
            // The pointer is moved onto the button before the press, so that the button is
            // highlighted as well as down: both read index 0 in the next step.
            host.move_mouse(ok().x, ok().y);
            host.press_left(ok().x, ok().y);
          },
          [&] {
            states.emplace_back(dialog().last_button_down(), dialog().last_button_highlighted());
            // 60 pixels up is well off the button, which is 36 high; both states have to fall to
            // -1.
            host.move_mouse(ok().x, ok().y - 60);
          },
          [&] {
            states.emplace_back(dialog().last_button_down(), dialog().last_button_highlighted());
            host.move_mouse(ok().x, ok().y);
            host.release_left(ok().x, ok().y);
          },
          [&] {
            open_after = dialog().is_running();
            states.emplace_back(dialog().last_button_down(), dialog().last_button_highlighted());
          }});
  // Back over the button it is highlighted again, but the press is gone.
  EXPECT_EQ(states, (std::vector<std::pair<std::int32_t, std::int32_t>>{{0, 0}, {-1, -1}, {-1, 0}}));
  EXPECT_TRUE(open_after);
  // The 2 comes from run closing the dialog at the end; a command from the button would have given
  // 1.
  EXPECT_EQ(dialog().result_id(), 2);
}

// A purchase dialog as far as the production dialog needs it: its face over
// the main window, the selected power, and the production command.
class PURCHASE_STAND_IN : public game::PURCHASE_UNIT_DIALOG {
 public:
  // Has to be called before the production dialog is opened, which takes its first power from
  // here.
  void select(std::int32_t id) { last_major_selected_ = id; }
  void setup_dialog() override {
    // The parent has to be the main window: a cast to a reference throws for any other type.
    auto& main = dynamic_cast<game::MAIN_WINDOW&>(*dialog_parent());
    execution_path_ = main.execution_path();
    set_up_game_dialog(main, main, "purchase_unit_dialog.bmp", "menu_buttons.bmp", 219, 40);
  }
  void on_paint() override {
    auto& main = dynamic_cast<game::MAIN_WINDOW&>(*dialog_parent());
    compose_face(main, *main.client_buffer_dc());
    show_face();
  }
  void on_menu_command(int id) override {
    if (id == 40002) {
      const plat::Rect area = client_rect();
      // Copies the visible client area from the window into the buffer, so the buffer holds the
      // current picture when the production dialog opens over it.
      client_buffer_dc_->bit_blt(0, 0, area.width(), area.height(), client_dc_.get(), 0, 0, plat::Rop::SRCCOPY);
      production_dialog()->activate_dialog(dialog_parent());
    } else if (id == 40003) {
      close_with_result(2);
    }
  }
};

TEST_F(ProductionDialog, OverThePurchaseDialogItStartsOnThePowerSelectedThere) {
  // July belongs to list 4, the pair of July and August.
  order(4, 1941, 7);
  auto purchase = game::made_dialog<PURCHASE_STAND_IN>(&g.window());
  purchase->select(4);
  std::int32_t shown = 0;
  std::size_t in_list_4 = 0;
  bool asked = false;
  g.scenario().host().set_idle_hook([&](plat::HeadlessHost&) {
    auto& production = *purchase->production_dialog();
    // The production dialog is asked about first, because the purchase dialog beneath it is still
    // running while it is open.
    if (production.is_running()) {
      shown = production.last_major_selected();
      in_list_4 = production.production_list(4).size();
      g.scenario().screenshot("production_dialog");
      production.close_dialog();
    } else if (purchase->is_running()) {
      // The first command is posted, so the production dialog opens from the message loop and not
      // from inside this hook. Once it has closed, the asked flag sends the next idle moment to
      // 40003, which ends the purchase dialog.
      if (!asked) purchase->post_command(40002);
      else purchase->on_menu_command(40003);
      asked = true;
    }
  });
  purchase->run_modal();
  g.scenario().host().set_idle_hook(nullptr);
  EXPECT_EQ(shown, 4);
  EXPECT_EQ(in_list_4, 1u);
  EXPECT_EQ(purchase->production_dialog()->result_id(), 2);
}

TEST_F(ProductionDialog, ARightClickOnAnMppFlagOpensThatPowersQueue) {
  g.scenario().to_main_menu();
  g.window().set_show_game();
  std::int32_t shown = 0;
  // The right click opens the dialog by itself, so the hook just waits for it, notes the power and
  // closes it.
  g.scenario().host().set_idle_hook([&](plat::HeadlessHost&) {
    if (!dialog().is_running()) return;
    shown = dialog().last_major_selected();
    dialog().close_dialog();
  });
  // The frame lists the Allied powers, then the Axis: place 5 is Germany.
  const plat::Point p = middle(g.window().mpp_flag_rects()->item(5));
  // The press alone: the game screen's pointer moves are not this test's.
  g.scenario().host().queue({plat::InputEvent::Kind::right_down, p.x, p.y, 0, false});
  // The recorded boxes are printed if the run does not end with -1.
  EXPECT_EQ(g.scenario().run_script(), -1) << g.boxes();
  g.scenario().host().set_idle_hook(nullptr);
  EXPECT_EQ(shown, 5);
  EXPECT_EQ(dialog().result_id(), 2);
}

TEST_F(ProductionDialog, Screenshot) {
  g.window().three_d_units = false;
  minor(8, 1);
  g.builder().country(8).set_alignment(2);
  // One unit a month from January to September, on days 1 to 9, with types 1 and 2 in turn.
  for (std::int32_t i = 0; i < 9; ++i) order(1, 1941, 1 + i % 12, 1 + i, 1 + i % 2);
  auto hq = order(8, 1941, 6);
  // Makes the queued unit anew in place, so the entry and its date stay. Due on 1 June, it stands
  // between the units of 5 May and 6 June, in slot 1 of list 3.
  hq->unit()->make(1, 0, 8, 8, 0, 1);
  hq->unit()->set_level(2);
  // The month pairs' lists hold 2, 2, 3 (the minor's HQ first on its day),
  // 2, 1 and no units; a slot is 92 pixels wide and a list 86 high.
  const std::int32_t counts[6] = {2, 2, 3, 2, 1, 0};
  const auto slot = [](std::int32_t list, std::int32_t k) {
    // For list 3 and slot 1 this gives left 293, top 315, right 370 and bottom 398.
    return plat::Rect{201 + 92 * k, 143 + 86 * (list - 1), 278 + 92 * k, 226 + 86 * (list - 1)};
  };
  constexpr std::uint32_t black = 0x000000, french_base = 0xB89260, allied_base = 0x6EB0D6;
  run(1, {[&] {
    g.scenario().screenshot("game_production_dialog");
    EXPECT_TRUE(g.picture_centred("production_dialog.bmp", {900, 700}));
    for (std::int32_t list = 1; list <= 6; ++list) {
      // Runs one slot past the last unit, which has to be blank; for the empty list 6 that is slot
      // 0.
      for (std::int32_t k = 0; k <= counts[list - 1]; ++k) {
        SCOPED_TRACE(std::to_string(list) + "/" + std::to_string(k));
        const bool filled = k < counts[list - 1];
        // The label fills the lowest 17 pixel rows of the slot.
        const plat::Rect label{slot(list, k).left, slot(list, k).bottom - 17, slot(list, k).right, slot(list, k).bottom};
        // Each check compares a yes or no with the expected one, so a blank slot fails if it holds
        // too many pixels of the colour, just as a filled one does with too few.
        EXPECT_EQ(g.screen_pixels(label, black) > 20, filled);
        const bool hq = list == 3 && k == 1;
        // The French units show their own base colour, the minor's HQ the Allied one, and neither
        // may show the other's.
        EXPECT_EQ(g.screen_pixels(slot(list, k), french_base) > 200, filled && !hq);
        EXPECT_EQ(g.screen_pixels(slot(list, k), allied_base) > 200, hq);
      }
    }
  }});
}

}  // namespace
}  // namespace qv7::test
