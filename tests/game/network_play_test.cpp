// Network play on the loopback address: the window hosts a game and the
// test plays the joining player over a real socket, as a fair peer (the
// handshake, chat, a pause, the turn hand-over and its take-over, quitting)
// and as a hostile one (broken frames, stalls, closes, bad texts). Every
// wait is bounded in real time; each test has a port of its own.
#include <gtest/gtest.h>
#include <sodium.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <sstream>
#include <ostream>
#include <thread>

#include "common/core/linked_list.hpp"
#include "common/core/map.hpp"
#include "common/core/time.hpp"
#include "common/data/line_bursts.hpp"
#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "common/model/country.hpp"
#include "common/model/map_edge.hpp"
#include "common/model/production_struct.hpp"
#include "common/model/economy.hpp"
#include "common/model/fog_of_war_constants.hpp"
#include "common/model/map_position.hpp"
#include "common/model/options.hpp"
#include "common/model/paratroops.hpp"
#include "common/model/password_key.hpp"
#include "common/model/replay_struct.hpp"
#include "common/model/saved_game.hpp"
#include "common/model/tile.hpp"
#include "common/model/transport.hpp"
#include "common/model/type_id_constants.hpp"
#include "common/model/unit.hpp"
#include "common/model/unit_id_constants.hpp"
#include "common/model/weather.hpp"
#include "common/store/object_store.hpp"
#include "game/dialogs/setup/choose_side_dialog.hpp"
#include "game/dialogs/units/new_units_dialog.hpp"
#include "game/dialogs/units/reinforce_unit_dialog.hpp"
#include "game/dialogs/splashes/information_message_dialog.hpp"
#include "game/dialogs/splashes/information_message_main_dialog.hpp"
#include "game/dialogs/setup/multiplayer_dialog.hpp"
#include "game/dialogs/setup/network_client_dialog.hpp"
#include "game/dialogs/setup/network_send_message_dialog.hpp"
#include "game/dialogs/setup/network_server_dialog.hpp"
#include "game/dialogs/setup/options_dialog.hpp"
#include "game/dialogs/setup/password_dialog.hpp"
#include "game/dialogs/splashes/question_message_main_dialog.hpp"
#include "game/dialogs/setup/saved_game_dialog.hpp"
#include "game/dialogs/setup/select_campaign_dialog.hpp"
#include "game/multiplayer/connection.hpp"
#include "game/multiplayer/join_proof.hpp"
#include "game/multiplayer/held_frames.hpp"
#include "game/multiplayer/message.hpp"
#include "game/multiplayer/received_list_length.hpp"
#include "game/multiplayer/received_objects.hpp"
#include "platform/fs/fs.hpp"
#include "platform/net/frame_seal.hpp"
#include "platform/net/net_error.hpp"
#include "platform/net/tcp_socket.hpp"
#include "platform/win/desktop.hpp"
#include "platform/win/win_constants.hpp"
#include "tests/game/older_hash.hpp"
#include "tests/game/set_up_fixture.hpp"
#include "tests/support/campaign_builder.hpp"
#include "tests/support/campaign_tables.hpp"
#include "tests/support/loopback_connection.hpp"
#include "tests/support/random_damage.hpp"
#include "tests/game/slow_link.hpp"
#include "tests/game/test_port.hpp"

namespace qv7::test {
namespace {

using namespace std::chrono_literals;

std::uint16_t free_port() {
  const std::uint16_t port = claimed_free_port();
  if (port == 0) ADD_FAILURE() << "no free port for a test";
  return port;
}

// A program between the joining side and the host on the loopback address.
// It takes the joining side's connection on its own port, opens one to the
// host, and passes each frame on as its script says (as it came, by
// default). A passing relay holds no key of the two ends' session: it sees
// sealed frames, the sessions' hellos first. A reading relay runs a session
// with each end and passes the messages themselves: it joins the host once
// told to go, and listens only once it has the host's game, so that it is
// ready before the joining side comes.
class RELAY {
 public:
  // What the relay does with a frame on its way to the host (or from it),
  // the frame's number that way counted from 0; it writes what it passes
  // on to `out`.
  using SCRIPT =
      std::function<void(bool to_host, std::size_t number, const std::string& frame, plat::TcpSocket& out)>;

  RELAY(std::uint16_t port, std::uint16_t host_port, bool reading)
      : port_(port), host_port_(host_port), reading_(reading), thread_([this] { run(); }) {}
  ~RELAY() {
    stop_ = true;
    thread_.join();
  }

  std::uint16_t port() const { return port_; }
  void go() { go_ = true; }
  // Whether the relay listens for the joining side within a few seconds.
  bool wait_listening() {
    for (int waited = 0; waited < 5000 && !listening_; ++waited) std::this_thread::sleep_for(1ms);
    return listening_;
  }
  void set_script(SCRIPT script) {
    const std::lock_guard<std::mutex> lock(mutex_);
    script_ = std::move(script);
  }
  // The messages a reading relay has passed towards the host.
  std::vector<std::string> read_towards_host() {
    const std::lock_guard<std::mutex> lock(mutex_);
    return read_;
  }
  bool ended() const { return ended_; }

  static void pass(bool, std::size_t, const std::string& frame, plat::TcpSocket& out) { out.send_message(frame); }

 private:
  bool wait(const std::function<bool()>& done, std::chrono::seconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!stop_ && std::chrono::steady_clock::now() < end) {
      if (done()) return true;
      std::this_thread::sleep_for(5ms);
    }
    return false;
  }

  bool join_host() {
    return wait([&] {
      try {
        host_ = plat::TcpSocket::connect_to("127.0.0.1", host_port_, 2000);
        host_.set_io_timeout(20000);
        if (reading_) host_.start_session(false);
        return true;
      } catch (const std::exception&) {
        return false;
      }
    }, 90s);
  }

  bool take_joiner() {
    plat::TcpSocket listener = plat::TcpSocket::listen_on(port_, 1, "127.0.0.1");
    listening_ = true;
    if (!wait([&] { return listener.readable(0); }, 90s)) return false;
    joiner_ = listener.accept();
    joiner_.set_io_timeout(20000);
    if (reading_) joiner_.start_session(true);
    return true;
  }

  void run() {
    try {
      // A reading relay has the host's game ready when the joining side
      // comes; a passing one has nothing to give the host before it.
      const bool ready = reading_ ? wait([&] { return go_.load(); }, 90s) && join_host() && take_joiner()
                                  : take_joiner() && join_host();
      std::size_t numbers[2] = {0, 0};
      while (ready && !stop_) {
        bool moved = false;
        for (const bool to_host : {true, false}) {
          plat::TcpSocket& from = to_host ? joiner_ : host_;
          const std::optional<std::string> frame =
              from.receive_message_now(plat::TcpSocket::default_max_message, 20000);
          if (!frame) continue;
          moved = true;
          const std::lock_guard<std::mutex> lock(mutex_);
          if (reading_ && to_host) {
            const auto message = std::dynamic_pointer_cast<game::MESSAGE>(retrieve_bytes(*frame));
            read_.push_back(message ? message->text() : "");
          }
          (script_ ? script_ : pass)(to_host, numbers[to_host]++, *frame, to_host ? host_ : joiner_);
        }
        if (!moved) std::this_thread::sleep_for(1ms);
      }
    } catch (const std::exception&) {
      // Either end has gone: the relay lets the other go too.
    }
    joiner_.close();
    host_.close();
    ended_ = true;
  }

  std::uint16_t port_;
  std::uint16_t host_port_;
  bool reading_;
  std::atomic<bool> stop_{false};
  std::atomic<bool> ended_{false};
  std::atomic<bool> go_{false};
  std::atomic<bool> listening_{false};
  std::mutex mutex_;
  SCRIPT script_;
  std::vector<std::string> read_;
  plat::TcpSocket joiner_;
  plat::TcpSocket host_;
  std::thread thread_;
};

// A connection to the host's port from another address of the loopback
// range: to the host, another machine's.
plat::TcpSocket connect_from(const std::string& local, std::uint16_t port) {
  const int fd = loopback_connection(local, port);
  if (fd < 0) throw plat::NetError("Connect from " + local, errno);
  return plat::TcpSocket(fd);
}

// The same connection given up after 200 ms, for a new one at once rather
// than the system's later try a second on, when a host with a full queue
// drops it: nothing then, and `dropped` is set.
std::optional<plat::TcpSocket> try_connect_from(const std::string& local, std::uint16_t port, bool& dropped) {
  const int fd = loopback_connection(local, port, 0, 0, 200, &dropped);
  if (fd < 0) return std::nullopt;
  return plat::TcpSocket(fd);
}

// Strangers in threads of their own, told to stop and joined at the end.
struct STRANGER_THREADS {
  std::atomic<bool> stop{false};
  std::vector<std::thread> threads;
  void end() {
    stop = true;
    for (std::thread& t : threads)
      if (t.joinable()) t.join();
  }
  ~STRANGER_THREADS() { end(); }
};

// A stranger who opens the session and reads the whole game, its weather
// zones and the challenge, and then says nothing.
void read_the_game(plat::TcpSocket& stranger) {
  stranger.set_io_timeout(10000);
  stranger.start_session(false);
  for (int i = 0; i < 3; ++i) stranger.receive_message(game::max_network_frame);
}

// The campaign of a turn with every kind of recorded action: German land
// west of a strait, French land east of it, two German ports on the coast,
// a German city, a corps due for placement, a loaded transport at sea, a
// weak French corps on German land and German units to act. Every tile
// costs one action point. Both programs make it alike.
ref<CAMPAIGN> actions_campaign() {
  CampaignBuilder b(12, 8);
  b.land(0, 0, 4, 7, 5).land(8, 0, 11, 7, 1);
  b.side(5, 1).side(1, 2);
  b.resource(1, 3, 4, 10);
  b.resource(10, 3, 4, 10);
  // The ports lie on the coast, land and water.
  for (const auto& [x, y] : {std::pair{4, 1}, std::pair{4, 4}}) {
    b.resource(x, y, 0, 10);
    b.tile(x, y).set_type_id(TYPE_ID_CONSTANTS::land_and_water_type_id);
  }
  b.resource(0, 6, 3, 10);
  b.country(5).capitals_list()->extend(new_map_position(1, 3));
  b.country(1).capitals_list()->extend(new_map_position(10, 3));
  b.country(5).set_mpp(500);
  // A transport fitted out at a port has these points.
  b.country(5).combat_target_info()->item(14)->set_ap(3);
  const auto fighting = [&b](std::int32_t x, std::int32_t y, std::int32_t type, std::int32_t country,
                             std::int32_t points, std::int32_t strength = 10) {
    give_plain_fighting_values(b.unit(x, y, type, country, strength), points);
  };
  fighting(3, 1, 1, 5, 3);      // embarks at the port (4, 1)
  fighting(3, 4, 1, 5, 3);      // embarks on an amphibious transport at (4, 4)
  fighting(2, 6, 6, 5, 6);      // tanks that attack
  fighting(3, 6, 1, 1, 0, 2);   // the French corps they attack
  fighting(1, 1, 1, 5, 3, 5);   // a weak corps, reinforced
  fighting(2, 2, 1, 5, 3);      // moved by rail
  fighting(0, 0, 1, 5, 3);      // disbanded
  fighting(5, 6, 14, 5, 3);     // a transport at sea, loaded
  // Paratroops that stand down and move, and paratroops that prepare.
  for (const auto& [x, y] : {std::pair{0, 4}, std::pair{0, 5}}) {
    fighting(x, y, UNIT_ID_CONSTANTS::paratroops_id, 5, 3);
    UNIT& paratroops = *b.campaign()->unit_map()->item_at(x, y);
    paratroops.combat_target_info()->set_opr(3);
    dynamic_cast<PARATROOPS&>(paratroops).set_prepared(y == 4);
  }
  const ref<CAMPAIGN> campaign = b.campaign();
  const auto off_the_map = [&](std::int32_t x, std::int32_t y) {
    const ref<UNIT> unit = campaign->unit_map()->item_at(x, y);
    campaign->unit_map()->put_at(nullptr, x, y);
    unit->set_index(1);
    return unit;
  };
  fighting(0, 7, 1, 5, 3);
  must(std::dynamic_pointer_cast<TRANSPORT>(campaign->unit_map()->item_at(5, 6))).set_unit(off_the_map(0, 7));
  fighting(0, 7, 1, 5, 3);
  auto due = std::make_shared<PRODUCTION_STRUCT>();
  due->make(off_the_map(0, 7), deep_twin(campaign->date()));
  b.country(5).production_list()->extend(due);
  for (std::int32_t x = 0; x < 12; ++x)
    for (std::int32_t y = 0; y < 8; ++y) b.tile(x, y).set_movement_cost(1);
  campaign->economy()->set_collect(false);
  campaign->set_operational_movement(true);
  complete_tables(*campaign);
  campaign->movement_cost_list()->wipe_out();
  for (std::int32_t item = 1; item <= 10; ++item) campaign->movement_cost_list()->extend(1);
  campaign->set_name(duel_campaign()->name());
  return with_pictures(campaign);
}

// The units of the map, one a line: where, which kind, whose, how strong,
// a transport's load, and paratroops' preparation and landing.
std::string unit_lines(const CAMPAIGN& campaign) {
  std::string lines;
  const auto& units = *campaign.unit_map();
  for (std::int32_t x = 0; x < units.width(); ++x)
    for (std::int32_t y = 0; y < units.height(); ++y)
      if (const ref<UNIT>& unit = units.item_at(x, y)) {
        lines += std::to_string(x) + "," + std::to_string(y) + " kind " + std::to_string(unit->id()) + " of " +
                 std::to_string(unit->country_id()) + " strength " + std::to_string(unit->strength());
        if (const auto* transport = dynamic_cast<const TRANSPORT*>(unit.get()); transport && transport->unit())
          lines += " carrying kind " + std::to_string(transport->unit()->id());
        if (const auto* paratroops = dynamic_cast<const PARATROOPS*>(unit.get()))
          lines += std::string(paratroops->prepared() ? " prepared" : "") + (paratroops->unloaded() ? " landed" : "");
        lines += "\n";
      }
  return lines;
}

// A box that the window shows: its title and last line (its middle line, or
// the second of two).
struct BOX {
  std::string title;
  std::string line;
};

class NetworkHost : public ::testing::Test {
 public:
  void SetUp() override {
    ASSERT_EQ(s.start(), -1);
    // The virtual clock runs on while the real peer takes its time.
    s.host().set_time_limit(1000ull * 3600u * 1000u);
    s.to_main_menu();
    // The joining process of the every-action test plays that test's campaign.
    put_campaign(s, "duel.cgn", std::getenv("QV7_NETWORK_ACTIONS") ? actions_campaign() : duel_campaign());
    put_campaign_ini(s, "duel", "#CUSTOM_BITMAPS= 0\n#CUSTOM_INTERFACE= 0\n#CUSTOM_SOUND= 0\n#CUSTOM_LOCALIZATION= 0\n");
    // The joining process of the two-process test takes its parent's port.
    const char* given = std::getenv("QV7_NETWORK_JOIN_PORT");
    port = given ? static_cast<std::uint16_t>(std::atoi(given)) : free_port();
    std::ofstream(s.folder().host() + "/qv7.ini", std::ios::app)
        << "#NETWORK_PORT= " << port << "\n#NETWORK_TIMEOUT= 1500\n";
  }

  void TearDown() override {
    s.host().set_idle_hook(nullptr);
    relay.reset();
    slow_link.reset();
  }

  RECORDING_WINDOW& w() { return s.window(); }
  std::string text(const char* key) { return w().localized_text(key); }

  // Runs the loop until done or a few seconds of real time have passed;
  // the boxes of the window are answered (yes, or the planned answer) and
  // noted.
  bool run_for(const std::function<bool()>& done, std::chrono::milliseconds limit = 5s) {
    const auto end = std::chrono::steady_clock::now() + limit;
    s.host().set_idle_hook([this](plat::HeadlessHost& h) {
      if (on_idle && on_idle(h)) return;
      if (answer_box(h)) return;
      // The turn's own dialogs (new units, the campaign's messages) are
      // closed as a player who only ends turns would.
      if (!answered_ && close_game_dialogs && w().dialog_popped_up()) w().close_open_dialogs();
      // Waiting for the peer: spare the processor.
      std::this_thread::sleep_for(1ms);
    });
    EXPECT_EQ(s.run_until([&] { return done() || std::chrono::steady_clock::now() > end; }), -1);
    s.host().set_idle_hook(nullptr);
    return done();
  }

  // Answers the window's box that shows (yes, or the planned answer) and
  // notes it; true when one shows.
  bool answer_box(plat::HeadlessHost& h) {
    for (game::GAME_MESSAGE_DIALOG* box :
         {static_cast<game::GAME_MESSAGE_DIALOG*>(w().information_message_main_dialog().get()),
          static_cast<game::GAME_MESSAGE_DIALOG*>(w().question_message_main_dialog().get())}) {
      if (!box->is_running() || answered_ == box) continue;
      answered_ = box;
      boxes.push_back({box->title(), box->message_3().empty() ? box->message_2() : box->message_3()});
      if (box == w().question_message_main_dialog().get() && !answer_yes) {
        box->on_menu_command(40002);
      } else {
        h.key(plat::VK_RETURN);
      }
      return true;
    }
    if (!w().information_message_main_dialog()->is_running() && !w().question_message_main_dialog()->is_running())
      answered_ = nullptr;
    return false;
  }

  // The menus from the main menu to the server dialog: hosting the first
  // campaign, the host plays the Axis with the password "alpha".
  std::vector<std::function<bool()>> steps_to_hosting() {
    return {
        [&] { return run_if(*w().multiplayer_dialog(), [&] { w().multiplayer_dialog()->on_menu_command(40003); }); },
        [&] {
          return run_if(*w().select_campaign_dialog(),
                        [&] { click(s.host(), w().select_campaign_dialog()->okay_button_rect()); });
        },
        [&] { return run_if(*w().choose_side_dialog(), [&] { w().choose_side_dialog()->on_menu_command(40001); }); },
        [&] { return run_if(*w().options_dialog(), [&] { s.host().key(plat::VK_RETURN); }); },
        [&] {
          return run_if(*w().password_dialog(), [&] {
            s.host().type("alpha");
            s.host().key(plat::VK_RETURN);
          });
        },
    };
  }

  // The last step of a host that is not joined: cancel its server dialog.
  std::function<bool()> cancelling_the_server_dialog() {
    return [&] {
      if (!w().network_server_dialog()->is_running()) return false;
      w().network_server_dialog()->on_menu_command(40002);
      return true;
    };
  }

  // Opens the multiplayer menu (or sends the main menu's command given) and
  // takes each step once the one before it has; a server dialog still open
  // at the time limit is closed. The number of steps taken.
  std::size_t run_from_the_main_menu(const std::vector<std::function<bool()>>& steps, std::chrono::seconds limit,
                                     int command = 9) {
    std::size_t next = 0;
    const auto end = std::chrono::steady_clock::now() + limit;
    s.host().set_idle_hook([&](plat::HeadlessHost&) {
      if (next < steps.size() && steps[next]()) ++next;
      if (std::chrono::steady_clock::now() > end && w().network_server_dialog()->is_running())
        w().network_server_dialog()->on_menu_command(40002);
    });
    w().post_command(command);
    EXPECT_EQ(s.run_script(), -1) << (s.host().message_boxes().empty() ? "" : s.host().message_boxes().back().text);
    s.host().set_idle_hook(nullptr);
    return next;
  }

  // What the test's joining side sends once it has the game.
  using FIRST_MESSAGES = std::function<std::vector<ref<ANY>>(NetworkHost&)>;
  // The joining program's first two messages: the answer to the host's
  // challenge with the Allies' password, then its synchronization.
  static std::vector<ref<ANY>> proof_and_synchronization(NetworkHost& t) {
    return {std::make_shared<game::PASSWORD_MESSAGE>(t.answer_for("beta")),
            std::make_shared<game::SYNCHRONIZATION_MESSAGE>()};
  }

  // From the main menu to a hosted game with the test's socket joined
  // (through the relay when there is one) and its password proven; the host
  // plays the Axis and moves first. Before the join the host may set the
  // Allied password, and the steps given run once its server dialog waits.
  void host_and_join(bool test_joins = true, const char* allied_password = nullptr,
                     const std::vector<std::function<bool()>>& before_the_join = {},
                     const FIRST_MESSAGES& first = proof_and_synchronization) {
    std::vector<std::function<bool()>> steps = steps_to_hosting();
    steps.insert(steps.end(), before_the_join.begin(), before_the_join.end());
    std::thread session;
    steps.insert(steps.end(), {
        [&] {
          const auto& dialog = *w().network_server_dialog();
          if (!dialog.is_running() || !dialog.server_in_socket()) return false;
          if (allied_password) w().game()->options()->set_allied_pwd(allied_password);
          if (relay) relay->go();
          if (test_joins) session = join_the_waiting_host(first);
          return true;
        },
    });
    // The wait for another process's client is bounded too, generously: that
    // process starts and loads its campaign meanwhile.
    const std::size_t taken = run_from_the_main_menu(steps, 90s);
    if (session.joinable()) session.join();
    ASSERT_EQ(taken, steps.size());
    ASSERT_TRUE(w().initialized());
    ASSERT_TRUE(w().connection());
    ASSERT_FALSE(HasFailure());
    EXPECT_FALSE(w().playing_replay);
    EXPECT_FALSE(w().network_server_dialog()->server_in_socket());
  }

  // Beside the window, which answers it as it comes, the test's socket
  // connects to the waiting host (through the relay when there is one), its
  // session starts, the game is received and the first messages sent. The
  // connect too: with the host's short listening queue full of strangers,
  // only the window's accepts make room for it. Its limit is the joining
  // program's, which outlasts the kernel's retries of a connect refused room.
  std::thread join_the_waiting_host(const FIRST_MESSAGES& first) {
    received_game.reset();
    const std::uint16_t to = relay ? relay->port() : slow_link ? slow_link->port() : port;
    return std::thread([this, first, to] {
      try {
        peer = plat::TcpSocket::connect_to("127.0.0.1", to, plat::TcpSocket::default_connect_timeout_ms);
        peer.set_io_timeout(5000);
        peer.start_session(false);
        receive_the_game();
        if (!received_game) return;
        for (const ref<ANY>& message : first(*this)) {
          send(message);
          // The joining program awaits the host's word on each answer.
          if (std::dynamic_pointer_cast<game::PASSWORD_MESSAGE>(message)) receive_verdict();
        }
      } catch (const std::exception& e) {
        ADD_FAILURE() << e.what();
      }
    });
  }

  // From the main menu to the host's wait, where the test's socket joins
  // with the first messages given (none joins without them), after the
  // steps given; the wait is cancelled once the error log has the reason a
  // connection was let go. No box shows meanwhile, and nothing is handed
  // over. The time from the join to the reason.
  std::chrono::steady_clock::duration host_until_let_go(const std::string& reason, const FIRST_MESSAGES* first,
                                                        const std::vector<std::function<bool()>>& before = {}) {
    std::vector<std::function<bool()>> steps = steps_to_hosting();
    steps.insert(steps.end(), before.begin(), before.end());
    std::thread session;
    bool boxed = false;
    std::chrono::steady_clock::time_point joined, let_go;
    steps.insert(steps.end(), {
        [&] {
          const auto& dialog = *w().network_server_dialog();
          if (!dialog.is_running() || !dialog.server_in_socket()) return false;
          if (relay) relay->go();
          if (first) session = join_the_waiting_host(*first);
          joined = std::chrono::steady_clock::now();
          return true;
        },
        [&] {
          const auto dialog = w().network_server_dialog();
          boxed = boxed || dialog->information_message_dialog()->is_running();
          if (error_log().find(reason) == std::string::npos) return false;
          let_go = std::chrono::steady_clock::now();
          dialog->on_menu_command(40002);
          return true;
        },
    });
    const std::size_t taken = run_from_the_main_menu(steps, 90s);
    if (session.joinable()) session.join();
    EXPECT_EQ(taken, steps.size()) << error_log();
    EXPECT_FALSE(boxed);
    EXPECT_EQ(w().network_server_dialog()->result_id(), 2);
    EXPECT_TRUE(w().show_main_screen());
    return let_go - joined;
  }

  // What the host sends the joining side that it accepts.
  void receive_the_game() {
    // The game and the weather zones arrive, in this order, the game with
    // both sides' passwords withheld.
    received_game = std::dynamic_pointer_cast<SAVED_GAME>(receive());
    ASSERT_TRUE(received_game);
    EXPECT_FALSE(received_game->date_stamp());
    EXPECT_TRUE(received_game->options()->network());
    EXPECT_FALSE(received_game->options()->axis_pwd());
    EXPECT_FALSE(received_game->options()->allied_pwd());
    EXPECT_TRUE(std::dynamic_pointer_cast<GAME_LIST<ref<WEATHER>>>(receive()));
    // Then what the joining side's password answers.
    const std::string text = receive_text<game::PASSWORD_MESSAGE>();
    const auto read = game::JOIN_PROOF::asked_of(text);
    ASSERT_TRUE(read) << text;
    asked = *read;
  }

  // The host's word on the answer sent; a verdict held while the address
  // waits after wrong answers may take up to a minute.
  void receive_verdict() {
    peer.set_io_timeout(70000);
    const std::string text = receive_text<game::PASSWORD_MESSAGE>();
    peer.set_io_timeout(5000);
    const auto verdict = game::JOIN_PROOF::verdict_of(text);
    EXPECT_TRUE(verdict) << text;
    if (verdict) verdicts.push_back(*verdict);
  }

  // The host ends its turn: the completed and transfer texts, then the
  // snapshot, which is answered (Void when it does not come).
  ref<SAVED_GAME> end_host_turn() {
    w().post_command(15);
    if (!run_for([&] { return w().playing_replay; }, 10s)) return nullptr;
    receive();
    receive();
    return std::dynamic_pointer_cast<SAVED_GAME>(receive());
  }

  // The host's snapshot as the joining side sends it back at the end of
  // its turn: the Axis, the host, to move, on the date that follows, and
  // the host the other player of its options.
  static void hand_back(SAVED_GAME& turn) {
    CAMPAIGN& campaign = *turn.campaign();
    campaign.set_date(game::GAME_WINDOW::date_after_turn(campaign));
    campaign.set_axis_turn(true);
    turn.options()->set_axis_ai(true);
  }

  // Command 26, or a click on the chat button, with the typed line sent
  // by Enter.
  void chat(const std::string& line, bool by_button = false) {
    bool typed = false;
    s.host().set_idle_hook([&](plat::HeadlessHost& h) {
      if (typed || !w().network_send_message_dialog()->is_running()) return;
      typed = true;
      h.type(line);
      h.key(plat::VK_RETURN);
    });
    if (by_button) {
      click(s.host(), w().game_menu_button_rects()->item(44));
    } else {
      w().post_command(26);
    }
    ASSERT_EQ(s.run_script(), -1);
    s.host().set_idle_hook(nullptr);
    ASSERT_TRUE(typed);
  }

  bool run_if(plat::Dialog& dialog, const std::function<void()>& act) {
    if (!dialog.is_running()) return false;
    act();
    return true;
  }

  // The joining program's answer to what the host asked with the typed
  // password: a side without a password sets it.
  std::string answer_for(const std::string& password) {
    return game::JOIN_PROOF::proof(asked, false, password, peer.session_binding()).answer;
  }

  // The host's play time for a turn and its copy: minutes, 0 for no limit.
  void set_turn_time(std::int32_t minutes) {
    auto time = std::make_shared<TIME>();
    time->make(0, minutes, 0);
    w().set_master_play_time(time);
    w().set_play_time(deep_twin(time));
  }

  // The host takes the joining side's synchronization.
  void handshake() { ASSERT_TRUE(run_for([&] { return w().network_started(); })); }

  void send(const ref<ANY>& object) { peer.send_message(store_bytes(object)); }
  ref<ANY> receive() { return retrieve_bytes(peer.receive_message(game::max_network_frame)); }
  template <class KIND>
  std::string receive_text() {
    const auto message = std::dynamic_pointer_cast<KIND>(receive());
    EXPECT_TRUE(message) << typeid(KIND).name();
    return message ? message->text() : "";
  }

