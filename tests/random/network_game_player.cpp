#include "tests/random/network_game_player.hpp"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>
#include <vector>

#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "common/model/unit.hpp"
#include "game/dialogs/setup/choose_side_dialog.hpp"
#include "game/dialogs/setup/multiplayer_dialog.hpp"
#include "game/dialogs/setup/network_client_dialog.hpp"
#include "game/dialogs/setup/network_server_dialog.hpp"
#include "game/dialogs/setup/password_dialog.hpp"
#include "game/dialogs/setup/select_campaign_dialog.hpp"
#include "game/dialogs/splashes/game_message_dialog.hpp"
#include "platform/ui/dialog.hpp"
#include "platform/win/desktop.hpp"
#include "platform/win/win_constants.hpp"
#include "tests/game/scenario.hpp"
#include "tests/game/set_up_fixture.hpp"
#include "tests/random/dialog_player.hpp"
#include "tests/random/finding_watch.hpp"
#include "tests/random/program_run.hpp"
#include "tests/random/step_record.hpp"

namespace qv7::test {

namespace {

const char* const side_password = "pw";
// Each side spares the processor for the other between its steps.
constexpr auto pace = std::chrono::milliseconds(2);

plat::Point centre_of(const plat::Rect& r) { return {(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }

}  // namespace

NETWORK_GAME_PLAYER::NETWORK_GAME_PLAYER(bool host, std::uint16_t port, STEP_RECORD& record, FINDING_WATCH& watch,
                                         std::uint64_t steps, std::string digests)
    : host_(host), port_(port), record_(record), watch_(watch), steps_(steps), digests_(std::move(digests)) {}

std::string NETWORK_GAME_PLAYER::run() {
  SCENARIO s;
  scenario_ = &s;
  struct RESET {
    SCENARIO*& scenario;
    ~RESET() { scenario = nullptr; }
  } reset{scenario_};
  // The shipped settings name no port: the line is added.
  s.folder().write("qv7.ini", s.folder().read("qv7.ini") + "#NETWORK_PORT= " + std::to_string(port_) + "\n");
  for (const auto& [key, value] : {std::pair{"#IP_0=", "127"}, {"#IP_1=", "0"}, {"#IP_2=", "0"}, {"#IP_3=", "1"}})
    s.set_setting(key, value);
  // A turn of one minute: its clock runs out within a game of a few
  // hundred steps.
  s.set_setting("#TIMER=", "1");
  s.set_setting("#FOG_OF_WAR=", record_.chance(50) ? "1" : "0");
  // Only "Training 1939" is offered: the host's OK takes it.
  std::filesystem::remove(s.folder().host() + "/Campaigns/Europe 1939.cgn");
  s.host().set_time_limit(~std::uint64_t{0} / 2);
  const int code = play_from_main_menu(s, [this](plat::HeadlessHost& host) { on_idle(host); }, finding_);
  for (const auto& box : s.host().message_boxes())
    if (finding_.empty() && box.text.find("FAILED") != std::string::npos)
      finding_ = "a box reports a failure: " + box.text.substr(0, box.text.find('\n'));
  if (!finding_.empty() || code == STEP_RECORD::stop_code || code == -1) return finding_;
  return exit_finding(code, s);
}

void NETWORK_GAME_PLAYER::stop() { throw game::STRATEGY_GAME_WINDOW::PROGRAM_EXIT{STEP_RECORD::stop_code}; }

void NETWORK_GAME_PLAYER::on_idle(plat::HeadlessHost& host) {
  if (!finding_.empty()) stop();
  RECORDING_WINDOW& w = scenario_->window();
  if (host.minimized() || !host.desktop().app_active()) {
    host.come_back();
    return;
  }
  // A dialog whose loop runs inside a pop-up menu's: the menu takes every
  // key and click, so nothing can answer the dialog.
  if (host.desktop().tracking() && DIALOG_PLAYER::running_dialog(host.desktop())) {
    finding_ = "a box opened while a pop-up menu holds the input";
    stop();
  }
  if (!played_) {
    // The host's game shows under its server dialog before the other side
    // has joined: play starts on the connection, both dialogs closed.
    if (w.show_game() && w.initialized() && w.connection() && !DIALOG_PLAYER::running_dialog(host.desktop())) {
      played_ = true;
      std::ofstream(digests_, std::ios::app) << "P" << std::endl;
    } else {
      set_up_step(host);
      std::this_thread::sleep_for(pace);
      return;
    }
  }
  if (!w.show_game()) {
    // The other side has gone: the game ended at the main menu.
    back_at_menu_ = true;
    stop();
  }
  note_hand_over();
  const auto line = record_.step("game ", record_.steps() >= steps_, [this] { return draw_step(); });
  if (!line) stop();
  watch_.step(record_.steps());
  act(*line);
  std::this_thread::sleep_for(pace);
}

void NETWORK_GAME_PLAYER::set_up_step(plat::HeadlessHost& host) {
  RECORDING_WINDOW& w = scenario_->window();
  const auto click = [&](plat::Window& window, const plat::Rect& r) {
    const plat::Point p = window.client_to_screen(centre_of(r));
    host.move_mouse(p.x, p.y);
    host.click(p.x, p.y);
  };
  plat::Dialog* dialog = DIALOG_PLAYER::running_dialog(host.desktop());
  if (!dialog) {
    if (!menu_clicked_ && w.show_main_screen()) {
      menu_clicked_ = true;
      click(w, w.main_menu_button_2_rect());
    } else if (menu_clicked_ && w.show_main_screen() && !w.network_client_dialog()->is_running() &&
               !w.network_server_dialog()->is_running() && !w.multiplayer_dialog()->is_running()) {
      // The set-up ended without a game (the host refused, or is gone).
      finding_ = std::string(host_ ? "the host" : "the joining side") + " is back at the main menu without a game" +
                 (refusal_.empty() ? "" : " (the last box: " + refusal_ + ")");
      stop();
    } else {
      host.clock().advance(100);
    }
    return;
  }
  if (dialog == w.multiplayer_dialog().get()) {
    // Host, or Join.
    click(*dialog, w.multiplayer_dialog()->button_rectangle_array()->item(host_ ? 2 : 3));
  } else if (dialog == w.select_campaign_dialog().get()) {
    click(*dialog, w.select_campaign_dialog()->okay_button_rect());
  } else if (dialog == w.choose_side_dialog().get()) {
    w.choose_side_dialog()->on_menu_command(40001);
  } else if (dialog == w.password_dialog().get() && w.password_dialog()->checking()) {
    // The host is checking the password typed: its word comes on the timers.
    host.clock().advance(100);
  } else if (dialog == w.password_dialog().get()) {
    host.type(side_password);
    host.key(plat::VK_RETURN);
  } else if (dialog == w.network_server_dialog().get()) {
    // The host waits for the other side.
    host.clock().advance(100);
  } else if (const auto* box = dynamic_cast<game::GAME_MESSAGE_DIALOG*>(dialog)) {
    // A refusal (of a connection tried too early), a question: its words
    // are kept for a finding.
    refusal_ = box->title() + ": " + box->message_1() + " " + box->message_2() + " " + box->message_3();
    host.key(plat::VK_RETURN);
  } else if (dialog == w.network_client_dialog().get()) {
    // Connect, again a few times a second while the host does not listen.
    const std::uint64_t now = host.clock().milliseconds();
    if (now >= next_connect_ms_) {
      next_connect_ms_ = now + 200;
      host.key(plat::VK_RETURN);
    } else {
      host.clock().advance(20);
    }
  } else {
    // The refusal of a connection tried too early, the options.
    host.key(plat::VK_RETURN);
  }
}

void NETWORK_GAME_PLAYER::note_hand_over() {
  RECORDING_WINDOW& w = scenario_->window();
  const bool watching = w.playing_replay;
  const bool moving = !w.playing_replay && w.network_started();
  // The facing of counters follows what each side sees: it is left out.
  const auto digest = [&] { return campaign_digest(w.game()->campaign(), false); };
  if (was_watching_ && !*was_watching_ && watching) {
    ++hand_overs_;
    std::ofstream(digests_, std::ios::app) << "S " << digest() << std::endl;
  } else if (was_watching_ && *was_watching_ && moving) {
    ++hand_overs_;
    std::ofstream(digests_, std::ios::app) << "R " << digest() << std::endl;
  }
  if (watching || moving) was_watching_ = watching;
}

std::string NETWORK_GAME_PLAYER::draw_step() {
  plat::HeadlessHost& host = scenario_->host();
  // A player reads a pop-up menu a while: the timers run under it.
  if (host.desktop().tracking()) return record_.chance(40) ? "wait" : DIALOG_PLAYER::draw_menu(record_);
  if (plat::Dialog* dialog = DIALOG_PLAYER::running_dialog(host.desktop())) {
    const auto password = scenario_->window().password_dialog();
    // While the host checks the joining player's password, its word comes on the timers.
    if (dialog == password.get() && password->checking()) return "wait";
    if (dialog == password.get() && record_.chance(85)) return "password";
    return DIALOG_PLAYER::draw(record_, *dialog);
  }
  return draw_screen_step();
}

std::string NETWORK_GAME_PLAYER::draw_screen_step() {
  RECORDING_WINDOW& w = scenario_->window();
  const std::uint32_t roll = record_.draw(100);
  if (roll < 2) return "chat";
  if (roll < 4) return "pause";
  if (w.playing_replay || !w.network_started()) return "wait";
  GAME& rules = *w.game();
  const CAMPAIGN& campaign = *rules.campaign();
  view_.scan(w);
  std::vector<MAP_VIEW::TILE> own, range, any;
  for (const auto& [tile, point] : view_.tiles()) {
    any.push_back(tile);
    const ref<UNIT>& unit = campaign.unit_map()->item_at(tile.first, tile.second);
    if (unit && rules.friendly_unit(unit)) own.push_back(tile);
    if (w.highlighted_position(*new_map_position(tile.first, tile.second))) range.push_back(tile);
  }
  if (roll < 70 && !any.empty()) {
    const auto& tiles = !range.empty() && record_.chance(50) ? range : !own.empty() && record_.chance(70) ? own : any;
    const auto [x, y] = record_.pick(tiles);
    const std::uint32_t how = record_.draw(100);
    return (how < 70 ? "click " : how < 90 ? "right " : "hover ") + STEP_RECORD::position(x, y);
  }
  if (roll < 85) return "button " + std::to_string(record_.draw(static_cast<std::uint32_t>(w.game_menu_button_rects()->count())));
  if (roll < 88) return "endturn";
  if (roll < 90) return "escape";
  return "wait";
}

void NETWORK_GAME_PLAYER::click_client(plat::Point client, int button) {
  plat::HeadlessHost& host = scenario_->host();
  const plat::Point p = scenario_->window().client_to_screen(client);
  host.move_mouse(p.x, p.y);
  if (button == 1) host.click(p.x, p.y);
  if (button == 2) host.right_click(p.x, p.y);
}

void NETWORK_GAME_PLAYER::act(const std::string& line) {
  plat::HeadlessHost& host = scenario_->host();
  RECORDING_WINDOW& w = scenario_->window();
  if (DIALOG_PLAYER::act(line, DIALOG_PLAYER::running_dialog(host.desktop()), host)) return;
  std::istringstream in(line);
  std::string verb;
  in >> verb;
  if (verb == "click" || verb == "right" || verb == "hover") {
    std::int32_t x = 0, y = 0;
    char comma = 0;
    if (!(in >> x >> comma >> y)) return;
    view_.scan(w);
    if (const auto p = view_.point(x, y)) click_client(*p, verb == "hover" ? 0 : verb == "right" ? 2 : 1);
  } else if (verb == "button") {
    std::int32_t k = -1;
    in >> k;
    const auto rects = w.game_menu_button_rects();
    if (rects && k >= 0 && k < rects->count()) click_client(centre_of(rects->item(rects->lower() + k)), 1);
  } else if (verb == "chat") {
    host.type("t");
  } else if (verb == "pause") {
    host.key('P');
  } else if (verb == "endturn") {
    host.key_down(plat::VK_CONTROL);
    host.key('E');
    host.key_up(plat::VK_CONTROL);
  } else if (verb == "escape") {
    host.key(plat::VK_ESCAPE);
  } else if (verb == "password") {
    host.type(side_password);
    host.key(plat::VK_RETURN);
  } else if (verb == "wait") {
    host.clock().advance(100);
  }
}

}  // namespace qv7::test
