// The phone's screen section in the real browser (headless chromium) against the remote screen's
// routes served on loopback, with the X11 backends on an Xvfb screen of the test's own: the canvas
// shows the screen, a tap arrives as a click where it was made while control is allowed and is
// refused once it is locked, and a stream the server cuts is reopened. With decoding slowed down
// below the rate frames arrive at, the page draws ever newer frames, ends on the newest and keeps at
// most one frame waiting.
#include <cstdlib>
#include <fstream>
#include <map>

#include <httplib.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <gtest/gtest.h>

#include "hub/platform/linux/x11_screen_capture.h"
#include "hub/platform/linux/xtest_input_injector.h"
#include "hub/remote/png_encoder.h"
#include "hub/remote/remote_screen.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_paths.h"
#include "tests/support/wait.h"
#include "tests/support/x_server.h"

// clang-format off
#include <X11/Xlib.h>  // last: its macros clash with the headers above
// clang-format on

namespace vopa::remote {
namespace {

using namespace std::chrono_literals;
using test::wait_until;

const char* HARNESS = R"(<!doctype html><html><head><meta charset="utf-8">
<meta name="viewport" content="width=device-width"></head>
<body style="background:#0d0e14;color:#f5f6fb;font-family:sans-serif;margin:10px">
<h2>PC Bildschirm &amp; Steuerung</h2><div id="screen"></div><script src="/screen.js"></script><script>
const toasts = [];
const section = VopaScreen.create(document.getElementById('screen'), {toast: (text) => toasts.push(text)});
section.activate();
if (location.search === '?view') throw new Error('shown only');  // a second browser that only shows the page
const report = (step, data) => fetch('/result?step=' + step, {method: 'POST', body: JSON.stringify(data)});
const until = async (check) => { while (!(await check())) await new Promise((r) => setTimeout(r, 50)); };
const tap = (x, y) => {
  const canvas = document.querySelector('canvas[data-role=live]');
  const box = canvas.getBoundingClientRect();
  const at = {clientX: box.left + x * box.width, clientY: box.top + y * box.height, pointerId: 7, bubbles: true};
  canvas.dispatchEvent(new PointerEvent('pointerdown', at));
  canvas.dispatchEvent(new PointerEvent('pointerup', at));
};
(async () => {
  await until(() => section.state().streamStarted);
  const canvas = document.querySelector('canvas[data-role=live]');
  const pixel = canvas.getContext('2d').getImageData(Math.floor(canvas.width * 300 / 1280),
                                                    Math.floor(canvas.height * 250 / 800), 1, 1).data;
  await report('pixel', {rgb: [pixel[0], pixel[1], pixel[2]], width: canvas.width, height: canvas.height});
  await until(async () => (await (await fetch('/next')).text()) === 'tap');
  await until(() => section.state().streamStarted);  // the reopened stream shows the screen again
  tap(300 / 1280, 200 / 800);
  await report('tapped', {});
  await until(async () => (await (await fetch('/next')).text()) === 'tap-locked');
  tap(320 / 1280, 220 / 800);
  await until(() => toasts.length > 0);
  await report('toasts', toasts);
})();
</script></body></html>)";

std::string read_file(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

// Headless chromium in a process group of its own, ended with the object.
class Browser {
  public:
    Browser(const std::string& url, const std::filesystem::path& profile, const std::string& display,
            bool headless = true) {
        std::vector<std::string> args{"chromium", "--disable-gpu", "--disable-dev-shm-usage", "--no-first-run",
                                      "--user-data-dir=" + profile.string(), "--window-position=0,0",
                                      "--window-size=460,980", "--force-device-scale-factor=1", "--test-type"};
        args.push_back(headless ? "--headless=new" : "--app=" + url);
        if (headless) args.push_back(url);
        if (geteuid() == 0) args.insert(args.begin() + 1, "--no-sandbox");
        std::vector<char*> argv;
        for (auto& arg : args)
            argv.push_back(arg.data());
        argv.push_back(nullptr);
        posix_spawnattr_t attributes;
        posix_spawnattr_init(&attributes);
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
        posix_spawnattr_setpgroup(&attributes, 0);
        setenv("DISPLAY", display.c_str(), 1);
        if (posix_spawnp(&pid_, "chromium", nullptr, &attributes, argv.data(), environ) != 0) pid_ = -1;
        posix_spawnattr_destroy(&attributes);
    }
    ~Browser() {
        if (pid_ <= 0) return;
        kill(-pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
    bool started() const { return pid_ > 0; }

  private:
    pid_t pid_ = -1;
};

class PhoneScreenBrowserTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (x_server.display().empty()) GTEST_SKIP() << "Xvfb did not start";
        display = XOpenDisplay(x_server.display().c_str());
        ASSERT_NE(display, nullptr);
        XSetWindowAttributes attributes{};
        attributes.override_redirect = True;
        attributes.background_pixel = 0xD02020;
        attributes.event_mask = ButtonPressMask;
        target = XCreateWindow(display, DefaultRootWindow(display), 100, 100, 400, 300, 0, CopyFromParent, InputOutput,
                               CopyFromParent, CWOverrideRedirect | CWBackPixel | CWEventMask, &attributes);
        XMapRaised(display, target);
        // A text window beside it, so the screenshot shows something of a desktop.
        attributes.background_pixel = 0xF2F2F2;
        const Window text = XCreateWindow(display, DefaultRootWindow(display), 560, 140, 620, 420, 0, CopyFromParent,
                                          InputOutput, CopyFromParent, CWOverrideRedirect | CWBackPixel, &attributes);
        XMapRaised(display, text);
        GC gc = XCreateGC(display, text, 0, nullptr);
        for (int line = 0; line < 24; ++line) {
            const std::string words = "Vopa Game Hub - Zeile " + std::to_string(line + 1) + ": der PC-Bildschirm auf dem Handy";
            XDrawString(display, text, gc, 16, 28 + line * 16, words.c_str(), static_cast<int>(words.size()));
        }
        XFreeGC(display, gc);
        XSync(display, False);
        bind_routes();
        port = server.bind_to_any_port("127.0.0.1");
        serving = std::thread([this] { server.listen_after_bind(); });
        remote.start_sharing({origin});
        remote.set_control(true, {origin.id});
    }
    void TearDown() override {
        remote.shut_down();
        server.stop();
        if (serving.joinable()) serving.join();
        if (display != nullptr) XCloseDisplay(display);
    }

    // The routes as the phone server binds them (after its peer and login checks).
    void bind_routes() {
        auto answer = [](httplib::Response& res, const RemoteAnswer& a) {
            res.status = a.status;
            for (const auto& [name, value] : a.headers)
                res.set_header(name, value);
            res.set_content(a.body, a.content_type);
        };
        server.Get("/api/remote/status", [this, answer](const httplib::Request&, httplib::Response& res) {
            answer(res, remote.status_answer(origin));
        });
        server.Post("/api/remote/input", [this, answer](const httplib::Request& req, httplib::Response& res) {
            answer(res, remote.input_answer(req.body, origin));
        });
        server.Get("/api/remote/live.bin", [this, answer](const httplib::Request&, httplib::Response& res) {
            const RemoteAnswer head = remote.live_answer(origin);
            if (head.status != 200) return answer(res, head);
            const int number = ++live_requests;
            for (const auto& [name, value] : head.headers)
                res.set_header(name, value);
            res.set_content_provider(head.content_type, [this, number](std::size_t, httplib::DataSink& sink) {
                int packets = 0;
                remote.serve_stream(
                    [&](const std::uint8_t* data, std::size_t size) {
                        // The first stream is cut by the server after a few frames.
                        if (number == 1 && ++packets > 6) return false;
                        return sink.write(reinterpret_cast<const char*>(data), size);
                    },
                    origin);
                sink.done();
                return true;
            });
        });
        server.Get("/", [](const httplib::Request&, httplib::Response& res) { res.set_content(HARNESS, "text/html"); });
        server.Get("/screen.js", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(read_file((vopa::test::source_dir() / "hub/remote/assets/screen.js").string()),
                            "text/javascript");
        });
        server.Get("/next", [this](const httplib::Request&, httplib::Response& res) {
            std::lock_guard lock(mutex);
            res.set_content(next_step, "text/plain");
        });
        server.Post("/result", [this](const httplib::Request& req, httplib::Response&) {
            std::lock_guard lock(mutex);
            results[req.get_param_value("step")] = Json::parse(req.body, nullptr, false);
        });
    }
    std::optional<Json> result(const std::string& step) {
        std::lock_guard lock(mutex);
        const auto found = results.find(step);
        return found == results.end() ? std::nullopt : std::optional<Json>(found->second);
    }
    void set_next(const std::string& step) {
        std::lock_guard lock(mutex);
        next_step = step;
    }
    // Button presses on the target window, as (x, y) inside it.
    std::vector<std::pair<int, int>> clicks() {
        std::vector<std::pair<int, int>> seen;
        XSync(display, False);
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == ButtonPress) seen.emplace_back(event.xbutton.x, event.xbutton.y);
        }
        return seen;
    }

    // With VOPA_PHONE_SCREENSHOT set, the page as a phone shows it (a browser window on a second X
    // server) is saved there as PNG, for the documentation.
    void take_screenshot_when_asked() {
        const char* path = std::getenv("VOPA_PHONE_SCREENSHOT");
        if (path == nullptr || *path == '\0') return;
        test::XServer phone_screen("460x980x24");
        const int before = live_requests;
        Browser phone("http://127.0.0.1:" + std::to_string(port) + "/?view", profile.path() / "phone",
                      phone_screen.display(), false);
        ASSERT_TRUE(wait_until([&] { return live_requests > before; }, 60s));
        std::this_thread::sleep_for(4s);  // frames drawn; only a picture depends on it, no assertion
        const std::string command = "import -display " + phone_screen.display() + " -window root '" + path + "'";
        EXPECT_EQ(std::system(command.c_str()), 0);
    }

    test::XServer x_server;
    test::TempDir profile;
    Display* display = nullptr;
    Window target = 0;
    std::map<std::string, Json, std::less<>> settings;
    platform::X11ScreenCapture capture{x_server.display()};
    platform::XTestInputInjector injector{x_server.display()};
    RemoteSessionLog log{Json(), nullptr};
    RemoteScreen remote{
        capture, injector,
        [](const AnySetting& setting) { return key_of(setting) == "remote_live_fps" ? Json(10) : Json(); },
        log};
    const LoginOrigin origin{false, "", false, "code-1", "127.0.0.1"};
    httplib::Server server;
    std::thread serving;
    int port = 0;
    std::atomic<int> live_requests{0};
    std::mutex mutex;
    std::string next_step = "wait";
    std::map<std::string, Json> results;
};

