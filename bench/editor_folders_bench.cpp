// The editor's map shift on the large campaign (128 x 64, 1,000 units) with
// capitals, industrial centres and initial units in every country and the
// 21 script files that hold positions: one whole shift (aim 200 ms); and
// the check of an unchanged script family before a save (aim 5 ms).

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>

#include "common/core/array.hpp"
#include "common/core/linked_list.hpp"
#include "common/core/once.hpp"
#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "common/model/country.hpp"
#include "common/model/data_map_entry.hpp"
#include "common/model/map_position.hpp"
#include "common/model/options.hpp"
#include "editor/application.hpp"
#include "platform/host/headless_host.hpp"
#include "tests/support/campaign_builder.hpp"
#include "tests/support/temp_folder.hpp"

namespace {

// The editor in a copy of the program folder with the large campaign saved
// as "Campaigns\Bench.cgn" and its folder made from the templates.
struct SAVED_EDITOR {
  qv7::test::TempFolder temp;
  std::unique_ptr<plat::HeadlessHost> host;
  std::unique_ptr<qv7::editor::APPLICATION> application;
  qv7::editor::MAIN_WINDOW* window = nullptr;

  SAVED_EDITOR() {
    std::filesystem::copy(QV7_PROGRAM_FOLDER, temp.host(), std::filesystem::copy_options::recursive);
    std::string ini = temp.read("editor.ini");
    for (const std::string key : {"#ORIGINAL_SCREEN_WIDTH=", "#ORIGINAL_SCREEN_HEIGHT="}) {
      const std::size_t at = ini.find(key);
      ini.replace(at, ini.find('\n', at) - at, key + (key.find("WIDTH") != std::string::npos ? " 1280" : " 1024"));
    }
    temp.write("editor.ini", ini);
    if (::chdir(temp.host().c_str()) != 0) return;
    qv7::reset_all_onces();
    host = std::make_unique<plat::HeadlessHost>(1280, 1024);
    application = std::make_unique<qv7::editor::APPLICATION>(host->desktop());
    window = &application->main_window();
    if (!window->runable()) {
      window = nullptr;
      return;
    }
    auto campaign = qv7::test::CampaignBuilder::large();
    // Four positions of each list in every country, spread over the map.
    for (std::int32_t id = 1; id <= 45; ++id) {
      qv7::COUNTRY& country = *campaign->country_array()->item(id);
      for (std::int32_t i = 0; i < 4; ++i) {
        const std::int32_t x = (id * 7 + i * 31) % 128;
        const std::int32_t y = (id * 3 + i * 13) % 63;
        auto capital = std::make_shared<qv7::MAP_POSITION>();
        capital->make(x, y);
        country.capitals_list()->extend(capital);
        auto centre = std::make_shared<qv7::MAP_POSITION>();
        centre->make(y * 2, x / 2);
        country.industrial_centers_list()->extend(centre);
        auto unit = std::make_shared<qv7::DATA_MAP_ENTRY>();
        unit->make(nullptr, x, y);
        country.initial_units_list()->extend(unit);
      }
    }
    window->set_support_file_paths();
    auto options = std::make_shared<qv7::OPTIONS>();
    options->make();
    auto game = std::make_shared<qv7::GAME>();
    game->make(campaign, options, window->execution_path());
    window->set_game(game);
    window->set_map_size(campaign->tile_map()->width(), campaign->tile_map()->height());
    window->set_campaign_file_directory_structure("Bench.cgn", "Templates");
    window->set_file_name(window->execution_path() + "Campaigns\\Bench.cgn");
  }
  ~SAVED_EDITOR() {
    window = nullptr;
    application.reset();
    host.reset();
    qv7::reset_all_onces();
    if (::chdir("/") != 0) return;
  }
};

// One whole-map column shift of every layer, list and script, back when
// amount is -1: an odd shift, the slowest kind.
void shift_whole_map(qv7::editor::MAIN_WINDOW& w, std::int32_t amount) {
  const std::int32_t first = amount > 0 ? 0 : 1;
  const std::int32_t last = amount > 0 ? 126 : 127;
  w.x_shift_map_data(amount, first, last);
  w.x_shift_capitals_list(amount, first, last);
  w.x_shift_industrial_centers_list(amount, first, last);
  w.x_shift_initial_units_list(amount, first, last);
  w.x_shift_ai_script_data(amount, first, last);
  w.x_shift_event_script_data(amount, first, last);
}

}  // namespace

static void BM_EditorMapShift(benchmark::State& state) {
  SAVED_EDITOR editor;
  if (!editor.window) return state.SkipWithError("the editor did not start");
  qv7::editor::MAIN_WINDOW& w = *editor.window;
  // Back and forth by one column over the whole map.
  std::int32_t amount = 1;
  for (auto _ : state) {
    shift_whole_map(w, amount);
    amount = -amount;
  }
}
BENCHMARK(BM_EditorMapShift)->Unit(benchmark::kMillisecond);

// What the shift map dialog does after Yes, beyond its half-second pause:
// the checks, the whole shift, the store and the map data file (aim, with
// the pause, 1 s).
static void BM_EditorMapShiftStored(benchmark::State& state) {
  SAVED_EDITOR editor;
  if (!editor.window) return state.SkipWithError("the editor did not start");
  qv7::editor::MAIN_WINDOW& w = *editor.window;
  std::int32_t amount = 1;
  for (auto _ : state) {
    if (!w.ai_script_integrity_verified() || !w.event_script_integrity_verified())
      return state.SkipWithError("the scripts did not pass");
    shift_whole_map(w, amount);
    w.game()->campaign()->set_c(true);
    w.store(w.game()->campaign(), w.file_name());
    w.export_map_data();
    amount = -amount;
  }
}
BENCHMARK(BM_EditorMapShiftStored)->Unit(benchmark::kMillisecond);

static void BM_EditorUnchangedScriptCheck(benchmark::State& state) {
  SAVED_EDITOR editor;
  if (!editor.window) return state.SkipWithError("the editor did not start");
  if (!editor.window->ai_script_integrity_verified()) return state.SkipWithError("the templates did not pass");
  for (auto _ : state) benchmark::DoNotOptimize(editor.window->ai_script_integrity_verified());
}
BENCHMARK(BM_EditorUnchangedScriptCheck)->Unit(benchmark::kMillisecond);
