#pragma once
// The open-file, save-file and folder selection dialogs. Paths go in and
// come out in the program's form ("\home\author\qv7\Campaigns\x.cgn"). The
// dialog is shown by a replaceable presenter, as message boxes are: tests
// install an answerer; the default shows the layer's own dialog (a list of
// the folder's entries matching the filter, a name field, OK and Cancel).
// The answer is checked the way the program's callers rely on: an open
// dialog that must find an existing file answers only such a file, a save
// dialog appends the default extension to a name without one.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace plat {

class Window;

inline constexpr std::uint32_t OFN_NOCHANGEDIR = 0x8;
inline constexpr std::uint32_t OFN_FILEMUSTEXIST = 0x1000;

struct FileDialogRequest {
  enum class Kind { OPEN, SAVE, FOLDER };
  Kind kind = Kind::OPEN;
  std::string title;
  std::string filter_name;     // "Campaigns (*.cgn)"
  std::string filter_pattern;  // "*.cgn"; empty: every file
  std::string initial_folder;  // program form, with or without a final "\"
  std::string initial_name;    // the name field's first text
  std::string default_extension;  // "cgn", appended to a name without one
  std::uint32_t flags = 0;
  bool new_folder_button = false;  // folder selection: may make a folder
  Window* owner = nullptr;
};

// The chosen path (program form), or nothing when cancelled.
using FileDialogPresenter = std::function<std::optional<std::string>(const FileDialogRequest&)>;

// Installs the presenter; an empty one restores the layer's own dialog.
// Returns the previous presenter so that a test can put it back.
FileDialogPresenter set_file_dialog_presenter(FileDialogPresenter presenter);

// Shows the dialog and answers the checked choice.
std::optional<std::string> show_file_dialog(const FileDialogRequest& request);

// Whether a bare file name matches a pattern of the form "*.ext" (the
// extension compared without case) or "*".
bool matches_file_pattern(const std::string& name, const std::string& pattern);

}  // namespace plat