TEST_F(PhoneScreenBrowserTest, CanvasShowsTheScreenTapsClickAndBrokenStreamsReopen) {
    Browser browser("http://127.0.0.1:" + std::to_string(port) + "/", profile.path() / "chromium", x_server.display());
    ASSERT_TRUE(browser.started());

    ASSERT_TRUE(wait_until([&] { return result("pixel").has_value(); }, 90s));
    const Json pixel = *result("pixel");
    EXPECT_EQ(pixel["width"], 1024);
    EXPECT_EQ(pixel["height"], 640);
    EXPECT_EQ(pixel["rgb"], (Json{0xD0, 0x20, 0x20}));

    // The server cut the first stream after six frames; the page opened a new one.
    ASSERT_TRUE(wait_until([&] { return live_requests >= 2; }, 60s));

    clicks();
    set_next("tap");
    ASSERT_TRUE(wait_until([&] { return result("tapped").has_value(); }, 60s));
    std::vector<std::pair<int, int>> seen;
    ASSERT_TRUE(wait_until(
        [&] {
            for (const auto& click : clicks())
                seen.push_back(click);
            return !seen.empty();
        },
        30s));
    EXPECT_NEAR(seen[0].first, 200, 2);  // (300, 200) on the screen, inside the window at (100, 100)
    EXPECT_NEAR(seen[0].second, 100, 2);

    take_screenshot_when_asked();
    remote.set_control(false);
    set_next("tap-locked");
    ASSERT_TRUE(wait_until([&] { return result("toasts").has_value(); }, 60s));
    EXPECT_EQ((*result("toasts"))[0], "Steuerung wurde am PC nicht freigegeben.");
    EXPECT_TRUE(clicks().empty());
}

