#pragma once
// A SCRIPT_CONTEXT over a campaign alone: no status line, progress keys as
// their own texts, and the notes of left-out blocks kept in a list. The rules
// object is made on the campaign when a script first asks for it, reading
// the prototype lists of the program folder (none when it has none).

#include <memory>
#include <string>
#include <vector>

#include "common/scripts/script_context.hpp"

namespace qv7 {

class SCRIPT_CAMPAIGN_CONTEXT : public SCRIPT_CONTEXT {
 public:
  explicit SCRIPT_CAMPAIGN_CONTEXT(const ref<CAMPAIGN>& campaign, std::string program_folder = "");
  ~SCRIPT_CAMPAIGN_CONTEXT() override;

  CAMPAIGN& script_campaign() override { return *campaign_; }
  GAME& script_game() override;
  void show_script_progress(const std::string& text) override { last_progress_ = text; }
  void note_script_problem(const std::string& text) override { problems_.push_back(text); }

  const std::string& last_progress() const { return last_progress_; }
  const std::vector<std::string>& problems() const { return problems_; }

 private:
  ref<CAMPAIGN> campaign_;
  std::string program_folder_;
  std::unique_ptr<GAME> game_;
  std::string last_progress_;
  std::vector<std::string> problems_;
};

}  // namespace qv7
