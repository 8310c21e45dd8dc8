#pragma once
// HQ: a headquarters, with the positions of its attached units and of its
// attachment range. Both lists compare positions by coordinates.

#include <cstdint>

#include "common/model/hq_mode_constants.hpp"
#include "common/model/land_unit.hpp"

namespace qv7 {

class HQ : public LAND_UNIT, public HQ_MODE_CONSTANTS {
 public:
  HQ() = default;
  // As UNIT.make, then two new empty position lists that compare by value.
  void make(std::int32_t new_type_id, std::int32_t new_id, std::int32_t new_country_id,
            std::int32_t new_control_id, std::int32_t new_edge_id, std::int32_t new_index) override;

  const ref<LINKED_LIST<ref<MAP_POSITION>>>& attached_unit_list() const { return attached_unit_list_; }
  const ref<LINKED_LIST<ref<MAP_POSITION>>>& attachment_range_list() const { return attachment_range_list_; }
  std::int32_t mode() const { return mode_; }
  void set_mode(std::int32_t value) { mode_ = value; note_held_write(); }

  bool operator==(const HQ&) const = default;
  bool is_equal(const ANY& other) const override { return equal_as(*this, other); }

  template <class Archive>
  void serialize(Archive& archive, std::uint32_t version);

 private:
  ref<LINKED_LIST<ref<MAP_POSITION>>> attached_unit_list_;
  ref<LINKED_LIST<ref<MAP_POSITION>>> attachment_range_list_;
  std::int32_t mode_ = 0;
};

}  // namespace qv7
