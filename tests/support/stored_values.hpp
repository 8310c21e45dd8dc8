#pragma once
// Values the model tests make often, and the store's round trip.

#include <cstdint>
#include <memory>

#include <string>

#include "common/core/date.hpp"
#include "common/core/linked_list.hpp"
#include "common/model/replay_struct.hpp"
#include "common/model/saved_game.hpp"
#include "common/store/object_store.hpp"

namespace qv7::test {

inline ref<DATE> date_of(std::int32_t y, std::int32_t m, std::int32_t d) {
  auto date = std::make_shared<DATE>();
  date->make(y, m, d);
  return date;
}

// The object stored as bytes and read back; null when it reads back as
// another type.
template <class T>
ref<T> round_trip(const ref<T>& object) {
  return std::dynamic_pointer_cast<T>(retrieve_bytes(store_bytes(object)));
}

// A saved game of the campaign with these options, stamped 7 March 2026:
// empty summaries, no replay, no play clocks.
inline ref<SAVED_GAME> saved_game_of(const ref<CAMPAIGN>& campaign, const ref<OPTIONS>& options) {
  const auto list = [] { return std::make_shared<GAME_LIST<std::string>>(); };
  auto game = std::make_shared<SAVED_GAME>();
  game->make(campaign, nullptr, nullptr, options, date_of(2026, 3, 7), "v1.07", list(), list(), list(), list(), 0,
             false, std::make_shared<GAME_LIST<ref<REPLAY_STRUCT>>>(), nullptr, nullptr);
  return game;
}

// Drops the list's last items until it holds count.
template <class T>
void shorten(GAME_LIST<T>& list, std::int32_t count) {
  while (list.count() > count) {
    list.finish();
    list.remove();
  }
}

}  // namespace qv7::test
