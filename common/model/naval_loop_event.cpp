/*
 * Fills a scripted naval loop event and saves and loads it. The attributes that are not specific
 * to the loop are handed on in one call, and the country, delays and finish positions are set
 * here.
 */
#include "common/model/naval_loop_event.hpp"

#include "common/model/map_position.hpp"
#include "common/serial/archive.hpp"

namespace qv7 {

// Takes finish positions but no start positions, which a NAVAL_LOOP does hold.
void NAVAL_LOOP_EVENT::make(const ref<GAME_LIST<ref<ANY>>>& list, const std::string& name, const std::string& popup,
                            std::int32_t trigger, bool flag, std::int32_t type, std::int32_t ai,
                            std::int32_t country_id, std::int32_t delay, std::int32_t failed_delay,
                            const ref<GAME_LIST<ref<MAP_POSITION>>>& finish_list) {
  set_event_attributes(list, name, popup, trigger, flag, type, ai);
  country_id_ = country_id;
  delay_ = delay;
  failed_delay_ = failed_delay;
  finish_list_ = finish_list;
}

template <class Archive>
void NAVAL_LOOP_EVENT::serialize(Archive& archive, std::uint32_t) {
  // This order differs from that of make(): finish_list_ follows popup_, and flag_ precedes
  // trigger_. Stored events depend on it, so do not rearrange it to match.
  archive(cereal::base_class<GAME_EVENT>(this), list_, name_, popup_, finish_list_, flag_, trigger_, type_, ai_,
          country_id_, delay_, failed_delay_);
}

}  // namespace qv7

QV7_STORABLE(qv7::NAVAL_LOOP_EVENT)
