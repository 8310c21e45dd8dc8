/*
 * Turns a script kind and an index into a file name, a folder and a new script object, then uses
 * them to walk a campaign's script folders. One index serves the file name array, the switch that
 * builds the object and the campaign's stamp array, so all three must keep the same order. The
 * compile walk skips files whose stamp is unchanged, while the shift walk takes each present file.
 * No state is kept here between calls: what lasts is in the campaign's stamps and in the files.
 */
#include "common/scripts/script_folder.hpp"

#include "common/core/array.hpp"
#include "common/core/failure.hpp"
#include "common/model/ai_script_id_constants.hpp"
#include "common/model/campaign.hpp"
#include "common/model/event_script_id_constants.hpp"
#include "common/scripts/activation_1_script.hpp"
#include "common/scripts/activation_2_script.hpp"
#include "common/scripts/activation_3_script.hpp"
#include "common/scripts/amphibious_minor_script.hpp"
#include "common/scripts/annexation_script.hpp"
#include "common/scripts/convoy_script.hpp"
#include "common/scripts/diplomacy_script.hpp"
#include "common/scripts/fleet_script.hpp"
#include "common/scripts/fortification_script.hpp"
#include "common/scripts/free_unit_script.hpp"
#include "common/scripts/garrison_script.hpp"
#include "common/scripts/naval_loop_script.hpp"
#include "common/scripts/offensive_script.hpp"
#include "common/scripts/partisan_script.hpp"
#include "common/scripts/popup_script.hpp"
#include "common/scripts/purchase_script.hpp"
#include "common/scripts/research_script.hpp"
#include "common/scripts/resource_script.hpp"
#include "common/scripts/supply_script.hpp"
#include "common/scripts/surrender_script.hpp"
#include "common/scripts/territory_script.hpp"
#include "common/scripts/transport_minor_script.hpp"
#include "common/scripts/unit_script.hpp"
#include "common/scripts/victory_script.hpp"
#include "common/scripts/war_entry_script.hpp"

