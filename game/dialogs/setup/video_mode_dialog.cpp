/*
 * Builds and runs a dialog that lets the player pick a screen size and type a profile name, both
 * written to the settings file. make binds the dialog to the main initialization window;
 * setup_dialog then creates the controls, collects the display's modes in two parallel vectors and
 * replaces a stored size that is not among them. From then on notify turns a change in the list or
 * the edit box into a rewrite of the file's lines. The stored size is read through the window's
 * settings, so set_settings_list follows each rewrite of the size before it is looked up again.
 */
#include "game/dialogs/setup/video_mode_dialog.hpp"

#include <cmath>

#include "common/core/failure.hpp"
#include "common/core/numeric.hpp"
#include "game/main_screen/main_initialization_window.hpp"
#include "platform/dd/direct_draw.hpp"
#include "platform/ui/controls.hpp"
#include "platform/ui/edit_box.hpp"
#include "platform/ui/group_box.hpp"
#include "platform/ui/standard_dialog_frame.hpp"
#include "platform/win/system_metrics.hpp"

namespace qv7::game {

namespace {

// The OK button must keep the id 1, because on_menu_command ends the dialog on that number.
constexpr int id_ok_control = 1;
constexpr int group_box_1_control = 1005;
constexpr int group_box_2_control = 1006;
constexpr int edit_control = 1007;
constexpr int list_box_control = 1008;
// Width and height are in the same units as the control_rect arguments below: a group box at 6
// that is 180 wide leaves 6 at the right, 192 in all. Moving or enlarging a control may mean
// changing these too.
constexpr std::int32_t width_units = 192;
constexpr std::int32_t height_units = 197;
const std::string profile_key = "#PROFILE_NAME=";

}  // namespace

// Constructor and destructor are defined here because the header only forward-declares the control
// classes, and unique_ptr needs the complete types to destroy them.
VIDEO_MODE_DIALOG::VIDEO_MODE_DIALOG() = default;
VIDEO_MODE_DIALOG::~VIDEO_MODE_DIALOG() = default;

// make stores a null pointer without complaint when the parent is of another type. The error
// appears here, at the first use of the window.
MAIN_INITIALIZATION_WINDOW& VIDEO_MODE_DIALOG::main() {
  if (!parent_window_) throw FAILURE("The video mode dialog has no game window");
  return *parent_window_;
}

std::string VIDEO_MODE_DIALOG::settings_file() { return main().execution_path() + "qv7.ini"; }

std::int32_t VIDEO_MODE_DIALOG::stored(const std::string& key) {
  // Settings are held as floating-point numbers; the fraction is cut off, so 1024.9 counts as
  // 1024.
  return static_cast<std::int32_t>(std::trunc(main().setting_value(key)));
}

void VIDEO_MODE_DIALOG::make(plat::Window* parent) {
  try {
    MODAL_DIALOG::make(parent, dialog_template);
    parent_window_ = dynamic_cast<MAIN_INITIALIZATION_WINDOW*>(parent);
  } catch (...) {
    rescue("video_mode_dialog: make");
  }
}

void VIDEO_MODE_DIALOG::activate_dialog() { run_modal(); }

std::optional<plat::Color> VIDEO_MODE_DIALOG::background_color() const {
  return plat::Color::from_pixel(plat::StandardDialogFrame::face);
}

void VIDEO_MODE_DIALOG::on_paint() { plat::StandardDialogFrame::paint(*this, caption_); }

void VIDEO_MODE_DIALOG::on_left_button_down(std::uint32_t, int x, int y) {
  // The close box ends the dialog as Escape does.
  if (!plat::StandardDialogFrame::close_box(*this).contains(x, y)) return;
  on_menu_command(2);
}

std::int32_t VIDEO_MODE_DIALOG::stored_mode_position() {
  // The width and the height are looked up as one pair: a width and a
  // height that belong to different modes are not a mode the display offers.
  const std::int32_t w = stored("#WINDOW_WIDTH="), h = stored("#WINDOW_HEIGHT=");
  // The vectors are filled in pairs, so one index serves both. With 1024x768 and 1280x1024 listed,
  // a stored 1280 and 768 gives -1. If a size is listed twice, the first row is returned.
  for (std::size_t p = 0; p < video_mode_width_list_.size(); ++p) {
    if (video_mode_width_list_[p] == w && video_mode_height_list_[p] == h) return static_cast<std::int32_t>(p);
  }
  return -1;
}

// Gives a useful answer only once the mode vectors are filled; with empty vectors no stored size
// is valid. The handler has no return value, so rescue must not come back to it.
bool VIDEO_MODE_DIALOG::valid_video_setting() {
  try {
    return stored_mode_position() >= 0;
  } catch (...) {
    rescue("video_mode_dialog: valid_video_setting");
  }
}

void VIDEO_MODE_DIALOG::write_display_mode(std::int32_t width, std::int32_t height) {
  MAIN_INITIALIZATION_WINDOW& window = main();
  // The old line is rebuilt from the window's settings and must match the file's text, including
  // the space after the equals sign. With 1024 stored and 1280 chosen, "#WINDOW_WIDTH= 1024" is
  // replaced by "#WINDOW_WIDTH= 1280". If the settings lag behind the file, the old text is not
  // found.
  window.replace_text_in_file("#WINDOW_WIDTH= " + format_g(window.setting_value("#WINDOW_WIDTH=")),
                              "#WINDOW_WIDTH= " + std::to_string(width), settings_file());
  window.replace_text_in_file("#WINDOW_HEIGHT= " + format_g(window.setting_value("#WINDOW_HEIGHT=")),
                              "#WINDOW_HEIGHT= " + std::to_string(height), settings_file());
}

void VIDEO_MODE_DIALOG::setup_dialog() {
  try {
    MAIN_INITIALIZATION_WINDOW& window = main();
    using Frame = plat::StandardDialogFrame;
    // 1. Texts and controls.
    caption_ = window.localized_text("#SETUP=");
    const plat::Point size = Frame::outer_size(width_units, height_units);
    // Gives the dialog its outer size before the controls are created; step 2 moves it to its
    // final place with the same size.
    move(0, 0, size.x, size.y, false);
    video_mode_static1_ = std::make_unique<plat::GroupBox>();
    video_mode_static1_->create_control(*this, group_box_1_control, Frame::control_rect(6, 6, 180, 102),
                                        window.localized_text("#VIDEO_MODE="));
    video_mode_static2_ = std::make_unique<plat::GroupBox>();
    video_mode_static2_->create_control(*this, group_box_2_control, Frame::control_rect(6, 120, 180, 42),
                                        window.localized_text("#SETUP_TEXT_1="));
    video_mode_list_ = std::make_unique<plat::ListBox>();
    video_mode_list_->create_control(*this, list_box_control, Frame::control_rect(18, 24, 156, 72));
    video_mode_edit_ = std::make_unique<plat::EditBox>();
    video_mode_edit_->create_control(*this, Frame::control_rect(18, 138, 156, 12), edit_control);
    id_ok_ = std::make_unique<plat::PushButton>();
    id_ok_->create_control(*this, id_ok_control, Frame::control_rect(72, 174, 50, 14),
                           window.localized_text("#OK="));

    // 2. Profile name and placement.
    video_mode_edit_->set_limit_text(profile_name_limit);
    // Without the profile line in the file the box is left as created, and notify will not store a
    // name either.
    if (file_has_key(profile_key, settings_file())) {
      video_mode_edit_->set_box_text(key_value(profile_key, settings_file()).value_or(""));
    }
    // With the focus set and the whole text selected, typing at once replaces the old name.
    video_mode_edit_->set_focus();
    video_mode_edit_->select_all();
    // Centres the dialog on the primary screen: with a screen 1920 wide and a dialog 400 wide, the
    // left edge is 960 - 200 = 760.
    move(plat::get_system_metrics(plat::SM_CXSCREEN) / 2 - size.x / 2,
         plat::get_system_metrics(plat::SM_CYSCREEN) / 2 - size.y / 2, size.x, size.y, false);

    // 3. The display modes, in the display's order.
    video_mode_width_list_.clear();
    video_mode_height_list_.clear();
    // Modes of another colour depth than the screen's present one are left out below, so the same
    // size at two depths does not give two rows.
    const std::int32_t bits = device_capability(BITSPIXEL);
    for (const plat::DisplayMode& mode : must(window.dd()).display_modes()) {
      if (mode.width < 1024 || mode.height < 768 || mode.bits_per_pixel != bits) continue;
      video_mode_width_list_.push_back(mode.width);
      video_mode_height_list_.push_back(mode.height);
    }
    // Row p must show entry p of both vectors: notify uses the selected row as an index, and the
    // selection at the end uses the index as a row.
    for (std::size_t p = 0; p < video_mode_width_list_.size(); ++p) {
      video_mode_list_->insert_string(static_cast<std::int32_t>(p), std::to_string(video_mode_width_list_[p]) + "x" +
                                                                        std::to_string(video_mode_height_list_[p]));
    }

    // 4. A usable stored mode: the measured screen, else the first mode.
    if (!valid_video_setting()) {
      write_display_mode(window.original_screen_width(), window.original_screen_height());
      window.set_settings_list(settings_file());
      // The measured screen may itself be missing from the list, for example when it is smaller
      // than 1024 x 768. The list must have an entry before front() is called; with no modes at
      // all, the measured size stays written.
      if (!valid_video_setting() && !video_mode_width_list_.empty()) {
        write_display_mode(video_mode_width_list_.front(), video_mode_height_list_.front());
        window.set_settings_list(settings_file());
      }
    }

    // 5. The stored mode selected; the first row when its lines could not
    // be rewritten, so that a choice is always shown and can be made.
    video_mode_list_->set_cur_sel(std::max(stored_mode_position(), 0));
    bring_to_front();
  } catch (...) {
    rescue("video_mode_dialog: setup_dialog");
  }
}

// The notification code is ignored: whatever the list or the edit box reports leads to a write of
// its present state. Other controls fall through both branches.
void VIDEO_MODE_DIALOG::notify(plat::Window& control, int) {
  try {
    MAIN_INITIALIZATION_WINDOW& window = main();
    if (&control == video_mode_list_.get()) {
      const std::int32_t entry = video_mode_list_->cur_sel();
      // The list box may report no selection as a negative row, which must not reach the vectors
      // as an index.
      if (entry < 0 || entry >= static_cast<std::int32_t>(video_mode_width_list_.size())) return;
      write_display_mode(video_mode_width_list_[static_cast<std::size_t>(entry)],
                         video_mode_height_list_[static_cast<std::size_t>(entry)]);
      window.set_settings_list(settings_file());
    } else if (&control == video_mode_edit_.get()) {
      // The name is stored by replacing an existing line, so there is nothing to do when the file
      // has no such line.
      if (!file_has_key(profile_key, settings_file())) return;
      // The name is one line of the file: line breaks never reach it.
      std::string name = video_mode_edit_->text();
      std::erase_if(name, [](char c) { return c == '\n' || c == '\r'; });
      // The old text is the key joined directly to the value just read from the file, so it
      // follows earlier edits without reloading the window's settings.
      replace_text_in_file(profile_key + key_value(profile_key, settings_file()).value_or(""), profile_key + name,
                           settings_file());
    }
  } catch (...) {
    rescue("video_mode_dialog: notify");
  }
}

void VIDEO_MODE_DIALOG::on_menu_command(int id) {
  // OK and Enter (1), Escape and the close box (2) end the dialog; what was
  // chosen is already written.
  if (id == 1 || id == 2) end_dialog(id);
}

}  // namespace qv7::game
