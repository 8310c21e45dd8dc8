#pragma once
// ACTIVATION_1_CONDITION_EVENT_STRUCT: the political event an activation
// event of the first kind waits for: the surrender of a country (0) or a
// declaration of war on it (1), by or to the side alignment; country 0
// stands for any country.

#include <cstdint>

#include "common/fwd.hpp"
#include "common/model/country_id_constants.hpp"
#include "common/model/political_alignment_constants.hpp"

namespace qv7 {

class ACTIVATION_1_CONDITION_EVENT_STRUCT : public ANY,
                                            public COUNTRY_ID_CONSTANTS,
                                            public POLITICAL_ALIGNMENT_CONSTANTS {
 public:
  void make(std::int32_t country_id, std::int32_t political_event, std::int32_t alignment);

  std::int32_t country_id() const { return country_id_; }
  std::int32_t political_event() const { return political_event_; }
  std::int32_t alignment() const { return alignment_; }

  void set_country_id(std::int32_t value) { country_id_ = value; }
  void set_political_event(std::int32_t value) { political_event_ = value; }
  void set_alignment(std::int32_t value) { alignment_ = value; }

  bool operator==(const ACTIVATION_1_CONDITION_EVENT_STRUCT&) const = default;
  bool is_equal(const ANY& other) const override { return equal_as(*this, other); }

  template <class Archive>
  void serialize(Archive& archive, std::uint32_t version);

 private:
  std::int32_t country_id_ = 0;
  std::int32_t political_event_ = 0;
  std::int32_t alignment_ = 0;
};

}  // namespace qv7
