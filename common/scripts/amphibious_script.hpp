#pragma once
// "amphibious.txt": build-up plans of a landing. The block's first goal is
// the land target, a city, capital or fortress within two steps of a coast;
// its later goals lie on water. Compiling adds to the goals the water
// position the landing is made from: the coastal search from the land target
// towards the first capital of the block's country, over one step of land
// and else two. A country without capitals gives no such position: the
// check refuses the block and compiling leaves it out.

#include "common/scripts/plan_script.hpp"

namespace qv7 {

class AMPHIBIOUS_SCRIPT : public PLAN_SCRIPT {
 public:
  const std::vector<std::string>& keyword_list() const override;

 protected:
  std::string event_label() const override { return "Amphibious Event("; }
  std::string progress_key() const override { return "#SCRIPT_AMPHIBIOUS="; }
  std::int32_t plan_id() const override { return 3; }
  GAME_LIST<ref<PLAN_EVENT>>& plan_list(CAMPAIGN& campaign) const override;
  VERDICT goal_verdict(SCRIPT_CHECK& check, const SCRIPT_BLOCK& block, std::int32_t x, std::int32_t y,
                       bool first) override;
  VERDICT friendly_verdict(const CAMPAIGN& campaign, std::int32_t x, std::int32_t y, bool first) override;
  void complete_goals(SCRIPT_CONTEXT& context, const SCRIPT_BLOCK& block, GAME_LIST<ref<MAP_POSITION>>& goals) override;

  // The position the coastal search makes for: the first capital of the
  // country; Void when it has none.
  virtual ref<MAP_POSITION> search_target(const CAMPAIGN& campaign, std::int32_t country_id,
                                          const ref<MAP_POSITION>& goal) const;

 private:
  // The landing position for the land target; Void when neither search finds one.
  static ref<MAP_POSITION> landing_position(GAME& game, const ref<MAP_POSITION>& goal,
                                            const ref<MAP_POSITION>& target);
};

}  // namespace qv7
