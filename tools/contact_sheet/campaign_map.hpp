#pragma once
// The whole map of a stored campaign, drawn from the generated sheets in the
// map's layer order (tiles, national colours, rivers, terrain, resources,
// counters and units), for a person to judge a campaign's map at a glance.
#include <string>

namespace qv7::contact {

// Writes the map of the campaign file as a PNG; the sheets come from
// <program folder>/Bitmaps. Throws std::runtime_error when the file is not a
// campaign.
void write_campaign_map(const std::string& program_folder, const std::string& campaign_file,
                        const std::string& output_path);

}  // namespace qv7::contact
