#include "tools/campaign_builder/editor_save.hpp"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/core/array.hpp"
#include "common/core/map.hpp"
#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "common/model/options.hpp"
#include "common/model/tile.hpp"
#include "common/scripts/script_file.hpp"
#include "common/scripts/script_folder.hpp"
#include "common/scripts/script_text.hpp"
#include "editor/application.hpp"
#include "editor/dialogs/files/video_mode_dialog.hpp"
#include "editor/editor_script_context.hpp"
#include "editor/repair_report.hpp"
#include "platform/fs/fs.hpp"
#include "platform/fs/path_component.hpp"
#include "platform/host/headless_host.hpp"
#include "platform/ui/file_dialog.hpp"
#include "platform/ui/message_box.hpp"
#include "platform/win/win_constants.hpp"
#include "tools/campaign_builder/builder_home.hpp"

namespace qv7::campaign_build {

namespace fs = std::filesystem;

namespace {

using EDITOR_EXIT = window::STRATEGY_GAME_WINDOW::PROGRAM_EXIT;

// The working folder for as long as the object lives.
class WorkingFolder {
 public:
  explicit WorkingFolder(const fs::path& folder) : previous_(fs::current_path()) { fs::current_path(folder); }
  ~WorkingFolder() {
    std::error_code ignored;
    fs::current_path(previous_, ignored);
  }

 private:
  fs::path previous_;
};

// The presenters of boxes and file dialogs and the program's end, given
// back when the save is over.
class Presenters {
 public:
  Presenters(plat::MessageBoxPresenter boxes, plat::FileDialogPresenter files)
      : boxes_(plat::set_message_box_presenter(std::move(boxes))),
        files_(plat::set_file_dialog_presenter(std::move(files))) {
    window::STRATEGY_GAME_WINDOW::set_exit_function([](int code) { throw EDITOR_EXIT{code}; });
  }
  ~Presenters() {
    window::STRATEGY_GAME_WINDOW::set_exit_function(nullptr);
    plat::set_file_dialog_presenter(std::move(files_));
    plat::set_message_box_presenter(std::move(boxes_));
  }

