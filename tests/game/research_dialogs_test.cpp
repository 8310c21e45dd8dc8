// The research dialog and the research table over a running game: the powers
// listed, the layout, the funding rules with their warnings and questions,
// the gestures on the arrows, the arrow pictures, the flag highlight, the
// exits and the closing from outside, and screenshots of both dialogs.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "common/model/campaign.hpp"
#include "common/model/country.hpp"
#include "common/model/options.hpp"
#include "common/model/research.hpp"
#include "game/dialogs/splashes/information_message_dialog.hpp"
#include "game/dialogs/splashes/question_message_dialog.hpp"
#include "game/dialogs/strategy/research_dialog.hpp"
#include "game/dialogs/strategy/research_table_dialog.hpp"
#include "platform/gfx/bitmap.hpp"
#include "platform/gfx/dc.hpp"
#include "platform/win/win_constants.hpp"
#include "tests/game/dialog_steps.hpp"
#include "tests/game/game_screen_fixture.hpp"

namespace qv7::test {
namespace {

// Drives the research dialog and its research table through a headless host, then checks the
// model, the screen pixels and the dialog results. A test sets up campaign and country state,
// hands a list of steps to run(), and compares what the steps recorded once run() returns. The
// steps go from the host's idle hook, so input queued by one step has been handled before the next
// one looks. Tests that must act inside the research table's own loop install their own hook
// instead. State set in one loop pass lasts into the next within a test, so each case must reset
// what it depends on.
class ResearchDialog : public ::testing::Test {
 protected:
  void SetUp() override {
    g.start_game();
    // The Allies move: the United Kingdom is shown first.
    g.campaign().set_axis_turn(false);
  }

  // The messages are reached through the research dialog, and the research dialog through the main
  // window. The tests call these accessors both while the dialogs run and afterwards, for instance
  // to read result_id().
  game::RESEARCH_DIALOG& dialog() { return *g.window().research_dialog(); }
  game::QUESTION_MESSAGE_DIALOG& question() { return *dialog().question_message_dialog(); }
  game::INFORMATION_MESSAGE_DIALOG& information() { return *dialog().information_message_dialog(); }
  RESEARCH& research(std::int32_t id) { return *g.builder().country(id).research(); }

  // Runs the research dialog from the main window's command. Each idle
  // moment of a loop runs the next step; a question or warning that opens
  // is answered by `answer` (which records it) before the next step; when
  // the steps are done the dialog is closed from outside.
  void run(const std::vector<STEP>& steps, const std::function<void()>& answer = nullptr) {
    // The hook captures this counter, the steps and the answer by reference, so it must be removed
    // before run() returns. The menu command does not return until the dialog has closed, which
    // keeps these references valid for the whole loop.
    std::size_t next = 0;
    g.scenario().host().set_idle_hook([&](plat::HeadlessHost&) {
      if (!dialog().is_running()) return;
      // A message box runs its own loop inside the dialog's loop, and the same hook is called
      // there. Testing for it first keeps the next step from running while a message is still
      // open. Without an answer function the whole dialog is closed, so an unexpected message
      // cannot leave the run hanging.
      if (question().is_running() || information().is_running()) {
        if (answer) answer();
        else dialog().close_dialog();
        return;
      }
      // The counter advances before the step is called, so a step that leads to another idle
      // moment cannot run itself again.
      if (next < steps.size()) steps[next++]();
      else dialog().close_dialog();
    });
    g.window().on_menu_command(19);
    g.scenario().host().set_idle_hook(nullptr);
  }
  // A press and release at the middle of a rectangle.
  STEP click_on(std::function<plat::Rect()> rect) {
    // The rectangle function is copied into the step and called when the step runs, so the
    // position is read from the open dialog and not while the list of steps is being built.
    return [this, rect] {
      const plat::Point p = middle(rect());
      g.scenario().host().click(p.x, p.y);
    };
  }
  // An empty step that uses up one idle moment before the next step or the closing from outside.
  STEP wait() {
    return [] {};
  }

