/*
 * Drives the program from its main menu through an idle hook, and words the finding when it exits.
 */
#include "tests/random/program_run.hpp"

#include <exception>

#include "platform/host/headless_host.hpp"
#include "tests/game/scenario.hpp"

namespace qv7::test {

int play_from_main_menu(SCENARIO& s, const std::function<void(plat::HeadlessHost&)>& on_idle, std::string& finding,
                        const std::function<void()>& at_main_menu) {
  int code = s.start();
  if (code != -1) return code;
  s.to_main_menu();
  if (at_main_menu) at_main_menu();
  s.host().set_idle_hook(on_idle);
  try {
    // The condition is never true, so only the program's exit or an exception ends this; after an
    // exception code is still -1.
    code = s.run_until([] { return false; });
  } catch (const std::exception& e) {
    if (finding.empty()) finding = std::string("exception: ") + e.what();
  }
  s.host().set_idle_hook(nullptr);
  return code;
}

std::string exit_finding(int code, SCENARIO& s) {
  const auto& boxes = s.host().message_boxes();
  const std::string text = boxes.empty() ? "" : boxes.back().text;
  // A text without a line break is taken whole; without any box nothing follows the colon.
  return "exit " + std::to_string(code) + ": " + text.substr(0, text.find('\n'));
}

}  // namespace qv7::test
