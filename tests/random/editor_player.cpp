/*
 * Drives the editor through sessions of random or replayed steps and returns the first finding
 * that is not a known one, or an empty text. Each session opens a campaign and then takes one step
 * per call of the idle hook, which also checks that the campaign survives being stored and opened
 * again. A save observer tests each saved file and keeps the bytes of a good one, and after a
 * session without finding the game plays a turn of it. Sessions are ended by throwing PROGRAM_EXIT
 * through the running message loops, which edit catches.
 */
#include "tests/random/editor_player.hpp"

#include <fstream>
#include <sstream>
#include <utility>
#include <vector>

#include "common/game_rules/game.hpp"
#include "common/core/map.hpp"
#include "common/model/campaign.hpp"
#include "common/model/unit.hpp"
#include "common/store/object_store.hpp"
#include "editor/main_window.hpp"
#include "game/turn/saved_game_checks.hpp"
#include "platform/fs/fs.hpp"
#include "platform/ui/dialog.hpp"
#include "platform/ui/file_dialog.hpp"
#include "platform/ui/menu.hpp"
#include "platform/ui/message_box.hpp"
#include "platform/ui/tool_bar.hpp"
#include "platform/win/win_constants.hpp"
#include "tests/editor/editor_fixture.hpp"
#include "tests/game/scenario.hpp"
#include "tests/random/dialog_player.hpp"
#include "tests/random/finding_watch.hpp"
#include "tests/random/step_record.hpp"

