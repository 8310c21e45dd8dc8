// External programs started by the editor: the help viewer and the text
// editor of the script dialogs.

#include "editor/display/composite_editor_window.hpp"
#include "platform/core/error_output.hpp"
#include "platform/fs/fs.hpp"
#include "platform/shell/spawn.hpp"
#include "platform/ui/message_box.hpp"

namespace qv7::editor {

void COMPOSITE_EDITOR_WINDOW::open_with(const std::vector<std::string>& program, const std::string& file) {
  plat::ProgramStart start = plat::open_with(program, plat::host_path(file));
  switch (start.verdict()) {
    case plat::ProgramStart::Verdict::started: return;
    case plat::ProgramStart::Verdict::failed: tell_failed_start(program, file); return;
    case plat::ProgramStart::Verdict::watching: watched_starts_.push_back({std::move(start), program, file}); return;
  }
}

void COMPOSITE_EDITOR_WINDOW::watch_started_programs() {
  for (std::size_t i = 0; i < watched_starts_.size();) {
    const plat::ProgramStart::Verdict verdict = watched_starts_[i].start.verdict();
    if (verdict == plat::ProgramStart::Verdict::watching) {
      ++i;
      continue;
    }
    // Out of the list before the box: its loop runs this timer again.
    WatchedStart done = std::move(watched_starts_[i]);
    watched_starts_.erase(watched_starts_.begin() + static_cast<std::ptrdiff_t>(i));
    if (verdict == plat::ProgramStart::Verdict::failed) tell_failed_start(done.program, done.file);
  }
}

void COMPOSITE_EDITOR_WINDOW::tell_failed_start(const std::vector<std::string>& program, const std::string& file) {
  const std::string host_file = plat::host_path(file);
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
