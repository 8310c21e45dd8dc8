/*
 * Builds the window that the import and export dialogs have in common. create_controls() makes the
 * group frames, a check box per entry of DATA_FILE_SET::files(), the note and the buttons with the
 * template's texts, then replaces those with localized ones. What the buttons do is left to the
 * derived dialogs, which reach the boxes by box number or by file position.
 */
#include "editor/dialogs/files/data_file_dialog.hpp"

#include "editor/display/composite_editor_window.hpp"
#include "platform/ui/controls.hpp"
#include "platform/ui/group_box.hpp"
#include "platform/ui/static_text.hpp"

namespace qv7::editor {

namespace {

struct GROUP {
  int id;
  std::int32_t x, y, width;
  const char* text;
};
// The order counts: frame k takes its localized text from key k + 1.
constexpr GROUP group_frames[3] = {
    {1766, 8, 6, 123, "Map Layers"}, {1767, 138, 6, 144, "Country Data"}, {1776, 288, 6, 132, "General"}};
constexpr std::int32_t group_height = 186;

}  // namespace

// Defined here because the header only forward-declares the control classes, and unique_ptr needs
// the complete class to delete one.
DATA_FILE_DIALOG::DATA_FILE_DIALOG() = default;
DATA_FILE_DIALOG::~DATA_FILE_DIALOG() = default;

void DATA_FILE_DIALOG::make(COMPOSITE_EDITOR_WINDOW& parent, const std::string& name) {
  make_dialog(&parent, 132, "Import/Export Data", 428, 228, name);
}

void DATA_FILE_DIALOG::create_controls(const std::string& caption_key) {
  for (std::size_t k = 0; k < groups_.size(); ++k) {
    const GROUP& g = group_frames[k];
    groups_[k] = std::make_unique<plat::GroupBox>();
    groups_[k]->create_control(*this, g.id, at(g.x, g.y, g.width, group_height), g.text);
  }
  for (const DATA_FILE& file : DATA_FILE_SET::files()) {
    // Box numbers start at 1 and the array at 0: box 26 goes to slot 25.
    auto& box = checks_.at(static_cast<std::size_t>(file.box - 1));
    box = std::make_unique<plat::CheckBox>();
    box->create_control(*this, file.control_id, at(file.x, file.y, file.width, 8), file.template_text);
  }
  static4_ = std::make_unique<plat::StaticText>();
  static4_->create_control(*this, 1781, at(7, 206, 275, 9), "* Unavailable");
  select_all_ = std::make_unique<plat::PushButton>();
  select_all_->create_control(*this, 1896, at(288, 204, 78, 14), "Select All");
  id_ok_ = std::make_unique<plat::PushButton>();
  id_ok_->create_control(*this, 1, at(369, 204, 50, 14), "OK");

  set_caption(text(caption_key));
  for (std::size_t k = 0; k < groups_.size(); ++k)
    groups_[k]->set_text(text("#IMPORT_EXPORT_TEXT_" + std::to_string(k + 1) + "="));
  static4_->set_text(text("#IMPORT_EXPORT_TEXT_4="));
  // A box number is not a file position, so index_of_box() translates it before the text key is
  // read.
  for (int box = 1; box <= DATA_FILE_SET::file_count; ++box) {
    check(box).set_text(
        text(DATA_FILE_SET::files()[static_cast<std::size_t>(DATA_FILE_SET::index_of_box(box))].text_key));
  }
  id_ok_->set_text(text("#OK="));
  select_all_->set_text(text("#IMPORT_EXPORT_TEXT_SELECT_ALL="));
}

std::string DATA_FILE_DIALOG::file_path(const std::string& folder, int index) {
  return folder + "\\" + DATA_FILE_SET::files()[static_cast<std::size_t>(index)].name;
}

}  // namespace qv7::editor
