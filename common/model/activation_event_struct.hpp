#pragma once
// ACTIVATION_EVENT_STRUCT: the change an activation event makes: bounds in
// percent of the random change of activation and the side it moves toward.

#include <cstdint>

#include "common/fwd.hpp"
#include "common/model/political_alignment_constants.hpp"

namespace qv7 {

class ACTIVATION_EVENT_STRUCT : public ANY, public POLITICAL_ALIGNMENT_CONSTANTS {
 public:
  void make(std::int32_t min, std::int32_t max, std::int32_t alignment);

  std::int32_t min() const { return min_; }
  std::int32_t max() const { return max_; }
  std::int32_t alignment() const { return alignment_; }

  void set_min(std::int32_t value) { min_ = value; }
  void set_max(std::int32_t value) { max_ = value; }
  void set_alignment(std::int32_t value) { alignment_ = value; }

  bool operator==(const ACTIVATION_EVENT_STRUCT&) const = default;
  bool is_equal(const ANY& other) const override { return equal_as(*this, other); }

  template <class Archive>
  void serialize(Archive& archive, std::uint32_t version);

 private:
  std::int32_t min_ = 0;
  std::int32_t max_ = 0;
  std::int32_t alignment_ = 0;
};

}  // namespace qv7
