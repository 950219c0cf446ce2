// The phone's screen frames: PNG encoding of a desktop-like frame (libdeflate, with zlib at the same
// level for comparison), the frame formats on a busy 1920x1080 desktop scaled to 1024x576 (PNG, JPEG
// at each quality of the stream's ladder, WebP where the benchmark finds libwebp), capture + scale +
// encode on a real X server (Xvfb) with and without shared memory, and the processor time a 20 fps
// live stream to two phones costs while the screen changes.
#include <atomic>
#include <cstring>
#include <random>
#include <thread>

#include <sys/resource.h>
#include <zlib.h>

#include <benchmark/benchmark.h>

#include "bench/remote/busy_desktop.h"
#include "hub/platform/frame_scaling.h"
#include "hub/platform/linux/x11_screen_capture.h"
#include "hub/remote/jpeg_encoder.h"
#include "hub/remote/live_stream.h"
#include "hub/remote/png_encoder.h"
#include "hub/remote/screen_share.h"
#include "tests/support/x_server.h"

#if VOPA_BENCH_WEBP
#include <webp/encode.h>
#endif

#include <X11/Xlib.h>  // last: its macros clash with the headers above

namespace {

using namespace vopa;
using platform::PixelOrder;
using platform::ScreenFrame;

// A desktop as the phone usually sees it: a gradient wallpaper, flat window areas, title bars and
// lines of small high-contrast glyph-like marks.
ScreenFrame desktop_like_frame(int width, int height) {
    ScreenFrame frame{width, height, 0, 0, width, height, PixelOrder::Bgr, (width * 3 + 3) / 4 * 4, {}};
    frame.pixels.resize(static_cast<std::size_t>(frame.stride) * height);
    std::mt19937 random(7);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            std::uint8_t* p = frame.pixels.data() + y * frame.stride + x * 3;
            p[0] = static_cast<std::uint8_t>(90 + y * 60 / height);
            p[1] = static_cast<std::uint8_t>(40 + x * 40 / width);
            p[2] = 30;
        }
    }
    auto fill = [&](int left, int top, int w, int h, std::uint8_t b, std::uint8_t g, std::uint8_t r) {
        for (int y = top; y < std::min(height, top + h); ++y)
            for (int x = left; x < std::min(width, left + w); ++x) {
                std::uint8_t* p = frame.pixels.data() + y * frame.stride + x * 3;
                p[0] = b, p[1] = g, p[2] = r;
            }
    };
    fill(width / 10, height / 10, width / 2, height * 2 / 3, 245, 245, 245);
    fill(width / 10, height / 10, width / 2, 18, 60, 40, 30);
    fill(width * 2 / 3, height / 5, width / 4, height / 2, 40, 34, 30);
    // Text: lines of glyphs from a small alphabet of 6 x 9 marks, so letters repeat as they do in real text.
    std::vector<std::uint64_t> glyphs(40);
    for (auto& glyph : glyphs)
        glyph = (static_cast<std::uint64_t>(random()) << 32 | random()) & ((1ULL << 54) - 1);
    auto write = [&](int left, int top, int right, int lines, std::uint8_t ink) {
        for (int line = 0; line < lines; ++line) {
            const int y0 = top + line * 14;
            for (int x0 = left; x0 + 6 < right; x0 += 7) {
                if (random() % 7 == 0) continue;  // a blank between words
                const std::uint64_t glyph = glyphs[random() % glyphs.size()];
                for (int bit = 0; bit < 54; ++bit)
                    if (glyph >> bit & 1) fill(x0 + bit % 6, y0 + bit / 6, 1, 1, ink, ink, ink);
            }
        }
    };
    write(width / 10 + 8, height / 10 + 26, width / 10 + width / 2 - 8, 24, 20);
    write(width * 2 / 3 + 6, height / 5 + 10, width * 2 / 3 + width / 4 - 6, 16, 220);
    return frame;
}

void BM_EncodePng1024x576(benchmark::State& state) {
    const ScreenFrame frame = desktop_like_frame(1024, 576);
    remote::PngEncoder encoder;
    std::size_t size = 0;
    for (auto _ : state)
        size = encoder.encode(frame).size();
    state.counters["png_kib"] = static_cast<double>(size) / 1024;
}
BENCHMARK(BM_EncodePng1024x576)->Unit(benchmark::kMillisecond);

