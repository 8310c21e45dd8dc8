#pragma once
// The campaign of a description, made as the editor's New command makes one
// and then filled layer by layer from the program folder's prototype lists
// ("Snf") and default tables ("Inf").

#include <cstdint>
#include <filesystem>
#include <string>

#include "common/core/any.hpp"
#include "tools/campaign_builder/campaign_description.hpp"

namespace qv7 {
class CAMPAIGN;
}

namespace qv7::campaign_build {

// A new campaign of the size: the eleven empty layers, the 45 countries,
// the dates, texts and centre given, every list and table of a new campaign,
// the Axis to move first.
ref<CAMPAIGN> new_campaign(std::int32_t width, std::int32_t height, const std::string& name,
                           const std::string& description);

// Copies the default tables of the program folder's "Inf" files into the
// campaign and its countries, as New does. Throws std::runtime_error when a
// file is missing or not the table it should be.
void set_default_tables(CAMPAIGN& campaign, const std::filesystem::path& program_folder);

// The whole campaign of the description: tiles (coasts chosen from the land
// around, variants of full land and open sea by position), rivers,
// resources, units from their prototypes (also in their countries' initial
// unit lists), the weather zone, countries on their sides and capitals,
// each country with the rule values and patrons of a new campaign in the
// editor unless the description gives its own.
// Throws std::runtime_error on a letter without a legend, a unit on a tile
// it cannot stand on, or a land-owning country without a capital.
ref<CAMPAIGN> assemble_campaign(const CampaignDescription& description, const std::filesystem::path& program_folder);

}  // namespace qv7::campaign_build
