/*
 * Writes a finished campaign into the program's Campaigns folder, as a script folder and a stored
 * file. Saving first checks the name and the capitals, then copies the templates and scripts,
 * compiles the copies, runs the initial strength calculations and stores the campaign last. The
 * steps share one campaign object: compiling puts script stamps into it, so the store must follow.
 * Faults are thrown as exceptions, which end the save before the stored file is replaced.
 */
#include "tools/campaign_builder/campaign_save_glue.hpp"

#include <fstream>
#include <memory>
#include <set>
#include <stdexcept>
#include <utility>

#include "common/core/array.hpp"
#include "common/core/linked_list.hpp"
#include "common/core/map.hpp"
#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "common/model/country.hpp"
#include "common/model/options.hpp"
#include "common/model/tile.hpp"
#include "common/scripts/script_campaign_context.hpp"
#include "common/scripts/script_folder.hpp"
#include "common/scripts/script_file.hpp"
#include "common/scripts/script_values.hpp"
#include "common/store/object_store.hpp"
#include "platform/fs/fs.hpp"

namespace qv7::campaign_build {

namespace fs = std::filesystem;

namespace {

std::string program_form(const fs::path& path) { return plat::to_program_separators(path.string()); }

// The campaign.ini of a new folder: the form in the templates, every
// customization off.
void write_campaign_ini(const fs::path& templates, const fs::path& folder) {
  // Without the overwrite option a second build into the same folder would throw here.
  fs::copy_file(templates / "campaign.ini", folder / "campaign.ini", fs::copy_options::overwrite_existing);
}

// Templates first, then the campaign's own files over them.
void copy_scripts(const fs::path& templates_folder, const fs::path& scripts_folder, const fs::path& target) {
  for (const char* kind : {"Events", "AI"}) {
    fs::create_directories(target / kind);
    // The order decides which file wins: a campaign script with the same file name as a template
    // replaces it.
    for (const fs::path& source : {templates_folder / kind, scripts_folder / kind}) {
      // A campaign need not have both families; a missing source folder adds nothing.
      if (!fs::is_directory(source)) continue;
      for (const auto& entry : fs::directory_iterator(source))
        if (entry.is_regular_file())
          fs::copy_file(entry.path(), target / kind / entry.path().filename(), fs::copy_options::overwrite_existing);
    }
  }
}

// Every script of both families must be present and compile; the first
// failure stops the build with the compiler's own message.
void compile_scripts(const ref<CAMPAIGN>& campaign, const fs::path& scripts) {
  SCRIPT_CAMPAIGN_CONTEXT context(campaign);
  for (const auto& [kind, folder] : {std::pair{SCRIPT_KIND::event, "Events"}, std::pair{SCRIPT_KIND::ai, "AI"}}) {
    // A reference to the campaign's own array, so the stamps put below are stored with the
    // campaign.
    ARRAY<std::int32_t>& stamps =
        *(kind == SCRIPT_KIND::ai ? campaign->ai_script_stamp_array() : campaign->event_script_stamp_array());
    for (std::int32_t id = 0; id < SCRIPT_FOLDER::script_count(kind); ++id) {
      const fs::path file = scripts / folder / SCRIPT_FOLDER::file_name(kind, id);
      if (!fs::exists(file)) throw std::runtime_error("missing script " + file.string());
      const auto script = SCRIPT_FOLDER::script(kind, id);
      const auto compiled = script->compile_if_changed(context, program_form(file), 0);
      if (!compiled) throw std::runtime_error(file.filename().string() + ": " + script->last_error_string());
      // The script id is also the index, so a stamp is found again by its script's number.
      stamps.put(*compiled, id);
    }
    // Problems gather in the context while a family compiles; those from events stop the build
    // before any AI script is read.
    if (!context.problems().empty()) throw std::runtime_error(context.problems().front());
  }
}

// Writes beside the target and then renames, so a failed write leaves an earlier campaign file as
// it was.
void write_stored(const fs::path& file, const ref<CAMPAIGN>& campaign) {
  const std::string bytes = store_bytes(campaign);
  const fs::path temporary = file.string() + ".new";
  {
    // The inner block closes the stream before the file is renamed.
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + temporary.string());
  }
  fs::rename(temporary, file);
}

}  // namespace

std::int32_t country_without_capital(const CAMPAIGN& campaign) {
  // The set is ordered and holds each owner once, so the lowest id is reported: if 7 and 5 both
  // lack a capital, the answer is 5. Tiles of country 0 don't count.
  std::set<std::int32_t> owners;
  const auto& tiles = *campaign.tile_map();
  for (std::int32_t y = 0; y < tiles.height(); ++y)
    for (std::int32_t x = 0; x < tiles.width(); ++x)
      if (const auto& tile = tiles.item_at(x, y); tile && tile->country_id() != 0) owners.insert(tile->country_id());
  for (std::int32_t id : owners) {
    const COUNTRY& country = *campaign.country_array()->item(id);
    if (!country.annexed() && country.capitals_list()->is_empty()) return id;
  }
  return 0;
}

void save_campaign_as(const ref<CAMPAIGN>& campaign, const fs::path& program_folder, const fs::path& scripts_folder) {
  const std::string& name = campaign->name();
  // The name becomes part of a folder and a file name, so a separator or colon could lead outside
  // Campaigns.
  if (name.empty() || name == "." || name == ".." || name.find_first_of("/\\:") != std::string::npos)
    throw std::runtime_error("\"" + name + "\" cannot name a campaign file");
  // Checked before any folder is created, so a refusal here leaves the disk untouched.
  if (const std::int32_t id = country_without_capital(*campaign))
    throw std::runtime_error("country " + std::to_string(id) + " owns land but has no capital");

  const fs::path campaigns = program_folder / "Campaigns";
  const fs::path folder = campaigns / ("_" + name);
  fs::create_directories(folder);
  write_campaign_ini(program_folder / "Templates", folder);
  copy_scripts(program_folder / "Templates", scripts_folder, folder / "Scripts");
  compile_scripts(campaign, folder / "Scripts");

  auto options = std::make_shared<OPTIONS>();
  GAME rules;
  rules.make(campaign, options, program_form(program_folder) + "\\");
  rules.calculate_initial_axis_resource_strength();
  rules.calculate_initial_allied_resource_strength();

  campaign->set_c(true);
  write_stored(campaigns / (name + ".cgn"), campaign);
}

}  // namespace qv7::campaign_build