// The busy desktop scaled to the stream's default width, as the capture hands it over.
ScreenFrame busy_frame(int step = 0) {
    static bench::BusyDesktop desktop;
    const auto& pixels = desktop.at(step);
    return platform::scale_bgrx_frame(pixels.data(), bench::BusyDesktop::STRIDE, bench::BusyDesktop::WIDTH,
                                      bench::BusyDesktop::HEIGHT, 1024, 576);
}

void report_size(benchmark::State& state, std::size_t bytes) {
    state.counters["frame_kib"] = static_cast<double>(bytes) / 1024;
    state.counters["mbit_per_s_at_20fps"] = static_cast<double>(bytes) * 8 * 20 / 1e6;
}

void BM_BusyDesktopPng(benchmark::State& state) {
    const ScreenFrame frame = busy_frame();
    remote::PngEncoder encoder;
    std::size_t size = 0;
    for (auto _ : state)
        size = encoder.encode(frame).size();
    report_size(state, size);
}
BENCHMARK(BM_BusyDesktopPng)->Unit(benchmark::kMillisecond);

// Argument: the JPEG quality.
void BM_BusyDesktopJpeg(benchmark::State& state) {
    if (!remote::jpeg_available()) return state.SkipWithError("built without libjpeg-turbo");
    const ScreenFrame frame = busy_frame();
    remote::JpegEncoder encoder;
    std::size_t size = 0;
    for (auto _ : state)
        size = encoder.encode(frame, static_cast<int>(state.range(0))).size();
    report_size(state, size);
}
BENCHMARK(BM_BusyDesktopJpeg)
    ->Arg(85)
    ->Arg(70)
    ->Arg(55)
    ->Arg(40)
    ->Arg(28)
    ->Arg(20)
    ->Unit(benchmark::kMillisecond);

#if VOPA_BENCH_WEBP
// Arguments: the WebP quality and method (0 fastest … 6 smallest).
void BM_BusyDesktopWebp(benchmark::State& state) {
    const ScreenFrame frame = busy_frame();
    WebPConfig config;
    WebPConfigInit(&config);
    config.quality = static_cast<float>(state.range(0));
    config.method = static_cast<int>(state.range(1));
    std::size_t size = 0;
    for (auto _ : state) {
        WebPPicture picture;
        WebPPictureInit(&picture);
        picture.width = frame.width;
        picture.height = frame.height;
        WebPMemoryWriter writer;
        WebPMemoryWriterInit(&writer);
        picture.writer = WebPMemoryWrite;
        picture.custom_ptr = &writer;
        WebPPictureImportRGB(&picture, frame.pixels.data(), frame.stride);
        WebPEncode(&config, &picture);
        size = writer.size;
        WebPMemoryWriterClear(&writer);
        WebPPictureFree(&picture);
    }
    report_size(state, size);
}
BENCHMARK(BM_BusyDesktopWebp)->Args({70, 0})->Args({70, 2})->Args({70, 4})->Unit(benchmark::kMillisecond);
#endif

// What the producer and one JPEG stream do per frame without the X server: scale the 1920x1080
// screen to 1024x576, compare it with the capture before, encode at the stream's starting quality.
void BM_BusyDesktopScaleCompareJpeg(benchmark::State& state) {
    if (!remote::jpeg_available()) return state.SkipWithError("built without libjpeg-turbo");
    bench::BusyDesktop desktop;
    remote::JpegEncoder encoder;
    ScreenFrame before = busy_frame(0);
    int step = 0;
    std::size_t size = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const auto& pixels = desktop.at(++step);
        state.ResumeTiming();
        ScreenFrame frame =
            platform::scale_bgrx_frame(pixels.data(), bench::BusyDesktop::STRIDE, bench::BusyDesktop::WIDTH,
                                       bench::BusyDesktop::HEIGHT, 1024, 576);
        benchmark::DoNotOptimize(std::memcmp(frame.pixels.data(), before.pixels.data(), frame.pixels.size()));
        size = encoder.encode(frame, remote::QualityLadder::QUALITIES[remote::QualityLadder::START]).size();
        before = std::move(frame);
    }
    report_size(state, size);
}
BENCHMARK(BM_BusyDesktopScaleCompareJpeg)->Unit(benchmark::kMillisecond);

