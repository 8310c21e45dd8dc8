#pragma once
// The open-file, save-file and folder selection dialogs. Paths go in and
// come out in the program's form ("\home\author\qv7\Campaigns\x.cgn"). The
// dialog is shown by a replaceable presenter, as message boxes are: tests
// install an answerer; the default shows the layer's own dialog
// (FileDialogWindow below).
// The answer is checked the way the program's callers rely on: an open
// dialog that must find an existing file answers only such a file, a save
// dialog appends the default extension to a name without one.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/ui/controls.hpp"
#include "platform/ui/dialog.hpp"
#include "platform/ui/edit_box.hpp"
#include "platform/ui/static_text.hpp"

namespace plat {

class Window;

// A save asks before it replaces an existing file (a save that appends
// leaves it out).
inline constexpr std::uint32_t OFN_OVERWRITEPROMPT = 0x2;
inline constexpr std::uint32_t OFN_NOCHANGEDIR = 0x8;
inline constexpr std::uint32_t OFN_FILEMUSTEXIST = 0x1000;

struct FileDialogRequest {
  enum class Kind { OPEN, SAVE, FOLDER };
  Kind kind = Kind::OPEN;
  std::string title;
  std::string filter_name;     // "Campaigns (*.cgn)"
  std::string filter_pattern;  // "*.cgn"; empty: every file
  std::string initial_folder;  // program form, with or without a final "\"
  // The own dialog never leads above this folder; empty: the program
  // folder (or the initial folder when that lies elsewhere).
  std::string root_folder;
  std::string initial_name;    // the name field's first text
  std::string default_extension;  // "cgn", appended to a name without one
  std::uint32_t flags = 0;
  bool new_folder_button = false;  // folder selection: may make a folder
  // Bytes the caller adds to the chosen name (without its extension) in a
  // file or folder name of its own: 1 for a folder "_<name>".
  std::size_t name_prefix_size = 0;
  // The question before a save replaces a file, after the file's name, in
  // the caller's words; empty: the layer's own.
  std::string overwrite_question;
  Window* owner = nullptr;
};

// The layer's own dialog: a frame with the request's title, the folder
// shown, a list of its sub-folders ("[name]", and "[..]" for the folder
// above while inside the program folder) and of its files matching the
// filter, a name field that takes typing, OK and Cancel. A click on a row
// puts its name into the field ("[..]" as ".."), a double click on a
// folder opens it. OK with a name: ".." opens the folder above, a
// sub-folder of that name is opened (a folder chooser answers it; with
// new_folder_button a new name makes the folder), a file is answered,
// after asking before a save replaces it; OK without a name in a folder
// chooser answers the folder shown. A typed name is one file or folder
// name: no separators, no "."; in every kind a name is refused with a box
// when its host name, or its host path, would be longer than the file
// system holds (a save's name with the extension and the temporary suffix
// of a file written whole, and with the caller's own name for it); a folder
// that cannot be made is a box too, and the dialog stays.
class FileDialogWindow : public Dialog {
 public:
  explicit FileDialogWindow(const FileDialogRequest& request);

  void setup_dialog() override;
  void on_paint() override;
  std::optional<Color> background_color() const override;
  void on_left_button_down(std::uint32_t keys, int x, int y) override;
  void notify(Window& control, int code) override;
  void on_menu_command(int id) override;

  // The folder shown, with a final "\".
  const std::string& folder() const { return folder_; }
  void open_folder(const std::string& folder);
  ListBox& entries() { return list_; }
  EditBox& name_field() { return name_; }
  const std::optional<std::string>& chosen() const { return chosen_; }

 private:
  FileDialogRequest request_;
  std::string root_;
  std::string folder_;
  StaticText folder_text_;
  ListBox list_;
  StaticText name_label_;
  EditBox name_;
  PushButton ok_;
  PushButton cancel_;
  std::optional<std::string> chosen_;

  void on_ok();
};

// The layer's dialog while it runs (for tests that drive it), else null.
FileDialogWindow* running_file_dialog();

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
