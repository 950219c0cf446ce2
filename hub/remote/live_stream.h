// The live screen stream: one producer thread captures at the live rate while a phone watches and
// sharing is on; every open stream sends the newest frame and skips what it had no time to send.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "hub/remote/screen_share.h"

namespace vopa::remote {

// Writes bytes to the phone's connection; false when the connection is gone.
using StreamWriter = std::function<bool(const std::uint8_t* data, std::size_t size)>;

// The 4-byte big-endian length that comes before each PNG in the stream.
std::array<std::uint8_t, 4> packet_header(std::size_t png_size);

class LiveStream {
  public:
    explicit LiveStream(ScreenShare& share) : share_(share) {}
    ~LiveStream();
    LiveStream(const LiveStream&) = delete;
    LiveStream& operator=(const LiveStream&) = delete;

    // Sends frame packets through `write` on the caller's thread until the write fails, sharing ends,
    // the stream is stopped or `allowed` (when given, asked at least every LOGIN_CHECK) says no.
    // `sent`, when given, is told after each packet.
    void serve(const StreamWriter& write, const std::function<void()>& sent = nullptr,
               const std::function<bool()>& allowed = nullptr);

    // How soon a stream ends once its login is revoked or logged out.
    static constexpr std::chrono::milliseconds LOGIN_CHECK{400};
    // Ends the producer and every stream (the hub closes); serve returns at once afterwards.
    void stop();

    int fps() const;
    int clients() const;
    std::uint64_t frames_produced() const;

  private:
    void ensure_producer(std::unique_lock<std::mutex>& lock);
    void produce();

    ScreenShare& share_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::uint64_t seq_ = 0;
    std::shared_ptr<const std::vector<std::uint8_t>> frame_;
    int clients_ = 0;
    bool stop_ = false;
    std::thread producer_;
    bool producer_running_ = false;
};

}  // namespace vopa::remote
