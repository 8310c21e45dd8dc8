#pragma once
// Running a unit dialog over the game screen: each idle moment of its loop
// runs the next step, a message over it is recorded and closed, and when
// the steps are done the dialog is closed from outside (unless a step
// ended it).

#include <functional>
#include <string>
#include <vector>

#include "game/dialogs/information_message_dialog.hpp"
#include "game/dialogs/unit_dialog.hpp"
#include "platform/gfx/rect.hpp"
#include "tests/game/game_screen_fixture.hpp"

namespace qv7::test {

using STEP = std::function<void()>;

inline plat::Point middle(const plat::Rect& r) { return {(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }

// Runs the steps while the dialog is shown; open shows it and returns when
// it has ended. Messages shown over it are recorded as "title|line 3".
inline std::vector<std::string> run_dialog(GAME_SCREEN& g, game::UNIT_DIALOG& dialog,
                                           game::INFORMATION_MESSAGE_DIALOG* message, const std::vector<STEP>& steps,
                                           const std::function<void()>& open) {
  std::vector<std::string> messages;
  std::size_t next = 0;
  g.scenario().host().set_idle_hook([&](plat::HeadlessHost&) {
    if (!dialog.is_running()) return;
    if (message && message->is_running()) {
      messages.push_back(message->title() + "|" + message->message_3());
      message->close_dialog();
      return;
    }
    if (next < steps.size()) steps[next++]();
    else dialog.close_dialog();
  });
  open();
  g.scenario().host().set_idle_hook(nullptr);
  return messages;
}

inline STEP click_at(GAME_SCREEN& g, std::function<plat::Rect()> rect) {
  return [&g, rect] {
    const plat::Point p = middle(rect());
    g.scenario().host().click(p.x, p.y);
  };
}

}  // namespace qv7::test