  std::string error_log() {
    try {
      return s.folder().read("ERROR/errorlog.txt");
    } catch (...) {
      return "";
    }
  }

  std::string last_chat_line() { return w().chat_list()->is_empty() ? "" : w().chat_list()->items().back()->string; }

  std::string autosave_path() {
    return plat::host_path(w().execution_path() + text("#MULTIPLAYER=") + "\\" + text("#SAVED_GAME_TEXT_4=") + "\\" +
                           text("#AUTOSAVE=") + ".sav");
  }

  // Turns until this side has ended network_turns of its own and taken
  // over as many of the other's, whichever side moves first; the campaign's
  // digest after each end of turn (S) and each take-over (R) is kept and told.
  void play_turns(std::vector<std::size_t>& sent, std::vector<std::size_t>& received,
                  const std::function<void(char, std::size_t)>& tell);

  // This test program again, running only the joining test named, with
  // this process's port (or the one given) and the given extra environment
  // settings.
  pid_t spawn_joiner(const std::string& test, const std::vector<std::string>& settings,
                     std::optional<std::uint16_t> join_port = std::nullopt) {
    std::vector<std::string> added{"QV7_NETWORK_JOIN_PORT=" + std::to_string(join_port.value_or(port))};
    added.insert(added.end(), settings.begin(), settings.end());
    std::vector<char*> environment;
    // The joining process runs its one test whole, whichever share of the
    // tests this process runs.
    for (char** e = environ; *e; ++e)
      if (std::strncmp(*e, "GTEST_TOTAL_SHARDS=", 19) != 0 && std::strncmp(*e, "GTEST_SHARD_INDEX=", 18) != 0)
        environment.push_back(*e);
    for (std::string& setting : added) environment.push_back(setting.data());
    environment.push_back(nullptr);
    std::string filter = "--gtest_filter=" + test;
    char self[] = "/proc/self/exe";
    char* arguments[] = {self, filter.data(), nullptr};
    pid_t child = 0;
    EXPECT_EQ(posix_spawn(&child, "/proc/self/exe", nullptr, nullptr, arguments, environment.data()), 0);
    return child;
  }

  // The joining process's exit code, or -1 when it has not ended within
  // the limit (it is then killed).
  static int joiner_result(pid_t child, std::chrono::milliseconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    int status = 0;
    while (std::chrono::steady_clock::now() < end) {
      if (waitpid(child, &status, WNOHANG) == child) return WIFEXITED(status) ? WEXITSTATUS(status) : 128;
      std::this_thread::sleep_for(20ms);
    }
    kill(child, SIGKILL);
    waitpid(child, &status, 0);
    return -1;
  }

  // The joining player's way in: Connect to 127.0.0.1 and the side's
  // password. The host may not listen yet: a refused connection's box is
  // closed and Connect tried again, a few times a second, for a bounded time.
  // A host that has gone by the joining side's first sends fails them
  // within the join: the lost link's box is answered and noted.
  void join_by_address(bool play_after = true) {
    s.set_setting("#IP_0=", "127");
    s.set_setting("#IP_1=", "0");
    s.set_setting("#IP_2=", "0");
    s.set_setting("#IP_3=", "1");
    bool chose_join = false;
    bool typed_password = false;
    auto next_try = std::chrono::steady_clock::now();
    // The host starts its program and loads the campaign first, which on a
    // busy machine under the sanitizers can take most of a minute.
    const auto give_up = next_try + 90s;
    s.host().set_idle_hook([&](plat::HeadlessHost& h) {
      const auto now = std::chrono::steady_clock::now();
      if (answer_box(h)) return;
      if (!chose_join && w().multiplayer_dialog()->is_running()) {
        chose_join = true;
        click(h, w().multiplayer_dialog()->button_rectangle_array()->item(3));
      } else if (w().network_client_dialog()->is_running()) {
        const std::string& message = w().network_client_dialog()->message();
        if (client_messages.empty() || client_messages.back() != message) client_messages.push_back(message);
        const auto box = w().network_client_dialog()->information_message_dialog();
        if (box->is_running()) {
          h.key(plat::VK_RETURN);
        } else if (now > give_up) {
          w().network_client_dialog()->on_menu_command(40002);
        } else if (now >= next_try) {
          next_try = now + 200ms;
          h.key(plat::VK_RETURN);
        } else {
          std::this_thread::sleep_for(1ms);
        }
      } else if (!typed_password && w().password_dialog()->is_running()) {
        typed_password = true;
        prompt_note = w().password_dialog()->note();
        h.type("beta");
        h.key(plat::VK_RETURN);
      }
    });
    w().post_command(9);
    ASSERT_EQ(s.run_script(), -1) << (s.host().message_boxes().empty() ? "" : s.host().message_boxes().back().text);
    s.host().set_idle_hook(nullptr);
    ASSERT_TRUE(typed_password);
    if (play_after) {
      ASSERT_TRUE(w().initialized());
    }
  }

  struct ANSWER_TAKEN;
  void join_to_the_prompt(ANSWER_TAKEN& taken, const std::function<void(plat::HeadlessHost&)>& at_prompt,
                          const std::function<void(plat::HeadlessHost&)>& at_client);
  // The same way against whatever host listens: `while_joining` at each
  // idle moment after Connect while the client dialog is shown and no
  // prompt was, the client dialog's boxes answered and noted; after the
  // limit the prompt or the client dialog is cancelled.
  // Whether the prompt showed.
  bool join_driven(const std::function<void(plat::HeadlessHost&)>& at_prompt,
                   const std::function<void(plat::HeadlessHost&)>& at_client,
                   const std::function<void(plat::HeadlessHost&)>& while_joining = nullptr,
                   std::chrono::seconds limit = 60s);
  void prompt_ended_sends_nothing(const std::function<void(plat::HeadlessHost&)>& end);
  void trickled_verdict_gives_up(bool prompt);

  // A join that the test refuses to let through: its own host, in a thread
  // listening on host_port, accepts the connection, starts the session and
  // serves it; the refusal box's last line, the client dialog then closed
  // and the joining program at its main menu.
  std::string join_refused(std::uint16_t host_port, const std::function<void(plat::TcpSocket&)>& serve) {
    s.set_setting("#IP_0=", "127");
    s.set_setting("#IP_1=", "0");
    s.set_setting("#IP_2=", "0");
    s.set_setting("#IP_3=", "1");
    plat::TcpSocket listener = plat::TcpSocket::listen_on(host_port, 1, "127.0.0.1");
    std::thread hostile_host([&] {
      if (!listener.readable(10000)) return;
      try {
        plat::TcpSocket client = listener.accept();
        client.set_io_timeout(5000);
        client.start_session(true);
        serve(client);
        // Held open until the joining side has made up its mind.
        client.readable(5000);
      } catch (const std::exception&) {
      }
    });
    bool chose_join = false;
    bool connected = false;
    std::string refusal;
    const auto give_up = std::chrono::steady_clock::now() + 15s;
    s.host().set_idle_hook([&](plat::HeadlessHost& h) {
      const auto client = w().network_client_dialog();
      if (!chose_join && w().multiplayer_dialog()->is_running()) {
        chose_join = true;
        click(h, w().multiplayer_dialog()->button_rectangle_array()->item(3));
      } else if (client->is_running()) {
        const auto box = client->information_message_dialog();
        if (box->is_running()) {
          // The box's words; the fault is logged.
          refusal = box->message_3();
          h.key(plat::VK_RETURN);
        } else if (!connected) {
          connected = true;
          h.key(plat::VK_RETURN);
        } else if (!refusal.empty() || std::chrono::steady_clock::now() > give_up) {
          client->on_menu_command(40002);
        }
      }
    });
    w().post_command(9);
    EXPECT_EQ(s.run_script(), -1);
    s.host().set_idle_hook(nullptr);
    hostile_host.join();
    EXPECT_FALSE(w().initialized());
    EXPECT_FALSE(w().client_socket());
    EXPECT_EQ(w().network_client_dialog()->result_id(), 2);
    return refusal;
  }

  // A game as a test's host sends it: the campaign, network options.
  static ref<SAVED_GAME> hosts_game(const ref<CAMPAIGN>& campaign) {
    auto options = std::make_shared<OPTIONS>();
    options->make();
    options->set_network(true);
    auto time = std::make_shared<TIME>();
    time->make(0, 0, 0);
    const auto list = [] { return std::make_shared<GAME_LIST<std::string>>(); };
    auto game = std::make_shared<SAVED_GAME>();
    game->make(campaign, nullptr, nullptr, options, nullptr, "v1.07", list(), list(), list(), list(), 0, false,
               std::make_shared<GAME_LIST<ref<REPLAY_STRUCT>>>(), time, time);
    return game;
  }

  // What the host's server dialog sends a joining side: the game with its
  // passwords withheld, its campaign's weather zones and what it asks of
  // the Allies' password, which is answered.
  static game::JOIN_PROOF::ASKED send_hosts_game(plat::TcpSocket& client, const ref<SAVED_GAME>& game,
                                                 int time_to_type_ms = hosts_time_to_type_ms) {
    const ref<SAVED_GAME> withheld = deep_twin(game);
    withheld->options()->set_stored_side_pwd(true, std::nullopt);
    withheld->options()->set_stored_side_pwd(false, std::nullopt);
    client.send_message(store_bytes(withheld));
    client.send_message(store_bytes(deep_twin(game->campaign()->weather_zone_list())));
    const game::JOIN_PROOF::ASKED asked = game::JOIN_PROOF::asked_for(game->options()->allied_pwd(), time_to_type_ms);
    client.send_message(store_bytes(std::make_shared<game::PASSWORD_MESSAGE>(game::JOIN_PROOF::asked_text(asked))));
    return asked;
  }

  // What a test's own host took from the joining side: its last answer,
  // and how many came.
  struct ANSWER_TAKEN {
    std::string challenge;
    std::string answer;
    std::string binding;
    std::size_t answers = 0;
    // The host's own side's password, as it holds it.
    std::optional<std::string> axis_pwd;
  };

  // The same, and the joining side's answers taken and each told right
  // (with the stored forms the host then holds) or wrong (with a wait of
  // 2 s), until one is right.
  static void serve_hosts_game(plat::TcpSocket& client, const ref<SAVED_GAME>& game, ANSWER_TAKEN& taken) {
    taken = {send_hosts_game(client, game).challenge, "", client.session_binding()};
    OPTIONS& options = *game->options();
    for (;;) {
      const auto message = std::dynamic_pointer_cast<game::PASSWORD_MESSAGE>(
          retrieve_bytes(client.receive_message(game::max_network_frame)));
      if (!message) return;
      taken.answer = message->text();
      ++taken.answers;
      const std::optional<std::string> kept =
          game::JOIN_PROOF::accepted(options.allied_pwd(), taken.answer, taken.challenge, false, taken.binding);
      game::JOIN_PROOF::VERDICT verdict{false, std::nullopt, std::nullopt, 2000};
      if (kept) {
        options.set_stored_side_pwd(false, *kept);
        verdict = {true, options.axis_pwd(), options.allied_pwd(), 0};
      }
      client.send_message(
          store_bytes(std::make_shared<game::PASSWORD_MESSAGE>(game::JOIN_PROOF::verdict_text(verdict))));
      if (kept) return;
    }
  }
  // A test's own host on listener, in a thread: it takes one connection,
  // waits `slow` before opening the session, sends the duel game (the Axis
  // with the password "alpha") and keeps the joining side's answer. It
  // holds the connection until `joined`: a close right after the answer
  // could fail the joiner's first send of play.
  static std::thread host_taking_the_answer(plat::TcpSocket& listener, ANSWER_TAKEN& taken,
                                            const std::atomic<bool>& joined, std::chrono::milliseconds slow,
                                            const char* allied_password = nullptr) {
    return std::thread([&listener, &taken, &joined, slow, allied_password] {
      if (!listener.readable(20000)) return;
      try {
        plat::TcpSocket client = listener.accept();
        client.set_io_timeout(20000);
        std::this_thread::sleep_for(slow);
        client.start_session(true);
        taken.binding = client.session_binding();
        ref<CAMPAIGN> campaign = duel_campaign();
        campaign->set_name("duel");
        const ref<SAVED_GAME> game = hosts_game(campaign);
        game->options()->set_axis_pwd("alpha");
        if (allied_password) game->options()->set_allied_pwd(allied_password);
        serve_hosts_game(client, game, taken);
        taken.axis_pwd = game->options()->axis_pwd();
        for (int waited = 0; waited < 20000 && !joined; ++waited) std::this_thread::sleep_for(1ms);
      } catch (const plat::NetError&) {
      }
    });
  }

  // A test's own host on listener, in a thread: it takes one connection,
  // opens the session, sends the duel game (the Axis with the password
  // "alpha", the Allies' as `allied` stores it) and what it asks of the
  // Allies, and hands the connection, what it asked and its options to
  // `script`. A failed link ends it.
  using HOST_SCRIPT = std::function<void(plat::TcpSocket&, const game::JOIN_PROOF::ASKED&, OPTIONS&)>;
  static std::thread scripted_host(plat::TcpSocket& listener, const std::optional<std::string>& allied,
                                   HOST_SCRIPT script, int time_to_type_ms = hosts_time_to_type_ms) {
    return std::thread([&listener, allied, script = std::move(script), time_to_type_ms] {
      if (!listener.readable(20000)) return;
      try {
        plat::TcpSocket client = listener.accept();
        client.set_io_timeout(20000);
        client.start_session(true);
        ref<CAMPAIGN> campaign = duel_campaign();
        campaign->set_name("duel");
        const ref<SAVED_GAME> game = hosts_game(campaign);
        game->options()->set_axis_pwd("alpha");
        game->options()->set_stored_side_pwd(false, allied);
        script(client, send_hosts_game(client, game, time_to_type_ms), *game->options());
      } catch (const std::exception&) {
      }
    });
  }
  // What a test's own host does on the connection: takes the joining
  // side's answer; tells it a verdict.
  static std::string answer_taken(plat::TcpSocket& client) {
    const auto message = std::dynamic_pointer_cast<game::PASSWORD_MESSAGE>(
        retrieve_bytes(client.receive_message(game::max_network_frame)));
    return message ? message->text() : "";
  }
  static void send_verdict(plat::TcpSocket& client, const game::JOIN_PROOF::VERDICT& verdict) {
    client.send_message(store_bytes(std::make_shared<game::PASSWORD_MESSAGE>(game::JOIN_PROOF::verdict_text(verdict))));
  }
  // A passing relay's script that hands on the host's verdict on the first
  // answer (its fifth frame, after the hello, the game, the weather zones
  // and what it asks) a byte at a time, `pace` apart, at most `most` of
  // its bytes, counting them in `trickled`, until `stop`; every other frame
  // as it came.
  static RELAY::SCRIPT trickling_verdict(std::chrono::milliseconds pace, std::size_t most,
                                         std::atomic<std::size_t>& trickled, const std::atomic<bool>& stop) {
    return [pace, most, &trickled, &stop](bool to_host, std::size_t number, const std::string& frame,
                                          plat::TcpSocket& out) {
      if (to_host || number != 4) {
        out.send_message(frame);
        return;
      }
      const auto n = static_cast<std::uint32_t>(frame.size());
      const std::string wire = std::string{static_cast<char>(n >> 24), static_cast<char>(n >> 16),
                                           static_cast<char>(n >> 8), static_cast<char>(n)} + frame;
      for (std::size_t at = 0; at < std::min(most, wire.size()) && !stop; ++at) {
        out.send_all(wire.data() + at, 1);
        ++trickled;
        for (auto waited = 0ms; waited < pace && !stop; waited += 5ms) std::this_thread::sleep_for(5ms);
      }
      for (int waited = 0; waited < 20000 && !stop; ++waited) std::this_thread::sleep_for(5ms);
    };
  }
  // Whether the text begins with the words.
  static bool starts(const std::string& text, const std::string& words) { return text.rfind(words, 0) == 0; }

  // A test's own host gives the joining player less time to type than his
  // own read limit (1.5 s) would: his prompt counts the host's.
  static constexpr int hosts_time_to_type_ms = 12000;
  // The Allies' password of the game of join_to_the_prompt's host.
  const char* own_hosts_allied_password = nullptr;

  SCENARIO s;
  std::uint16_t port = 0;
  plat::TcpSocket peer;
  std::unique_ptr<RELAY> relay;
  std::unique_ptr<SLOW_LINK> slow_link;
  // The joining program's message lines, as they changed, and its prompt's
  // note when it showed.
  std::vector<std::string> client_messages;
  std::string prompt_note;
  ref<SAVED_GAME> received_game;
  game::JOIN_PROOF::ASKED asked;
  // The host's verdicts on the answers the test's joining side sent.
  std::vector<game::JOIN_PROOF::VERDICT> verdicts;
  std::vector<BOX> boxes;
  // The client dialog's boxes that join_driven answered, and when.
  std::vector<BOX> client_boxes;
  std::vector<std::chrono::steady_clock::time_point> client_box_times;
  bool answer_yes = true;
  bool close_game_dialogs = false;
  // With a hook set, each idle moment of run_for goes to it first; it
  // answers true when it took the moment.
  std::function<bool(plat::HeadlessHost&)> on_idle;
  game::GAME_MESSAGE_DIALOG* answered_ = nullptr;
};

// Two test programs that try the same ports in the same order, as two
// whose process ids fall on the same starting point do, are never handed
// the same one: a forked copy continues from this process's next port.
TEST(NetworkPorts, TwoProgramsTryingTheSamePortsAreNeverHandedTheSameOne) {
  ASSERT_NE(free_port(), 0);
  int to_parent[2], to_child[2];
  ASSERT_EQ(::pipe(to_parent), 0);
  ASSERT_EQ(::pipe(to_child), 0);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // Holds its port until the parent has chosen its own.
    const std::uint16_t port = free_port();
    char done = 0;
    const bool told = ::write(to_parent[1], &port, sizeof port) == sizeof port;
    const bool waited = ::read(to_child[0], &done, 1) == 1;
    ::_exit(told && waited ? 0 : 1);
  }
  std::uint16_t child_port = 0;
  const bool read_child = ::read(to_parent[0], &child_port, sizeof child_port) == sizeof child_port;
  const std::uint16_t own = free_port();
  const char done = 1;
  const bool told_child = ::write(to_child[1], &done, 1) == 1;
  int status = 0;
  ::waitpid(child, &status, 0);
  for (const int fd : {to_parent[0], to_parent[1], to_child[0], to_child[1]}) ::close(fd);
  ASSERT_TRUE(read_child && told_child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_NE(child_port, 0);
  EXPECT_NE(own, child_port);
}

TEST_F(NetworkHost, AFairPeerJoinsChatsPausesTakesTheTurnAndHandsItBack) {
  host_and_join();
  handshake();
  // The joining player's password is the Allies'; the host's own stays.
  const OPTIONS& options = *w().game()->options();
  EXPECT_TRUE(options.verify_allied_pwd("beta"));
  EXPECT_TRUE(options.verify_axis_pwd("alpha"));
  EXPECT_EQ(last_chat_line(), text("#NETWORK_TEXT_14="));
  // The game has its peer: a second joiner is refused at once.
  EXPECT_THROW(plat::TcpSocket::connect_to("127.0.0.1", port, 2000), plat::NetError);

  // A class outside the exchange is left alone; a chat line of the Allied
  // player shows in light red with its control characters blank.
  send(new_map_position(1, 1));
  send(std::make_shared<game::TEXT_MESSAGE>("Bob:  hi\tthere"));
  ASSERT_TRUE(run_for([&] { return last_chat_line() == "Bob:  hi there"; }));
  EXPECT_EQ(w().chat_list()->items().back()->color, plat::Color::rgb(255, 175, 175));
  EXPECT_TRUE(w().initialized());

  // A pause asked by the peer, answered yes, then no; the peer resumes
  // each with its time left. Refused, the host's clock runs on at once,
  // whether the peer's time comes or not.
  for (const bool yes : {true, false}) {
    answer_yes = yes;
    boxes.clear();
    send(std::make_shared<game::PAUSE_MESSAGE>("Pause?" + w().pause_request_tag()));
    ASSERT_TRUE(run_for([&] { return !boxes.empty(); }));
    EXPECT_EQ(boxes[0].title, text("#NETWORK_TEXT_8="));
    const std::string answer = receive_text<game::PAUSE_MESSAGE>();
    EXPECT_NE(answer.find(yes ? w().pause_accepted_tag() : w().pause_rejected_tag()), std::string::npos) << answer;
    EXPECT_EQ(w().network_started(), !yes);
    EXPECT_EQ(w().master_clock() != nullptr, !yes);
    EXPECT_EQ(w().game_menu_column()[0].first != 0, !yes) << "the turn's own game menu";
    send(std::make_shared<game::SYNCHRONIZATION_MESSAGE>("12:59:30.000 AM"));
    ASSERT_TRUE(run_for([&] { return w().network_started() && last_chat_line() == text("#NETWORK_TEXT_14="); }));
    const auto seconds = [](const TIME& t) { return t.minute() * 60 + t.second(); };
    EXPECT_LE(seconds(*w().play_time()), seconds(*w().master_play_time())) << "no more than the turn's time";
  }
  // The host ends its turn: completed, transfer, then the snapshot.
  answer_yes = true;
  boxes.clear();
  w().post_command(15);
  ASSERT_TRUE(run_for([&] { return w().playing_replay; }, 10s));
  EXPECT_NE(receive_text<game::TEXT_MESSAGE>().find(w().completed_tag()), std::string::npos);
  EXPECT_NE(receive_text<game::TEXT_MESSAGE>().find(w().transfer_tag()), std::string::npos);
  const auto turn = std::dynamic_pointer_cast<SAVED_GAME>(receive());
  ASSERT_TRUE(turn);
  EXPECT_FALSE(turn->campaign()->axis_turn());
  // Before the peer's first message after the hand-over, the chat button
  // works.
  ASSERT_FALSE(w().network_started());
  s.screenshot("network_waiting_for_the_take_over");
  chat("gg", true);
  EXPECT_EQ(receive_text<game::TEXT_MESSAGE>(), "Player:  gg");

  // The peer's turn: a move record, then its own end of turn. The host
  // replays the record and takes the turn over.
  auto moves = std::make_shared<GAME_LIST<ref<REPLAY_STRUCT>>>();
  send(moves);
  hand_back(*turn);
  send(std::make_shared<game::TEXT_MESSAGE>("Done" + w().completed_tag()));
  send(std::make_shared<game::TEXT_MESSAGE>("Data" + w().transfer_tag()));
  send(turn);
  ASSERT_TRUE(run_for([&] { return !w().playing_replay && w().network_started(); }, 10s));
  EXPECT_EQ(receive_text<game::SYNCHRONIZATION_MESSAGE>(), "");
  EXPECT_TRUE(w().game()->campaign()->axis_turn());
  // The host's own password is kept; the autosave reads back.
  EXPECT_TRUE(w().game()->options()->verify_axis_pwd("alpha"));
  EXPECT_TRUE(std::dynamic_pointer_cast<SAVED_GAME>(retrieve(autosave_path())));

  // Quitting: the notice goes out and the main menu is back.
  w().post_command(29);
  ASSERT_TRUE(run_for([&] { return !w().initialized(); }));
  EXPECT_EQ(receive_text<game::TEXT_MESSAGE>(), "Player" + w().terminate_tag());
  EXPECT_TRUE(w().show_main_screen());
}

// Records that arrive while the host's window lacks the focus are held,
// a second list behind the first; the snapshot that follows waits too. When
// the player comes back the records play in arrival order, then the turn
// is taken over.
TEST_F(NetworkHost, RecordsHeldWithoutTheFocusPlayInOrderBeforeTheTakeOver) {
  // A neutral minor on the United Kingdom's corner, with a patron on each
  // side: the Allies may declare war on it as well as on Germany.
  const ref<CAMPAIGN> campaign = duel_campaign();
  TILE& corner = *campaign->tile_map()->item_at(0, 0);
  corner.set_country_id(20);
  corner.set_control_id(20);
  COUNTRY& minor = *campaign->country_array()->item(20);
  minor.set_allied_parent_id(1);
  minor.set_axis_parent_id(5);
  put_campaign(s, "duel.cgn", campaign);
  host_and_join();
  handshake();
  const ref<SAVED_GAME> turn = end_host_turn();
  ASSERT_TRUE(turn);
  std::vector<std::int32_t> wars;
  w().declaration_of_war_hook = [&](std::int32_t country_id) { wars.push_back(country_id); };
  s.host().switch_away();
  ASSERT_TRUE(run_for([&] { return !w().has_focus(); }, 2s));
  for (const std::int32_t country_id : {5, 20}) {
    auto moves = std::make_shared<GAME_LIST<ref<REPLAY_STRUCT>>>();
    auto war = std::make_shared<REPLAY_STRUCT>();
    war->make(new_map_position(1, 1), new_map_position(1, 1), 0, 0, 11, country_id, nullptr, nullptr);
    moves->extend(war);
    send(moves);
  }
  hand_back(*turn);
  send(turn);
  ASSERT_TRUE(run_for([&] { return w().network_game() != nullptr; }));
  EXPECT_TRUE(wars.empty());
  ASSERT_TRUE(w().network_replay_list());
  EXPECT_EQ(w().network_replay_list()->count(), 2);
  EXPECT_FALSE(w().playing_replay);
  s.host().come_back();
  ASSERT_TRUE(run_for([&] { return w().network_started() && !w().network_game(); }, 10s));
  EXPECT_EQ(wars, (std::vector<std::int32_t>{5, 20}));
  EXPECT_FALSE(w().network_replay_list());
  EXPECT_TRUE(w().game()->campaign()->axis_turn());
  EXPECT_EQ(receive_text<game::SYNCHRONIZATION_MESSAGE>(), "");
}

// The sides share land: taking the turn over faces the counters, which
// measures land distances by region, so the received game gets its land
// connection map too.
TEST_F(NetworkHost, ATurnIsTakenOverOnACampaignWhoseSidesTouch) {
  put_campaign(s, "duel.cgn", touching_duel_campaign());
  host_and_join();
  handshake();
  const ref<SAVED_GAME> turn = end_host_turn();
  ASSERT_TRUE(turn);
  send(std::make_shared<GAME_LIST<ref<REPLAY_STRUCT>>>());
  hand_back(*turn);
  send(turn);
  ASSERT_TRUE(run_for([&] { return (!w().playing_replay && w().network_started()) || !w().initialized(); }, 10s));
  EXPECT_TRUE(w().initialized()) << (s.host().message_boxes().empty() ? "" : s.host().message_boxes().back().text);
  EXPECT_TRUE(w().game()->land_connection_map());
}

// The received message handler under seeded random damage. The seeds are
// what once ended the receiving program (records on an empty tile, a
// placement without its unit, a declaration of war by country 0; turns
// whose campaign lacks its map centre, names a missing weather zone or
// holds tile pictures 0, -1 and -5) and sound messages; each is sent as it
// is, then damaged for QV7_FUZZ_SECONDS (a few seconds by default). Each
// message is taken, or ends network play with a box; none ends the program.
TEST_F(NetworkHost, FuzzedMessagesAreTakenOrRefusedNeverEndingTheProgram) {
  put_campaign(s, "duel.cgn", touching_duel_campaign());
  close_game_dialogs = true;
  // A host waiting for the joined side's moves and turn; one that took a
  // turn over ends it again.
  ref<SAVED_GAME> turn;
  // Every game after the first holds the first one's passwords, as the
  // seeds' turn does.
  ref<OPTIONS> first;
  const auto waiting_host = [&] {
    if (w().initialized() && w().connection()) {
      if (!w().playing_replay) end_host_turn();
      if (w().playing_replay) return;
    }
    peer.close();
    host_and_join();
    handshake();
    OPTIONS& options = *w().game()->options();
    if (!first) first = deep_twin(w().game()->options());
    options.set_stored_side_pwd(true, *first->axis_pwd());
    options.set_stored_side_pwd(false, *first->allied_pwd());
    turn = end_host_turn();
  };
  waiting_host();
  ASSERT_TRUE(turn);
  // As the joining side sends its finished turn: the host moves next.
  hand_back(*turn);
  const auto records = [](std::int32_t type, std::int32_t x, std::int32_t y, std::int32_t country_id) {
    auto r = std::make_shared<REPLAY_STRUCT>();
    r->make(new_map_position(x, y), new_map_position(x, y), 0, 0, type, country_id, nullptr, nullptr);
    auto list = std::make_shared<GAME_LIST<ref<REPLAY_STRUCT>>>();
    list->extend(r);
    return store_bytes(list);
  };
  const auto spoilt_turn = [&](const std::function<void(CAMPAIGN&)>& spoil) {
    const ref<SAVED_GAME> spoilt = deep_twin(turn);
    spoil(*spoilt->campaign());
    return store_bytes(spoilt);
  };
  const std::int32_t zones = turn->campaign()->weather_zone_list()->count();
  // Each seed, and whether it ends network play.
  const std::vector<std::pair<std::string, bool>> seeds{
      {records(4, 4, 4, 1), true},
      {records(13, 4, 4, 1), true},
      {records(11, 2, 2, 0), true},
      {records(8, 2, 2, 1), false},
      {spoilt_turn([](CAMPAIGN& c) { c.set_center_position(nullptr); }), true},
      {spoilt_turn([&](CAMPAIGN& c) { c.weather_map()->put_at(zones + 1, 3, 3); }), true},
      {spoilt_turn([](CAMPAIGN& c) { c.weather_map()->put_at(-1, 3, 3); }), true},
      {spoilt_turn([](CAMPAIGN& c) { c.tile_map()->item_at(1, 1)->set_index(0); }), true},
      {spoilt_turn([](CAMPAIGN& c) { c.tile_map()->item_at(1, 1)->set_index(-1); }), true},
      {spoilt_turn([](CAMPAIGN& c) { c.tile_map()->item_at(1, 1)->set_index(-5); }), true},
      {store_bytes(std::make_shared<game::TEXT_MESSAGE>("Bob:  hi")), false},
      {store_bytes(turn), false},
  };
  const char* configured = std::getenv("QV7_FUZZ_SECONDS");
  const auto fuzz_time = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
      std::chrono::duration<double>(configured ? std::atof(configured) : 5.0));
  std::size_t sent = 0;
  // Sends one message; expected: whether it must end network play.
  const auto send_case = [&](const std::string& bytes, std::optional<bool> ends) {
    SCOPED_TRACE("message " + std::to_string(sent));
    waiting_host();
    ASSERT_TRUE(w().connection());
    boxes.clear();
    // A chat line after the message shows when the message has been handled.
    const std::string mark = "Bob:  after " + std::to_string(sent++);
    try {
      peer.send_message(bytes);
      send(std::make_shared<game::TEXT_MESSAGE>(mark));
    } catch (const plat::NetError&) {
    }
    ASSERT_TRUE(run_for([&] { return !w().initialized() || last_chat_line() == mark; }, 20s));
    if (ends) { EXPECT_EQ(!w().initialized(), *ends); }
    if (!w().initialized()) {
      ASSERT_EQ(boxes.size(), 1u);
      EXPECT_EQ(boxes[0].title, text("#ERROR="));
      EXPECT_TRUE(w().show_main_screen());
    }
  };
  for (const auto& [bytes, ends] : seeds) ASSERT_NO_FATAL_FAILURE(send_case(bytes, ends));
  std::mt19937 random(61);
  const auto fuzz_end = std::chrono::steady_clock::now() + fuzz_time;
  do {
    ASSERT_NO_FATAL_FAILURE(send_case(randomly_damaged(seeds[random() % seeds.size()].first, random), std::nullopt));
  } while (std::chrono::steady_clock::now() < fuzz_end);
  std::printf("fuzzed messages: %zu\n", sent);
  // Only the checks' refusals are logged, no failure of the program.
  std::istringstream log(error_log());
  for (std::string line; std::getline(log, line);)
    EXPECT_NE(line.find("FAILED(refused peer):"), std::string::npos) << line;
}

