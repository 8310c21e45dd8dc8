#pragma once
// "fortification.txt": plans that build a fortification of a country on an
// empty goal position off the map's frame. Its "#EDGE=" lines name the
// fortification's edges, a set that one of the game's fortification
// prototypes must carry. Its plans have size 1 and no length.
#include "common/scripts/plan_script.hpp"

namespace qv7 {

class FORTIFICATION_SCRIPT : public PLAN_SCRIPT {
 public:
  const std::vector<std::string>& keyword_list() const override;

 protected:
  std::string event_label() const override { return "Fortification Event("; }
  std::string progress_key() const override { return "#SCRIPT_FORTIFICATION="; }
  std::int32_t plan_id() const override { return 1; }
  GAME_LIST<ref<PLAN_EVENT>>& plan_list(CAMPAIGN& campaign) const override;
  std::int32_t fixed_size() const override { return 1; }
  VERDICT goal_verdict(SCRIPT_CHECK& check, const SCRIPT_BLOCK& block, std::int32_t x, std::int32_t y,
                       bool first) override;
  SCRIPT_CHECK::FAULT edge_fault(SCRIPT_CHECK& check, const SCRIPT_BLOCK& block) override;
};

}  // namespace qv7
