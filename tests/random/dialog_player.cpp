/*
 * Turns what a dialog or a tracked menu offers into one line of text, and such a line back into
 * mouse and key input on the headless host. Drawing and acting meet only in that text, so both
 * number the controls by the same depth-first walk and the buttons by the same array. A line whose
 * button or control is no longer there counts as carried out and does nothing.
 */
#include "tests/random/dialog_player.hpp"

#include <map>
#include <sstream>

#include "game/dialogs/base/game_dialog.hpp"
#include "platform/host/headless_host.hpp"
#include "platform/ui/dialog.hpp"
#include "platform/win/win_constants.hpp"
#include "tests/random/step_record.hpp"

namespace qv7::test {

plat::Dialog* DIALOG_PLAYER::running_dialog(plat::Desktop& desktop) {
  const std::vector<plat::Window*>& windows = desktop.top_levels();
  // Walked from the end, where the topmost window stands, so a dialog opened over another is found
  // before the one beneath.
  for (auto w = windows.rbegin(); w != windows.rend(); ++w) {
    auto* dialog = dynamic_cast<plat::Dialog*>(*w);
    if (dialog && dialog->is_running() && dialog->exists()) return dialog;
  }
  return nullptr;
}

void DIALOG_PLAYER::shown_controls(plat::Window& window, std::vector<plat::Window*>& out) {
  for (plat::Window* child : window.children()) {
    // A hidden child is passed over with all it contains, so a shown control inside a hidden panel
    // gets no number.
    if (!child->is_shown()) continue;
    out.push_back(child);
    shown_controls(*child, out);
  }
}

const std::vector<std::string>& DIALOG_PLAYER::typed_texts() {
  static const std::vector<std::string> texts = {
      "a", "Berlin", "0", "1", "7", "12", "100", "-5", "99999", "2147483648", "1939/09/01", "3.5", " ",
      "..\\x", "a/b", "%s%n", "\"", std::string(300, 'w'), "\xe9t\xe9"};
  return texts;
}

std::string DIALOG_PLAYER::draw(STEP_RECORD& record, plat::Dialog& dialog) {
  std::vector<plat::Window*> controls;
  shown_controls(dialog, controls);
  std::int32_t buttons = 0;
  if (auto* game_dialog = dynamic_cast<game::GAME_DIALOG*>(&dialog))
    buttons = game_dialog->button_rectangle_array()->count();
  // One roll picks the kind against rising limits: 40 in 100 a game button, 15 a control, 12 a
  // point, 10 a text, 23 a key. A kind the dialog lacks hands on its share: without game buttons a
  // roll of 30 becomes a control, and without controls too, a point.
  const std::uint32_t roll = record.draw(100);
  if (buttons > 0 && roll < 40) return "dbutton " + std::to_string(record.draw(static_cast<std::uint32_t>(buttons)));
  if (!controls.empty() && roll < 55) return "control " + std::to_string(record.draw(static_cast<std::uint32_t>(controls.size())));
  if (roll < 67) {
    const plat::Rect r = dialog.client_rect();
    return "dpoint " + std::to_string(record.draw(static_cast<std::uint32_t>(std::max(1, r.width())))) + "," +
           std::to_string(record.draw(static_cast<std::uint32_t>(std::max(1, r.height()))));
  }
  if (roll < 77) return "type " + record.pick(typed_texts());
  static const std::vector<std::string> keys = {"Enter", "Escape", "Escape", "Enter", "Tab", "Back", "Up",
                                                "Down", "Left", "Right", "Home", "End", "PageUp", "PageDown", "Space"};
  return "key " + record.pick(keys);
}

std::string DIALOG_PLAYER::draw_menu(STEP_RECORD& record) {
  const std::uint32_t roll = record.draw(100);
  if (roll < 75) return "menu " + std::to_string(record.draw(12));
  if (roll < 90) return "key Escape";
  return roll < 95 ? "key Right" : "key Left";
}

std::optional<int> DIALOG_PLAYER::key_code(const std::string& name) {
  static const std::map<std::string, int> codes = {
      {"Enter", plat::VK_RETURN}, {"Escape", plat::VK_ESCAPE}, {"Tab", plat::VK_TAB},   {"Back", plat::VK_BACK},
      {"Up", plat::VK_UP},        {"Down", plat::VK_DOWN},     {"Left", plat::VK_LEFT}, {"Right", plat::VK_RIGHT},
      {"Home", plat::VK_HOME},    {"End", plat::VK_END},       {"PageUp", plat::VK_PRIOR},
      {"PageDown", plat::VK_NEXT}, {"Space", plat::VK_SPACE},  {"F1", plat::VK_F1},     {"F2", plat::VK_F1 + 1},
      {"F3", plat::VK_F1 + 2},    {"Pause", plat::VK_PAUSE},   {"Delete", plat::VK_DELETE}};
  if (const auto found = codes.find(name); found != codes.end()) return found->second;
  // The virtual key codes of the letters are their capital ASCII codes, 'A' being 65; small
  // letters and digits give no key.
  if (name.size() == 1 && name[0] >= 'A' && name[0] <= 'Z') return name[0];
  return std::nullopt;
}

bool DIALOG_PLAYER::act(const std::string& line, plat::Dialog* dialog, plat::HeadlessHost& host) {
  std::istringstream in(line);
  std::string verb;
  in >> verb;
  const auto click_at = [&](plat::Point p) {
    host.move_mouse(p.x, p.y);
    host.click(p.x, p.y);
  };
  if (verb == "type") {
    // Cut after the five characters of "type " and not read as a word, so that blanks in the text
    // survive.
    host.type(line.size() > 5 ? line.substr(5) : "");
    return true;
  }
  if (verb == "key") {
    std::string name;
    in >> name;
    if (const auto code = key_code(name)) host.key(*code);
    return true;
  }
  if (verb == "menu") {
    std::int32_t k = 0;
    in >> k;
    for (std::int32_t i = 0; i <= k; ++i) host.key(plat::VK_DOWN);
    host.key(plat::VK_RETURN);
    return true;
  }
  if (verb == "dbutton") {
    // K stays -1 when the line ends after the verb, and the range check below then drops the step.
    std::int32_t k = -1;
    in >> k;
    auto* game_dialog = dynamic_cast<game::GAME_DIALOG*>(dialog);
    if (!game_dialog) return true;
    const auto rects = game_dialog->button_rectangle_array();
    if (k < 0 || k >= rects->count()) return true;
    // K counts from 0 whatever the array's lower bound is. The rectangle is in client coordinates
    // and its middle still has to be converted.
    const plat::Rect r = rects->item(rects->lower() + k);
    click_at(dialog->client_to_screen({(r.left + r.right) / 2, (r.top + r.bottom) / 2}));
    return true;
  }
  if (verb == "control") {
    std::size_t k = 0;
    in >> k;
    if (!dialog) return true;
    std::vector<plat::Window*> controls;
    shown_controls(*dialog, controls);
    if (k >= controls.size()) return true;
    // Already in screen coordinates, so the middle is clicked without conversion.
    const plat::Rect r = controls[k]->screen_rect();
    click_at({(r.left + r.right) / 2, (r.top + r.bottom) / 2});
    return true;
  }
  if (verb == "dpoint") {
    std::int32_t x = 0, y = 0;
    char comma = 0;
    in >> x >> comma >> y;
    if (dialog) click_at(dialog->client_to_screen({x, y}));
    return true;
  }
  return false;
}

}  // namespace qv7::test
