#pragma once
// RESOURCE_EVENT: a message about country_id's resources at the positions
// of list, due when a resource of trigger_list is occupied or, with a
// trigger list, once its date is reached.

#include <cstdint>

#include "common/fwd.hpp"
#include "common/model/game_event.hpp"

namespace qv7 {

class RESOURCE_EVENT : public GAME_EVENT {
 public:
  void make(const ref<GAME_LIST<ref<ANY>>>& list, const std::string& name, const std::string& popup,
            std::int32_t trigger, bool flag, std::int32_t type, std::int32_t ai, std::int32_t country_id,
            const ref<DATE>& date, const ref<GAME_LIST<ref<MAP_POSITION>>>& trigger_list);

  const ref<GAME_LIST<ref<MAP_POSITION>>>& trigger_list() const { return trigger_list_; }
  const ref<DATE>& date() const { return date_; }
  std::int32_t country_id() const { return country_id_; }

  void set_trigger_list(const ref<GAME_LIST<ref<MAP_POSITION>>>& value) { trigger_list_ = value; }
  void set_date(const ref<DATE>& value) { date_ = value; }
  void set_country_id(std::int32_t value) { country_id_ = value; }

  bool operator==(const RESOURCE_EVENT&) const = default;
  bool is_equal(const ANY& other) const override { return equal_as(*this, other); }

  template <class Archive>
  void serialize(Archive& archive, std::uint32_t version);

 private:
  ref<GAME_LIST<ref<MAP_POSITION>>> trigger_list_;
  ref<DATE> date_;
  std::int32_t country_id_ = 0;
};

}  // namespace qv7