 private:
  plat::MessageBoxPresenter boxes_;
  plat::FileDialogPresenter files_;
};

// A box's text on one line, without the tabs that pad it.
std::string one_line(std::string text) {
  for (char& c : text)
    if (c == '\t' || c == '\n' || c == '\r') c = ' ';
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

// The author's scripts, placed where the editor's Save As keeps the scripts
// it finds; a folder or file of an earlier build goes first, so nothing of
// it outlives a script removed from the description.
void place_scripts(const fs::path& campaigns, const std::string& name, const fs::path& scripts) {
  const fs::path folder = campaigns / ("_" + name);
  fs::remove_all(folder);
  fs::remove(campaigns / (name + ".cgn"));
  for (const char* family : {"AI", "Events"}) {
    fs::create_directories(folder / "Scripts" / family);
    if (!fs::is_directory(scripts / family)) continue;
    for (const auto& entry : fs::directory_iterator(scripts / family))
      if (entry.is_regular_file()) fs::copy_file(entry.path(), folder / "Scripts" / family / entry.path().filename());
  }
}

// The first script that Save As left out for a failed check: its file name
// and the check's own message; empty when every script was compiled.
std::string script_problem(editor::MAIN_WINDOW& window, CAMPAIGN& campaign) {
  for (const SCRIPT_KIND kind : {SCRIPT_KIND::event, SCRIPT_KIND::ai}) {
    const ARRAY<std::int32_t>& stamps =
        *(kind == SCRIPT_KIND::ai ? campaign.ai_script_stamp_array() : campaign.event_script_stamp_array());
    const std::string folder = SCRIPT_FOLDER::script_path(window.execution_path(), window.campaigns_folder_name(),
                                                          window.file_name(), kind);
    for (std::int32_t index = 0; index < SCRIPT_FOLDER::script_count(kind); ++index) {
      if (stamps.item(index) != 0) continue;
      const std::string file = SCRIPT_FOLDER::file_name(kind, index);
      const auto script = SCRIPT_FOLDER::script(kind, index);
      editor::EDITOR_SCRIPT_CONTEXT context(window);
      script->script_verified(context, SCRIPT_TEXT::read(folder + file));
      return file + ": " + script->last_error_string();
    }
  }
  return {};
}

// What the editor derives from the tables, as closing its country data
// dialog does: unit costs, combat values and levels, build limits, movement
// costs, resource levels.
void derive_table_values(editor::MAIN_WINDOW& window) {
  window.verify_integrity_of_unit_cost_values();
  window.verify_integrity_of_unit_build_info();
  window.verify_integrity_of_unit_combat_target_info();
  window.verify_integrity_of_movement_cost_values();
  window.verify_integrity_of_resource_research_values();
  window.verify_integrity_of_unit_research_values();
}

// Sets the derived values and the units' facing (as Open does), then runs
// every repair of the editor and refuses the campaign when one changes
// anything: a shipped campaign must survive a layer switch, a paint stroke
// or an import untouched.
void check_repairs_keep(editor::MAIN_WINDOW& window, const ref<CAMPAIGN>& campaign) {
  derive_table_values(window);
  window.verify_mirror_status_of_unit_map();
  const ref<ANY> before = deep_twin(std::static_pointer_cast<ANY>(campaign));
  window.verify_integrity_of_tile_map();
  window.verify_integrity_of_river_map();
  window.verify_integrity_of_terrain_map();
  window.verify_integrity_of_resource_map();
  window.verify_integrity_of_unit_map();
  window.verify_integrity_of_weather_map();
  window.verify_integrity_of_capitals_list();
  window.verify_integrity_of_industrial_centers_list();
  window.verify_mirror_status_of_unit_map();
  derive_table_values(window);
  if (deep_equal(before, campaign)) return;
  const auto changes = editor::REPAIR_REPORT::differences(*std::static_pointer_cast<CAMPAIGN>(before), *campaign);
  throw std::runtime_error("the editor's repairs change the campaign: " +
                           (changes.empty() ? std::string("values outside the map")
                                            : editor::REPAIR_REPORT::summary(changes, 40)));
}

// The editor started in the builder's home, the campaign installed as its
// rules object and saved with Save As under its own name.
void save_in_editor(const ref<CAMPAIGN>& campaign, const fs::path& program_folder, const fs::path& source_folder) {
  BuilderHome home(program_folder, source_folder);
  const std::string name = campaign->name();
  WorkingFolder working(home.folder());

  plat::HeadlessHost host(1280, 1024);
  editor::APPLICATION application(host.desktop());
  editor::MAIN_WINDOW* window = nullptr;
  std::vector<std::string> refusals;
  Presenters presenters(
      [&](const plat::MessageBoxRequest& request) {
        return host.desktop().run_box([&] {
          // Keep the author's scripts that are already in the folder.
          if (window && request.text == window->localized_text("#SCRIPT_OVERWRITE_WARNING=") + "\t\n")
            return plat::IDNO;
          refusals.push_back(one_line(request.text));
          return plat::IDOK;
        });
      },
      [&](const plat::FileDialogRequest&) {
        return std::optional<std::string>(window->campaigns_folder() + "\\" + name + ".cgn");
      });
  // A first start asks for the video mode: the scratch settings take it.
  host.set_idle_hook([&](plat::HeadlessHost&) {
    if (application.main_window().video_mode_dialog().is_running())
      application.main_window().video_mode_dialog().end_dialog(1);
  });

  try {
    window = &application.main_window();
    if (!window->runable())
      throw std::runtime_error(refusals.empty() ? "the editor did not start" : refusals.front());
    window->show_frame();
    host.run_script();

    auto options = std::make_shared<OPTIONS>();
    options->make();
    auto rules = std::make_shared<GAME>();
    rules->make(campaign, options, window->execution_path());
    // Save draws the variants of full land and open sea from the rules'
    // sequence: one seed gives the same map at every build.
    rules->seed_random(GAME::random_seed_of(12, 0, 0));
    window->set_game(rules);
    window->set_map_size(campaign->tile_map()->width(), campaign->tile_map()->height());
    window->set_menu(&window->main_menu());
    check_repairs_keep(*window, campaign);
    window->on_menu_command(40004);
  } catch (const EDITOR_EXIT&) {
    if (refusals.empty()) refusals.push_back("the editor ended");
  }
  if (!refusals.empty()) throw std::runtime_error(refusals.front());
  if (window->file_name().empty()) throw std::runtime_error("the editor did not save the campaign");
  if (const std::string problem = script_problem(*window, *campaign); !problem.empty())
    throw std::runtime_error(problem);
}

}  // namespace

void save_through_editor(const ref<CAMPAIGN>& campaign, const fs::path& program_folder, const fs::path& source_folder) {
  const std::string name = campaign->name();
  if (!plat::is_one_path_component(name)) {
    // The editor refuses the name before it writes anything.
    save_in_editor(campaign, program_folder, source_folder);
    return;
  }
  const fs::path campaigns = program_folder / "Campaigns";
  try {
    place_scripts(campaigns, name, source_folder / "Scripts");
    save_in_editor(campaign, program_folder, source_folder);
  } catch (...) {
    // A refused campaign leaves neither its file nor its folder.
    std::error_code ignored;
    fs::remove_all(campaigns / ("_" + name), ignored);
    fs::remove(campaigns / (name + ".cgn"), ignored);
    throw;
  }
}

}  // namespace qv7::campaign_build
