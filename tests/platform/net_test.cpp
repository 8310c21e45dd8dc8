#include <gtest/gtest.h>

#include <poll.h>
#include <sys/socket.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <thread>

#include "platform/net/frame_seal.hpp"
#include "platform/net/local_addresses.hpp"
#include "platform/net/net_error.hpp"
#include "platform/net/poller.hpp"
#include "platform/net/tcp_socket.hpp"

namespace {

using plat::NetError;
using plat::TcpSocket;

// A listening socket on a free loopback port, with one accepted pair.
struct Loopback {
  TcpSocket listener = TcpSocket::listen_on(0, 1, "127.0.0.1");
  TcpSocket client = TcpSocket::connect_to("127.0.0.1", listener.local_port(), 2000);
  TcpSocket server = accept_in_time();

  TcpSocket accept_in_time() {
    EXPECT_TRUE(listener.readable(2000));
    return listener.accept();
  }
};

TEST(Net, FramedMessagesBothWaysKeepOrderAndBytes) {
  Loopback link;
  std::string binary("a\0b\xff", 4);
  link.client.send_message("first");
  link.client.send_message("");
  link.client.send_message(binary);
  link.server.send_message(std::string(300000, 'x'));

  EXPECT_EQ(link.server.receive_message(), "first");
  EXPECT_EQ(link.server.receive_message(), "");
  EXPECT_EQ(link.server.receive_message(), binary);
  EXPECT_EQ(link.client.receive_message(), std::string(300000, 'x'));
}

TEST(Net, PollerRunsTheReadCommandOnlyWhenDataWaits) {
  Loopback link;
  plat::Poller poller;
  int waiting = 0;
  poller.put_read_command(link.server, [&] { ++waiting; });
  EXPECT_EQ(poller.poll(0), 0);
  link.client.send_message("ping");
  EXPECT_EQ(poller.poll(2000), 1);
  EXPECT_EQ(waiting, 1);
  EXPECT_EQ(link.server.receive_message(), "ping");
  poller.remove_read_command(link.server);
  EXPECT_FALSE(poller.has_read_command(link.server));
  EXPECT_EQ(poller.count(), 0);
}

// A peer that stops in the middle of a message or announces more than the
// bound: a clear error, that connection closed, the listener unharmed.
TEST(Net, BrokenFramesCloseOnlyThatConnection) {
  struct Case {
    std::string name;
    std::string bytes;
    int error_number;
  };
  const Case cases[] = {
      {"disconnect mid-message", std::string("\0\0\0\x64", 4) + "only ten..", ECONNRESET},
      {"disconnect mid-header", std::string("\0\0", 2), ECONNRESET},
      {"oversized length", std::string("\xff\xff\xff\xff", 4), EMSGSIZE},
  };
  TcpSocket listener = TcpSocket::listen_on(0, 1, "127.0.0.1");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TcpSocket peer = TcpSocket::connect_to("127.0.0.1", listener.local_port(), 2000);
    ASSERT_TRUE(listener.readable(2000));
    TcpSocket server = listener.accept();
    peer.send_all(c.bytes.data(), c.bytes.size());
    if (c.error_number == ECONNRESET) peer.close();
    plat::clear_socket_error();
    try {
      server.receive_message(1024);
      FAIL() << "no error";
    } catch (const NetError& e) {
      EXPECT_EQ(e.error_number(), c.error_number);
      EXPECT_TRUE(plat::socket_error_pending());
      EXPECT_EQ(plat::socket_error_text(), plat::socket_error_text(c.error_number));
      EXPECT_NE(std::string(e.what()).find(plat::socket_error_text(c.error_number)), std::string::npos);
    }
    EXPECT_FALSE(server.is_open());
  }
  // The listener still accepts and a fresh connection works.
  TcpSocket peer = TcpSocket::connect_to("127.0.0.1", listener.local_port(), 2000);
  ASSERT_TRUE(listener.readable(2000));
  TcpSocket server = listener.accept();
  peer.send_message("after");
  EXPECT_EQ(server.receive_message(), "after");
}

