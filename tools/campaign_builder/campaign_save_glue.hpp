#pragma once
// Glue that stands in for the editor's Save As until the editor's own lands:
// the same steps on the shared code, in the same order. The capitals check,
// the campaign folder "_<Name>" with campaign.ini and the script files (the
// templates, then the campaign's own), every script checked and compiled with
// its date stamp kept, the initial resource strengths (Axis first), and the
// stored "<Name>.cgn", all under <program folder>/Campaigns.

#include <filesystem>

#include "common/core/any.hpp"

namespace qv7 {
class CAMPAIGN;
}

namespace qv7::campaign_build {

// Throws std::runtime_error with the message of the first fault (a script's
// own check message, prefixed by its file name); no ".cgn" is written then.
void save_campaign_as(const ref<CAMPAIGN>& campaign, const std::filesystem::path& program_folder,
                      const std::filesystem::path& scripts_folder);

// The Save As check: every country that owns land and is not annexed has a
// capital. Answers the first country id without one, or 0.
std::int32_t country_without_capital(const CAMPAIGN& campaign);

}  // namespace qv7::campaign_build
