#pragma once
// A sample map composed from the generated sheets the way the map drawing
// layers them (tiles, rivers, terrain, resources, counters, units), so a
// reviewer sees the pictures together and the coasts meeting at the seams.
#include <string>

namespace qv7::contact {

// Writes <output folder>/map_preview.png from <program folder>/Bitmaps.
void write_map_preview(const std::string& program_folder, const std::string& output_path);

}  // namespace qv7::contact
