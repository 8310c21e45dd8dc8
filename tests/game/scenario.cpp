/*
 * Runs the real main window on a headless host in a temporary copy of the program folder and
 * records what reaches it. The constructor sets state the whole process shares (working folder,
 * once flags, screen info, exit function) before start() makes the window, and the destructor puts
 * it back, so scenarios have to live one after another. A fatal end travels as a PROGRAM_EXIT
 * exception through the window's code; start(), run_script() and run_until() turn it into its exit
 * code.
 */
#include "tests/game/scenario.hpp"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "common/core/once.hpp"
#include "common/game_rules/game.hpp"
#include "platform/core/clock.hpp"
#include "platform/core/screen_info.hpp"
#include "platform/fs/fs.hpp"
#include "platform/gfx/bitmap.hpp"
#include "platform/host/png_file.hpp"

namespace qv7::test {

namespace fs = std::filesystem;

// The tick is recorded before the base handler runs, so it counts even when that handler ends the
// program by an exception.
void RECORDING_WINDOW::on_timer(int id) {
  ++ticks[id];
  tick_times[id].push_back(plat::clock().milliseconds());
  MAIN_WINDOW::on_timer(id);
}

void RECORDING_WINDOW::on_paint() {
  if (skip_game_screen_paint && show_game_) {
    // A window left invalid would be asked to paint again, so the skipped paint still has to
    // validate it.
    validate();
    return;
  }
  MAIN_WINDOW::on_paint();
}

void RECORDING_WINDOW::on_menu_command(int id) {
  // Recorded before the hook is asked, so the list also holds the commands the hook carries out
  // itself.
  commands.push_back(id);
  if (command_hook && command_hook(id)) return;
  MAIN_WINDOW::on_menu_command(id);
}

// A hook stands in for the handler; it watches the playback itself, so the
// unseen rehearsal of a received list before it passes it by.
void RECORDING_WINDOW::handle_country_join(std::int32_t country_id, std::int32_t alignment) {
  if (country_join_hook) {
    // During a rehearsal neither the hook nor the turn engine gets the call, as the return below
    // stands outside this test.
    if (!rehearsing_replay()) country_join_hook(country_id, alignment);
    return;
  }
  MAIN_WINDOW::handle_country_join(country_id, alignment);
}

void RECORDING_WINDOW::handle_declaration_of_war(std::int32_t country_id) {
  if (declaration_of_war_hook) {
    if (!rehearsing_replay()) declaration_of_war_hook(country_id);
    return;
  }
  MAIN_WINDOW::handle_declaration_of_war(country_id);
}

void RECORDING_WINDOW::write_saved_game(const ref<SAVED_GAME>& snapshot, const std::string& folder,
                                        const std::string& name) {
  MAIN_WINDOW::write_saved_game(snapshot, folder, name);
  if (saved_game_hook) saved_game_hook(folder + "\\" + name);
}

void RECORDING_WINDOW::verify_mirror_status_of_unit_map() {
  MAIN_WINDOW::verify_mirror_status_of_unit_map();
  if (playing_replay && game()) replayed_campaign = game()->campaign();
}

bool RECORDING_WINDOW::mouse_on_tile(std::int32_t x, std::int32_t y) {
  if (!diamond_tiles) return MAIN_WINDOW::mouse_on_tile(x, y);
  // The cell is 128 by 64 with its centre at (64, 32). The strict comparison leaves the edge out:
  // (0, 32) gives 64 * 32 = 2048 and misses, (1, 32) gives 2016 and hits.
  return std::abs(x - 64) * 32 + std::abs(y - 32) * 64 < 64 * 32;
}

SCENARIO::SCENARIO(std::int32_t screen_width, std::int32_t screen_height) {
  folder_.fill_with_program_folder(QV7_PROGRAM_DIR);
  previous_folder_ = fs::current_path().string();
  fs::current_path(folder_.host());
  // Once flags outlive a scenario; those set by an earlier one would make this start-up skip
  // steps.
  reset_all_onces();
  plat::screen_info() = plat::ScreenInfo{screen_width, screen_height, 32};
  host_ = std::make_unique<plat::HeadlessHost>(screen_width, screen_height);
  // As after a first start on this screen: the video mode dialog shows only
  // where a scenario asks for it (by storing another screen size).
  set_setting("#ORIGINAL_SCREEN_WIDTH=", std::to_string(screen_width));
  set_setting("#ORIGINAL_SCREEN_HEIGHT=", std::to_string(screen_height));
  game::STRATEGY_GAME_WINDOW::set_exit_function(
      [](int code) { throw game::STRATEGY_GAME_WINDOW::PROGRAM_EXIT{code}; });
}

SCENARIO::~SCENARIO() {
  // The window goes while its host and the exit function are still there; the working folder is
  // left before the member folder_ is destroyed after this body.
  window_.reset();
  host_.reset();
  game::STRATEGY_GAME_WINDOW::set_exit_function(nullptr);
  plat::screen_info() = plat::ScreenInfo{};
  fs::current_path(previous_folder_);
  reset_all_onces();
}

// The key counts only at the start of a line, and a key the file lacks is not added. "#WEATHER="
// with "1" gives "#WEATHER= 1".
void SCENARIO::set_setting(const std::string& key, const std::string& value) {
  const std::string path = folder_.host() + "/qv7.ini";
  std::istringstream in(plat::read_file(path));
  std::string out;
  for (std::string line; std::getline(in, line);) {
    out += (line.rfind(key, 0) == 0 ? key + " " + value : line) + "\n";
  }
  plat::write_file_atomic(path, out);
}

void SCENARIO::remove_lines(const std::string& relative, const std::string& start) {
  const std::string path = folder_.host() + "/" + relative;
  std::istringstream in(plat::read_file(path));
  std::string out;
  for (std::string line; std::getline(in, line);) {
    if (line.rfind(start, 0) != 0) out += line + "\n";
  }
  plat::write_file_atomic(path, out);
}

int SCENARIO::start() {
  try {
    window_ = std::make_shared<RECORDING_WINDOW>();
    window_->make();
    // A window that is not runable also answers -1, without being shown.
    if (!window_->runable()) return -1;
    window_->show();
    window_->set_focus();
    host_->run_script();
  } catch (const game::STRATEGY_GAME_WINDOW::PROGRAM_EXIT& end) {
    return end.code;
  }
  return -1;
}

int SCENARIO::run_script() {
  try {
    host_->run_script();
  } catch (const game::STRATEGY_GAME_WINDOW::PROGRAM_EXIT& end) {
    return end.code;
  }
  return -1;
}

int SCENARIO::run_until(const std::function<bool()>& done) {
  try {
    // The window is asked about first, so done() can use window() without checking it.
    host_->desktop().run_until([&] { return !window_exists() || done(); });
  } catch (const game::STRATEGY_GAME_WINDOW::PROGRAM_EXIT& end) {
    return end.code;
  }
  return -1;
}

std::uint32_t SCENARIO::pixel(std::int32_t x, std::int32_t y) {
  return host_->desktop().framebuffer()->pixel(x, y) & 0xFFFFFFu;
}

std::uint32_t SCENARIO::picture_pixel(const std::string& name, std::int32_t x, std::int32_t y) {
  auto picture = plat::Bitmap::load_bmp(folder_.host() + "/Interface/" + name);
  // A missing picture answers a value with its top byte set, which no masked pixel can equal.
  return picture ? picture->pixel(x, y) & 0xFFFFFFu : 0xFFFFFFFFu;
}

void SCENARIO::screenshot(const std::string& name) {
  const fs::path folder = fs::path(QV7_BINARY_DIR) / "screenshots";
  fs::create_directories(folder);
  host_->save_screenshot((folder / (name + ".png")).string());
}

void SCENARIO::to_main_menu() {
  host_->click(500, 400);
  host_->click(500, 400);
  run_script();
}

}  // namespace qv7::test
