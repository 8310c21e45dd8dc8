/*
 * Routes message boxes through a presenter that records each request, then reinstates the previous
 * one and checks the answer and stderr line that follow.
 */
#include "platform/ui/message_box.hpp"

#include <gtest/gtest.h>

#include <vector>

TEST(MessageBox, PresenterAnswersAndFallbackSaysOk) {
  std::vector<plat::MessageBoxRequest> shown;
  auto previous = plat::set_message_box_presenter([&](const plat::MessageBoxRequest& r) {
    shown.push_back(r);
    // buttons() leaves out the icon bits, so MB_YESNO | MB_ICONQUESTION still matches here and
    // answers IDNO.
    return r.buttons() == plat::MB_YESNO ? plat::IDNO : plat::IDCANCEL;
  });
  plat::MessageBox box;
  EXPECT_EQ(box.show("Quit?", "Game", plat::MB_YESNO | plat::MB_ICONQUESTION), plat::IDNO);
  EXPECT_EQ(box.show("Save?", "Game", plat::MB_YESNOCANCEL), plat::IDCANCEL);
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0].text, "Quit?");
  EXPECT_EQ(shown[0].caption, "Game");
  EXPECT_EQ(shown[0].icon(), plat::MB_ICONQUESTION);
  // The lambda holds shown by reference, so it must not stay installed past this test.
  plat::set_message_box_presenter(previous);
  testing::internal::CaptureStderr();
  // The terminal reads the program's letters in UTF-8.
  EXPECT_EQ(box.show("FAILED(x):  Caf\xe9 \x80", "Error", plat::MB_OK | plat::MB_ICONERROR), plat::IDOK);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "[Error] FAILED(x):  Caf\xc3\xa9 \xe2\x82\xac\n");
}
