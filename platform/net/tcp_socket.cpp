/*
 * Moves length-prefixed frames over one TCP descriptor in two ways: blocking calls that loop until
 * every byte has moved, and step calls that do what the system allows now and keep their progress
 * in members. Both build frames with framed and unwrap them with opened, where seal_ decides
 * between plain and sealed bytes. A session begins with a plain hello from each end, and
 * open_session turns the peer's hello into the keys behind seal_. A frame that receive_message_now
 * has begun must be finished by it, since receive_message knows nothing of the bytes already held.
 */
#include "platform/net/tcp_socket.hpp"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sodium.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <utility>

#include "platform/net/frame_seal.hpp"
#include "platform/net/net_error.hpp"

#if defined(__linux__)
#include <linux/sockios.h>
#endif

namespace plat {

namespace {

[[noreturn]] void raise(const std::string& what, int error_number) {
  set_socket_error(error_number);
  throw NetError(what + ": " + socket_error_text(error_number), error_number);
}

// Takes dotted IPv4 text only: inet_pton looks up no names, so a host name or an empty string
// fails with EINVAL. Callers run it before they open a descriptor.
sockaddr_in make_address(const std::string& dotted, std::uint16_t port) {
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(port);
  if (inet_pton(AF_INET, dotted.c_str(), &address.sin_addr) != 1) {
    raise("Invalid address " + dotted, EINVAL);
  }
  return address;
}

int new_stream_socket() {
  int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) raise("Socket", errno);
  return fd;
}

// Milliseconds left until a deadline, at least 0.
int remaining_ms(std::chrono::steady_clock::time_point deadline) {
  // The cast drops the fraction: with 0.6 ms left this gives 0, which callers already treat as a
  // passed deadline.
  auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
      deadline - std::chrono::steady_clock::now()).count();
  return left > 0 ? static_cast<int>(left) : 0;
}

// A session's first frame: the tag, then the end's key-exchange public key.
constexpr char hello_tag[] = "qv7 session 1 ";
// The terminating zero is not sent: the tag is 14 characters, so a hello with its 32-byte key is
// exactly 46 bytes.
constexpr std::size_t hello_tag_size = sizeof hello_tag - 1;
// A longer first frame is no hello either; the bound keeps it small.
constexpr std::size_t max_hello_size = 1024;

// The bytes sent that the peer has not acknowledged yet; 0 where the
// system does not tell.
std::size_t unacknowledged_bytes(int fd) {
#if defined(SIOCOUTQ)
  // A failed ioctl also ends in 0, and the queue then counts as delivered as soon as the system
  // has taken all of it.
  int bytes = 0;
  if (::ioctl(fd, SIOCOUTQ, &bytes) == 0 && bytes > 0) return static_cast<std::size_t>(bytes);
#else
  (void)fd;
#endif
  return 0;
}

std::string hex_of(const unsigned char* bytes, std::size_t size) {
  // sodium_bin2hex writes two digits for each byte and a closing zero, so 32 bytes need 65
  // characters; the zero is then dropped to leave 64.
  std::string text(size * 2 + 1, '\0');
  sodium_bin2hex(text.data(), text.size(), bytes, size);
  text.pop_back();
  return text;
}

}  // namespace

// Lives behind a unique_ptr, so moving a socket hands over the pointer and leaves no second copy
// of the secret. The destructor wipes with sodium_memzero because a plain fill of memory about to
// be freed may be optimized away.
struct TcpSocket::PendingSession {
  bool host = false;
  std::array<unsigned char, crypto_kx_PUBLICKEYBYTES> own_public{};
  std::array<unsigned char, crypto_kx_SECRETKEYBYTES> own_secret{};
  ~PendingSession() { sodium_memzero(own_secret.data(), own_secret.size()); }
};

TcpSocket::TcpSocket() = default;
TcpSocket::TcpSocket(int descriptor) : fd_(descriptor) {}
TcpSocket::~TcpSocket() { close(); }

