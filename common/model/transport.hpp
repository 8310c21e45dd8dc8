#pragma once
// TRANSPORT: a transport or amphibious transport at sea with the land unit it carries.

#include <algorithm>
#include <cstdint>

#include "common/model/unit.hpp"

namespace qv7 {

class TRANSPORT : public UNIT {
 public:
  TRANSPORT() = default;

  const TRANSPORT* as_transport() const override { return this; }

  // The carried unit; Void when empty.
  const ref<UNIT>& unit() const { return unit_; }
  void set_unit(const ref<UNIT>& value) { unit_ = value; note_held_write(); }
  // The supply of the unit it lands: one more than its own, at most full
  // supply (10), which an amphibious transport has when it embarks.
  std::int32_t landing_supply() const { return std::min(supply() + 1, 10); }
  bool moved() const { return moved_; }
  void set_moved(bool value) { moved_ = value; note_held_write(); }

  bool operator==(const TRANSPORT&) const = default;
  bool is_equal(const ANY& other) const override { return equal_as(*this, other); }

  template <class Archive>
  void serialize(Archive& archive, std::uint32_t version);

 private:
  ref<UNIT> unit_;
  bool moved_ = false;
};

}  // namespace qv7