// The same scanlines through zlib at level 1: the anchor the encoder is measured against.
void BM_ZlibLevel1Scanlines1024x576(benchmark::State& state) {
    const ScreenFrame frame = desktop_like_frame(1024, 576);
    std::vector<std::uint8_t> scanlines;
    for (int y = 0; y < frame.height; ++y) {
        scanlines.push_back(0);
        const std::uint8_t* row = frame.pixels.data() + y * frame.stride;
        scanlines.insert(scanlines.end(), row, row + frame.width * 3);
    }
    std::vector<std::uint8_t> out(compressBound(static_cast<uLong>(scanlines.size())));
    for (auto _ : state) {
        uLongf written = static_cast<uLongf>(out.size());
        compress2(out.data(), &written, scanlines.data(), static_cast<uLong>(scanlines.size()), 1);
        benchmark::DoNotOptimize(written);
    }
}
BENCHMARK(BM_ZlibLevel1Scanlines1024x576)->Unit(benchmark::kMillisecond);

// A 1920x1080 Xvfb screen with windows of colour and text whose content the test can change.
class DesktopServer {
  public:
    explicit DesktopServer(std::vector<std::string> extra = {}) : server_("1920x1080x24", std::move(extra)) {
        display_ = XOpenDisplay(server_.display().c_str());
        if (display_ == nullptr) return;
        const int screen = DefaultScreen(display_);
        XSetWindowAttributes attributes{};
        attributes.override_redirect = True;
        attributes.background_pixel = 0x2F4F6F;
        XChangeWindowAttributes(display_, DefaultRootWindow(display_), CWBackPixel, &attributes);
        XClearWindow(display_, DefaultRootWindow(display_));
        attributes.background_pixel = 0xF5F5F5;
        window_ = XCreateWindow(display_, DefaultRootWindow(display_), 200, 120, 1100, 760, 0, CopyFromParent,
                                InputOutput, CopyFromParent, CWOverrideRedirect | CWBackPixel, &attributes);
        XMapRaised(display_, window_);
        gc_ = XCreateGC(display_, window_, 0, nullptr);
        XSetForeground(display_, gc_, BlackPixel(display_, screen));
        draw(0);
    }
    ~DesktopServer() {
        if (display_ == nullptr) return;
        XFreeGC(display_, gc_);
        XCloseDisplay(display_);
    }
    bool ok() const { return display_ != nullptr; }
    const std::string& name() const { return server_.display(); }

    // New text and a moved coloured block, as a changing screen.
    void draw(int step) {
        XClearWindow(display_, window_);
        for (int line = 0; line < 45; ++line) {
            const std::string text = "Zeile " + std::to_string(line) + " Schritt " + std::to_string(step) +
                                     " - The quick brown fox jumps over the lazy dog 0123456789";
            XDrawString(display_, window_, gc_, 12, 20 + line * 16, text.c_str(), static_cast<int>(text.size()));
        }
        XSetForeground(display_, gc_, 0xC03030);
        XFillRectangle(display_, window_, gc_, 600 + (step * 13) % 400, 300, 120, 90);
        XSetForeground(display_, gc_, 0x000000);
        XSync(display_, False);
    }

  private:
    test::XServer server_;
    Display* display_ = nullptr;
    Window window_ = 0;
    GC gc_ = nullptr;
};

void capture_scale_encode(benchmark::State& state, std::vector<std::string> extra) {
    DesktopServer desktop(std::move(extra));
    if (!desktop.ok()) {
        state.SkipWithError("Xvfb did not start");
        return;
    }
    platform::X11ScreenCapture capture(desktop.name());
    remote::ScreenShare share(capture, [](std::string_view) { return Json(); });
    for (auto _ : state) {
        const remote::FrameResult result = share.fresh_frame();
        if (!result.frame) state.SkipWithError("capture failed");
    }
    state.counters["shared_memory"] = capture.uses_shared_memory() ? 1 : 0;
}

void BM_CaptureScaleEncode1920x1080To1024(benchmark::State& state) { capture_scale_encode(state, {}); }
BENCHMARK(BM_CaptureScaleEncode1920x1080To1024)->Unit(benchmark::kMillisecond);
void BM_CaptureScaleEncodeWithoutSharedMemory(benchmark::State& state) {
    capture_scale_encode(state, {"-extension", "MIT-SHM"});
}
BENCHMARK(BM_CaptureScaleEncodeWithoutSharedMemory)->Unit(benchmark::kMillisecond);

