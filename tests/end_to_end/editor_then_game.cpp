/*
 * Runs the editor with its file and message dialogs answered by callbacks, then ends it so that a
 * game can start on copies of the saved campaigns. The path end_editor returns is the source
 * copy_campaigns reads from.
 */
#include "tests/end_to_end/editor_then_game.hpp"

#include <filesystem>

#include "platform/ui/file_dialog.hpp"
#include "platform/ui/message_box.hpp"
#include "tests/game/scenario.hpp"

namespace qv7::test {

void EditorThenGame::TearDown() {
  plat::set_file_dialog_presenter(nullptr);
  CountryDialogFixture::TearDown();
}

void EditorThenGame::start_editor() {
  skip_video_mode_dialog();
  window = &start();
  plat::set_message_box_presenter([this](const plat::MessageBoxRequest& r) {
    boxes.push_back(r);
    return plat::IDOK;
  });
}

void EditorThenGame::choose(const std::string& path) {
  // The path is captured by value, as the callback outlives this call.
  plat::set_file_dialog_presenter([path](const plat::FileDialogRequest&) { return std::optional<std::string>(path); });
}

std::string EditorThenGame::end_editor() {
  // The pointer is cleared before the application goes; temp stays, so the saved files remain
  // readable.
  window = nullptr;
  application.reset();
  host.reset();
  return temp.host() + "/Campaigns/";
}

void EditorThenGame::copy_campaigns(const std::string& made, const SCENARIO& game,
                                    const std::vector<std::string>& names) {
  namespace fs = std::filesystem;
  const std::string campaigns = game.folder().host() + "/Campaigns/";
  for (const std::string& name : names) {
    // Neither copy overwrites: a file already present in the game's folder makes it throw.
    fs::copy(made + name + ".cgn", campaigns + name + ".cgn");
    fs::copy(made + "_" + name, campaigns + "_" + name, fs::copy_options::recursive);
  }
}

}  // namespace qv7::test
