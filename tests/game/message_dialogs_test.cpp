// The game's message dialogs shown for real over the main menu: the button
// protocol, the results, the picture's place, a line too wide for it cut off
// at its edges, focus after a dialog and after a chain closed from inside,
// and a screenshot of each kind.
#include <gtest/gtest.h>

#include <functional>

#include "game/dialogs/splashes/information_message_dialog.hpp"
#include "game/dialogs/splashes/information_message_main_dialog.hpp"
#include "game/dialogs/splashes/question_message_dialog.hpp"
#include "game/dialogs/splashes/question_message_main_dialog.hpp"
#include "platform/gfx/bitmap.hpp"
#include "platform/gfx/dc.hpp"
#include "platform/win/win_constants.hpp"
#include "tests/game/scenario.hpp"

namespace qv7::test {
namespace {

// Loads a picture from the scenario's own Interface folder, so that screen pixels can be compared
// with the file the game draws from. Callers assert the result before they use it.
std::shared_ptr<plat::Bitmap> interface_picture(SCENARIO& s, const std::string& name) {
  return plat::Bitmap::load_bmp(s.folder().host() + "/Interface/" + name);
}

// Gives each test a freshly started game at the main menu. The assertion in SetUp is fatal, so a
// test's body does not run if the start fails.
class MessageDialogs : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(s.start(), -1);
    s.to_main_menu();
  }
  // Opens the dialog; `idle` runs whenever the loop waits with the script
  // delivered (the person looks at the screen).
  void show(const std::function<void()>& open, const std::function<void()>& idle) {
    // Opening a dialog does not return until the dialog has ended, so everything a test does to an
    // open dialog happens in this hook. An `idle` that never closes the dialog would keep the test
    // waiting.
    s.host().set_idle_hook([&](plat::HeadlessHost&) { idle(); });
    open();
    // The hook refers to the caller's local variables and must not outlive this call.
    s.host().set_idle_hook(nullptr);
  }
  SCENARIO s;
};

struct ProtocolCase {
  const char* name;
  bool question;
  // The script, given the first (yes or OK) and the second (no) button.
  std::function<void(plat::HeadlessHost&, plat::Rect, plat::Rect)> script;
  // OK gives 1, yes 6 and no 7. Escape gives 2, and so does a dialog closed by close_dialog
  // without an answer.
  std::int32_t result;
  // True when the script itself ends the dialog, false when it is still open at the next wait and
  // the test has to close it. This tells Escape from a click without effect, as both give 2.
  bool ended_by_script;
};