TcpSocket::TcpSocket(TcpSocket&& other) noexcept
    : fd_(other.fd_),
      io_timeout_ms_(other.io_timeout_ms_),
      connecting_(other.connecting_),
      sending_ended_(other.sending_ended_),
      seal_(std::move(other.seal_)),
      session_binding_(std::move(other.session_binding_)),
      queued_(std::move(other.queued_)),
      queued_sent_(other.queued_sent_),
      queue_moved_(other.queue_moved_),
      unacknowledged_(other.unacknowledged_),
      pending_session_(std::move(other.pending_session_)) {
  // Without this the source's destructor would close the descriptor that this socket now owns.
  other.fd_ = -1;
  other.queued_sent_ = 0;
  other.unacknowledged_ = 0;
}

TcpSocket& TcpSocket::operator=(TcpSocket&& other) noexcept {
  if (this != &other) {
    // Releases the connection held so far while its queue fields still describe it, since close
    // needs them to choose between an orderly end and a reset. The self-assignment test above
    // keeps this from closing the very descriptor to be kept.
    close();
    fd_ = other.fd_;
    io_timeout_ms_ = other.io_timeout_ms_;
    connecting_ = other.connecting_;
    sending_ended_ = other.sending_ended_;
    seal_ = std::move(other.seal_);
    session_binding_ = std::move(other.session_binding_);
    queued_ = std::move(other.queued_);
    queued_sent_ = std::exchange(other.queued_sent_, 0);
    queue_moved_ = other.queue_moved_;
    unacknowledged_ = std::exchange(other.unacknowledged_, 0);
    pending_session_ = std::move(other.pending_session_);
    other.fd_ = -1;
  }
  return *this;
}

TcpSocket TcpSocket::listen_on(std::uint16_t port, int backlog, const std::string& address) {
  sockaddr_in local = make_address(address, port);
  // s owns the descriptor from here on, so a throw below closes it.
  TcpSocket s(new_stream_socket());
  // SO_REUSEADDR lets a restarted listener bind its port again while old connections on it are
  // still in TIME_WAIT.
  int yes = 1;
  ::setsockopt(s.fd_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  if (::bind(s.fd_, reinterpret_cast<sockaddr*>(&local), sizeof local) != 0) raise("Bind", errno);
  if (::listen(s.fd_, backlog) != 0) raise("Listen", errno);
  return s;
}

int TcpSocket::longest_backlog() { return SOMAXCONN; }

TcpSocket TcpSocket::connect_to(const std::string& dotted_address, std::uint16_t port,
                                int timeout_ms) {
  TcpSocket s = connect_start(dotted_address, port);
  auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
  // connected_now does the deciding and the poll only waits. A refused connection also ends the
  // poll, and the next turn throws its reason. The deadline is fixed before the loop, so signals
  // do not lengthen it.
  while (!s.connected_now()) {
    pollfd p{s.fd_, POLLOUT, 0};
    int n = ::poll(&p, 1, remaining_ms(deadline));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) raise("Connect", errno);
    if (n == 0) raise("Connect", ETIMEDOUT);
  }
  return s;
}

TcpSocket TcpSocket::connect_start(const std::string& dotted_address, std::uint16_t port) {
  sockaddr_in remote = make_address(dotted_address, port);
  TcpSocket s(new_stream_socket());
  // Connect without blocking so that an unreachable host gives up in time;
  // connected_now returns to blocking mode for the whole-message reads and
  // writes.
  ::fcntl(s.fd_, F_SETFL, ::fcntl(s.fd_, F_GETFL, 0) | O_NONBLOCK);
  s.connecting_ = true;
  // EINPROGRESS is the usual answer here. A connection made at once still has connecting_ set, so
  // it too must pass through connected_now, which restores blocking mode and sets the socket
  // options.
  if (::connect(s.fd_, reinterpret_cast<sockaddr*>(&remote), sizeof remote) != 0 && errno != EINPROGRESS)
    raise("Connect", errno);
  return s;
}

