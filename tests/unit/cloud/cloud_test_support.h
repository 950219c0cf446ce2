// A release server on 127.0.0.1 for the cloud tunnel's tests: it serves the fake tunnel tool (padded past
// the size rule) at the release path, can break a body off midway, and counts the requests.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>

#include <httplib.h>

#include "hub/cloud/tool_release.h"
#include "hub/foundation/file_bytes.h"
#include "hub/platform/crypto.h"
#include "hub/platform/linux/openssl_crypto.h"
#include "tests/support/test_paths.h"

namespace vopa::cloud::test {

inline constexpr std::string_view FAKE_FILE = "cloudflared-linux-amd64";
inline constexpr std::string_view FAKE_VERSION = "2026.1.0";

// The fake tool as the release serves it: the program, then padding to just past 5,000,000 bytes (a
// program still runs with bytes after its end).
inline std::string served_tool() {
    std::string bytes = read_file_bytes(vopa::test::bin_dir() / "fake_tunnel_tool").value_or("");
    if (bytes.size() < 5'000'100) bytes.resize(5'000'100, '\0');
    return bytes;
}

class ReleaseServer {
  public:
    ReleaseServer() : body_(served_tool()) {
        server_.Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
            ++requests_;
            {
                const std::lock_guard guard(mutex_);
                last_agent_ = request.get_header_value("User-Agent");
            }
            if (request.path != path()) {
                response.status = 404;
                return;
            }
            const std::size_t cut = cut_at_.load();
            response.set_content_provider(
                body_.size(), "application/octet-stream",
                [this, cut](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
                    if (cut > 0 && offset >= cut) return false;  // the connection breaks off
                    const std::size_t take = std::min<std::size_t>(length, 64 * 1024);
                    sink.write(body_.data() + offset, take);
                    return true;
                });
        });
        server_.set_keep_alive_max_count(1);
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~ReleaseServer() {
        server_.stop();
        thread_.join();
    }

    std::string origin() const { return "http://127.0.0.1:" + std::to_string(port_); }
    static std::string path() {
        return "/cloudflare/cloudflared/releases/download/" + std::string(FAKE_VERSION) + "/" +
               std::string(FAKE_FILE);
    }
    // The release table that trusts what this server sends.
    ToolRelease release() const {
        platform::OpenSslCrypto crypto;
        return {std::string(FAKE_VERSION), {{std::string(FAKE_FILE), platform::hex(crypto.sha256(body_))}}};
    }
    void cut_after(std::size_t bytes) { cut_at_ = bytes; }
    // Replaces what the release path serves (before any request is under way).
    void set_body(std::string body) { body_ = std::move(body); }
    int requests() const { return requests_; }
    std::string last_agent() const {
        const std::lock_guard guard(mutex_);
        return last_agent_;
    }
    const std::string& body() const { return body_; }

  private:
    std::string body_;
    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
    std::atomic<std::size_t> cut_at_{0};
    std::atomic<int> requests_{0};
    mutable std::mutex mutex_;
    std::string last_agent_;
};

// Sets an environment variable for the fake tool for as long as the object lives.
class FakeToolMode {
  public:
    explicit FakeToolMode(const char* mode) { ::setenv("VOPA_FAKE_TUNNEL_MODE", mode, 1); }
    ~FakeToolMode() { ::unsetenv("VOPA_FAKE_TUNNEL_MODE"); }
};

}  // namespace vopa::cloud::test
