#pragma once
// LOSSES_STRUCT: a country's losses: units lost by type, production points
// spent and lost.

#include <cstdint>
#include <initializer_list>

#include "common/core/any.hpp"
#include "common/model/unit_id_constants.hpp"

namespace qv7 {

template <class T> class ARRAY;

class LOSSES_STRUCT : public ANY, public UNIT_ID_CONSTANTS {
 public:
  LOSSES_STRUCT() = default;
  // A losses array 0 to 15, all 0.
  void make();

  const ref<ARRAY<std::int32_t>>& unit_losses_array() const { return unit_losses_array_; }
  std::int32_t mpp_spent() const { return mpp_spent_; }
  std::int32_t mpp_losses() const { return mpp_losses_; }
  void set_mpp_spent(std::int32_t value) { mpp_spent_ = value; }
  void set_mpp_losses(std::int32_t value) { mpp_losses_ = value; }

  // Battleships, cruisers, carriers, submarines and both kinds of transport.
  std::int32_t naval_losses() const;
  // Headquarters, corps, armies, engineers, paratroops, rockets, tank groups
  // and partisans.
  std::int32_t land_losses() const;
  // Air fleets and bombers.
  std::int32_t air_losses() const;

  bool operator==(const LOSSES_STRUCT&) const = default;
  bool is_equal(const ANY& other) const override { return equal_as(*this, other); }

  template <class Archive>
  void serialize(Archive& archive, std::uint32_t version);

 private:
  std::int32_t sum(std::initializer_list<std::int32_t> types) const;

  ref<ARRAY<std::int32_t>> unit_losses_array_;
  std::int32_t mpp_spent_ = 0;
  std::int32_t mpp_losses_ = 0;
};

}  // namespace qv7
