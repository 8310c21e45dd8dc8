#pragma once
// TILE: a ground tile of the tile layer, with its owner, its controller and
// the sixteen edge bits that the crossing rules read.

#include <cstdint>

#include "common/core/write_count.hpp"
#include "common/model/country_id_constants.hpp"
#include "common/model/map_object.hpp"

namespace qv7 {

class TILE : public MAP_OBJECT, public COUNTRY_ID_CONSTANTS {
 public:
  TILE() = default;

  // Owner: a country id 0 to 45, 0 the sea.
  std::int32_t country_id() const { return country_id_; }
  // The country that controls the tile now; 7 marks neutral control.
  std::int32_t control_id() const { return control_id_; }
  // Sixteen edge bits; 0 blocks no crossing.
  std::int32_t edge_id() const { return edge_id_; }
  void set_country_id(std::int32_t value) {
    country_id_ = value;
    note_write();
  }
  void set_control_id(std::int32_t value) {
    control_id_ = value;
    note_write();
  }
  void set_edge_id(std::int32_t value) {
    edge_id_ = value;
    note_write();
  }

  bool operator==(const TILE&) const = default;
  bool is_equal(const ANY& other) const override { return equal_as(*this, other); }

  template <class Archive>
  void serialize(Archive& archive, std::uint32_t version);

 private:
  std::int32_t country_id_ = 0;
  std::int32_t control_id_ = 0;
  std::int32_t edge_id_ = 0;
  // The connection maps read the tile's attributes.
  [[no_unique_address]] OBJECT_WRITES writes_;
};

}  // namespace qv7
