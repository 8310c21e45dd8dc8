/*
 * Gets a path from the user and checks it before the caller sees it. show_file_dialog asks the
 * installed presenter, or own_dialog when none is installed, and puts either answer through the
 * same tests. own_dialog runs a FileDialogWindow modally and reads its choice once the loop has
 * ended. Within the window folder_ is the shared state: open_folder sets it and refills the list,
 * notify copies a clicked row into the name field, and on_ok joins that name to folder_ and ends
 * in a choice, a move to another folder or a warning box.
 */
#include "platform/ui/file_dialog.hpp"

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "platform/fs/fs.hpp"
#include "platform/fs/host_name.hpp"
#include "platform/fs/path_component.hpp"
#include "platform/ui/message_box.hpp"
#include "platform/ui/standard_dialog_frame.hpp"
#include "platform/win/system_metrics.hpp"
#include "platform/win/win_constants.hpp"
#include "platform/win/window.hpp"

namespace plat {

namespace {

// Holds the one presenter slot, built on first use. It starts empty, and an empty slot is what
// sends show_file_dialog to own_dialog.
FileDialogPresenter& file_dialog_presenter() {
  static FileDialogPresenter installed;
  return installed;
}

// An empty folder stays empty instead of becoming "\", which would name the root. "\a" gives
// "\a\", and "\a\" comes back unchanged.
std::string with_separator(const std::string& folder) {
  if (folder.empty() || folder.back() == '\\') return folder;
  return folder + "\\";
}

bool same_folded(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    // std::tolower is defined only for unsigned char values and EOF, so the casts keep bytes above
    // 127 from arriving as negative numbers.
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  }
  return true;
}

// Hands out the pointer itself by reference, so that own_dialog can both set it and put the outer
// dialog back.
FileDialogWindow*& running() {
  static FileDialogWindow* dialog = nullptr;
  return dialog;
}

std::string default_title(FileDialogRequest::Kind kind) {
  switch (kind) {
    case FileDialogRequest::Kind::OPEN: return "Open";
    case FileDialogRequest::Kind::SAVE: return "Save As";
    default: return "Choose a folder";
  }
}

// The folder above one (both with a final separator).
std::string parent_of(const std::string& folder) {
  // The search starts before the final separator, which would otherwise be the one found. In
  // "\a\b\" it starts at index 3, finds index 2 and gives "\a\"; the lone "\" has nothing above it
  // and is returned as it is.
  const std::size_t end = folder.size() >= 2 ? folder.rfind('\\', folder.size() - 2) : std::string::npos;
  return end == std::string::npos ? folder : folder.substr(0, end + 1);
}

// A plain prefix test, which is right only because both paths end with a separator: "\ab\" is not
// inside "\a\", though it would be inside "\a".
bool inside(const std::string& folder, const std::string& root) {
  return folder.size() >= root.size() && same_folded(folder.substr(0, root.size()), root);
}

// The longest typed name, in host bytes, that the file system takes in a
// folder whose host path (with its final separator) is folder_size long: a
// save's file has the extension added to a name without one, and the
// caller may put a prefix of its own before the name less its extension
// (the editor's "_<name>" folder); the names and the whole path must fit.
std::size_t longest_name(const FileDialogRequest& request, const std::string& name, std::size_t folder_size) {
  const std::string extension = "." + request.default_extension;
  std::size_t appended = 0;
  std::size_t prefixed = request.name_prefix_size;
  if (!request.default_extension.empty()) {
    if (request.kind == FileDialogRequest::Kind::SAVE && name.find('.') == std::string::npos) {
      appended = extension.size();
    } else if (name.size() > extension.size() && same_folded(name.substr(name.size() - extension.size()), extension)) {
      // The caller's own name drops the extension, and those bytes make up for the prefix. With a
      // prefix of 1 and ".cgn" this leaves 1 - min(1, 4) = 0; the min keeps the unsigned value
      // from wrapping.
      prefixed -= std::min(prefixed, extension.size());
    }
  }
  // The extension and the prefix go into two different names, so the larger addition decides and
  // not their sum. A save of "map" with "cgn" and a prefix of 1 reserves 4 bytes.
  const std::size_t added = std::max(appended, prefixed);
  // Compared before subtracting, since the sizes are unsigned: a folder path that is already too
  // long gives 0 and not a huge number.
  const std::size_t path_room = longest_path > folder_size + added ? longest_path - folder_size - added : 0;
  return std::min(longest_file_name - added, path_room);
}

// The box for a name whose host form passes `longest` bytes, counted in
// the characters the author typed: a letter outside ASCII takes two or
// three bytes of the host's name.
std::string too_long_text(const std::string& name, std::size_t longest) {
  // Adds up host bytes one character at a time and stops at the first that does not fit. With
  // longest 3 and characters of 1, 2 and 1 bytes the totals are 1, 3 and 4, so fit ends at 2.
  std::size_t fit = 0;
  for (std::size_t bytes = 0; fit < name.size(); ++fit) {
    bytes += host_name_of(name.substr(fit, 1)).size();
    if (bytes > longest) break;
  }
  if (fit == 0) return "The folder's path is too long for any name here.\t";
  return "The name is too long: only its first " + std::to_string(fit) + " characters fit.\t";
}

// open_folder inserts this text and notify compares rows with it, so both must go on using the
// same constant.
constexpr const char* up_row = "[..]";

std::optional<std::string> own_dialog(const FileDialogRequest& request) {
  if (!request.owner || !request.owner->exists()) return std::nullopt;
  FileDialogWindow dialog(request);
  DialogTemplate shape;
  shape.width_units = 220;
  shape.height_units = 170;
  shape.style = WS_POPUP;
  dialog.make(request.owner, shape);
  // The outer dialog is the running one again however this one ends, also
  // when an exception (a program end) leaves its loop.
  struct RUNNING {
    // Reads the outer dialog before the assignment below replaces it. Being declared after dialog,
    // this scope also ends first, so running() no longer points at the dialog when it is
    // destroyed.
    FileDialogWindow* outer = running();
    ~RUNNING() { running() = outer; }
  } running_scope;
  running() = &dialog;
  const std::int32_t result = dialog.run_modal();
  // Only on_ok ends the dialog with 1, and it sets chosen_ before doing so. Any other result
  // counts as no choice.
  if (result != 1) return std::nullopt;
  return dialog.chosen();
}

}  // namespace

