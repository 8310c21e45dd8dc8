#pragma once
// The walk every event-script step makes over its list.

#include "common/game_rules/game.hpp"
#include "game/turn/game_window.hpp"

namespace qv7::game {

template <class EVENT, class GATE, class EFFECT>
void GAME_WINDOW::walk_event_list(GAME_LIST<ref<EVENT>>& list, GATE&& gate, EFFECT&& effect) {
  list.start();
  while (!list.after()) {
    const ref<EVENT> event = list.item();
    if (!event->flag() || !gate(*event)) {
      list.forth();
      continue;
    }
    const bool fired = game()->random_integer(1, 100) <= event->trigger();
    if (fired) effect(*event);
    // The effect may not touch this list, so the cursor still stands on the event.
    if ((fired && event->type() <= 1) || (!fired && event->type() == 0)) {
      list.remove();
    } else {
      list.forth();
    }
  }
}

}  // namespace qv7::game
