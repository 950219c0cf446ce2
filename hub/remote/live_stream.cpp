#include "hub/remote/live_stream.h"

#if defined(__linux__)
#include <pthread.h>
#endif

#include "hub/remote/remote_settings.h"

namespace vopa::remote {

using namespace std::chrono_literals;

std::array<std::uint8_t, 4> packet_header(std::size_t png_size) {
    const auto n = static_cast<std::uint32_t>(png_size);
    return {static_cast<std::uint8_t>(n >> 24), static_cast<std::uint8_t>(n >> 16), static_cast<std::uint8_t>(n >> 8),
            static_cast<std::uint8_t>(n)};
}

LiveStream::~LiveStream() {
    stop();
    if (producer_.joinable()) producer_.join();
}

int LiveStream::fps() const { return live_fps(share_.setting("remote_live_fps")); }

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
                       const std::function<bool()>& allowed) {
    std::unique_lock lock(mutex_);
    if (stop_) return;
    ++clients_;
    ensure_producer(lock);
    wake_.notify_all();
    std::uint64_t last = 0;  // seq starts at 0 and only the first frame makes it 1
    try {
        while (share_.sharing() && !stop_) {
            wake_.wait_for(lock, LOGIN_CHECK, [&] { return seq_ != last || stop_ || !share_.sharing(); });
            if (!share_.sharing() || stop_) break;
            if (allowed) {
                lock.unlock();
                const bool still = allowed();
                lock.lock();
                if (!still) break;
            }
            if (!frame_ || seq_ == last) continue;
            last = seq_;
            const auto frame = frame_;
            lock.unlock();
            const auto header = packet_header(frame->size());
            const bool written = write(header.data(), header.size()) && write(frame->data(), frame->size());
            if (written) share_.note_view();
            if (written && sent) sent();
            lock.lock();
            if (!written) break;
        }
    } catch (...) {  // a failing connection ends only this stream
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
            wake_.wait_for(lock, 500ms);
            continue;
        }
        const auto started = std::chrono::steady_clock::now();
        lock.unlock();
        FrameResult result;
        try {
            result = share_.fresh_frame();
        } catch (...) {
        }
        lock.lock();
        if (result.frame) {
            frame_ = result.frame->png;
            ++seq_;
            wake_.notify_all();
        } else {
            wake_.wait_for(lock, 80ms, [this] { return stop_; });
        }
        const auto interval = std::chrono::microseconds(1'000'000 / fps());
        wake_.wait_until(lock, started + interval, [this] { return stop_; });
    }
    producer_running_ = false;
}

}  // namespace vopa::remote