// The busy desktop put onto the root window of a 1920x1080 Xvfb, then captured through shared memory,
// scaled to 1024x576 and encoded as JPEG at the stream's starting quality: the producer's capture and
// one stream's encoding per frame.
void BM_CaptureScaleJpegBusyDesktop(benchmark::State& state) {
    if (!remote::jpeg_available()) return state.SkipWithError("built without libjpeg-turbo");
    test::XServer server("1920x1080x24");
    Display* display = XOpenDisplay(server.display().c_str());
    if (display == nullptr) return state.SkipWithError("Xvfb did not start");
    bench::BusyDesktop desktop;
    std::vector<std::uint8_t> pixels = desktop.at(0);
    XImage* image = XCreateImage(display, DefaultVisual(display, DefaultScreen(display)), 24, ZPixmap, 0,
                                 reinterpret_cast<char*>(pixels.data()), bench::BusyDesktop::WIDTH,
                                 bench::BusyDesktop::HEIGHT, 32, bench::BusyDesktop::STRIDE);
    GC gc = XCreateGC(display, DefaultRootWindow(display), 0, nullptr);
    XPutImage(display, DefaultRootWindow(display), gc, image, 0, 0, 0, 0, bench::BusyDesktop::WIDTH,
              bench::BusyDesktop::HEIGHT);
    XSync(display, False);
    XFree(image);  // the vector owns the pixels
    XFreeGC(display, gc);
    platform::X11ScreenCapture capture(server.display());
    remote::JpegEncoder encoder;
    std::size_t size = 0;
    for (auto _ : state) {
        const platform::CaptureResult result = capture.capture(platform::CaptureArea::Primary, 1024);
        if (!result.frame) return state.SkipWithError("capture failed");
        size = encoder.encode(*result.frame, remote::QualityLadder::QUALITIES[remote::QualityLadder::START])
                   .size();
    }
    report_size(state, size);
    state.counters["shared_memory"] = capture.uses_shared_memory() ? 1 : 0;
    XCloseDisplay(display);
}
BENCHMARK(BM_CaptureScaleJpegBusyDesktop)->Unit(benchmark::kMillisecond);

// Capture and scaling only, without encoding.
void BM_CaptureAndScale1920x1080(benchmark::State& state) {
    DesktopServer desktop;
    if (!desktop.ok()) return state.SkipWithError("Xvfb did not start");
    platform::X11ScreenCapture capture(desktop.name());
    for (auto _ : state)
        benchmark::DoNotOptimize(capture.capture(platform::CaptureArea::Primary, 1024));
}
BENCHMARK(BM_CaptureAndScale1920x1080)->Unit(benchmark::kMillisecond);

double process_cpu_seconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// Two phones watching a 20 fps stream of a changing screen for three seconds; the counter is the
// process's processor time as a share of one core (the X server's own work is not counted).
void BM_LiveStream20FpsTwoPhones(benchmark::State& state) {
    DesktopServer desktop;
    if (!desktop.ok()) return state.SkipWithError("Xvfb did not start");
    platform::X11ScreenCapture capture(desktop.name());
    remote::ScreenShare share(capture, [](std::string_view key) {
        return key == "remote_live_fps" ? Json(20) : Json();
    });
    share.start_sharing();
    double core_share = 0, fps = 0;
    for (auto _ : state) {
        remote::LiveStream live(share);
        std::atomic<bool> leave{false};
        std::atomic<std::uint64_t> bytes{0};
        auto phone = [&] {
            live.serve([&](const std::uint8_t*, std::size_t size) {
                bytes += size;
                return !leave.load();
            });
        };
        std::thread first(phone), second(phone);
        std::this_thread::sleep_for(std::chrono::milliseconds(500));  // producer up and running
        const double cpu_before = process_cpu_seconds();
        const auto frames_before = live.frames_produced();
        const auto started = std::chrono::steady_clock::now();
        for (int step = 0; std::chrono::steady_clock::now() - started < std::chrono::seconds(3); ++step) {
            desktop.draw(step);  // the screen changes about every 50 ms
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        core_share = (process_cpu_seconds() - cpu_before) / seconds * 100;
        fps = static_cast<double>(live.frames_produced() - frames_before) / seconds;
        leave = true;
        live.stop();
        first.join();
        second.join();
    }
    state.counters["cpu_percent_of_one_core"] = core_share;
    state.counters["frames_per_second"] = fps;
}
BENCHMARK(BM_LiveStream20FpsTwoPhones)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