  GAME_SCREEN g{8, 6};
};

// One row of the listing test. The alignments are overrides on top of the default sides, with 0
// neutral, 1 Axis and 2 Allied. The expected ids are in display order, so the first one is also
// the power that must be selected.
struct ListCase {
  const char* name;
  bool game_over;
  bool axis_turn;
  std::vector<std::pair<std::int32_t, std::int32_t>> alignments;  // id, alignment
  std::vector<std::int32_t> surrendered;
  std::vector<std::int32_t> expected;
};

// Checks the list three ways: the ids the dialog reports, the selected power, and the flag pixels
// drawn. During play the moving side's powers that have not surrendered are listed. In the last
// case France is moved to the Axis, the United States is neutral, and 4 and 6 have surrendered,
// which gives 1, 4 and then 2, 5, 6.
TEST_F(ResearchDialog, ListsTheMovingSidesPowersOrBothSidesAfterTheGame) {
  const std::vector<ListCase> cases = {
      {"Axis turn, Italy surrendered", false, true, {}, {6}, {5}},
      {"Allied turn, France surrendered, United States neutral", false, false, {{3, 0}, {5, 1}, {6, 1}}, {2}, {1, 4}},
      {"no power of the moving side", false, true, {{5, 2}, {6, 2}}, {}, {}},
      {"game over: Allied then Axis, surrendered included, neutral never", true, true, {{2, 1}, {3, 0}}, {4, 6},
       {1, 4, 2, 5, 6}},
  };
  for (const ListCase& c : cases) {
    SCOPED_TRACE(c.name);
    // All cases share one game, so every power goes back to its default side, 1 to 4 Allied and 5
    // and 6 Axis, before the overrides are applied. Doing this after the overrides would wipe
    // them.
    for (std::int32_t id = 1; id <= 6; ++id) {
      g.builder().country(id).set_alignment(id <= 4 ? 2 : 1);
      g.builder().country(id).set_surrendered(false);
    }
    for (auto [id, alignment] : c.alignments) g.builder().country(id).set_alignment(alignment);
    for (std::int32_t id : c.surrendered) g.builder().country(id).set_surrendered(true);
    g.campaign().set_game_over(c.game_over);
    g.campaign().set_axis_turn(c.axis_turn);
    std::vector<std::uint32_t> flag_pixels;
    std::string arrows;
    run({[&] {
      arrows = picture_on_screen(g, dialog().arrows_rect(0));
      // Empty places show the picture: the flag drawn in place p is the
      // p-th listed power's.
      const ref<ARRAY<plat::Rect>> flags = dialog().flag_rectangle_array();
      // A flag place is 35 x 22 pixels, so the offset (17, 11) is its middle. All six places are
      // sampled, but just the first expected.size() samples are compared later.
      for (std::int32_t p = 1; p <= 6; ++p) {
        flag_pixels.push_back(
            dialog().client_buffer_dc()->get_pixel(flags->item(p).left + 17, flags->item(p).top + 11).to_pixel());
      }
    }});
    EXPECT_EQ(dialog().major_country_list(), c.expected);
    // With an empty list the selection is 0, which is no power's id here.
    EXPECT_EQ(dialog().last_major_selected(), c.expected.empty() ? 0 : c.expected.front());
    // Without a power no arrow pair is drawn.
    EXPECT_EQ(arrows == "none", c.expected.empty());
    const auto& sheet = *g.window().flag_sprite_dc();
    const auto& cells = *g.window().flag_sprite_array();
    // The sample at place p + 1 is compared with the same offset inside the sprite cell of the
    // expected power, which proves that the flags are drawn in list order and not merely that the
    // ids are right.
    for (std::size_t p = 0; p < c.expected.size(); ++p) {
      const auto& cell = *cells.item(c.expected[p]);
      EXPECT_EQ(flag_pixels[p], sheet.get_pixel(cell.source_x() + 17, cell.source_y() + 11).to_pixel()) << p;
    }
  }
}

// Pins the rectangles in screen coordinates, with the picture's corner at (132, 99). Rows are 32
// pixels apart and area 8 starts a second column, so area 16 is on that column's ninth row: 245 +
// 8 * 32 = 501. Flag places are 54 pixels apart, so place 6 starts at 158 + 5 * 54 = 428.
TEST_F(ResearchDialog, LayoutAt1024x768) {
  run({[&] {
    game::RESEARCH_DIALOG& d = dialog();
    // The picture is 760 x 570: x0 = 512 - 380, y0 = 384 - 285.
    EXPECT_EQ(d.flag_rect(1), (plat::Rect{158, 171, 193, 193}));
    EXPECT_EQ(d.flag_rect(6), (plat::Rect{428, 171, 463, 193}));
    EXPECT_EQ(d.research_name_rect(0), (plat::Rect{177, 245, 342, 262}));
    EXPECT_EQ(d.research_chits_rect(16), (plat::Rect{735, 501, 783, 518}));
    EXPECT_EQ(d.research_level_rect(8), (plat::Rect{825, 245, 865, 262}));
    EXPECT_EQ(d.arrows_rect(7).left, 132 + 265);
    EXPECT_EQ(d.arrows_rect(7).top, 99 + 138 + 224);
    EXPECT_EQ(d.up_arrow_rect(3).bottom, d.down_arrow_rect(3).top);
    EXPECT_EQ(d.available_mpp_value_rect(), (plat::Rect{800, 171, 870, 188}));
    EXPECT_EQ(d.maximum_funding_label_rect(), (plat::Rect{607, 556, 792, 573}));
    EXPECT_EQ(d.research_box_rect(), (plat::Rect{177, 237, 870, 573}));
    EXPECT_EQ(d.ok_button_rect(), (plat::Rect{278, 593, 497, 633}));
    EXPECT_EQ(d.research_table_button_rect(), (plat::Rect{527, 593, 746, 633}));
  }});
}

// One attempt to buy a chit in area 0. The funding beforehand is 950 + 100 * chits_elsewhere, and
// the row gives the message that must appear and the chits and MPP left afterwards.
struct FundingCase {
  const char* name;
  std::int32_t chits_elsewhere;  // chits of cost 100 in area 16: the funding
  std::int32_t maximum;
  std::int32_t cost;
  std::int32_t mpp;
  // What the player does with the question: 'y' yes, 'n' no, 'c' closed from outside.
  char answer;
  const char* message_key;  // the warning's key, or "" for the question
  std::int32_t chits_after;
  std::int32_t mpp_after;
};

// A purchase may bring the funding exactly to the maximum, as 950 + 50 = 1000 does, but not past
// it, as 950 + 60 = 1010 would. Funding already at the maximum refuses even a chit that costs 0.
// The funding limit is tested before the MPP, so the row that breaks both rules shows warning 2.
// MPP equal to the cost is enough and leaves 0.
TEST_F(ResearchDialog, BuyingFollowsTheFundingTable) {
  const std::vector<FundingCase> cases = {
      {"funding 950 of 1000, cost 50", 0, 1000, 50, 500, 'y', "", 1, 450},
      {"funding 950 of 1000, cost 60", 0, 1000, 60, 500, 'y', "#GAME_RESEARCH_WARNING_2=", 0, 500},
      {"funding at its maximum, cost 0", 1, 1050, 0, 500, 'y', "#GAME_RESEARCH_WARNING_2=", 0, 500},
      {"MPP equal to the cost", 0, 2000, 100, 100, 'y', "", 1, 0},
      {"MPP one short", 0, 2000, 100, 99, 'y', "#GAME_RESEARCH_WARNING_1=", 0, 99},
      {"over the maximum and short of MPP", 2, 1000, 100, 10, 'y', "#GAME_RESEARCH_WARNING_2=", 0, 10},
      {"answered no", 0, 2000, 100, 500, 'n', "", 0, 500},
      {"question closed without an answer", 0, 2000, 100, 500, 'c', "", 0, 500},
  };
  for (const FundingCase& c : cases) {
    SCOPED_TRACE(c.name);
    RESEARCH& r = research(1);
    // Area 16 holds the funding apart from 950 in area 15 (cost 950, one chit).
    r.cost_array()->put(950, 15);
    r.chit_array()->put(1, 15);
    r.cost_array()->put(100, 16);
    r.chit_array()->put(c.chits_elsewhere, 16);
    r.max_chits_array()->put(5, 16);
    r.set_max_mpp(c.maximum);
    r.cost_array()->put(c.cost, 0);
    r.chit_array()->put(0, 0);
    g.builder().country(1).set_mpp(c.mpp);
    std::vector<std::string> shown;
    bool repainted_after = false;
    // The second step cannot run until the question or warning has closed, so it sees whether the
    // dialog has been painted again after the message.
    run({click_on([&] { return dialog().up_arrow_rect(0); }), [&] { repainted_after = dialog().painted(); }},
        [&] {
          if (information().is_running()) {
            shown.push_back(information().title() + "|" + information().message_3());
            information().close_dialog();
            return;
          }
          shown.push_back(question().title() + "|" + question().message_3());
          // Command 40001 answers yes and 40002 answers no. Closing the question without either
          // must leave the chits and the MPP as they were, just like no.
          if (c.answer == 'y') question().on_menu_command(40001);
          else if (c.answer == 'n') question().on_menu_command(40002);
          else question().close_dialog();
        });
    // A warning row expects the warning title with its text. A question row expects the question
    // title with the cost placed between two texts. Comparing with a list of one entry also proves
    // that exactly one message was shown.
    const std::string expected =
        *c.message_key ? g.text("#WARNING=") + "|" + g.text(c.message_key)
                       : g.text("#GAME_RESEARCH_TEXT_4=") + "|" + g.text("#GAME_RESEARCH_TEXT_5=") + " " +
                             std::to_string(c.cost) + " " + g.text("#GAME_RESEARCH_TEXT_6=");
    EXPECT_EQ(shown, std::vector<std::string>{expected});
    EXPECT_EQ(r.chit_array()->item(0), c.chits_after);
    EXPECT_EQ(g.builder().country(1).mpp(), c.mpp_after);
    EXPECT_TRUE(repainted_after);
    // The arrow must not stay pressed once the message that its click opened has gone.
    EXPECT_FALSE(dialog().up_arrow_down(0));
  }
}

// Half of 75 is rounded down to 37, so 100 MPP become 137. From 9980 the sum would be 10017, which
// is cut to 9999. One chit of the two is given back by each click.
TEST_F(ResearchDialog, GivingBackReturnsHalfTheCostCappedAt9999) {
  for (auto [mpp, after] : std::vector<std::pair<std::int32_t, std::int32_t>>{{9980, 9999}, {100, 137}}) {
    SCOPED_TRACE(mpp);
    research(1).cost_array()->put(75, 4);
    research(1).chit_array()->put(2, 4);
    g.builder().country(1).set_mpp(mpp);
    std::string title;
    run({click_on([&] { return dialog().down_arrow_rect(4); })}, [&] {
      title = question().title() + "|" + question().message_3();
      question().on_menu_command(40001);
    });
    EXPECT_EQ(title, g.text("#GAME_RESEARCH_TEXT_2=") + "|" + g.text("#GAME_RESEARCH_TEXT_3="));
    EXPECT_EQ(research(1).chit_array()->item(4), 1);
    EXPECT_EQ(g.builder().country(1).mpp(), after);
  }
}

// Each gesture should open a fixed number of questions, and every question is answered yes. The
// chits in area 2 start at 0, so they must end equal to the number of questions, which ties each
// counted question to one purchase.
TEST_F(ResearchDialog, OnlyAGestureThatStartsAndEndsOnTheArrowActs) {
  auto& host = g.scenario().host();
  const auto up = [&] { return dialog().up_arrow_rect(2); };
  struct Gesture {
    const char* name;
    std::function<void()> script;
    std::int32_t questions;
    // The default does nothing but can still be called. A std::function without a target would
    // throw when its turn came among the steps.
    std::function<void()> then = [] {};
  };
  const std::vector<Gesture> gestures = {
      {"press, move off, release elsewhere",
       [&] {
         host.press_left(middle(up()).x, middle(up()).y);
         host.move_mouse(middle(up()).x, up().top - 40);
         host.release_left(middle(up()).x, up().top - 40);
       },
       0},
      {"press on the background, release on the arrow",
       [&] {
         host.press_left(middle(up()).x, up().top - 40);
         host.release_left(middle(up()).x, middle(up()).y);
       },
       0},
      {"press on the arrow's edge", [&] { host.click(up().left, middle(up()).y); }, 0},
      {"double click: the second press is a gesture of its own",
       [&] { host.click(middle(up()).x, middle(up()).y); },
       2,
       // The double-click message and its release, after the first question.
       [&] {
         host.queue({plat::InputEvent::Kind::left_down, middle(up()).x, middle(up()).y, 0, true});
         host.release_left(middle(up()).x, middle(up()).y);
       }},
  };
  for (const Gesture& gesture : gestures) {
    SCOPED_TRACE(gesture.name);
    research(1).chit_array()->put(0, 2);
    g.builder().country(1).set_mpp(1000);
    std::int32_t questions = 0;
    // The first question is answered before the second part of the gesture runs, because run()
    // holds back the steps while a message is open. The wait then leaves one more idle moment
    // before the dialog is closed.
    run({gesture.script, gesture.then, wait()}, [&] {
      ++questions;
      question().on_menu_command(40001);
    });
    EXPECT_EQ(questions, gesture.questions);
    EXPECT_EQ(research(1).chit_array()->item(2), gesture.questions);
  }
}

// The close request goes to the outer dialog while the question's loop is still the inner one, so
// both loops have to end. Both results are 2, and the pending purchase is dropped with no chit
// added and no MPP taken.
TEST_F(ResearchDialog, ClosingFromOutsideDuringAQuestionEndsBothAndChangesNothing) {
  g.builder().country(1).set_mpp(500);
  run({click_on([&] { return dialog().up_arrow_rect(0); })}, [&] { dialog().close_dialog(); });
  EXPECT_EQ(question().result_id(), 2);
  EXPECT_EQ(dialog().result_id(), 2);
  EXPECT_EQ(research(1).chit_array()->item(0), 0);
  EXPECT_EQ(g.builder().country(1).mpp(), 500);
  EXPECT_FALSE(dialog().holds_drawing_resources());
}

TEST_F(ResearchDialog, NoHoverWhileTheTableIsOpenAndLeavingAButtonCancelsIt) {
  auto& host = g.scenario().host();
  const auto table_button = [&] { return middle(dialog().research_table_button_rect()); };
  // Pairs of pressed button and highlighted button. The size of this list also serves as the step
  // counter for the switch below, so adding an entry moves the script forward.
  std::vector<std::pair<std::int32_t, std::int32_t>> states;
  bool table_opened = false;
  g.scenario().host().set_idle_hook([&](plat::HeadlessHost&) {
    auto& table = *dialog().research_table_dialog();
    if (table.is_running()) {
      table_opened = true;
      // Behind the table the research dialog is not painted: a move off
      // its highlighted button changes nothing.
      dialog().on_mouse_move(0, table_button().x, table_button().y + 80);
      // This third entry makes the size 3, so once the table has closed, the next idle moment of
      // the research dialog takes the default branch and closes it.
      states.emplace_back(dialog().last_button_down(), dialog().last_button_highlighted());
      table.close_dialog();
      return;
    }
    if (!dialog().is_running()) return;
    switch (states.size()) {
      case 0:
        host.move_mouse(table_button().x, table_button().y);
        host.press_left(table_button().x, table_button().y);
        // A placeholder, because the input just sent has not been handled yet. The next idle
        // moment replaces it with the real state. The value -2 differs from -1, which stands for
        // no button, so a placeholder left behind would fail the comparison.
        states.emplace_back(-2, -2);
        break;
      case 1:
        states.back() = {dialog().last_button_down(), dialog().last_button_highlighted()};
        // Off the button, back onto it and released, all in one step. Leaving cancels the press,
        // so the return brings back the highlight alone and the release gives no command: the
        // expected pair is -1 and 1.
        host.move_mouse(table_button().x, table_button().y + 80);
        host.move_mouse(table_button().x, table_button().y);
        host.release_left(table_button().x, table_button().y);
        states.emplace_back(-2, -2);
        break;
      case 2:
        states.back() = {dialog().last_button_down(), dialog().last_button_highlighted()};
        // No entry is added here, so the size stays 2 until the table is open and its branch
        // records the third pair.
        host.click(table_button().x, table_button().y);
        break;
      default:
        dialog().close_dialog();
    }
  });
  g.window().on_menu_command(19);
  g.scenario().host().set_idle_hook(nullptr);
  // Pressed and highlighted; left and back, released: no command, the
  // button highlighted again but not pressed; then a
  // click opens the table (its release still running), behind which a move
  // changes nothing.
  EXPECT_EQ(states, (std::vector<std::pair<std::int32_t, std::int32_t>>{{1, 1}, {-1, 1}, {1, 1}}));
  EXPECT_TRUE(table_opened);
}

// The up arrow reacts while the chits are below the maximum, and the down arrow while there is at
// least one chit; the level plays no part in either. The picture follows other rules: no chits
// give the "b" picture, even for 0 of 0. Otherwise chits equal to the maximum, or a level at or
// above its maximum, give the "a" picture. The row with 4 chits of 3 shows the plain one.
TEST_F(ResearchDialog, ArrowPicturesAndPressesFollowChitsAndLevels) {
  struct ArrowCase {
    std::int32_t chits, maximum, level, level_maximum;
    const char* picture;
    bool up_reacts, down_reacts;
  };
  const std::vector<ArrowCase> cases = {
      {0, 3, 0, 5, "small_arrowsb.bmp", true, false},  {0, 0, 0, 5, "small_arrowsb.bmp", false, false},
      {3, 3, 0, 5, "small_arrowsa.bmp", false, true},  {1, 3, 5, 5, "small_arrowsa.bmp", true, true},
      {1, 3, 6, 5, "small_arrowsa.bmp", true, true},   {1, 3, 2, 5, "small_arrows.bmp", true, true},
      {4, 3, 2, 5, "small_arrows.bmp", false, true},
  };
  // Each case takes the area with its own index, so one opening of the dialog shows all the
  // pictures together.
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const ArrowCase& c = cases[i];
    const auto area = static_cast<std::int32_t>(i);
    research(1).chit_array()->put(c.chits, area);
    research(1).max_chits_array()->put(c.maximum, area);
    research(1).level_array()->put(c.level, area);
    research(1).max_level_array()->put(c.level_maximum, area);
  }
  std::vector<std::string> pictures;
  std::vector<std::pair<bool, bool>> reacts;
  std::vector<STEP> steps{[&] {
    for (std::size_t i = 0; i < cases.size(); ++i)
      pictures.push_back(picture_on_screen(g, dialog().arrows_rect(static_cast<std::int32_t>(i))));
  }};
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const auto area = static_cast<std::int32_t>(i);
    // Up has to come before down: the up check adds the pair, and the down check fills in the
    // second half of that same pair.
    for (const bool up : {true, false}) {
      // The area and direction are captured by value because these steps run after the loops have
      // ended. The press and its check are separate steps, since the press is not handled until
      // the hook has returned.
      steps.push_back([&, area, up] {
        const plat::Point p = middle(up ? dialog().up_arrow_rect(area) : dialog().down_arrow_rect(area));
        g.scenario().host().press_left(p.x, p.y);
      });
      steps.push_back([&, area, up] {
        if (up) reacts.emplace_back(dialog().up_arrow_down(area), false);
        else reacts.back().second = dialog().down_arrow_down(area);
        // Released off the arrow: no action.
        g.scenario().host().release_left(5, 5);
      });
    }
  }
  // The releases off the arrows should open no question. If one did open, closing it alone would
  // let the remaining steps go on.
  run(steps, [&] { question().close_dialog(); });
  // Stops the test here if the steps did not run, since the loop below would otherwise index empty
  // vectors.
  ASSERT_EQ(pictures.size(), cases.size());
  for (std::size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(pictures[i], cases[i].picture);
    EXPECT_EQ(reacts[i], std::make_pair(cases[i].up_reacts, cases[i].down_reacts));
  }
}

