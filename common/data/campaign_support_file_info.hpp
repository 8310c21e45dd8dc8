#pragma once
// The file a campaign folder must hold: its "campaign.ini".

#include "common/data/support_file_info.hpp"

namespace qv7 {

class CAMPAIGN_SUPPORT_FILE_INFO : public SUPPORT_FILE_INFO {
 public:
  void make() {}
  const ref<ARRAY<std::string>>& support_files() const override;
  // As the general check, but the message names the campaign folder too:
  // "Could not find Fall\campaign.ini" for a folder path ending in "Fall\".
  bool support_files_exist(const std::string& folder) override;
};

}  // namespace qv7
