#pragma once
// COUNTRY_SIDES: the alignment, activation and cooperation of the countries
// as a fill reads them at every step. Nothing changes a country while a fill
// runs, so each country is read (and its scrambled activation decoded) once,
// when first asked; an id outside them is read each time, as the campaign
// answers it.

#include <array>
#include <cstdint>

#include "common/model/campaign.hpp"
#include "common/model/country.hpp"
#include "common/model/country_id_constants.hpp"

namespace qv7 {

class COUNTRY_SIDES {
 public:
  explicit COUNTRY_SIDES(const CAMPAIGN& campaign) : campaign_(campaign) {}

  std::int32_t alignment(std::int32_t country_id) const { return entry(country_id).alignment; }
  std::int32_t activation(std::int32_t country_id) const { return entry(country_id).activation; }
  bool cooperative(std::int32_t country_id) const { return entry(country_id).cooperative; }

 private:
  struct ENTRY {
    std::int32_t alignment = 0;
    std::int32_t activation = 0;
    bool cooperative = false;
    bool known = false;
  };

  static ENTRY read(const COUNTRY& country) {
    return {country.alignment(), country.activation(), country.cooperative(), true};
  }

  const ENTRY& entry(std::int32_t country_id) const {
    if (country_id < COUNTRY_ID_CONSTANTS::sea_id || country_id > COUNTRY_ID_CONSTANTS::last_country_id) {
      other_ = read(campaign_.country(country_id));
      return other_;
    }
    ENTRY& e = entries_[static_cast<std::size_t>(country_id)];
    if (!e.known) e = read(campaign_.country(country_id));
    return e;
  }

  const CAMPAIGN& campaign_;
  mutable std::array<ENTRY, COUNTRY_ID_CONSTANTS::last_country_id + 1> entries_{};
  mutable ENTRY other_;
};

}  // namespace qv7
