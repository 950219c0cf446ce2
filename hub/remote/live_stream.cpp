#include "hub/remote/live_stream.h"

#if defined(__linux__)
#include <pthread.h>
#endif

#include <cstring>

#include "common/log.h"
#include "hub/remote/jpeg_encoder.h"
#include "hub/remote/png_encoder.h"
#include "hub/remote/remote_settings.h"

namespace vopa::remote {

using namespace std::chrono_literals;

std::array<std::uint8_t, 4> packet_header(std::size_t image_size) {
    const auto n = static_cast<std::uint32_t>(image_size);
    return {static_cast<std::uint8_t>(n >> 24), static_cast<std::uint8_t>(n >> 16), static_cast<std::uint8_t>(n >> 8),
            static_cast<std::uint8_t>(n)};
}

FrameFormat stream_format(std::string_view asked) {
    return asked == "jpeg" && jpeg_available() ? FrameFormat::Jpeg : FrameFormat::Png;
}

void QualityLadder::note_write(std::chrono::microseconds took, std::chrono::microseconds interval) {
    if (took * 4 > interval * 3) {
        if (rung_ + 1 < QUALITIES.size()) ++rung_;
        quick_ = 0;
    } else if (took * 3 < interval) {
        if (++quick_ >= QUICK_RUN && rung_ > 0) {
            --rung_;
            quick_ = 0;
        }
    } else {
        quick_ = 0;
    }
}

// One capture and its encodings, each made once by the first stream that needs it: slot 0 holds
// the PNG, slot 1 + r the JPEG at quality rung r. Encoding happens on the stream's thread, so a slow
// encoding holds up only the streams that wait for the same slot.
struct LiveFrame {
    std::shared_ptr<const platform::ScreenFrame> pixels;
    std::uint64_t seq = 0;
    struct Slot {
        std::mutex mutex;
        std::shared_ptr<const std::vector<std::uint8_t>> bytes;
    };
    std::array<Slot, 1 + QualityLadder::QUALITIES.size()> slots;
};

namespace {

// The encoders of one stream (its thread's own).
struct StreamEncoders {
    PngEncoder png;
    JpegEncoder jpeg;
};

std::shared_ptr<const std::vector<std::uint8_t>> encoded(LiveFrame& frame, FrameFormat format,
                                                         std::size_t rung, StreamEncoders& encoders) {
    LiveFrame::Slot& slot = frame.slots[format == FrameFormat::Png ? 0 : 1 + rung];
    std::lock_guard lock(slot.mutex);
    if (!slot.bytes) {
        slot.bytes = std::make_shared<const std::vector<std::uint8_t>>(
            format == FrameFormat::Png ? encoders.png.encode(*frame.pixels)
                                       : encoders.jpeg.encode(*frame.pixels, QualityLadder::QUALITIES[rung]));
    }
    return slot.bytes;
}

// Whether two captures show the same picture (row padding does not count).
bool same_pixels(const platform::ScreenFrame& a, const platform::ScreenFrame& b) {
    if (a.width != b.width || a.height != b.height || a.order != b.order || a.origin_x != b.origin_x ||
        a.origin_y != b.origin_y)
        return false;
    const std::size_t row = static_cast<std::size_t>(a.width) * 3;
    const auto stride = [row](const platform::ScreenFrame& f) {
        return f.stride > 0 ? static_cast<std::size_t>(f.stride) : row;
    };
    for (int y = 0; y < a.height; ++y) {
        if (std::memcmp(a.pixels.data() + y * stride(a), b.pixels.data() + y * stride(b), row) != 0)
            return false;
    }
    return true;
}

}  // namespace

LiveStream::LiveStream(ScreenShare& share, std::chrono::milliseconds still_resend)
    : share_(share), still_resend_(still_resend) {}

LiveStream::~LiveStream() {
    stop();
    if (producer_.joinable()) producer_.join();
}

int LiveStream::fps() const {
    return live_fps(share_.setting(REMOTE_LIVE_FPS));
}

int LiveStream::clients() const {
    std::lock_guard lock(mutex_);
    return clients_;
}

std::uint64_t LiveStream::frames_produced() const {
    std::lock_guard lock(mutex_);
    return seq_;
}

void LiveStream::stop() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
}