FileDialogWindow::FileDialogWindow(const FileDialogRequest& request) : request_(request) {
  if (request_.title.empty()) request_.title = default_title(request_.kind);
  folder_ = with_separator(request_.initial_folder);
  // Navigation stays within the request's root, else the program folder
  // (the working folder), or within the folder asked for when that lies
  // elsewhere.
  root_ = with_separator(request_.root_folder.empty() ? current_folder() : request_.root_folder);
  // Going up stops only where folder_ equals root_. From a start outside the root the two would
  // never meet on the way up, so the start becomes the root itself.
  if (root_.empty() || !inside(folder_, root_)) root_ = folder_;
}

FileDialogWindow* running_file_dialog() { return running(); }

// The controls have to exist before open_folder, which writes the folder's text and fills the
// list. The 220 by 170 units are the same as in own_dialog's template.
void FileDialogWindow::setup_dialog() {
  const Point size = StandardDialogFrame::outer_size(220, 170);
  move(get_system_metrics(SM_CXSCREEN) / 2 - size.x / 2, get_system_metrics(SM_CYSCREEN) / 2 - size.y / 2, size.x,
       size.y, true);
  folder_text_.create_control(*this, 102, StandardDialogFrame::control_rect(7, 5, 206, 10));
  list_.create_control(*this, 100, StandardDialogFrame::control_rect(7, 17, 206, 104));
  name_label_.create_control(*this, 103, StandardDialogFrame::control_rect(7, 128, 30, 10), "Name:");
  name_.create_control(*this, StandardDialogFrame::control_rect(38, 126, 175, 12), 101);
  // on_menu_command tells the two buttons apart by these ids, 1 for OK and 2 for Cancel.
  ok_.create_control(*this, 1, StandardDialogFrame::control_rect(109, 148, 50, 14), "OK");
  cancel_.create_control(*this, 2, StandardDialogFrame::control_rect(163, 148, 50, 14), "Cancel");
  // A first bound on the typing only; on_ok still measures the name in host bytes against
  // longest_name.
  name_.set_limit_text(255);
  open_folder(folder_);
  name_.set_box_text(request_.initial_name);
  name_.select_all();
  name_.set_focus();
}