TEST(Net, ConnectFailuresReportTheSocketLayersText) {
  std::uint16_t port;
  {
    TcpSocket listener = TcpSocket::listen_on(0, 1, "127.0.0.1");
    port = listener.local_port();
  }
  plat::clear_socket_error();
  try {
    TcpSocket::connect_to("127.0.0.1", port, 2000);
    FAIL() << "connected to a closed port";
  } catch (const NetError& e) {
    EXPECT_EQ(e.error_number(), ECONNREFUSED);
    EXPECT_EQ(plat::socket_error_text(), "Connection refused");
  }
  EXPECT_THROW(TcpSocket::connect_to("999.999.999.999", port, 100), NetError);
}

TEST(Net, ListeningOnABusyPortFails) {
  TcpSocket first = TcpSocket::listen_on(0, 1, "127.0.0.1");
  try {
    TcpSocket::listen_on(first.local_port(), 1, "127.0.0.1");
    FAIL() << "second listener on one port";
  } catch (const NetError& e) {
    EXPECT_EQ(e.error_number(), EADDRINUSE);
  }
}

TEST(Net, ReceiveTimeOutWhenAsked) {
  Loopback link;
  link.server.set_io_timeout(50);
  EXPECT_THROW(link.server.receive_message(), NetError);
  EXPECT_FALSE(link.server.is_open());
}