// A peer that sends its frames a byte at a time never holds the window:
// the loop keeps turning while the bytes come and the line shows once
// whole. One that connects and says nothing, not even its session's hello,
// is let go at the read limit, and the host waits for another.
TEST_F(NetworkHost, ASlowPeerDoesNotHoldTheWindowAndASilentOneIsLetGo) {
  // The joining side's sealed frames pass a relay, which trickles them.
  relay = std::make_unique<RELAY>(free_port(), port, false);
  host_and_join();
  handshake();
  relay->set_script([](bool to_host, std::size_t, const std::string& sealed, plat::TcpSocket& out) {
    if (!to_host) return out.send_message(sealed);
    const auto n = static_cast<std::uint32_t>(sealed.size());
    const std::string frame = std::string{static_cast<char>(n >> 24), static_cast<char>(n >> 16),
                                          static_cast<char>(n >> 8), static_cast<char>(n)} +
                              sealed;
    // Within the 1.5 s a frame may take, the last byte after about a second.
    const auto pause = std::chrono::milliseconds(1000) / static_cast<int>(frame.size());
    for (const char byte : frame) {
      out.send_all(&byte, 1);
      std::this_thread::sleep_for(pause);
    }
  });
  send(std::make_shared<game::TEXT_MESSAGE>("Bob:  slow"));
  auto last_turn = std::chrono::steady_clock::now();
  std::chrono::steady_clock::duration longest{};
  const bool shown = run_for([&] {
    const auto now = std::chrono::steady_clock::now();
    longest = std::max(longest, now - last_turn);
    last_turn = now;
    return last_chat_line() == "Bob:  slow";
  });
  EXPECT_TRUE(shown);
  EXPECT_LT(longest, 300ms);
  EXPECT_TRUE(w().initialized());
  w().post_command(29);
  ASSERT_TRUE(run_for([&] { return !w().initialized(); }));
  peer.close();

  // A second wait, where a connection says nothing: it is let go without a
  // box, its reason logged, and the host waits for another joining player.
  relay.reset();
  boxes.clear();
  plat::TcpSocket silent;
  const std::vector<std::function<bool()>> connecting{[&] {
    const auto& dialog = *w().network_server_dialog();
    if (!dialog.is_running() || !dialog.server_in_socket()) return false;
    silent = plat::TcpSocket::connect_to("127.0.0.1", port, 2000);
    return true;
  }};
  EXPECT_LT(host_until_let_go("timed out", nullptr, connecting), 10s);
  EXPECT_NE(error_log().find("connection let go"), std::string::npos) << error_log();
}

// Both players press the pause key at once: the host, whose own request
// is outstanding, refuses the peer's without a box; the peer's refusal of
// the host's request lets the host's clock run again.
TEST_F(NetworkHost, CrossedPauseRequestsResolveWithoutABox) {
  host_and_join();
  set_turn_time(5);
  handshake();
  ASSERT_TRUE(w().master_clock());
  boxes.clear();
  w().on_key_down('P', 0);
  EXPECT_FALSE(w().network_started());
  EXPECT_TRUE(w().pause_request_outstanding());
  EXPECT_NE(receive_text<game::PAUSE_MESSAGE>().find(w().pause_request_tag()), std::string::npos);
  send(std::make_shared<game::PAUSE_MESSAGE>("Pause?" + w().pause_request_tag()));
  ASSERT_TRUE(run_for([&] { return peer.readable(0); }));
  EXPECT_NE(receive_text<game::PAUSE_MESSAGE>().find(w().pause_rejected_tag()), std::string::npos);
  send(std::make_shared<game::PAUSE_MESSAGE>("No" + w().pause_rejected_tag()));
  ASSERT_TRUE(run_for([&] { return w().network_started(); }));
  EXPECT_FALSE(w().pause_request_outstanding());
  EXPECT_NO_THROW(game::parse_play_time_text(receive_text<game::SYNCHRONIZATION_MESSAGE>()));
  EXPECT_TRUE(boxes.empty());
}

// In a resumed game whose Allied password is set, the joining player gets
// in only with an answer that proves that password; anything else, or any
// message before the answer, ends the join without a box (the reason is
// logged), and the side's password stays; the host then waits for another
// joining player, who gets in with the password. A password kept as the hash of a
// game saved before verifiers is still accepted and replaced by the proven
// verifier.
TEST_F(NetworkHost, AJoinerTakesAPasswordedSideOnlyByProvingItsPassword) {
  char older_hash[crypto_pwhash_STRBYTES];
  ASSERT_EQ(crypto_pwhash_str(older_hash, "beta", 4, crypto_pwhash_OPSLIMIT_INTERACTIVE,
                              crypto_pwhash_MEMLIMIT_INTERACTIVE),
            0);
  struct JOIN {
    const char* name;
    bool older_hash;
    std::function<ref<ANY>(NetworkHost&)> first;
    bool let_in;
  };
  const auto answer = [](const char* password) {
    return [password](NetworkHost& t) { return std::make_shared<game::PASSWORD_MESSAGE>(t.answer_for(password)); };
  };
  for (const JOIN& c : std::vector<JOIN>{
           {"the right password", false, answer("beta"), true},
           {"the right password on an older hash", true, answer("beta"), true},
           {"the password sent in clear", false,
            [](NetworkHost&) { return std::make_shared<game::PASSWORD_MESSAGE>("evil"); }, false},
           {"a wrong password", false, answer("evil"), false},
           {"an answer too long", false,
            [](NetworkHost&) { return std::make_shared<game::PASSWORD_MESSAGE>(std::string(300, 'p')); }, false},
           {"no password first", false,
            [](NetworkHost&) { return std::make_shared<game::SYNCHRONIZATION_MESSAGE>(); }, false},
       }) {
    SCOPED_TRACE(c.name);
    ref<OPTIONS> options;
    std::optional<std::string> before;
    std::thread refused;
    std::size_t logged = 0;
    bool boxed = false;
    // The host reads a refused join's first message only and closes the
    // connection at once: a synchronization sent after it could meet the
    // close.
    const FIRST_MESSAGES first = [&c](NetworkHost& t) {
      std::vector<ref<ANY>> messages{c.first(t)};
      if (c.let_in) messages.push_back(std::make_shared<game::SYNCHRONIZATION_MESSAGE>());
      return messages;
    };
    std::vector<std::function<bool()>> steps{[&] {
      options = w().game()->options();
      if (c.older_hash) {
        options->set_stored_side_pwd(false, older_hash);
      } else {
        options->set_allied_pwd("beta");
      }
      before = options->allied_pwd();
      logged = error_log().size();
      if (!c.let_in) refused = join_the_waiting_host(first);
      return true;
    }};
    if (!c.let_in) {
      // The refused connection is let go and the wait goes on, the game as
      // it was; then the joining side comes again with its proof.
      steps.push_back([&] {
        boxed = boxed || w().network_server_dialog()->information_message_dialog()->is_running();
        if (error_log().find("connection let go", logged) == std::string::npos) return false;
        refused.join();
        EXPECT_EQ(options->allied_pwd(), before);
        EXPECT_EQ(w().game()->options(), options) << "the game waits as it was";
        return true;
      });
    }
    boxes.clear();
    host_and_join(true, nullptr, steps, c.let_in ? first : proof_and_synchronization);
    if (refused.joinable()) refused.join();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_FALSE(boxed);
    ASSERT_TRUE(run_for([&] { return w().network_started(); }));
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(options->allied_pwd() == before, !c.older_hash);
    EXPECT_TRUE(PASSWORD_KEY::is_verifier(*options->allied_pwd()));
    // A second answer is not part of the exchange.
    send(std::make_shared<game::PASSWORD_MESSAGE>(answer_for("beta")));
    ASSERT_TRUE(run_for([&] { return !w().initialized(); }));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, text("#ERROR="));
    EXPECT_EQ(boxes[0].line, text("#NETWORK_ERROR_3="));
    EXPECT_TRUE(options->verify_allied_pwd("beta"));
    EXPECT_FALSE(options->verify_allied_pwd("evil"));
    peer.close();
  }
}

// Ctrl+P is Purchase Units and asks no pause; P alone asks one.
TEST_F(NetworkHost, CtrlPAsksNoPause) {
  host_and_join();
  set_turn_time(5);
  handshake();
  ASSERT_TRUE(w().master_clock());
  const auto control_down = [] { return (plat::get_key_state(plat::VK_CONTROL) & 0x8000) != 0; };
  s.host().key_down(plat::VK_CONTROL);
  ASSERT_TRUE(run_for(control_down));
  w().on_key_down('P', 0);
  EXPECT_TRUE(w().network_started());
  EXPECT_FALSE(w().pause_request_outstanding());
  EXPECT_FALSE(peer.readable(0)) << "no pause request";
  s.host().key_up(plat::VK_CONTROL);
  ASSERT_TRUE(run_for([&] { return !control_down(); }));
  w().on_key_down('P', 0);
  EXPECT_TRUE(w().pause_request_outstanding());
  EXPECT_NE(receive_text<game::PAUSE_MESSAGE>().find(w().pause_request_tag()), std::string::npos);
}

// A pause that the host asked while watching, left unanswered by the
// peer, ends with the peer's turn: after the take-over the peer's own pause
// request is asked as any other.
TEST_F(NetworkHost, AHandOverClearsAnUnansweredPauseRequest) {
  host_and_join();
  set_turn_time(5);
  handshake();
  const ref<SAVED_GAME> turn = end_host_turn();
  ASSERT_TRUE(turn);
  send(std::make_shared<game::SYNCHRONIZATION_MESSAGE>());
  ASSERT_TRUE(run_for([&] { return w().network_started() && w().master_clock(); }));
  w().on_key_down('P', 0);
  ASSERT_TRUE(w().pause_request_outstanding());
  EXPECT_NE(receive_text<game::PAUSE_MESSAGE>().find(w().pause_request_tag()), std::string::npos);
  hand_back(*turn);
  send(turn);
  ASSERT_TRUE(run_for([&] { return !w().playing_replay && w().network_started(); }, 10s));
  EXPECT_EQ(receive_text<game::SYNCHRONIZATION_MESSAGE>(), "");
  EXPECT_FALSE(w().pause_request_outstanding());
  boxes.clear();
  answer_yes = true;
  send(std::make_shared<game::PAUSE_MESSAGE>("Pause?" + w().pause_request_tag()));
  ASSERT_TRUE(run_for([&] { return !boxes.empty(); }));
  EXPECT_EQ(boxes[0].title, text("#NETWORK_TEXT_8="));
  EXPECT_NE(receive_text<game::PAUSE_MESSAGE>().find(w().pause_accepted_tag()), std::string::npos);
}

// The host asks for a pause and ends its turn before the answer comes: the
// answer, when it comes, pauses nothing and shows no box, and the other
// side's turn goes on.
TEST_F(NetworkHost, AnAnswerToAPauseAskedBeforeTheHandOverPassesWithoutABox) {
  host_and_join();
  set_turn_time(5);
  handshake();
  w().on_key_down('P', 0);
  ASSERT_TRUE(w().pause_request_outstanding());
  EXPECT_NE(receive_text<game::PAUSE_MESSAGE>().find(w().pause_request_tag()), std::string::npos);
  const ref<SAVED_GAME> turn = end_host_turn();
  ASSERT_TRUE(turn);
  EXPECT_FALSE(w().pause_request_outstanding());
  EXPECT_TRUE(w().pause_answer_after_hand_over());
  boxes.clear();
  send(std::make_shared<game::PAUSE_MESSAGE>("Yes" + w().pause_accepted_tag()));
  send(std::make_shared<game::TEXT_MESSAGE>("Bob:  after"));
  ASSERT_TRUE(run_for([&] { return last_chat_line() == "Bob:  after" || !w().initialized(); }));
  EXPECT_TRUE(w().initialized());
  EXPECT_TRUE(boxes.empty());
  EXPECT_FALSE(w().pause_answer_after_hand_over());
  EXPECT_FALSE(peer.readable(0)) << "no resume";
  hand_back(*turn);
  send(turn);
  ASSERT_TRUE(run_for([&] { return !w().playing_replay && w().network_started(); }, 10s));
  EXPECT_EQ(receive_text<game::SYNCHRONIZATION_MESSAGE>(), "");
}

// An answer to a pause that the host did not ask is still acted on: the
// host's clock runs on from the time it has left and the peer gets that
// time, with no box, however often such answers come; so while the host
// moves, while it stands paused for the peer and while it waits after its
// hand-over.
TEST_F(NetworkHost, AnUnaskedPauseAnswerResumesTheClockWithoutABox) {
  host_and_join();
  set_turn_time(5);
  handshake();
  const auto seconds = [](const TIME& t) { return t.minute() * 60 + t.second(); };
  // What the host answers to an unasked answer: the time it sends, which
  // its running clock shows too.
  const auto resumed_with = [&](const std::string& tag) {
    send(std::make_shared<game::PAUSE_MESSAGE>("Answer" + tag));
    EXPECT_TRUE(run_for([&] { return peer.readable(0) || !w().initialized(); }));
    EXPECT_TRUE(w().initialized());
    if (!w().initialized()) return -1;
    const std::string sent = receive_text<game::SYNCHRONIZATION_MESSAGE>();
    EXPECT_EQ(last_chat_line(), text("#NETWORK_TEXT_14="));
    EXPECT_TRUE(w().network_started());
    EXPECT_TRUE(w().master_clock());
    return sent.empty() ? -1 : seconds(*game::parse_play_time_text(sent));
  };
  boxes.clear();
  // The host's turn has run ten seconds: neither answer gives them back.
  ASSERT_TRUE(run_for([&] { return seconds(*w().network_time_remaining()) <= 290; }));
  for (const std::string& tag : {w().pause_accepted_tag(), w().pause_rejected_tag(), w().pause_accepted_tag()}) {
    const int sent = resumed_with(tag);
    ASSERT_TRUE(w().initialized());
    EXPECT_GT(sent, 0);
    EXPECT_LE(sent, 290);
    EXPECT_LE(seconds(*w().network_time_remaining()), 290);
  }
  EXPECT_TRUE(boxes.empty());
  // Paused on the peer's request, the host runs again.
  answer_yes = true;
  send(std::make_shared<game::PAUSE_MESSAGE>("Pause?" + w().pause_request_tag()));
  ASSERT_TRUE(run_for([&] { return !boxes.empty(); }));
  EXPECT_EQ(boxes.size(), 1u) << "only the peer's own request asks";
  EXPECT_NE(receive_text<game::PAUSE_MESSAGE>().find(w().pause_accepted_tag()), std::string::npos);
  ASSERT_FALSE(w().network_started());
  EXPECT_LE(resumed_with(w().pause_rejected_tag()), 290);
  // Waiting for the peer's turn, the host's clock runs with the next turn's
  // time.
  const ref<SAVED_GAME> turn = end_host_turn();
  ASSERT_TRUE(turn);
  boxes.clear();
  EXPECT_EQ(resumed_with(w().pause_rejected_tag()), 300);
  EXPECT_TRUE(w().playing_replay);
  EXPECT_TRUE(boxes.empty());
  // The peer's turn held for its take-over while the window lacks the
  // focus: no clock runs for the old game, and the take-over starts it.
  s.host().switch_away();
  ASSERT_TRUE(run_for([&] { return !w().has_focus(); }, 2s));
  send(std::make_shared<GAME_LIST<ref<REPLAY_STRUCT>>>());
  hand_back(*turn);
  send(turn);
  ASSERT_TRUE(run_for([&] { return w().network_game() != nullptr; }));
  send(std::make_shared<game::PAUSE_MESSAGE>("Answer" + w().pause_accepted_tag()));
  send(std::make_shared<game::TEXT_MESSAGE>("Bob:  after"));
  ASSERT_TRUE(run_for([&] { return last_chat_line() == "Bob:  after" || !w().initialized(); }));
  EXPECT_FALSE(w().network_started());
  EXPECT_FALSE(peer.readable(0)) << "no resume";
  s.host().come_back();
  ASSERT_TRUE(run_for([&] { return w().network_started() && !w().network_game(); }, 10s));
  EXPECT_EQ(receive_text<game::SYNCHRONIZATION_MESSAGE>(), "");
  EXPECT_TRUE(boxes.empty());
}

// The network autosave holds the turn as the host hands it over, with what
// it did after its last move (here points spent as a purchase spends
// them): resumed from it, the host waits for the other side's turn and
// nothing it sent is lost.
TEST_F(NetworkHost, TheTurnHandedOverIsTheAutosave) {
  host_and_join();
  handshake();
  COUNTRY& germany = *w().game()->campaign()->country_array()->item(5);
  germany.set_mpp(100);
  // A move's records go, and its autosave is written.
  w().send_replay_list_and_autosave();
  EXPECT_TRUE(std::dynamic_pointer_cast<GAME_LIST<ref<REPLAY_STRUCT>>>(receive()));
  ASSERT_TRUE(std::filesystem::exists(autosave_path()));
  germany.set_mpp(63);
  const ref<SAVED_GAME> turn = end_host_turn();
  ASSERT_TRUE(turn);
  const auto saved = std::dynamic_pointer_cast<SAVED_GAME>(retrieve(autosave_path()));
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->campaign()->country(5).mpp(), turn->campaign()->country(5).mpp());
  EXPECT_TRUE(deep_equal(saved->campaign(), turn->campaign()));
  EXPECT_FALSE(saved->campaign()->axis_turn());
  EXPECT_EQ(saved->campaign()->axis_turn(), saved->options()->axis_ai()) << "resumed, the host waits";
}

