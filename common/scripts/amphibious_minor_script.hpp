#pragma once
// "amphibious_minor.txt": the amphibious plans of minor kind, checked and
// compiled as "amphibious.txt". A country without capitals searches its
// landing position towards the land target itself.

#include "common/scripts/amphibious_script.hpp"

namespace qv7 {

class AMPHIBIOUS_MINOR_SCRIPT : public AMPHIBIOUS_SCRIPT {
 protected:
  std::string event_label() const override { return "Amphibious Minor Event("; }
  std::string progress_key() const override { return "#SCRIPT_AMPHIBIOUS_MINOR="; }
  std::int32_t plan_id() const override { return 5; }
  GAME_LIST<ref<PLAN_EVENT>>& plan_list(CAMPAIGN& campaign) const override;
  ref<MAP_POSITION> search_target(const CAMPAIGN& campaign, std::int32_t country_id,
                                  const ref<MAP_POSITION>& goal) const override;
};

}  // namespace qv7
