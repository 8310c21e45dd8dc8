#pragma once
// Running a unit dialog over the game screen: each idle moment of its loop
// runs the next step, a message over it is recorded and closed, and when
// the steps are done the dialog is closed from outside (unless a step
// ended it).

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "game/dialogs/splashes/information_message_dialog.hpp"
#include "game/dialogs/units/unit_dialog.hpp"
#include "platform/gfx/rect.hpp"
#include "tests/game/dialog_steps.hpp"
#include "tests/game/game_screen_fixture.hpp"

namespace qv7::test {

// Unit types and a tile kind of the dialogs' campaigns.
constexpr std::int32_t headquarters = 0, corps = 1, city = 3;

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
