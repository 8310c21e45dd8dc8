#pragma once
// GAME_OBJECT: anything that sits on a map layer (tiles, rivers, terrain,
// resources, fortifications, units).

#include <cstdint>

#include "common/core/any.hpp"
#include "common/core/write_count.hpp"
#include "common/model/type_id_constants.hpp"

namespace qv7 {

class GAME_OBJECT : public ANY, public TYPE_ID_CONSTANTS {
 public:
  GAME_OBJECT() = default;

  // Domain: 1 land, 2 water, 3 land and water.
  std::int32_t type_id() const { return type_id_; }
  // Number of the object's picture in its sheet.
  std::int32_t index() const { return index_; }
  // A tile's type is read by the connection maps.
  void set_type_id(std::int32_t value) {
    type_id_ = value;
    note_write();
  }
  // A unit's or a resource's picture is read by the checks of its cell.
  void set_index(std::int32_t value) {
    index_ = value;
    note_held_write();
  }

  bool operator==(const GAME_OBJECT&) const = default;
  bool is_equal(const ANY& other) const override { return equal_as(*this, other); }

  template <class Archive>
  void serialize(Archive& archive, std::uint32_t version);

 protected:
  // Notes a write of an attribute that a flat copy of the layers reads.
  void note_write() const { OBJECT_WRITES::note(static_cast<const GAME_OBJECT*>(this)); }
  // Notes a write in place of a value the checks of the object's cell read.
  void note_held_write() const { HELD_WRITES::note(static_cast<const GAME_OBJECT*>(this)); }

 private:
  std::int32_t type_id_ = 0;
  std::int32_t index_ = 0;
};

}  // namespace qv7
