// The Windows hub's HTTP client (WinHTTP) names its failures as the callers word them for the user: a
// loopback port nobody listens on cannot be reached.
#include <chrono>
#include <string>

#include <winsock2.h>

#include <gtest/gtest.h>

#include "hub/net/http_client.h"

namespace vopa::net {
namespace {

using namespace std::chrono_literals;

// A socket listening on a free port of 127.0.0.1; closed, it leaves a port nobody listens on.
class LoopbackListener {
  public:
    LoopbackListener() {
        WSADATA data;
        WSAStartup(MAKEWORD(2, 2), &data);
        socket_ = ::socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(socket_, 4);
        int length = sizeof address;
        ::getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
    }
    ~LoopbackListener() { close(); }
    LoopbackListener(const LoopbackListener&) = delete;
    LoopbackListener& operator=(const LoopbackListener&) = delete;

    void close() {
        if (socket_ != INVALID_SOCKET) ::closesocket(socket_);
        socket_ = INVALID_SOCKET;
    }
    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }

  private:
    SOCKET socket_ = INVALID_SOCKET;
    int port_ = 0;
};

HttpError::Kind failure_of(const std::string& url) {
    HttpRequest request;
    request.url = url;
    request.no_proxy = true;
    request.time_limit = 1s;
    request.total_time_limit = 2s;
    try {
        http_get(request);
    } catch (const HttpError& error) {
        return error.kind();
    }
    ADD_FAILURE() << "no failure for " << url;
    return HttpError::Kind::OTHER;
}

TEST(WindowsHttp, APortNobodyListensOnCannotBeReached) {
    LoopbackListener closed;
    const std::string nobody = closed.url();
    closed.close();
    EXPECT_EQ(failure_of(nobody), HttpError::Kind::CANNOT_CONNECT);
}

}  // namespace
}  // namespace vopa::net