void FileDialogWindow::on_paint() { StandardDialogFrame::paint(*this, request_.title); }

std::optional<Color> FileDialogWindow::background_color() const {
  return Color::from_pixel(StandardDialogFrame::face);
}

void FileDialogWindow::on_left_button_down(std::uint32_t, int x, int y) {
  // Ends with 2, as Cancel does, so own_dialog answers nothing.
  if (StandardDialogFrame::close_box(*this).contains(x, y)) end_dialog(2);
}

void FileDialogWindow::open_folder(const std::string& folder) {
  folder_ = with_separator(folder);
  folder_text_.set_text(folder_);
  list_.reset_content();
  // The root gets no "[..]" row. on_ok makes the same comparison for a typed "..", so neither way
  // leads above the root.
  if (!same_folded(folder_, root_)) list_.insert_string(-1, up_row);
  // Files wait here until the loop is over, so that the sub-folders stand before them in the list.
  // A folder chooser collects none.
  std::vector<std::string> files;
  for (const std::string& entry : list_folder(folder_)) {
    if (is_folder(folder_ + entry)) {
      list_.insert_string(-1, "[" + entry + "]");
    } else if (request_.kind != FileDialogRequest::Kind::FOLDER && matches_file_pattern(entry, request_.filter_pattern)) {
      files.push_back(entry);
    }
  }
  for (const std::string& file : files) list_.insert_string(-1, file);
  invalidate();
}

void FileDialogWindow::notify(Window& control, int code) {
  if (&control != &list_ || list_.cur_sel() < 0) return;
  const std::string row = list_.text(list_.cur_sel());
  // More than two characters means that something stands between the brackets. "[..]" passes as
  // well, so a double click on it takes the folder branch below.
  const bool folder_row = row.size() > 2 && row.front() == '[' && row.back() == ']';
  const std::string name = row == up_row ? ".." : folder_row ? row.substr(1, row.size() - 2) : row;
  // The row's text was copied above and stays usable while open_folder empties the list. A double
  // click on a file does not end the dialog; like a single click it only fills the name field.
  if (code == LBN_DBLCLK && folder_row) {
    open_folder(name == ".." ? parent_of(folder_) : folder_ + name);
    name_.set_box_text("");
    return;
  }
  name_.set_box_text(name);
}

void FileDialogWindow::on_menu_command(int id) {
  if (id == 1) {
    on_ok();
  } else if (id == 2) {
    end_dialog(2);
  }
}

