// Sockets for the HTTP servers: the platform differences live here and nowhere else.
#include "common/http/socket_io.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <mutex>
#include <thread>

#ifdef _WIN32
#include <winsock2.h>
#include <ws2tcpip.h>
#else
#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#endif

namespace vopa::http {
namespace {

#ifdef _WIN32
using NativeSocket = SOCKET;
using IoSize = int;
// Winsock raises no SIGPIPE, so sends need no flag to suppress one.
constexpr int SEND_FLAGS = 0;
constexpr int SHUT_BOTH = SD_BOTH;
constexpr int SHUT_SENDING = SD_SEND;

int last_error() {
    return WSAGetLastError();
}
bool interrupted(int error) {
    return error == WSAEINTR;
}
bool would_block(int error) {
    return error == WSAEWOULDBLOCK;
}
int poll_sockets(pollfd* fds, unsigned long count, int timeout_ms) {
    return WSAPoll(fds, count, timeout_ms);
}
void close_native(NativeSocket sock) {
    ::closesocket(sock);
}

// WSAStartup must run before any other winsock call. call_once runs it once per process, however
// many listeners are opened and from however many threads.
void start_sockets() {
    static std::once_flag started;
    std::call_once(started, [] {
        WSADATA data;
        WSAStartup(MAKEWORD(2, 2), &data);
    });
}

NativeSocket new_socket(int family, int type, int protocol) {
    // WSA_FLAG_NO_HANDLE_INHERIT keeps started programs from inheriting the socket, as
    // SOCK_CLOEXEC does on POSIX.
    return ::WSASocketW(family, type, protocol, nullptr, 0, WSA_FLAG_OVERLAPPED | WSA_FLAG_NO_HANDLE_INHERIT);
}

void make_non_blocking(NativeSocket sock) {
    u_long yes = 1;
    ::ioctlsocket(sock, FIONBIO, &yes);
}

// A port taken by another program must be a failure, not shared.
void set_port_options(NativeSocket sock) {
    BOOL yes = TRUE;
    ::setsockopt(sock, SOL_SOCKET, SO_EXCLUSIVEADDRUSE, reinterpret_cast<const char*>(&yes), sizeof yes);
}

std::string error_text(int error) {
    char text[256] = {};
    FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
                   static_cast<DWORD>(error), 0, text, sizeof text, nullptr);
    std::string message = text;
    // FormatMessageA ends its text with a line break; it is trimmed so the message fits on one log
    // line.
    while (!message.empty() && (message.back() == '\n' || message.back() == '\r' || message.back() == ' '))
        message.pop_back();
    return message;
}

std::string lookup_error_text(int rc) {
    return ::gai_strerrorA(rc);
}
#else
using NativeSocket = int;
using IoSize = ssize_t;
constexpr int SEND_FLAGS = MSG_NOSIGNAL;  // a closed connection fails the write instead of raising SIGPIPE
// Named as on winsock, so the shared code below compares against one name on both platforms.
constexpr NativeSocket INVALID_SOCKET = -1;
constexpr int SHUT_BOTH = SHUT_RDWR;
constexpr int SHUT_SENDING = SHUT_WR;

int last_error() {
    return errno;
}
bool interrupted(int error) {
    return error == EINTR;
}
bool would_block(int error) {
    return error == EAGAIN || error == EWOULDBLOCK;
}
int poll_sockets(pollfd* fds, nfds_t count, int timeout_ms) {
    return ::poll(fds, count, timeout_ms);
}
void close_native(NativeSocket sock) {
    ::close(sock);
}
void start_sockets() {}

// Not inherited by programs the hub starts: a game must not keep the port open after the hub ends.
NativeSocket new_socket(int family, int type, int protocol) {
    return ::socket(family, type | SOCK_CLOEXEC, protocol);
}

// Also sets close-on-exec. Sockets returned by accept do not pass through new_socket, so this is
// where they get that flag.
void make_non_blocking(NativeSocket sock) {
    ::fcntl(sock, F_SETFL, ::fcntl(sock, F_GETFL, 0) | O_NONBLOCK);
    ::fcntl(sock, F_SETFD, FD_CLOEXEC);
}

// Quick restarts may bind a port whose old connections still linger; no SO_REUSEPORT, so a port held
// by a running server is a failure.
void set_port_options(NativeSocket sock) {
    int yes = 1;
    ::setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
}

std::string error_text(int error) {
    return std::strerror(error);
}

std::string lookup_error_text(int rc) {
    return ::gai_strerror(rc);
}
#endif

// One send call at most; the socket takes less at a time anyway, and the count fits an int.
constexpr std::size_t MAX_SEND_BYTES = 1 << 20;

NativeSocket native(SocketHandle sock) {
    return static_cast<NativeSocket>(sock);
}

// Milliseconds left for poll. The count is clamped to 0 so a passed deadline still makes one check
// without waiting, and to one day so it fits an int. Example: 1500.7 ms left gives 1500.
int remaining_ms(Deadline deadline) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - SteadyClock::now()).count();
    return left <= 0 ? 0 : static_cast<int>(std::min<long long>(left, 24LL * 3600 * 1000));
}

