/*
 * Adds one stored flag to LAND_UNIT, false until set_prepared changes it.
 */
#pragma once
// PARATROOPS: paratroops, prepared or not for a drop.

#include "common/model/land_unit.hpp"

namespace qv7 {

class PARATROOPS : public LAND_UNIT {
 public:
  PARATROOPS() = default;

  bool prepared() const { return prepared_; }
  void set_prepared(bool value) { prepared_ = value; }

  // Compares the LAND_UNIT part as well, so two units with the same flag can still differ.
  bool operator==(const PARATROOPS&) const = default;
  bool is_equal(const ANY& other) const override { return equal_as(*this, other); }

  template <class Archive>
  void serialize(Archive& archive, std::uint32_t version);

 private:
  bool prepared_ = false;
};

}  // namespace qv7
