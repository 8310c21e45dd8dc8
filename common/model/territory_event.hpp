/*
 * Holds a transfer of land between two countries as a game event: a date and two country ids on
 * top of what GAME_EVENT keeps. make fills everything in one call, and the setters change single
 * values later. The ids are stored as given, without a range check.
 */
#pragma once
// TERRITORY_EVENT: transfers the positions of list to transfer_id from its
// date on.

#include <cstdint>

#include "common/fwd.hpp"
#include "common/model/game_event.hpp"

namespace qv7 {

class TERRITORY_EVENT : public GAME_EVENT {
 public:
  void make(const ref<GAME_LIST<ref<ANY>>>& list, const std::string& name, const std::string& popup,
            std::int32_t trigger, bool flag, std::int32_t type, std::int32_t ai, std::int32_t country_id,
            std::int32_t transfer_id, const ref<DATE>& date);

  const ref<DATE>& date() const { return date_; }
  std::int32_t country_id() const { return country_id_; }
  std::int32_t transfer_id() const { return transfer_id_; }

  void set_date(const ref<DATE>& value) { date_ = value; }
  void set_country_id(std::int32_t value) { country_id_ = value; }
  void set_transfer_id(std::int32_t value) { transfer_id_ = value; }

  bool operator==(const TERRITORY_EVENT&) const = default;
  bool is_equal(const ANY& other) const override { return equal_as(*this, other); }

  template <class Archive>
  void serialize(Archive& archive, std::uint32_t version);

 private:
  // Null until make or set_date supplies a date.
  ref<DATE> date_;
  std::int32_t country_id_ = 0;
  // The campaign check counts a receiver from 1 to 45 as a land owner, so that country needs a
  // valid parent and patrons before it holds a tile.
  std::int32_t transfer_id_ = 0;
};

}  // namespace qv7
