// campaign_builder: makes a campaign of data/campaigns/<name>/ and saves it
// into the program folder's Campaigns/ through the editor's Save As.
// Usage: campaign_builder <campaign folder> <program folder>.

#include <cstdio>
#include <exception>
#include <filesystem>

#include "common/model/campaign.hpp"
#include "tools/campaign_builder/campaign_assembly.hpp"
#include "tools/campaign_builder/campaign_description.hpp"
#include "tools/campaign_builder/editor_save.hpp"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: campaign_builder <campaign folder> <program folder>\n");
    return 2;
  }
  const std::filesystem::path source = argv[1];
  try {
    using namespace qv7::campaign_build;
    const CampaignDescription description = read_description(source);
    auto campaign = assemble_campaign(description, argv[2]);
    save_through_editor(campaign, argv[2], source);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "campaign_builder: %s: %s\n", source.filename().c_str(), e.what());
    return 1;
  }
  return 0;
}