// The page's decoding made slow: every decode takes a further 150 ms, counted and numbered by the
// frame's first pixel (blue), and every drawing of a decoded frame is recorded.
const char* SLOW_DECODE_HARNESS = R"(<!doctype html><html><head><meta charset="utf-8"></head><body>
<div id="screen"></div><script>
const decodes = {started: 0, active: 0, maxActive: 0};
const numbers = new WeakMap();
const drawn = [];
const originalDecode = window.createImageBitmap.bind(window);
window.createImageBitmap = async (blob) => {
  decodes.started++;
  decodes.maxActive = Math.max(decodes.maxActive, ++decodes.active);
  try {
    const bitmap = await originalDecode(blob);
    const probe = new OffscreenCanvas(1, 1).getContext('2d');
    probe.drawImage(bitmap, 0, 0);
    numbers.set(bitmap, probe.getImageData(0, 0, 1, 1).data[2]);
    await new Promise((resolve) => setTimeout(resolve, 150));
    return bitmap;
  } finally {
    decodes.active--;
  }
};
const drawImage = CanvasRenderingContext2D.prototype.drawImage;
CanvasRenderingContext2D.prototype.drawImage = function (image, ...rest) {
  if (numbers.has(image)) drawn.push(numbers.get(image));
  return drawImage.call(this, image, ...rest);
};
</script><script src="/screen.js"></script><script>
const section = VopaScreen.create(document.getElementById('screen'), {});
section.activate();
const total = Number(new URLSearchParams(location.search).get('frames'));
(async () => {
  while (section.state().frames.received < total || decodes.active > 0 || section.state().frames.waiting > 0)
    await new Promise((resolve) => setTimeout(resolve, 50));
  await fetch('/result', {method: 'POST', body: JSON.stringify({drawn, decodes, frames: section.state().frames})});
})();
</script></body></html>)";

