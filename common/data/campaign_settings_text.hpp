#pragma once
// The keys of a campaign folder's "campaign.ini": the four customization
// switches.

#include "common/data/settings_text.hpp"

namespace qv7 {

class CAMPAIGN_SETTINGS_TEXT : public SETTINGS_TEXT {
 public:
  void make() {}
  const std::vector<std::string>& settings_keys() const override;
};

}  // namespace qv7