// A peer that trickles a frame byte by byte, each byte within the wait
// limit, still fails the receive once the deadline has passed.
TEST(Net, ADeadlineBoundsAFrameTrickledSlowly) {
  Loopback link;
  link.server.set_io_timeout(200);
  link.server.set_io_deadline(300);
  std::atomic<bool> stop{false};
  std::thread trickle([&] {
    const unsigned char header[4] = {0, 0, 1, 0};
    link.client.send_all(header, 4);
    while (!stop) {
      try {
        link.client.send_all("x", 1);
      } catch (const NetError&) {
        return;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
  });
  const auto start = std::chrono::steady_clock::now();
  try {
    link.server.receive_message();
    ADD_FAILURE() << "a trickled frame was received";
  } catch (const NetError& e) {
    EXPECT_EQ(e.error_number(), ETIMEDOUT);
  }
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(1500));
  stop = true;
  trickle.join();
  EXPECT_FALSE(link.server.is_open());
}

// The two ends of a connection start their sessions together, as the two
// programs do (each sends its hello, then reads the other's).
void start_sessions(TcpSocket& host, TcpSocket& joiner) {
  std::thread joining([&] {
    try {
      joiner.start_session(false);
    } catch (const std::exception& e) {
      ADD_FAILURE() << e.what();
    }
  });
  host.start_session(true);
  joining.join();
}

TEST(Net, ASessionSealsEveryFrameBothWaysAndBothEndsShareItsBinding) {
  Loopback link;
  link.server.set_io_timeout(2000);
  link.client.set_io_timeout(2000);
  EXPECT_EQ(link.server.session_binding(), "");
  start_sessions(link.server, link.client);
  EXPECT_EQ(link.server.session_binding().size(), 128u);
  EXPECT_EQ(link.server.session_binding(), link.client.session_binding());
  link.client.send_message("first");
  link.client.send_message("");
  link.server.send_message(std::string(300000, 'x'));
  EXPECT_EQ(link.server.receive_message(16), "first");
  EXPECT_EQ(link.server.receive_message(16), "");
  EXPECT_EQ(link.client.receive_message(), std::string(300000, 'x'));
  // The frame read without waiting opens the same way; the bound is the
  // plain message's.
  link.client.send_message("later");
  std::optional<std::string> later;
  for (int tries = 0; !later && tries < 2000; ++tries) {
    later = link.server.receive_message_now(5, 2000);
    if (!later) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_EQ(later, std::optional<std::string>("later"));
  // Another session on another connection agrees on other keys.
  Loopback other;
  other.server.set_io_timeout(2000);
  other.client.set_io_timeout(2000);
  start_sessions(other.server, other.client);
  EXPECT_NE(other.server.session_binding(), link.server.session_binding());
}

// A peer that opens no session (an older program that sends the game at
// once) is refused at its first frame.
TEST(Net, AFirstFrameThatIsNoHelloIsRefused) {
  Loopback link;
  link.server.set_io_timeout(2000);
  link.client.send_message("QV7S a stored game");
  EXPECT_THROW(link.server.start_session(true), plat::FrameRefused);
  EXPECT_FALSE(link.server.is_open());
}

// The host's start without waiting: the other end's hello is taken as it
// comes, and the session is then the one start_session gives; a hello that
// does not come within the deadline fails as timed out, and a first frame
// that is no hello is refused, both closing the socket.
TEST(Net, ASessionBegunWithoutWaitingOpensOnTheHelloOrFailsAtTheDeadline) {
  const auto opened_within = [](TcpSocket& socket, std::chrono::milliseconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!socket.session_opened(2000)) {
      if (std::chrono::steady_clock::now() > end) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  };
  Loopback link;
  link.client.set_io_timeout(2000);
  link.server.begin_session(true);
  EXPECT_FALSE(link.server.session_opened(2000)) << "nothing has come";
  link.client.start_session(false);
  ASSERT_TRUE(opened_within(link.server, std::chrono::milliseconds(2000)));
  EXPECT_EQ(link.server.session_binding().size(), 128u);
  EXPECT_EQ(link.server.session_binding(), link.client.session_binding());
  link.server.send_message("game");
  EXPECT_EQ(link.client.receive_message(16), "game");

  Loopback silent;
  silent.server.set_io_deadline(200);
  silent.server.begin_session(true);
  const auto start = std::chrono::steady_clock::now();
  try {
    opened_within(silent.server, std::chrono::milliseconds(2000));
    ADD_FAILURE() << "a silent end's session opened";
  } catch (const NetError& e) {
    EXPECT_EQ(e.error_number(), ETIMEDOUT);
  }
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(1500));
  EXPECT_FALSE(silent.server.is_open());

  Loopback older;
  older.server.begin_session(true);
  older.client.send_message("QV7S a stored game");
  EXPECT_THROW(opened_within(older.server, std::chrono::milliseconds(2000)), plat::FrameRefused);
  EXPECT_FALSE(older.server.is_open());
}

// Frames queued without waiting: a peer that reads nothing never holds
// the sender, whose queue is kept until the deadline and then fails as
// timed out, closing the socket; a peer that reads gets the queued frames
// whole and in order, sealed as send_message seals them.
TEST(Net, QueuedFramesGoWithoutWaitingAndFailOnlyAtTheDeadline) {
  Loopback link;
  link.server.set_io_timeout(2000);
  link.client.set_io_timeout(2000);
  start_sessions(link.server, link.client);
  // More than the two ends' buffers take while nobody reads.
  const std::string game(16u * 1024u * 1024u, 'g');
  link.server.queue_message(game);
  link.server.queue_message("challenge");
  const auto start = std::chrono::steady_clock::now();
  EXPECT_FALSE(link.server.send_queued_now());
  EXPECT_FALSE(link.server.send_queued_now());
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(500));
  std::thread reading([&] {
    EXPECT_EQ(link.client.receive_message(), game);
    EXPECT_EQ(link.client.receive_message(16), "challenge");
  });
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  bool sent = false;
  while (!sent && std::chrono::steady_clock::now() < end) {
    sent = link.server.send_queued_now();
    if (!sent) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  reading.join();
  EXPECT_TRUE(sent);
  // The connection goes on as before.
  link.server.send_message("turn");
  EXPECT_EQ(link.client.receive_message(16), "turn");

  Loopback deaf;
  const auto queued = std::chrono::steady_clock::now();
  deaf.server.set_io_deadline(300);
  deaf.server.queue_message(game);
  try {
    while (!deaf.server.send_queued_now()) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ADD_FAILURE() << "a peer that reads nothing took the whole frame";
  } catch (const NetError& e) {
    EXPECT_EQ(e.error_number(), ETIMEDOUT);
  }
  EXPECT_GE(std::chrono::steady_clock::now() - queued, std::chrono::milliseconds(250));
  EXPECT_LT(std::chrono::steady_clock::now() - queued, std::chrono::milliseconds(1500));
  EXPECT_FALSE(deaf.server.is_open());
}

// Over a slow link, a queue keeps going as long as the peer takes some of
// it within each wait limit, however long the whole takes, and reaches the
// peer whole; once the peer stops taking any, it fails within the limit.
// Small buffers at both ends, as a slow link's are in effect: what is
// queued waits in the queue, not in the system.
void make_buffers_small(Loopback& link) {
  const int small = 16384;
  ::setsockopt(link.server.descriptor(), SOL_SOCKET, SO_SNDBUF, &small, sizeof small);
  ::setsockopt(link.client.descriptor(), SOL_SOCKET, SO_RCVBUF, &small, sizeof small);
}

TEST(Net, AQueueGoesWholeWhileThePeerTakesBytesAndFailsWhenItStops) {
  Loopback link;
  make_buffers_small(link);
  link.server.set_io_timeout(300);
  const std::string game(2u * 1024u * 1024u, 'g');
  link.server.queue_message(game);
  std::thread slow_reader([&] {
    std::string got(game.size() + 4, '\0');
    for (std::size_t at = 0; at < got.size(); at += 16384) {
      link.client.receive_all(got.data() + at, std::min<std::size_t>(16384, got.size() - at));
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_EQ(got.substr(4), game);
  });
  const auto start = std::chrono::steady_clock::now();
  bool sent = false;
  while (!sent && std::chrono::steady_clock::now() - start < std::chrono::seconds(20)) {
    sent = link.server.send_queued_now();
    if (!sent) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  slow_reader.join();
  EXPECT_TRUE(sent);
  EXPECT_GT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(900)) << "the link was not slow";

  Loopback stopping;
  make_buffers_small(stopping);
  stopping.server.set_io_timeout(300);
  stopping.server.queue_message(game);
  char first[65536];
  std::thread reader([&] { stopping.client.receive_all(first, sizeof first); });
  const auto queued = std::chrono::steady_clock::now();
  try {
    while (std::chrono::steady_clock::now() - queued < std::chrono::seconds(5)) {
      if (stopping.server.send_queued_now()) break;
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ADD_FAILURE() << "a peer that stopped reading held the queue";
  } catch (const NetError& e) {
    EXPECT_EQ(e.error_number(), ETIMEDOUT);
  }
  reader.join();
  EXPECT_FALSE(stopping.server.is_open());
}

// A frame read without waiting whose bytes keep coming within the limit is
// taken whole however long it takes; one whose bytes stop for the limit
// fails as timed out.
// How the peer's stream ends, read to its end within a few seconds: 0 for
// an orderly end, else the error (ETIMEDOUT when it has not ended).
int end_of_stream(TcpSocket& peer) {
  char bytes[65536];
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (std::chrono::steady_clock::now() < end) {
    pollfd p{peer.descriptor(), POLLIN, 0};
    if (::poll(&p, 1, 100) <= 0) continue;
    const ssize_t got = ::recv(peer.descriptor(), bytes, sizeof bytes, 0);
    if (got == 0) return 0;
    if (got < 0) return errno;
  }
  return ETIMEDOUT;
}

// A socket closed while its queue has not wholly reached the peer resets
// the connection, the rest dropped, rather than leaving it with the system
// for a peer that does not read; once the queue has reached the peer, the
// close ends the stream in order.
TEST(Net, AQueueNotYetTakenIsDroppedWithTheClose) {
  for (const bool taken : {false, true}) {
    SCOPED_TRACE(taken);
    Loopback link;
    link.server.queue_message(std::string(taken ? 1000 : 16u << 20, 'q'));
    bool sent = link.server.send_queued_now();
    if (taken) {
      EXPECT_EQ(link.client.receive_message().size(), 1000u);
      for (int tries = 0; !sent && tries < 200; ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        sent = link.server.send_queued_now();
      }
    }
    EXPECT_EQ(sent, taken);
    link.server.close();
    EXPECT_EQ(end_of_stream(link.client), taken ? 0 : ECONNRESET);
  }
}

TEST(Net, AFrameReadWithoutWaitingFailsOnlyWhenItsBytesStop) {
  for (const bool stops : {false, true}) {
    SCOPED_TRACE(stops ? "the bytes stop" : "the bytes trickle");
    Loopback link;
    std::thread trickle([&] {
      const unsigned char header[4] = {0, 0, 0, 40};
      link.client.send_all(header, 4);
      for (int n = 0; n < 40; ++n) {
        if (stops && n == 20) std::this_thread::sleep_for(std::chrono::milliseconds(600));
        try {
          link.client.send_all("x", 1);
        } catch (const NetError&) {
          return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(25));
      }
    });
    std::optional<std::string> frame;
    try {
      const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
      while (!frame && std::chrono::steady_clock::now() < end) {
        frame = link.server.receive_message_now(64, 300);
        if (!frame) std::this_thread::sleep_for(std::chrono::milliseconds(5));
      }
      EXPECT_FALSE(stops) << "a frame whose bytes stopped was taken";
      EXPECT_EQ(frame, std::optional<std::string>(std::string(40, 'x')));
    } catch (const NetError& e) {
      EXPECT_TRUE(stops) << e.what();
      EXPECT_EQ(e.error_number(), ETIMEDOUT);
    }
    trickle.join();
  }
}

// A peer that sends its last frames and goes: the first send after it has
// gone fails, and it ends only the sending direction. The frames that came
// before it went are still read, opened in the session as they came, and
// then its end; nothing more is sent.
TEST(Net, FramesThatCameBeforeAFailedSendAreStillRead) {
  Loopback link;
  link.server.set_io_timeout(2000);
  link.client.set_io_timeout(2000);
  start_sessions(link.server, link.client);
  link.client.send_message("moves");
  link.client.send_message("quit");
  link.client.close();
  int failure = 0;
  for (int sends = 0; failure == 0 && sends < 50; ++sends) {
    try {
      link.server.send_message("turn");
    } catch (const NetError& e) {
      failure = e.error_number();
    }
    if (failure == 0) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_EQ(failure, EPIPE);
  EXPECT_TRUE(link.server.is_open());
  try {
    link.server.send_message("more");
    ADD_FAILURE() << "sent after a failed send";
  } catch (const NetError& e) {
    EXPECT_EQ(e.error_number(), EPIPE);
  }
  EXPECT_EQ(link.server.receive_message_now(64, 0), std::optional<std::string>("moves"));
  EXPECT_EQ(link.server.receive_message_now(64, 0), std::optional<std::string>("quit"));
  EXPECT_THROW(link.server.receive_message_now(64, 0), NetError);
  EXPECT_FALSE(link.server.is_open());
}

// A peer that goes is seen at once without a read: its close with a frame
// of it still unread, its close and the reset that this end's send to it
// brings back, and its reset; each told as a receive tells a close. A peer
// that is still there, its frame waiting, is not.
TEST(Net, APeerThatGoesIsSeenWithoutReadingWhatItSent) {
  enum class GOES { no, closes, closes_then_sent_to, resets };
  for (const GOES goes : {GOES::no, GOES::closes, GOES::closes_then_sent_to, GOES::resets}) {
    SCOPED_TRACE(static_cast<int>(goes));
    Loopback link;
    link.client.send_message("answer");
    if (goes == GOES::resets) {
      const linger at_once{1, 0};
      ::setsockopt(link.client.descriptor(), SOL_SOCKET, SO_LINGER, &at_once, sizeof at_once);
    }
    if (goes != GOES::no) link.client.close();
    if (goes == GOES::closes_then_sent_to) {
      link.server.queue_message("verdict");
      link.server.send_queued_now();
    }
    int failure = 0;
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(goes == GOES::no ? 200 : 2000);
    while (failure == 0 && std::chrono::steady_clock::now() < end) {
      try {
        link.server.fail_if_peer_gone();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
      } catch (const NetError& e) {
        failure = e.error_number();
      }
    }
    if (goes == GOES::no) {
      EXPECT_EQ(failure, 0);
      EXPECT_EQ(link.server.receive_message_now(64, 0), std::optional<std::string>("answer"));
    } else {
      EXPECT_EQ(failure, ECONNRESET);
      EXPECT_FALSE(link.server.is_open());
    }
  }
}

// A relay between the two ends that only passes the bytes on: the ends
// agree on keys it does not hold, and whatever it does to a frame in either
// direction, the receiver refuses that frame (not as a socket error) and
// the connection ends.
struct RELAY_SCRIPT {
  const char* name;
  // The frames the relay passes on, given the three sealed frames sent.
  std::function<std::vector<std::string>(const std::vector<std::string>&)> passed;
};

TEST(Net, ARelayCanNeitherChangeDropNorInsertASealedFrame) {
  const std::vector<RELAY_SCRIPT> scripts{
      {"a byte changed", [](std::vector<std::string> f) { f[1][f[1].size() / 2] ^= 1; return f; }},
      {"the tag cut off", [](std::vector<std::string> f) { f[1].resize(f[1].size() - 16); return f; }},
      {"a frame dropped", [](const std::vector<std::string>& f) { return std::vector<std::string>{f[0], f[2]}; }},
      {"a frame sent again", [](const std::vector<std::string>& f) { return std::vector<std::string>{f[0], f[0], f[1]}; }},
      {"two frames swapped", [](const std::vector<std::string>& f) { return std::vector<std::string>{f[0], f[2], f[1]}; }},
      {"a frame made up", [](const std::vector<std::string>& f) {
         return std::vector<std::string>{f[0], std::string(f[1].size(), 'z'), f[1]};
       }},
  };
  for (const RELAY_SCRIPT& script : scripts) {
    for (const bool to_host : {true, false}) {
      SCOPED_TRACE(std::string(script.name) + (to_host ? " towards the host" : " towards the joiner"));
      // joiner <-> relay (near) ... relay (far) <-> host
      Loopback near_link;
      Loopback far_link;
      for (TcpSocket* s : {&near_link.client, &near_link.server, &far_link.client, &far_link.server})
        s->set_io_timeout(2000);
      TcpSocket& joiner = near_link.client;
      TcpSocket& host = far_link.server;
      // The relay passes both hellos on unchanged.
      std::thread relay([&] {
        try {
          far_link.client.send_message(near_link.server.receive_message(1024));
          near_link.server.send_message(far_link.client.receive_message(1024));
        } catch (const std::exception& e) {
          ADD_FAILURE() << e.what();
        }
      });
      start_sessions(host, joiner);
      relay.join();
      ASSERT_EQ(host.session_binding(), joiner.session_binding());
      TcpSocket& sender = to_host ? joiner : host;
      TcpSocket& receiver = to_host ? host : joiner;
      TcpSocket& relay_in = to_host ? near_link.server : far_link.client;
      TcpSocket& relay_out = to_host ? far_link.client : near_link.server;
      std::vector<std::string> sealed;
      for (const char* message : {"one", "two", "three"}) {
        sender.send_message(message);
        sealed.push_back(relay_in.receive_message());
        EXPECT_EQ(sealed.back().find(message), std::string::npos) << "sent in clear";
      }
      for (const std::string& frame : script.passed(sealed)) relay_out.send_message(frame);
      EXPECT_EQ(receiver.receive_message(), "one");
      plat::clear_socket_error();
      EXPECT_THROW(receiver.receive_message(), plat::FrameRefused);
      EXPECT_FALSE(plat::socket_error_pending());
      EXPECT_FALSE(receiver.is_open());
    }
  }
}

TEST(Net, LocalAddressesAreDottedAndNotLoopback) {
  for (const auto& a : plat::local_addresses()) {
    EXPECT_EQ(std::count(a.begin(), a.end(), '.'), 3) << a;
    EXPECT_NE(a.rfind("127.", 0), 0u) << a;
  }
}

}  // namespace
