#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <string>
#include <thread>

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

TEST(Net, LocalAddressesAreDottedAndNotLoopback) {
  for (const auto& a : plat::local_addresses()) {
    EXPECT_EQ(std::count(a.begin(), a.end(), '.'), 3) << a;
    EXPECT_NE(a.rfind("127.", 0), 0u) << a;
  }
}

}  // namespace