// Waits until the socket is ready for `events` or the deadline passes: 1 ready, 0 timed out, -1 failed.
int wait_for(SocketHandle sock, short events, Deadline deadline) {
    // After a signal interrupts poll, the wait restarts with the time recomputed from the
    // deadline, so interruptions do not lengthen it. A ready result also covers error and hang-up
    // events, which the following recv or send then reports.
    while (true) {
        pollfd descriptor{};
        descriptor.fd = native(sock);
        descriptor.events = events;
        const int ready = poll_sockets(&descriptor, 1, remaining_ms(deadline));
        if (ready > 0) return 1;
        if (ready == 0) return 0;
        if (!interrupted(last_error())) return -1;
    }
}

std::string ipv4_text(const in_addr& address) {
    char text[INET_ADDRSTRLEN] = {};
    ::inet_ntop(AF_INET, &address, text, sizeof text);
    return text;
}

// The buffer is sized for IPv6 text, which also fits IPv4; any other family leaves it empty.
std::string numeric_address(const sockaddr* address) {
    char text[INET6_ADDRSTRLEN] = {};
    if (address->sa_family == AF_INET) {
        ::inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in*>(address)->sin_addr, text, sizeof text);
    } else if (address->sa_family == AF_INET6) {
        ::inet_ntop(AF_INET6, &reinterpret_cast<const sockaddr_in6*>(address)->sin6_addr, text, sizeof text);
    }
    return text;
}

// Converts the port from network byte order; any family other than IPv4 and IPv6 gives 0.
int port_of(const sockaddr* address) {
    if (address->sa_family == AF_INET) return ntohs(reinterpret_cast<const sockaddr_in*>(address)->sin_port);
    if (address->sa_family == AF_INET6)
        return ntohs(reinterpret_cast<const sockaddr_in6*>(address)->sin6_port);
    return 0;
}

}  // namespace

// The length checks keep a short address from being read as a full sockaddr_in or sockaddr_in6.
std::string address_key(const sockaddr* address, std::size_t length) {
    if (address == nullptr) return {};
    if (address->sa_family == AF_INET && length >= sizeof(sockaddr_in)) {
        return ipv4_text(reinterpret_cast<const sockaddr_in*>(address)->sin_addr);
    }
    if (address->sa_family == AF_INET6 && length >= sizeof(sockaddr_in6)) {
        // Copied so that the zeroing below leaves the caller's address unchanged.
        in6_addr ip = reinterpret_cast<const sockaddr_in6*>(address)->sin6_addr;
        if (IN6_IS_ADDR_V4MAPPED(&ip)) {
            in_addr v4{};
            std::memcpy(&v4, ip.s6_addr + 12, sizeof v4);
            return ipv4_text(v4);
        }
        // Zeroing bytes 8 to 15 keeps only the first 64 bits: 2001:db8:1:2:a:b:c:d becomes
        // "2001:db8:1:2::/64".
        std::fill(ip.s6_addr + 8, ip.s6_addr + 16, 0);
        char text[INET6_ADDRSTRLEN] = {};
        ::inet_ntop(AF_INET6, &ip, text, sizeof text);
        return std::string(text) + "/64";
    }
    return {};
}

