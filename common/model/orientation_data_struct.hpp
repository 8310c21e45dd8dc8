#pragma once
// ORIENTATION_DATA_STRUCT: whether a country's units face the other way,
// as the editor exports it, one record per country.

#include <cstdint>

#include "common/core/any.hpp"

namespace qv7 {

class ORIENTATION_DATA_STRUCT : public ANY {
 public:
  void make(bool mirrored_units) { mirrored_units_ = mirrored_units; }

  bool mirrored_units() const { return mirrored_units_; }

  template <class Archive>
  void serialize(Archive& archive, std::uint32_t version);

 private:
  bool mirrored_units_ = false;
};

}  // namespace qv7
