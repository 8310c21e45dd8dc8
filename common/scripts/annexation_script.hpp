#pragma once
// "annexation.txt": dated annexations of an inactive minor country, with a
// capital, by a major power. No map positions.

#include "common/scripts/script_file.hpp"

namespace qv7 {

class ANNEXATION_SCRIPT : public SCRIPT_FILE {
 public:
  const std::vector<std::string>& keyword_list() const override;

 protected:
  std::string event_label() const override { return "Annexation Event("; }
  std::string progress_key() const override { return "#SCRIPT_ANNEXATION="; }
  bool verify(SCRIPT_CHECK& check) override;
  void extract(SCRIPT_CONTEXT& context, const SCRIPT_TEXT& text) override;

 private:
  static SCRIPT_CHECK::FAULT annexed_fault(const CAMPAIGN& campaign, std::int32_t country_id);
};

}  // namespace qv7
