// The script dialog's activation check on the large campaign: with no file
// changed it reads file times only (aim under 5 ms); with one changed
// garrison script of 1,000 blocks it checks and compiles that file.

#include <benchmark/benchmark.h>

#include <string>

#include "bench/saved_editor.hpp"
#include "editor/dialogs/scripts/ai_script_dialog.hpp"

namespace {

using qv7::bench::SAVED_EDITOR;

std::string thousand_garrison_blocks() {
  std::string text;
  for (int n = 0; n < 1000; ++n) {
    text += "{\n#NAME= Hold " + std::to_string(n) +
            "\n#POPUP= p\n#FLAG= 0\n#TYPE= 0\n#COUNTRY_ID= 2\n#TRIGGER= 100\n#LEVEL= 0\n#LENGTH= 5\n"
            "#GOAL_POSITION= 2,2\n#DATE= 1939/9/1\n#FRIENDLY_POSITION= 2,3\n#VARIABLE_CONDITION= 5 [1] [50] [0]\n"
            "#TACTICAL_CONDITION= 4,2 [2]\n#ACTIVATE_POSITION= 4,3 [0, 3] [1, 5] [1]\n"
            "#CANCEL_POSITION= 4,3 [0, 3] [1, 5] [2]\n}\n";
  }
  return text;
}

// Runs the loop inside the open dialog: each round is one activation.
void activations(benchmark::State& state, bool one_changed) {
  SAVED_EDITOR editor;
  if (!editor.window) return state.SkipWithError("the editor did not start");
  qv7::editor::MAIN_WINDOW& w = *editor.window;
  if (one_changed) editor.temp.write("Campaigns/_Bench/Scripts/AI/garrison.txt", thousand_garrison_blocks());
  w.reload_ai_scripts();
  qv7::ARRAY<std::int32_t>& stamps = *w.game()->campaign()->ai_script_stamp_array();
  // The stamp the file has; each round stores another, so the file is
  // checked (and compiled when it passes) every time.
  const std::int32_t stamp = stamps.item(0);
  qv7::editor::AI_SCRIPT_DIALOG& dialog = w.ai_script_dialog();
  editor.host->set_idle_hook([&](plat::HeadlessHost&) {
    if (!dialog.is_running()) return;
    for (auto _ : state) {
      if (one_changed) stamps.put(stamp - 1, 0);
      dialog.on_activate(false);
      dialog.on_activate(true);
    }
    dialog.end_dialog(1);
  });
  dialog.run_modal();
  editor.host->set_idle_hook(nullptr);
}

void BM_ScriptDialogActivationUnchanged(benchmark::State& state) { activations(state, false); }
BENCHMARK(BM_ScriptDialogActivationUnchanged)->Unit(benchmark::kMillisecond);

void BM_ScriptDialogActivationThousandBlocksChanged(benchmark::State& state) { activations(state, true); }
BENCHMARK(BM_ScriptDialogActivationThousandBlocksChanged)->Unit(benchmark::kMillisecond);

}  // namespace