// The two passes separate the causes: the first has the game over without a network game, the
// second a network game that is not over.
TEST_F(ResearchDialog, ArrowsDoNotReactAfterTheGameNorWhileWaitingForTheNetworkOpponent) {
  for (const bool game_over : {true, false}) {
    SCOPED_TRACE(game_over);
    g.campaign().set_game_over(game_over);
    g.options().set_network(!game_over);
    // Starts as true so that the test fails if the step that reads the arrow never runs.
    bool pressed = true;
    run({[&] {
           const plat::Point p = middle(dialog().up_arrow_rect(0));
           g.scenario().host().press_left(p.x, p.y);
         },
         [&] {
           pressed = dialog().up_arrow_down(0);
           g.scenario().host().release_left(5, 5);
         }});
    EXPECT_FALSE(pressed);
  }
}

// The highlight frame is drawn on the screen but not in the buffer. A difference between the two
// around a flag therefore means that it is highlighted, and equality means that the pixels under
// the frame have been put back. Switching to place 2 and back checks both directions.
TEST_F(ResearchDialog, AFlagSwitchMovesTheHighlightAndRestoresThePixelsUnderIt) {
  // The frame's 47 x 34 pixels around a flag place, on the screen and in the buffer.
  const auto frame_pixels = [&](std::int32_t position, bool screen) {
    const plat::Rect f = dialog().flag_rect(position);
    std::vector<std::uint32_t> pixels;
    for (std::int32_t y = f.top - 6; y < f.top + 28; ++y)
      for (std::int32_t x = f.left - 6; x < f.left + 41; ++x)
        pixels.push_back(screen ? g.scenario().pixel(x, y) : dialog().client_buffer_dc()->get_pixel(x, y).to_pixel());
    return pixels;
  };
  // Gives France funded chits in area 0, so that white text there shows that the box has changed
  // to the new power.
  research(2).chit_array()->put(3, 0);
  std::string chits_after_switch;
  run({[&] {
         EXPECT_NE(frame_pixels(1, true), frame_pixels(1, false));
         EXPECT_EQ(frame_pixels(2, true), frame_pixels(2, false));
       },
       click_on([&] { return dialog().flag_rect(2); }),
       [&] {
         EXPECT_EQ(dialog().last_major_selected(), 2);
         EXPECT_EQ(frame_pixels(1, true), frame_pixels(1, false));
         EXPECT_NE(frame_pixels(2, true), frame_pixels(2, false));
         // The research box shows the new power: its chits are drawn in white.
         const plat::Rect chits = dialog().research_chits_rect(0);
         bool white = false;
         for (std::int32_t x = chits.left; x < chits.right; ++x)
           for (std::int32_t y = chits.top; y < chits.bottom; ++y) white |= g.scenario().pixel(x, y) == 0xFFFFFFu;
         EXPECT_TRUE(white);
       },
       click_on([&] { return dialog().flag_rect(1); }),
       [&] {
         EXPECT_EQ(dialog().last_major_selected(), 1);
         EXPECT_EQ(frame_pixels(2, true), frame_pixels(2, false));
         EXPECT_NE(frame_pixels(1, true), frame_pixels(1, false));
       }});
}