TEST_F(MessageDialogs, ButtonProtocolAndResults) {
  const auto mid = [](plat::Rect r) { return plat::Point{(r.left + r.right) / 2, (r.top + r.bottom) / 2}; };
  // The border cases show that a button reacts only strictly inside its rectangle: clicks at x =
  // left, x = right, y = top and y = bottom all leave the dialog open.
  const std::vector<ProtocolCase> cases = {
      {"OK button", false, [&](auto& h, auto a, auto) { h.click(mid(a).x, mid(a).y); }, 1, true},
      {"Enter on the message", false, [](auto& h, auto, auto) { h.key(plat::VK_RETURN); }, 1, true},
      {"Escape on the message", false, [](auto& h, auto, auto) { h.key(plat::VK_ESCAPE); }, 2, true},
      {"message left open", false, [](auto&, auto, auto) {}, 2, false},
      {"yes button", true, [&](auto& h, auto a, auto) { h.click(mid(a).x, mid(a).y); }, 6, true},
      {"no button", true, [&](auto& h, auto, auto b) { h.click(mid(b).x, mid(b).y); }, 7, true},
      {"Enter answers yes", true, [](auto& h, auto, auto) { h.key(plat::VK_RETURN); }, 6, true},
      {"Escape answers neither", true, [](auto& h, auto, auto) { h.key(plat::VK_ESCAPE); }, 2, true},
      {"left border", true, [&](auto& h, auto a, auto) { h.click(a.left, mid(a).y); }, 2, false},
      {"top border", true, [&](auto& h, auto a, auto) { h.click(mid(a).x, a.top); }, 2, false},
      {"right border", true, [&](auto& h, auto a, auto) { h.click(a.right, mid(a).y); }, 2, false},
      {"bottom border", true, [&](auto& h, auto a, auto) { h.click(mid(a).x, a.bottom); }, 2, false},
      {"gap between the buttons", true, [&](auto& h, auto a, auto b) { h.click((a.right + b.left) / 2, mid(a).y); },
       2, false},
      {"press yes, slide onto no, release", true,
       [&](auto& h, auto a, auto b) {
         // A press counts only for the button it began on, so releasing over the other one answers
         // neither yes nor no.
         h.move_mouse(mid(a).x, mid(a).y);
         h.press_left(mid(a).x, mid(a).y);
         h.move_mouse(mid(b).x, mid(b).y);
         h.release_left(mid(b).x, mid(b).y);
       },
       2, false},
      {"press yes, leave and come back, release", true,
       [&](auto& h, auto a, auto) {
         h.move_mouse(mid(a).x, mid(a).y);
         h.press_left(mid(a).x, mid(a).y);
         // Five pixels above the button is outside it. Leaving with the button held drops the
         // press, and coming back does not take it up again.
         h.move_mouse(mid(a).x, a.top - 5);
         h.move_mouse(mid(a).x, mid(a).y);
         h.release_left(mid(a).x, mid(a).y);
       },
       2, false},
      {"press outside, release over yes", true,
       [&](auto& h, auto a, auto) {
         // The press lands on no button, so the later release over yes has nothing to complete.
         h.press_left(mid(a).x, a.top - 30);
         h.move_mouse(mid(a).x, mid(a).y);
         h.release_left(mid(a).x, mid(a).y);
       },
       2, false},
      {"press without a move first, move inside, release", true,
       [&](auto& h, auto a, auto) {
         // No move comes before the press, so the button has to be found from the position of the
         // press itself and not from an earlier highlight. The one pixel move stays inside and
         // keeps the press alive.
         h.press_left(mid(a).x, mid(a).y);
         h.move_mouse(mid(a).x + 1, mid(a).y);
         h.release_left(mid(a).x + 1, mid(a).y);
       },
       6, true},
      {"double click on no", true, [&](auto& h, auto, auto b) { h.double_click(mid(b).x, mid(b).y); }, 7, true},
  };
  // The window's own two dialogs serve all the cases, so each case also checks that the one before
  // left its dialog fit to be opened again.
  auto information = s.window().information_message_main_dialog();
  auto question = s.window().question_message_main_dialog();
  for (const ProtocolCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The casts give both branches the common base type; two sibling classes have none that the
    // conditional operator would find by itself.
    game::GAME_MESSAGE_DIALOG& dialog = c.question ? static_cast<game::GAME_MESSAGE_DIALOG&>(*question)
                                                   : static_cast<game::GAME_MESSAGE_DIALOG&>(*information);
    // The first wait with the dialog running plays the script. A second wait means that the script
    // did not end the dialog, so the hook closes it.
    bool scripted = false;
    bool ended_by_hook = false;
    show(
        [&] {
          if (c.question) question->activate_dialog(&s.window(), white, "Question", "", "", "Go ahead?");
          else information->activate_dialog(&s.window(), white, "Note", "", "", "Something happened.");
        },
        [&] {
          // The loop can also wait while the dialog is not running, when there is nothing to press
          // or close.
          if (!dialog.is_running()) return;
          if (!scripted) {
            scripted = true;
            const ref<ARRAY<plat::Rect>> rects = dialog.button_rectangle_array();
            // The first and the last rectangle are yes and no for a question. With a single button
            // both are the same one.
            c.script(s.host(), rects->item(0), rects->item(rects->upper()));
            return;
          }
          ended_by_hook = true;
          // Whatever was pressed and left is cancelled; the close command
          // ends the dialog.
          dialog.close_dialog();
        });
    EXPECT_EQ(dialog.result_id(), c.result);
    EXPECT_EQ(!ended_by_hook, c.ended_by_script);
    EXPECT_FALSE(dialog.exists());
    EXPECT_EQ(plat::get_focus(), &s.window());
    // Closing again through the destroy handler releases nothing twice.
    dialog.on_destroy();
    EXPECT_EQ(dialog.client_dc_of_dialog(), nullptr);
  }
}

