#pragma once
// CONVOY_EVENT: a convoy route that carries a share of country_id's
// production points to transfer_id along the waypoints of list. Its
// country_id_trigger (the activation country_id must have reached) takes the
// place of the trigger.

#include <cstdint>

#include "common/core/array.hpp"
#include "common/fwd.hpp"
#include "common/model/game_event.hpp"

namespace qv7 {

class CONVOY_EVENT : public GAME_EVENT {
 public:
  // The seven controls with the country-id trigger in the trigger's place.
  void make(const ref<GAME_LIST<ref<ANY>>>& list, const std::string& name, const std::string& popup,
            std::int32_t country_id_trigger, std::int32_t transfer_id_trigger, bool flag, std::int32_t type,
            std::int32_t ai, std::int32_t country_id, std::int32_t transfer_id,
            const ref<MAP_POSITION>& source_position, const ref<MAP_POSITION>& destination_position,
            std::int32_t percentage, std::int32_t max_percentage,
            const ref<ARRAY<std::int32_t>>& season_decrease_array);

  const ref<MAP_POSITION>& source_position() const { return source_position_; }
  const ref<MAP_POSITION>& destination_position() const { return destination_position_; }
  const ref<ARRAY<std::int32_t>>& season_decrease_array() const { return season_decrease_array_; }
  std::int32_t country_id() const { return country_id_; }
  std::int32_t transfer_id() const { return transfer_id_; }
  std::int32_t transfer_id_trigger() const { return transfer_id_trigger_; }
  std::int32_t percentage() const { return percentage_; }
  std::int32_t max_percentage() const { return max_percentage_; }

  void set_source_position(const ref<MAP_POSITION>& value) { source_position_ = value; }
  void set_destination_position(const ref<MAP_POSITION>& value) { destination_position_ = value; }
  void set_season_decrease_array(const ref<ARRAY<std::int32_t>>& value) { season_decrease_array_ = value; }
  void set_country_id(std::int32_t value) { country_id_ = value; }
  void set_transfer_id(std::int32_t value) { transfer_id_ = value; }
  void set_transfer_id_trigger(std::int32_t value) { transfer_id_trigger_ = value; }
  void set_percentage(std::int32_t value) { percentage_ = value; }
  void set_max_percentage(std::int32_t value) { max_percentage_ = value; }

  // The activation in percent that country_id must have reached.
  std::int32_t country_id_trigger() const { return trigger_; }

  bool operator==(const CONVOY_EVENT&) const = default;
  bool is_equal(const ANY& other) const override { return equal_as(*this, other); }

  template <class Archive>
  void serialize(Archive& archive, std::uint32_t version);

 private:
  ref<MAP_POSITION> source_position_;
  ref<MAP_POSITION> destination_position_;
  ref<ARRAY<std::int32_t>> season_decrease_array_;
  std::int32_t country_id_ = 0;
  std::int32_t transfer_id_ = 0;
  std::int32_t transfer_id_trigger_ = 0;
  std::int32_t percentage_ = 0;
  std::int32_t max_percentage_ = 0;
};

}  // namespace qv7
