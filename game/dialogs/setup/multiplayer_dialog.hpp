#pragma once
// The play-mode menu of a game between two people: hot seat, e-mail play,
// hosting or joining a network game, and cancel. A choice gives a fresh
// OPTIONS with the one play-mode switch on (result 1); cancel keeps the
// previous options (result 2). Hosting and joining both set the network
// switch; last_command (40003 or 40004) tells them apart. The title and
// the hover texts go to the main screen's bottom line.

#include <cstdint>
#include <string>

#include "game/dialogs/base/game_dialog.hpp"
#include "platform/gfx/color.hpp"

namespace qv7 {
class OPTIONS;
}

namespace qv7::game {

class MULTIPLAYER_DIALOG : public GAME_DIALOG {
 public:
  static constexpr std::int32_t button_count = 5;

  void setup_dialog() override;
  void on_paint() override;
  void on_menu_command(int id) override;
  void on_mouse_move(std::uint32_t keys, int x, int y) override;
  // Records the command in last_command.
  std::int32_t return_button_menu_constant(std::int32_t button) override;
  ref<ARRAY<plat::Rect>> button_rectangle_array() override;

  // The options of the last choice; Void until a play mode was chosen.
  const ref<OPTIONS>& options() const { return options_; }
  std::int32_t last_command() const { return last_command_; }

 protected:
  std::string class_label() const override { return "multiplayer_dialog"; }

 private:
  MAIN_WINDOW& main();
  void help_line(const std::string& key);

  MAIN_WINDOW* parent_window_ = nullptr;
  ref<OPTIONS> options_;
  std::int32_t last_command_ = -1;
};

}  // namespace qv7::game
