#pragma once
// The two ways a faulty saved game reaches the game: its load check names
// the fault, and a peer's end-of-turn snapshot of it is not taken over.

#include <gtest/gtest.h>

#include <string>

#include "common/core/failure.hpp"
#include "common/model/saved_game.hpp"
#include "common/store/object_store.hpp"
#include "game/multiplayer/received_objects.hpp"
#include "game/turn/saved_game_checks.hpp"

namespace qv7::test {

inline void expect_refused_on_load_and_from_a_peer(const ref<SAVED_GAME>& game, const std::string& fault) {
  const std::string found = game::saved_game_fault(*game);
  EXPECT_NE(found.find(fault), std::string::npos) << found;
  try {
    game::checked_network_game(retrieve_bytes(store_bytes(game)));
    ADD_FAILURE() << "taken over";
  } catch (const FAILURE& failure) {
    EXPECT_NE(std::string(failure.what()).find(fault), std::string::npos) << failure.what();
  }
}

}  // namespace qv7::test