bool TcpSocket::connected_now() {
  if (!connecting_) return true;
  if (fd_ < 0) raise("Connect", EBADF);
  pollfd p{fd_, POLLOUT, 0};
  int n = ::poll(&p, 1, 0);
  if (n < 0 && errno != EINTR) raise("Connect", errno);
  if (n <= 0) return false;
  // Writable only means that the attempt has ended; SO_ERROR tells whether it succeeded.
  int error = 0;
  socklen_t length = sizeof error;
  ::getsockopt(fd_, SOL_SOCKET, SO_ERROR, &error, &length);
  if (error != 0) raise("Connect", error);
  ::fcntl(fd_, F_SETFL, ::fcntl(fd_, F_GETFL, 0) & ~O_NONBLOCK);
  // send_message sends the length and the body separately. Without TCP_NODELAY the body could be
  // held back until the peer acknowledges the four length bytes.
  int yes = 1;
  ::setsockopt(fd_, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
  connecting_ = false;
  return true;
}

TcpSocket TcpSocket::accept() {
  for (;;) {
    // accept_now leaves the listener non-blocking, so the waiting is done by readable. The loop is
    // needed because a connection that woke it may be gone before it is taken.
    if (std::optional<TcpSocket> taken = accept_now()) return std::move(*taken);
    readable(-1);
  }
}

std::optional<TcpSocket> TcpSocket::accept_now() {
  if (fd_ < 0) raise("Accept", EBADF);
  // Accepted sockets do not inherit this: they block as accept's do.
  ::fcntl(fd_, F_SETFL, ::fcntl(fd_, F_GETFL, 0) | O_NONBLOCK);
  for (;;) {
    int fd = ::accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC);
    if (fd >= 0) {
      int yes = 1;
      ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
      return TcpSocket(fd);
    }
    if (errno == EAGAIN || errno == EWOULDBLOCK) return std::nullopt;
    // An interrupted call or an aborted connection goes round again, so nullopt means that the
    // pending queue was found empty.
    if (errno != EINTR && errno != ECONNABORTED) raise("Accept", errno);
  }
}

std::string TcpSocket::peer_address() const {
  sockaddr_in remote{};
  socklen_t length = sizeof remote;
  char text[INET_ADDRSTRLEN] = {};
  if (fd_ < 0 || ::getpeername(fd_, reinterpret_cast<sockaddr*>(&remote), &length) != 0 ||
      !::inet_ntop(AF_INET, &remote.sin_addr, text, sizeof text))
    return "";
  return text;
}

std::uint16_t TcpSocket::local_port() const {
  sockaddr_in local{};
  socklen_t length = sizeof local;
  if (fd_ < 0 || ::getsockname(fd_, reinterpret_cast<sockaddr*>(&local), &length) != 0) return 0;
  return ntohs(local.sin_port);
}

// A negative time-out waits without limit, as accept uses it. poll reports errors and hang-ups
// unasked, so true promises only that a read will not wait, not that it will yield data.
bool TcpSocket::readable(int timeout_ms) const {
  if (fd_ < 0) return false;
  pollfd p{fd_, POLLIN, 0};
  int n;
  do n = ::poll(&p, 1, timeout_ms); while (n < 0 && errno == EINTR);
  return n > 0;
}

void TcpSocket::fail_if_peer_gone() {
  if (fd_ < 0) raise("Receive", ENOTCONN);
  // The peer's close or reset shows as the read side's hang-up, whatever
  // waits unread before it, and is told as a receive tells its close
  // (after a close, a reset that this end's sending brought back would
  // tell a broken pipe); an error without it as itself.
  pollfd p{fd_, POLLRDHUP, 0};
  int n;
  do n = ::poll(&p, 1, 0); while (n < 0 && errno == EINTR);
  if (n <= 0) return;
  // poll reports POLLHUP and POLLERR without being asked for them. The hang-up is tested first, so
  // when both are set the caller gets ECONNRESET.
  if (p.revents & (POLLRDHUP | POLLHUP)) fail("Receive", ECONNRESET);
  if (p.revents & POLLERR) {
    int error = 0;
    socklen_t length = sizeof error;
    ::getsockopt(fd_, SOL_SOCKET, SO_ERROR, &error, &length);
    if (error != 0) fail("Receive", error);
  }
}