void LiveStream::ensure_producer(std::unique_lock<std::mutex>& lock) {
    if (producer_running_ || stop_) return;
    std::thread finished = std::move(producer_);
    producer_running_ = true;
    producer_ = std::thread([this] { produce(); });
    lock.unlock();
    if (finished.joinable()) finished.join();  // a producer that died has ended already
    lock.lock();
}

void LiveStream::serve(const StreamWriter& write, const std::function<void()>& sent,
                       const std::function<bool()>& allowed, FrameFormat format) {
    std::unique_lock lock(mutex_);
    if (stop_) return;
    ++clients_;
    ensure_producer(lock);
    wake_.notify_all();
    StreamEncoders encoders;
    QualityLadder ladder;
    std::uint64_t last = 0;  // seq starts at 0 and only the first frame makes it 1
    auto last_sent = std::chrono::steady_clock::now();
    const auto resend_due = [&] {
        return last != 0 && std::chrono::steady_clock::now() - last_sent >= still_resend_;
    };
    try {
        while (share_.sharing() && !stop_) {
            const auto wait = std::min<std::chrono::steady_clock::duration>(LOGIN_CHECK, still_resend_);
            wake_.wait_for(lock, wait, [&] {
                return (frame_ && frame_->seq != last) || stop_ || !share_.sharing() ||
                       (frame_ && resend_due());
            });
            if (!share_.sharing() || stop_) break;
            if (allowed) {
                lock.unlock();
                const bool still = allowed();
                lock.lock();
                if (!still) break;
            }
            if (!frame_) continue;
            const bool resend = frame_->seq == last;
            if (resend && !resend_due()) continue;
            const std::shared_ptr<LiveFrame> frame = frame_;
            last = frame->seq;
            const auto interval = std::chrono::microseconds(1'000'000 / fps());
            lock.unlock();
            const std::size_t rung = resend ? 0 : ladder.rung();
            const auto image = encoded(*frame, format, rung, encoders);
            const auto header = packet_header(image->size());
            const auto started = std::chrono::steady_clock::now();
            const bool written = write(header.data(), header.size()) && write(image->data(), image->size());
            last_sent = std::chrono::steady_clock::now();
            if (!resend)
                ladder.note_write(std::chrono::duration_cast<std::chrono::microseconds>(last_sent - started),
                                  interval);
            if (written) share_.note_view();
            if (written && sent) sent();
            lock.lock();
            if (!written) break;
        }
    } catch (...) {  // a failing connection or encoding ends only this stream
        log::info("remote", "live stream ended: " + log::current_exception_text());
        if (!lock.owns_lock()) lock.lock();
    }
    clients_ = std::max(0, clients_ - 1);
    lock.unlock();
    wake_.notify_all();
}

void LiveStream::produce() {
#if defined(__linux__)
    pthread_setname_np(pthread_self(), "VopaLiveScreen");
#endif
    std::unique_lock lock(mutex_);
    while (!stop_) {
        if (!share_.sharing() || clients_ <= 0) {
            if (!share_.sharing()) frame_.reset();  // a later sharing period starts from a new capture
            wake_.wait_for(lock, 500ms);
            continue;
        }
        const auto started = std::chrono::steady_clock::now();
        const std::shared_ptr<LiveFrame> before = frame_;  // only this thread replaces it
        lock.unlock();
        PixelsResult result;
        try {
            result = share_.fresh_pixels();
        } catch (...) {
            log::warning("remote", "live capture failed: " + log::current_exception_text());
        }
        const bool changed = result.frame && (!before || !same_pixels(*before->pixels, *result.frame));
        lock.lock();
        if (changed) {
            auto frame = std::make_shared<LiveFrame>();
            frame->pixels = std::move(result.frame);
            frame->seq = ++seq_;
            frame_ = std::move(frame);
            wake_.notify_all();
        } else if (!result.frame) {
            wake_.wait_for(lock, 80ms, [this] { return stop_; });
        }
        const auto interval = std::chrono::microseconds(1'000'000 / fps());
        wake_.wait_until(lock, started + interval, [this] { return stop_; });
    }
    producer_running_ = false;
}

}  // namespace vopa::remote
