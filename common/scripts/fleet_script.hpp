#pragma once
// "fleet.txt": build-up plans of a country's fleet. Goals lie on water off
// the map's frame; the block's first friendly position is an owned water or
// coastal tile, the later ones any owned tile. The file has no "#STEAL=":
// its plans never steal.

#include "common/scripts/plan_script.hpp"

namespace qv7 {

class FLEET_SCRIPT : public PLAN_SCRIPT {
 public:
  const std::vector<std::string>& keyword_list() const override;

 protected:
  std::string event_label() const override { return "Fleet Event("; }
  std::string progress_key() const override { return "#SCRIPT_FLEET="; }
  std::int32_t plan_id() const override { return 7; }
  GAME_LIST<ref<PLAN_EVENT>>& plan_list(CAMPAIGN& campaign) const override;
  VERDICT goal_verdict(SCRIPT_CHECK& check, const SCRIPT_BLOCK& block, std::int32_t x, std::int32_t y,
                       bool first) override;
  VERDICT friendly_verdict(const CAMPAIGN& campaign, std::int32_t x, std::int32_t y, bool first) override;
};

}  // namespace qv7
