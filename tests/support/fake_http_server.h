// A programmable HTTP server on 127.0.0.1 for tests of the hub's network clients: answers GET and POST
// requests by target (path and query as sent), records every request, and can answer slowly.
#pragma once

#include <chrono>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <httplib.h>

namespace vopa::test {

struct FakeAnswer {
    int status = 200;
    std::string content_type = "application/octet-stream";
    std::string body{};
    // Extra headers, e.g. Location for a redirect.
    std::multimap<std::string, std::string> headers{};
    std::chrono::milliseconds delay{0};
};

struct SeenRequest {
    std::string target;  // as sent, still percent-encoded
    httplib::Headers headers;
};

class FakeHttpServer {
  public:
    FakeHttpServer() {
        const auto handle = [this](const httplib::Request& request, httplib::Response& response) {
            FakeAnswer answer{.status = 404, .content_type = "text/plain", .body = "not found"};
            {
                const std::lock_guard guard(mutex_);
                seen_.push_back({request.target, request.headers});
                if (auto it = answers_.find(request.target); it != answers_.end()) answer = it->second;
            }
            if (answer.delay.count() > 0) std::this_thread::sleep_for(answer.delay);
            response.status = answer.status;
            for (const auto& [name, value] : answer.headers)
                response.set_header(name, value);
            response.set_content(answer.body, answer.content_type);
        };
        server_.Get(".*", handle);
        server_.Post(".*", handle);
        // One request per connection: a kept-alive connection would hold up stop() for seconds.
        server_.set_keep_alive_max_count(1);
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~FakeHttpServer() {
        server_.stop();
        thread_.join();
    }
    FakeHttpServer(const FakeHttpServer&) = delete;
    FakeHttpServer& operator=(const FakeHttpServer&) = delete;

    // "http://127.0.0.1:<port>"
    std::string origin() const { return "http://127.0.0.1:" + std::to_string(port_); }
    void answer(const std::string& target, FakeAnswer answer) {
        const std::lock_guard guard(mutex_);
        answers_[target] = std::move(answer);
    }
    std::vector<SeenRequest> seen() const {
        const std::lock_guard guard(mutex_);
        return seen_;
    }
    std::vector<std::string> seen_targets() const {
        std::vector<std::string> targets;
        for (const auto& request : seen())
            targets.push_back(request.target);
        return targets;
    }

  private:
    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
    mutable std::mutex mutex_;
    std::map<std::string, FakeAnswer> answers_;
    std::vector<SeenRequest> seen_;
};

}  // namespace vopa::test
