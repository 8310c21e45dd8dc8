#pragma once
// What a script operation needs of its caller: the campaign it checks and
// compiles into, the rules object over that campaign (the amphibious plans'
// coastal search and the fortification prototypes), the localized progress
// texts and a status line to show them in, and a place for notes on blocks
// that compiling had to leave out. The editor's main window implements it;
// the campaign builder and the tests use SCRIPT_CAMPAIGN_CONTEXT.

#include <string>

#include "common/fwd.hpp"

namespace qv7 {

class GAME;

class SCRIPT_CONTEXT {
 public:
  virtual ~SCRIPT_CONTEXT() = default;

  virtual CAMPAIGN& script_campaign() = 0;
  virtual GAME& script_game() = 0;
  // The localized text of a progress key such as "#SCRIPT_CONVOY=".
  virtual std::string script_localized_text(const std::string& key) { return key; }
  // Shows a progress text ("Convoy  (VERIFY):  12") in the status line.
  virtual void show_script_progress(const std::string& /*text*/) {}
  // A block that compiling left out, with the reason.
  virtual void note_script_problem(const std::string& /*text*/) {}
};

}  // namespace qv7
