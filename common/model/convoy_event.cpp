/*
 * Fills a convoy event and saves or loads it. make hands the controls common to events to
 * set_event_attributes and sets the convoy's own fields itself. serialize covers both groups in
 * one call and checks the season array once everything has been read.
 */
#include "common/model/convoy_event.hpp"

#include "common/model/map_position.hpp"
#include "common/model/stored_checks.hpp"
#include "common/serial/archive.hpp"

namespace qv7 {

void CONVOY_EVENT::make(const ref<GAME_LIST<ref<ANY>>>& list, const std::string& name, const std::string& popup,
                        std::int32_t country_id_trigger, std::int32_t transfer_id_trigger, bool flag, std::int32_t type,
                        std::int32_t ai, std::int32_t country_id, std::int32_t transfer_id,
                        const ref<MAP_POSITION>& source_position, const ref<MAP_POSITION>& destination_position,
                        std::int32_t percentage, std::int32_t max_percentage,
                        const ref<ARRAY<std::int32_t>>& season_decrease_array) {
  // country_id_trigger goes in as the event's trigger, and country_id_trigger() reads it back from
  // trigger_.
  set_event_attributes(list, name, popup, country_id_trigger, flag, type, ai);
  transfer_id_trigger_ = transfer_id_trigger;
  country_id_ = country_id;
  transfer_id_ = transfer_id;
  // The positions and the season array are kept by reference, so the event shares them with the
  // caller.
  source_position_ = source_position;
  destination_position_ = destination_position;
  percentage_ = percentage;
  max_percentage_ = max_percentage;
  season_decrease_array_ = season_decrease_array;
}

template <class Archive>
void CONVOY_EVENT::serialize(Archive& archive, std::uint32_t) {
  archive(cereal::base_class<GAME_EVENT>(this), list_, name_, popup_, source_position_, destination_position_,
          season_decrease_array_, flag_, trigger_, type_, ai_, country_id_, transfer_id_, transfer_id_trigger_,
          percentage_, max_percentage_);
  if constexpr (Archive::is_loading::value) {
    // A loaded array is checked against the bounds 1 and 4; make takes its array without this
    // check.
    check_stored_array(season_decrease_array_, 1, 4, "convoy season reductions");
  }
}

}  // namespace qv7

QV7_STORABLE(qv7::CONVOY_EVENT)