void FileDialogWindow::on_ok() {
  const std::string name = name_.text();
  const bool folder_kind = request_.kind == FileDialogRequest::Kind::FOLDER;
  if (name.empty()) {
    if (folder_kind) {
      // Drops the final separator, "\a\" becoming "\a", but keeps a lone "\", which would
      // otherwise become an empty path.
      chosen_ = folder_.size() > 1 ? folder_.substr(0, folder_.size() - 1) : folder_;
      end_dialog(1);
    }
    return;
  }
  const MessageBox box;
  // Handled before is_one_path_component, so that going up does not depend on what that test says
  // of "..". At the root the field is merely cleared.
  if (name == "..") {
    if (!same_folded(folder_, root_)) open_folder(parent_of(folder_));
    name_.set_box_text("");
    return;
  }
  if (!is_one_path_component(name)) {
    box.show("\"" + name + "\" is not a file or folder name.\t", request_.title, MB_OK | MB_ICONWARNING, this);
    return;
  }
  const std::string path = folder_ + name;
  // An existing folder is entered or answered before the length test, which concerns names still
  // to be opened or made.
  if (is_folder(path)) {
    if (folder_kind) {
      chosen_ = path;
      end_dialog(1);
      return;
    }
    open_folder(path);
    name_.set_box_text("");
    return;
  }
  // Every kind: a name the file system cannot take is a file the caller
  // can neither open nor make.
  const std::size_t longest = longest_name(request_, name, host_path(folder_).size());
  if (host_name_of(name).size() > longest) {
    box.show(too_long_text(name, longest), request_.title, MB_OK | MB_ICONWARNING, this);
    return;
  }
  if (folder_kind) {
    if (!request_.new_folder_button) {
      box.show("There is no folder \"" + name + "\" here.\t", request_.title, MB_OK | MB_ICONWARNING, this);
      return;
    }
    try {
      create_folders(path);
    } catch (const FileError& e) {
      box.show(std::string(e.what()) + ".\t", request_.title, MB_OK | MB_ICONWARNING, this);
      return;
    }
    chosen_ = path;
    end_dialog(1);
    return;
  }
  // The extension is added before the checks below, so that they ask about the file that would
  // really be written: "map" becomes "map.cgn", while "map.v2" has a dot and stays.
  std::string file = path;
  if (request_.kind == FileDialogRequest::Kind::SAVE && !request_.default_extension.empty() &&
      name.find('.') == std::string::npos)
    file += "." + request_.default_extension;
  if (request_.kind == FileDialogRequest::Kind::OPEN && (request_.flags & OFN_FILEMUSTEXIST) != 0 && !is_file(file)) {
    box.show("There is no file \"" + name + "\" here.\t", request_.title, MB_OK | MB_ICONWARNING, this);
    return;
  }
  // The order of the conditions matters: the box appears only for a save with the flag set and a
  // file in place. It names the file with its extension, as in "map.cgn already exists." Any
  // answer but Yes leaves the dialog open with the name still in the field.
  if (request_.kind == FileDialogRequest::Kind::SAVE && (request_.flags & OFN_OVERWRITEPROMPT) != 0 && is_file(file) &&
      box.show(file.substr(file.rfind('\\') + 1) + " " +
                   (request_.overwrite_question.empty() ? "already exists.\t\nDo you want to replace it?"
                                                        : request_.overwrite_question) +
                   "\t",
               request_.title, MB_YESNO | MB_ICONWARNING, this) != IDYES)
    return;
  chosen_ = file;
  end_dialog(1);
}

bool matches_file_pattern(const std::string& name, const std::string& pattern) {
  if (pattern.empty() || pattern == "*" || pattern == "*.*") return true;
  // Only a leading star is special, and what follows it is compared literally. A pattern without
  // the star has to equal the whole name.
  if (pattern.size() < 2 || pattern[0] != '*') return same_folded(name, pattern);
  const std::string tail = pattern.substr(1);
  // The strict comparison asks for at least one character before the tail: "x.cgn" matches
  // "*.cgn", but ".cgn" alone does not.
  return name.size() > tail.size() && same_folded(name.substr(name.size() - tail.size()), tail);
}

FileDialogPresenter set_file_dialog_presenter(FileDialogPresenter p) {
  // The old presenter is moved out before the slot is overwritten, or there would be nothing left
  // to return.
  FileDialogPresenter previous = std::move(file_dialog_presenter());
  file_dialog_presenter() = std::move(p);
  return previous;
}

std::optional<std::string> show_file_dialog(const FileDialogRequest& request) {
  std::optional<std::string> answer = file_dialog_presenter() ? file_dialog_presenter()(request) : own_dialog(request);
  // A NUL would cut the path the file system is asked about.
  if (!answer || answer->empty() || answer->find('\0') != std::string::npos) return std::nullopt;
  std::string path = *answer;
  // A bare name lands in the dialog's folder.
  if (path.find('\\') == std::string::npos) path = with_separator(request.initial_folder) + path;
  if (request.kind == FileDialogRequest::Kind::FOLDER) {
    if (!is_folder(path)) return std::nullopt;
    return path;
  }
  const std::size_t slash = path.rfind('\\');
  // With an empty initial folder a bare name still has no separator here. slash is then npos,
  // slash + 1 wraps to 0, and the whole path is the name.
  const std::string name = path.substr(slash + 1);
  if (name.empty()) return std::nullopt;
  // Meant for a presenter's answer. A path from on_ok already has its extension, and the dot in it
  // keeps a second one from being added.
  if (request.kind == FileDialogRequest::Kind::SAVE && !request.default_extension.empty() &&
      name.find('.') == std::string::npos) {
    path += "." + request.default_extension;
  }
  if ((request.flags & OFN_FILEMUSTEXIST) != 0 && !is_file(path)) return std::nullopt;
  return path;
}

}  // namespace plat