// A network autosave whose sides hold older hashes, resumed by its host:
// the host's player types his own side's password, which makes that side a
// verifier of it before anyone joins; the joining player's proof replaces
// his. The verdict tells both verifiers, and the host's autosave then holds
// no older hash.
TEST_F(NetworkHost, AResumedHostsOwnOlderHashBecomesAVerifierOfTheTypedPassword) {
  host_and_join();
  handshake();
  w().send_replay_list_and_autosave();
  receive();
  w().post_command(29);
  ASSERT_TRUE(run_for([&] { return !w().initialized(); }, 10s));
  peer.close();
  verdicts.clear();
  const std::string path = w().execution_path() + text("#MULTIPLAYER=") + "\\" + text("#SAVED_GAME_TEXT_4=") + "\\" +
                           text("#AUTOSAVE=") + ".sav";
  const auto saved = std::dynamic_pointer_cast<SAVED_GAME>(retrieve(path));
  ASSERT_TRUE(saved);
  // Named after its folder, whose settings the fixture wrote.
  saved->campaign()->set_name("duel");
  saved->options()->set_stored_side_pwd(true, older_hash("alpha"));
  saved->options()->set_stored_side_pwd(false, older_hash("beta"));
  ASSERT_EQ(store(saved, path), store_outcome::stored);

  std::thread session;
  std::optional<std::string> axis_before_the_join;
  const std::vector<std::function<bool()>> steps{
      [&] {
        return run_if(*w().saved_game_dialog(),
                      [&] { click(s.host(), w().saved_game_dialog()->save_load_button_rect()); });
      },
      [&] {
        // The load shows no box.
        const auto box = w().saved_game_dialog()->information_message_dialog();
        if (box->is_running()) {
          ADD_FAILURE() << box->title() << "|" << box->message_1() << "|" << box->message_2() << "|"
                        << box->message_3();
          box->on_menu_command(40001);
          return false;
        }
        return run_if(*w().password_dialog(), [&] {
          s.host().type("alpha");
          s.host().key(plat::VK_RETURN);
        });
      },
      [&] {
        const auto& dialog = *w().network_server_dialog();
        if (!dialog.is_running() || !dialog.server_in_socket()) return false;
        axis_before_the_join = w().game()->options()->axis_pwd();
        session = join_the_waiting_host(proof_and_synchronization);
        return true;
      },
  };
  EXPECT_EQ(run_from_the_main_menu(steps, 60s, 11), steps.size());
  if (session.joinable()) session.join();
  ASSERT_FALSE(HasFailure());
  handshake();
  ASSERT_TRUE(axis_before_the_join);
  EXPECT_TRUE(PASSWORD_KEY::is_verifier(*axis_before_the_join)) << *axis_before_the_join;
  const OPTIONS& options = *w().game()->options();
  ASSERT_EQ(verdicts.size(), 1u);
  EXPECT_EQ(verdicts[0].axis_pwd, axis_before_the_join);
  EXPECT_EQ(verdicts[0].allied_pwd, options.allied_pwd());
  EXPECT_EQ(options.axis_pwd(), axis_before_the_join);
  EXPECT_TRUE(options.verify_axis_pwd("alpha"));
  EXPECT_TRUE(PASSWORD_KEY::is_verifier(*options.allied_pwd()));
  EXPECT_TRUE(options.verify_allied_pwd("beta"));
  w().send_replay_list_and_autosave();
  receive();
  std::ifstream file(autosave_path(), std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  ASSERT_FALSE(bytes.empty());
  EXPECT_EQ(bytes.find("$argon2id$"), std::string::npos);
  w().post_command(29);
  ASSERT_TRUE(run_for([&] { return !w().initialized(); }, 10s));
}

// Strangers who reach the port never keep the other player out: while
// connections that say nothing, break off in the middle of their hello or
// close at once are pending, the joining program gets in within a moment,
// with no box on the host; each stranger is let go, its reason in the error
// log, the silent ones once the game has its joining side.
TEST_F(NetworkHost, StrangersPendingDoNotKeepTheJoinerOut) {
  s.set_setting("#NETWORK_TIMEOUT=", "20000");
  enum STRANGER { silent, half_hello, closed };
  const std::vector<STRANGER> kinds{silent, half_hello, closed, silent, silent, half_hello};
  std::vector<plat::TcpSocket> strangers(kinds.size());
  std::atomic<bool> connected{false};
  std::thread connecting;
  bool boxed = false;
  std::chrono::steady_clock::time_point joined_at;
  const std::vector<std::function<bool()>> before{
      [&] {
        const auto& dialog = *w().network_server_dialog();
        if (!dialog.is_running() || !dialog.server_in_socket()) return false;
        // Beside the window: more than the listening queue holds.
        connecting = std::thread([&] {
          try {
            for (std::size_t i = 0; i < kinds.size(); ++i) {
              strangers[i] = plat::TcpSocket::connect_to("127.0.0.1", port, 5000);
              if (kinds[i] == closed) strangers[i].close();
              if (kinds[i] == half_hello) {
                const char part[] = {0, 0, 0, 46, 'q', 'v', '7', ' ', 's'};
                strangers[i].send_all(part, sizeof part);
              }
            }
          } catch (const std::exception& e) {
            ADD_FAILURE() << e.what();
          }
          connected = true;
        });
        return true;
      },
      [&] {
        boxed = boxed || w().network_server_dialog()->information_message_dialog()->is_running();
        if (!connected || w().network_server_dialog()->pending_connections() == 0) return false;
        joined_at = std::chrono::steady_clock::now();
        return true;
      },
  };
  host_and_join(true, nullptr, before);
  if (connecting.joinable()) connecting.join();
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_LT(std::chrono::steady_clock::now() - joined_at, 3s) << "the strangers held the host";
  EXPECT_FALSE(boxed);
  EXPECT_EQ(w().network_server_dialog()->pending_connections(), 0u);
  EXPECT_NE(error_log().find("connection let go"), std::string::npos) << error_log();
  // The host's hello came to each silent stranger, then its close.
  for (std::size_t i = 0; i < kinds.size(); ++i) {
    if (kinds[i] != silent) continue;
    strangers[i].set_io_timeout(2000);
    EXPECT_NO_THROW(strangers[i].receive_message(1024));
    EXPECT_THROW(strangers[i].receive_message(1024), plat::NetError);
  }
  handshake();
  EXPECT_TRUE(w().game()->options()->verify_allied_pwd("beta"));
}

// Strangers who come while the joining player types the side's password,
// more than the host awaits at once, never push that player out: the
// answer that comes after them is taken.
TEST_F(NetworkHost, StrangersWhoComeWhileTheJoinerTypesDoNotPushItOut) {
  s.set_setting("#NETWORK_TIMEOUT=", "20000");
  std::vector<plat::TcpSocket> strangers;
  const FIRST_MESSAGES typing = [&strangers](NetworkHost& t) {
    for (int i = 0; i < 9; ++i) strangers.push_back(plat::TcpSocket::connect_to("127.0.0.1", t.port, 5000));
    const auto end = std::chrono::steady_clock::now() + 5s;
    while (t.error_log().find("Too many connections at once") == std::string::npos &&
           std::chrono::steady_clock::now() < end)
      std::this_thread::sleep_for(10ms);
    return proof_and_synchronization(t);
  };
  host_and_join(true, nullptr, {}, typing);
  EXPECT_NE(error_log().find("Too many connections at once"), std::string::npos) << error_log();
  handshake();
  EXPECT_TRUE(w().game()->options()->verify_allied_pwd("beta"));
}

// A stranger whose session opens is sent the game and the challenge, and
// then reads nothing, says nothing or answers wrong: the host goes on taking
// connections meanwhile, and the joining player who comes a moment later
// and proves its password gets in at once, with no box.
TEST_F(NetworkHost, AStrangerWhoseSessionOpensCannotKeepTheJoinerOut) {
  enum STRANGER { reads_nothing, silent_after_the_game, wrong_proof };
  for (const STRANGER kind : {reads_nothing, silent_after_the_game, wrong_proof}) {
    SCOPED_TRACE(kind);
    plat::TcpSocket stranger;
    std::thread opening;
    std::atomic<bool> answered{false};
    bool boxed = false;
    std::chrono::steady_clock::time_point stranger_at;
    const std::vector<std::function<bool()>> before{
        [&] {
          stranger = plat::TcpSocket::connect_to("127.0.0.1", port, 2000);
          stranger.set_io_timeout(5000);
          stranger_at = std::chrono::steady_clock::now();
          opening = std::thread([&] {
            try {
              stranger.start_session(false);
              // The game, the weather zones and the challenge.
              if (kind != reads_nothing)
                for (int i = 0; i < 3; ++i) stranger.receive_message(game::max_network_frame);
              if (kind == wrong_proof) {
                stranger.send_message(store_bytes(std::make_shared<game::PASSWORD_MESSAGE>("evil")));
                // It is told so, and may answer again.
                const auto verdict = std::dynamic_pointer_cast<game::PASSWORD_MESSAGE>(
                    retrieve_bytes(stranger.receive_message(game::max_network_frame)));
                EXPECT_TRUE(verdict && game::JOIN_PROOF::verdict_of(verdict->text()) &&
                            !game::JOIN_PROOF::verdict_of(verdict->text())->right);
              }
            } catch (const std::exception& e) {
              ADD_FAILURE() << e.what();
            }
            answered = true;
          });
          return true;
        },
        [&] {
          boxed = boxed || w().network_server_dialog()->information_message_dialog()->is_running();
          return answered.load();
        },
    };
    host_and_join(true, nullptr, before);
    if (opening.joinable()) opening.join();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_LT(std::chrono::steady_clock::now() - stranger_at, 5s) << "the stranger held the host";
    EXPECT_FALSE(boxed);
    handshake();
    EXPECT_TRUE(w().game()->options()->verify_allied_pwd("beta"));
    // The stranger's connection ended with the hand-over.
    EXPECT_THROW(stranger.receive_message(1024), plat::NetError);
    w().post_command(29);
    ASSERT_TRUE(run_for([&] { return !w().initialized(); }));
    peer.close();
  }
}

// Strangers from one address (127.0.0.2) open the session, read the whole
// game and then say nothing, and keep coming, more of them than the host
// awaits at once: the joining player from another address (127.0.0.1) who
// comes after them gets in at once, with no box. Only the strangers' own
// connections were let go for want of room.
TEST_F(NetworkHost, StrangersFromOneAddressWhoReadTheGameNeverKeepAJoinerFromAnotherOut) {
  s.set_setting("#NETWORK_TIMEOUT=", "20000");
  std::vector<plat::TcpSocket> strangers(12);
  std::atomic<int> read_whole{0};
  std::atomic<bool> done{false};
  std::thread coming;
  bool boxed = false;
  std::chrono::steady_clock::time_point joined_at;
  const auto stranger = [&](std::size_t n) {
    try {
      strangers[n] = connect_from("127.0.0.2", port);
      read_the_game(strangers[n]);
      ++read_whole;
    } catch (const std::exception&) {
      // Let go for a newer one of its address, or this one for want of room.
    }
  };
  const std::vector<std::function<bool()>> before{
      [&] {
        const auto& dialog = *w().network_server_dialog();
        if (!dialog.is_running() || !dialog.server_in_socket()) return false;
        coming = std::thread([&] {
          for (std::size_t n = 0; n < strangers.size(); ++n) stranger(n);
          done = true;
        });
        return true;
      },
      [&] {
        boxed = boxed || w().network_server_dialog()->information_message_dialog()->is_running();
        if (!done) return false;
        joined_at = std::chrono::steady_clock::now();
        return true;
      },
  };
  host_and_join(true, nullptr, before);
  if (coming.joinable()) coming.join();
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_LT(std::chrono::steady_clock::now() - joined_at, 5s) << "the strangers held the host";
  EXPECT_FALSE(boxed);
  EXPECT_GE(read_whole.load(), 8) << "fewer strangers than the places read the game";
  EXPECT_NE(error_log().find("Too many connections at once"), std::string::npos) << error_log();
  handshake();
  EXPECT_TRUE(w().game()->options()->verify_allied_pwd("beta"));
}

// Strangers from one address (127.0.0.2) open the session, read the game
// and say nothing, and each connects again the moment the host lets it go,
// some hundreds of connections a second in all: the host takes every
// connection waiting at each tick and lets those of that address go at
// once, so the joining player from 127.0.0.1 gets in within seconds. The
// error log has the first lines of the flood and the count of the rest.
TEST_F(NetworkHost, StrangersFromOneAddressWhoRenewTheirConnectionsNeverKeepAJoinerOut) {
  s.set_setting("#NETWORK_TIMEOUT=", "20000");
  STRANGER_THREADS strangers;
  std::atomic<int> holding{0};
  std::atomic<int> turned_away{0};
  std::atomic<int> dropped{0};
  const auto stranger = [&] {
    const auto end = std::chrono::steady_clock::now() + 60s;
    while (!strangers.stop && std::chrono::steady_clock::now() < end) {
      const auto next = std::chrono::steady_clock::now() + 10ms;
      bool no_room = false;
      std::optional<plat::TcpSocket> connection = try_connect_from("127.0.0.2", port, no_room);
      dropped += no_room;
      if (connection) {
        try {
          read_the_game(*connection);
          ++holding;
          while (!strangers.stop && !connection->readable(50)) {
          }
          --holding;
        } catch (const std::exception&) {
          ++turned_away;
        }
      }
      std::this_thread::sleep_until(next);
    }
  };
  std::chrono::steady_clock::time_point flood_at, joined_at;
  const std::vector<std::function<bool()>> before{
      [&] {
        const auto& dialog = *w().network_server_dialog();
        if (!dialog.is_running() || !dialog.server_in_socket()) return false;
        for (int n = 0; n < 100; ++n) strangers.threads.emplace_back(stranger);
        flood_at = std::chrono::steady_clock::now();
        return true;
      },
      [&] {
        const auto now = std::chrono::steady_clock::now();
        if (holding < 8 || (turned_away < 100 && now - flood_at < 10s)) return false;
        joined_at = now;
        return true;
      },
  };
  host_and_join(true, nullptr, before);
  const auto took = std::chrono::steady_clock::now() - joined_at;
  const int renewed = turned_away.load();
  const int not_taken = dropped.load();
  strangers.end();
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_LT(took, 5s) << "the renewing strangers kept the joiner out";
  // None found the host's queue full, where the joiner's would be dropped.
  EXPECT_EQ(not_taken, 0) << "connections were dropped for want of room";
  EXPECT_GE(renewed, 100) << "the strangers did not renew their connections";
  const std::string log = error_log();
  const std::string line = "FAILED(connection let go):  Too many connections at once";
  std::size_t full_lines = 0;
  for (std::size_t at = log.find(line + "\n"); at != std::string::npos; at = log.find(line + "\n", at + 1)) ++full_lines;
  EXPECT_GE(full_lines, 1u) << log;
  EXPECT_LE(full_lines, 2 * LINE_BURSTS::lines_written) << log;
  EXPECT_NE(log.find(line + " (and "), std::string::npos) << log;
  handshake();
  EXPECT_TRUE(w().game()->options()->verify_allied_pwd("beta"));
}

// A stranger that takes none of the game is let go at the read limit, and
// whole: what it has not taken is dropped and it gets a reset, where a
// plain close would leave the rest of the game queued with the system for
// it, for as long as it keeps its end open.
TEST_F(NetworkHost, AStrangerLetGoWhileTheGameWaitsForItIsResetAndItsBytesDropped) {
  plat::TcpSocket stranger;
  std::thread opening;
  const std::vector<std::function<bool()>> connecting{[&] {
    const auto& dialog = *w().network_server_dialog();
    if (!dialog.is_running() || !dialog.server_in_socket()) return false;
    stranger = plat::TcpSocket(loopback_connection("127.0.0.2", port, 4096));
    stranger.set_io_timeout(5000);
    opening = std::thread([&] { EXPECT_NO_THROW(stranger.start_session(false)); });
    return true;
  }};
  EXPECT_LT(host_until_let_go("timed out", nullptr, connecting), 10s);
  if (opening.joinable()) opening.join();
  ASSERT_TRUE(stranger.is_open());
  // What had reached it is there to read; then the reset, not the rest.
  char bytes[4096];
  ssize_t got = 0;
  ssize_t total = 0;
  int error = 0;
  const auto end = std::chrono::steady_clock::now() + 5s;
  while (std::chrono::steady_clock::now() < end) {
    pollfd p{stranger.descriptor(), POLLIN, 0};
    if (::poll(&p, 1, 100) <= 0) continue;
    got = ::recv(stranger.descriptor(), bytes, sizeof bytes, 0);
    if (got > 0) total += got;
    if (got <= 0) {
      error = got < 0 ? errno : 0;
      break;
    }
  }
  EXPECT_LT(got, 0) << "the connection ended in order, after the whole game" << error_log();
  EXPECT_EQ(error, ECONNRESET) << total;
}

// Strangers from as many addresses as the host awaits at once read the game
// and say nothing: the host cannot tell them from the joining player, who is
// turned away while they hold the places. Each holds its place only for the
// time to type the password that the joining player's prompt tells (ten read
// limits, 15 s here) and a read limit more; the joiner who then connects
// again gets in.
TEST_F(NetworkHost, StrangersFromManyAddressesHoldThePlacesOnlyForTheTimeToTypeThePassword) {
  std::vector<plat::TcpSocket> strangers(8);
  std::atomic<int> read_whole{0};
  std::atomic<int> refused{-1};
  std::thread coming, early;
  std::chrono::steady_clock::time_point read_at, let_go_at;
  const std::vector<std::function<bool()>> before{
      [&] {
        const auto& dialog = *w().network_server_dialog();
        if (!dialog.is_running() || !dialog.server_in_socket()) return false;
        coming = std::thread([&] {
          for (std::size_t n = 0; n < strangers.size(); ++n) {
            try {
              strangers[n] = connect_from("127.0.0." + std::to_string(2 + n), port);
              read_the_game(strangers[n]);
              ++read_whole;
            } catch (const std::exception& e) {
              ADD_FAILURE() << e.what();
            }
          }
        });
        return true;
      },
      [&] {
        if (read_whole < static_cast<int>(strangers.size())) return false;
        read_at = std::chrono::steady_clock::now();
        // The joining player, now: no place is his.
        early = std::thread([&] {
          try {
            plat::TcpSocket joiner = plat::TcpSocket::connect_to("127.0.0.1", port, 5000);
            read_the_game(joiner);
            refused = 0;
          } catch (const std::exception&) {
            refused = 1;
          }
        });
        return true;
      },
      [&] {
        if (refused < 0 || w().network_server_dialog()->pending_connections() > 0) return false;
        let_go_at = std::chrono::steady_clock::now();
        return true;
      },
  };
  host_and_join(true, nullptr, before);
  for (std::thread* t : {&coming, &early})
    if (t->joinable()) t->join();
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(refused.load(), 1) << "a joiner got a place while strangers held them all";
  EXPECT_GE(let_go_at - read_at, 15s);
  EXPECT_LT(let_go_at - read_at, 25s);
  EXPECT_NE(error_log().find("No password came within the time to type it"), std::string::npos) << error_log();
  handshake();
  EXPECT_TRUE(w().game()->options()->verify_allied_pwd("beta"));
}

// A host awaits a resumed game whose two sides have passwords. A stranger
// from 127.0.0.2 reads the game on five connections and answers on all of
// them at once, each with the proof of a wrong password: the host checks the
// first at once and each next one only once the address has waited 1, 2 and
// 4 s, letting each go as it is checked, and its dialog counts the wrong
// passwords. The joining player from 127.0.0.1, who answers while the
// stranger's fifth waits 8 s, is checked at once and gets in.
TEST_F(NetworkHost, WrongPasswordsMakeTheirAddressWaitWhileAJoinerFromAnotherGetsInAtOnce) {
  using clock = std::chrono::steady_clock;
  s.set_setting("#NETWORK_TIMEOUT=", "20000");
  constexpr std::size_t guesses = 5;
  std::vector<plat::TcpSocket> strangers(guesses);
  // When the host closed each of the stranger's connections.
  std::vector<std::optional<clock::time_point>> closed(guesses);
  clock::time_point guessed_at, joiner_answered_at;
  std::atomic<bool> go{false};
  std::thread guessing, joining;
  std::string shown;
  const auto guess = [&] {
    try {
      std::vector<std::string> answers;
      for (plat::TcpSocket& stranger : strangers) {
        stranger = connect_from("127.0.0.2", port);
        stranger.set_io_timeout(10000);
        stranger.start_session(false);
        const auto hosts = std::dynamic_pointer_cast<SAVED_GAME>(
            retrieve_bytes(stranger.receive_message(game::max_network_frame)));
        stranger.receive_message(game::max_network_frame);
        const auto challenge = std::dynamic_pointer_cast<game::PASSWORD_MESSAGE>(
            retrieve_bytes(stranger.receive_message(game::max_network_frame)));
        if (!hosts || !challenge) throw std::runtime_error("The host sent no game and challenge");
        const auto asked = game::JOIN_PROOF::asked_of(challenge->text());
        if (!asked) throw std::runtime_error("The host asked nothing of the password");
        answers.push_back(game::JOIN_PROOF::proof(*asked, false, "evil", stranger.session_binding()).answer);
      }
      for (std::size_t n = 0; n < guesses; ++n)
        strangers[n].send_message(store_bytes(std::make_shared<game::PASSWORD_MESSAGE>(answers[n])));
      guessed_at = clock::now();
      const auto end = guessed_at + 60s;
      while (std::count(closed.begin(), closed.end(), std::nullopt) > 0 && clock::now() < end) {
        for (std::size_t n = 0; n < guesses; ++n)
          if (!closed[n] && strangers[n].readable(0)) closed[n] = clock::now();
        std::this_thread::sleep_for(1ms);
      }
    } catch (const std::exception& e) {
      ADD_FAILURE() << e.what();
    }
  };
  // The joining player has the game and his answer ready and sends it when
  // told.
  const FIRST_MESSAGES on_go = [&](NetworkHost& t) {
    std::vector<ref<ANY>> messages = proof_and_synchronization(t);
    const auto end = clock::now() + 60s;
    while (!go && clock::now() < end) std::this_thread::sleep_for(1ms);
    joiner_answered_at = clock::now();
    return messages;
  };
  const std::string counted = text("#NETWORK_WRONG_PASSWORDS=");
  std::vector<std::function<bool()>> steps = steps_to_hosting();
  steps.insert(steps.end(), {
      [&] {
        const auto& dialog = *w().network_server_dialog();
        if (!dialog.is_running() || !dialog.server_in_socket()) return false;
        w().game()->options()->set_allied_pwd("beta");
        guessing = std::thread(guess);
        joining = join_the_waiting_host(on_go);
        return true;
      },
      [&] {
        shown = w().network_server_dialog()->wrong_answers_text();
        if (shown != counted + " 4" && shown != counted + " 5") return false;
        s.screenshot("host_counts_wrong_passwords");
        go = true;
        return true;
      },
  });
  const std::size_t taken = run_from_the_main_menu(steps, 90s);
  for (std::thread* t : {&guessing, &joining})
    if (t->joinable()) t->join();
  ASSERT_EQ(taken, steps.size()) << error_log();
  ASSERT_FALSE(HasFailure());
  EXPECT_EQ(shown, counted + " 4");
  for (const auto& at : closed) ASSERT_TRUE(at) << "a stranger's connection stayed open";
  // The answers are checked in the order the host reads them, which need
  // not be the order they were sent in.
  std::sort(closed.begin(), closed.end());
  EXPECT_LT(*closed[0] - guessed_at, 1s) << "the first answer was not checked at once";
  const std::vector<std::chrono::milliseconds> waits{1000ms, 2000ms, 4000ms};
  for (std::size_t n = 0; n < waits.size(); ++n) {
    const auto gap = std::chrono::duration_cast<std::chrono::milliseconds>(*closed[n + 1] - *closed[n]);
    EXPECT_GE(gap, waits[n] - 100ms) << "answer " << n + 2;
    EXPECT_LT(gap, waits[n] + 1s) << "answer " << n + 2;
  }
  // The last still waited when the joining player got in: the hand-over
  // closed it.
  EXPECT_LT(*closed[4] - joiner_answered_at, 1s) << "the joining player was held back";
  const std::string log = error_log();
  std::size_t refused = 0;
  for (std::size_t at = log.find("did not prove"); at != std::string::npos; at = log.find("did not prove", at + 1))
    ++refused;
  EXPECT_EQ(refused, 4u) << log;
  ASSERT_TRUE(w().initialized());
  handshake();
  EXPECT_TRUE(w().game()->options()->verify_allied_pwd("beta"));
}

// The joining side's link is slow: the game takes several read limits to
// pass, but bytes keep moving, and the host sends it whole; the joiner who
// then proves the password gets in.
TEST_F(NetworkHost, AJoinerOnASlowLinkGetsTheWholeGame) {
  slow_link = std::make_unique<SLOW_LINK>(free_port(), port, 4096, 25ms);
  const auto start = std::chrono::steady_clock::now();
  host_and_join();
  handshake();
  EXPECT_TRUE(w().game()->options()->verify_allied_pwd("beta"));
  // The link took longer than two read limits (1.5 s) for the game.
  EXPECT_GT(std::chrono::steady_clock::now() - start, 3s) << slow_link->passed() << " bytes passed";
}

// The host's link to the joining program is slow: the game takes several
// read limits to come, the joining player's dialog shows how much of it has
// come, and the join goes on to the password, whose prompt tells the time
// the host waits for it.
TEST_F(NetworkHost, TheJoinerSeesTheGameComingOverASlowLinkAndIsToldTheTimeToTypeThePassword) {
  const std::uint16_t host_port = free_port();
  plat::TcpSocket listener = plat::TcpSocket::listen_on(host_port, 1, "127.0.0.1");
  slow_link = std::make_unique<SLOW_LINK>(port, host_port, 1024, 25ms);
  ANSWER_TAKEN taken;
  std::atomic<bool> joined{false};
  std::thread host = host_taking_the_answer(listener, taken, joined, 0ms);
  const auto start = std::chrono::steady_clock::now();
  join_by_address();
  joined = true;
  host.join();
  EXPECT_FALSE(taken.answer.empty());
  EXPECT_GT(std::chrono::steady_clock::now() - start, 4500ms) << slow_link->passed() << " bytes passed";
  const std::string coming = text("#NETWORK_TEXT_19=");
  const auto shares = std::count_if(client_messages.begin(), client_messages.end(),
                                    [&](const std::string& m) { return m.rfind(coming, 0) == 0; });
  EXPECT_GE(shares, 3) << "the share of the game come was not shown as it grew";
  EXPECT_EQ(prompt_note, text("#NETWORK_TEXT_20=") + " 0:12");
  ASSERT_TRUE(run_for([&] { return !w().initialized(); }, 10s));
}

// Cancel, clicked while an accepted connection has not said its hello,
// ends the wait at once: the connection is closed and the main menu is
// back, long before the read limit.
TEST_F(NetworkHost, CancelWhileAConnectionSaysNothingEndsTheWaitAtOnce) {
  s.set_setting("#NETWORK_TIMEOUT=", "20000");
  plat::TcpSocket silent;
  bool boxed = false;
  std::chrono::steady_clock::time_point clicked;
  std::vector<std::function<bool()>> steps = steps_to_hosting();
  steps.push_back([&] {
    const auto& dialog = *w().network_server_dialog();
    if (!dialog.is_running() || !dialog.server_in_socket()) return false;
    silent = plat::TcpSocket::connect_to("127.0.0.1", port, 2000);
    return true;
  });
  steps.push_back([&] {
    const auto dialog = w().network_server_dialog();
    // A box instead means the wait held the window to its end.
    if (dialog->information_message_dialog()->is_running()) {
      boxed = true;
      s.host().key(plat::VK_RETURN);
      return false;
    }
    if (dialog->pending_connections() == 0) return false;
    clicked = std::chrono::steady_clock::now();
    click(s.host(), dialog->cancel_button_rect());
    return true;
  });
  ASSERT_EQ(run_from_the_main_menu(steps, 30s), steps.size());
  EXPECT_LT(std::chrono::steady_clock::now() - clicked, 1s);
  EXPECT_FALSE(boxed);
  EXPECT_EQ(w().network_server_dialog()->result_id(), 2);
  EXPECT_TRUE(w().show_main_screen());
  // The host's hello came to the silent connection, then its close.
  silent.set_io_timeout(2000);
  EXPECT_NO_THROW(silent.receive_message(1024));
  EXPECT_THROW(silent.receive_message(1024), plat::NetError);
}

// The joining player's Cancel, clicked while a host has taken the
// connection and says nothing, or while the address does not answer the
// connect at all (a host whose queue of connections is full), ends the wait
// at once: the loop went on turning meanwhile (the dialog paints), no box
// shows, and the main menu is back long before the read and connect limits.
TEST_F(NetworkHost, TheJoinersCancelWhileTheHostSaysNothingEndsTheWaitAtOnce) {
  s.set_setting("#NETWORK_TIMEOUT=", "20000");
  s.set_setting("#IP_0=", "127");
  s.set_setting("#IP_1=", "0");
  s.set_setting("#IP_2=", "0");
  s.set_setting("#IP_3=", "1");
  for (const bool answers : {true, false}) {
    SCOPED_TRACE(answers ? "the host says nothing" : "the address does not answer");
    plat::TcpSocket listener = plat::TcpSocket::listen_on(port, answers ? 1 : 0, "127.0.0.1");
    // The one connection the queue holds; the next one's connect is not answered.
    plat::TcpSocket filler;
    if (!answers) filler = plat::TcpSocket::connect_to("127.0.0.1", port, 2000);
    bool chose_join = false;
    bool boxed = false;
    std::chrono::steady_clock::time_point connected{}, clicked{};
    const auto give_up = std::chrono::steady_clock::now() + 40s;
    auto last_turn = std::chrono::steady_clock::now();
    std::chrono::steady_clock::duration longest{};
    s.host().set_idle_hook([&](plat::HeadlessHost& h) {
      const auto now = std::chrono::steady_clock::now();
      if (connected != decltype(connected){}) longest = std::max(longest, now - last_turn);
      last_turn = now;
      const auto client = w().network_client_dialog();
      if (!chose_join && w().multiplayer_dialog()->is_running()) {
        chose_join = true;
        click(h, w().multiplayer_dialog()->button_rectangle_array()->item(3));
      } else if (client->is_running()) {
        if (client->information_message_dialog()->is_running()) {
          boxed = true;
          h.key(plat::VK_RETURN);
        } else if (connected == decltype(connected){}) {
          connected = now;
          last_turn = now;
          h.key(plat::VK_RETURN);
        } else if (clicked == decltype(clicked){} && now - connected > 500ms) {
          // Half a second of waiting, then Cancel.
          clicked = now;
          click(h, client->cancel_button_rect());
        } else if (now > give_up) {
          client->on_menu_command(40002);
        }
      }
      std::this_thread::sleep_for(1ms);
    });
    w().post_command(9);
    EXPECT_EQ(s.run_script(), -1);
    s.host().set_idle_hook(nullptr);
    const auto closed_at = std::chrono::steady_clock::now();
    ASSERT_NE(connected, decltype(connected){});
    ASSERT_NE(clicked, decltype(clicked){});
    EXPECT_LT(closed_at - clicked, 1s);
    EXPECT_LT(longest, 1s) << "the loop stood still while the host said nothing";
    EXPECT_FALSE(boxed);
    EXPECT_EQ(w().network_client_dialog()->result_id(), 2);
    EXPECT_FALSE(w().client_socket());
    if (!answers) continue;
    // The joining side's hello came to the silent host, then its close.
    ASSERT_TRUE(listener.readable(2000));
    plat::TcpSocket taken = listener.accept();
    taken.set_io_timeout(2000);
    EXPECT_NO_THROW(taken.receive_message(1024));
    EXPECT_THROW(taken.receive_message(1024), plat::NetError);
  }
}

// The joining player of a new game with fog of war on sees the host's
// units only where its own units spot them, from the start and not only
// after the host's first replayed move: its two fog maps are the ones a
// hand-over computes for that game.
TEST_F(NetworkHost, TheJoinerOfANewShippedGameSeesTheHostOnlyWhereItSpots) {
  for (const char* name : {"Training 1939", "Europe 1939"}) {
    SCOPED_TRACE(name);
    const auto shipped = std::dynamic_pointer_cast<CAMPAIGN>(
        retrieve(s.folder().host() + "/Campaigns/" + name + ".cgn"));
    ASSERT_TRUE(shipped);
    const ref<SAVED_GAME> game = hosts_game(shipped);
    game->options()->set_fog_of_war(true);
    plat::TcpSocket listener = plat::TcpSocket::listen_on(port, 1, "127.0.0.1");
    std::atomic<bool> finished{false};
    std::thread host([&] {
      if (!listener.readable(60000)) return;
      try {
        plat::TcpSocket client = listener.accept();
        client.set_io_timeout(30000);
        client.start_session(true);
        ANSWER_TAKEN taken;
        serve_hosts_game(client, game, taken);
        for (int waited = 0; waited < 60000 && !finished; ++waited) std::this_thread::sleep_for(1ms);
      } catch (const plat::NetError&) {
      }
    });
    join_by_address();
    finished = true;
    host.join();
    ASSERT_TRUE(w().initialized());
    ASSERT_TRUE(w().playing_replay) << "the host moves first";
    const CAMPAIGN& seen = *w().game()->campaign();
    auto handed_over = std::make_shared<GAME>();
    handed_over->make(deep_twin(w().game()->campaign()), deep_twin(w().game()->options()), w().execution_path());
    handed_over->calculate_fog_of_war(true);
    handed_over->calculate_ai_fog_of_war(true);
    EXPECT_TRUE(deep_equal(seen.ai_fog_of_war_map(), handed_over->campaign()->ai_fog_of_war_map()));
    EXPECT_TRUE(deep_equal(seen.fog_of_war_map(), handed_over->campaign()->fog_of_war_map()));
    // The watching side's map hides most of the host's units.
    std::int32_t hidden = 0;
    for (std::int32_t x = 0; x < seen.unit_map()->width(); ++x)
      for (std::int32_t y = 0; y < seen.unit_map()->height(); ++y)
        if (seen.unit_map()->item_at(x, y) &&
            seen.ai_fog_of_war_map()->item_at(x, y) == FOG_OF_WAR_CONSTANTS::fog_hidden)
          ++hidden;
    EXPECT_GT(hidden, 10);
    w().post_command(29);
    ASSERT_TRUE(run_for([&] { return !w().initialized(); }));
  }
}

// Two programs, each in its own copy of the program folder: this process
// hosts and a second one (this test program again, running only the
// joining test below) joins over the loopback address. They chat, each ends
// a turn that the other takes over, and the host quits; the joining side
// then leaves through the failure path to its main menu.
TEST_F(NetworkHost, TwoProcessesHostJoinPlayAndQuit) {
  if (std::getenv("QV7_NETWORK_JOIN_PORT")) GTEST_SKIP() << "the joining process runs the joining test only";
  pid_t child = 0;
  ASSERT_NO_FATAL_FAILURE(child = spawn_joiner("NetworkHost.JoiningProcess", {}));
  const auto child_result = [&](std::chrono::milliseconds limit) { return joiner_result(child, limit); };

  host_and_join(false);
  if (HasFatalFailure()) {
    child_result(1ms);
    return;
  }
  // The joining side's password and synchronization start the host.
  EXPECT_TRUE(run_for([&] { return w().network_started(); }, 20s));
  EXPECT_TRUE(w().game()->options()->verify_allied_pwd("beta"));
  chat("hello");
  EXPECT_EQ(last_chat_line(), "Player:  hello");
  // The host's turn goes over; the joining side's comes back.
  answer_yes = true;
  w().post_command(15);
  EXPECT_TRUE(run_for([&] { return w().playing_replay; }, 10s));
  EXPECT_TRUE(run_for([&] { return !w().playing_replay && w().network_started(); }, 20s));
  EXPECT_TRUE(run_for([&] { return last_chat_line() == "Player:  thanks"; }, 10s));
  EXPECT_TRUE(std::dynamic_pointer_cast<SAVED_GAME>(retrieve(autosave_path())));
  w().post_command(29);
  EXPECT_TRUE(run_for([&] { return !w().initialized(); }));
  EXPECT_EQ(child_result(20s), 0);
}

TEST_F(NetworkHost, JoiningProcess) {
  if (!std::getenv("QV7_NETWORK_JOIN_PORT") || std::getenv("QV7_NETWORK_DIGESTS"))
    GTEST_SKIP() << "run by the two-process test";
  join_by_address();
  if (HasFatalFailure()) return;
  // The joining player plays the other side: the Allies, watching first.
  EXPECT_TRUE(w().game()->options()->axis_ai());
  EXPECT_TRUE(w().playing_replay);
  EXPECT_EQ(settings_line(s, "#IP_3="), "#IP_3= 1");
  ASSERT_TRUE(run_for([&] { return last_chat_line() == "Player:  hello"; }, 20s));
  EXPECT_EQ(w().chat_list()->items().back()->color, plat::Color::rgb(180, 220, 255));
  // The host's turn arrives and is taken over.
  ASSERT_TRUE(run_for([&] { return !w().playing_replay && w().network_started(); }, 20s));
  EXPECT_FALSE(w().game()->campaign()->axis_turn());
  EXPECT_TRUE(std::dynamic_pointer_cast<SAVED_GAME>(retrieve(autosave_path())));
  answer_yes = true;
  w().post_command(15);
  ASSERT_TRUE(run_for([&] { return w().playing_replay; }, 10s));
  chat("thanks");
  // The host quits: its notice, then the failed read brings the main menu.
  boxes.clear();
  ASSERT_TRUE(run_for([&] { return !w().initialized(); }, 20s));
  ASSERT_FALSE(boxes.empty());
  EXPECT_EQ(boxes.back().title, text("#ERROR="));
  EXPECT_TRUE(w().show_main_screen());
}

// A turn that records every kind of action, each followed by a move of the
// same unit where the rules leave it points to move: a placement, an
// attack, an embarkation on a transport, an unload; and a reinforcement,
// an embarkation on an amphibious transport, an operational move and a
// disbanding. The joining program plays every record as it comes and
// holds the same units as the host when the turn's last record has come.
TEST_F(NetworkHost, TwoProcessesPlayEveryRecordedActionOfATurnInOrder) {
  if (std::getenv("QV7_NETWORK_JOIN_PORT")) GTEST_SKIP() << "the joining process runs the joining test only";
  put_campaign(s, "duel.cgn", actions_campaign());
  s.set_setting("#FOG_OF_WAR=", "0");
  const std::string joiner_units = s.folder().host() + "/joiner_units.txt";
  pid_t child = 0;
  ASSERT_NO_FATAL_FAILURE(child = spawn_joiner("NetworkHost.JoiningProcessWatchesEveryAction",
                                               {"QV7_NETWORK_ACTIONS=" + joiner_units}));
  const auto stop_joiner = [&] { joiner_result(child, 1ms); };
  host_and_join(false);
  if (HasFatalFailure()) return stop_joiner();
  // The clock starts on the joining side's synchronization, and the new
  // units dialog offers the corps due: Enter places it.
  bool placing = false;
  on_idle = [&](plat::HeadlessHost& h) {
    if (placing || !w().new_units_dialog()->is_running()) return false;
    placing = true;
    h.key(plat::VK_RETURN);
    return true;
  };
  const bool placement_offered = run_for([&] { return w().placing_new_unit; }, 120s);
  on_idle = nullptr;
  if (!placement_offered) return stop_joiner();
  const ref<CAMPAIGN> campaign = w().game()->campaign();
  const auto unit_at = [&](std::int32_t x, std::int32_t y) { return campaign->unit_map()->item_at(x, y); };
  // Each step runs the loop with the window's boxes answered yes; a step
  // after which the game has ended stops the test.
  const auto step = [&](const std::function<void()>& act) {
    s.host().set_idle_hook([this](plat::HeadlessHost& h) { answer_box(h); });
    act();
    EXPECT_EQ(s.run_script(), -1);
    s.host().set_idle_hook(nullptr);
    ASSERT_TRUE(w().initialized()) << (boxes.empty() ? "" : boxes.back().line);
    ASSERT_TRUE(run_for([&] { return !w().dialog_popped_up(); }));
  };
  const auto click_tile = [&](std::int32_t x, std::int32_t y) {
    step([&] {
      w().center_map_on_map_position(*new_map_position(x, y), true);
      const auto point = w().mouse_map_position(*new_map_position(x, y));
      ASSERT_TRUE(point) << x << "," << y;
      w().on_mouse_move(0, point->x, point->y);
      w().on_left_button_down(0, point->x, point->y);
    });
  };
  // The unit selected, or the one at the position, moves to a free tile
  // of its reach; a click on it there settles the move.
  const auto move_unit = [&](std::int32_t x, std::int32_t y) {
    SCOPED_TRACE("move from " + std::to_string(x) + "," + std::to_string(y));
    const ref<UNIT> unit = unit_at(x, y);
    ASSERT_TRUE(unit);
    if (!w().unit_position_selected || *w().last_unit_position_selected != *new_map_position(x, y)) {
      ASSERT_NO_FATAL_FAILURE(click_tile(x, y));
    }
    ASSERT_TRUE(w().selected_unit_is_moveable) << "points " << unit->action_points();
    ref<MAP_POSITION> to;
    for (const ref<MAP_EDGE>& edge : *w().unit_movement_list)
      if (*edge->node2() != *new_map_position(x, y) && !unit_at(edge->node2()->x(), edge->node2()->y()))
        to = deep_twin(edge->node2());
    ASSERT_TRUE(to);
    ASSERT_NO_FATAL_FAILURE(click_tile(to->x(), to->y()));
    ASSERT_EQ(unit_at(to->x(), to->y()), unit);
    ASSERT_NO_FATAL_FAILURE(click_tile(to->x(), to->y()));
    EXPECT_FALSE(w().unit_moved);
  };
  // A command of the unit pop-up for the unit at the position.
  const auto command = [&](std::int32_t x, std::int32_t y, int id) {
    step([&] {
      w().reset_lists_and_flags();
      w().last_unit_position_selected = new_map_position(x, y);
      w().on_menu_command(id);
    });
  };
  const auto first_of = [](const ref<LINKED_LIST<ref<MAP_POSITION>>>& list) {
    EXPECT_TRUE(list && !list->is_empty());
    return list && !list->is_empty() ? deep_twin(list->first()) : new_map_position(0, 0);
  };

  // The placement, then a move of the placed corps.
  const ref<MAP_POSITION> placed_at = first_of(w().unit_purchase_placement_list);
  ASSERT_NO_FATAL_FAILURE(click_tile(placed_at->x(), placed_at->y()));
  ASSERT_TRUE(unit_at(placed_at->x(), placed_at->y()));
  ASSERT_NO_FATAL_FAILURE(move_unit(placed_at->x(), placed_at->y()));

  // The attack, then the tanks' second move.
  ASSERT_NO_FATAL_FAILURE(click_tile(2, 6));
  ASSERT_NO_FATAL_FAILURE(click_tile(3, 6));
  ASSERT_TRUE(w().selected_unit_on_second_move);
  ASSERT_NO_FATAL_FAILURE(move_unit(2, 6));

  // The embarkation on a transport at the port, then the transport's move.
  ASSERT_NO_FATAL_FAILURE(command(3, 1, 39));
  ASSERT_TRUE(unit_at(4, 1));
  ASSERT_NO_FATAL_FAILURE(move_unit(4, 1));

  // The unload from the transport at sea, then the landed corps' move.
  ASSERT_NO_FATAL_FAILURE(command(5, 6, 41));
  const ref<MAP_POSITION> landed_at = first_of(w().unit_unload_list);
  ASSERT_NO_FATAL_FAILURE(click_tile(landed_at->x(), landed_at->y()));
  ASSERT_TRUE(unit_at(landed_at->x(), landed_at->y()));
  ASSERT_FALSE(unit_at(5, 6));
  ASSERT_NO_FATAL_FAILURE(move_unit(landed_at->x(), landed_at->y()));

  // The reinforcement of the weak corps, to its most.
  int reinforce_step = 0;
  on_idle = [&](plat::HeadlessHost& h) {
    auto& dialog = *w().reinforce_unit_dialog();
    if (!dialog.is_running() || reinforce_step > 1) return false;
    click(h, reinforce_step++ == 0 ? dialog.max_button_rect() : dialog.reinforce_button_rect());
    return true;
  };
  w().reset_lists_and_flags();
  w().last_unit_position_selected = new_map_position(1, 1);
  w().post_command(34);
  const bool reinforced = run_for([&] { return reinforce_step > 1 && !w().reinforce_unit_dialog()->is_running(); });
  on_idle = nullptr;
  ASSERT_TRUE(reinforced);
  ASSERT_GT(unit_at(1, 1)->strength(), 5);

  // The embarkation on an amphibious transport, the operational move and
  // the disbanding, which leave no points to move.
  ASSERT_NO_FATAL_FAILURE(command(3, 4, 40));
  ASSERT_TRUE(unit_at(4, 4));
  ASSERT_NO_FATAL_FAILURE(command(2, 2, 38));
  const ref<MAP_POSITION> operated_to = first_of(w().unit_operate_list);
  ASSERT_NO_FATAL_FAILURE(click_tile(operated_to->x(), operated_to->y()));
  ASSERT_FALSE(unit_at(2, 2));
  ASSERT_NO_FATAL_FAILURE(command(0, 0, 42));
  ASSERT_FALSE(unit_at(0, 0));

  // Prepared paratroops stand down and then move on foot, not as a drop;
  // others prepare.
  ASSERT_NO_FATAL_FAILURE(command(0, 4, 56));
  ASSERT_FALSE(must(std::dynamic_pointer_cast<PARATROOPS>(unit_at(0, 4))).prepared());
  ASSERT_NO_FATAL_FAILURE(move_unit(0, 4));
  ASSERT_NO_FATAL_FAILURE(command(0, 5, 56));
  ASSERT_TRUE(must(std::dynamic_pointer_cast<PARATROOPS>(unit_at(0, 5))).prepared());

  // The last records have gone before the chat line that follows them.
  chat("done");
  const std::string host_units = unit_lines(*campaign);
  EXPECT_TRUE(run_for([&] { return std::filesystem::exists(joiner_units + ".done"); }, 60s));
  EXPECT_EQ(s.folder().read("joiner_units.txt"), host_units);
  EXPECT_TRUE(w().initialized());
  w().post_command(29);
  EXPECT_TRUE(run_for([&] { return !w().initialized(); }));
  EXPECT_EQ(joiner_result(child, 30s), 0);
}

TEST_F(NetworkHost, JoiningProcessWatchesEveryAction) {
  const char* units = std::getenv("QV7_NETWORK_ACTIONS");
  if (!units) GTEST_SKIP() << "run by the two-process test";
  join_by_address();
  if (HasFatalFailure()) return;
  boxes.clear();
  const bool done = run_for([&] { return last_chat_line() == "Player:  done" || !w().initialized(); }, 120s);
  {
    std::ofstream(units) << (w().initialized() ? unit_lines(*w().game()->campaign()) : "");
  }
  std::ofstream(std::string(units) + ".done") << "";
  ASSERT_TRUE(done);
  ASSERT_TRUE(w().initialized()) << (boxes.empty() ? "" : boxes.back().line) << "\n" << error_log();
  EXPECT_TRUE(boxes.empty());
  // The host quits: its notice, then the failed read brings the main menu.
  ASSERT_TRUE(run_for([&] { return !w().initialized(); }, 60s));
}

// The joining program is killed while the host has a move open (its Undo
// still offered); what the host does next commits the move, whose send
// fails: the lost link's box and the main menu follow, never a failure of
// the program that drew on the released game.
struct OPEN_MOVE_END {
  const char* name;
  enum HOW { left_click, right_click, next_unit_command, clock_runs_out } how;
  // The tile clicked; none for the moved unit's own.
  std::optional<std::pair<std::int32_t, std::int32_t>> tile;
};

void PrintTo(const OPEN_MOVE_END& c, std::ostream* out) { *out << c.name; }

class JoinerGoneDuringAnOpenMove : public NetworkHost, public ::testing::WithParamInterface<OPEN_MOVE_END> {
 public:
  // A click of the host's pointer on a tile of the map, in view.
  void click_tile(const MAP_POSITION& p, bool right = false) {
    w().center_map_on_map_position(p, true);
    const auto point = w().mouse_map_position(p);
    ASSERT_TRUE(point);
    w().on_mouse_move(0, point->x, point->y);
    if (right) {
      w().on_right_button_down(0, point->x, point->y);
    } else {
      w().on_left_button_down(0, point->x, point->y);
    }
  }
};

TEST_P(JoinerGoneDuringAnOpenMove, EndsInTheLostLinksBoxAndTheMainMenu) {
  if (std::getenv("QV7_NETWORK_JOIN_PORT")) GTEST_SKIP() << "the joining process runs the joining test only";
  const OPEN_MOVE_END& c = GetParam();
  put_campaign(s, "duel.cgn", actions_campaign());
  const std::string joined = s.folder().host() + "/joined.txt";
  pid_t child = 0;
  ASSERT_NO_FATAL_FAILURE(child = spawn_joiner("NetworkHost.JoiningProcessThatIsKilled",
                                               {"QV7_NETWORK_ACTIONS=" + joined}));
  const auto stop_joiner = [&] { joiner_result(child, 1ms); };
  host_and_join(false);
  if (HasFatalFailure()) return stop_joiner();
  set_turn_time(5);
  // The clock starts on the joining side's synchronization; the new units
  // dialog that follows is closed.
  bool closed = false;
  on_idle = [&](plat::HeadlessHost&) {
    if (closed || !w().new_units_dialog()->is_running()) return false;
    closed = true;
    w().new_units_dialog()->on_menu_command(40002);
    return true;
  };
  const bool started =
      run_for([&] { return closed && w().master_clock() && !w().new_units_dialog()->is_running(); }, 120s);
  on_idle = nullptr;
  if (!started) {
    ADD_FAILURE() << "the joining program's game did not start";
    return stop_joiner();
  }
  // The weak corps at (1, 1) moves one tile; the move stays open.
  const ref<MAP_POSITION> to = new_map_position(1, 2);
  for (const ref<MAP_POSITION>& p : {new_map_position(1, 1), to}) {
    ASSERT_NO_FATAL_FAILURE(click_tile(*p));
    EXPECT_EQ(s.run_script(), -1);
  }
  ASSERT_TRUE(w().unit_moved) << "the move is open";
  ASSERT_TRUE(w().game()->campaign()->unit_map()->item_at(to->x(), to->y()));
  // The joining program, still playing, is killed.
  ASSERT_EQ(joiner_result(child, 1ms), -1) << "the joining program had ended";
  boxes.clear();
  s.host().set_idle_hook([this](plat::HeadlessHost& h) { answer_box(h); });
  if (c.how == OPEN_MOVE_END::clock_runs_out) {
    auto time = std::make_shared<TIME>();
    time->make(0, 0, 2);
    w().set_play_time(time);
  } else if (c.how == OPEN_MOVE_END::next_unit_command) {
    w().post_command(25);
  } else {
    const ref<MAP_POSITION> tile = c.tile ? new_map_position(c.tile->first, c.tile->second) : to;
    ASSERT_NO_FATAL_FAILURE(click_tile(*tile, c.how == OPEN_MOVE_END::right_click));
  }
  EXPECT_EQ(s.run_script(), -1) << error_log();
  s.host().set_idle_hook(nullptr);
  ASSERT_TRUE(run_for([&] { return !w().initialized(); }, 10s));
  EXPECT_EQ(error_log().find("FAILED(draw"), std::string::npos) << error_log();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].title, text("#NETWORK_ERROR_4="));
  EXPECT_EQ(boxes[0].line, "Broken pipe");
  EXPECT_TRUE(w().show_main_screen());
}

