#pragma once
// FLAGS_DATA_STRUCT: a country's side and parents as the editor exports
// them, one record per country.

#include <cstdint>

#include "common/core/any.hpp"

namespace qv7 {

class FLAGS_DATA_STRUCT : public ANY {
 public:
  void make(std::int32_t alignment, std::int32_t parent_id, std::int32_t allied_parent_id, std::int32_t axis_parent_id,
            std::int32_t build_flag, std::int32_t scorched_earth_flag) {
    alignment_ = alignment;
    parent_id_ = parent_id;
    allied_parent_id_ = allied_parent_id;
    axis_parent_id_ = axis_parent_id;
    build_flag_ = build_flag;
    scorched_earth_flag_ = scorched_earth_flag;
  }

  std::int32_t alignment() const { return alignment_; }
  std::int32_t parent_id() const { return parent_id_; }
  std::int32_t allied_parent_id() const { return allied_parent_id_; }
  std::int32_t axis_parent_id() const { return axis_parent_id_; }
  std::int32_t build_flag() const { return build_flag_; }
  std::int32_t scorched_earth_flag() const { return scorched_earth_flag_; }

  template <class Archive>
  void serialize(Archive& archive, std::uint32_t version);

 private:
  std::int32_t alignment_ = 0;
  std::int32_t parent_id_ = 0;
  std::int32_t allied_parent_id_ = 0;
  std::int32_t axis_parent_id_ = 0;
  std::int32_t build_flag_ = 0;
  std::int32_t scorched_earth_flag_ = 0;
};

}  // namespace qv7
