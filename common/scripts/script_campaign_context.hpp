#pragma once
// A SCRIPT_CONTEXT over a campaign alone: no status line, progress keys as
// their own texts, and the notes of left-out blocks kept in a list.

#include <string>
#include <vector>

#include "common/scripts/script_context.hpp"

namespace qv7 {

class SCRIPT_CAMPAIGN_CONTEXT : public SCRIPT_CONTEXT {
 public:
  explicit SCRIPT_CAMPAIGN_CONTEXT(const ref<CAMPAIGN>& campaign) : campaign_(campaign) {}

  CAMPAIGN& script_campaign() override { return *campaign_; }
  void show_script_progress(const std::string& text) override { last_progress_ = text; }
  void note_script_problem(const std::string& text) override { problems_.push_back(text); }

  const std::string& last_progress() const { return last_progress_; }
  const std::vector<std::string>& problems() const { return problems_; }

 private:
  ref<CAMPAIGN> campaign_;
  std::string last_progress_;
  std::vector<std::string> problems_;
};

}  // namespace qv7