INSTANTIATE_TEST_SUITE_P(
    Network, JoinerGoneDuringAnOpenMove,
    ::testing::Values(OPEN_MOVE_END{"a right click on the map", OPEN_MOVE_END::right_click, std::pair{2, 4}},
                      OPEN_MOVE_END{"a click on another unit of the side", OPEN_MOVE_END::left_click, std::pair{2, 2}},
                      OPEN_MOVE_END{"a click on the moved unit", OPEN_MOVE_END::left_click, std::nullopt},
                      OPEN_MOVE_END{"the next unit's command", OPEN_MOVE_END::next_unit_command, std::nullopt},
                      OPEN_MOVE_END{"the turn's clock running out", OPEN_MOVE_END::clock_runs_out, std::nullopt}),
    [](const ::testing::TestParamInfo<OPEN_MOVE_END>& info) {
      std::string name;
      for (const char c : std::string(info.param.name))
        if (std::isalnum(static_cast<unsigned char>(c))) name += c;
      return name;
    });

// The turn's clock runs out while the host's unit pop-up menu is open: the
// menu closes without a choice, and the end of the turn, which shows its
// boxes, runs only after the menu's loop has ended.
TEST_F(NetworkHost, TheClockRunningOutClosesAPopUpMenuBeforeTheTurnEnds) {
  put_campaign(s, "duel.cgn", actions_campaign());
  host_and_join();
  set_turn_time(5);
  // The new units dialog of the turn's start is closed.
  on_idle = [&](plat::HeadlessHost&) {
    if (!w().new_units_dialog()->is_running()) return false;
    w().new_units_dialog()->on_menu_command(40002);
    return true;
  };
  handshake();
  ASSERT_TRUE(run_for([&] { return w().master_clock() && !w().new_units_dialog()->is_running(); }));
  on_idle = nullptr;
  close_game_dialogs = true;
  auto time = std::make_shared<TIME>();
  time->make(0, 0, 2);
  w().set_play_time(time);
  const ref<MAP_POSITION> corps = new_map_position(1, 1);
  w().center_map_on_map_position(*corps, true);
  const auto point = w().mouse_map_position(*corps);
  ASSERT_TRUE(point);
  bool menu_opened = false, ended_under_the_menu = false;
  const auto give_up = std::chrono::steady_clock::now() + 20s;
  s.host().set_idle_hook([&](plat::HeadlessHost& h) {
    menu_opened = menu_opened || h.desktop().tracking();
    if (w().playing_replay && h.desktop().tracking()) ended_under_the_menu = true;
    // Whatever holds the loops, the test ends.
    if (ended_under_the_menu || std::chrono::steady_clock::now() > give_up) h.desktop().post_quit();
    std::this_thread::sleep_for(1ms);
  });
  w().on_mouse_move(0, point->x, point->y);
  w().on_right_button_down(0, point->x, point->y);
  s.host().set_idle_hook(nullptr);
  EXPECT_TRUE(menu_opened);
  EXPECT_FALSE(ended_under_the_menu);
  EXPECT_FALSE(s.host().desktop().quit_requested()) << "the menu did not close";
  ASSERT_TRUE(run_for([&] { return w().playing_replay; }, 10s));
  receive();
  receive();
  EXPECT_TRUE(std::dynamic_pointer_cast<SAVED_GAME>(receive())) << "the turn handed over";
}

// The joining program of the open-move test: it joins and waits, until it
// is killed.
TEST_F(NetworkHost, JoiningProcessThatIsKilled) {
  if (!std::getenv("QV7_NETWORK_JOIN_PORT") || !std::getenv("QV7_NETWORK_ACTIONS"))
    GTEST_SKIP() << "run by the open-move test";
  join_by_address();
  if (HasFatalFailure()) return;
  run_for([] { return false; }, 120s);
}

constexpr int network_turns = 3;

void NetworkHost::play_turns(std::vector<std::size_t>& sent, std::vector<std::size_t>& received,
                             const std::function<void(char, std::size_t)>& tell) {
  const auto last_box = [this] { return boxes.empty() ? std::string() : boxes.back().line; };
  // Under fog of war each side faces its counters by what it sees, so the
  // facing is compared only when there is no fog.
  const auto held_digest = [this] {
    return campaign_digest(w().game()->campaign(), !w().game()->options()->fog_of_war());
  };
  for (int step = 1; step <= 2 * network_turns; ++step) {
    SCOPED_TRACE(step);
    if (!w().playing_replay) {
      w().post_command(15);
      ASSERT_TRUE(run_for([&] { return w().playing_replay || !w().initialized(); }, 120s));
      ASSERT_TRUE(w().initialized()) << last_box();
      sent.push_back(held_digest());
      tell('S', sent.back());
    } else {
      ASSERT_TRUE(run_for([&] { return (!w().playing_replay && w().network_started()) || !w().initialized(); },
                          180s));
      ASSERT_TRUE(w().initialized()) << last_box();
      // The campaign this side's turn starts on, the take-over done.
      received.push_back(held_digest());
      tell('R', received.back());
    }
  }
}

// A shipped campaign between two programs: each side ends three turns and
// takes over three of the other's. After every hand-over the campaign the
// sender holds and the one the receiver's turn starts on are the same
// bytes; without fog of war the counters' facing is the same too.
struct SHIPPED_GAME {
  const char* campaign;
  bool fog_of_war;
};

void PrintTo(const SHIPPED_GAME& game, std::ostream* out) {
  *out << game.campaign << (game.fog_of_war ? "" : " without fog of war");
}

class ShippedNetworkGame : public NetworkHost, public ::testing::WithParamInterface<SHIPPED_GAME> {};

TEST_P(ShippedNetworkGame, ThreeTurnsEachWayKeepBothCampaignsEqual) {
  if (std::getenv("QV7_NETWORK_JOIN_PORT")) GTEST_SKIP() << "the joining process runs the joining test only";
  const std::string campaign = GetParam().campaign;
  // The host's options, which the joining side takes with the game.
  s.set_setting("#FOG_OF_WAR=", GetParam().fog_of_war ? "1" : "0");
  for (const char* other : {"duel.cgn", "Training 1939.cgn", "Europe 1939.cgn"})
    if (campaign + ".cgn" != other) std::filesystem::remove(s.folder().host() + "/Campaigns/" + other);
  const std::string digests = s.folder().host() + "/joiner_digests.txt";
  pid_t child = 0;
  ASSERT_NO_FATAL_FAILURE(child = spawn_joiner("NetworkHost.JoiningProcessPlaysThreeTurns",
                                               {"QV7_NETWORK_DIGESTS=" + digests}));
  host_and_join(false);
  if (HasFatalFailure()) {
    joiner_result(child, 1ms);
    return;
  }
  ASSERT_EQ(w().game()->campaign()->name(), campaign);
  close_game_dialogs = true;
  EXPECT_TRUE(run_for([&] { return w().network_started(); }, 120s));
  std::vector<std::size_t> sent, received;
  play_turns(sent, received, [](char, std::size_t) {});
  w().post_command(29);
  EXPECT_TRUE(run_for([&] { return !w().initialized(); }));
  ASSERT_EQ(joiner_result(child, 60s), 0);
  // The joining side wrote what it took over and what it sent, turn by turn.
  std::ifstream in(digests);
  std::vector<std::size_t> joiner_received, joiner_sent;
  char kind = 0;
  for (std::size_t digest = 0; in >> kind >> digest;) (kind == 'R' ? joiner_received : joiner_sent).push_back(digest);
  EXPECT_EQ(joiner_received, sent);
  EXPECT_EQ(joiner_sent, received);
  EXPECT_EQ(sent.size(), static_cast<std::size_t>(network_turns));
}

INSTANTIATE_TEST_SUITE_P(Network, ShippedNetworkGame,
                         ::testing::Values(SHIPPED_GAME{"Training 1939", false}, SHIPPED_GAME{"Europe 1939", true}),
                         [](const ::testing::TestParamInfo<SHIPPED_GAME>& info) {
                           const std::string name = info.param.campaign;
                           return name.substr(0, name.find(' ')) + (info.param.fog_of_war ? "" : "WithoutFog");
                         });

TEST_F(NetworkHost, JoiningProcessPlaysThreeTurns) {
  const char* digests = std::getenv("QV7_NETWORK_DIGESTS");
  if (!digests) GTEST_SKIP() << "run by the two-process test";
  join_by_address();
  if (HasFatalFailure()) return;
  close_game_dialogs = true;
  std::ofstream out(digests);
  std::vector<std::size_t> sent, received;
  play_turns(sent, received, [&](char kind, std::size_t digest) { out << kind << " " << digest << std::endl; });
  ASSERT_FALSE(HasFatalFailure());
  // The host quits: its notice, then the failed read brings the main menu.
  ASSERT_TRUE(run_for([&] { return !w().initialized(); }, 60s));
}

// A host that sends a game whose campaign name is not one folder name,
// weather zones whose conditions the game cannot name, or a side password
// whose verify would spend more than the game ever gives it: the join
// fails with a message, the dialog stays open for another try, and no path
// is built from the name, no zone is shown and no password is verified.
TEST_F(NetworkHost, AJoinedGameNamedOutsideTheCampaignsFolderIsRefused) {
  struct CASE {
    const char* name;
    std::function<void(GAME_LIST<ref<WEATHER>>&)> spoil_weather;
    const char* allied_password;
    const char* logged;
  };
  const std::vector<CASE> cases{
      {"..", nullptr, nullptr, "no valid name"},
      {"a\\b", nullptr, nullptr, "no valid name"},
      {"/x", nullptr, nullptr, "no valid name"},
      {"", nullptr, nullptr, "no valid name"},
      {nullptr, [](GAME_LIST<ref<WEATHER>>& zones) { zones.first()->set_primary(3); }, nullptr,
       "the ground of weather zone 1 is 3"},
      {nullptr, [](GAME_LIST<ref<WEATHER>>& zones) { zones.last()->set_secondary(-1); }, nullptr,
       "the sea of weather zone"},
      {nullptr, nullptr, "$argon2id$v=19$m=8,t=4294967295,p=1$c2FsdHNhbHRzYWx0$aGFzaGhhc2hoYXNoaGFzaA",
       "the Allied password is not one the game keeps"},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.logged);
    const std::string refusal = join_refused(port, [&](plat::TcpSocket& client) {
      ref<CAMPAIGN> campaign = duel_campaign();
      if (c.name) campaign->set_name(c.name);
      if (c.spoil_weather) {
        // The host's campaign has a sound zone; the zones sent are not.
        auto zone = std::make_shared<WEATHER>();
        zone->make();
        campaign->weather_zone_list()->extend(zone);
      }
      const ref<SAVED_GAME> game = hosts_game(campaign);
      if (c.allied_password) game->options()->set_stored_side_pwd(false, c.allied_password);
      client.send_message(store_bytes(game));
      const ref<GAME_LIST<ref<WEATHER>>> zones = deep_twin(campaign->weather_zone_list());
      if (c.spoil_weather) c.spoil_weather(*zones);
      client.send_message(store_bytes(zones));
      client.send_message(store_bytes(std::make_shared<game::PASSWORD_MESSAGE>(
          game::JOIN_PROOF::asked_text(game::JOIN_PROOF::asked_for(std::nullopt, 15000)))));
    });
    EXPECT_EQ(refusal, text("#NETWORK_ERROR_3="));
    EXPECT_NE(error_log().find(c.logged), std::string::npos) << error_log();
  }
}

