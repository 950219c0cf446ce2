// The live stream over a slow link. The hub's LiveStream serves one phone over TCP on a loopback link
// throttled by tc's token bucket filter (MTU 1500, a queue of 50 ms) in a network namespace of the
// benchmark's own; where no namespace can be made it reads through a token bucket on plain loopback
// instead (and says so in the counter `tc`). The screen is the busy 1920x1080 desktop of
// busy_desktop.h, changing with every capture, scaled to 1024x576, each frame's number drawn into its
// top left corner as 16 black or white blocks. The phone side reads the packets and decodes them
// (libjpeg-turbo, zlib) on a thread of its own, as the page does, and notes for each drawn frame how
// long after its capture it was drawn.
//   before: PNG frames, the connection's buffers as the system sizes them, every frame decoded in
//           arrival order (the page's old queue);
//   after:  JPEG frames with the stream's quality ladder, the phone server's unsent limit, only the
//           newest frame decoded (one decoding, one waiting).
// Counters: frames drawn per second over the last 10 s and from the fifth second on, the delay from capture
// to drawing (mean over seconds 5-10 and over the last 5 s, and the largest in the last 5 s), Mbit/s and KiB
// per frame received. VOPA_LINK_SECONDS sets the run's length (60 by default).
#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <fstream>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sched.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <turbojpeg.h>
#include <unistd.h>
#include <zlib.h>

#include <benchmark/benchmark.h>

#include "bench/remote/busy_desktop.h"
#include "hub/phone/phone_server.h"
#include "hub/platform/frame_scaling.h"
#include "hub/remote/live_stream.h"

namespace {

using namespace vopa;
using Clock = std::chrono::steady_clock;

constexpr int MARK_BITS = 16;
constexpr int MARK_BLOCK = 16;
constexpr int MAX_FRAMES = 1 << MARK_BITS;

// The busy desktop, numbered: capture n carries n in its marks and the time it was taken is kept.
class MarkedDesktop final : public platform::ScreenCapture {
  public:
    explicit MarkedDesktop(Clock::time_point start) : start_(start), taken_(MAX_FRAMES) {}
    std::optional<platform::ScreenRect> screen_rect(platform::CaptureArea) override {
        return platform::ScreenRect{0, 0, bench::BusyDesktop::WIDTH, bench::BusyDesktop::HEIGHT};
    }
    platform::CaptureResult capture(platform::CaptureArea, int max_width) override {
        const int number = ++count_ % MAX_FRAMES;
        const auto& pixels = desktop_.at(number);
        const platform::FrameSize size =
            platform::scaled_frame_size(bench::BusyDesktop::WIDTH, bench::BusyDesktop::HEIGHT, max_width);
        platform::ScreenFrame frame =
            platform::scale_bgrx_frame(pixels.data(), bench::BusyDesktop::STRIDE, bench::BusyDesktop::WIDTH,
                                       bench::BusyDesktop::HEIGHT, size.width, size.height);
        for (int bit = 0; bit < MARK_BITS; ++bit) {
            const std::uint8_t value = (number >> bit & 1) ? 255 : 0;
            for (int y = 0; y < MARK_BLOCK; ++y)
                std::memset(frame.pixels.data() + y * frame.stride + bit * MARK_BLOCK * 3, value,
                            MARK_BLOCK * 3);
        }
        taken_[number] = std::chrono::duration<double>(Clock::now() - start_).count();
        return {std::move(frame), {}};
    }
    double taken(int number) const { return taken_[number]; }

