/*
 * Plays whole games through the program's own screens, one action for each idle call. run() takes
 * opening lines and play() builds a scenario from one; on_idle() then sends control to
 * set_up_step() until the game is on screen, to load_step() while a save is being loaded, and
 * otherwise draws or replays a step line that act() carries out. The members set in play() hold
 * the state between idle calls, and a finding travels in finding_ while stop() unwinds the
 * program.
 */
#include "tests/random/game_player.hpp"

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <vector>

#include "common/core/linked_list.hpp"
#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "common/model/map_position.hpp"
#include "common/model/resource.hpp"
#include "common/model/saved_game.hpp"
#include "common/model/unit.hpp"
#include "common/store/object_store.hpp"
#include "game/dialogs/setup/choose_side_dialog.hpp"
#include "game/dialogs/setup/multiplayer_dialog.hpp"
#include "game/dialogs/setup/options_dialog.hpp"
#include "game/dialogs/setup/password_dialog.hpp"
#include "game/dialogs/setup/saved_game_dialog.hpp"
#include "game/dialogs/setup/select_campaign_dialog.hpp"
#include "game/turn/saved_game_checks.hpp"
#include "platform/fs/fs.hpp"
#include "platform/ui/dialog.hpp"
#include "platform/win/win_constants.hpp"
#include "tests/game/scenario.hpp"
#include "tests/random/dialog_player.hpp"
#include "tests/random/finding_watch.hpp"
#include "tests/random/program_run.hpp"
#include "tests/random/step_record.hpp"

