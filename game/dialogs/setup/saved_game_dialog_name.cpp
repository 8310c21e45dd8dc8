// The saved game dialog's name entry: the proposed name, the hidden edit
// control that receives the keys, the refused characters and the caret kept
// at the end of the name.

#include "common/core/date.hpp"
#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "game/dialogs/setup/saved_game_dialog.hpp"
#include "game/dialogs/base/text_helpers.hpp"
#include "game/main_window/main_window.hpp"
#include "platform/ui/edit.hpp"
#include "platform/win/desktop.hpp"
#include "platform/win/win_constants.hpp"

namespace qv7::game {

namespace {

// The characters a file name cannot hold, in the order they are tested.
const std::string refused_characters = "\\/:*?\"<>|";

bool has_refused_character(const std::string& name) {
  return name.find_first_of(refused_characters) != std::string::npos;
}

// What typing would leave of a name: the last character dropped while a
// refused one is left.
std::string filtered_as_typed(std::string name) {
  while (!name.empty() && has_refused_character(name)) name.pop_back();
  return name;
}

}  // namespace

void SAVED_GAME_DIALOG::propose_file_name() {
  MAIN_WINDOW& window = main();
  if (window.show_game() && email_save()) {
    // The name the e-mail game was loaded under, else the e-mail text.
    file_name_ = filtered_as_typed(file_name_.empty() ? text("#E-MAIL=") : file_name_) + "_";
  } else if (window.show_game()) {
    const DATE& date = must(must(window.game()->campaign()).date());
    file_name_ = std::to_string(date.year()) + " - " + two_digits(date.month()) + " - " + two_digits(date.day()) + "_";
  } else {
    file_name_ = name_list_.empty() ? "" : bare_name(name_list_.front());
  }
  edit_ = std::make_unique<plat::Edit>();
  edit_->create_control(*this, {0, 0, 100, 1}, -1, false);
  edit_->hide();
  edit_->set_text(file_name_.empty() ? "" : file_name_.substr(0, file_name_.size() - 1));
  edit_->set_limit_text(name_limit);
  edit_->set_sel(-1, -1);
  edit_->set_focus();
  set_timer(caret_timer, 55);
  saved_game_ = nullptr;
}

void SAVED_GAME_DIALOG::notify(plat::Window& control, int code) {
  try {
    (void)code;
    const plat::Rect area = client_rect();
    if (area.width() <= 1 || area.height() <= 1) return;  // being set up or closed
    if (!main().show_game() || message_shown() || !edit_ || &control != edit_.get()) return;
    const std::string typed = edit_->text();
    if (!typed.empty() && has_refused_character(typed)) {
      // The caret is at the end: the character just typed goes. The change
      // notifies again, which repeats this until nothing refused is left.
      edit_->set_text(typed.substr(0, typed.size() - 1));
      edit_->set_sel(-1, -1);
    }
    file_name_ = edit_->text() + "_";
    draw_file_name_to_screen(plat::Color::rgb(255, 255, 255));
  } catch (...) {
    rescue_feature("notify");
  }
}

void SAVED_GAME_DIALOG::on_set_focus() {
  if (edit_ && edit_->exists()) edit_->set_focus();
}

void SAVED_GAME_DIALOG::on_timer(int id) {
  try {
    if (!main().show_game() || id != caret_timer || !edit_) return;
    if ((plat::get_key_state(plat::VK_LEFT) & 0x8000) == 0) return;
    const auto end = static_cast<std::int32_t>(edit_->text().size());
    if (edit_->selection_end() != end) edit_->set_sel(-1, -1);
  } catch (...) {
    rescue_feature("on_timer");
  }
}

}  // namespace qv7::game