// OK and Enter end with 1, Escape and closing from outside with 2. Each exit is repeated three
// times, so opening the dialog again after a close is covered as well.
TEST_F(ResearchDialog, EveryExitReleasesTheDialogsResources) {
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
    for (int round = 0; round < 3; ++round) {
      SCOPED_TRACE(std::string(exit.name) + " " + std::to_string(round));
      // Weak pointers observe the drawing objects without keeping them alive. Strong ones held
      // here would stop the objects from ever expiring and fail the check.
      std::vector<std::weak_ptr<void>> held;
      run({[&] {
             EXPECT_TRUE(dialog().holds_drawing_resources());
             held = {dialog().client_dc_of_dialog(), dialog().client_buffer_dc(), dialog().dialog_bitmap()};
             exit.act();
           },
           wait()});
      EXPECT_EQ(dialog().result_id(), exit.result);
      EXPECT_FALSE(dialog().exists());
      for (const auto& resource : held) EXPECT_TRUE(resource.expired());
      EXPECT_FALSE(dialog().holds_drawing_resources());
      EXPECT_TRUE(g.window().dialog_popped_up());
    }
  }
}

// With fog of war off both sides are listed, with it on just the moving side. France has
// surrendered throughout but drops out only in the row with objectives on. The moving side's
// levels are white and the other side's gold.
TEST_F(ResearchDialog, TheResearchTableListsByFogOfWarAndColoursTheMovingSide) {
  struct TableCase {
    const char* name;
    bool fog_of_war, axis_turn, objectives;
    std::vector<std::int32_t> expected;
  };
  g.builder().country(3).set_alignment(0);
  g.builder().country(2).set_surrendered(true);
  const std::vector<TableCase> cases = {
      {"fog off: Allied then Axis, neutral left out", false, false, false, {1, 2, 4, 5, 6}},
      {"fog on, Axis turn", true, true, false, {5, 6}},
      {"objectives on leave the surrendered out", false, false, true, {1, 4, 5, 6}},
  };
  auto& table = *dialog().research_table_dialog();
  for (const TableCase& c : cases) {
    SCOPED_TRACE(c.name);
    g.options().set_fog_of_war(c.fog_of_war);
    g.campaign().set_axis_turn(c.axis_turn);
    g.campaign().set_objectives(c.objectives);
    std::vector<std::int32_t> listed;
    // Starts as true, so the check after the run holds only if the hook really saw the unpainted
    // dialog behind the open table.
    bool painted_while_open = true;
    // Whether the level cell of area 0 in column k holds a pixel of the colour.
    const auto cell_has = [&](std::int32_t k, std::uint32_t colour) {
      const plat::Rect cell = table.level_rect(0, k);
      for (std::int32_t x = cell.left; x < cell.right; ++x)
        for (std::int32_t y = cell.top; y < cell.bottom; ++y)
          if (g.scenario().pixel(x, y) == colour) return true;
      return false;
    };
    std::vector<bool> white_columns;
    g.scenario().host().set_idle_hook([&](plat::HeadlessHost& host) {
      if (table.is_running()) {
        listed = table.major_country_list();
        painted_while_open = dialog().painted();
        for (std::int32_t k = 1; k <= static_cast<std::int32_t>(listed.size()); ++k) {
          white_columns.push_back(cell_has(k, 0xFFFFFFu));
          // Exactly one of white and gold must be found in a cell: both together or neither would
          // fail.
          EXPECT_NE(white_columns.back(), cell_has(k, 0xEBC300u)) << k;
        }
        // The picture is 660 x 700: x0 = 512 - 330, y0 = 384 - 350.
        EXPECT_EQ(table.research_name_rect(1), (plat::Rect{208, 177, 408, 194}));
        EXPECT_EQ(table.flag_rect(2), (plat::Rect{504, 113, 539, 135}));
        EXPECT_EQ(table.level_rect(16, 6), (plat::Rect{764, 597, 799, 614}));
        EXPECT_EQ(table.ok_button_rect(), (plat::Rect{462, 668, 562, 704}));
        if (c.fog_of_war) g.scenario().screenshot("research_table_dialog");
        host.click(middle(table.ok_button_rect()).x, middle(table.ok_button_rect()).y);
      } else if (dialog().is_running()) {
        // The list doubles as the sign that the table has been visited: empty means open it,
        // filled means close the dialog. Each case must therefore expect at least one power, or
        // the table would be opened again and again.
        if (listed.empty() && dialog().painted()) {
          host.click(middle(dialog().research_table_button_rect()).x,
                     middle(dialog().research_table_button_rect()).y);
        } else if (!listed.empty()) {
          dialog().close_dialog();
        }
      }
    });
    g.window().on_menu_command(19);
    g.scenario().host().set_idle_hook(nullptr);
    EXPECT_EQ(listed, c.expected);
    EXPECT_FALSE(painted_while_open);
    EXPECT_EQ(table.result_id(), 1);
    for (std::size_t k = 0; k < listed.size(); ++k) {
      const std::int32_t alignment = g.builder().country(listed[k]).alignment();
      EXPECT_EQ(white_columns[k], alignment == (c.axis_turn ? 1 : 2)) << k;
    }
  }
}

