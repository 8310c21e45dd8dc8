#pragma once
// The campaign saved by the editor's own Save As, run headless: the author's
// scripts are put into the new campaign folder first and kept when the
// editor asks whether to overwrite them, so the folder, its "campaign.ini",
// the template scripts for the rest, the compiled and stamped scripts, the
// initial resource strengths, the ".cgn" and the map data all come from the
// editor's save.

#include <filesystem>

#include "common/core/any.hpp"

namespace qv7 {
class CAMPAIGN;
}

namespace qv7::campaign_build {

// Saves the campaign as "<program folder>/Campaigns/<name>.cgn" with its
// folder; source_folder holds the description and its "Scripts" folder.
// Throws std::runtime_error with the editor's message when the save is
// refused (a country without a capital, a name that cannot make a folder,
// a file that cannot be written) or with "<script file>: <the script's own
// message>" when a script does not pass its check; no ".cgn" is left then.
void save_through_editor(const ref<CAMPAIGN>& campaign, const std::filesystem::path& program_folder,
                         const std::filesystem::path& source_folder);

}  // namespace qv7::campaign_build
