#pragma once
// "research.txt": where a major power's computer opponent puts its
// research: for each of the seventeen research areas a percentage and a most
// number of chits, kept in the event's research_array (17 entries of 2).
// Minor countries do no research and are refused.

#include "common/scripts/allocation_script.hpp"

namespace qv7 {

class RESEARCH_SCRIPT : public ALLOCATION_SCRIPT {
 public:
  const std::vector<std::string>& keyword_list() const override;
  const std::vector<std::string>& share_keys() const override;

 protected:
  std::string event_label() const override { return "Research Event("; }
  std::string progress_key() const override { return "#SCRIPT_RESEARCH="; }
  std::string maximum_name() const override { return "max_chits"; }
  std::int32_t share_width() const override { return 2; }
  SCRIPT_CHECK::FAULT country_fault(const SCRIPT_BLOCK& block) const override;
  void extract(SCRIPT_CONTEXT& context, const SCRIPT_TEXT& text) override;
};

}  // namespace qv7