// The colours found in a rectangle of the screen, and whether the first
// pixel of the colour (top row first) has a black pixel right above it,
// which only an outline draws.
struct TEXT_LOOK {
  bool has(std::uint32_t colour) const { return colours.count(colour) > 0; }
  std::set<std::uint32_t> colours;
  bool outlined = false;
};

// Scans row by row, so no pixel of the wanted colour lies higher in the rectangle than the first
// one found. A black pixel above it is then taken as the outline. For a match in the top row, the
// pixel looked at is one row above the rectangle.
TEXT_LOOK text_look(GAME_SCREEN& g, const plat::Rect& r, std::uint32_t colour) {
  TEXT_LOOK look;
  bool first = true;
  for (std::int32_t y = r.top; y < r.bottom; ++y)
    for (std::int32_t x = r.left; x < r.right; ++x) {
      const std::uint32_t p = g.scenario().pixel(x, y);
      look.colours.insert(p);
      if (p == colour && first) {
        first = false;
        look.outlined = g.scenario().pixel(x, y - 1) == 0;
      }
    }
  return look;
}

// Chits are grey at 0 and white above it. A level is salmon and outlined when it equals its
// maximum, which includes 0 of 0, while 6 of 5 is plain white. Funding is grey once it reaches the
// maximum and not grey below it, as the two powers show.
TEST_F(ResearchDialog, TextColoursFollowChitsLevelsAndFunding) {
  constexpr std::uint32_t white = 0xFFFFFF, grey = 0xBCBCBC, salmon = 0xF57171, gold = 0xEBC300;
  struct AreaCase {
    std::int32_t chits, level, level_maximum;
    std::uint32_t chit_colour, level_colour;
    bool outlined;
  };
  const std::vector<AreaCase> areas = {
      {0, 1, 5, grey, white, false},
      {1, 5, 5, white, salmon, true},
      {2, 6, 5, white, white, false},
      {0, 0, 0, grey, salmon, true},
  };
  for (std::size_t i = 0; i < areas.size(); ++i) {
    research(1).chit_array()->put(areas[i].chits, static_cast<std::int32_t>(i));
    research(1).level_array()->put(areas[i].level, static_cast<std::int32_t>(i));
    research(1).max_level_array()->put(areas[i].level_maximum, static_cast<std::int32_t>(i));
  }
  // Funding 300 of 300 for the United Kingdom, 300 of 1000 for France.
  research(1).set_max_mpp(300);
  research(2).chit_array()->put(3, 0);
  std::vector<TEXT_LOOK> chits, levels;
  std::vector<bool> grey_funding;
  run({[&] {
         for (std::size_t i = 0; i < areas.size(); ++i) {
           const auto a = static_cast<std::int32_t>(i);
           chits.push_back(text_look(g, dialog().research_chits_rect(a), areas[i].chit_colour));
           levels.push_back(text_look(g, dialog().research_level_rect(a), areas[i].level_colour));
         }
         const TEXT_LOOK funding = text_look(g, dialog().funding_label_rect(), grey);
         // Grey must be present and gold absent, so text drawn in both colours would not count as
         // grey.
         grey_funding.push_back(funding.has(grey) && !funding.has(gold));
       },
       click_on([&] { return dialog().flag_rect(2); }),
       [&] {
         const TEXT_LOOK funding = text_look(g, dialog().funding_value_rect(), grey);
         grey_funding.push_back(funding.has(grey) && !funding.has(gold));
       }});
  ASSERT_EQ(chits.size(), areas.size());
  for (std::size_t i = 0; i < areas.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_TRUE(chits[i].has(areas[i].chit_colour));
    // Also rules out the other chit colour, which would be left over if a text were drawn twice.
    EXPECT_FALSE(chits[i].has(areas[i].chit_colour == white ? grey : white));
    EXPECT_TRUE(levels[i].has(areas[i].level_colour));
    EXPECT_EQ(levels[i].outlined, areas[i].outlined);
  }
  EXPECT_EQ(grey_funding, (std::vector<bool>{true, false}));
}

