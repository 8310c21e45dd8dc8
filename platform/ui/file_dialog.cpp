#include "platform/ui/file_dialog.hpp"

#include <cctype>
#include <vector>

#include "platform/fs/fs.hpp"
#include "platform/ui/controls.hpp"
#include "platform/ui/dialog.hpp"
#include "platform/ui/edit.hpp"
#include "platform/win/window.hpp"

namespace plat {

namespace {

FileDialogPresenter& presenter() {
  static FileDialogPresenter installed;
  return installed;
}

std::string with_separator(const std::string& folder) {
  if (folder.empty() || folder.back() == '\\') return folder;
  return folder + "\\";
}

bool same_folded(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  }
  return true;
}

// The layer's own dialog: the folder's matching entries, a name field,
// OK and Cancel.
class FILE_DIALOG_WINDOW : public Dialog {
 public:
  explicit FILE_DIALOG_WINDOW(const FileDialogRequest& request) : request_(request) {}

  void setup_dialog() override {
    const Rect r = client_rect();
    list_.create_control(*this, 100, Rect{8, 8, r.width() - 8, r.height() - 64});
    name_.create_control(*this, Rect{8, r.height() - 56, r.width() - 8, r.height() - 36}, 101);
    ok_.create_control(*this, 1, Rect{r.width() - 168, r.height() - 30, r.width() - 92, r.height() - 8}, "OK");
    cancel_.create_control(*this, 2, Rect{r.width() - 84, r.height() - 30, r.width() - 8, r.height() - 8}, "Cancel");
    const std::string folder = with_separator(request_.initial_folder);
    for (const std::string& entry : list_folder(folder)) {
      const bool folder_entry = is_folder(folder + entry);
      const bool wanted = request_.kind == FileDialogRequest::Kind::FOLDER
                              ? folder_entry
                              : !folder_entry && matches_file_pattern(entry, request_.filter_pattern);
      if (wanted) list_.insert_string(-1, entry);
    }
    name_.set_text(request_.initial_name);
  }

  void notify(Window& control, int) override {
    if (&control == &list_ && list_.cur_sel() >= 0) name_.set_text(list_.text(list_.cur_sel()));
  }

  void on_menu_command(int id) override {
    if (id == 1) {
      chosen_ = name_.text();
      end_dialog(1);
    } else if (id == 2) {
      end_dialog(2);
    }
  }

  const std::string& chosen() const { return chosen_; }

 private:
  FileDialogRequest request_;
  ListBox list_;
  Edit name_;
  PushButton ok_;
  PushButton cancel_;
  std::string chosen_;
};

std::optional<std::string> own_dialog(const FileDialogRequest& request) {
  if (!request.owner || !request.owner->exists()) return std::nullopt;
  FILE_DIALOG_WINDOW dialog(request);
  DialogTemplate shape;
  shape.width_units = 200;
  shape.height_units = 160;
  dialog.make(request.owner, shape);
  if (dialog.run_modal() != 1 || dialog.chosen().empty()) return std::nullopt;
  if (request.kind == FileDialogRequest::Kind::FOLDER) return with_separator(request.initial_folder) + dialog.chosen();
  return dialog.chosen();
}

}  // namespace

bool matches_file_pattern(const std::string& name, const std::string& pattern) {
  if (pattern.empty() || pattern == "*" || pattern == "*.*") return true;
  if (pattern.size() < 2 || pattern[0] != '*') return same_folded(name, pattern);
  const std::string tail = pattern.substr(1);
  return name.size() > tail.size() && same_folded(name.substr(name.size() - tail.size()), tail);
}

FileDialogPresenter set_file_dialog_presenter(FileDialogPresenter p) {
  FileDialogPresenter previous = std::move(presenter());
  presenter() = std::move(p);
  return previous;
}

std::optional<std::string> show_file_dialog(const FileDialogRequest& request) {
  std::optional<std::string> answer = presenter() ? presenter()(request) : own_dialog(request);
  if (!answer || answer->empty()) return std::nullopt;
  std::string path = *answer;
  // A bare name lands in the dialog's folder.
  if (path.find('\\') == std::string::npos) path = with_separator(request.initial_folder) + path;
  if (request.kind == FileDialogRequest::Kind::FOLDER) {
    if (!is_folder(path)) return std::nullopt;
    return path;
  }
  const std::size_t slash = path.rfind('\\');
  const std::string name = path.substr(slash + 1);
  if (name.empty()) return std::nullopt;
  if (request.kind == FileDialogRequest::Kind::SAVE && !request.default_extension.empty() &&
      name.find('.') == std::string::npos) {
    path += "." + request.default_extension;
  }
  if ((request.flags & OFN_FILEMUSTEXIST) != 0 && !is_file(path)) return std::nullopt;
  return path;
}

}  // namespace plat
