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
  const std::string opener = program.empty() ? "default opener" : "program \"" + program.front() + "\"";
  plat::write_error_line("editor: the " + opener + " could not open " + host_file);
  // The author sees it too, not only a terminal, with the file as this
  // machine names it and the way to open it without the editor.
  std::string text;
  if (plat::is_file(file)) {
    text = "The " + opener + " could not open \"" + host_file + "\". Open the file in " +
           (host_file.ends_with(".html") || host_file.ends_with(".htm") ? "a web browser." : "a text editor.");
  } else {
    text = "There is no file \"" + host_file + "\".";
  }
  message_box().show(text + "\t", localized_text("#EDITOR_TITLE="), plat::MB_OK | plat::MB_ICONWARNING, this);
}

}  // namespace qv7::editor
