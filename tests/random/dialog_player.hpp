#pragma once
// The steps a running dialog of either program offers: the buttons of a
// game dialog, the shown controls of a dialog (each clicked in its middle),
// a click anywhere on its face, typed text, and the keys a dialog reads;
// and those of a pop-up menu being tracked. Step lines:
//   dbutton K      the game dialog's button K
//   control K      the dialog's K-th shown control (depth first)
//   dpoint X,Y     a click at (X, Y) of the dialog's client area
//   type TEXT      the characters of TEXT
//   key NAME       a key (Enter, Escape, Tab, Back, Up, Down, Left, Right,
//                  Home, End, PageUp, PageDown, Space, F1..F3, Pause, A..Z)
//   menu K         the pop-up's item K: Down K + 1 times (from no item), Enter

#include <optional>
#include <string>
#include <vector>

namespace plat {
class Desktop;
class Dialog;
class HeadlessHost;
class Window;
}  // namespace plat

namespace qv7::test {

class STEP_RECORD;

class DIALOG_PLAYER {
 public:
  // The topmost running dialog; Void when none runs.
  static plat::Dialog* running_dialog(plat::Desktop& desktop);
  // A step drawn among what the dialog offers.
  static std::string draw(STEP_RECORD& record, plat::Dialog& dialog);
  // A step drawn for a tracked pop-up menu.
  static std::string draw_menu(STEP_RECORD& record);
  // Carries out a dialog or key step on the dialog (Void: none runs, the
  // step does nothing but for keys); false when the line is no such step.
  static bool act(const std::string& line, plat::Dialog* dialog, plat::HeadlessHost& host);
  // The virtual key of a key name; Void for an unknown name.
  static std::optional<int> key_code(const std::string& name);
  // Texts a player types into a field: empty, short and long, numbers in
  // and out of range, and characters a file name or a format must not take.
  static const std::vector<std::string>& typed_texts();

 private:
  static void shown_controls(plat::Window& window, std::vector<plat::Window*>& out);
};

}  // namespace qv7::test