// The host's frames pass a relay that changes one of them, the game, the
// weather zones or the challenge: the joining program refuses the join with
// the received-data box and the fault logged.
TEST_F(NetworkHost, AJoinWhoseFrameARelayChangedIsRefused) {
  const std::uint16_t host_port = free_port();
  // The host's frames counted from its session's hello.
  for (const std::size_t changed : {1u, 2u, 3u}) {
    SCOPED_TRACE(changed);
    relay = std::make_unique<RELAY>(port, host_port, false);
    relay->set_script([changed](bool to_host, std::size_t number, std::string frame, plat::TcpSocket& out) {
      if (!to_host && number == changed) frame[frame.size() / 2] ^= 0x20;
      out.send_message(frame);
    });
    ASSERT_TRUE(relay->wait_listening());
    const std::string refusal = join_refused(host_port, [](plat::TcpSocket& client) {
      ref<CAMPAIGN> campaign = duel_campaign();
      campaign->set_name("duel");
      client.send_message(store_bytes(hosts_game(campaign)));
      client.send_message(store_bytes(deep_twin(campaign->weather_zone_list())));
      client.send_message(store_bytes(std::make_shared<game::PASSWORD_MESSAGE>(
          game::JOIN_PROOF::asked_text(game::JOIN_PROOF::asked_for(std::nullopt, 15000)))));
    });
    EXPECT_EQ(refusal, text("#NETWORK_ERROR_3="));
    EXPECT_NE(error_log().find("not the one the other end sent"), std::string::npos) << error_log();
    relay.reset();
  }
}

// The joining program proves its side's password without sending it: a
// host that reads what it answers finds only a verifier and a signature of
// its challenge, which check against the password set, and never the text.
TEST_F(NetworkHost, TheJoiningSideNeverSendsItsPassword) {
  plat::TcpSocket listener = plat::TcpSocket::listen_on(port, 1, "127.0.0.1");
  ANSWER_TAKEN taken;
  std::atomic<bool> joined{false};
  std::thread host = host_taking_the_answer(listener, taken, joined, 0ms);
  join_by_address();
  joined = true;
  host.join();
  const std::string& answer = taken.answer;
  ASSERT_FALSE(answer.empty());
  EXPECT_EQ(answer.find("beta"), std::string::npos) << answer;
  // The Allies had no password: the host takes the verifier of "beta".
  const std::optional<std::string> kept =
      game::JOIN_PROOF::accepted(std::nullopt, answer, taken.challenge, false, taken.binding);
  ASSERT_TRUE(kept);
  auto check = std::make_shared<OPTIONS>();
  check->set_stored_side_pwd(false, *kept);
  EXPECT_TRUE(check->verify_allied_pwd("beta"));
  EXPECT_FALSE(check->verify_allied_pwd("evil"));
  // Both programs hold the same verifier.
  EXPECT_EQ(w().game()->options()->allied_pwd(), kept);
  ASSERT_TRUE(run_for([&] { return !w().initialized(); }, 10s));
}

// The joining player mistypes: only the host can tell, and its verdict
// comes back to his prompt, which says so, empties the field and takes
// nothing during the wait the host told (an OK then sends nothing); after
// it the prompt takes another password within the host's time to type,
// and the right one gets him in, holding both sides' passwords as the
// host does.
TEST_F(NetworkHost, AJoinerWhoMistypesIsToldAndGetsInWithTheRightPassword) {
  own_hosts_allied_password = "beta";
  ANSWER_TAKEN taken;
  std::vector<std::string> notes;
  enum { first, waiting, again, sent } step = first;
  const auto starts = [](const std::string& note, const std::string& words) { return note.rfind(words, 0) == 0; };
  join_to_the_prompt(
      taken,
      [&](plat::HeadlessHost& h) {
        const auto dialog = w().password_dialog();
        const std::string& note = dialog->note();
        if (notes.empty() || notes.back() != note) notes.push_back(note);
        if (dialog->checking()) return;
        if (step == first) {
          step = waiting;
          h.type("evil");
          h.key(plat::VK_RETURN);
        } else if (step == waiting && starts(note, text("#NETWORK_TEXT_24="))) {
          step = again;
          s.screenshot("joiner_told_a_wrong_password");
          EXPECT_EQ(dialog->password(), "_") << "the wrong password stayed in the field";
          h.type("beta");
          h.key(plat::VK_RETURN);
        } else if (step == again && starts(note, text("#NETWORK_TEXT_25="))) {
          step = sent;
          EXPECT_EQ(dialog->password(), "beta_") << "the field lost what was typed during the wait";
          h.key(plat::VK_RETURN);
        }
      },
      [&](plat::HeadlessHost&) { w().network_client_dialog()->on_menu_command(40002); });
  EXPECT_EQ(step, sent);
  EXPECT_EQ(taken.answers, 2u) << "an OK during the wait sent the password";
  ASSERT_TRUE(w().initialized());
  // Checking, wrong with the host's wait of 2 s counted down, then the
  // time to type another, and checking again.
  std::vector<std::string> kinds;
  for (const std::string& note : notes) {
    for (const char* key : {"#NETWORK_TEXT_20=", "#NETWORK_TEXT_24=", "#NETWORK_TEXT_25=", "#NETWORK_TEXT_26="})
      if (starts(note, text(key)) && (kinds.empty() || kinds.back() != key)) kinds.push_back(key);
  }
  EXPECT_EQ(kinds, (std::vector<std::string>{"#NETWORK_TEXT_20=", "#NETWORK_TEXT_26=", "#NETWORK_TEXT_24=",
                                             "#NETWORK_TEXT_25=", "#NETWORK_TEXT_26="}));
  EXPECT_NE(std::find(notes.begin(), notes.end(), text("#NETWORK_TEXT_24=") + " 0:02"), notes.end());
  // Both programs hold both sides' stored forms as the host keeps them.
  EXPECT_EQ(w().game()->options()->axis_pwd(), taken.axis_pwd);
  EXPECT_TRUE(w().game()->options()->verify_allied_pwd("beta"));
  EXPECT_TRUE(w().game()->options()->verify_axis_pwd("alpha"));
  w().post_command(29);
  ASSERT_TRUE(run_for([&] { return !w().initialized(); }, 10s));
}

// A side without a password is asked nothing: the joining program sends
// its empty answer without a prompt, and the host's verdict lets it in.
TEST_F(NetworkHost, AJoinerOfASideWithoutAPasswordIsAskedNothingAndGetsIn) {
  own_hosts_allied_password = "";
  ANSWER_TAKEN taken;
  join_to_the_prompt(
      taken, [](plat::HeadlessHost&) { ADD_FAILURE() << "a prompt for a side without a password"; },
      [&](plat::HeadlessHost&) { w().network_client_dialog()->on_menu_command(40002); });
  EXPECT_EQ(taken.answers, 1u);
  EXPECT_EQ(taken.answer, "");
  ASSERT_TRUE(w().initialized());
  EXPECT_EQ(w().game()->options()->allied_pwd(), std::string());
  EXPECT_EQ(w().game()->options()->axis_pwd(), taken.axis_pwd);
  w().post_command(29);
  ASSERT_TRUE(run_for([&] { return !w().initialized(); }, 10s));
}

// The real host and a joining side that mistypes on its connection: the
// host tells it so with the wait its address has earned and counts the
// wrong password; the right one, sent at once, is checked when the wait is
// over and gets it in, told both sides' stored forms.
TEST_F(NetworkHost, TheHostTellsAJoinerWhoMistypesCountsItAndTakesTheRightPassword) {
  std::chrono::steady_clock::time_point wrong_at, right_at;
  const FIRST_MESSAGES mistyping = [&](NetworkHost& t) {
    return std::vector<ref<ANY>>{std::make_shared<game::PASSWORD_MESSAGE>(t.answer_for("evil")),
                                 std::make_shared<game::PASSWORD_MESSAGE>(t.answer_for("beta")),
                                 std::make_shared<game::SYNCHRONIZATION_MESSAGE>()};
  };
  host_and_join(true, "beta", {}, mistyping);
  ASSERT_FALSE(HasFatalFailure());
  handshake();
  ASSERT_EQ(verdicts.size(), 2u);
  EXPECT_FALSE(verdicts[0].right);
  EXPECT_EQ(verdicts[0].wait_ms, 1000);
  EXPECT_TRUE(verdicts[1].right);
  const OPTIONS& options = *w().game()->options();
  EXPECT_EQ(verdicts[1].axis_pwd, options.axis_pwd());
  EXPECT_EQ(verdicts[1].allied_pwd, options.allied_pwd());
  EXPECT_TRUE(options.verify_allied_pwd("beta"));
  EXPECT_EQ(w().network_server_dialog()->wrong_answers_text(), text("#NETWORK_WRONG_PASSWORDS=") + " 1");
  EXPECT_NE(error_log().find("FAILED(wrong password):  The other player did not prove its side's password"),
            std::string::npos)
      << error_log();
  w().post_command(29);
  ASSERT_TRUE(run_for([&] { return !w().initialized(); }));
}

// A stranger who proves nothing reads the whole game, what the host asks
// and the verdict on a wrong answer, and finds nothing in them from which
// a side's password could be tested offline: no verifier, none of its
// public key (as text or as bytes), and, for a game saved with older
// hashes, no hash.
TEST_F(NetworkHost, AStrangerWhoProvesNothingReceivesNothingThatTestsAPassword) {
  char older_axis[crypto_pwhash_STRBYTES], older_allied[crypto_pwhash_STRBYTES];
  for (auto [hash, password] : {std::pair{older_axis, "alpha"}, std::pair{older_allied, "beta"}})
    ASSERT_EQ(crypto_pwhash_str(hash, password, std::strlen(password), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                                crypto_pwhash_MEMLIMIT_INTERACTIVE),
              0);
  for (const bool older : {false, true}) {
    SCOPED_TRACE(older ? "older hashes" : "verifiers");
    std::vector<std::string> secrets;
    std::string received;
    std::thread stranger;
    std::atomic<bool> done{false};
    std::vector<std::function<bool()>> steps = steps_to_hosting();
    steps.push_back([&] {
      const auto& dialog = *w().network_server_dialog();
      if (!dialog.is_running() || !dialog.server_in_socket()) return false;
      OPTIONS& options = *w().game()->options();
      if (older) {
        options.set_stored_side_pwd(true, std::string(older_axis));
        options.set_stored_side_pwd(false, std::string(older_allied));
      } else {
        options.set_allied_pwd("beta");
      }
      for (const std::optional<std::string>& stored : {options.axis_pwd(), options.allied_pwd()}) {
        const std::string tail = stored->substr(stored->rfind('$') + 1);
        secrets.push_back(*stored);
        secrets.push_back(tail);
        // The same as bytes, in either alphabet of base64.
        for (const int variant : {sodium_base64_VARIANT_URLSAFE_NO_PADDING, sodium_base64_VARIANT_ORIGINAL_NO_PADDING}) {
          std::string bytes(64, '\0');
          std::size_t size = 0;
          if (sodium_base642bin(reinterpret_cast<unsigned char*>(bytes.data()), bytes.size(), tail.data(), tail.size(),
                                nullptr, &size, nullptr, variant) == 0)
            secrets.push_back(bytes.substr(0, size));
        }
      }
      stranger = std::thread([&] {
        try {
          plat::TcpSocket socket = connect_from("127.0.0.2", port);
          socket.set_io_timeout(10000);
          socket.start_session(false);
          // The game, the weather zones and what the host asks; then the
          // verdict on a wrong answer.
          for (int i = 0; i < 3; ++i) received += socket.receive_message(game::max_network_frame);
          socket.send_message(store_bytes(std::make_shared<game::PASSWORD_MESSAGE>("evil")));
          received += socket.receive_message(game::max_network_frame);
        } catch (const std::exception& e) {
          ADD_FAILURE() << e.what();
        }
        done = true;
      });
      return true;
    });
    steps.push_back([&] {
      if (!done) return false;
      w().network_server_dialog()->on_menu_command(40002);
      return true;
    });
    EXPECT_EQ(run_from_the_main_menu(steps, 90s), steps.size());
    if (stranger.joinable()) stranger.join();
    ASSERT_GT(received.size(), 1000u);
    for (const std::string& secret : secrets) {
      ASSERT_GE(secret.size(), 16u);
      EXPECT_EQ(received.find(secret), std::string::npos) << "a stranger was sent " << secret;
    }
  }
}

// A stranger from the address who reads the game and what the host asks,
// and answers it with a password of his own ("evil"): a first password for
// the side that has none (first), else a wrong one. He reads `verdicts` of
// the host's words, answering again at once after each, and closes the
// connection right after his last answer, whose verdict never reaches him
// (after three wrong answers his address waits 4 s, and the host holds the
// last one meanwhile).
void answers_and_goes(const std::string& from, std::uint16_t port, bool first, int verdicts = 0) {
  try {
    plat::TcpSocket socket = connect_from(from, port);
    socket.set_io_timeout(10000);
    socket.start_session(false);
    for (int i = 0; i < 2; ++i) socket.receive_message(game::max_network_frame);
    const auto challenge = std::dynamic_pointer_cast<game::PASSWORD_MESSAGE>(
        retrieve_bytes(socket.receive_message(game::max_network_frame)));
    ASSERT_TRUE(challenge);
    const auto asked = game::JOIN_PROOF::asked_of(challenge->text());
    ASSERT_TRUE(asked);
    if (first) {
      ASSERT_FALSE(asked->salt_part) << from << " was asked for a password already set";
    } else {
      ASSERT_TRUE(asked->salt_part) << from << " was asked for a first password";
    }
    const std::string answer = game::JOIN_PROOF::proof(*asked, false, "evil", socket.session_binding()).answer;
    for (int read = 0;; ++read) {
      socket.send_message(store_bytes(std::make_shared<game::PASSWORD_MESSAGE>(answer)));
      if (read == verdicts) break;
      socket.receive_message(game::max_network_frame);
    }
    socket.close();
  } catch (const std::exception& e) {
    ADD_FAILURE() << from << ": " << e.what();
  }
}

std::size_t count_of(const std::string& text, const std::string& part) {
  std::size_t count = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++count;
  return count;
}

struct GONE_STRANGERS {
  const char* name;
  std::size_t strangers;
  bool while_the_joiner_types;
};

void PrintTo(const GONE_STRANGERS& c, std::ostream* out) { *out << c.name; }

class FirstPasswordsOfConnectionsThatGo : public NetworkHost, public ::testing::WithParamInterface<GONE_STRANGERS> {};

// Strangers, each from an address of his own, set a first password for the
// Allies, who have none, and go before the hand-over: before the joiner
// comes, or while he is pending and types his own. Each is let go, and the
// side stays as it was: the joiner chooses his own password and gets in,
// told the verifier he made, which the host then holds.
TEST_P(FirstPasswordsOfConnectionsThatGo, LeaveTheSideAsItWasForTheJoiner) {
  const GONE_STRANGERS& c = GetParam();
  std::size_t logged = 0;
  const auto strangers_come_and_go = [&] {
    for (std::size_t i = 0; i < c.strangers; ++i)
      answers_and_goes("127.0.0." + std::to_string(2 + i), port, true);
  };
  const auto all_let_go = [&] { return count_of(error_log(), "connection let go") >= logged + c.strangers; };
  std::thread strangers;
  std::string made;
  const FIRST_MESSAGES joiner = [&](NetworkHost& t) {
    if (c.while_the_joiner_types) {
      strangers_come_and_go();
      const auto end = std::chrono::steady_clock::now() + 10s;
      while (!all_let_go() && std::chrono::steady_clock::now() < end) std::this_thread::sleep_for(10ms);
    }
    const std::string answer = t.answer_for("beta");
    made = answer.substr(0, answer.find(' '));
    return std::vector<ref<ANY>>{std::make_shared<game::PASSWORD_MESSAGE>(answer),
                                 std::make_shared<game::SYNCHRONIZATION_MESSAGE>()};
  };
  std::vector<std::function<bool()>> before{[&] {
    const auto& dialog = *w().network_server_dialog();
    if (!dialog.is_running() || !dialog.server_in_socket()) return false;
    EXPECT_FALSE(w().game()->options()->allied_pwd());
    logged = count_of(error_log(), "connection let go");
    if (!c.while_the_joiner_types) strangers = std::thread(strangers_come_and_go);
    return true;
  }};
  if (!c.while_the_joiner_types)
    before.push_back([&] { return all_let_go() && w().network_server_dialog()->pending_connections() == 0; });
  host_and_join(true, nullptr, before, joiner);
  if (strangers.joinable()) strangers.join();
  ASSERT_FALSE(HasFatalFailure());
  handshake();
  EXPECT_TRUE(all_let_go()) << error_log();
  ASSERT_EQ(verdicts.size(), 1u);
  EXPECT_TRUE(verdicts[0].right);
  const OPTIONS& options = *w().game()->options();
  ASSERT_TRUE(PASSWORD_KEY::is_verifier(made)) << made;
  EXPECT_EQ(verdicts[0].allied_pwd, made) << "the joiner was not told the verifier he made";
  EXPECT_EQ(options.allied_pwd(), made);
  EXPECT_EQ(verdicts[0].axis_pwd, options.axis_pwd());
  EXPECT_TRUE(options.verify_allied_pwd("beta"));
  EXPECT_FALSE(options.verify_allied_pwd("evil"));
  w().post_command(29);
  ASSERT_TRUE(run_for([&] { return !w().initialized(); }));
}

INSTANTIATE_TEST_SUITE_P(Network, FirstPasswordsOfConnectionsThatGo,
                         ::testing::Values(GONE_STRANGERS{"one stranger before the joiner", 1, false},
                                           GONE_STRANGERS{"three strangers while the joiner types", 3, true}),
                         [](const auto& info) { return info.param.strangers == 1 ? "OneBefore" : "ThreeWhileTyping"; });

// A stranger from the address who opens the session and closes at once,
// while the host sends it the game.
void opens_the_session_and_goes(const std::string& from, std::uint16_t port) {
  try {
    plat::TcpSocket socket = connect_from(from, port);
    socket.set_io_timeout(10000);
    socket.start_session(false);
    socket.close();
  } catch (const std::exception& e) {
    ADD_FAILURE() << from << ": " << e.what();
  }
}

struct STEP_LEFT {
  const char* name;
  // The Allies have a password: a stranger's answer is checked.
  bool password;
  // The host's words the stranger reads before his last answer; none when
  // he closes once his session opens.
  std::optional<int> verdicts;
};

void PrintTo(const STEP_LEFT& c, std::ostream* out) { *out << c.name; }

class AStrangerWhoCloses : public NetworkHost, public ::testing::WithParamInterface<STEP_LEFT> {};

// A stranger who closes his connection right after a step of the join is
// let go as soon as he goes, whatever the host's next step with him (the
// game still being sent, a verdict that cannot reach him, an answer held
// while his address waits), not when the read limit of 20 s runs out; the
// place he held is free, and the joining player gets in.
TEST_P(AStrangerWhoCloses, IsLetGoAtOnceAndTheJoinerGetsIn) {
  const STEP_LEFT& c = GetParam();
  s.set_setting("#NETWORK_TIMEOUT=", "20000");
  std::size_t log_before = 0;
  std::atomic<bool> closed{false};
  std::chrono::steady_clock::time_point closed_at, let_go_at;
  std::thread stranger;
  const std::vector<std::function<bool()>> before{
      [&] {
        const auto& dialog = *w().network_server_dialog();
        if (!dialog.is_running() || !dialog.server_in_socket()) return false;
        if (c.password) w().game()->options()->set_allied_pwd("beta");
        log_before = error_log().size();
        stranger = std::thread([&] {
          if (c.verdicts) {
            answers_and_goes("127.0.0.2", port, !c.password, *c.verdicts);
          } else {
            opens_the_session_and_goes("127.0.0.2", port);
          }
          closed_at = std::chrono::steady_clock::now();
          closed = true;
        });
        return true;
      },
      [&] {
        if (!closed || error_log().find("connection let go", log_before) == std::string::npos ||
            w().network_server_dialog()->pending_connections() != 0)
          return false;
        let_go_at = std::chrono::steady_clock::now();
        return true;
      },
  };
  host_and_join(true, nullptr, before);
  if (stranger.joinable()) stranger.join();
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_LT(let_go_at - closed_at, 2s);
  const std::string logged = error_log().substr(log_before);
  EXPECT_NE(logged.find("(connection let go):  Connection reset by peer"), std::string::npos) << logged;
  handshake();
  ASSERT_EQ(verdicts.size(), 1u);
  EXPECT_TRUE(verdicts[0].right);
  EXPECT_TRUE(w().game()->options()->verify_allied_pwd("beta"));
  w().post_command(29);
  ASSERT_TRUE(run_for([&] { return !w().initialized(); }));
}

INSTANTIATE_TEST_SUITE_P(
    Network, AStrangerWhoCloses,
    ::testing::Values(STEP_LEFT{"AfterHisSessionOpens", false, std::nullopt},
                      STEP_LEFT{"AfterAFirstPassword", false, 0}, STEP_LEFT{"AfterAWrongAnswer", true, 0},
                      STEP_LEFT{"AfterAnAnswerHeldWhileHisAddressWaits", true, 3}),
    [](const auto& info) { return std::string(info.param.name); });

// The joining player's way to his password prompt, against a test's own
// host that takes the answer: Join, Connect, and then `at_prompt` at each
// idle moment while the prompt is shown, `at_client` at each later one
// while the client dialog is shown again. Boxes over the main window are
// answered and noted.
void NetworkHost::join_to_the_prompt(ANSWER_TAKEN& taken, const std::function<void(plat::HeadlessHost&)>& at_prompt,
                                     const std::function<void(plat::HeadlessHost&)>& at_client) {
  plat::TcpSocket listener = plat::TcpSocket::listen_on(port, 1, "127.0.0.1");
  std::atomic<bool> joined{false};
  std::thread host = host_taking_the_answer(listener, taken, joined, 0ms, own_hosts_allied_password);
  const bool prompted = join_driven(at_prompt, at_client);
  joined = true;
  host.join();
  EXPECT_EQ(prompted, own_hosts_allied_password == nullptr || *own_hosts_allied_password != '\0');
}

bool NetworkHost::join_driven(const std::function<void(plat::HeadlessHost&)>& at_prompt,
                              const std::function<void(plat::HeadlessHost&)>& at_client,
                              const std::function<void(plat::HeadlessHost&)>& while_joining,
                              std::chrono::seconds limit) {
  s.set_setting("#IP_0=", "127");
  s.set_setting("#IP_1=", "0");
  s.set_setting("#IP_2=", "0");
  s.set_setting("#IP_3=", "1");
  bool chose_join = false, connected = false, prompted = false;
  const auto give_up = std::chrono::steady_clock::now() + limit;
  s.host().set_idle_hook([&](plat::HeadlessHost& h) {
    if (answer_box(h)) return;
    const auto client = w().network_client_dialog();
    if (std::chrono::steady_clock::now() > give_up) {
      // A prompt or a join that never ends is left.
      if (w().password_dialog()->is_running()) w().password_dialog()->on_menu_command(40002);
      if (client->is_running()) client->on_menu_command(40002);
    } else if (!chose_join && w().multiplayer_dialog()->is_running()) {
      chose_join = true;
      click(h, w().multiplayer_dialog()->button_rectangle_array()->item(3));
    } else if (client->is_running() && client->information_message_dialog()->is_running()) {
      const auto box = client->information_message_dialog();
      client_boxes.push_back({box->title(), box->message_3()});
      client_box_times.push_back(std::chrono::steady_clock::now());
      h.key(plat::VK_RETURN);
    } else if (client->is_running() && !connected) {
      connected = true;
      h.key(plat::VK_RETURN);
    } else if (client->is_running() && prompted) {
      at_client(h);
    } else if (client->is_running() && while_joining) {
      while_joining(h);
    } else if (w().password_dialog()->is_running()) {
      prompted = true;
      at_prompt(h);
    }
  });
  w().post_command(9);
  try {
    s.run_script();
  } catch (const game::STRATEGY_GAME_WINDOW::PROGRAM_EXIT&) {
  }
  s.host().set_idle_hook(nullptr);
  return prompted;
}

// The joining player lets his time to type the password pass: his prompt
// counts down the host's time second by second (12 s, where ten of his own
// read limits would give 15), then his own
// program tells him that the host no longer waits and that he may connect
// again, and the client dialog is back; no game is left behind and nothing
// was sent, the connection closed.
TEST_F(NetworkHost, AJoinerWhoseTimeToTypeRunsOutIsToldAndIsBackAtTheClientDialog) {
  ANSWER_TAKEN taken;
  std::vector<std::string> notes;
  std::string box_line_1;
  bool back = false;
  join_to_the_prompt(
      taken,
      [&](plat::HeadlessHost&) {
        const std::string& note = w().password_dialog()->note();
        if (notes.empty() || notes.back() != note) notes.push_back(note);
      },
      [&](plat::HeadlessHost&) {
        back = true;
        box_line_1 = w().information_message_main_dialog()->message_1();
        w().network_client_dialog()->on_menu_command(40002);
      });
  std::vector<std::string> counted;
  for (int second = hosts_time_to_type_ms / 1000; second >= 1; --second)
    counted.push_back(text("#NETWORK_TEXT_20=") + " 0:" + std::to_string(100 + second).substr(1));
  EXPECT_EQ(notes, counted);
  EXPECT_TRUE(w().password_dialog()->time_over());
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].title, text("#NETWORK_TEXT_21="));
  EXPECT_EQ(box_line_1, text("#NETWORK_TEXT_22="));
  EXPECT_EQ(boxes[0].line, text("#NETWORK_TEXT_23="));
  EXPECT_TRUE(back) << "the client dialog did not come back";
  EXPECT_TRUE(taken.answer.empty());
  EXPECT_FALSE(w().initialized());
  EXPECT_FALSE(w().client_socket());
  EXPECT_TRUE(w().show_main_screen());
}

// The joining player's prompt ended without its OK, by `end` after a
// password typed: nothing is sent to the host, the connection just closes,
// and no game is left.
void NetworkHost::prompt_ended_sends_nothing(const std::function<void(plat::HeadlessHost&)>& end) {
  ANSWER_TAKEN taken;
  bool ended = false;
  join_to_the_prompt(
      taken,
      [&](plat::HeadlessHost& h) {
        if (ended) return;
        ended = true;
        h.type("beta");
        end(h);
      },
      [&](plat::HeadlessHost&) { w().network_client_dialog()->on_menu_command(40002); });
  EXPECT_TRUE(ended);
  EXPECT_FALSE(taken.challenge.empty());
  EXPECT_TRUE(taken.answer.empty()) << "the ending prompt proved a password";
  EXPECT_TRUE(boxes.empty());
  EXPECT_FALSE(w().initialized());
  EXPECT_FALSE(w().client_socket());
}

// The system asks the joining program to end (SIGTERM, a logout) at his prompt.
TEST_F(NetworkHost, AJoinerEndedAtHisPromptSendsNothing) {
  prompt_ended_sends_nothing([](plat::HeadlessHost& h) { h.close_program(); });
}

// The joining player closes his program's window at his prompt.
TEST_F(NetworkHost, AJoinerClosingHisWindowAtHisPromptSendsNothing) {
  prompt_ended_sends_nothing([](plat::HeadlessHost& h) { h.close_window(); });
}

// The joining player leaves his prompt by Escape: the main menu is back.
TEST_F(NetworkHost, AJoinerLeavingHisPromptByEscapeSendsNothing) {
  prompt_ended_sends_nothing([](plat::HeadlessHost& h) { h.key(plat::VK_ESCAPE); });
  EXPECT_TRUE(s.window_exists());
  EXPECT_TRUE(w().show_main_screen());
}

