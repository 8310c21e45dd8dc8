#pragma once
// A side's password: entering a new one (OK only) or checking the stored
// one of the side due (OK and Cancel). The typed text lives in a hidden
// edit control of at most 15 characters; the dialog shows one asterisk per
// character and the caret mark "_", never the characters. A wrong entry is
// cleared without a message and may be tried again; Cancel or Escape
// (result 2) leaves it without the right password. The joining player's
// prompt shows under the title the time left to type it, counted down each
// second; when it is over the dialog ends as cancelled, its time_over set.
// His entry is checked by the host alone (JOIN_CHECK): OK sends it and the
// prompt awaits the verdict, which ends it when right (result 1); a wrong
// one clears the field and says so, with the wait before the host checks
// another, during which OK takes nothing (or, when that wait outlasts the
// time left, that the time runs out first). An answer sent before the time
// is over has its verdict awaited, since the host waits a little longer.
// The prompt watches the host's connection all along: the host's close, a
// verdict that does not come whole within its limit, or anything else
// that fails the check ends it (result 2, check_failure set).

#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <string>

#include "game/dialogs/base/game_dialog.hpp"
#include "game/multiplayer/join_proof.hpp"

namespace plat {
class Edit;
}

namespace qv7::game {

class JOIN_CHECK;

class PASSWORD_DIALOG : public GAME_DIALOG {
 public:
  static constexpr std::int32_t password_limit = 15;

  // The joining player's time to type the password: the words before the
  // time left, the tick count at which the host stops waiting, and the
  // check of his entries by the host.
  struct TYPING_TIME {
    std::string words;
    std::uint64_t due = 0;
    JOIN_CHECK* check = nullptr;
  };

  PASSWORD_DIALOG();
  ~PASSWORD_DIALOG() override;

  // Shows the dialog with the title and, for the joining player, his time
  // to type; new_password chooses the mode. Returns when it has ended
  // (result 1 accepted, 2 cancelled or the time over).
  void activate_dialog(const std::string& title, bool new_password,
                       const std::optional<TYPING_TIME>& typing_time = std::nullopt);
  void setup_dialog() override;
  void on_paint() override;
  void on_timer(int id) override;
  void on_menu_command(int id) override;
  void notify(plat::Window& control, int code) override;
  std::int32_t return_button_menu_constant(std::int32_t button) override;
  ref<ARRAY<plat::Rect>> button_rectangle_array() override;

  plat::Rect title_text_rect();
  plat::Rect password_text_rect();
  plat::Rect note_text_rect();
  plat::Rect ok_button_rect();
  plat::Rect cancel_button_rect();

  // The line under the entry: the words and the time left ("4:59").
  const std::string& note() const { return note_; }
  // The prompt ended because the time to type ran out.
  bool time_over() const { return time_over_; }
  // The host's verdict that ended the joining player's prompt (right), and
  // the failure of its check that ended it instead.
  const std::optional<JOIN_PROOF::VERDICT>& verdict() const { return verdict_; }
  std::exception_ptr check_failure() const { return check_failure_; }
  // The host is checking the entry sent.
  bool checking() const { return checking_; }
  // The typed text followed by the caret mark "_".
  const std::string& password() const { return password_; }
  // The entry without its caret mark.
  std::string entry() const { return password_.substr(0, password_.size() - 1); }
  bool new_password() const { return new_password_; }
  plat::Edit* edit() { return edit_.get(); }

 protected:
  std::string class_label() const override { return "password_dialog"; }

 private:
  MAIN_WINDOW& main();
  void draw_text(const std::string& text, const plat::Rect& r, std::uint32_t format, const plat::Color& colour);
  void draw_title();
  void draw_password_text();
  bool entry_matches();
  bool shrunk();
  // The note for the time left now; the countdown's timer set for the next
  // second, or the dialog ended when the time is over.
  void count_down();
  void draw_note();
  // The joining player's entry sent to the host, and its verdict taken.
  void send_to_host();
  void take_verdict();
  // The timers stopped and the dialog closed with the result.
  void end_prompt(std::int32_t result);

  MAIN_WINDOW* parent_window_ = nullptr;
  std::unique_ptr<plat::Edit> edit_;
  std::string title_;
  std::string note_;
  std::optional<TYPING_TIME> typing_time_;
  bool time_over_ = false;
  bool checking_ = false;
  bool wrong_ = false;
  // The tick count until which the host checks no other answer.
  std::uint64_t wait_until_ = 0;
  std::optional<JOIN_PROOF::VERDICT> verdict_;
  std::exception_ptr check_failure_;
  std::string password_ = "_";
  bool new_password_ = true;
};

}  // namespace qv7::game
