#pragma once
// The editor window as the ground of a script check or compilation: the
// campaign being edited and its rules object, the editor's own texts, and
// the progress shown in the first part of the status bar.

#include "common/scripts/script_context.hpp"

namespace qv7::editor {

class COMPOSITE_EDITOR_WINDOW;

class EDITOR_SCRIPT_CONTEXT : public SCRIPT_CONTEXT {
 public:
  explicit EDITOR_SCRIPT_CONTEXT(COMPOSITE_EDITOR_WINDOW& window) : window_(window) {}

  CAMPAIGN& script_campaign() override;
  GAME& script_game() override;
  std::string script_localized_text(const std::string& key) override;
  void show_script_progress(const std::string& text) override;

 private:
  COMPOSITE_EDITOR_WINDOW& window_;
};

}  // namespace qv7::editor
