#pragma once
// RAIDER_EDGE: three map positions, as the raider and convoy calculations
// of the computer opponent build them.

#include <cstdint>

#include "common/model/map_position.hpp"

namespace qv7 {

class RAIDER_EDGE : public ANY {
 public:
  RAIDER_EDGE() = default;
  // Keeps the given positions themselves, not copies.
  void make(const ref<MAP_POSITION>& new_node1, const ref<MAP_POSITION>& new_node2,
            const ref<MAP_POSITION>& new_node3) {
    node1_ = new_node1;
    node2_ = new_node2;
    node3_ = new_node3;
  }

  const ref<MAP_POSITION>& node1() const { return node1_; }
  const ref<MAP_POSITION>& node2() const { return node2_; }
  const ref<MAP_POSITION>& node3() const { return node3_; }

  bool operator==(const RAIDER_EDGE&) const = default;
  bool is_equal(const ANY& other) const override { return equal_as(*this, other); }

  template <class Archive>
  void serialize(Archive& archive, std::uint32_t version);

 private:
  ref<MAP_POSITION> node1_;
  ref<MAP_POSITION> node2_;
  ref<MAP_POSITION> node3_;
};

}  // namespace qv7