void TcpSocket::set_io_deadline(int milliseconds) {
  // With 0 or less deadline_ is still written, but it is not looked at while has_deadline_ is
  // false.
  has_deadline_ = milliseconds > 0;
  deadline_ = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
}

void TcpSocket::wait_ready(short events) {
  // A wait to send that fails ends the sending direction only.
  const auto failed = [&](const std::string& what, int error_number) {
    if (events == POLLOUT) fail_send(what, error_number);
    fail(what, error_number);
  };
  int timeout_ms = io_timeout_ms_;
  if (has_deadline_) {
    const int left = remaining_ms(deadline_);
    // failed does not come back, as both functions it calls throw.
    if (left == 0) failed("Timed out", ETIMEDOUT);
    // The nearer limit wins: an idle limit of 3000 with 1200 ms left to the deadline waits 1200,
    // and with no idle limit the deadline alone counts.
    timeout_ms = timeout_ms > 0 ? std::min(timeout_ms, left) : left;
  }
  // With neither limit set there is no poll; the blocking send or recv that follows does the
  // waiting.
  if (timeout_ms <= 0) return;
  pollfd p{fd_, events, 0};
  int n;
  do n = ::poll(&p, 1, timeout_ms); while (n < 0 && errno == EINTR);
  if (n == 0) failed("Timed out", ETIMEDOUT);
  if (n < 0) failed("Poll", errno);
}

void TcpSocket::fail(const std::string& what, int error_number) {
  // error_number was passed by value, so whatever close does to errno does not change what is
  // reported.
  close();
  raise(what, error_number);
}

void TcpSocket::fail_send(const std::string& what, int error_number) {
  ::shutdown(fd_, SHUT_WR);
  // Makes send_all refuse from now on. A frame may have been cut off half-way, and the peer would
  // take the start of another one for the rest of it.
  sending_ended_ = true;
  raise(what, error_number);
}

void TcpSocket::send_all(const void* data, std::size_t size) {
  if (fd_ < 0) raise("Send", ENOTCONN);
  if (sending_ended_) raise("Send", EPIPE);
  auto* p = static_cast<const char*>(data);
  while (size > 0) {
    // Each turn gets the whole idle limit again, so a slow peer that keeps taking bytes is stopped
    // only by the deadline.
    wait_ready(POLLOUT);
    // MSG_NOSIGNAL: a peer that has gone gives EPIPE, not a killed program.
    ssize_t n = ::send(fd_, p, size, MSG_NOSIGNAL);
    if (n < 0) {
      if (errno == EINTR) continue;
      fail_send("Send", errno);
    }
    p += n;
    size -= static_cast<std::size_t>(n);
  }
}

void TcpSocket::receive_all(void* data, std::size_t size) {
  if (fd_ < 0) raise("Receive", ENOTCONN);
  auto* p = static_cast<char*>(data);
  while (size > 0) {
    wait_ready(POLLIN);
    ssize_t n = ::recv(fd_, p, size, 0);
    if (n < 0) {
      if (errno == EINTR) continue;
      fail("Receive", errno);
    }
    if (n == 0) fail("Receive", ECONNRESET);  // the peer closed mid-way
    p += n;
    size -= static_cast<std::size_t>(n);
  }
}

void TcpSocket::start_session(bool host) {
  // Both ends send before they read, so neither waits for the other to speak first.
  begin_session(host);
  open_session(receive_message(max_hello_size));
}

void TcpSocket::begin_session(bool host) {
  if (sodium_init() < 0) throw FrameRefused("The key exchange library could not be initialized");
  auto pending = std::make_unique<PendingSession>();
  pending->host = host;
  crypto_kx_keypair(pending->own_public.data(), pending->own_secret.data());
  // The hello must travel plain, and framed seals whenever seal_ is set, so an earlier session's
  // seal has to go before the send.
  seal_.reset();
  session_binding_.clear();
  pending_session_.reset();
  send_message(hello_tag + std::string(reinterpret_cast<const char*>(pending->own_public.data()),
                                       pending->own_public.size()));
  // Stored only after the hello has been sent: if the send throws, the keys are wiped and
  // session_opened finds no session begun.
  pending_session_ = std::move(pending);
}

