// The game's sounds from start-up to the main menu, on the headless host:
// the mixer's log shows what played.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/sound/sound.hpp"
#include "tests/game/scenario.hpp"

namespace qv7::test {
namespace {

using Names = std::vector<std::string>;

bool contains(const Names& names, const std::string& name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

// Presses main-menu button 3 and lets go over button 4, which runs nothing.
void press_a_menu_button(SCENARIO& scenario) {
  scenario.host().move_mouse(150, 410);
  scenario.host().press_left(150, 410);
  scenario.host().move_mouse(150, 505);
  scenario.host().release_left(150, 505);
  // A failed ASSERT returns from this helper only, so the calling test would still go on with its
  // own checks.
  ASSERT_EQ(scenario.run_script(), -1);
}

TEST(SoundScenario, TheIntroThenTheThemeAndAMenuButtonsClickPlay) {
  SCENARIO scenario;
  scenario.set_setting("#SOUND_EFFECTS=", "1");
  ASSERT_EQ(scenario.start(), -1);
  // Bound by reference so that entries added later are seen. The waits for "theme" and
  // "button_click" below look at this same list, and a copy taken here would stay at its start-up
  // content.
  const Names& played = scenario.host().sounds_played();
  ASSERT_FALSE(played.empty());
  EXPECT_EQ(played.front(), "intro");
  EXPECT_TRUE(scenario.window().sound_effects());
  // On the main screen, timer 6 starts the theme once the intro has ended,
  // and releases the intro.
  scenario.to_main_menu();
  EXPECT_EQ(scenario.run_until([&] { return contains(played, "theme"); }), -1);
  EXPECT_TRUE(scenario.window().sound()->is_intro_released());
  EXPECT_TRUE(scenario.window().sound()->is_theme_playing());
  press_a_menu_button(scenario);
  EXPECT_TRUE(contains(played, "button_click"));
  EXPECT_NE(scenario.folder().read("qv7.ini").find("#SOUND_EFFECTS= 1"), std::string::npos);
}

TEST(SoundScenario, SoundEffectsSwitchedOffPlayNothingAndKeepTheSetting) {
  SCENARIO scenario;
  scenario.set_setting("#SOUND_EFFECTS=", "0");
  ASSERT_EQ(scenario.start(), -1);
  EXPECT_FALSE(scenario.window().sound_effects());
  // Two separate flags: switching the effects off leaves sound_enabled() true.
  EXPECT_TRUE(scenario.window().sound_enabled());
  EXPECT_TRUE(scenario.window().sound()->is_intro_released());
  // An empty log proves something only if there was time to play. Five seconds on the host's clock
  // pass on the start screens, then the main menu is reached and a button is pressed before the
  // log is checked.
  const std::uint64_t until = scenario.host().clock().milliseconds() + 5000;
  scenario.run_until([&] { return scenario.host().clock().milliseconds() >= until; });
  scenario.to_main_menu();
  press_a_menu_button(scenario);
  EXPECT_TRUE(scenario.host().sounds_played().empty());
  EXPECT_NE(scenario.folder().read("qv7.ini").find("#SOUND_EFFECTS= 0"), std::string::npos);
}

TEST(SoundScenario, TheCreditsPlayTheirSoundAndReleaseTheStartScreensSounds) {
  SCENARIO scenario;
  scenario.set_setting("#SOUND_EFFECTS=", "1");
  ASSERT_EQ(scenario.start(), -1);
  scenario.to_main_menu();
  scenario.host().click(150, 680);  // button 6
  ASSERT_EQ(scenario.run_script(), -1);
  const game::SOUND& sound = *scenario.window().sound();
  // back() is the newest entry, so nothing may have started after the credits sound. The three
  // checks that follow tell released buffers from the one still loaded.
  EXPECT_EQ(scenario.host().sounds_played().back(), "credits");
  EXPECT_TRUE(sound.is_intro_released());
  EXPECT_TRUE(sound.is_theme_released());
  EXPECT_NE(sound.buffer(game::SOUND::credits_buffer), nullptr);
}

}  // namespace
}  // namespace qv7::test