namespace qv7 {

namespace {

using AI = AI_SCRIPT_ID_CONSTANTS;
using EVENTS = EVENT_SCRIPT_ID_CONSTANTS;

// The class built for an id must be the one that handles the file at the same place in
// ai_script_file_names, because the walks below use one index for both. The caller owns the new
// object.
std::unique_ptr<SCRIPT_FILE> ai_script(std::int32_t index) {
  switch (index) {
    case AI::garrison_script_id: return std::make_unique<GARRISON_SCRIPT>();
    case AI::fortification_script_id: return std::make_unique<FORTIFICATION_SCRIPT>();
    case AI::offensive_script_id: return std::make_unique<OFFENSIVE_SCRIPT>();
    case AI::amphibious_script_id: return std::make_unique<AMPHIBIOUS_SCRIPT>();
    case AI::transport_script_id: return std::make_unique<TRANSPORT_SCRIPT>();
    case AI::amphibious_minor_script_id: return std::make_unique<AMPHIBIOUS_MINOR_SCRIPT>();
    case AI::transport_minor_script_id: return std::make_unique<TRANSPORT_MINOR_SCRIPT>();
    case AI::fleet_script_id: return std::make_unique<FLEET_SCRIPT>();
    case AI::purchase_script_id: return std::make_unique<PURCHASE_SCRIPT>();
    case AI::diplomacy_script_id: return std::make_unique<DIPLOMACY_SCRIPT>();
    case AI::research_script_id: return std::make_unique<RESEARCH_SCRIPT>();
    default: throw FAILURE("No AI script " + std::to_string(index));
  }
}

// Event indices count from 0 just as the AI ones do, so an index means nothing without its kind.
std::unique_ptr<SCRIPT_FILE> event_script(std::int32_t index) {
  switch (index) {
    case EVENTS::convoy_script_id: return std::make_unique<CONVOY_SCRIPT>();
    case EVENTS::resource_script_id: return std::make_unique<RESOURCE_SCRIPT>();
    case EVENTS::supply_script_id: return std::make_unique<SUPPLY_SCRIPT>();
    case EVENTS::unit_script_id: return std::make_unique<UNIT_SCRIPT>();
    case EVENTS::free_unit_script_id: return std::make_unique<FREE_UNIT_SCRIPT>();
    case EVENTS::partisan_script_id: return std::make_unique<PARTISAN_SCRIPT>();
    case EVENTS::territory_script_id: return std::make_unique<TERRITORY_SCRIPT>();
    case EVENTS::annexation_script_id: return std::make_unique<ANNEXATION_SCRIPT>();
    case EVENTS::surrender_script_id: return std::make_unique<SURRENDER_SCRIPT>();
    case EVENTS::war_entry_script_id: return std::make_unique<WAR_ENTRY_SCRIPT>();
    case EVENTS::activation_1_script_id: return std::make_unique<ACTIVATION_1_SCRIPT>();
    case EVENTS::activation_2_script_id: return std::make_unique<ACTIVATION_2_SCRIPT>();
    case EVENTS::activation_3_script_id: return std::make_unique<ACTIVATION_3_SCRIPT>();
    case EVENTS::naval_loop_script_id: return std::make_unique<NAVAL_LOOP_SCRIPT>();
    case EVENTS::victory_script_id: return std::make_unique<VICTORY_SCRIPT>();
    case EVENTS::popup_script_id: return std::make_unique<POPUP_SCRIPT>();
    default: throw FAILURE("No event script " + std::to_string(index));
  }
}

}  // namespace

// The count comes from the name arrays, so a name added there lengthens the walks at once. It then
// needs a case in the matching switch above, or the walk raises FAILURE when it meets that file.
std::int32_t SCRIPT_FOLDER::script_count(SCRIPT_KIND kind) {
  return kind == SCRIPT_KIND::ai ? static_cast<std::int32_t>(AI::ai_script_file_names.size())
                                 : static_cast<std::int32_t>(EVENTS::event_script_file_names.size());
}

std::string SCRIPT_FOLDER::file_name(SCRIPT_KIND kind, std::int32_t index) {
  // The range is tested before the cast below: -1 as a std::size_t would be a huge index.
  if (index < 0 || index >= script_count(kind)) throw FAILURE("No script file " + std::to_string(index));
  const auto i = static_cast<std::size_t>(index);
  return std::string(kind == SCRIPT_KIND::ai ? AI::ai_script_file_names[i] : EVENTS::event_script_file_names[i]);
}

// No range test is needed here, since the default case of either switch raises FAILURE for an
// unknown index.
std::unique_ptr<SCRIPT_FILE> SCRIPT_FOLDER::script(SCRIPT_KIND kind, std::int32_t index) {
  return kind == SCRIPT_KIND::ai ? ai_script(index) : event_script(index);
}

// With "C:\Game\", "Campaigns" and "Saves\Europe.cam" the name is "Europe.cam"; its first 10 - 4 =
// 6 characters are kept, and the AI folder is "C:\Game\Campaigns\_Europe\Scripts\AI\". The closing
// backslash matters, as the walks append the file name directly.
std::string SCRIPT_FOLDER::script_path(const std::string& program_folder, const std::string& campaigns_name,
                                       const std::string& campaign_file_name, SCRIPT_KIND kind) {
  const std::size_t slash = campaign_file_name.rfind('\\');
  const std::string name = slash == std::string::npos ? campaign_file_name : campaign_file_name.substr(slash + 1);
  // This also keeps size() - 4 below from wrapping round, as the size is unsigned. "a.cam" has 5
  // characters and is the shortest kind of name that passes, giving "a".
  if (name.size() <= 4) return std::string();
  return program_folder + campaigns_name + "\\_" + name.substr(0, name.size() - 4) +
         (kind == SCRIPT_KIND::ai ? "\\Scripts\\AI\\" : "\\Scripts\\Events\\");
}

// The empty folder is tested first, so the directory is not searched when script_path found no
// usable name.
bool SCRIPT_FOLDER::script_present(const std::string& folder, SCRIPT_KIND kind, std::int32_t index) {
  return !folder.empty() && TEXT_DIRECTORY_FILE_SUPPORT().directory_has_file(folder, file_name(kind, index));
}

std::optional<SCRIPT_FOLDER::FAILURE_REPORT> SCRIPT_FOLDER::compile_changed_scripts(SCRIPT_CONTEXT& context,
                                                                                   const std::string& folder,
                                                                                   SCRIPT_KIND kind) {
  CAMPAIGN& campaign = context.script_campaign();
  // Bound by reference, so the puts below change the array itself and the next call sees them.
  ARRAY<std::int32_t>& stamps =
      must(kind == SCRIPT_KIND::ai ? campaign.ai_script_stamp_array() : campaign.event_script_stamp_array());
  for (std::int32_t index = 0; index < script_count(kind); ++index) {
    if (!script_present(folder, kind, index)) continue;
    // The check and the extraction below both use this one snapshot, so an edit made to the file
    // in between cannot mix two versions.
    const SCRIPT_TEXT text = SCRIPT_TEXT::read(folder + file_name(kind, index));
    // The stamps are compared for equality, not for age: a file replaced by an older copy is
    // compiled too.
    if (text.stamp() == stamps.item(index)) continue;
    const std::unique_ptr<SCRIPT_FILE> file = script(kind, index);
    if (!file->script_verified(context, text)) {
      // A file that was read never has stamp 0, so this entry differs at the next call and the
      // file is checked again even if nobody touched it.
      stamps.put(0, index);
      // Files before this one keep their new stamps and are skipped next time. Those after it were
      // not looked at and keep their old entries, so a later call still finds their changes.
      return FAILURE_REPORT{file_name(kind, index), file->last_error_string()};
    }
    file->extract_events(context, text);
    // Stored only after the extraction: if that raises, the old stamp stays and the file is taken
    // up again at the next call.
    stamps.put(text.stamp(), index);
  }
  return std::nullopt;
}

// Works on the files alone: no campaign is passed in, so the stamp array is neither read nor
// changed here. Unchanged files are shifted as well, since their positions refer to the same map.
void SCRIPT_FOLDER::shift_scripts(const std::string& folder, SCRIPT_KIND kind, bool x_axis, std::int32_t shift,
                                  std::int32_t first, std::int32_t last) {
  for (std::int32_t index = 0; index < script_count(kind); ++index) {
    if (!script_present(folder, kind, index)) continue;
    const std::unique_ptr<SCRIPT_FILE> file = script(kind, index);
    const std::string path = folder + file_name(kind, index);
    if (x_axis)
      file->x_shift_positions(path, shift, first, last);
    else
      file->y_shift_positions(path, shift, first, last);
  }
}

}  // namespace qv7
