#pragma once
// The game screen of a running game, headless: the scenario window at a
// window size, a campaign from the builder with the usual sides, a game on
// it, and the screen's layout, sheets and pictures made as a game start
// makes them.

#include <cstdint>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "common/game_rules/game.hpp"
#include "common/model/options.hpp"
#include "platform/gfx/rect.hpp"
#include "tests/game/game_screen_setup.hpp"
#include "tests/game/scenario.hpp"
#include "tests/support/campaign_builder.hpp"

namespace qv7::test {

class GAME_SCREEN {
 public:
  GAME_SCREEN(std::int32_t map_width, std::int32_t map_height, std::int32_t window_width = 1024,
              std::int32_t window_height = 768);

  // Starts the program to its main menu, makes the game and the screen.
  void start_game();

  SCENARIO& scenario() { return scenario_; }
  RECORDING_WINDOW& window() { return scenario_.window(); }
  CampaignBuilder& builder() { return builder_; }
  CAMPAIGN& campaign() { return *builder_.campaign(); }
  OPTIONS& options() { return *options_; }
  GAME& game() { return *game_; }
  std::string text(const char* key) { return window().localized_text(key); }
  // The texts of the message boxes shown so far, one per line.
  std::string boxes();
  // A pixel of the client buffer as 0xRRGGBB.
  std::uint32_t buffer_pixel(std::int32_t x, std::int32_t y);
  // Writes the client buffer into the build folder's "screenshots".
  void buffer_screenshot(const std::string& name);
  // Whether a picture of the program folder's "Interface" folder has the
  // size and the screen shows it whole in its middle: the picture's corners
  // and the middles of its edges match.
  ::testing::AssertionResult picture_centred(const std::string& name, plat::Point size);
  // The screen pixels of the colour (0xRRGGBB) inside the rectangle. Text
  // is drawn unsmoothed, so a drawn text shows its exact colour.
  std::int32_t screen_pixels(const plat::Rect& r, std::uint32_t rgb);

 private:
  SCENARIO scenario_;
  CampaignBuilder builder_;
  ref<OPTIONS> options_ = std::make_shared<OPTIONS>();
  ref<GAME> game_;
};

// Which of the three small arrow pictures stands in the rectangle on the
// screen ("none" when none does).
std::string picture_on_screen(GAME_SCREEN& g, const plat::Rect& place);

}  // namespace qv7::test
