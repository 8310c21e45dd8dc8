#pragma once
// The script dialogs of the Campaign menu: the campaign's script files of
// one kind listed by name, the compiled events of the selected one, the
// file opened in a text editor, and checks and compilations of one or all
// files. Every activation (coming back from the text editor, say) checks
// and compiles the files changed since they last passed; a script whose
// events do not come from a file that passed is marked with "*", its
// events leave the campaign and the notice below the buttons shows. A
// script whose last check failed stays marked until Update or Update All.
//
// Per script the state is the campaign's stamp (the file's modification
// time at its last compilation, 0 for none) and the verified flag, which
// lives for one showing. Changes are made in the campaign at once and stay
// when the dialog closes.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/core/any.hpp"
#include "common/core/array.hpp"
#include "common/scripts/script_folder.hpp"
#include "editor/dialogs/base/data_dialog.hpp"

namespace plat {
class GroupBox;
class ListBox;
class PushButton;
class StaticText;
}  // namespace plat

namespace qv7 {
class SCRIPT_TEXT;
}  // namespace qv7

namespace qv7::editor {

class SCRIPT_DIALOG : public DATA_DIALOG {
 public:
  // Control ids of the dialog's template.
  static constexpr int script_list_id = 1748;
  static constexpr int event_list_id = 1751;
  static constexpr int open_edit_id = 1752;
  static constexpr int update_id = 1753;
  static constexpr int update_all_id = 1898;

  explicit SCRIPT_DIALOG(SCRIPT_KIND kind);
  ~SCRIPT_DIALOG() override;

  void setup_dialog() override;
  // Any notification of a control: the control alone decides; the status
  // bar's first part is emptied afterwards.
  void notify(plat::Window& control, int code) override;
  void on_activate(bool active) override;

  // The campaign's script folder of the dialog's kind, ending in "\"; empty
  // when the campaign's file name cannot make one.
  std::string script_path() const;
  void set_script_list();
  void set_script_list_item(std::int32_t index);
  void set_event_list();
  // The localized list names, in index order.
  ref<ARRAY<std::string>> script_names() const;

  SCRIPT_KIND kind() const { return kind_; }
  bool verifying() const { return verifying_; }
  const std::vector<bool>& script_verified_array() const { return script_verified_array_; }
  plat::ListBox& script_list() { return *script_list1_; }
  plat::ListBox& event_list() { return *script_list2_; }
  plat::StaticText& notice() { return *script_static3_; }

 private:
  SCRIPT_KIND kind_;
  std::vector<bool> script_verified_array_;
  CAMPAIGN* campaign_ = nullptr;
  bool verifying_ = false;

  std::unique_ptr<plat::PushButton> id_ok_;
  std::unique_ptr<plat::GroupBox> script_static1_;
  std::unique_ptr<plat::GroupBox> script_static2_;
  std::unique_ptr<plat::StaticText> script_static3_;
  std::unique_ptr<plat::ListBox> script_list1_;
  std::unique_ptr<plat::ListBox> script_list2_;
  std::unique_ptr<plat::PushButton> script_button1_;
  std::unique_ptr<plat::PushButton> script_button2_;
  std::unique_ptr<plat::PushButton> script_button3_;

  std::int32_t script_count() const;
  ARRAY<std::int32_t>& stamps() const;
  // The list name of the index, with the mark and its consequences when the
  // script is not verified: the notice shows and the campaign loses its
  // events (and the stamp, so that a file restored unchanged is not taken
  // for the one compiled before).
  std::string list_name(std::int32_t index, const ARRAY<std::string>& names);
  std::optional<std::int32_t> selected_script() const;

  // The buttons.
  void open_edit();
  void update();
  void update_all();
  void activation_check();
  // The program that opens a script: the words of "#SHELL=" in the
  // settings file; none for the desktop's default opener.
  std::vector<std::string> script_editor() const;

  // The file of the index in the folder when it is present and readable:
  // one read, its stamp taken before. A file that vanished, cannot be read
  // or is a folder counts as missing.
  std::optional<SCRIPT_TEXT> snapshot(const std::string& folder, std::int32_t index) const;
  // Checks (unless unchanged) and compiles the snapshot: true when it passed
  // and its events and stamp are in the campaign. On a failure the stamp
  // becomes 0 and message, when given, receives the check's text.
  bool compile(const SCRIPT_TEXT& text, std::int32_t index, bool check, std::string* message);
  void mark(std::int32_t index, bool verified);
  // Selects the script, lists its events and empties the status bar.
  void select_script(std::int32_t index);
  void raise_main_window();
  void show_error(const std::string& text);
  void show_missing(const std::string& folder, std::int32_t index);
};

}  // namespace qv7::editor
