#pragma once
// "transport.txt": build-up plans that carry a country's units by sea from a
// port (the first goal) along water goals. A friendly position lies on a
// tile some country owns. The port and water messages name "Plan Event(".

#include "common/scripts/plan_script.hpp"

namespace qv7 {

class TRANSPORT_SCRIPT : public PLAN_SCRIPT {
 public:
  const std::vector<std::string>& keyword_list() const override;

 protected:
  std::string event_label() const override { return "Transport Event("; }
  std::string progress_key() const override { return "#SCRIPT_TRANSPORT="; }
  std::int32_t plan_id() const override { return 4; }
  GAME_LIST<ref<PLAN_EVENT>>& plan_list(CAMPAIGN& campaign) const override;
  VERDICT goal_verdict(SCRIPT_CHECK& check, const SCRIPT_BLOCK& block, std::int32_t x, std::int32_t y,
                       bool first) override;
  VERDICT friendly_verdict(const CAMPAIGN& campaign, std::int32_t x, std::int32_t y, bool first) override;
};

}  // namespace qv7
