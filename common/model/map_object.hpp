#pragma once
// MAP_OBJECT: a map object with a cost of moving onto it.

#include <cstdint>

#include "common/core/write_count.hpp"

#include "common/model/game_object.hpp"
#include "common/model/movement_cost_constants.hpp"

namespace qv7 {

class MAP_OBJECT : public GAME_OBJECT, public MOVEMENT_COST_CONSTANTS {
 public:
  MAP_OBJECT() = default;

  std::int32_t movement_cost() const { return movement_cost_; }
  // The path searches remember weights read from the costs of tiles and terrain.
  void set_movement_cost(std::int32_t value) {
    movement_cost_ = value;
    note_write();
  }

  bool operator==(const MAP_OBJECT&) const = default;
  bool is_equal(const ANY& other) const override { return equal_as(*this, other); }

  template <class Archive>
  void serialize(Archive& archive, std::uint32_t version);

 private:
  std::int32_t movement_cost_ = 0;
};

}  // namespace qv7
