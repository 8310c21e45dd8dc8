#pragma once
// A blocking TCP stream socket (IPv4). Failures throw NetError and leave the
// system error pending (net_error.hpp). Messages travel as frames: a 4-byte
// big-endian length, then that many bytes; a receiver refuses a length above
// its bound, so a damaged or hostile peer cannot make it allocate without
// limit. A socket that failed in the middle of a frame is closed, since the
// stream can no longer be read in step; but a send_message that fails ends
// only the sending direction, so that what the peer sent before it went
// (its quit notice, say) can still be read.
//
// A game's connection runs a session (start_session): from then on every
// frame is sealed under keys that only the two ends hold (FrameSeal), and a
// frame that does not open fails with FrameRefused and closes the socket.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/net/frame_seal.hpp"

namespace plat {

class TcpSocket {
 public:
  static constexpr std::size_t default_max_message = 64u * 1024u * 1024u;
  static constexpr int default_connect_timeout_ms = 20000;

  TcpSocket();
  explicit TcpSocket(int descriptor);
  ~TcpSocket();
  TcpSocket(TcpSocket&& other) noexcept;
  TcpSocket& operator=(TcpSocket&& other) noexcept;
  TcpSocket(const TcpSocket&) = delete;
  TcpSocket& operator=(const TcpSocket&) = delete;

  // A socket bound to port on every local address (or on `address`, a dotted
  // IPv4 address) and listening. Port 0 takes a free port (see local_port).
  static TcpSocket listen_on(std::uint16_t port, int backlog = 1,
                             const std::string& address = "0.0.0.0");
  // The longest queue of connections not yet accepted that the system
  // takes for listen_on.
  static int longest_backlog();
  // A socket connected to a dotted IPv4 address; gives up after timeout_ms.
  static TcpSocket connect_to(const std::string& dotted_address, std::uint16_t port,
                              int timeout_ms = default_connect_timeout_ms);
  // The same connection begun without waiting: connected_now answers whether
  // it has been made, and fails when it was refused.
  static TcpSocket connect_start(const std::string& dotted_address, std::uint16_t port);
  bool connected_now();

  // The next pending connection of a listening socket (blocks until one comes).
  TcpSocket accept();
  // The next pending connection without waiting: nothing when none waits.
  // A connection that the peer aborted while it waited is passed over.
  std::optional<TcpSocket> accept_now();

  bool is_open() const { return fd_ >= 0; }
  int descriptor() const { return fd_; }
  std::uint16_t local_port() const;
  // The other end's address, dotted; empty when it is not known.
  std::string peer_address() const;
  // Whether data (or the peer's close) waits to be read, within timeout_ms.
  bool readable(int timeout_ms) const;
  // Fails at once, as a receive that meets it does (ECONNRESET, or the
  // reset's own error), once the peer has closed its end or reset the
  // connection, however much of what it sent before is still unread: a
  // connection that is not read for a while is seen to go as soon as it
  // goes. Nothing is read.
  void fail_if_peer_gone();

  // A wait limit for each send and receive below; 0 (the default) waits as
  // long as the peer takes. The queue of queue_message has it too, as the
  // longest time the peer may take none of its bytes.
  void set_io_timeout(int milliseconds) { io_timeout_ms_ = milliseconds; }
  // A limit for everything sent and received from now on: once it has
  // passed every send and receive fails, however slowly the peer trickles
  // its bytes. 0 clears it.
  void set_io_deadline(int milliseconds);

  void send_all(const void* data, std::size_t size);
  void receive_all(void* data, std::size_t size);

  // Starts the session of a connected socket: each end sends a fresh
  // key-exchange public key in a first frame and reads the other's, and the
  // keys they agree on seal every later frame both ways. `host` is the end
  // that accepted. Within the socket's wait limits; a first frame that is
  // not a hello fails with FrameRefused.
  void start_session(bool host);
  // The same start without waiting: begin_session sends this end's hello,
  // and each session_opened takes what has arrived of the other's (as
  // receive_message_now does) and answers whether the session is open. The
  // socket's deadline (set_io_deadline) bounds the wait: once it has passed
  // without the hello, session_opened fails (timed out).
  void begin_session(bool host);
  bool session_opened(int limit_ms);
  // Both ends' public keys as this end saw them, the host's first, in
  // hexadecimal; empty before the session. The two ends of one connection
  // hold the same text, the two connections that a relay joins do not.
  const std::string& session_binding() const { return session_binding_; }