// Connect pressed again while the host is slow to open the session (the
// join helper presses it every 200 ms) keeps the connection already taken.
// The joining side's limit for the host's hello and game lies far beyond
// the host's second, so that a busy machine cannot run the join out of it.
TEST_F(NetworkHost, ConnectPressedAgainWhileTheHostIsSlowKeepsTheJoin) {
  s.set_setting("#NETWORK_TIMEOUT=", "20000");
  plat::TcpSocket listener = plat::TcpSocket::listen_on(port, 1, "127.0.0.1");
  ANSWER_TAKEN taken;
  std::atomic<bool> joined{false};
  std::thread host = host_taking_the_answer(listener, taken, joined, 1s);
  join_by_address();
  joined = true;
  host.join();
  EXPECT_FALSE(taken.answer.empty());
  ASSERT_TRUE(run_for([&] { return !w().initialized(); }, 10s));
}

// The host goes while the joining player types the side's password: his
// prompt finds the closed connection, at the latest when his password
// would go, and the failed read's box, then the main menu, end the join.
TEST_F(NetworkHost, AHostGoneBeforeTheProofEndsTheJoinWithTheLostLinksBox) {
  plat::TcpSocket listener = plat::TcpSocket::listen_on(port, 1, "127.0.0.1");
  std::thread host([&] {
    if (!listener.readable(20000)) return;
    try {
      plat::TcpSocket client = listener.accept();
      client.set_io_timeout(20000);
      client.start_session(true);
      ref<CAMPAIGN> campaign = duel_campaign();
      campaign->set_name("duel");
      send_hosts_game(client, hosts_game(campaign));
    } catch (const plat::NetError&) {
    }
  });
  join_by_address(false);
  host.join();
  EXPECT_FALSE(w().initialized());
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].title, text("#ERROR="));
  EXPECT_EQ(boxes[0].line, "Connection reset by peer");
  EXPECT_TRUE(w().show_main_screen());
}

// The host goes while the joining player sits at his prompt: the prompt,
// which watches the connection as it counts, tells him within a second
// with the failed read's box, and the join ends at the main menu.
TEST_F(NetworkHost, AJoinerWhoseHostGoesWhileHeSitsAtHisPromptIsToldAtOnce) {
  plat::TcpSocket listener = plat::TcpSocket::listen_on(port, 1, "127.0.0.1");
  std::atomic<bool> close_now{false}, closed{false};
  std::thread host = scripted_host(listener, PASSWORD_KEY::new_verifier("beta"),
                                   [&](plat::TcpSocket& client, const game::JOIN_PROOF::ASKED&, OPTIONS&) {
                                     for (int waited = 0; waited < 20000 && !close_now; ++waited)
                                       std::this_thread::sleep_for(1ms);
                                     client.close();
                                     closed = true;
                                   });
  std::optional<std::uint64_t> closed_at;
  std::uint64_t last_at = 0;
  std::chrono::steady_clock::time_point closed_real, last_real;
  join_driven(
      [&](plat::HeadlessHost&) {
        if (!closed_at) {
          // The host goes once the prompt is up; the prompt's clock waits.
          close_now = true;
          for (int waited = 0; waited < 5000 && !closed; ++waited) std::this_thread::sleep_for(1ms);
          closed_at = plat::tick_count();
          closed_real = std::chrono::steady_clock::now();
        }
        last_at = plat::tick_count();
        last_real = std::chrono::steady_clock::now();
        std::this_thread::sleep_for(1ms);
      },
      [&](plat::HeadlessHost&) { w().network_client_dialog()->on_menu_command(40002); });
  close_now = true;
  host.join();
  ASSERT_TRUE(closed_at);
  EXPECT_LE(last_at - *closed_at, 1000u) << "the prompt counted on after the host had gone";
  EXPECT_LT(last_real - closed_real, 2s);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].title, text("#ERROR="));
  EXPECT_EQ(boxes[0].line, "Connection reset by peer");
  EXPECT_FALSE(w().initialized());
  EXPECT_FALSE(w().client_socket());
  EXPECT_TRUE(w().show_main_screen());
}

// A host that answers "right" with a stored form of the joining side other
// than the one his answer proved would rewrite the joining player's own
// password (a verifier of its own, none, or the older hash his answer
// replaced): the joining program refuses that verdict as data it cannot
// read and writes it nowhere: no game starts and no autosave holds it.
TEST_F(NetworkHost, AVerdictThatWouldChangeTheJoinersOwnPasswordIsRefusedAndWrittenNowhere) {
  char older[crypto_pwhash_STRBYTES];
  ASSERT_EQ(crypto_pwhash_str(older, "beta", 4, crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE),
            0);
  const std::string evil = PASSWORD_KEY::new_verifier("evil");
  struct CASE {
    const char* name;
    std::optional<std::string> allied;
    std::optional<std::string> told;
  };
  const std::vector<CASE> cases{
      {"a first password, told another verifier", std::nullopt, evil},
      {"a first password, told none", std::nullopt, std::string()},
      {"a verifier, told another", PASSWORD_KEY::new_verifier("beta"), evil},
      {"an older hash, told it stays", std::string(older), std::string(older)},
      {"no password, told a verifier", std::string(), evil},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.name);
    boxes.clear();
    client_boxes.clear();
    plat::TcpSocket listener = plat::TcpSocket::listen_on(port, 1, "127.0.0.1");
    const HOST_SCRIPT forged = [&](plat::TcpSocket& client, const game::JOIN_PROOF::ASKED&, OPTIONS& options) {
      answer_taken(client);
      send_verdict(client, {true, options.axis_pwd(), c.told, 0});
      // Held until the joining side closes.
      client.readable(10000);
    };
    std::thread host = scripted_host(listener, c.allied, forged);
    bool typed = false;
    const auto cancel = [&](plat::HeadlessHost&) { w().network_client_dialog()->on_menu_command(40002); };
    join_driven(
        [&](plat::HeadlessHost& h) {
          if (typed) return;
          typed = true;
          h.type("beta");
          h.key(plat::VK_RETURN);
        },
        cancel,
        [&](plat::HeadlessHost& h) {
          if (!client_boxes.empty()) cancel(h);
        });
    host.join();
    // A side without a password has its verdict taken by the client dialog.
    const std::vector<BOX>& told = c.allied && c.allied->empty() ? client_boxes : boxes;
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].title, text("#ERROR="));
    EXPECT_EQ(told[0].line, text("#NETWORK_ERROR_3="));
    EXPECT_NE(error_log().find("another password of the joining side"), std::string::npos) << error_log();
    EXPECT_FALSE(w().initialized());
    EXPECT_FALSE(std::filesystem::exists(autosave_path()));
  }
}

// A wrong password whose wait outlasts the time left to type: the prompt
// says that the time runs out first and counts the time left, not the
// wait; then the time is up.
TEST_F(NetworkHost, AWaitThatOutlastsTheTimeToTypeIsToldAsTheTimeRunningOutFirst) {
  plat::TcpSocket listener = plat::TcpSocket::listen_on(port, 1, "127.0.0.1");
  std::thread host = scripted_host(
      listener, PASSWORD_KEY::new_verifier("beta"),
      [&](plat::TcpSocket& client, const game::JOIN_PROOF::ASKED&, OPTIONS&) {
        answer_taken(client);
        send_verdict(client, {false, std::nullopt, std::nullopt, game::JOIN_PROOF::longest_wait_ms});
        client.readable(20000);
      },
      30000);
  std::vector<std::string> notes;
  bool typed = false, shot = false;
  join_driven(
      [&](plat::HeadlessHost& h) {
        const auto dialog = w().password_dialog();
        const std::string& note = dialog->note();
        if (notes.empty() || notes.back() != note) notes.push_back(note);
        if (!typed) {
          typed = true;
          h.type("evil");
          h.key(plat::VK_RETURN);
        } else if (dialog->checking()) {
          // The host's verdict comes on the real clock.
          std::this_thread::sleep_for(1ms);
        } else if (!shot && starts(note, text("#NETWORK_TEXT_27="))) {
          shot = true;
          s.screenshot("joiner_told_the_time_runs_out_first");
        }
      },
      [&](plat::HeadlessHost&) { w().network_client_dialog()->on_menu_command(40002); });
  host.join();
  EXPECT_TRUE(shot) << ::testing::PrintToString(notes);
  for (const std::string& note : notes) EXPECT_FALSE(starts(note, text("#NETWORK_TEXT_24="))) << note;
  EXPECT_NE(std::find(notes.begin(), notes.end(), text("#NETWORK_TEXT_27=") + " 0:05"), notes.end())
      << ::testing::PrintToString(notes);
  EXPECT_TRUE(w().password_dialog()->time_over());
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].title, text("#NETWORK_TEXT_21="));
}

// Ends a relay whose script a test's atomics steer before they go.
struct RELAY_STOP {
  std::atomic<bool>& stop;
  std::unique_ptr<RELAY>& relay;
  ~RELAY_STOP() {
    stop = true;
    relay.reset();
  }
};

// A side without a password is asked nothing, and its verdict is awaited
// in the client dialog: while the host trickles it, a byte every 200 ms,
// the dialog counts the time left for it and takes the player's Cancel,
// which ends the join at once.
TEST_F(NetworkHost, ASideWithoutAPasswordAwaitsItsVerdictInADialogThatDrawsAndTakesCancel) {
  const std::uint16_t host_port = free_port();
  std::atomic<std::size_t> trickled{0};
  std::atomic<bool> stop{false};
  relay = std::make_unique<RELAY>(port, host_port, false);
  const RELAY_STOP ends{stop, relay};
  relay->set_script(trickling_verdict(200ms, 20, trickled, stop));
  ASSERT_TRUE(relay->wait_listening());
  plat::TcpSocket listener = plat::TcpSocket::listen_on(host_port, 1, "127.0.0.1");
  const HOST_SCRIPT letting_in = [&](plat::TcpSocket& client, const game::JOIN_PROOF::ASKED&, OPTIONS& options) {
    EXPECT_EQ(answer_taken(client), "");
    send_verdict(client, {true, options.axis_pwd(), std::string(), 0});
    client.readable(20000);
  };
  std::thread host = scripted_host(listener, std::string(), letting_in);
  std::vector<std::string> waits;
  std::optional<std::chrono::steady_clock::time_point> cancelled;
  join_driven([](plat::HeadlessHost&) { ADD_FAILURE() << "a prompt for a side without a password"; },
              [](plat::HeadlessHost&) {},
              [&](plat::HeadlessHost& h) {
                const auto client = w().network_client_dialog();
                const std::string& message = client->message();
                if (starts(message, text("#NETWORK_TEXT_28=")) && (waits.empty() || waits.back() != message))
                  waits.push_back(message);
                if (!cancelled && waits.size() >= 2 && trickled >= 3) {
                  s.screenshot("joiner_waits_for_the_hosts_answer");
                  cancelled = std::chrono::steady_clock::now();
                  click(h, client->cancel_button_rect());
                }
                std::this_thread::sleep_for(1ms);
              });
  const auto ended = std::chrono::steady_clock::now();
  stop = true;
  host.join();
  ASSERT_TRUE(cancelled) << "the dialog was not there while the verdict came";
  EXPECT_LT(ended - *cancelled, 1s);
  EXPECT_LT(trickled, 20u);
  // The wait counts down from a minute and a read limit.
  ASSERT_FALSE(waits.empty());
  EXPECT_EQ(waits.front(), text("#NETWORK_TEXT_28=") + " 1:02");
  EXPECT_EQ(w().network_client_dialog()->result_id(), 2);
  EXPECT_TRUE(client_boxes.empty());
  EXPECT_TRUE(boxes.empty());
  EXPECT_FALSE(w().initialized());
  EXPECT_FALSE(w().client_socket());
}

// A host that trickles its verdict a byte a second, each within the read
// limit, extends nothing: the verdict's total limit, a minute (the longest
// the host holds an answer) and a read limit from the answer, ends the
// wait with the failed read's box, for a side without a password in the
// client dialog, and at the prompt.
void NetworkHost::trickled_verdict_gives_up(bool prompt) {
  const std::uint16_t host_port = free_port();
  std::atomic<std::size_t> trickled{0};
  std::atomic<bool> stop{false};
  relay = std::make_unique<RELAY>(port, host_port, false);
  const RELAY_STOP ends{stop, relay};
  relay->set_script(trickling_verdict(1000ms, 90, trickled, stop));
  ASSERT_TRUE(relay->wait_listening());
  plat::TcpSocket listener = plat::TcpSocket::listen_on(host_port, 1, "127.0.0.1");
  std::optional<std::chrono::steady_clock::time_point> answered;
  std::thread host = scripted_host(listener, prompt ? PASSWORD_KEY::new_verifier("beta") : std::string(),
                                   [&](plat::TcpSocket& client, const game::JOIN_PROOF::ASKED&, OPTIONS& options) {
                                     answer_taken(client);
                                     answered = std::chrono::steady_clock::now();
                                     send_verdict(client, {true, options.axis_pwd(), options.allied_pwd(), 0});
                                     for (int waited = 0; waited < 100000 && !stop; ++waited)
                                       std::this_thread::sleep_for(1ms);
                                   });
  bool typed = false;
  std::chrono::steady_clock::time_point last_prompt;
  join_driven(
      [&](plat::HeadlessHost& h) {
        last_prompt = std::chrono::steady_clock::now();
        if (!typed) {
          typed = true;
          h.type("beta");
          h.key(plat::VK_RETURN);
        }
        std::this_thread::sleep_for(5ms);
      },
      [&](plat::HeadlessHost&) { w().network_client_dialog()->on_menu_command(40002); },
      [&](plat::HeadlessHost&) {
        if (!client_boxes.empty()) w().network_client_dialog()->on_menu_command(40002);
        std::this_thread::sleep_for(5ms);
      },
      90s);
  stop = true;
  host.join();
  ASSERT_TRUE(answered);
  const std::vector<BOX>& told = prompt ? boxes : client_boxes;
  ASSERT_EQ(told.size(), 1u);
  EXPECT_EQ(told[0].title, text("#ERROR="));
  EXPECT_EQ(told[0].line, "Connection timed out");
  const auto gave_up = prompt ? last_prompt : client_box_times.front();
  EXPECT_GT(gave_up - *answered, 61s);
  EXPECT_LT(gave_up - *answered, 64s);
  EXPECT_GT(trickled, 55u);
  EXPECT_FALSE(w().initialized());
}

TEST_F(NetworkHost, ATricklingHostsVerdictOnASideWithoutAPasswordEndsAtItsTotalLimit) {
  trickled_verdict_gives_up(false);
}

TEST_F(NetworkHost, ATricklingHostsVerdictAtThePromptEndsAtItsTotalLimit) { trickled_verdict_gives_up(true); }

// In the host's first turn the joining side's clock runs with the host's,
// started by its own first synchronization: a pause the host asks then is
// put to the joining player, and the answer goes back.
TEST_F(NetworkHost, TheJoiningSideAnswersAPauseInTheHostsFirstTurn) {
  plat::TcpSocket listener = plat::TcpSocket::listen_on(port, 1, "127.0.0.1");
  const std::string request = "Pause?" + w().pause_request_tag();
  std::string answer;
  std::atomic<bool> answered{false};
  std::atomic<bool> finished{false};
  std::thread host([&] {
    if (!listener.readable(20000)) return;
    try {
      plat::TcpSocket client = listener.accept();
      client.set_io_timeout(10000);
      client.start_session(true);
      ref<CAMPAIGN> campaign = duel_campaign();
      campaign->set_name("duel");
      const ref<SAVED_GAME> game = hosts_game(campaign);
      // Five minutes a turn.
      game->master_play_time()->make(0, 5, 0);
      game->play_time()->make(0, 5, 0);
      ANSWER_TAKEN taken;
      serve_hosts_game(client, game, taken);
      // The synchronization that starts the host's clock after the proof;
      // the host asks for a pause at once.
      client.receive_message(game::max_network_frame);
      client.send_message(store_bytes(std::make_shared<game::PAUSE_MESSAGE>(request)));
      const auto reply = std::dynamic_pointer_cast<game::PAUSE_MESSAGE>(
          retrieve_bytes(client.receive_message(game::max_network_frame)));
      if (reply) answer = reply->text();
      answered = true;
      for (int waited = 0; waited < 20000 && !finished; ++waited) std::this_thread::sleep_for(1ms);
    } catch (const plat::NetError&) {
      answered = true;
    }
  });
  join_by_address();
  boxes.clear();
  answer_yes = true;
  const bool done = run_for([&] { return answered.load(); }, 15s);
  finished = true;
  host.join();
  ASSERT_TRUE(done);
  EXPECT_NE(answer.find(w().pause_accepted_tag()), std::string::npos) << answer;
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].title, text("#NETWORK_TEXT_8="));
  // Paused: the clock stands until the host resumes.
  EXPECT_FALSE(w().network_started());
  EXPECT_FALSE(w().master_clock());
}

// A host whose port another program holds is told so in the game's words,
// with the port and the system's reason, never a failure text of the
// program; closing the box leaves the dialog to be closed.
TEST_F(NetworkHost, AHostThatCannotListenIsToldThePortAndWhy) {
  plat::TcpSocket holder = plat::TcpSocket::listen_on(port, 1);
  std::string title, host, sentence, reason;
  std::vector<std::function<bool()>> steps = steps_to_hosting();
  steps.insert(steps.end(), {
      [&] {
        const auto box = w().network_server_dialog()->information_message_dialog();
        if (!box->is_running()) return false;
        title = box->title();
        host = box->message_1();
        sentence = box->message_2();
        reason = box->message_3();
        s.screenshot("host_cannot_listen");
        s.host().key(plat::VK_RETURN);
        return true;
      },
      cancelling_the_server_dialog(),
  });
  EXPECT_EQ(run_from_the_main_menu(steps, 30s), steps.size());
  EXPECT_EQ(title, text("#NETWORK_ERROR_4="));
  EXPECT_EQ(host, text("#NETWORK_SERVER=") + ": " + std::to_string(port));
  EXPECT_EQ(sentence, "");
  EXPECT_EQ(reason, "Address already in use");
  EXPECT_FALSE(w().initialized());
}

// A client that resets its connection before the host hands it the game
// is let go with the system's reason in the error log and no box; the host
// waits on, listening, until it is cancelled.
TEST_F(NetworkHost, AConnectionResetBeforeTheHandOverIsLetGoWithItsReasonLogged) {
  bool boxed = false;
  std::vector<std::function<bool()>> steps = steps_to_hosting();
  steps.insert(steps.end(), {
      [&] {
        const auto& dialog = *w().network_server_dialog();
        if (!dialog.is_running() || !dialog.server_in_socket()) return false;
        const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(port);
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        EXPECT_EQ(::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        const linger reset{1, 0};
        ::setsockopt(fd, SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
        ::close(fd);
        return true;
      },
      [&] {
        const auto dialog = w().network_server_dialog();
        boxed = boxed || dialog->information_message_dialog()->is_running();
        return error_log().find("connection let go") != std::string::npos && dialog->pending_connections() == 0 &&
               dialog->server_in_socket();
      },
      cancelling_the_server_dialog(),
  });
  EXPECT_EQ(run_from_the_main_menu(steps, 30s), steps.size());
  EXPECT_FALSE(boxed);
  EXPECT_NE(error_log().find("Connection reset by peer"), std::string::npos) << error_log();
  EXPECT_FALSE(w().initialized());
}

// A case's name as a test name: letters and digits, the rest '_'.
std::string test_name(std::string name) {
  for (char& c : name)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return name;
}

// A pause request while the host's clock stands (a turn without a time
// limit) is neither asked nor answered, and the host plays on.
TEST_F(NetworkHost, APauseRequestWithoutARunningClockIsIgnored) {
  host_and_join();
  set_turn_time(0);
  handshake();
  ASSERT_FALSE(w().master_clock());
  boxes.clear();
  send(std::make_shared<game::PAUSE_MESSAGE>("Pause?" + w().pause_request_tag()));
  send(std::make_shared<game::TEXT_MESSAGE>("Bob:  after"));
  ASSERT_TRUE(run_for([&] { return last_chat_line() == "Bob:  after"; }));
  EXPECT_TRUE(boxes.empty());
  EXPECT_TRUE(w().network_started());
  EXPECT_FALSE(peer.readable(0)) << "no answer";
}

// The other player's quit notice is a chat line; its close that follows,
// and a close between two messages, are a failed read: the error box with
// the received-data text, then the main menu.
TEST_F(NetworkHost, TheOtherPlayerLeavingEndsPlayAsAFailedRead) {
  for (const bool notice : {true, false}) {
    SCOPED_TRACE(notice ? "quit notice, then close" : "close");
    host_and_join();
    handshake();
    boxes.clear();
    if (notice) {
      send(std::make_shared<game::TEXT_MESSAGE>("Bob" + w().terminate_tag()));
      ASSERT_TRUE(run_for([&] { return last_chat_line() == "Bob " + text("#NETWORK_TEXT_5="); }));
    }
    peer.close();
    ASSERT_TRUE(run_for([&] { return !w().initialized(); }));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, text("#ERROR="));
    EXPECT_EQ(boxes[0].line, text("#NETWORK_ERROR_3="));
    EXPECT_TRUE(w().show_main_screen());
  }
}

// The other player quits while the host sits at a box: his quit notice
// comes, then his close, and the host's next send fails once the box has
// closed (the hand-over after the end-turn question, the resumed clock
// after the accepted pause's box). The notice is on the chat when the
// failure's box opens, over the host's own view of the map, and the box
// still comes with the system's reason; the turn handed over is the
// autosave.
struct BOX_BEFORE_A_SEND {
  const char* name;
  // Opens the box, which the peer's answer may bring.
  std::function<void(NetworkHost&)> open;
  // The box is open.
  std::function<bool(NetworkHost&)> shown;
  bool hands_over;
};

const std::vector<BOX_BEFORE_A_SEND>& box_before_a_send_cases() {
  static const std::vector<BOX_BEFORE_A_SEND> cases{
      {"end-turn question", [](NetworkHost& t) { t.w().post_command(15); },
       [](NetworkHost& t) { return t.w().question_message_main_dialog()->is_running(); }, true},
      {"accepted pause",
       [](NetworkHost& t) {
         t.w().on_key_down('P', 0);
         EXPECT_NE(t.receive_text<game::PAUSE_MESSAGE>().find(t.w().pause_request_tag()), std::string::npos);
         t.send(std::make_shared<game::PAUSE_MESSAGE>("Yes" + t.w().pause_accepted_tag()));
       },
       [](NetworkHost& t) {
         const auto box = t.w().information_message_main_dialog();
         return box->is_running() && box->title() == t.text("#NETWORK_TEXT_15=");
       },
       false},
  };
  return cases;
}

class QuitWhileABoxIsOpen : public NetworkHost, public ::testing::WithParamInterface<std::size_t> {};

TEST_P(QuitWhileABoxIsOpen, TheNoticeShowsBeforeTheFailedSendsBox) {
  const BOX_BEFORE_A_SEND& c = box_before_a_send_cases()[GetParam()];
  host_and_join();
  set_turn_time(5);
  handshake();
  boxes.clear();
  bool quit = false;
  std::optional<std::string> chat_at_the_failure;
  bool watching_at_the_failure = false;
  on_idle = [&](plat::HeadlessHost&) {
    if (!quit && c.shown(*this)) {
      quit = true;
      send(std::make_shared<game::TEXT_MESSAGE>("Bob" + w().terminate_tag()));
      peer.close();
    }
    const auto box = w().information_message_main_dialog();
    if (!chat_at_the_failure && box->is_running() && box->title() == text("#NETWORK_ERROR_4=")) {
      chat_at_the_failure = last_chat_line();
      watching_at_the_failure = w().playing_replay;
      // The pause's box opens again for the failure: it is a box to answer.
      answered_ = nullptr;
    }
    return false;
  };
  c.open(*this);
  ASSERT_TRUE(run_for([&] { return !w().initialized(); }, 10s));
  on_idle = nullptr;
  EXPECT_TRUE(quit);
  EXPECT_EQ(chat_at_the_failure, "Bob " + text("#NETWORK_TEXT_5="));
  // The map drawn with the notice is this side's view: once its turn is
  // handed over, the watcher's, not that of the side to move.
  EXPECT_EQ(watching_at_the_failure, c.hands_over);
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[1].title, text("#NETWORK_ERROR_4="));
  EXPECT_EQ(boxes[1].line, "Broken pipe");
  EXPECT_TRUE(w().show_main_screen());
  if (c.hands_over) {
    const auto saved = std::dynamic_pointer_cast<SAVED_GAME>(retrieve(autosave_path()));
    ASSERT_TRUE(saved);
    EXPECT_FALSE(saved->campaign()->axis_turn()) << "the turn handed over";
  }
}

INSTANTIATE_TEST_SUITE_P(Network, QuitWhileABoxIsOpen,
                         ::testing::Range<std::size_t>(0, box_before_a_send_cases().size()),
                         [](const ::testing::TestParamInfo<std::size_t>& info) {
                           return test_name(box_before_a_send_cases()[info.param].name);
                         });

// A relay that passes the bytes between the joining side and the host holds
// no key of their session: a frame that it changes, drops or adds after the
// join is refused with the received-data box and the fault logged, and the
// host's program goes on at its main menu.
TEST_F(NetworkHost, ARelayCanNeitherChangeDropNorInsertAFrame) {
  // The relay's script for the joining side's first frame after the join;
  // every other frame passes as it came.
  const auto once = [](std::function<void(std::string, plat::TcpSocket&)> act) -> RELAY::SCRIPT {
    auto done = std::make_shared<bool>(false);
    return [=](bool to_host, std::size_t number, const std::string& frame, plat::TcpSocket& out) {
      if (!to_host || *done) return RELAY::pass(to_host, number, frame, out);
      *done = true;
      act(frame, out);
    };
  };
  struct TAMPER {
    const char* name;
    RELAY::SCRIPT script;
  };
  for (const TAMPER& c : std::vector<TAMPER>{
           {"a byte changed", once([](std::string frame, plat::TcpSocket& out) {
              frame[frame.size() / 2] ^= 0x20;
              out.send_message(frame);
            })},
           {"a frame dropped", once([](std::string, plat::TcpSocket&) {})},
           {"a frame sent twice", once([](std::string frame, plat::TcpSocket& out) {
              out.send_message(frame);
              out.send_message(frame);
            })},
           {"a frame made up", once([](std::string frame, plat::TcpSocket& out) {
              out.send_message(store_bytes(std::make_shared<game::TEXT_MESSAGE>("Mallory:  hi")));
              out.send_message(frame);
            })},
       }) {
    SCOPED_TRACE(c.name);
    relay = std::make_unique<RELAY>(free_port(), port, false);
    host_and_join();
    handshake();
    boxes.clear();
    relay->set_script(c.script);
    send(std::make_shared<game::TEXT_MESSAGE>("Bob:  one"));
    send(std::make_shared<game::TEXT_MESSAGE>("Bob:  two"));
    bool shown_two = false;
    ASSERT_TRUE(run_for([&] {
      shown_two = shown_two || last_chat_line() == "Bob:  two";
      return !w().initialized();
    }));
    EXPECT_FALSE(shown_two);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, text("#ERROR="));
    EXPECT_EQ(boxes[0].line, text("#NETWORK_ERROR_3="));
    EXPECT_NE(error_log().find("not the one the other end sent"), std::string::npos) << error_log();
    EXPECT_TRUE(w().show_main_screen());
    peer.close();
    relay.reset();
  }
}

