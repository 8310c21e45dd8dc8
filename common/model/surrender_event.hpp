/*
 * Adds three ids to the common event data: who surrenders, who receives the cities and which side
 * the surrender is made to. The class only holds these values and does not carry out the transfer
 * itself.
 */
#pragma once
// SURRENDER_EVENT: hands the cities of list to transfer_id when country_id
// surrenders to the side surrendered_to.

#include <cstdint>

#include "common/fwd.hpp"
#include "common/model/game_event.hpp"

namespace qv7 {

class SURRENDER_EVENT : public GAME_EVENT {
 public:
  // The last three parameters are all plain integers, so a swapped pair compiles without
  // complaint; the order is surrendering country, receiver, side.
  void make(const ref<GAME_LIST<ref<ANY>>>& list, const std::string& name, const std::string& popup,
            std::int32_t trigger, bool flag, std::int32_t type, std::int32_t ai, std::int32_t country_id,
            std::int32_t transfer_id, std::int32_t surrendered_to);

  std::int32_t country_id() const { return country_id_; }
  std::int32_t transfer_id() const { return transfer_id_; }
  std::int32_t surrendered_to() const { return surrendered_to_; }

  void set_country_id(std::int32_t value) { country_id_ = value; }
  void set_transfer_id(std::int32_t value) { transfer_id_ = value; }
  void set_surrendered_to(std::int32_t value) { surrendered_to_ = value; }

  // Takes in the GAME_EVENT base as well, so events with the same three ids still differ if their
  // base parts do.
  bool operator==(const SURRENDER_EVENT&) const = default;
  bool is_equal(const ANY& other) const override { return equal_as(*this, other); }

  template <class Archive>
  void serialize(Archive& archive, std::uint32_t version);

 private:
  std::int32_t country_id_ = 0;
  std::int32_t transfer_id_ = 0;
  std::int32_t surrendered_to_ = 0;
};

}  // namespace qv7