  // A frame of the bytes; sealed in a session.
  void send_message(const std::string& bytes);
  // The same frame sent without waiting: queue_message seals it and puts it
  // behind those queued before, and each send_queued_now passes on what the
  // peer takes now and answers whether everything queued has reached the
  // peer (sent, and acknowledged where the system tells). A peer that takes
  // none of it for the wait limit (set_io_timeout), or the deadline
  // (set_io_deadline) passing first, fails it (timed out): a peer that reads
  // nothing holds no one, while a slow link that keeps taking bytes gets
  // them all. send_message is for a socket whose queue is empty.
  void queue_message(const std::string& bytes);
  bool send_queued_now();
  // The session's hello of the other end has come (session_opened).
  bool in_session() const { return seal_ != nullptr; }
  // The next frame's bytes (opened in a session; max_size bounds them).
  std::string receive_message(std::size_t max_size = default_max_message);
  // A frame read without waiting: each call takes the bytes that have
  // arrived and gives the frame once it is whole, never the next one's
  // bytes. A frame begun whose bytes stop for limit_ms fails (timed out), as
  // does a length above max_size or the peer's close; a frame that keeps
  // coming, however slowly, has no limit.
  std::optional<std::string> receive_message_now(std::size_t max_size, int limit_ms);
  // Bytes of an unfinished frame are held.
  bool in_frame() const { return frame_header_read_ > 0; }
  // Of the frame under way: the bytes that have come, and its length once
  // its length has come (0 before).
  std::size_t frame_bytes_received() const { return frame_.size(); }
  std::size_t frame_length() const { return frame_header_read_ == sizeof frame_header_ ? frame_size_ : 0; }
  // The peer closed its end between two frames (receive_message_now then
  // failed with ECONNRESET): an orderly end, not a broken stream.
  bool closed_by_peer() const { return closed_by_peer_; }

  // Ends both directions, then closes; closing twice does nothing.
  void shutdown();
  // A queue of queue_message that has not wholly reached the peer is
  // dropped with the connection: the close resets it, so that nothing of it
  // stays with the system for a peer that does not take it (a plain close
  // leaves the unsent bytes queued for as long as the peer keeps its end
  // open). Any other close ends the stream in order.
  void close();

 private:
  int fd_ = -1;
  int io_timeout_ms_ = 0;
  // A connection begun by connect_start and not yet made.
  bool connecting_ = false;
  // A send failed: nothing more is sent, what has arrived is still read.
  bool sending_ended_ = false;
  bool has_deadline_ = false;
  std::chrono::steady_clock::time_point deadline_{};
  // The frame under way of receive_message_now.
  unsigned char frame_header_[4] = {};
  std::size_t frame_header_read_ = 0;
  std::size_t frame_size_ = 0;
  std::string frame_;
  std::chrono::steady_clock::time_point frame_deadline_{};
  bool closed_by_peer_ = false;
  std::unique_ptr<FrameSeal> seal_;
  std::string session_binding_;
  // The frames of queue_message not yet sent, from queued_sent_ on.
  std::string queued_;
  std::size_t queued_sent_ = 0;
  // The queue's last move: bytes sent, or acknowledged by the peer.
  std::chrono::steady_clock::time_point queue_moved_{};
  std::size_t unacknowledged_ = 0;
  // This end's key-exchange keys while the other's hello is awaited; the
  // secret half is wiped when the session opens or the socket goes.
  struct PendingSession;
  std::unique_ptr<PendingSession> pending_session_;

  // What has arrived, up to size bytes, without waiting; 0 when nothing has.
  std::size_t receive_available(void* data, std::size_t size);

  // Agrees the session's keys with the other end's hello.
  void open_session(const std::string& hello);

  // The frame of the bytes as it goes on the wire: the length, then the
  // bytes, sealed in a session.
  std::string framed(const std::string& plain);

  // A whole received frame as the peer sent it: opened in a session.
  std::string opened(std::string frame);
  std::size_t frame_bound(std::size_t max_size) const;

  void wait_ready(short events);
  [[noreturn]] void fail(const std::string& what, int error_number);
  // Ends the sending direction and fails; the socket stays open to read.
  [[noreturn]] void fail_send(const std::string& what, int error_number);
};

}  // namespace plat