// Builds its own game for each pass, because the sound setting is written before the game starts
// and the fixture starts its game in SetUp.
TEST(ResearchDialogSound, AFlagSwitchPlaysTheSelectionOnlyWithSoundEffectsOn) {
  for (const bool effects : {true, false}) {
    SCOPED_TRACE(effects);
    GAME_SCREEN g{8, 6};
    g.scenario().set_setting("#SOUND_EFFECTS=", effects ? "1" : "0");
    g.start_game();
    g.campaign().set_axis_turn(false);
    auto& dialog = *g.window().research_dialog();
    auto& host = g.scenario().host();
    int step = 0;
    host.set_idle_hook([&](plat::HeadlessHost&) {
      if (!dialog.is_running()) return;
      // The second click is on the power now shown.
      if (step++ < 2) host.click(middle(dialog.flag_rect(2)).x, middle(dialog.flag_rect(2)).y);
      else dialog.close_dialog();
    });
    // Sounds played before the dialog opens are left out by comparing only those added after this
    // count.
    const std::size_t at_start = host.sounds_played().size();
    g.window().on_menu_command(19);
    host.set_idle_hook(nullptr);
    std::vector<std::string> sounds(host.sounds_played().begin() + static_cast<std::ptrdiff_t>(at_start),
                                    host.sounds_played().end());
    // One selection for the switch, none for a click on the power shown.
    EXPECT_EQ(sounds, effects ? std::vector<std::string>{"menu_selection"} : std::vector<std::string>{});
  }
}