namespace qv7::test {

namespace {

// The same password is typed at set-up, in later password steps and when a save is loaded, so that
// they match.
const char* const password = "pw";
const std::vector<std::string> campaigns = {"Training 1939", "Europe 1939"};

plat::Point middle(const plat::Rect& r) { return {(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }

}  // namespace

GAME_PLAYER::GAME_PLAYER(STEP_RECORD& record, FINDING_WATCH& watch, std::uint64_t steps)
    : record_(record), watch_(watch), steps_(steps) {}

std::string GAME_PLAYER::run() {
  // The second argument tells the record that the steps are spent; the loop ends when it gives no
  // further opening.
  while (const auto setup =
             record_.opening("game ", record_.steps() >= steps_, [this] { return draw_setup(); })) {
    const std::string finding = play(*setup);
    // Past a known finding the next game starts afresh.
    if (!finding.empty() && !watch_.pass_known(finding)) return finding;
  }
  return "";
}

std::string GAME_PLAYER::draw_setup() {
  // About 35 games in 100 are for two on one machine, and half of those go by e-mail; the rest are
  // against the computer.
  const bool hot_seat = record_.chance(35);
  // Of the games two play on one machine, some by e-mail.
  const bool email = hot_seat && record_.chance(50);
  // The campaign goes in as one word because play() splits the line at spaces; words() turns it
  // back there.
  std::string line = std::string("game ") + (email ? "email " : hot_seat ? "hotseat " : "computer ") +
                     STEP_RECORD::one_word(record_.pick(campaigns)) + (record_.chance(50) ? " axis" : " allies") +
                     " fog=" + (record_.chance(60) ? "1" : "0") + " undo=" + (record_.chance(50) ? "1" : "0");
  // A second of the day: 47109 gives 47109 / 3600 = 13, 785 % 60 = 5 and 47109 % 60 = 9, written
  // clock=13:5:9 without leading zeros.
  const std::uint32_t second = record_.draw(24 * 3600);
  line += " clock=" + std::to_string(second / 3600) + ":" + std::to_string(second / 60 % 60) + ":" +
          std::to_string(second % 60);
  return line;
}

std::string GAME_PLAYER::play(const std::string& setup) {
  ++games_;
  std::istringstream in(setup);
  std::string word, mode, campaign, side, fog, undo, clock;
  in >> word >> mode >> campaign >> side >> fog >> undo >> clock;
  hot_seat_ = mode == "hotseat";
  email_ = mode == "email";
  axis_ = side == "axis";
  campaign = STEP_RECORD::words(campaign);
  set_up_done_ = main_menu_clicked_ = false;
  load_.reset();
  game_steps_ = 0;
  // A game lasts a drawn number of steps; a replay lasts its lines.
  game_step_limit_ = record_.replaying() ? 0 : 100 + record_.draw(2000);
  // Findings, standing orders and waiting e-mail files belong to one game and are cleared here,
  // while counters such as games_ run on over the whole session.
  finding_.clear();
  orders_.reset();
  email_files_.reset();

  SCENARIO s;
  scenario_ = &s;
  // scenario_ points at a local. The guard is declared after it and so is destroyed first, which
  // clears the pointer on a return and on an exception alike.
  struct RESET {
    SCENARIO*& scenario;
    ~RESET() { scenario = nullptr; }
  } reset{scenario_};
  // The player's earlier choices, as the options dialog stored them.
  s.set_setting("#FOG_OF_WAR=", fog == "fog=1" ? "1" : "0");
  s.set_setting("#UNDO_MOVES=", undo == "undo=1" ? "1" : "0");
  // set_up_step() presses OK in the campaign dialog without choosing a row, so the files of the
  // other campaigns are taken away first.
  for (const std::string& other : campaigns)
    if (other != campaign) std::filesystem::remove(s.folder().host() + "/Campaigns/" + other + ".cgn");
  int h = 0, m = 0, sec = 0;
  char colon = 0;
  // substr(6) drops "clock="; an opening line without a clock starts at noon.
  std::istringstream(clock.size() > 6 ? clock.substr(6) : "12:0:0") >> h >> colon >> m >> colon >> sec;
  s.host().clock().set_local_time({1939, 9, 1, h, m, sec});
  // Days of play pass on the virtual clock: no loop limit but the watchdog.
  s.host().set_time_limit(~std::uint64_t{0} / 2);
  const auto check_hand_overs = [this, &s] {
    // Each time the game calls its save hook the campaign is checked at once, so a fault is caught
    // close to the step that made it. A known fault lets play go on.
    s.window().saved_game_hook = [this, &s](const std::string&) {
      ++hand_overs_;
      const std::string fault = game::campaign_fault(*s.window().game()->campaign());
      if (fault.empty()) return;
      if (watch_.pass_known("check: " + fault)) return;
      finding_ = "check: " + fault;
      stop();
    };
  };
  const int code =
      play_from_main_menu(s, [this](plat::HeadlessHost& host) { on_idle(host); }, finding_, check_hand_overs);
  // What the game came to, to compare a replay with its run.
  if (s.window().game() && s.window().game()->campaign())
    digest_ = digest_ * 31 + std::hash<std::string>{}(store_bytes(s.window().game()->campaign()));
  // Looked at before the exit code, because stop() leaves with the same code for a finding as for
  // an ordinary end.
  if (!finding_.empty()) return finding_;
  if (code == STEP_RECORD::stop_code || code == -1) return "";
  return exit_finding(code, s);
}

// Leaves by an exception, so nothing after a call to it runs. Callers set finding_ first when
// there is something to report.
void GAME_PLAYER::stop() { throw game::STRATEGY_GAME_WINDOW::PROGRAM_EXIT{STEP_RECORD::stop_code}; }

// The order of the tests matters: a noted finding, then a minimised window, set-up and a load
// under way each come before a new step.
void GAME_PLAYER::on_idle(plat::HeadlessHost& host) {
  if (!finding_.empty()) stop();
  RECORDING_WINDOW& w = scenario_->window();
  // Escape on the game screen minimises the program: the player comes back.
  if (host.minimized() || !host.desktop().app_active()) {
    host.come_back();
    return;
  }
  // Set-up acts return before record_.step(), so they take no line and do not count as steps; they
  // follow from the opening line alone. The same holds for the acts of a load.
  if (!set_up_done_) {
    if (w.show_game() && w.initialized()) {
      set_up_done_ = true;
    } else {
      set_up_step(host);
      return;
    }
  }
  if (load_) {
    load_step(host);
    return;
  }
  // In a replay the game's limit is 0, so this is true from its first step on.
  const bool spent = record_.steps() >= steps_ || game_steps_ >= game_step_limit_;
  // Back at the main menu: the game is over unless the player loads a save.
  const bool at_menu = !w.show_game();
  const auto line =
      record_.step("game ", spent, [this, at_menu] { return at_menu ? draw_main_menu_step() : draw_step(); });
  if (!line) stop();
  ++game_steps_;
  // Restarts the hang clock, so the time limit covers the work this step sets off.
  watch_.step(record_.steps());
  if (watch_.forced(record_.steps())) {
    finding_ = FINDING_WATCH::forced_finding;
    stop();
  }
  if (at_menu) {
    // At the main menu a line other than the load of an existing save ends the game, "end"
    // included.
    if (!start_load(*line)) stop();
    return;
  }
  act(*line);
}

// E-mail files that wait go first, earliest saved first. Otherwise a random save is loaded 70
// times in 100, and with no saves the answer is "end".
std::string GAME_PLAYER::draw_main_menu_step() {
  // The other side of an e-mail game loads each turn file saved.
  if (email_) {
    email_files_.look(scenario_->folder().program() + saves_folder());
    if (const auto turn_file = email_files_.next()) return "load " + *turn_file;
  }
  const std::vector<std::string> saves = own_saves();
  return !saves.empty() && record_.chance(70) ? "load " + record_.pick(saves) : "end";
}

// The folder depends on the kind of game; the e-mail folder's name comes from the program's
// localized text, so it can differ by language.
std::string GAME_PLAYER::saves_folder() {
  if (hot_seat_) return "Multiplayer\\Hotseat";
  if (email_) return "Multiplayer\\" + scenario_->window().localized_text("#SAVED_GAME_TEXT_3=");
  return "Save";
}

std::vector<std::string> GAME_PLAYER::own_saves() {
  // The scenario's folder starts with no saved games: all are this game's.
  // Their names as the program names them (the host's are UTF-8).
  const std::string folder = scenario_->folder().program() + saves_folder();
  std::vector<std::string> names;
  for (const std::string& entry : plat::list_folder(folder))
    if (entry.size() > 4 && entry.ends_with(".sav") && plat::is_file(folder + "\\" + entry))
      names.push_back(entry.substr(0, entry.size() - 4));
  // Sorted so that the same draw picks the same name, whatever order the folder lists its files
  // in.
  std::sort(names.begin(), names.end());
  return names;
}

// Begins a load that load_step() carries on over later idle calls. Answers false, with nothing
// changed, when the line is no load or the save does not exist: at the main menu that ends the
// game, on the game screen the step does nothing.
bool GAME_PLAYER::start_load(const std::string& line) {
  if (line.rfind("load ", 0) != 0) return false;
  const std::string name = line.substr(5);
  const std::vector<std::string> saves = own_saves();
  if (std::find(saves.begin(), saves.end(), name) == saves.end()) return false;
  load_ = LOAD{name};
  // Taken off the queue now, so a load that comes to nothing is not offered again until the file
  // changes.
  email_files_.loading(name);
  if (email_) {
    const auto file = std::dynamic_pointer_cast<SAVED_GAME>(
        scenario_->window().retrieve_stored_object(scenario_->folder().program() + saves_folder() + "\\" + name + ".sav"));
    // Counted from the file before the game loads it, and added to the total when the load
    // succeeds.
    if (file && file->replay_list()) load_->records = static_cast<std::uint64_t>(file->replay_list()->count());
  }
  // On the game screen the player quits first (the game menu's Quit).
  if (scenario_->window().show_game()) scenario_->window().post_command(29);
  return true;
}

// Does one act for whatever is on screen: confirms the quit, clicks the main menu's load button,
// picks the file, types the password, and at last finds either the game or the main menu again.
// When nothing fits, the virtual clock moves on 100 ms.
void GAME_PLAYER::load_step(plat::HeadlessHost& host) {
  RECORDING_WINDOW& w = scenario_->window();
  LOAD& load = *load_;
  plat::Dialog* dialog = DIALOG_PLAYER::running_dialog(host.desktop());
  if (dialog && dialog == w.saved_game_dialog().get()) {
    pick_saved_game(host);
  } else if (dialog && dialog == w.password_dialog().get()) {
    // The password dialog showing again after the password was typed means it was refused, so the
    // second time Escape gives up. Giving up ends the game without a finding.
    load.given_up = load.password_typed;
    if (load.given_up) {
      host.key(plat::VK_ESCAPE);
    } else {
      load.password_typed = true;
      host.type(password);
      host.key(plat::VK_RETURN);
    }
  } else if (dialog) {
    // The quit question (Enter is Yes), and what the loaded game opens with.
    host.key(plat::VK_RETURN);
  } else if (w.show_main_screen() && !load.menu_clicked) {
    // This flag gives later screens their meaning. After the click, the main menu again means the
    // load failed and a game screen means it worked; before it, a game screen is still the old
    // game.
    load.menu_clicked = true;
    const plat::Rect r = hot_seat_ || email_ ? w.main_menu_button_4_rect() : w.main_menu_button_3_rect();
    click_client(middle(r), 1, false);
  } else if (w.show_main_screen()) {
    // Back at the main menu without the game.
    if (load.given_up) stop();
    finding_ = "the game does not load its own save " + load.name;
    // The receiver's checks name what they refused in the file.
    const std::string log = scenario_->folder().read("ERROR/errorlog.txt");
    // Takes the text from the mark to the end of its line. With no line end, npos - at still
    // exceeds what is left, and substr takes the rest.
    if (const std::size_t at = log.find("FAILED(refused file)"); at != std::string::npos)
      finding_ += ": " + log.substr(at, log.find('\n', at) - at);
    stop();
  } else if (w.show_game() && w.initialized() && !load.menu_clicked) {
    // The game was not left (no quit happened): the load is off.
    load_.reset();
  } else if (w.show_game() && w.initialized()) {
    ++loads_;
    // Notes the file's new bytes, and needs load_->name, so it comes before the reset.
    if (email_) email_files_.loaded(scenario_->folder().program() + saves_folder(), load_->name);
    email_records_ += load_->records;
    // The reference load points into load_ and must not be used after this.
    load_.reset();
    const std::string fault = game::campaign_fault(*w.game()->campaign());
    if (!fault.empty() && !watch_.pass_known("check after a load: " + fault)) {
      finding_ = "check after a load: " + fault;
      stop();
    }
  } else {
    host.clock().advance(100);
  }
}

// Makes one click a call and looks at the dialog afresh the next time: page to the row, select it,
// then press Load.
void GAME_PLAYER::pick_saved_game(plat::HeadlessHost& host) {
  game::SAVED_GAME_DIALOG& dialog = *scenario_->window().saved_game_dialog();
  const auto click = [&](const plat::Rect& r) {
    const plat::Point p = dialog.client_to_screen(middle(r));
    host.move_mouse(p.x, p.y);
    host.click(p.x, p.y);
  };
  const std::vector<std::string>& names = dialog.name_list();
  std::int32_t row = 0;
  while (row < static_cast<std::int32_t>(names.size()) &&
         game::SAVED_GAME_DIALOG::bare_name(names[static_cast<std::size_t>(row)]) != load_->name)
    ++row;
  // row equals the list's size when the name was not found. file_picked still being set while the
  // dialog is open means the game did not take the file.
  if (row == static_cast<std::int32_t>(names.size()) || load_->file_picked) {
    // Not listed, or refused when picked: the player gives up, and the main
    // menu finds the game not loaded.
    click(dialog.cancel_button_rect());
  } else if (dialog.last_item_selected() != row + 1) {
    // Rows here count from 0, the dialog's selection and boxes from 1. With list_offset 5, row 7
    // is page row 2 and box 3 is clicked; a negative page row lies on an earlier page.
    const std::int32_t page_row = row - dialog.list_offset();
    if (page_row < 0) click(dialog.page_up_arrow_rect());
    else if (page_row >= game::PAGED_LIST_DIALOG::rows_per_page) click(dialog.page_down_arrow_rect());
    else click(dialog.highlight_box_rect(page_row + 1));
  } else {
    // Set before the click, so the next call can tell a refused file from one not yet tried.
    load_->file_picked = true;
    click(dialog.save_load_button_rect());
  }
}

// Answers the opening dialogs from the choices in the opening line, one act a call, until
// on_idle() sees the game on screen.
void GAME_PLAYER::set_up_step(plat::HeadlessHost& host) {
  RECORDING_WINDOW& w = scenario_->window();
  const auto click = [&](const plat::Rect& r) {
    const plat::Point p = w.client_to_screen(middle(r));
    host.move_mouse(p.x, p.y);
    host.click(p.x, p.y);
  };
  plat::Dialog* dialog = DIALOG_PLAYER::running_dialog(host.desktop());
  if (!dialog) {
    // The menu button is clicked once a game; until a dialog shows, later calls just move the
    // clock on.
    if (!main_menu_clicked_ && w.show_main_screen()) {
      main_menu_clicked_ = true;
      click(hot_seat_ || email_ ? w.main_menu_button_2_rect() : w.main_menu_button_1_rect());
    } else {
      host.clock().advance(100);
    }
    return;
  }
  if (dialog == w.multiplayer_dialog().get()) {
    click(w.multiplayer_dialog()->button_rectangle_array()->item(email_ ? 1 : 0));
  } else if (dialog == w.select_campaign_dialog().get()) {
    click(w.select_campaign_dialog()->okay_button_rect());
  } else if (dialog == w.choose_side_dialog().get()) {
    click(axis_ ? w.choose_side_dialog()->axis_button_rect() : w.choose_side_dialog()->allied_button_rect());
  } else if (dialog == w.password_dialog().get()) {
    host.type(password);
    host.key(plat::VK_RETURN);
  } else {
    // Dialogs not named above get Enter, which leaves their settings as play() stored them.
    host.key(plat::VK_RETURN);
  }
}

std::optional<plat::Point> GAME_PLAYER::tile_point(std::int32_t x, std::int32_t y) {
  // Scanned afresh because the map may have scrolled since the last scan, and a replayed line was
  // not drawn from one.
  view_.scan(scenario_->window());
  return view_.point(x, y);
}

std::string GAME_PLAYER::draw_step() {
  plat::HeadlessHost& host = scenario_->host();
  // Orders under way come before a free choice. After them the topmost thing decides: a pop-up
  // menu, then a dialog, then the game screen.
  if (const auto order = orders_.step(scenario_->window(), host.desktop().tracking(),
                                      DIALOG_PLAYER::running_dialog(host.desktop()) != nullptr, 15))
    return *order;
  if (host.desktop().tracking()) return DIALOG_PLAYER::draw_menu(record_);
  if (plat::Dialog* dialog = DIALOG_PLAYER::running_dialog(host.desktop())) {
    // The password of the side on move, mostly right.
    if (dialog == scenario_->window().password_dialog().get() && record_.chance(85))
      return "password";
    return DIALOG_PLAYER::draw(record_, *dialog);
  }
  return draw_screen_step();
}

// One roll of 0 to 99 chooses the kind of step. A branch with nothing to offer falls through to
// the next that fits: a roll of 80 with no flags on screen becomes the end of the turn, and 93
// with no saves becomes a click anywhere.
std::string GAME_PLAYER::draw_screen_step() {
  RECORDING_WINDOW& w = scenario_->window();
  GAME& rules = *w.game();
  const CAMPAIGN& campaign = *rules.campaign();
  view_.scan(w);
  // A tile can stand in several lists, which raises its chance. near holds tiles with other units
  // or with a resource, and any holds every tile in view.
  std::vector<std::pair<std::int32_t, std::int32_t>> own, range, strike, near, any;
  for (const auto& [tile, point] : view_.tiles()) {
    const auto [x, y] = tile;
    const ref<MAP_POSITION> p = new_map_position(x, y);
    any.push_back(tile);
    const ref<UNIT>& unit = campaign.unit_map()->item_at(x, y);
    if (unit && rules.friendly_unit(unit)) own.push_back(tile);
    else if (unit || campaign.resource_map()->item_at(x, y)) near.push_back(tile);
    if (w.highlighted_position(*p)) range.push_back(tile);
  }
  if (const auto& strikes = w.unit_strike_range_list())
    for (const ref<MAP_POSITION>& p : *strikes)
      if (view_.point(p->x(), p->y())) strike.push_back({p->x(), p->y()});
  // Tiles: own units, their range and targets weigh most.
  struct CHOICE {
    const std::vector<std::pair<std::int32_t, std::int32_t>>* tiles;
    std::uint32_t weight;
  };
  const std::vector<CHOICE> tile_choices = {{&own, 30}, {&range, 28}, {&strike, 10}, {&near, 8}, {&any, 4}};
  std::uint32_t total = 0;
  for (const CHOICE& c : tile_choices) total += c.tiles->empty() ? 0 : c.weight;
  const std::uint32_t roll = record_.draw(100);
  if (roll < 66 && total > 0) {
    // Empty lists are skipped here as in the sum, so the walk ends on a list with tiles. With
    // strike and near empty the total is 62; a pick of 59 less 30 is 29, less 28 is 1, below 4, so
    // it falls on any.
    std::uint32_t pick = record_.draw(total);
    for (const CHOICE& c : tile_choices) {
      if (c.tiles->empty()) continue;
      if (pick >= c.weight) {
        pick -= c.weight;
        continue;
      }
      const auto [x, y] = record_.pick(*c.tiles);
      // Of 100 map steps about 62 are left clicks, 20 right clicks, 12 clicks with Ctrl and 6 bare
      // mouse moves.
      const std::uint32_t how = record_.draw(100);
      const char* verb = how < 62 ? "click " : how < 82 ? "right " : how < 94 ? "ctrl " : "hover ";
      return verb + STEP_RECORD::position(x, y);
    }
  }
  if (roll < 76) {
    const auto rects = w.game_menu_button_rects();
    // The number counts from 0; act() adds the array's lower bound.
    return "button " + std::to_string(record_.draw(static_cast<std::uint32_t>(rects->count())));
  }
  if (roll < 79) {
    const plat::Rect r = w.mini_map_rect();
    // Measured from the mini-map's own corner, which act() adds back. max keeps the range at 1 or
    // more for an empty rectangle.
    return "minimap " + STEP_RECORD::position(static_cast<std::int32_t>(record_.draw(std::max(1, r.width()))),
                                      static_cast<std::int32_t>(record_.draw(std::max(1, r.height()))));
  }
  if (roll < 82) {
    const auto rects = w.mpp_flag_rects();
    if (rects && rects->count() > 0)
      return (record_.chance(50) ? "flag " : "rflag ") +
             std::to_string(record_.draw(static_cast<std::uint32_t>(rects->count())));
  }
  if (roll < 85) return "ctrlkey E";  // the end of the turn
  if (roll < 93) {
    // "char n" stands twice and is drawn twice as often as the others.
    static const std::vector<std::string> keys = {"char g", "char h", "char n", "char t", "char `", "char n",
                                                  "ctrlkey P", "ctrlkey N", "ctrlkey M", "ctrlkey R",
                                                  "ctrlkey D", "ctrlkey I", "ctrlkey O", "ctrlkey S",
                                                  "ctrlkey Q", "ctrlkey T", "key F1", "key F2",
                                                  "key F3", "key Escape", "key P", "key Pause", "key Enter"};
    return record_.pick(keys);
  }
  if (roll < 94) {
    const std::vector<std::string> saves = own_saves();
    if (!saves.empty()) return "load " + record_.pick(saves);
  }
  // A click anywhere on the screen.
  const plat::Rect r = w.client_rect();
  return "point " + STEP_RECORD::position(static_cast<std::int32_t>(record_.draw(std::max(1, r.width()))),
                                  static_cast<std::int32_t>(record_.draw(std::max(1, r.height()))));
}

// Takes a point of the client area. Button 0 only moves the mouse there, 1 clicks and 2
// right-clicks; Ctrl is held around the whole act and let go at the end.
void GAME_PLAYER::click_client(plat::Point client, int button, bool control) {
  plat::HeadlessHost& host = scenario_->host();
  const plat::Point p = scenario_->window().client_to_screen(client);
  if (control) host.key_down(plat::VK_CONTROL);
  host.move_mouse(p.x, p.y);
  if (button == 1) host.click(p.x, p.y);
  if (button == 2) host.right_click(p.x, p.y);
  if (control) host.key_up(plat::VK_CONTROL);
}

// The dialog player tries the line first. A line that does not fit the screen, such as a tile out
// of view or a button number too high, does nothing, so a replay can go on past it.
void GAME_PLAYER::act(const std::string& line) {
  plat::HeadlessHost& host = scenario_->host();
  RECORDING_WINDOW& w = scenario_->window();
  if (DIALOG_PLAYER::act(line, DIALOG_PLAYER::running_dialog(host.desktop()), host)) return;
  std::istringstream in(line);
  std::string verb;
  in >> verb;
  std::int32_t x = 0, y = 0;
  char comma = 0;
  const auto read_position = [&] { return static_cast<bool>(in >> x >> comma >> y); };
  const auto rect_item = [&](const ref<ARRAY<plat::Rect>>& rects) -> std::optional<plat::Rect> {
    // A line that ends after its verb leaves k at -1, which the range test refuses.
    std::int32_t k = -1;
    in >> k;
    if (!rects || k < 0 || k >= rects->count()) return std::nullopt;
    return rects->item(rects->lower() + k);
  };
  if (verb == "click" || verb == "right" || verb == "ctrl" || verb == "hover") {
    if (!read_position()) return;
    if (const auto p = tile_point(x, y))
      click_client(*p, verb == "hover" ? 0 : verb == "right" ? 2 : 1, verb == "ctrl");
  } else if (verb == "button") {
    if (const auto r = rect_item(w.game_menu_button_rects())) click_client(middle(*r), 1, false);
  } else if (verb == "flag" || verb == "rflag") {
    if (const auto r = rect_item(w.mpp_flag_rects())) click_client(middle(*r), verb == "flag" ? 1 : 2, false);
  } else if (verb == "minimap") {
    if (read_position()) {
      const plat::Rect r = w.mini_map_rect();
      click_client({r.left + x, r.top + y}, 1, false);
    }
  } else if (verb == "point") {
    if (read_position()) click_client({x, y}, 1, false);
  } else if (verb == "ctrlkey") {
    // A control character: Ctrl held over a letter key.
    host.key_down(plat::VK_CONTROL);
    // The last character is the key: the code of a capital letter is also its virtual-key code, so
    // "ctrlkey E" presses E.
    host.key(line.back());
    host.key_up(plat::VK_CONTROL);
  } else if (verb == "password") {
    host.type(password);
    host.key(plat::VK_RETURN);
  } else if (verb == "char") {
    // Position 5 is the character right after "char ", so "char g" types g.
    host.type(line.substr(5, 1));
  } else if (verb == "load" && !host.desktop().tracking() && !DIALOG_PLAYER::running_dialog(host.desktop())) {
    // Posts Quit to leave the running game, and load_step() takes over from the next idle call.
    start_load(line);
  }
}

}  // namespace qv7::test