namespace qv7::test {

// The editor fixture outside a test: the program folder copy, the boxes
// answered and recorded, a fatal end thrown as PROGRAM_EXIT.
class EDITOR_SESSION : public EditorFixture {
 public:
  // Needed only to make the class concrete: the steps come from the idle hook, and edit calls
  // SetUp and TearDown itself.
  void TestBody() override {}
};

namespace {

const std::vector<std::string> shipped = {"Europe_1939", "Training_1939"};
// Typed into the file dialog just as they stand, so the extension is part of the name here, while
// open_step adds it to the shipped names.
const std::vector<std::string> file_names = {"Europe 1939.cgn", "Training 1939.cgn", "r1.cgn", "r2.cgn", "r1",
                                             "..\\up.cgn", "", "a b.cgn", "missing.cgn"};

// The enabled commands of a menu and its sub-menus.
void enabled_commands(const plat::Menu& menu, std::vector<std::int32_t>& out) {
  for (std::int32_t i = 0; i < menu.item_count(); ++i) {
    const plat::Menu::Item& item = menu.item_at(i);
    // A greyed sub-menu is skipped before it is entered, so none of its commands are listed even
    // if they are enabled themselves.
    if (item.separator || (item.state & (plat::MF_GRAYED | plat::MF_DISABLED))) continue;
    if (item.sub_menu) enabled_commands(*item.sub_menu, out);
    else out.push_back(item.id);
  }
}

}  // namespace

EDITOR_PLAYER::EDITOR_PLAYER(STEP_RECORD& record, FINDING_WATCH& watch, std::uint64_t steps)
    : record_(record), watch_(watch), steps_(steps) {}

// Defaulted here, where EDITOR_SESSION is a complete type, as the unique_ptr that owns the session
// needs that to delete it.
EDITOR_PLAYER::~EDITOR_PLAYER() = default;

std::string EDITOR_PLAYER::run() {
  // The step budget counts over all sessions together, not for each one anew.
  while (const auto opening =
             record_.opening("editor ", record_.steps() >= steps_, [this] { return draw_opening(); })) {
    std::string finding = edit(*opening);
    // The name is set only by a save that passed the observer's checks, so a session without such
    // a save plays no turn.
    if (finding.empty() && !saved_name_.empty()) finding = play_a_turn();
    // Past a known finding the next session starts afresh.
    if (!finding.empty() && !watch_.pass_known(finding)) return finding;
  }
  return "";
}

std::string EDITOR_PLAYER::draw_opening() {
  return "editor " + (record_.chance(40) ? std::string("new") : record_.pick(shipped));
}

std::string EDITOR_PLAYER::edit(const std::string& opening) {
  ++sessions_;
  opening_ = STEP_RECORD::words(opening.substr(7));
  opened_ = open_asked_ = false;
  session_steps_ = 0;
  // A recorded session gets a limit of at least 100 steps; a replay draws no number for it.
  session_step_limit_ = record_.replaying() ? 0 : 100 + record_.draw(1500);
  // What the last session left is cleared, or its finding would end this one at once and its saved
  // campaign would be played again.
  finding_.clear();
  saved_name_.clear();
  saved_bytes_.clear();
  reopen_path_.clear();

  session_ = std::make_unique<EDITOR_SESSION>();
  // Cleans up on every way out, even when SetUp throws. The observer goes first because it reaches
  // into the session, then the fixture is torn down, and only then is it destroyed.
  struct RESET {
    std::unique_ptr<EDITOR_SESSION>& session;
    ~RESET() {
      editor::MAIN_WINDOW::set_save_observer(nullptr);
      if (session) session->TearDown();
      session.reset();
    }
  } reset{session_};
  session_->SetUp();
  session_->box_answer = [this](const plat::MessageBoxRequest& box) { return answer_box(box); };
  // Runs inside the editor's save, so it only notes a finding; on_idle ends the session at its
  // next call. A file with a fault, known or not, returns early and is neither reopened nor
  // played.
  editor::MAIN_WINDOW::set_save_observer([this](const std::string& path) {
    ++saves_;
    const auto campaign = std::dynamic_pointer_cast<CAMPAIGN>(retrieve(path));
    if (!campaign) {
      finding_ = "the editor saved a file it cannot read back";
      return;
    }
    if (const std::string fault = game::campaign_fault(*campaign); !fault.empty()) {
      const std::string finding = "the game refuses a saved campaign: " + fault;
      if (!watch_.pass_known(finding)) finding_ = finding;
      return;
    }
    // The name as the program names it (its host name is UTF-8).
    const std::string file = path.substr(path.rfind('\\') + 1);
    // Only the last dot is cut off: "a.b.cgn" gives "a.b", and a name without a dot stays whole.
    saved_name_ = file.substr(0, file.rfind('.'));
    // Kept as bytes because play_a_turn runs after this session and its fixture are gone.
    saved_bytes_ = plat::read_file(path);
    reopen_path_ = path;
    const editor::MAIN_WINDOW& w = session_->application->main_window();
    // The open campaign as it was at the save, by which check_reopen later sees whether it has
    // been edited since.
    reopen_campaign_ = w.game() ? store_bytes(w.game()->campaign()) : std::string();
  });
  session_->skip_video_mode_dialog();
  session_->on_idle = [this] { on_idle(); };
  int code = -1;
  try {
    editor::MAIN_WINDOW& w = session_->start();
    // Half the range of 64 bits, so that the number of steps bounds a session and not the time.
    session_->host->set_time_limit(~std::uint64_t{0} / 2);
    if (w.runable()) session_->host->desktop().run_until([&] { return !w.exists(); });
  } catch (const window::STRATEGY_GAME_WINDOW::PROGRAM_EXIT& end) {
    code = end.code;
  } catch (const std::exception& e) {
    // A finding already noted is the earlier cause and is not overwritten by the exception.
    if (finding_.empty()) finding_ = std::string("exception: ") + e.what();
  }
  if (!finding_.empty()) return finding_;
  // Being stopped by the player, closing the window without an exit code and exit code 0 are
  // ordinary ends. Any other code becomes a finding with the first line of the last message box.
  if (code == STEP_RECORD::stop_code || code == -1 || code == 0) return "";
  std::string text = session_->boxes.empty() ? "" : session_->boxes.back().text;
  return "exit " + std::to_string(code) + ": " + text.substr(0, text.find('\n'));
}

// Does not return, so callers need no return after it. The exception leaves any dialog or menu
// loop in progress and ends in edit.
void EDITOR_PLAYER::stop() { throw window::STRATEGY_GAME_WINDOW::PROGRAM_EXIT{STEP_RECORD::stop_code}; }

void EDITOR_PLAYER::on_idle() {
  if (!finding_.empty()) stop();
  plat::HeadlessHost& host = *session_->host;
  editor::MAIN_WINDOW& w = session_->application->main_window();
  // A minimized or inactive editor is brought back first; this call then takes no step from the
  // record.
  if (host.minimized() || !host.desktop().app_active()) {
    host.come_back();
    return;
  }
  if (!opened_) {
    open_step();
    return;
  }
  // The campaign is checked only between actions, not while a menu, a dialog or a held mouse
  // button may have a change half done.
  const bool quiet = !host.desktop().tracking() && !DIALOG_PLAYER::running_dialog(host.desktop()) &&
                     !w.left_button_down();
  if (quiet) {
    check_round_trip();
    if (!reopen_path_.empty()) check_reopen();
  }
  const auto line = record_.step("editor ", record_.steps() >= steps_ || session_steps_ >= session_step_limit_,
                                 [this] { return draw_step(); });
  if (!line) stop();
  ++session_steps_;
  watch_.step(record_.steps());
  // A forced finding stops the session before act, so this step is in the record but is not
  // carried out.
  if (watch_.forced(record_.steps())) {
    finding_ = FINDING_WATCH::forced_finding;
    stop();
  }
  act(*line);
}

std::int32_t EDITOR_PLAYER::answer_box(const plat::MessageBoxRequest& box) {
  using BUTTONS = std::vector<std::pair<std::string, std::int32_t>>;
  static const BUTTONS ok = {{"ok", plat::IDOK}}, ok_cancel = {{"ok", plat::IDOK}, {"cancel", plat::IDCANCEL}},
                       yes_no = {{"yes", plat::IDYES}, {"no", plat::IDNO}},
                       yes_no_cancel = {{"yes", plat::IDYES}, {"no", plat::IDNO}, {"cancel", plat::IDCANCEL}};
  const BUTTONS& buttons = box.buttons() == plat::MB_OKCANCEL     ? ok_cancel
                           : box.buttons() == plat::MB_YESNO       ? yes_no
                           : box.buttons() == plat::MB_YESNOCANCEL ? yes_no_cancel
                                                                   : ok;
  // A box that a step file does not answer is declined: its last button.
  std::int32_t answer = buttons.back().second;
  // A box with one button leaves no choice and takes no line from the record.
  if (buttons.size() > 1) {
    // A recorded word the box does not offer changes nothing: "answer cancel" at a yes/no box
    // leaves the default, no.
    const auto line = record_.inner_step("answer ", [&] { return "answer " + record_.pick(buttons).first; });
    for (const auto& [word, id] : buttons)
      if (line && *line == "answer " + word) answer = id;
  }
  if (answer == plat::IDNO || answer == plat::IDCANCEL) ++boxes_declined_;
  return answer;
}

// Called once per idle until a campaign is open, each call doing one thing: asking for the
// command, filling in the file dialog or confirming another dialog. An open campaign counts only
// when no dialog is left over it.
void EDITOR_PLAYER::open_step() {
  plat::HeadlessHost& host = *session_->host;
  editor::MAIN_WINDOW& w = session_->application->main_window();
  plat::Dialog* dialog = DIALOG_PLAYER::running_dialog(host.desktop());
  if (!dialog && w.initialized() && w.game() && w.game()->campaign()) {
    opened_ = true;
    return;
  }
  // The file dialog is a running dialog too, so it must be tested before the plain Enter below.
  // Command 1 is IDOK.
  if (plat::FileDialogWindow* files = plat::running_file_dialog()) {
    for (char c : opening_ + ".cgn") files->name_field().on_char(c);
    files->on_menu_command(1);
  } else if (dialog) {
    host.key(plat::VK_RETURN);
  } else if (!open_asked_) {
    open_asked_ = true;
    // Asked for once: a later call that finds neither a dialog nor a campaign reports the finding
    // below instead of asking again.
    w.post_command(opening_ == "new" ? 40001 : 40002);
  } else {
    // The command and its dialogs are over and no campaign is open.
    finding_ = "the editor opens no campaign (" + opening_ + ")";
    stop();
  }
}

void EDITOR_PLAYER::check_round_trip() {
  editor::MAIN_WINDOW& w = session_->application->main_window();
  if (!w.game() || !w.game()->campaign()) return;
  // Storing, reading back and storing again must give the same bytes, which compares everything
  // that is stored without looking at single fields.
  const std::string bytes = store_bytes(w.game()->campaign());
  const ref<ANY> back = retrieve_bytes(bytes);
  if (!back || store_bytes(back) != bytes) {
    finding_ = "the campaign does not open back as it was saved";
    stop();
  }
}

void EDITOR_PLAYER::check_reopen() {
  editor::MAIN_WINDOW& w = session_->application->main_window();
  const std::string path = reopen_path_;
  // Cleared before the open command, so each save is checked once and an idle call during that
  // command cannot start the check again.
  reopen_path_.clear();
  // An edited campaign is left alone, since opening the file would replace it.
  if (!w.game() || store_bytes(w.game()->campaign()) != reopen_campaign_) return;
  // Read apart from the editor, as the measure for what the open command brings back.
  const ref<ANY> saved = retrieve(path);
  // Open, with the file dialog answered by the file just saved.
  const plat::FileDialogPresenter previous =
      plat::set_file_dialog_presenter([&](const plat::FileDialogRequest&) { return std::optional<std::string>(path); });
  w.on_menu_command(40002);
  // The presenter set above refers to the local path, so the previous one must be back before that
  // goes out of scope.
  plat::set_file_dialog_presenter(previous);
  if (!saved || !w.game()) {
    finding_ = "the campaign saved does not open back";
    stop();
  }
  if (store_bytes(w.game()->campaign()) == store_bytes(saved)) return;
  // Which way a counter faces is told apart from every other change.
  const auto without_facing = [](const ref<ANY>& campaign) {
    // Works on a deep copy, so neither campaign compared is altered. Clearing the bits 8 and 32
    // turns an edge id of 43 into 3, and ids that differ in these bits alone become equal.
    const auto twin = std::dynamic_pointer_cast<CAMPAIGN>(deep_twin(campaign));
    const auto& units = *twin->unit_map();
    for (std::int32_t y = 0; y < units.height(); ++y)
      for (std::int32_t x = 0; x < units.width(); ++x)
        if (const ref<UNIT>& unit = units.item_at(x, y)) unit->set_edge_id(unit->edge_id() & ~(8 | 32));
    return store_bytes(twin);
  };
  const bool turned_only = without_facing(w.game()->campaign()) == without_facing(saved);
  finding_ = turned_only ? "the campaign saved opens back with its units turned"
                         : "the campaign saved opens back different";
  stop();
}

// A tracked menu or a running dialog takes the input, so they come before the main window's own
// steps. Otherwise one roll is held against rising limits, and a kind that is not available passes
// it on to the next ones; the click at any point at the end is always possible.
std::string EDITOR_PLAYER::draw_step() {
  plat::HeadlessHost& host = *session_->host;
  editor::MAIN_WINDOW& w = session_->application->main_window();
  if (host.desktop().tracking()) return DIALOG_PLAYER::draw_menu(record_);
  if (plat::Dialog* dialog = DIALOG_PLAYER::running_dialog(host.desktop())) {
    if (dialog == plat::running_file_dialog() && record_.chance(60)) return "filename " + record_.pick(file_names);
    return DIALOG_PLAYER::draw(record_, *dialog);
  }
  const std::uint32_t roll = record_.draw(100);
  if (roll < 24 && w.menu()) {
    std::vector<std::int32_t> commands;
    enabled_commands(*w.menu(), commands);
    // Exit ends the session: seldom.
    const std::int32_t id = commands.empty() ? 40019 : record_.pick(commands);
    // Exit is kept one time in ten. Otherwise the roll, being below 24, goes on to the next test
    // and becomes a tool step if there is a tool bar with buttons.
    if (id != 40018 || record_.chance(10)) return "command " + std::to_string(id);
  }
  if (roll < 32 && w.tool_bar().exists() && w.tool_bar().button_count() > 0)
    return "tool " + std::to_string(record_.draw(static_cast<std::uint32_t>(w.tool_bar().button_count())));
  if (roll < 42) {
    const plat::Rect r = w.sprite_array_rect();
    if (r.height() > 0) return "sprite " + std::to_string(record_.draw(static_cast<std::uint32_t>(r.height())));
  }
  if (roll < 88) {
    // Scanned anew for this step, so that only tiles now in view are drawn.
    view_.scan(w);
    std::vector<MAP_VIEW::TILE> tiles;
    for (const auto& [tile, point] : view_.tiles()) tiles.push_back(tile);
    if (!tiles.empty()) {
      const auto [x, y] = record_.pick(tiles);
      const std::uint32_t how = record_.draw(100);
      // Of 100 map steps 22 are drags, 48 clicks, 18 right clicks and 12 double clicks.
      if (how < 22) {
        const auto [x2, y2] = record_.pick(tiles);
        return "drag " + STEP_RECORD::position(x, y) + " " + STEP_RECORD::position(x2, y2);
      }
      return (how < 70 ? "click " : how < 88 ? "right " : "dclick ") + STEP_RECORD::position(x, y);
    }
  }
  if (roll < 95) {
    static const std::vector<std::string> keys = {"ctrlkey Z", "ctrlkey Z", "ctrlkey Y", "ctrlkey Y", "key F3",
                                                  "key F4",    "key F5",    "key F6",    "key Escape", "key F1",
                                                  "char +",    "char -",    "char +"};
    return record_.pick(keys);
  }
  const plat::Rect r = w.client_rect();
  return "point " + STEP_RECORD::position(static_cast<std::int32_t>(record_.draw(std::max(1, r.width()))),
                                  static_cast<std::int32_t>(record_.draw(std::max(1, r.height()))));
}

void EDITOR_PLAYER::act(const std::string& line) {
  plat::HeadlessHost& host = *session_->host;
  editor::MAIN_WINDOW& w = session_->application->main_window();
  // The shared verbs are tried first. A true result means that the verb was known, even if nothing
  // was there to act on, so only the editor's own verbs get past this line.
  if (DIALOG_PLAYER::act(line, DIALOG_PLAYER::running_dialog(host.desktop()), host)) return;
  std::istringstream in(line);
  std::string verb;
  in >> verb;
  std::int32_t x = 0, y = 0, x2 = 0, y2 = 0;
  char comma = 0;
  const auto press = [&](plat::Point client, bool left, bool twice) {
    const plat::Point p = w.client_to_screen(client);
    host.move_mouse(p.x, p.y);
    if (!left) host.right_click(p.x, p.y);
    else if (twice) host.double_click(p.x, p.y);
    else host.click(p.x, p.y);
  };
  if (verb == "command") {
    std::int32_t id = 0;
    in >> id;
    std::vector<std::int32_t> commands;
    if (w.menu()) enabled_commands(*w.menu(), commands);
    // The menu may differ from the one the step was drawn from, so a command that is not enabled
    // now is dropped, as a user could not choose it either.
    if (std::find(commands.begin(), commands.end(), id) != commands.end()) w.post_command(id);
  } else if (verb == "tool") {
    std::int32_t k = -1;
    in >> k;
    plat::ToolBar& bar = w.tool_bar();
    if (!bar.exists() || k < 0 || k >= bar.button_count()) return;
    const plat::Rect r = bar.item_rect(k);
    const plat::Point p = bar.client_to_screen({(r.left + r.right) / 2, (r.top + r.bottom) / 2});
    host.move_mouse(p.x, p.y);
    host.click(p.x, p.y);
  } else if (verb == "sprite") {
    in >> y;
    const plat::Rect r = w.sprite_array_rect();
    // Y counts from the top of the sprite array: with its top at 40, "sprite 25" clicks at 65, in
    // the middle of the width.
    press({(r.left + r.right) / 2, r.top + y}, true, false);
  } else if (verb == "click" || verb == "right" || verb == "dclick") {
    if (!(in >> x >> comma >> y)) return;
    // The step names a tile and not a pixel, so its place is looked up in the present view; a tile
    // out of view is not clicked.
    view_.scan(w);
    if (const auto p = view_.point(x, y)) press(*p, verb != "right", verb == "dclick");
  } else if (verb == "drag") {
    if (!(in >> x >> comma >> y >> x2 >> comma >> y2)) return;
    view_.scan(w);
    const auto from = view_.point(x, y), to = view_.point(x2, y2);
    if (!from || !to) return;
    const plat::Point a = w.client_to_screen(*from), b = w.client_to_screen(*to);
    host.move_mouse(a.x, a.y);
    host.press_left(a.x, a.y);
    // Goes by way of the middle, so that the window sees a move with the button held before the
    // pointer reaches its goal.
    host.move_mouse((a.x + b.x) / 2, (a.y + b.y) / 2);
    host.move_mouse(b.x, b.y);
    host.release_left(b.x, b.y);
  } else if (verb == "point") {
    if (in >> x >> comma >> y) press({x, y}, true, false);
  } else if (verb == "ctrlkey") {
    host.key_down(plat::VK_CONTROL);
    // The last character is the key, and a capital letter is its own virtual key code.
    host.key(line.back());
    host.key_up(plat::VK_CONTROL);
  } else if (verb == "char") {
    host.type(line.substr(5, 1));
  } else if (verb == "filename") {
    if (plat::FileDialogWindow* files = plat::running_file_dialog()) {
      const plat::Rect r = files->name_field().screen_rect();
      host.click((r.left + r.right) / 2, (r.top + r.bottom) / 2);
      // "filename " alone has nine characters and types nothing, which confirms the field as it
      // is.
      host.type(line.size() > 9 ? line.substr(9) : "");
      host.key(plat::VK_RETURN);
    }
  }
}

std::string EDITOR_PLAYER::play_a_turn() {
  ++turns_;
  SCENARIO s;
  const std::string campaigns = s.folder().program() + "Campaigns\\";
  // The campaign is put where the game looks for it, with a folder of its own: for "r1" that is
  // Campaigns\r1.cgn and Campaigns\_r1\campaign.ini.
  plat::write_file_atomic(campaigns + saved_name_ + ".cgn", saved_bytes_);
  plat::create_folders(campaigns + "_" + saved_name_);
  plat::write_file_atomic(campaigns + "_" + saved_name_ + "\\campaign.ini",
                          "#CUSTOM_BITMAPS= 0\n#CUSTOM_INTERFACE= 0\n#CUSTOM_SOUND= 0\n#CUSTOM_LOCALIZATION= 0\n");
  const auto fatal = [&](int code) {
    const auto& boxes = s.host().message_boxes();
    const std::string text = boxes.empty() ? "" : boxes.back().text;
    return "the game ends (" + std::to_string(code) + ") in a turn of a saved campaign: " +
           text.substr(0, text.find('\n'));
  };
  int code = s.start();
  // A start that returns -1 goes on; any other code is the game's end and already a finding.
  if (code != -1) return fatal(code);
  try {
    s.host().switch_away();
    s.host().run_script();
    // The second argument varies from turn to turn but stays within 1 to 1000: the first turn
    // passes 2, the thousandth 1.
    s.window().play_self(saved_name_, 1 + static_cast<std::uint32_t>(turns_ % 1000), 1, [&](std::int32_t) {
      if (const std::string fault = game::campaign_fault(*s.window().game()->campaign()); !fault.empty())
        throw FAILURE("check after the turn: " + fault);
    });
  } catch (const game::STRATEGY_GAME_WINDOW::PROGRAM_EXIT& end) {
    return fatal(end.code);
  } catch (const std::exception& e) {
    return std::string("exception in a turn of a saved campaign: ") + e.what();
  }
  return "";
}

}  // namespace qv7::test
