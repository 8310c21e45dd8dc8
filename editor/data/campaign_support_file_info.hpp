#pragma once
// The files a campaign's folder must hold before the editor opens the
// campaign: its event and computer-opponent scripts and "campaign.ini".

#include "common/data/campaign_support_file_info.hpp"

namespace qv7::editor {

class CAMPAIGN_SUPPORT_FILE_INFO : public qv7::CAMPAIGN_SUPPORT_FILE_INFO {
 public:
  // 28 entries; the opponent's purchase script stands before diplomacy.
  const ref<ARRAY<std::string>>& support_files() const override;
};

}  // namespace qv7::editor
