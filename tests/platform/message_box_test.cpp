#include "platform/ui/message_box.hpp"

#include <gtest/gtest.h>

#include <vector>

TEST(MessageBox, PresenterAnswersAndFallbackSaysOk) {
  std::vector<plat::MessageBoxRequest> shown;
  auto previous = plat::set_message_box_presenter([&](const plat::MessageBoxRequest& r) {
    shown.push_back(r);
    return r.buttons() == plat::MB_YESNO ? plat::IDNO : plat::IDCANCEL;
  });
  plat::MessageBox box;
  EXPECT_EQ(box.show("Quit?", "Game", plat::MB_YESNO | plat::MB_ICONQUESTION), plat::IDNO);
  EXPECT_EQ(box.show("Save?", "Game", plat::MB_YESNOCANCEL), plat::IDCANCEL);
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0].text, "Quit?");
  EXPECT_EQ(shown[0].caption, "Game");
  EXPECT_EQ(shown[0].icon(), plat::MB_ICONQUESTION);
  plat::set_message_box_presenter(previous);
  testing::internal::CaptureStderr();
  EXPECT_EQ(box.show("FAILED(x):  y", "Error", plat::MB_OK | plat::MB_ICONERROR), plat::IDOK);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "[Error] FAILED(x):  y\n");
}