TEST_F(MessageDialogs, HighlightAndPressShowTheirCellsOnTheScreen) {
  auto question = s.window().question_message_main_dialog();
  auto sheet = interface_picture(s, "small_menu_buttons.bmp");
  ASSERT_TRUE(sheet);
  // A pixel of cell `picture` of the sheet (cells of 100 x 36, row by row).
  const auto cell_pixel = [&](std::int32_t picture, std::int32_t x, std::int32_t y) {
    // Cells are counted from 1, so 1 is taken off before the row and column are worked out. On a
    // sheet 300 wide, cell 3 would start at x = 200, y = 0 and cell 4 at x = 0, y = 36. The mask
    // drops the top byte, which the screen's pixels are compared without.
    const std::int32_t per_row = sheet->width() / 100;
    return sheet->pixel((picture - 1) % per_row * 100 + x, (picture - 1) / per_row * 36 + y) & 0xFFFFFFu;
  };
  std::vector<std::uint32_t> seen;
  std::vector<std::pair<std::int32_t, std::int32_t>> states;
  // Counts the waits. Each wait first samples what the previous input did and then sends the next
  // one, because the screen shows an input only once the loop has handled it. Four waits therefore
  // give three samples.
  int step = 0;
  plat::Rect yes{};
  show([&] { question->activate_dialog(&s.window(), white, "Question", "", "", "Go ahead?"); },
       [&] {
         if (!question->is_running()) return;
         if (step > 0) {
           // The point 50, 18 is the middle of a 100 by 36 cell, the same point that cell_pixel
           // reads from the sheet.
           seen.push_back(s.pixel(yes.left + 50, yes.top + 18));
           states.emplace_back(question->last_button_down(), question->last_button_highlighted());
         }
         switch (step++) {
           case 0:
             // The rectangle is read only now, with the dialog running, and kept for the later
             // steps.
             yes = question->yes_button_rect();
             s.host().move_mouse(yes.left + 10, yes.top + 10);
             break;
           case 1: s.host().press_left(yes.left + 10, yes.top + 10); break;
           // Ten pixels left of the button, still pressed: both the highlight and the press have
           // to go.
           case 2: s.host().move_mouse(yes.left - 10, yes.top + 10); break;
           default: question->close_dialog();
         }
       });
  // Fatal, since the checks below index the three samples.
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_EQ(seen[0], cell_pixel(2, 50, 18));
  // The pair is the button down and the button highlighted, counted from 0, with -1 for none.
  // Hovering gives (-1, 0) and cell 2, pressing (0, 0) and cell 3, leaving (-1, -1) and cell 1
  // again.
  EXPECT_EQ(states[0], std::make_pair(-1, 0));
  EXPECT_EQ(seen[1], cell_pixel(3, 50, 18));
  EXPECT_EQ(states[1], std::make_pair(0, 0));
  EXPECT_EQ(seen[2], cell_pixel(1, 50, 18));
  EXPECT_EQ(states[2], std::make_pair(-1, -1));
}

TEST_F(MessageDialogs, ThePictureSitsAtHalfTheClientLessHalfThePicture) {
  auto information = s.window().information_message_main_dialog();
  const std::string line_64(64, 'x');
  const std::string line_65(65, 'x');
  struct Lines {
    std::string one, two, picture;
  };
  // The box picks its picture by the lines it has to hold. One line of 64 characters keeps the
  // first picture, a second line of 64 takes the second, and 65 characters, one more, take the
  // third.
  const std::vector<Lines> table = {{"", "", "okay_message_dialog_1.bmp"},
                                    {line_64, "", "okay_message_dialog_1.bmp"},
                                    {line_64, line_64, "okay_message_dialog_2.bmp"},
                                    {line_64, line_65, "okay_message_dialog_3.bmp"}};
  for (const Lines& lines : table) {
    SCOPED_TRACE(lines.picture);
    auto picture = interface_picture(s, lines.picture);
    ASSERT_TRUE(picture);
    // Both halves are rounded down separately, which matters for an odd size: a width of 301 gives
    // 512 - 150 = 362, where (1024 - 301) / 2 would give 361.
    const std::int32_t left = 1024 / 2 - picture->width() / 2;
    const std::int32_t top = 768 / 2 - picture->height() / 2;
    std::vector<std::uint32_t> behind(4);
    // Taken before the dialog opens: even entries are the column just left of the picture, odd
    // ones the first column right of it.
    for (int i = 0; i < 4; ++i) behind[i] = s.pixel(i % 2 ? left + picture->width() : left - 1, top + 2);
    show([&] { information->activate_dialog(&s.window(), white, "", lines.one, lines.two, ""); },
         [&] {
           if (!information->is_running()) return;
           EXPECT_EQ(information->picture_name(), lines.picture);
           // The first and last columns of the picture must match the file while the columns next
           // to them keep the menu's pixels. Together these fix both the place and the width to
           // the pixel.
           EXPECT_EQ(s.pixel(left, top + 2), picture->pixel(0, 2) & 0xFFFFFFu);
           EXPECT_EQ(s.pixel(left + picture->width() - 1, top + 2),
                     picture->pixel(picture->width() - 1, 2) & 0xFFFFFFu);
           EXPECT_EQ(s.pixel(left - 1, top + 2), behind[0]);
           EXPECT_EQ(s.pixel(left + picture->width(), top + 2), behind[1]);
           information->close_dialog();
         });
  }
}

