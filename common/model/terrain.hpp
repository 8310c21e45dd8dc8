#pragma once
// TERRAIN: a terrain feature of the river or terrain layer (a river is kind
// 0), with the hex edges it runs along.

#include <cstdint>
#include <string>

#include "common/model/map_object.hpp"
#include "common/model/terrain_id_constants.hpp"

namespace qv7 {

class TERRAIN : public MAP_OBJECT, public TERRAIN_ID_CONSTANTS {
 public:
  TERRAIN() = default;

  const std::string& name() const { return name_; }
  // Kind of terrain; in resources, kind of resource.
  std::int32_t id() const { return id_; }
  // A set of compass directions, one bit per direction.
  std::int32_t edge_id() const { return edge_id_; }
  // A resource's kind is read by the checks of its cell.
  void set_name(const std::string& value) { name_ = value; note_held_write(); }
  void set_id(std::int32_t value) { id_ = value; note_held_write(); }
  // The searches and fills read a river's edges.
  void set_edge_id(std::int32_t value) {
    edge_id_ = value;
    note_write();
  }

  bool operator==(const TERRAIN&) const = default;
  bool is_equal(const ANY& other) const override { return equal_as(*this, other); }

  template <class Archive>
  void serialize(Archive& archive, std::uint32_t version);

 private:
  std::string name_;
  std::int32_t id_ = 0;
  std::int32_t edge_id_ = 0;
};

}  // namespace qv7
