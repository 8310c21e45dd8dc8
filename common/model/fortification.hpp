#pragma once
// FORTIFICATION: a resource that may be destroyed when its tile is overrun.

#include "common/model/resource.hpp"

namespace qv7 {

class FORTIFICATION : public RESOURCE {
 public:
  FORTIFICATION() = default;

  bool destroy_on_overrun() const { return destroy_on_overrun_; }
  void set_destroy_on_overrun(bool value) { destroy_on_overrun_ = value; }

  bool operator==(const FORTIFICATION&) const = default;
  bool is_equal(const ANY& other) const override { return equal_as(*this, other); }

  template <class Archive>
  void serialize(Archive& archive, std::uint32_t version);

 private:
  bool destroy_on_overrun_ = false;
};

}  // namespace qv7
