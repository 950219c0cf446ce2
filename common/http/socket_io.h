// Sockets for the HTTP servers: listening, accepting, and reads and writes bounded by a deadline. The
// one place that knows the platform's socket calls (POSIX or winsock); every socket it hands out is
// non-blocking and waits only in poll.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

struct sockaddr;

namespace vopa::http {

// A socket of either platform (a file descriptor, or a winsock SOCKET).
using SocketHandle = std::intptr_t;
inline constexpr SocketHandle NO_SOCKET = -1;

using SteadyClock = std::chrono::steady_clock;
using Deadline = SteadyClock::time_point;

// Listen with the longest queue of waiting connections the system allows.
inline constexpr int SYSTEM_MAX_BACKLOG = -1;

// The other end of an accepted connection.
struct Peer {
    std::string address;  // numeric, as the system gives it ("203.0.113.7", "::ffff:203.0.113.7", "::1")
    std::string key;      // address_key()
    int port = 0;
};

// The key a peer is counted under: an IPv4 address as text ("203.0.113.7", also when it arrives
// IPv4-mapped on an IPv6 socket), an IPv6 address by its /64 ("2001:db8:1:2::/64"), because one
// subscriber usually holds a whole /64. Empty for any other family.
std::string address_key(const sockaddr* address, std::size_t length);

// A listening socket on `host`:`port` (port 0: any free port) with address reuse but no port sharing,
// so a second server on a taken port fails; IPv6 listeners take IPv4 too. NO_SOCKET with the reason
// in `error` when no address of `host` can be bound.
SocketHandle open_listener(const std::string& host, int port, int backlog, std::string& error);
// The port a socket is bound to; 0 when unknown.
int bound_port(SocketHandle sock);
// Waits until `wait` has passed for a connection; NO_SOCKET when none came or accepting failed.
SocketHandle accept_connection(SocketHandle listener, std::chrono::milliseconds wait, Peer& peer);

void close_socket(SocketHandle sock);
// Ends both directions: pending and later reads and writes on the socket fail or see the end at once.
void shutdown_socket(SocketHandle sock);
void shutdown_sending(SocketHandle sock);
// Lets a write wait once `bytes` are queued unsent (TCP_NOTSENT_LOWAT; nothing where the system lacks
// it), so a writer learns how fast the link takes its bytes instead of filling the system's buffers.
void limit_unsent_bytes(SocketHandle sock, int bytes);

enum class ReadStatus { data, closed, timed_out, failed };
// Appends what arrives next, at most `max_bytes`, waiting until `deadline`.
ReadStatus read_some(SocketHandle sock, std::string& buffer, Deadline deadline, std::size_t max_bytes);
// Takes and discards what has arrived, at most `max_bytes`, without waiting.
void discard_arrived(SocketHandle sock, std::size_t max_bytes);
// Whether unread bytes have arrived.
bool has_unread_input(SocketHandle sock);
// Whether the peer has closed the connection or it failed (seen without waiting; bytes it sent and
// nobody read yet do not count as leaving).
bool peer_has_left(SocketHandle sock);
// Sends all of `data`, waiting for room until `deadline`; false when the connection failed or the
// deadline passed.
bool write_all(SocketHandle sock, std::string_view data, Deadline deadline);
// Sends what fits into the socket's buffer now, without waiting.
void write_without_waiting(SocketHandle sock, std::string_view data);

}  // namespace vopa::http
