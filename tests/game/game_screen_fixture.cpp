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
  for (std::int32_t id = 1; id <= 4; ++id) builder_.side(id, 2);
  builder_.side(5, 1).side(6, 1);
}

void GAME_SCREEN::start_game() {
  if (scenario_.start() != -1) throw std::runtime_error("the program did not start");
  RECORDING_WINDOW& w = window();
  game_ = std::make_shared<GAME>();
  game_->make(builder_.campaign(), options_, w.execution_path());
  game_->seed_random(1);
  run_game_start_calls(*game_);
  w.set_game(game_);
  make_game_screen(w, campaign());
}

std::string GAME_SCREEN::boxes() {
  std::string all;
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

}  // namespace qv7::test