// A relay that runs a session with each of two programs and passes the
// joining program's messages on, its proof first, cannot take the joining
// side: the proof was made on the joining program's own connection. The
// host refuses it with the received-data box before its clock ever starts
// and keeps the side's password; the joining program, whose host the relay
// was, ends at its main menu too. The host waits for another joining
// player.
TEST_F(NetworkHost, ARelayCannotTakeTheJoiningSideWithAForwardedProof) {
  if (std::getenv("QV7_NETWORK_JOIN_PORT")) GTEST_SKIP() << "the joining process runs the joining test only";
  relay = std::make_unique<RELAY>(free_port(), port, true);
  pid_t child = 0;
  ASSERT_NO_FATAL_FAILURE(child = spawn_joiner("NetworkHost.JoiningThroughARelay", {}, relay->port()));
  ref<OPTIONS> options;
  std::optional<std::string> allied;
  const std::vector<std::function<bool()>> before{[&] {
    options = w().game()->options();
    options->set_allied_pwd("beta");
    allied = options->allied_pwd();
    return true;
  }};
  EXPECT_LT(host_until_let_go("did not prove its side's password", nullptr, before), 60s);
  EXPECT_FALSE(w().network_started());
  ASSERT_TRUE(options);
  EXPECT_EQ(options->allied_pwd(), allied);
  // The relay read the joining program's proof and passed it on.
  const std::vector<std::string> read = relay->read_towards_host();
  ASSERT_FALSE(read.empty());
  EXPECT_TRUE(PASSWORD_KEY::is_verifier(read[0].substr(0, read[0].find(' ')))) << read[0];
  EXPECT_EQ(joiner_result(child, 60s), 0);
}

TEST_F(NetworkHost, JoiningThroughARelay) {
  if (!std::getenv("QV7_NETWORK_JOIN_PORT") || std::getenv("QV7_NETWORK_DIGESTS"))
    GTEST_SKIP() << "run by the relay test";
  join_by_address(false);
  if (HasFatalFailure()) return;
  // Its proof refused at the host, the relay lets it go: a box, then the
  // main menu. The closed connection shows at the next read, or at the
  // send of the synchronization when it came right after the proof.
  ASSERT_TRUE(run_for([&] { return !w().initialized(); }, 60s));
  ASSERT_FALSE(boxes.empty());
  EXPECT_TRUE(boxes.back().title == text("#ERROR=") || boxes.back().title == text("#NETWORK_ERROR_4="))
      << boxes.back().title;
  EXPECT_TRUE(w().show_main_screen());
}

// Input that only the moving side may send, sent when the host moves or
// for the side that does not move, or naming a country outside the
// campaign: each ends network play with a box, the autosave untouched.
struct OUT_OF_TURN {
  const char* name;
  bool host_waits;  // sent after the host has handed its turn over
  std::function<ref<ANY>(NetworkHost&, const ref<SAVED_GAME>& turn)> message;
  const char* expected;  // part of the box's text
};

ref<GAME_LIST<ref<REPLAY_STRUCT>>> one_record(std::int32_t type, std::int32_t x, std::int32_t y,
                                              std::int32_t country_id, const ref<UNIT>& unit = nullptr) {
  auto r = std::make_shared<REPLAY_STRUCT>();
  r->make(new_map_position(x, y), new_map_position(x + 1, y), 0, 0, type, country_id, nullptr, unit);
  auto list = std::make_shared<GAME_LIST<ref<REPLAY_STRUCT>>>();
  list->extend(r);
  return list;
}

// The other side's turn handed back with one change to what is this
// side's own.
std::function<ref<ANY>(NetworkHost&, const ref<SAVED_GAME>&)> handed_back_with(void (*change)(SAVED_GAME&)) {
  return [change](NetworkHost&, const ref<SAVED_GAME>& turn) {
    NetworkHost::hand_back(*turn);
    change(*turn);
    return turn;
  };
}

// The German unit of the touching duel stands at (6, 2), the British at
// (2, 2); country 37 takes no part.
const std::vector<OUT_OF_TURN>& out_of_turn_cases() {
  static const std::vector<OUT_OF_TURN> cases{
      {"own turn sent back", true, [](NetworkHost&, const ref<SAVED_GAME>& turn) { return turn; },
       "does not go to this side"},
      {"turn during the host's turn", false, [](NetworkHost& t, const ref<SAVED_GAME>&) { return t.received_game; },
       "outside its turn"},
      {"turn on the date it began", true,
       [](NetworkHost&, const ref<SAVED_GAME>& turn) {
         turn->campaign()->set_axis_turn(true);
         turn->options()->set_axis_ai(true);
         return turn;
       },
       "does not follow"},
      {"move during the host's turn", false,
       [](NetworkHost&, const ref<SAVED_GAME>&) { return one_record(4, 6, 2, 0); }, "outside its turn"},
      {"move of the host's unit", true, [](NetworkHost&, const ref<SAVED_GAME>&) { return one_record(4, 6, 2, 0); },
       "not moving"},
      {"placement for country 37", true,
       [](NetworkHost&, const ref<SAVED_GAME>& turn) {
         const ref<UNIT> unit = deep_twin(turn->campaign()->unit_map()->item_at(2, 2));
         unit->set_country_id(37);
         unit->set_control_id(37);
         return one_record(13, 3, 3, 0, unit);
       },
       "takes no part"},
      {"war by country 37", true, [](NetworkHost&, const ref<SAVED_GAME>&) { return one_record(11, 1, 1, 37); },
       "takes no part"},
      // Records that cost no action points, far more than a turn makes.
      {"five thousand strength gains of 0", true,
       [](NetworkHost&, const ref<SAVED_GAME>&) {
         auto gains = std::make_shared<GAME_LIST<ref<REPLAY_STRUCT>>>();
         for (int i = 0; i < 5000; ++i) {
           auto gain = std::make_shared<REPLAY_STRUCT>();
           gain->make(new_map_position(2, 2), nullptr, 0, 0, 8, 0, nullptr, nullptr);
           gains->extend(gain);
         }
         return gains;
       },
       "hold 5000 records where one turn of this campaign makes at most"},
      // A turn may not change what is this side's own.
      {"side flag flipped", true, handed_back_with([](SAVED_GAME& turn) { turn.options()->set_axis_ai(false); }),
       "changes the side"},
      {"host's password replaced", true,
       handed_back_with([](SAVED_GAME& turn) { turn.options()->set_axis_pwd("evil"); }), "password"},
      {"campaign renamed", true, handed_back_with([](SAVED_GAME& turn) { turn.campaign()->set_name("Other"); }),
       "renames the campaign"},
      {"campaign named as a path", true,
       handed_back_with([](SAVED_GAME& turn) { turn.campaign()->set_name("..\\..\\evil"); }),
       "renames the campaign"},
  };
  return cases;
}

class OutOfTurnPeer : public NetworkHost, public ::testing::WithParamInterface<std::size_t> {};

TEST_P(OutOfTurnPeer, IsRefusedWithABoxAndTheAutosaveKept) {
  const OUT_OF_TURN& c = out_of_turn_cases()[GetParam()];
  SCOPED_TRACE(c.name);
  put_campaign(s, "duel.cgn", touching_duel_campaign());
  host_and_join();
  handshake();
  ref<SAVED_GAME> turn;
  if (c.host_waits) {
    turn = end_host_turn();
    ASSERT_TRUE(turn);
  }
  const auto autosave = [&] {
    std::ifstream in(autosave_path(), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  const std::string kept = autosave();
  const bool was_waiting = w().playing_replay;
  boxes.clear();
  send(c.message(*this, turn));
  ASSERT_TRUE(run_for([&] { return !w().initialized(); }, 10s)) << "taken: " << c.name;
  EXPECT_TRUE(was_waiting == c.host_waits);
  // The box tells that the data could not be read; the fault is logged.
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].title, text("#ERROR="));
  EXPECT_EQ(boxes[0].line, text("#NETWORK_ERROR_3="));
  EXPECT_NE(error_log().find(c.expected), std::string::npos) << error_log();
  EXPECT_EQ(autosave(), kept);
  EXPECT_TRUE(w().show_main_screen());
}

INSTANTIATE_TEST_SUITE_P(Network, OutOfTurnPeer, ::testing::Range<std::size_t>(0, out_of_turn_cases().size()),
                         [](const ::testing::TestParamInfo<std::size_t>& info) {
                           return test_name(out_of_turn_cases()[info.param].name);
                         });

// A paratroop drop of the moving side onto the other side's unit that
// fails: the landing strength, the parameter, is below 1. The watching
// side takes the list and plays it, the paratroops shattered, and network
// play goes on without a box.
class FailedParatroopDrop : public NetworkHost, public ::testing::WithParamInterface<std::int32_t> {};

TEST_P(FailedParatroopDrop, ReceivedFromThePeerPlays) {
  const ref<CAMPAIGN> campaign = touching_duel_campaign();
  put_prepared_paratroops(*campaign, 2, 2);
  put_campaign(s, "duel.cgn", campaign);
  host_and_join();
  handshake();
  auto drop = std::make_shared<REPLAY_STRUCT>();
  drop->make(new_map_position(2, 2), new_map_position(6, 2), 0, 0, 4, 1, nullptr, nullptr);
  auto landing = std::make_shared<REPLAY_STRUCT>();
  landing->make(nullptr, nullptr, GetParam(), 0, 4, 0, nullptr, nullptr);
  auto drop_list = std::make_shared<GAME_LIST<ref<REPLAY_STRUCT>>>();
  drop_list->extend(drop);
  drop_list->extend(landing);
  const ref<SAVED_GAME> turn = end_host_turn();
  ASSERT_TRUE(turn);
  boxes.clear();
  send(drop_list);
  ASSERT_TRUE(run_for([&] { return !w().initialized() || !w().game()->campaign()->unit_map()->item_at(2, 2); }));
  ASSERT_TRUE(w().initialized()) << error_log();
  EXPECT_TRUE(w().game()->campaign()->unit_map()->item_at(6, 2));
  // The turn that follows is taken over: network play goes on.
  hand_back(*turn);
  send(turn);
  ASSERT_TRUE(run_for([&] { return (w().network_started() && !w().network_game()) || !w().initialized(); }, 10s));
  EXPECT_TRUE(w().initialized()) << error_log();
  EXPECT_TRUE(boxes.empty()) << boxes[0].line;
  EXPECT_TRUE(w().game()->campaign()->axis_turn());
  peer.close();
}

INSTANTIATE_TEST_SUITE_P(Network, FailedParatroopDrop, ::testing::Values(0, -2),
                         [](const ::testing::TestParamInfo<std::int32_t>& info) {
                           return info.param < 0 ? "Strength_minus_" + std::to_string(-info.param)
                                                 : "Strength_" + std::to_string(info.param);
                         });

// Each broken peer ends network play on the host with a box and the main
// menu, within the read deadline; nothing is allocated for a lying length.
struct CASE {
  const char* name;
  std::function<void(NetworkHost&)> act;
  std::string expected;  // part of the logged fault; empty: the box tells a socket's failure
};

const std::vector<CASE>& broken_peer_cases() {
  static const std::vector<CASE> cases{
      {"bad time text", [](NetworkHost& t) { t.send(std::make_shared<game::SYNCHRONIZATION_MESSAGE>("25 o'clock")); },
       "not a time"},
      {"oversize length",
       [](NetworkHost& t) {
         const unsigned char header[4] = {0x7F, 0xFF, 0xFF, 0xFF};
         t.peer.send_all(header, 4);
       },
       ""},
      {"stall mid-frame",
       [](NetworkHost& t) {
         const unsigned char header[4] = {0, 0, 0, 100};
         t.peer.send_all(header, 4);
         t.peer.send_all("QV7S", 4);
       },
       ""},
      {"garbage", [](NetworkHost& t) { t.peer.send_message("not a stored object"); }, "cannot be read"},
      {"unknown record kind",
       [](NetworkHost& t) {
         auto moves = std::make_shared<GAME_LIST<ref<REPLAY_STRUCT>>>();
         auto r = std::make_shared<REPLAY_STRUCT>();
         r->make(new_map_position(1, 1), new_map_position(1, 2), 0, 0, 77, 1, nullptr, nullptr);
         moves->extend(r);
         t.send(moves);
       },
       "unknown kind"},
  };
  return cases;
}

class BrokenPeer : public NetworkHost, public ::testing::WithParamInterface<std::size_t> {};

TEST_P(BrokenPeer, EndsNetworkPlayWithAMessage) {
  const CASE& c = broken_peer_cases()[GetParam()];
  SCOPED_TRACE(c.name);
  host_and_join();
  handshake();
  boxes.clear();
  const auto started = std::chrono::steady_clock::now();
  c.act(*this);
  ASSERT_TRUE(run_for([&] { return !w().initialized(); }));
  EXPECT_LT(std::chrono::steady_clock::now() - started, 4s);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].title, text("#ERROR="));
  EXPECT_FALSE(boxes[0].line.empty());
  if (!c.expected.empty()) {
    EXPECT_EQ(boxes[0].line, text("#NETWORK_ERROR_3="));
    EXPECT_NE(error_log().find(c.expected), std::string::npos) << error_log();
  }
  EXPECT_TRUE(w().show_main_screen());
  EXPECT_FALSE(w().connection());
  peer.close();
}

INSTANTIATE_TEST_SUITE_P(Network, BrokenPeer, ::testing::Range<std::size_t>(0, broken_peer_cases().size()),
                         [](const ::testing::TestParamInfo<std::size_t>& info) {
                           return test_name(broken_peer_cases()[info.param].name);
                         });

// Strength gains of 0 for the British unit of the touching duel at (2, 2).
ref<GAME_LIST<ref<REPLAY_STRUCT>>> strength_gains(std::size_t count) {
  auto list = std::make_shared<GAME_LIST<ref<REPLAY_STRUCT>>>();
  for (std::size_t i = 0; i < count; ++i) {
    auto gain = std::make_shared<REPLAY_STRUCT>();
    gain->make(new_map_position(2, 2), nullptr, 0, 0, 8, 0, nullptr, nullptr);
    list->extend(gain);
  }
  return list;
}

// The host, its turn handed over, watches the peer's.
class WatchingHost : public NetworkHost {
 protected:
  void watch_the_peers_turn() {
    put_campaign(s, "duel.cgn", touching_duel_campaign());
    host_and_join();
    handshake();
    ASSERT_TRUE(end_host_turn());
    // The end of the host's turn asked its question in the box the quit
    // asks in.
    answered_ = nullptr;
    boxes.clear();
  }

  // A list of strength gains that all show (the watcher sees the whole
  // map), each paused over: a hundred play for a minute of its clock.
  void watch_shown_gains(std::size_t count) {
    watch_the_peers_turn();
    w().game()->options()->set_fog_of_war(false);
    send(strength_gains(count));
  }
};

// A list of the peer's that plays for a minute (a hundred strength gains
// of 0, each shown and paused over) answers as it goes: the play clock
// runs, the peer's chat shows and the game menu's quit is asked while it
// plays, and the peer's close ends it with the lost connection's box; each
// within a second of the watcher's clock, long before the list would have
// played to its end.
struct LONG_PLAYBACK {
  const char* name;
  // What the peer or the player does once the list has started to play.
  std::function<void(NetworkHost&)> during;
  // Whether the window has answered it.
  std::function<bool(NetworkHost&)> answered;
  bool while_playing;
};

const std::vector<LONG_PLAYBACK>& long_playback_cases() {
  static const std::vector<LONG_PLAYBACK> cases{
      {"chat",
       [](NetworkHost& t) { t.send(std::make_shared<game::TEXT_MESSAGE>("Bob:  still here")); },
       [](NetworkHost& t) { return t.last_chat_line() == "Bob:  still here"; }, true},
      {"quit",
       [](NetworkHost& t) { click(t.s.host(), t.w().game_menu_button_rects()->item(47)); },
       [](NetworkHost& t) { return t.w().question_message_main_dialog()->is_running(); }, true},
      {"peer's close", [](NetworkHost& t) { t.peer.close(); },
       [](NetworkHost& t) { return t.w().information_message_main_dialog()->is_running(); }, false},
  };
  return cases;
}

class LongPlayback : public WatchingHost, public ::testing::WithParamInterface<std::size_t> {};

TEST_P(LongPlayback, AnswersAsItPlays) {
  const LONG_PLAYBACK& c = long_playback_cases()[GetParam()];
  SCOPED_TRACE(c.name);
  ASSERT_NO_FATAL_FAILURE(watch_shown_gains(100));
  std::optional<std::uint64_t> started, answered;
  bool answered_while_playing = false;
  // The play clock's time, taken anew at each tick of the clock.
  ref<TIME> clock_at_start;
  bool clock_ran = false;
  on_idle = [&](plat::HeadlessHost& h) {
    const std::uint64_t now = h.clock().milliseconds();
    if (!started && w().animating_replay()) {
      started = now;
      clock_at_start = w().play_clock();
      c.during(*this);
      return true;
    }
    if (started && w().animating_replay() && w().play_clock() != clock_at_start) clock_ran = true;
    if (started && !answered && c.answered(*this)) {
      answered = now;
      answered_while_playing = w().animating_replay();
    }
    return false;
  };
  // To the playback's end, or the game left.
  ASSERT_TRUE(run_for([&] { return answered && (!w().animating_replay() || !w().initialized()); }, 20s));
  ASSERT_TRUE(run_for([&] { return !w().animating_replay(); }, 20s));
  on_idle = nullptr;
  ASSERT_TRUE(started);
  EXPECT_EQ(answered_while_playing, c.while_playing);
  EXPECT_LT(*answered - *started, 1000u);
  if (std::string(c.name) == "chat") {
    EXPECT_TRUE(clock_ran);
    // The list has played on to its end, and the watcher waits for the turn.
    EXPECT_TRUE(w().initialized());
    EXPECT_TRUE(w().playing_replay);
    EXPECT_TRUE(boxes.empty());
    return;
  }
  ASSERT_TRUE(run_for([&] { return !w().initialized(); }, 5s));
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_TRUE(w().show_main_screen());
  if (std::string(c.name) == "quit") {
    EXPECT_EQ(boxes[0].title, text("#QUIT_TEXT_1="));
    EXPECT_NE(receive_text<game::TEXT_MESSAGE>().find(w().terminate_tag()), std::string::npos);
  } else {
    EXPECT_EQ(boxes[0].title, text("#ERROR="));
    EXPECT_EQ(boxes[0].line, text("#NETWORK_ERROR_3="));
  }
}

INSTANTIATE_TEST_SUITE_P(Network, LongPlayback, ::testing::Range<std::size_t>(0, long_playback_cases().size()),
                         [](const ::testing::TestParamInfo<std::size_t>& info) {
                           return test_name(long_playback_cases()[info.param].name);
                         });

// The peer quits while one of its lists plays on the watching host: its
// next list waits behind the one playing, its quit notice behind that, and
// its close ends the playback as a failed read. The notice is on the chat
// when the failure's box opens.
TEST_F(WatchingHost, AQuitNoticeHeldBehindAPlayingListIsShownBeforeTheFailedReadsBox) {
  ASSERT_NO_FATAL_FAILURE(watch_shown_gains(100));
  bool quit = false;
  std::optional<std::string> chat_at_the_failure;
  on_idle = [&](plat::HeadlessHost&) {
    if (!quit && w().animating_replay()) {
      quit = true;
      send(strength_gains(1));
      send(std::make_shared<game::TEXT_MESSAGE>("Bob" + w().terminate_tag()));
      peer.close();
    }
    if (!chat_at_the_failure && w().information_message_main_dialog()->is_running())
      chat_at_the_failure = last_chat_line();
    return false;
  };
  ASSERT_TRUE(run_for([&] { return !w().initialized(); }, 20s));
  on_idle = nullptr;
  EXPECT_TRUE(quit);
  EXPECT_EQ(chat_at_the_failure, "Bob " + text("#NETWORK_TEXT_5="));
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].title, text("#ERROR="));
  EXPECT_EQ(boxes[0].line, text("#NETWORK_ERROR_3="));
  EXPECT_TRUE(w().show_main_screen());
}

// While a list of the peer's plays, what comes after it is held only to
// the bound: a hostile peer's synchronization and then chat lines of 4 MiB
// each, sent as fast as the socket takes them. Once the watcher holds its
// bound it reads nothing more, and the peer's sending waits in TCP while
// the list plays on. Then either the list plays to its end and what was
// held is taken in order, each line cut to the longest that a chat dialog
// and a profile name make, or the player quits and nothing is held at the
// main menu.
class FloodDuringPlayback : public WatchingHost, public ::testing::WithParamInterface<bool> {};

TEST_P(FloodDuringPlayback, WaitsInTheSocketOnceTheBoundIsHeld) {
  const bool quit = GetParam();
  ASSERT_NO_FATAL_FAILURE(watch_shown_gains(100));
  send(std::make_shared<game::SYNCHRONIZATION_MESSAGE>());
  constexpr int lines = 40;
  const std::string line = "Bob:  " + std::string(4u << 20, 'x');
  std::atomic<int> sent{0};
  std::thread flood([&] {
    const std::string bytes = store_bytes(std::make_shared<game::TEXT_MESSAGE>(line));
    peer.set_io_timeout(120000);
    try {
      for (; sent < lines; ++sent) peer.send_message(bytes);
    } catch (const std::exception&) {
    }
  });
  std::size_t most_held = 0;
  int sent_when_stalled = -1;
  int sent_before = -1;
  auto unchanged_since = std::chrono::steady_clock::now();
  // The watcher's clock goes slowly until the peer's sending has stood
  // still for a second of real time while the list still plays.
  on_idle = [&](plat::HeadlessHost&) {
    most_held = std::max(most_held, w().frames_held_in_playback().bytes());
    if (sent_when_stalled >= 0 || !w().animating_replay()) return false;
    const auto now = std::chrono::steady_clock::now();
    if (sent != sent_before) {
      sent_before = sent;
      unchanged_since = now;
    } else if (now - unchanged_since > 1s && sent < lines) {
      sent_when_stalled = sent;
      if (quit) click(s.host(), w().game_menu_button_rects()->item(47));
      return false;
    }
    std::this_thread::sleep_for(5ms);
    return true;
  };
  const bool stalled = run_for([&] { return sent_when_stalled >= 0 || !w().animating_replay(); }, 60s);
  if (quit) run_for([&] { return !w().initialized(); }, 20s);
  else run_for([&] { return sent == lines && w().frames_held_in_playback().empty() && !w().animating_replay(); }, 60s);
  on_idle = nullptr;
  if (sent < lines) peer.shutdown();
  flood.join();
  ASSERT_TRUE(stalled);
  EXPECT_GE(sent_when_stalled, 0) << "every line was taken while the list played";
  EXPECT_LE(most_held, game::HELD_FRAMES::room + store_bytes(std::make_shared<game::TEXT_MESSAGE>(line)).size() +
                           game::HELD_FRAMES::cost_of_a_frame);
  if (quit) {
    EXPECT_FALSE(w().initialized());
    EXPECT_TRUE(w().show_main_screen());
    EXPECT_TRUE(w().frames_held_in_playback().empty());
    EXPECT_EQ(w().frames_held_in_playback().bytes(), 0u);
    return;
  }
  // The list played whole, the lines came after it, cut, and the watcher
  // waits for the turn.
  EXPECT_EQ(sent, lines);
  EXPECT_TRUE(w().initialized());
  EXPECT_TRUE(w().playing_replay);
  EXPECT_TRUE(boxes.empty());
  EXPECT_EQ(last_chat_line(), line.substr(0, game::max_chat_line));
}

INSTANTIATE_TEST_SUITE_P(Network, FloodDuringPlayback, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                           return std::string(info.param ? "PlayerQuits" : "ListPlaysOn");
                         });

// A turn sent as many lists, each well within what one turn makes, is held
// to one turn's records together: five lists of a fifth of the bound and
// one gain more.
TEST_F(WatchingHost, ATurnsListsTogetherHoldNoMoreThanOneTurnMakes) {
  ASSERT_NO_FATAL_FAILURE(watch_the_peers_turn());
  const CAMPAIGN& campaign = *w().game()->campaign();
  const std::size_t most =
      game::most_records_of_a_turn(game::units_on_the_map(campaign), game::tiles_of(campaign), 0);
  const std::size_t each = most / 5 + 1;
  ASSERT_LE(4 * each, most);
  for (int list = 0; list < 5; ++list) send(strength_gains(each));
  ASSERT_TRUE(run_for([&] { return !w().initialized(); }, 30s)) << "all five lists played";
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].title, text("#ERROR="));
  EXPECT_NE(error_log().find("The received moves of this turn hold " + std::to_string(5 * each) +
                             " records where one turn of this campaign makes at most " + std::to_string(most)),
            std::string::npos)
      << error_log();
  EXPECT_TRUE(w().show_main_screen());
}

// A box the player opens from the game menu while the peer's list plays
// (the chat line, the quit's question) waits for him without spinning: the
// clock moves on to the next timer at each idle turn, never turning idle
// at one clock value, for the five seconds it stays open. Closed (a line
// sent, the quit declined), the list plays on to its end.
struct BOX_IN_PLAYBACK {
  const char* name;
  std::int32_t button;
  std::function<bool(NetworkHost&)> open;
  std::function<void(NetworkHost&, plat::HeadlessHost&)> close;
};

const std::vector<BOX_IN_PLAYBACK>& box_in_playback_cases() {
  static const std::vector<BOX_IN_PLAYBACK> cases{
      {"chat line", 44, [](NetworkHost& t) { return t.w().network_send_message_dialog()->is_running(); },
       [](NetworkHost&, plat::HeadlessHost& h) {
         h.type("still here");
         h.key(plat::VK_RETURN);
       }},
      {"quit question", 47, [](NetworkHost& t) { return t.w().question_message_main_dialog()->is_running(); },
       [](NetworkHost& t, plat::HeadlessHost&) { t.w().question_message_main_dialog()->on_menu_command(40002); }},
  };
  return cases;
}

class BoxInPlayback : public WatchingHost, public ::testing::WithParamInterface<std::size_t> {};

TEST_P(BoxInPlayback, WaitsForThePlayerWithoutSpinningAndThePlaybackGoesOn) {
  const BOX_IN_PLAYBACK& c = box_in_playback_cases()[GetParam()];
  SCOPED_TRACE(c.name);
  ASSERT_NO_FATAL_FAILURE(watch_shown_gains(30));
  bool clicked = false, closed = false;
  std::optional<std::uint64_t> opened;
  // A box whose loop holds the clock still is closed after five seconds of
  // the test's own time.
  std::chrono::steady_clock::time_point opened_at;
  std::uint64_t open_for = 0;
  // The idle turns in a row at one clock value while the box is open.
  std::uint64_t last_clock = 0;
  int turns_at_one_clock = 0, most_turns_at_one_clock = 0;
  on_idle = [&](plat::HeadlessHost& h) {
    const std::uint64_t now = h.clock().milliseconds();
    if (!clicked && w().animating_replay()) {
      click(s.host(), w().game_menu_button_rects()->item(c.button));
      clicked = true;
      return true;
    }
    if (!opened && c.open(*this)) {
      opened = now;
      opened_at = std::chrono::steady_clock::now();
    }
    if (!opened || closed) return false;
    turns_at_one_clock = now == last_clock ? turns_at_one_clock + 1 : 1;
    last_clock = now;
    most_turns_at_one_clock = std::max(most_turns_at_one_clock, turns_at_one_clock);
    if (now >= *opened + 5000 || std::chrono::steady_clock::now() > opened_at + 5s) {
      open_for = now - *opened;
      EXPECT_TRUE(w().animating_replay()) << "the playback went on behind the box";
      c.close(*this, h);
      closed = true;
    }
    // The box is open: none of the fixture's own answers.
    return true;
  };
  ASSERT_TRUE(run_for([&] { return closed && !c.open(*this); }, 20s));
  EXPECT_GE(open_for, 5000u) << "the clock stood still behind the box";
  EXPECT_LE(most_turns_at_one_clock, 8) << "the box's loop spun without the clock moving";
  ASSERT_TRUE(run_for([&] { return !w().animating_replay(); }, 30s));
  on_idle = nullptr;
  // The list has played to its end, and the watcher waits for the turn.
  EXPECT_TRUE(w().initialized());
  EXPECT_TRUE(w().playing_replay);
  EXPECT_TRUE(boxes.empty());
}

INSTANTIATE_TEST_SUITE_P(Network, BoxInPlayback, ::testing::Range<std::size_t>(0, box_in_playback_cases().size()),
                         [](const ::testing::TestParamInfo<std::size_t>& info) {
                           return test_name(box_in_playback_cases()[info.param].name);
                         });

}  // namespace
}  // namespace qv7::test