SocketHandle open_listener(const std::string& host, int port, int backlog, std::string& error) {
    // Winsock must be started before getaddrinfo; on POSIX this call does nothing.
    start_sockets();
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    // AI_PASSIVE with a null host, which an empty `host` becomes, yields wildcard addresses for
    // listening.
    hints.ai_flags = AI_PASSIVE;
    addrinfo* found = nullptr;
    const std::string service = std::to_string(port);
    if (const int rc = ::getaddrinfo(host.empty() ? nullptr : host.c_str(), service.c_str(), &hints, &found);
        rc != 0) {
        error = lookup_error_text(rc);
        return NO_SOCKET;
    }
    // This message stays only when the lookup returns no entries. Otherwise each failing entry
    // overwrites it, so a total failure reports the last entry's error.
    error = "no address";
    NativeSocket listener = INVALID_SOCKET;
    for (addrinfo* entry = found; entry != nullptr; entry = entry->ai_next) {
        const NativeSocket sock = new_socket(entry->ai_family, entry->ai_socktype, entry->ai_protocol);
        if (sock == INVALID_SOCKET) {
            error = error_text(last_error());
            continue;
        }
        set_port_options(sock);
        // Turning IPV6_V6ONLY off lets an IPv6 listener accept IPv4 peers too; they then appear
        // IPv4-mapped.
        if (entry->ai_family == AF_INET6) {
            int no = 0;
            ::setsockopt(sock, IPPROTO_IPV6, IPV6_V6ONLY, reinterpret_cast<const char*>(&no), sizeof no);
        }
        if (::bind(sock, entry->ai_addr, static_cast<int>(entry->ai_addrlen)) != 0 ||
            ::listen(sock, backlog == SYSTEM_MAX_BACKLOG ? SOMAXCONN : backlog) != 0) {
            error = error_text(last_error());
            close_native(sock);
            continue;
        }
        // The first entry that both binds and listens is used, and the remaining entries are never
        // tried.
        make_non_blocking(sock);
        listener = sock;
        break;
    }
    ::freeaddrinfo(found);
    if (listener == INVALID_SOCKET) return NO_SOCKET;
    error.clear();
    return static_cast<SocketHandle>(listener);
}

// Reads the port back from the system, which is how a caller learns the port chosen when it asked
// for port 0.
int bound_port(SocketHandle sock) {
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    if (::getsockname(native(sock), reinterpret_cast<sockaddr*>(&address), &length) != 0) return 0;
    return port_of(reinterpret_cast<const sockaddr*>(&address));
}

SocketHandle accept_connection(SocketHandle listener, std::chrono::milliseconds wait, Peer& peer) {
    if (wait_for(listener, POLLIN, SteadyClock::now() + wait) <= 0) return NO_SOCKET;
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    // The listener is non-blocking, so a connection that vanished between poll and accept makes
    // accept fail with would-block instead of hanging.
    const NativeSocket sock = ::accept(native(listener), reinterpret_cast<sockaddr*>(&address), &length);
    if (sock == INVALID_SOCKET) {
        // Out of descriptors: the connection stays queued; a short pause keeps this from spinning.
        if (!would_block(last_error()) && !interrupted(last_error()))
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return NO_SOCKET;
    }
    make_non_blocking(sock);
    const auto* peer_address = reinterpret_cast<const sockaddr*>(&address);
    peer.address = numeric_address(peer_address);
    // `length` is what accept filled in, so the length checks in address_key see the real size of
    // the peer's address.
    peer.key = address_key(peer_address, static_cast<std::size_t>(length));
    peer.port = port_of(peer_address);
    return static_cast<SocketHandle>(sock);
}

void close_socket(SocketHandle sock) {
    // Passing NO_SOCKET does nothing.
    if (sock != NO_SOCKET) close_native(native(sock));
}

void shutdown_socket(SocketHandle sock) {
    ::shutdown(native(sock), SHUT_BOTH);
}

void shutdown_sending(SocketHandle sock) {
    ::shutdown(native(sock), SHUT_SENDING);
}