// What a player sees: the picture whole in the middle of the screen, every
// area's name in gold, the funded area's chits in white and the others' in
// grey, a level at its highest in salmon, and the points in hand.
TEST_F(ResearchDialog, Screenshot) {
  research(1).chit_array()->put(2, 1);
  research(1).level_array()->put(5, 3);
  g.builder().country(1).set_mpp(420);
  run({[&] {
    g.scenario().screenshot("research_dialog");
    game::RESEARCH_DIALOG& d = dialog();
    EXPECT_TRUE(g.picture_centred("research_dialog.bmp", {760, 570}));
    constexpr std::uint32_t gold = 0xEBC300, white = 0xFFFFFF, grey = 0xBCBCBC, salmon = 0xF57171;
    // The comparisons with a == 1 and a == 3 work both ways: the chosen area must pass the pixel
    // count and every other area must stay at or below it. The thresholds ask for a body of text
    // and not for a stray pixel.
    for (std::int32_t a = 0; a < game::RESEARCH_DIALOG::area_count; ++a) {
      SCOPED_TRACE(a);
      EXPECT_GT(g.screen_pixels(d.research_name_rect(a), gold), 40);
      EXPECT_EQ(g.screen_pixels(d.research_chits_rect(a), white) > 40, a == 1);
      EXPECT_EQ(g.screen_pixels(d.research_chits_rect(a), grey) > 40, a != 1);
      EXPECT_EQ(g.screen_pixels(d.research_level_rect(a), salmon) > 20, a == 3);
      EXPECT_EQ(g.screen_pixels(d.research_level_rect(a), white) > 20, a != 3);
    }
    EXPECT_GT(g.screen_pixels(d.available_mpp_value_rect(), gold), 40);
    EXPECT_GT(g.screen_pixels(d.funding_value_rect(), gold), 40);
  }});
}

}  // namespace
}  // namespace qv7::test
