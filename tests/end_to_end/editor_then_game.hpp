#pragma once
// The end-to-end tests' passage from the editor to the game: the editor
// ends, and the campaigns it saved go with their folders into the program
// folder of a fresh game.

#include <string>
#include <vector>

#include "tests/editor/country_dialog_fixture.hpp"

namespace qv7::test {

class SCENARIO;

class EditorThenGame : public CountryDialogFixture {
 protected:
  void TearDown() override;
  // Starts the editor, its boxes recorded and answered OK.
  void start_editor();
  // The file dialogs answer the path.
  static void choose(const std::string& path);
  // Ends the editor; answers the host folder of the campaigns it saved.
  std::string end_editor();
  // Copies the campaigns named (and their folders) from that folder into
  // the game's.
  static void copy_campaigns(const std::string& made, const SCENARIO& game, const std::vector<std::string>& names);
};

}  // namespace qv7::test