bool TcpSocket::session_opened(int limit_ms) {
  if (seal_) return true;
  if (!pending_session_) throw FrameRefused("No session was begun");
  // receive_message_now knows only its own limit between bytes, so the socket's deadline has to be
  // checked here.
  if (has_deadline_ && remaining_ms(deadline_) == 0) fail("Timed out", ETIMEDOUT);
  const std::optional<std::string> hello = receive_message_now(max_hello_size, limit_ms);
  if (!hello) return false;
  open_session(*hello);
  return true;
}

void TcpSocket::open_session(const std::string& hello) {
  // Taking the keys out of the member lets them serve once, and wipes them on every way out of
  // this function, throws included.
  const std::unique_ptr<PendingSession> pending = std::move(pending_session_);
  if (!pending) throw FrameRefused("No session was begun");
  if (hello.size() != hello_tag_size + crypto_kx_PUBLICKEYBYTES || hello.compare(0, hello_tag_size, hello_tag) != 0) {
    close();
    throw FrameRefused("The other end does not open a session");
  }
  const auto* peer_public = reinterpret_cast<const unsigned char*>(hello.data() + hello_tag_size);
  const unsigned char* own_public = pending->own_public.data();
  const unsigned char* own_secret = pending->own_secret.data();
  FrameSeal::Key receive_key{};
  FrameSeal::Key send_key{};
  static_assert(crypto_kx_SESSIONKEYBYTES == FrameSeal::key_size);
  // The accepting end takes the server role and the connecting end the client role. The roles must
  // differ, because one end's receive key is the other's send key. A nonzero result means the
  // peer's public key was unacceptable.
  const int agreed =
      pending->host
          ? crypto_kx_server_session_keys(receive_key.data(), send_key.data(), own_public, own_secret, peer_public)
          : crypto_kx_client_session_keys(receive_key.data(), send_key.data(), own_public, own_secret, peer_public);
  if (agreed != 0) {
    close();
    throw FrameRefused("The other end's session key is not a valid key");
  }
  seal_ = std::make_unique<FrameSeal>(receive_key, send_key);
  sodium_memzero(receive_key.data(), receive_key.size());
  sodium_memzero(send_key.data(), send_key.size());
  const std::string own = hex_of(own_public, crypto_kx_PUBLICKEYBYTES);
  const std::string peer = hex_of(peer_public, crypto_kx_PUBLICKEYBYTES);
  // With host key A and joining key B, the host joins own A to peer B and the other end peer B's
  // counterpart A to its own B, so both hold AB.
  session_binding_ = pending->host ? own + peer : peer + own;
}

std::size_t TcpSocket::frame_bound(std::size_t max_size) const {
  if (!seal_) return max_size;
  // max_size bounds the plain bytes, so a sealed frame may be longer by the overhead. The sum
  // stops at SIZE_MAX, as a wrapped one would become a tiny bound.
  return max_size > SIZE_MAX - FrameSeal::overhead ? SIZE_MAX : max_size + FrameSeal::overhead;
}

std::string TcpSocket::opened(std::string frame) {
  if (!seal_) return frame;
  std::optional<std::string> plain = seal_->open(frame);
  if (!plain) {
    close();
    throw FrameRefused("A received frame is not the one the other end sent: changed, dropped, inserted or moved");
  }
  return std::move(*plain);
}

