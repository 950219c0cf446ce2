// TCP connect with a time limit through Winsock: a non-blocking connect and select.
#include "hub/platform/tcp_probe.h"

// clang-format off
#include <winsock2.h>
#include <ws2tcpip.h>
// clang-format on

namespace vopa::platform {

bool tcp_accepts(const std::string& ipv4, std::uint16_t port, std::chrono::milliseconds limit) {
    WSADATA data;
    if (WSAStartup(MAKEWORD(2, 2), &data) != 0) return false;
    bool connected = false;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    SOCKET sock = INVALID_SOCKET;
    if (inet_pton(AF_INET, ipv4.c_str(), &address.sin_addr) == 1)
        sock = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
    if (sock != INVALID_SOCKET) {
        u_long non_blocking = 1;
        ioctlsocket(sock, FIONBIO, &non_blocking);
        if (connect(sock, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
            connected = true;
        } else if (WSAGetLastError() == WSAEWOULDBLOCK) {
            fd_set writable;
            fd_set failed;
            FD_ZERO(&writable);
            FD_ZERO(&failed);
            FD_SET(sock, &writable);
            FD_SET(sock, &failed);
            timeval wait{static_cast<long>(limit.count() / 1000),
                         static_cast<long>(limit.count() % 1000) * 1000};
            connected = select(0, nullptr, &writable, &failed, &wait) > 0 && FD_ISSET(sock, &writable);
        }
        closesocket(sock);
    }
    WSACleanup();
    return connected;
}

}  // namespace vopa::platform