class SlowDecodeBrowserTest : public ::testing::Test {
  protected:
    static constexpr int FRAMES = 60;

    void SetUp() override {
        if (x_server.display().empty()) GTEST_SKIP() << "Xvfb did not start";
        server.Get("/", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(SLOW_DECODE_HARNESS, "text/html");
        });
        server.Get("/screen.js", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(read_file((vopa::test::source_dir() / "hub/remote/assets/screen.js").string()),
                            "text/javascript");
        });
        server.Get("/api/remote/status", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(R"({"enabled":true,"control":false,"mode":"primary","live_fps":20})",
                            "application/json");
        });
        // The first stream sends FRAMES numbered frames, 5 ms apart, far faster than the page decodes
        // them; every stream then stays open without frames until the test ends.
        server.Get("/api/remote/live.bin", [this](const httplib::Request& req, httplib::Response& res) {
            {
                std::lock_guard lock(mutex);
                asked_format = req.get_param_value("format");
            }
            const bool first = ++live_requests == 1;
            res.set_content_provider(
                "application/octet-stream", [this, first](std::size_t, httplib::DataSink& sink) {
                    PngEncoder encoder;
                    for (int number = 1; first && number <= FRAMES; ++number) {
                        const std::vector<std::uint8_t> png = encoder.encode(numbered_frame(number));
                        const auto header = packet_header(png.size());
                        if (!sink.write(reinterpret_cast<const char*>(header.data()), header.size()) ||
                            !sink.write(reinterpret_cast<const char*>(png.data()), png.size()))
                            return false;
                        std::this_thread::sleep_for(std::chrono::milliseconds(5));
                    }
                    std::unique_lock lock(mutex);
                    ended.wait(lock, [this] { return finished; });
                    sink.done();
                    return true;
                });
        });
        server.Post("/result", [this](const httplib::Request& req, httplib::Response&) {
            std::lock_guard lock(mutex);
            outcome = Json::parse(req.body, nullptr, false);
        });
        port = server.bind_to_any_port("127.0.0.1");
        serving = std::thread([this] { server.listen_after_bind(); });
    }
    void TearDown() override {
        {
            std::lock_guard lock(mutex);
            finished = true;
        }
        ended.notify_all();
        server.stop();
        if (serving.joinable()) serving.join();
    }

    // A 320 x 180 picture whose first pixel's blue is `number`.
    static platform::ScreenFrame numbered_frame(int number) {
        platform::ScreenFrame frame{320, 180, 0, 0, 320, 180, platform::PixelOrder::Rgb, 320 * 3, {}};
        frame.pixels.resize(320 * 180 * 3);
        for (std::size_t i = 0; i < frame.pixels.size(); ++i)
            frame.pixels[i] = static_cast<std::uint8_t>(i * 7 + number);
        frame.pixels[0] = frame.pixels[1] = 0;
        frame.pixels[2] = static_cast<std::uint8_t>(number);
        return frame;
    }
    std::optional<Json> result() {
        std::lock_guard lock(mutex);
        return outcome;
    }

    test::XServer x_server;
    test::TempDir profile;
    httplib::Server server;
    std::thread serving;
    int port = 0;
    std::atomic<int> live_requests{0};
    std::mutex mutex;
    std::condition_variable ended;
    bool finished = false;
    std::optional<Json> outcome;
    std::string asked_format;
};