std::string TcpSocket::framed(const std::string& plain) {
  const std::string sealed = seal_ ? seal_->seal(plain) : std::string();
  const std::string& bytes = seal_ ? sealed : plain;
  // Measured after sealing, because the 32-bit length field counts the bytes on the wire.
  if (bytes.size() > 0xFFFFFFFFu) raise("Send", EMSGSIZE);
  auto n = static_cast<std::uint32_t>(bytes.size());
  // Highest byte first: a length of 300 goes out as 0, 0, 1, 44.
  std::string frame{static_cast<char>(n >> 24), static_cast<char>(n >> 16), static_cast<char>(n >> 8),
                    static_cast<char>(n)};
  frame += bytes;
  return frame;
}

void TcpSocket::send_message(const std::string& plain) {
  const std::string frame = framed(plain);
  // The length goes on its own first: to a peer that has gone it brings the
  // reset back, so the send of the rest fails with the broken pipe, and the
  // loss shows at this send rather than at the next read.
  constexpr std::size_t length_size = 4;
  send_all(frame.data(), length_size);
  send_all(frame.data() + length_size, frame.size() - length_size);
}

void TcpSocket::queue_message(const std::string& plain) {
  if (fd_ < 0) raise("Send", ENOTCONN);
  // The stall clock starts when an idle queue gets its first frame. Otherwise, with a limit of 20
  // s, a frame queued after a minute of silence could time out at once.
  if (queued_.empty() && unacknowledged_ == 0) queue_moved_ = std::chrono::steady_clock::now();
  queued_ += framed(plain);
}

bool TcpSocket::send_queued_now() {
  if (fd_ < 0) raise("Send", ENOTCONN);
  const auto now = std::chrono::steady_clock::now();
  while (queued_sent_ < queued_.size()) {
    const ssize_t n = ::send(fd_, queued_.data() + queued_sent_, queued_.size() - queued_sent_,
                             MSG_NOSIGNAL | MSG_DONTWAIT);
    if (n < 0) {
      if (errno == EINTR) continue;
      // The system's buffer is full, which is no failure: the rest waits for the next call.
      // MSG_DONTWAIT applies to this send alone, so the descriptor itself stays blocking.
      if (errno == EAGAIN || errno == EWOULDBLOCK) break;
      fail("Send", errno);
    }
    queued_sent_ += static_cast<std::size_t>(n);
    queue_moved_ = now;
  }
  // Bytes the peer acknowledges count as moving too: the last of the queue
  // may wait in the system's buffer long after it was handed over.
  const std::size_t unacknowledged = unacknowledged_bytes(fd_);
  // A fall from 5000 to 3000 shows that the peer took 2000 bytes and restarts the clock; an
  // unchanged count lets it run on.
  if (unacknowledged < unacknowledged_) queue_moved_ = now;
  unacknowledged_ = unacknowledged;
  if (queued_sent_ < queued_.size() || unacknowledged_ > 0) {
    if (has_deadline_ && remaining_ms(deadline_) == 0) fail("Send", ETIMEDOUT);
    if (io_timeout_ms_ > 0 && now - queue_moved_ >= std::chrono::milliseconds(io_timeout_ms_))
      fail("Send", ETIMEDOUT);
    return false;
  }
  // Sent bytes stay in queued_ until all are delivered, with queued_sent_ marking how far sending
  // has come; both must go back together.
  queued_.clear();
  queued_sent_ = 0;
  return true;
}

std::string TcpSocket::receive_message(std::size_t max_size) {
  unsigned char header[4];
  receive_all(header, sizeof header);
  // Each byte is widened before its shift, so a high first byte cannot run into an int's sign bit.
  // The bytes 0, 0, 1, 44 give 300.
  std::size_t n = (std::size_t{header[0]} << 24) | (std::size_t{header[1]} << 16) |
                  (std::size_t{header[2]} << 8) | std::size_t{header[3]};
  if (n > frame_bound(max_size)) fail("Receive", EMSGSIZE);
  // Grow as the bytes arrive: a peer that announces a large message and then
  // stops costs no more memory than it has sent.
  constexpr std::size_t chunk = 1u << 20;
  std::string bytes;
  while (bytes.size() < n) {
    std::size_t at = bytes.size();
    // A frame of 2.5 MiB is read in steps of 1, 1 and 0.5 MiB; an empty frame skips the loop.
    std::size_t step = std::min(chunk, n - at);
    bytes.resize(at + step);
    receive_all(bytes.data() + at, step);
  }
  return opened(std::move(bytes));
}

