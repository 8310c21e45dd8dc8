/*
 * Joins a scenario window, a built campaign and a game into a drawn screen whose pixels tests can
 * read back. The constructor fixes the sizes and sides, and start_game then hands the builder's
 * campaign to a new game, so game() has no object to return before that call. Pixel checks read
 * the scenario's screen, while buffer_pixel and buffer_screenshot read the window's client buffer.
 */
#include "tests/game/game_screen_fixture.hpp"
#include "tests/support/rules_fixture.hpp"

#include <filesystem>
#include <stdexcept>

#include "platform/gfx/bitmap.hpp"
#include "platform/gfx/dc.hpp"
#include "platform/host/png_file.hpp"

namespace qv7::test {

GAME_SCREEN::GAME_SCREEN(std::int32_t map_width, std::int32_t map_height, std::int32_t window_width,
                         std::int32_t window_height)
    : scenario_(window_width, window_height), builder_(map_width, map_height) {
  scenario_.set_setting("#WINDOW_WIDTH=", std::to_string(window_width));
  scenario_.set_setting("#WINDOW_HEIGHT=", std::to_string(window_height));
  // Countries 1 to 4 stand on side 2, and 5 and 6 on side 1, which the text tests expect to be the
  // Axis.
  for (std::int32_t id = 1; id <= 4; ++id) builder_.side(id, 2);
  builder_.side(5, 1).side(6, 1);
}

void GAME_SCREEN::start_game() {
  if (scenario_.start() != -1) throw std::runtime_error("the program did not start");
  RECORDING_WINDOW& w = window();
  game_ = std::make_shared<GAME>();
  game_->make(builder_.campaign(), options_, w.execution_path());
  // The fixed seed makes random draws repeat from run to run.
  game_->seed_random(1);
  run_game_start_calls(*game_);
  w.set_game(game_);
  // Comes last because it lays out and draws the campaign's map, with the game already set in the
  // window.
  make_game_screen(w, campaign());
}

std::string GAME_SCREEN::boxes() {
  std::string all;
  // Even an empty text adds its newline, so an empty result means no box was shown.
  for (const auto& box : scenario_.host().message_boxes()) all += box.text + "\n";
  return all;
}

std::uint32_t GAME_SCREEN::buffer_pixel(std::int32_t x, std::int32_t y) {
  return window().client_buffer_dc()->get_pixel(x, y).to_pixel();
}

void GAME_SCREEN::buffer_screenshot(const std::string& name) {
  const std::filesystem::path folder = std::filesystem::path(QV7_BINARY_DIR) / "screenshots";
  std::filesystem::create_directories(folder);
  plat::write_png(*window().client_buffer_bitmap(), (folder / (name + ".png")).string());
}

::testing::AssertionResult GAME_SCREEN::picture_centred(const std::string& name, plat::Point size) {
  auto picture = plat::Bitmap::load_bmp(scenario_.folder().host() + "/Interface/" + name);
  if (!picture) return ::testing::AssertionFailure() << "no picture " << name;
  if (picture->width() != size.x || picture->height() != size.y)
    return ::testing::AssertionFailure() << name << " is " << picture->width() << " x " << picture->height();
  const plat::Rect client = window().client_rect();
  // A picture 800 wide in a client 1024 wide starts at (1024 - 800) / 2 = 112; an odd remainder
  // loses its half pixel.
  const std::int32_t left = (client.width() - size.x) / 2, top = (client.height() - size.y) / 2;
  const std::int32_t right = size.x - 1, bottom = size.y - 1;
  for (const auto& [x, y] : {std::pair{0, 0}, std::pair{right, 0}, std::pair{0, bottom}, std::pair{right, bottom},
                            std::pair{right / 2, 0}, std::pair{right / 2, bottom}, std::pair{0, bottom / 2},
                            std::pair{right, bottom / 2}}) {
    if (scenario_.pixel(left + x, top + y) != (picture->pixel(x, y) & 0xFFFFFFu))
      return ::testing::AssertionFailure() << name << " is not shown at " << left + x << "," << top + y;
  }
  return ::testing::AssertionSuccess();
}

std::int32_t GAME_SCREEN::screen_pixels(const plat::Rect& r, std::uint32_t rgb) {
  std::int32_t count = 0;
  // Right and bottom are exclusive: columns 10 to 12 and rows 5 to 6 cover two pixels.
  for (std::int32_t y = r.top; y < r.bottom; ++y)
    for (std::int32_t x = r.left; x < r.right; ++x) count += scenario_.pixel(x, y) == rgb ? 1 : 0;
  return count;
}

std::string picture_on_screen(GAME_SCREEN& g, const plat::Rect& place) {
  for (const char* name : {"small_arrows.bmp", "small_arrowsa.bmp", "small_arrowsb.bmp"}) {
    auto picture = plat::Bitmap::load_bmp(g.scenario().folder().host() + "/Interface/" + name);
    bool same = true;
    // The first differing pixel ends both loops; only the left and top of the place are used, the
    // extent being the picture's own.
    for (std::int32_t y = 0; y < picture->height() && same; ++y)
      for (std::int32_t x = 0; x < picture->width() && same; ++x)
        same = g.scenario().pixel(place.left + x, place.top + y) == (picture->pixel(x, y) & 0xFFFFFFu);
    if (same) return name;
  }
  return "none";
}

}  // namespace qv7::test
