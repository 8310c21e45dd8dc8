#pragma once
// "purchase.txt": what a country's computer opponent buys: for each of the
// thirteen unit types from headquarters to submarine a percentage of its
// spending and a most number of units, kept in the event's unit_array
// (13 entries of 5: percentage, most, three zeros). Major powers and minor
// countries.

#include "common/scripts/allocation_script.hpp"

namespace qv7 {

class PURCHASE_SCRIPT : public ALLOCATION_SCRIPT {
 public:
  const std::vector<std::string>& keyword_list() const override;
  const std::vector<std::string>& share_keys() const override;

 protected:
  std::string event_label() const override { return "Purchase Event("; }
  std::string progress_key() const override { return "#SCRIPT_PURCHASE="; }
  std::string maximum_name() const override { return "max_units"; }
  std::int32_t share_width() const override { return 5; }
  SCRIPT_CHECK::FAULT country_fault(const SCRIPT_BLOCK& block) const override;
  void extract(SCRIPT_CONTEXT& context, const SCRIPT_TEXT& text) override;
};

}  // namespace qv7