// size must not be 0: recv would then return 0, which is read here as the peer's close. Both calls
// in receive_message_now ask for at least one byte.
std::size_t TcpSocket::receive_available(void* data, std::size_t size) {
  if (fd_ < 0) raise("Receive", ENOTCONN);
  for (;;) {
    ssize_t n = ::recv(fd_, data, size, MSG_DONTWAIT);
    if (n > 0) return static_cast<std::size_t>(n);
    if (n == 0) {
      // Must be noted before fail throws. A close with some header bytes already held cuts a frame
      // short and does not count as orderly.
      closed_by_peer_ = frame_header_read_ == 0;
      fail("Receive", ECONNRESET);
    }
    if (errno == EINTR) continue;
    if (errno == EAGAIN || errno == EWOULDBLOCK) return 0;
    fail("Receive", errno);
  }
}

std::optional<std::string> TcpSocket::receive_message_now(std::size_t max_size, int limit_ms) {
  constexpr std::size_t header_size = sizeof frame_header_;
  const auto now = std::chrono::steady_clock::now();
  if (frame_header_read_ < header_size) {
    const std::size_t n = receive_available(frame_header_ + frame_header_read_, header_size - frame_header_read_);
    // Any new byte, even part of the header, renews the limit; a call that finds nothing leaves it
    // running.
    if (n > 0) frame_deadline_ = now + std::chrono::milliseconds(limit_ms);
    frame_header_read_ += n;
    if (frame_header_read_ == header_size) {
      frame_size_ = (std::size_t{frame_header_[0]} << 24) | (std::size_t{frame_header_[1]} << 16) |
                    (std::size_t{frame_header_[2]} << 8) | std::size_t{frame_header_[3]};
      if (frame_size_ > frame_bound(max_size)) fail("Receive", EMSGSIZE);
      frame_.clear();
    }
  }
  if (frame_header_read_ == header_size) {
    // The frame grows as its bytes come (as in receive_message): a lying
    // length costs no more memory than the peer has sent.
    constexpr std::size_t chunk = 64u * 1024u;
    char step[chunk];
    while (frame_.size() < frame_size_) {
      const std::size_t n = receive_available(step, std::min(chunk, frame_size_ - frame_.size()));
      if (n == 0) break;
      frame_.append(step, n);
      frame_deadline_ = now + std::chrono::milliseconds(limit_ms);
    }
    // Also true at once for a frame of length 0, which is given back as an empty message.
    if (frame_.size() == frame_size_) {
      // Reset before opened, which may throw, so the state already stands at the start of the next
      // header.
      frame_header_read_ = 0;
      return opened(std::exchange(frame_, std::string()));
    }
  }
  // Between frames no header byte is held, so a silent peer is not timed out here.
  if (frame_header_read_ > 0 && now >= frame_deadline_) fail("Receive", ETIMEDOUT);
  return std::nullopt;
}

void TcpSocket::shutdown() {
  if (fd_ >= 0) ::shutdown(fd_, SHUT_RDWR);
  close();
}

void TcpSocket::close() {
  // Has to be tested before the counts are cleared below.
  if (fd_ >= 0 && (queued_sent_ < queued_.size() || unacknowledged_ > 0)) {
    // A linger of no time: the close resets the connection.
    const linger at_once{1, 0};
    ::setsockopt(fd_, SOL_SOCKET, SO_LINGER, &at_once, sizeof at_once);
  }
  // Drops and wipes the keys of an unfinished session. seal_ and session_binding_ are left alone,
  // so in_session keeps its answer after a close.
  pending_session_.reset();
  queued_.clear();
  queued_sent_ = 0;
  unacknowledged_ = 0;
  if (fd_ >= 0) {
    ::close(fd_);
    fd_ = -1;
  }
}

}  // namespace plat
