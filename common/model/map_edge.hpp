#pragma once
// MAP_EDGE: one weighted edge of a path graph between two map positions.

#include <cstdint>

#include "common/model/map_position.hpp"

namespace qv7 {

class MAP_EDGE : public ANY {
 public:
  MAP_EDGE() = default;
  // Keeps the given positions themselves, not copies.
  void make(const ref<MAP_POSITION>& new_node1, const ref<MAP_POSITION>& new_node2, float new_weight) {
    node1_ = new_node1;
    node2_ = new_node2;
    weight_ = new_weight;
  }

  const ref<MAP_POSITION>& node1() const { return node1_; }
  const ref<MAP_POSITION>& node2() const { return node2_; }
  float weight() const { return weight_; }

  bool operator==(const MAP_EDGE&) const = default;
  bool is_equal(const ANY& other) const override { return equal_as(*this, other); }

  template <class Archive>
  void serialize(Archive& archive, std::uint32_t version);

 private:
  ref<MAP_POSITION> node1_;
  ref<MAP_POSITION> node2_;
  float weight_ = 0.0f;
};

}  // namespace qv7
