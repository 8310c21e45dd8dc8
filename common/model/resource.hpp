#pragma once
// RESOURCE: a resource of the resource layer (port, oil, mine, city,
// capital, fortification, fortress), with its scrambled strength and level.

#include <cstdint>

#include "common/model/e.hpp"
#include "common/model/resource_id_constants.hpp"
#include "common/model/terrain.hpp"

namespace qv7 {

class RESOURCE : public TERRAIN, public RESOURCE_ID_CONSTANTS, public E {
 public:
  RESOURCE() = default;

  std::int32_t strength() const { return decode_integer(strength_e_); }
  void set_strength(std::int32_t value) { strength_e_ = encode_integer(value); note_held_write(); }
  std::int32_t level() const { return decode_integer(level_e_); }
  void set_level(std::int32_t value) { level_e_ = encode_integer(value); note_held_write(); }

  bool operator==(const RESOURCE&) const = default;
  bool is_equal(const ANY& other) const override { return equal_as(*this, other); }

  template <class Archive>
  void serialize(Archive& archive, std::uint32_t version);

 private:
  std::int32_t strength_e_ = 0;
  std::int32_t level_e_ = 0;
  [[no_unique_address]] HELD_WRITES held_writes_;
};

}  // namespace qv7