  private:
    Clock::time_point start_;
    bench::BusyDesktop desktop_;
    std::atomic<int> count_{0};
    std::vector<std::atomic<double>> taken_;
};

int read_mark(const std::vector<std::uint8_t>& rgb, int width) {
    int number = 0;
    for (int bit = 0; bit < MARK_BITS; ++bit) {
        const std::size_t at =
            (static_cast<std::size_t>(MARK_BLOCK / 2) * width + bit * MARK_BLOCK + MARK_BLOCK / 2) * 3;
        if (rgb[at + 1] > 128) number |= 1 << bit;
    }
    return number;
}

std::uint32_t be32(const std::uint8_t* p) {
    return std::uint32_t{p[0]} << 24 | std::uint32_t{p[1]} << 16 | std::uint32_t{p[2]} << 8 | p[3];
}

// The frame's number, read from its decoded pixels; -1 when it cannot be decoded.
int decode_mark(const std::vector<std::uint8_t>& image, tjhandle jpeg) {
    if (image.size() > 3 && image[0] == 0xFF && image[1] == 0xD8) {
        int width = 0, height = 0, subsampling = 0, colours = 0;
        if (tjDecompressHeader3(jpeg, image.data(), image.size(), &width, &height, &subsampling, &colours) !=
            0)
            return -1;
        std::vector<std::uint8_t> rgb(static_cast<std::size_t>(width) * height * 3);
        if (tjDecompress2(jpeg, image.data(), image.size(), rgb.data(), width, 0, height, TJPF_RGB,
                          TJFLAG_FASTDCT) != 0)
            return -1;
        return read_mark(rgb, width);
    }
    // PNG as the hub writes it: IHDR, one IDAT of rows with filter byte 0, IEND.
    if (image.size() < 33) return -1;
    const int width = static_cast<int>(be32(image.data() + 16));
    const int height = static_cast<int>(be32(image.data() + 20));
    const std::uint8_t* idat = image.data() + 33;
    const std::uint32_t length = be32(idat);
    std::vector<std::uint8_t> rows((static_cast<std::size_t>(width) * 3 + 1) * height);
    uLongf size = static_cast<uLongf>(rows.size());
    if (uncompress(rows.data(), &size, idat + 8, length) != Z_OK) return -1;
    std::vector<std::uint8_t> rgb(static_cast<std::size_t>(width) * 3 * MARK_BLOCK);
    for (int y = 0; y < MARK_BLOCK; ++y)
        std::memcpy(rgb.data() + y * width * 3, rows.data() + y * (width * 3 + 1) + 1, width * 3);
    return read_mark(rgb, width);
}

struct LinkResult {
    int tc = 0;  // 1: tc in a namespace of its own; 0: token-bucket reader on loopback
    double fps_last_10s = 0;
    double fps_after_5s = 0;    // from the fifth second to the end
    double delay_early_ms = 0;  // seconds 5 to 10
    double delay_late_ms = 0;   // the last 5 seconds
    double delay_late_max_ms = 0;
    double mbit_per_s = 0;
    double kib_per_frame = 0;
    double frames_received = 0;
};

bool run(const char* command) {
    return std::system(command) == 0;
}

// A network namespace of this process with its loopback throttled to `kbit`; false when not allowed.
bool throttled_namespace(int kbit) {
    if (unshare(CLONE_NEWNET) != 0) {
        const uid_t uid = getuid();
        const gid_t gid = getgid();
        if (unshare(CLONE_NEWUSER | CLONE_NEWNET) != 0) return false;
        std::ofstream("/proc/self/setgroups") << "deny";
        std::ofstream("/proc/self/uid_map") << "0 " << uid << " 1";
        std::ofstream("/proc/self/gid_map") << "0 " << gid << " 1";
    }
    const std::string command =
        "PATH=\"$PATH:/usr/sbin:/sbin\"; ip link set lo up && ip link set lo mtu 1500 && "
        "tc qdisc add dev lo root tbf rate " +
        std::to_string(kbit) + "kbit burst 16kb latency 50ms";
    return run(command.c_str());
}

LinkResult measure(int kbit, bool after, double seconds) {
    LinkResult result;
    result.tc = throttled_namespace(kbit) ? 1 : 0;
    const auto start = Clock::now();
    const auto elapsed = [start] { return std::chrono::duration<double>(Clock::now() - start).count(); };

    MarkedDesktop screen(start);
    remote::ScreenShare share(
        screen, [](std::string_view key) { return key == "remote_live_fps" ? Json(20) : Json(); });
    share.start_sharing();
    remote::LiveStream live(share);

    const int listener = socket(AF_INET, SOCK_STREAM, 0);
    int yes = 1;
    setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    if (after) setsockopt(listener, IPPROTO_TCP, TCP_NOTSENT_LOWAT, &phone::UNSENT_LIMIT_BYTES, sizeof(int));
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address);
    listen(listener, 1);
    getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);

    const int phone = socket(AF_INET, SOCK_STREAM, 0);
    if (!result.tc) {  // the link's buffer: what the token bucket has not let through waits here
        int buffer = 64 * 1024;
        setsockopt(phone, SOL_SOCKET, SO_RCVBUF, &buffer, sizeof buffer);
    }
    connect(phone, reinterpret_cast<sockaddr*>(&address), sizeof address);
    const int hub = accept(listener, nullptr, nullptr);

    std::thread hub_side([&] {
        live.serve(
            [hub](const std::uint8_t* data, std::size_t size) {
                while (size > 0) {
                    const ssize_t sent = send(hub, data, size, MSG_NOSIGNAL);
                    if (sent <= 0) return false;
                    data += sent;
                    size -= static_cast<std::size_t>(sent);
                }
                return true;
            },
            nullptr, nullptr, after ? remote::FrameFormat::Jpeg : remote::FrameFormat::Png);
    });

    // The page: frames handed over by the reader, decoded one at a time.
    std::mutex mutex;
    std::condition_variable arrived;
    std::deque<std::vector<std::uint8_t>> waiting;
    bool done = false;
    double bytes = 0, frames = 0;
    struct Drawn {
        double at;
        double delay;
    };
    std::vector<Drawn> drawn;

    std::thread reader([&] {
        std::vector<std::uint8_t> buffer;
        std::vector<std::uint8_t> chunk(64 * 1024);
        double tokens = 0;
        auto last = Clock::now();
        const double rate = kbit * 1000.0 / 8;
        for (;;) {
            std::size_t want = chunk.size();
            if (!result.tc) {
                const auto now = Clock::now();
                tokens =
                    std::min(rate * 0.05, tokens + rate * std::chrono::duration<double>(now - last).count());
                last = now;
                if (tokens < 1500) {
                    std::this_thread::sleep_for(std::chrono::milliseconds(2));  // the bucket refills
                    continue;
                }
                want = std::min(want, static_cast<std::size_t>(tokens));
            }
            const ssize_t got = recv(phone, chunk.data(), want, 0);
            if (got <= 0) break;
            tokens -= static_cast<double>(got);
            buffer.insert(buffer.end(), chunk.begin(), chunk.begin() + got);
            std::size_t at = 0;
            while (buffer.size() - at >= 4) {
                const std::size_t size = be32(buffer.data() + at);
                if (buffer.size() - at - 4 < size) break;
                std::vector<std::uint8_t> image(buffer.begin() + static_cast<long>(at) + 4,
                                                buffer.begin() + static_cast<long>(at + 4 + size));
                at += 4 + size;
                std::lock_guard lock(mutex);
                bytes += static_cast<double>(size + 4);
                ++frames;
                if (after) waiting.clear();  // only the newest waits
                waiting.push_back(std::move(image));
                arrived.notify_one();
            }
            buffer.erase(buffer.begin(), buffer.begin() + static_cast<long>(at));
        }
    });
    std::thread decoder([&] {
        tjhandle jpeg = tjInitDecompress();
        for (;;) {
            std::vector<std::uint8_t> image;
            {
                std::unique_lock lock(mutex);
                arrived.wait(lock, [&] { return done || !waiting.empty(); });
                if (done) break;
                image = std::move(waiting.front());
                waiting.pop_front();
            }
            const int number = decode_mark(image, jpeg);
            if (number <= 0) continue;
            const double now = elapsed();
            std::lock_guard lock(mutex);
            drawn.push_back({now, now - screen.taken(number)});
        }
        tjDestroy(jpeg);
    });

    const double begin = elapsed();
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));  // the run's length
    const double end = elapsed();
    live.stop();
    share.stop_sharing();
    shutdown(hub, SHUT_RDWR);
    shutdown(phone, SHUT_RDWR);
    hub_side.join();
    reader.join();
    {
        std::lock_guard lock(mutex);
        done = true;
    }
    arrived.notify_all();
    decoder.join();
    close(hub);
    close(phone);
    close(listener);

    double early = 0, late = 0, late_max = 0;
    int early_count = 0, late_count = 0, last_10s = 0, after_5s = 0;
    for (const Drawn& frame : drawn) {
        if (frame.at >= begin + 5 && frame.at < begin + 10) early += frame.delay, ++early_count;
        if (frame.at > end) continue;  // drawn while the run was ending
        if (frame.at >= end - 5)
            late += frame.delay, ++late_count, late_max = std::max(late_max, frame.delay);
        if (frame.at >= end - 10) ++last_10s;
        if (frame.at >= begin + 5) ++after_5s;
    }
    result.fps_last_10s = last_10s / 10.0;
    result.fps_after_5s = after_5s / (end - begin - 5);
    result.delay_early_ms = early_count ? early / early_count * 1000 : -1;
    result.delay_late_ms = late_count ? late / late_count * 1000 : -1;
    result.delay_late_max_ms = late_max * 1000;
    result.mbit_per_s = bytes * 8 / (end - begin) / 1e6;
    result.kib_per_frame = frames ? bytes / frames / 1024 : 0;
    result.frames_received = frames;
    return result;
}