TEST_F(SlowDecodeBrowserTest, DrawnFramesAreAlwaysNewerEndOnTheNewestAndAtMostOneWaits) {
    Browser browser("http://127.0.0.1:" + std::to_string(port) + "/?frames=" + std::to_string(FRAMES),
                    profile.path() / "chromium", x_server.display());
    ASSERT_TRUE(browser.started());
    ASSERT_TRUE(wait_until([&] { return result().has_value(); }, 120s));
    const Json outcome = *result();
    const Json& drawn = outcome["drawn"];
    ASSERT_FALSE(drawn.empty());
    for (std::size_t i = 1; i < drawn.size(); ++i)
        EXPECT_GT(drawn[i].get<int>(), drawn[i - 1].get<int>()) << drawn.dump();
    EXPECT_EQ(drawn.back(), FRAMES) << "the newest frame is drawn last";
    EXPECT_EQ(outcome["decodes"]["maxActive"], 1);
    const Json& frames = outcome["frames"];
    EXPECT_EQ(frames["received"], FRAMES);
    EXPECT_LE(frames["maxWaiting"].get<int>(), 1);
    // Every frame was either drawn or dropped unseen; most were dropped.
    EXPECT_EQ(frames["drawn"].get<int>() + frames["dropped"].get<int>(), FRAMES);
    EXPECT_EQ(outcome["decodes"]["started"], frames["drawn"]);
    EXPECT_GT(frames["dropped"].get<int>(), FRAMES / 2);
    std::lock_guard lock(mutex);
    EXPECT_EQ(asked_format, "jpeg");  // answered with PNG here: the page goes by the bytes
}

}  // namespace
}  // namespace vopa::remote
