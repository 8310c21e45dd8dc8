// External programs started by the editor: the help viewer and the text
// editor of the script dialogs.

#include "editor/display/composite_editor_window.hpp"
#include "platform/core/error_output.hpp"
#include "platform/fs/fs.hpp"
#include "platform/shell/spawn.hpp"
#include "platform/ui/message_box.hpp"

namespace qv7::editor {

void COMPOSITE_EDITOR_WINDOW::open_with(const std::vector<std::string>& program, const std::string& file) {
  const std::string host_file = plat::host_path(file);
  if (plat::open_with(program, host_file)) return;
  const std::string name = program.empty() ? "the default opener" : program.front();
  plat::write_error_line("editor: " + name + " could not be started for " + file);
  // The author sees it too, not only a terminal.
  const std::string reason = plat::is_file(file) ? name + " could not be started for" : "There is no file";
  message_box().show(reason + " \"" + file + "\".\t", localized_text("#EDITOR_TITLE="),
                     plat::MB_OK | plat::MB_ICONWARNING, this);
}

}  // namespace qv7::editor