// Arguments: the link's rate in kbit/s and 0 for before, 1 for after. The run happens in a child
// process, whose network namespace is its own.
void BM_LiveStreamOverSlowLink(benchmark::State& state) {
    const char* configured = std::getenv("VOPA_LINK_SECONDS");
    const double seconds = configured != nullptr ? std::max(12.0, std::atof(configured)) : 60.0;
    LinkResult result;
    for (auto _ : state) {
        int channel[2];
        if (pipe(channel) != 0) return state.SkipWithError("no pipe");
        const pid_t child = fork();
        if (child == 0) {
            close(channel[0]);
            const LinkResult measured =
                measure(static_cast<int>(state.range(0)), state.range(1) == 1, seconds);
            const bool written = write(channel[1], &measured, sizeof measured) == sizeof measured;
            _exit(written ? 0 : 1);
        }
        close(channel[1]);
        const bool read_all = read(channel[0], &result, sizeof result) == sizeof result;
        close(channel[0]);
        waitpid(child, nullptr, 0);
        if (!read_all) return state.SkipWithError("the measuring process failed");
    }
    state.counters["tc"] = result.tc;
    state.counters["fps_drawn_last_10s"] = result.fps_last_10s;
    state.counters["fps_drawn_from_5s"] = result.fps_after_5s;
    state.counters["delay_ms_5_10s"] = result.delay_early_ms;
    state.counters["delay_ms_last_5s"] = result.delay_late_ms;
    state.counters["delay_ms_last_5s_max"] = result.delay_late_max_ms;
    state.counters["mbit_per_s"] = result.mbit_per_s;
    state.counters["kib_per_frame"] = result.kib_per_frame;
}
BENCHMARK(BM_LiveStreamOverSlowLink)
    ->ArgNames({"kbit", "after"})
    ->Args({10000, 0})
    ->Args({10000, 1})
    ->Args({5000, 0})
    ->Args({5000, 1})
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
