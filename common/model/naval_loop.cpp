/*
 * Fills a naval loop from its lists and delays, and saves and loads it in the same member order.
 */
#include "common/model/naval_loop.hpp"

#include "common/model/map_position.hpp"
#include "common/model/naval_loop_struct.hpp"
#include "common/serial/archive.hpp"

namespace qv7 {

void NAVAL_LOOP::make(const ref<GAME_LIST<ref<NAVAL_LOOP_STRUCT>>>& unit_list,
                      const ref<GAME_LIST<ref<MAP_POSITION>>>& start_list,
                      const ref<GAME_LIST<ref<MAP_POSITION>>>& finish_list, std::int32_t delay,
                      std::int32_t failed_delay) {
  // Keeps the references themselves, not copies of the lists, so a later change to a passed list
  // also shows in the loop.
  unit_list_ = unit_list;
  start_list_ = start_list;
  finish_list_ = finish_list;
  delay_ = delay;
  failed_delay_ = failed_delay;
}

template <class Archive>
void NAVAL_LOOP::serialize(Archive& archive, std::uint32_t) {
  archive(cereal::base_class<ANY>(this), unit_list_, start_list_, finish_list_, delay_, failed_delay_);
}

}  // namespace qv7

// Stands outside the namespace, hence the qualified class name.
QV7_STORABLE(qv7::NAVAL_LOOP)