// A line wider than the picture is cut off at both sides of its rectangle:
// its ink runs to both edges of the picture, and the screen beside the
// picture keeps what was there (but for the column right of it, where the
// shadow's rectangle, one pixel to the right, ends).
TEST_F(MessageDialogs, ALineWiderThanThePictureIsCutOffAtItsEdges) {
  auto information = s.window().information_message_main_dialog();
  // The sentence has 44 characters, so the loop stops after four of them, at 176.
  std::string wide;
  while (wide.size() < 160) wide += "The line goes on and on beyond its picture. ";
  auto picture = interface_picture(s, "okay_message_dialog_1.bmp");
  ASSERT_TRUE(picture);
  // `right` is one past the picture's last column. It is the column that the shadow may touch.
  const std::int32_t left = 1024 / 2 - picture->width() / 2, right = left + picture->width();
  const std::int32_t top = 768 / 2 - picture->height() / 2;
  // The screen beside the picture, on the line's rows, before the message.
  const auto beside = [&] {
    // Collects rows top + 70 to top + 89 and eight columns on each side, 320 pixels in all. `dx`
    // starts at 1, so on the right the column `right` itself is skipped.
    std::vector<std::uint32_t> pixels;
    for (std::int32_t y = top + 70; y < top + 90; ++y)
      for (std::int32_t dx = 1; dx <= 8; ++dx) {
        pixels.push_back(s.pixel(left - dx, y));
        pixels.push_back(s.pixel(right + dx, y));
      }
    return pixels;
  };
  const std::vector<std::uint32_t> before = beside();
  // The checks sit inside the hook and would be passed over silently if it never met a running
  // dialog; the last line of the test rules that out.
  bool looked = false;
  show([&] { information->activate_dialog(&s.window(), white, "Note", "", "", wide); },
       [&] {
         if (!information->is_running()) return;
         looked = true;
         const plat::Rect line = information->message_3_text_rect();
         EXPECT_EQ(line.left, left);
         EXPECT_EQ(line.right, right);
         // White ink within a few pixels of each edge of the rectangle.
         const auto inked = [&](std::int32_t from, std::int32_t to) {
           // Looks for one pure white pixel in the columns from `from` up to but not including
           // `to`. Six columns are searched at each edge because the cut can fall into the gap
           // between two letters.
           for (std::int32_t y = line.top; y < line.bottom; ++y)
             for (std::int32_t x = from; x < to; ++x)
               if (s.pixel(x, y) == 0xFFFFFFu) return true;
           return false;
         };
         EXPECT_TRUE(inked(line.left, line.left + 6));
         EXPECT_TRUE(inked(line.right - 6, line.right));
         EXPECT_EQ(beside(), before);
         s.screenshot("dialog_line_cut_off");
         information->close_dialog();
       });
  EXPECT_TRUE(looked);
}

