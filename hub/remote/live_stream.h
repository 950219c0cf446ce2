// The live screen stream: one producer thread captures at the live rate while a phone watches and
// sharing is on, and keeps a capture only when its pixels differ from the one before; every open
// stream sends the newest frame in the format its phone asked for and skips what it had no time to
// send, so a slow link gets fewer, newer frames. JPEG streams pick their quality from how long their
// writes take.
#pragma once

#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string_view>
#include <thread>
#include <vector>

#include "hub/remote/screen_share.h"

namespace vopa::remote {

// Writes bytes to the phone's connection; false when the connection is gone.
using StreamWriter = std::function<bool(const std::uint8_t* data, std::size_t size)>;

// The 4-byte big-endian length that comes before each image in the stream.
std::array<std::uint8_t, 4> packet_header(std::size_t image_size);

// The page tells them apart by their first bytes; PNG is what a phone gets that asks for nothing.
enum class FrameFormat { Png, Jpeg };

// The format for the value of the stream's `format` query parameter: JPEG for "jpeg" where the build
// can encode it, PNG otherwise.
FrameFormat stream_format(std::string_view asked);

// The JPEG quality of one stream: a step down as soon as a frame's write took most of the frame
// interval (the link is full), a step up after a run of writes that took a small part of it.
class QualityLadder {
  public:
    static constexpr std::array<int, 6> QUALITIES{85, 70, 55, 40, 28, 20};
    static constexpr std::size_t START = 1;
    // Quick writes in a row before a step up.
    static constexpr int QUICK_RUN = 12;

    int quality() const { return QUALITIES[rung_]; }
    std::size_t rung() const { return rung_; }
    void note_write(std::chrono::microseconds took, std::chrono::microseconds interval);

  private:
    std::size_t rung_ = START;
    int quick_ = 0;
};

struct LiveFrame;

class LiveStream {
  public:
    // A stream that sent nothing for `still_resend` (the screen stood still) sends the newest frame
    // again, at the best quality: the phone sees the stream is alive and gets a sharp picture.
    explicit LiveStream(ScreenShare& share, std::chrono::milliseconds still_resend = STILL_RESEND);
    ~LiveStream();
    LiveStream(const LiveStream&) = delete;
    LiveStream& operator=(const LiveStream&) = delete;

    // Sends frame packets in `format` through `write` on the caller's thread until the write fails,
    // sharing ends, the stream is stopped or `allowed` (when given, asked at least every LOGIN_CHECK)
    // says no. `sent`, when given, is told after each packet.
    void serve(const StreamWriter& write, const std::function<void()>& sent = nullptr,
               const std::function<bool()>& allowed = nullptr, FrameFormat format = FrameFormat::Png);

    // How soon a stream ends once its login is revoked or logged out.
    static constexpr std::chrono::milliseconds LOGIN_CHECK{400};
    static constexpr std::chrono::milliseconds STILL_RESEND{1000};
    // Ends the producer and every stream (the hub closes); serve returns at once afterwards.
    void stop();

    int fps() const;
    int clients() const;
    // Captures whose pixels differed from the capture before (the frames streams may send).
    std::uint64_t frames_produced() const;

  private:
    void ensure_producer(std::unique_lock<std::mutex>& lock);
    void produce();

    ScreenShare& share_;
    const std::chrono::milliseconds still_resend_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::uint64_t seq_ = 0;
    std::shared_ptr<LiveFrame> frame_;
    int clients_ = 0;
    bool stop_ = false;
    std::thread producer_;
    bool producer_running_ = false;
};

}  // namespace vopa::remote