// Compiles to nothing where the system headers lack TCP_NOTSENT_LOWAT; the option's result is not
// checked.
void limit_unsent_bytes([[maybe_unused]] SocketHandle sock, [[maybe_unused]] int bytes) {
#ifdef TCP_NOTSENT_LOWAT
    ::setsockopt(native(sock), IPPROTO_TCP, TCP_NOTSENT_LOWAT, reinterpret_cast<const char*>(&bytes), sizeof bytes);
#endif
}

// Each call reads at most 16 KiB, or less when max_bytes is smaller. If poll wakes but recv is
// interrupted or would block, the wait repeats with the same deadline, so the call returns only
// with data, end of stream, a timeout or a failure.
ReadStatus read_some(SocketHandle sock, std::string& buffer, Deadline deadline, std::size_t max_bytes) {
    char chunk[16 * 1024];
    while (true) {
        const int ready = wait_for(sock, POLLIN, deadline);
        if (ready == 0) return ReadStatus::timed_out;
        if (ready < 0) return ReadStatus::failed;
        const IoSize n = ::recv(native(sock), chunk, static_cast<int>(std::min(sizeof chunk, max_bytes)), 0);
        if (n > 0) {
            buffer.append(chunk, static_cast<std::size_t>(n));
            return ReadStatus::data;
        }
        if (n == 0) return ReadStatus::closed;
        if (!interrupted(last_error()) && !would_block(last_error())) return ReadStatus::failed;
    }
}

void discard_arrived(SocketHandle sock, std::size_t max_bytes) {
    char sink[16 * 1024];
    // The limit is checked between reads, so the last read can take the total past max_bytes by
    // less than one 16 KiB chunk. The loop also ends when nothing more has arrived, when the peer
    // closed, or when recv failed.
    for (std::size_t taken = 0; taken < max_bytes;) {
        const IoSize n = ::recv(native(sock), sink, static_cast<int>(sizeof sink), 0);
        if (n <= 0) break;
        taken += static_cast<std::size_t>(n);
    }
}

bool has_unread_input(SocketHandle sock) {
    char probe;
    // Peeks one byte on the non-blocking socket, so it returns at once; a closed or failed
    // connection also gives false.
    return ::recv(native(sock), &probe, 1, MSG_PEEK) > 0;
}

bool peer_has_left(SocketHandle sock) {
    pollfd descriptor{};
    descriptor.fd = native(sock);
    descriptor.events = POLLIN;
    // A zero timeout makes poll only check the state; no readiness means nothing has happened yet.
    if (poll_sockets(&descriptor, 1, 0) <= 0) return false;
    if ((descriptor.revents & (POLLERR | POLLNVAL)) != 0) return true;
    char probe;
    // Peeking leaves any unread byte in place. A byte gives n = 1 and so false, while 0 means an
    // orderly close with nothing left unread.
    const IoSize n = ::recv(native(sock), &probe, 1, MSG_PEEK);
    return n == 0 || (n < 0 && !would_block(last_error()) && !interrupted(last_error()));
}

// send on the non-blocking socket takes what fits, and the rest waits for room until the deadline.
// A zero return, or any error other than interruption or would-block, ends with false, possibly
// after part of `data` was already sent.
bool write_all(SocketHandle sock, std::string_view data, Deadline deadline) {
    while (!data.empty()) {
        const std::size_t part = std::min<std::size_t>(data.size(), MAX_SEND_BYTES);
        const IoSize n = ::send(native(sock), data.data(), static_cast<int>(part), SEND_FLAGS);
        if (n > 0) {
            data.remove_prefix(static_cast<std::size_t>(n));
            continue;
        }
        if (n < 0 && interrupted(last_error())) continue;
        if (n < 0 && would_block(last_error())) {
            if (wait_for(sock, POLLOUT, deadline) <= 0) return false;
            continue;
        }
        return false;
    }
    return true;
}

void write_without_waiting(SocketHandle sock, std::string_view data) {
    // A single send of at most 1 MiB whose result is ignored; whatever the socket's buffer cannot
    // take right now is dropped.
    const std::size_t part = std::min<std::size_t>(data.size(), MAX_SEND_BYTES);
    [[maybe_unused]] const IoSize sent =
        ::send(native(sock), data.data(), static_cast<int>(part), SEND_FLAGS);
}

}  // namespace vopa::http