// An OK that asks a question over the message first, as a dialog's handler
// asks before it acts.
class ASKING_MESSAGE : public game::INFORMATION_MESSAGE_MAIN_DIALOG {
 public:
  // The first OK opens the question and returns without ending the message, whatever the answer
  // was. A later OK goes to the base class as usual.
  void on_menu_command(int id) override {
    if (id == 40001 && !asked) {
      // Set before the question opens, because activate_dialog runs a loop of its own and returns
      // only after the question has ended.
      asked = true;
      const plat::Rect area = client_rect();
      // Copies the message as it stands on the screen into its buffer, before the question opens,
      // so that the question has the message's face to show behind its picture.
      client_buffer_dc_->bit_blt(0, 0, area.width(), area.height(), client_dc_.get(), 0, 0, plat::Rop::SRCCOPY);
      question->activate_dialog(main_window_of_message(), white, "Sure?", "", "", "Really?");
      return;
    }
    INFORMATION_MESSAGE_MAIN_DIALOG::on_menu_command(id);
  }
  plat::Window* main_window_of_message() { return dialog_parent(); }
  std::shared_ptr<game::QUESTION_MESSAGE_DIALOG> question = std::make_shared<game::QUESTION_MESSAGE_DIALOG>();
  bool asked = false;
};

TEST_F(MessageDialogs, AChainClosedFromInsideEndsInnermostFirstAndGivesTheFocusBack) {
  auto outer = std::make_shared<ASKING_MESSAGE>();
  outer->make(&s.window());
  // The question is made with the message as its parent, not the main window, which makes the two
  // a chain. Both have to be made before the message is opened.
  outer->question->make(outer.get());
  bool clicked = false;
  std::vector<std::string> order;
  show([&] { outer->activate_dialog(&s.window(), white, "Note", "", "", "Press OK"); },
       [&] {
         if (!clicked && outer->is_running()) {
           clicked = true;
           const plat::Rect ok = outer->okay_button_rect();
           // The offset of 50, 18 is the middle of the OK button. The click leads to
           // on_menu_command, so the next wait that finds the question running comes from its
           // loop, inside the message's.
           s.host().click(ok.left + 50, ok.top + 18);
           return;
         }
         if (outer->question->is_running()) {
           // The child shows the message's face behind its own picture.
           EXPECT_EQ(outer->question->parent_window(), outer.get());
           s.screenshot("dialog_question_over_a_dialog");
           // Both dialogs are closed in one wait, while both loops are still active, the inner one
           // first.
           outer->question->close_dialog();
           order.push_back("question");
           outer->close_dialog();
           order.push_back("message");
         }
       });
  // Exactly two entries mean that this branch ran once: had the question still been running at a
  // later wait, the pair would be there again.
  EXPECT_EQ(order, (std::vector<std::string>{"question", "message"}));
  EXPECT_EQ(outer->question->result_id(), 2);
  EXPECT_EQ(outer->result_id(), 2);
  EXPECT_FALSE(outer->exists());
  EXPECT_FALSE(outer->question->exists());
  // The focus goes back past the message, which is gone too, to the main window.
  EXPECT_EQ(plat::get_focus(), &s.window());
  EXPECT_TRUE(s.window().dialog_popped_up());
}

TEST_F(MessageDialogs, EachKindTwiceWithAScreenshot) {
  auto information = s.window().information_message_main_dialog();
  auto question = s.window().question_message_main_dialog();
  // Each dialog is opened a second time after a full close, and the screenshot is taken from that
  // second showing, so it would show anything left over from the first.
  for (int showing = 1; showing <= 2; ++showing) {
    show([&] { information->activate_dialog(&s.window(), white, "Error", "", "", "The saved game could not be read."); },
         [&] {
           if (!information->is_running()) return;
           if (showing == 2) s.screenshot("dialog_information");
           information->close_dialog();
         });
    show([&] {
           question->activate_dialog(&s.window(), white, "Quit", "Do you want to end the game and return to the",
                                     "main menu? The game will not be saved.", "");
         },
         [&] {
           if (!question->is_running()) return;
           if (showing == 2) s.screenshot("dialog_question");
           question->close_dialog();
         });
  }
  // Neither box was answered, so both end with the result of a plain close.
  EXPECT_EQ(information->result_id(), 2);
  EXPECT_EQ(question->result_id(), 2);
}

}  // namespace
}  // namespace qv7::test
