// The live stream: packets of length and image, one capture per interval for every phone, a slow phone
// skipping to the newest frame, a still screen sent once, PNG or JPEG as asked, the quality ladder,
// the stream's end when sharing stops, and the count of open streams.
#include "hub/remote/live_stream.h"

#include <condition_variable>
#include <thread>

#include <gtest/gtest.h>

#include "hub/platform/fake/fake_screen_capture.h"
#include "hub/remote/jpeg_encoder.h"
#include "tests/support/wait.h"
#include "tests/unit/remote/remote_test_support.h"

namespace vopa::remote {
namespace {

using namespace std::chrono_literals;
using vopa::test::wait_until;

// What one phone received, cut into packets as the phone page does.
struct Phone {
    std::mutex mutex;
    std::vector<std::uint8_t> bytes;
    std::atomic<bool> leave{false};
    // A slow phone's writes wait for credits the test hands out, one per write.
    bool slow = false;
    std::mutex gate_mutex;
    std::condition_variable gate;
    int credits = 0;
    std::atomic<bool> held{false};  // a slow phone's write waits for a credit

    bool write(const std::uint8_t* data, std::size_t size) {
        if (slow) {
            std::unique_lock lock(gate_mutex);
            if (credits == 0) held = true;
            gate.wait(lock, [&] { return credits > 0; });
            held = false;
            --credits;
        }
        if (leave) return false;
        std::lock_guard lock(mutex);
        bytes.insert(bytes.end(), data, data + size);
        return true;
    }
    void let_writes_through(int count) {
        std::lock_guard lock(gate_mutex);
        credits += count;
        gate.notify_all();
    }
    std::vector<std::vector<std::uint8_t>> packets() {
        std::lock_guard lock(mutex);
        std::vector<std::vector<std::uint8_t>> frames;
        std::size_t at = 0;
        while (at + 4 <= bytes.size()) {
            const std::size_t n = (std::size_t{bytes[at]} << 24) | (std::size_t{bytes[at + 1]} << 16) |
                                  (std::size_t{bytes[at + 2]} << 8) | bytes[at + 3];
            if (at + 4 + n > bytes.size()) break;
            frames.emplace_back(bytes.begin() + static_cast<long>(at) + 4, bytes.begin() + static_cast<long>(at + 4 + n));
            at += 4 + n;
        }
        return frames;
    }
};

class LiveStreamTest : public ::testing::Test {
  protected:
    void SetUp() override {
        settings.set("remote_live_fps", 30);
        share.start_sharing();
    }
    std::thread watch(Phone& phone, FrameFormat format = FrameFormat::Png) {
        return watch(live, phone, format);
    }
    std::thread watch(LiveStream& stream, Phone& phone, FrameFormat format = FrameFormat::Png) {
        return std::thread([&stream, &phone, format] {
            stream.serve(
                [&phone](const std::uint8_t* data, std::size_t size) { return phone.write(data, size); },
                nullptr, nullptr, format);
        });
    }

    platform::FakeScreenCapture screen{{0, 0, 320, 200}, {0, 0, 320, 200}};
    test::TestSettings settings;
    ScreenShare share{screen, settings.reader()};
    LiveStream live{share};
};

TEST_F(LiveStreamTest, PacketsCarryWholePngFramesAndBothPhonesShareEachCapture) {
    Phone first, second;
    std::thread a = watch(first), b = watch(second);
    ASSERT_TRUE(wait_until([&] { return first.packets().size() >= 3 && second.packets().size() >= 3; }, 20s));
    EXPECT_EQ(live.clients(), 2);
    // Frames differ with each capture; both phones got frames from the same captures.
    const auto frames = first.packets();
    EXPECT_EQ(test::decode_png(frames[0]).size(), QSize(320, 200));
    EXPECT_NE(frames[0], frames[1]);
    const auto others = second.packets();
    EXPECT_NE(std::find(others.begin(), others.end(), frames[2]), others.end());
    EXPECT_LE(static_cast<std::uint64_t>(screen.captures()), live.frames_produced() + 1);

    first.leave = second.leave = true;
    a.join();
    b.join();
    EXPECT_EQ(live.clients(), 0);
}

// The number of the capture a frame came from (the synthetic screen puts it into the first pixel).
int capture_number(const std::vector<std::uint8_t>& png) { return qBlue(test::decode_png(png).pixel(0, 0)); }

TEST_F(LiveStreamTest, ASlowPhoneGetsTheNewestFrameNextAndNeverHoldsUpTheOthers) {
    Phone slow, fast;
    slow.slow = true;
    std::thread a = watch(slow), b = watch(fast);
    // The slow phone's first write blocks; meanwhile the producer goes on and the fast phone is served.
    // Of the fast phone's packets after that moment, the first may hold a frame taken before it; the
    // six after it leave the newest frame at least four captures past the slow phone's.
    ASSERT_TRUE(wait_until([&] { return slow.held.load(); }, 20s));
    const std::size_t before = fast.packets().size();
    ASSERT_TRUE(wait_until([&] { return fast.packets().size() >= before + 6; }, 20s));
    slow.let_writes_through(4);  // the packet it was sending, then one more
    ASSERT_TRUE(wait_until([&] { return slow.packets().size() >= 2; }, 20s));
    const auto received = slow.packets();
    // The second packet is the newest frame, not the one after the first: the frames between were skipped.
    EXPECT_GE(capture_number(received[1]) - capture_number(received[0]), 4);

    slow.leave = fast.leave = true;
    slow.let_writes_through(1000);
    a.join();
    b.join();
}

TEST_F(LiveStreamTest, StreamsEndWhenSharingStopsAndWhenTheHubCloses) {
    Phone phone;
    std::thread stream = watch(phone);
    ASSERT_TRUE(wait_until([&] { return !phone.packets().empty(); }, 20s));
    share.stop_sharing();
    stream.join();  // within the stream's 2-second wait
    EXPECT_EQ(live.clients(), 0);

    share.start_sharing();
    Phone again;
    std::thread reopened = watch(again);
    ASSERT_TRUE(wait_until([&] { return !again.packets().empty(); }, 20s));
    live.stop();
    reopened.join();
    live.serve([](const std::uint8_t*, std::size_t) { return true; });  // returns at once after the stop
}

// A phone whose login was revoked (or that got a new code) loses the stream at once, while another
// phone watching goes on.
TEST_F(LiveStreamTest, AStreamEndsOnceItsLoginNoLongerHolds) {
    Phone revoked, other;
    std::atomic<bool> allowed{true};
    std::thread stream([&] {
        live.serve([&](const std::uint8_t* data, std::size_t size) { return revoked.write(data, size); },
                   nullptr, [&] { return allowed.load(); });
    });
    std::thread watching = watch(other);
    ASSERT_TRUE(wait_until([&] { return !revoked.packets().empty(); }, 20s));
    allowed = false;
    stream.join();
    const std::size_t seen = other.packets().size();
    EXPECT_TRUE(wait_until([&] { return other.packets().size() > seen; }, 20s))
        << "the other phone still watches";
    EXPECT_EQ(live.clients(), 1);
    live.stop();
    watching.join();
}

// A screen that stands still is captured at the live rate but sent once; the next change is sent.
TEST_F(LiveStreamTest, AnUnchangedScreenIsNotSentAgainAndAChangedOneIs) {
    LiveStream still_live(share, std::chrono::hours(1));
    screen.hold_still(true);
    Phone phone;
    std::thread stream = watch(still_live, phone);
    ASSERT_TRUE(wait_until([&] { return phone.packets().size() == 1; }, 20s));
    const int captured = screen.captures();
    ASSERT_TRUE(wait_until([&] { return screen.captures() >= captured + 5; }, 20s));
    EXPECT_EQ(phone.packets().size(), 1u);
    EXPECT_EQ(still_live.frames_produced(), 1u);

    screen.hold_still(false);
    ASSERT_TRUE(wait_until([&] { return phone.packets().size() >= 2; }, 20s));
    const auto frames = phone.packets();
    EXPECT_NE(capture_number(frames[1]), capture_number(frames[0]));
    phone.leave = true;
    stream.join();
}

// After a still moment the newest frame comes again, so the phone can tell a still screen from a
// stream that broke.
TEST_F(LiveStreamTest, AStillScreenIsSentAgainAfterTheResendTime) {
    LiveStream still_live(share, 100ms);
    screen.hold_still(true);
    Phone phone;
    std::thread stream = watch(still_live, phone);
    ASSERT_TRUE(wait_until([&] { return phone.packets().size() >= 3; }, 20s));
    EXPECT_EQ(still_live.frames_produced(), 1u);
    const auto frames = phone.packets();
    EXPECT_EQ(frames[2], frames[0]);
    phone.leave = true;
    stream.join();
}

// PNG unless the phone asks for JPEG and the build has it; the page tells them apart by their first bytes.
TEST_F(LiveStreamTest, StreamsSendTheFormatTheirPhoneAskedFor) {
    EXPECT_EQ(stream_format(""), FrameFormat::Png);
    EXPECT_EQ(stream_format("png"), FrameFormat::Png);
    EXPECT_EQ(stream_format("webp"), FrameFormat::Png);
    EXPECT_EQ(stream_format("jpeg"), jpeg_available() ? FrameFormat::Jpeg : FrameFormat::Png);

    Phone png_phone, jpeg_phone;
    std::thread a = watch(png_phone), b = watch(jpeg_phone, stream_format("jpeg"));
    ASSERT_TRUE(
        wait_until([&] { return !png_phone.packets().empty() && !jpeg_phone.packets().empty(); }, 20s));
    const auto png = png_phone.packets()[0];
    const auto jpeg = jpeg_phone.packets()[0];
    EXPECT_EQ(std::vector<std::uint8_t>(png.begin(), png.begin() + 4),
              (std::vector<std::uint8_t>{0x89, 'P', 'N', 'G'}));
    if (jpeg_available()) {
        EXPECT_EQ(std::vector<std::uint8_t>(jpeg.begin(), jpeg.begin() + 3),
                  (std::vector<std::uint8_t>{0xFF, 0xD8, 0xFF}));
        const QImage picture = QImage::fromData(jpeg.data(), static_cast<int>(jpeg.size()), "JPEG");
        EXPECT_EQ(picture.size(), QSize(320, 200));
        EXPECT_LT(jpeg.size(), png.size());
    } else {
        EXPECT_EQ(jpeg, png);
    }
    png_phone.leave = jpeg_phone.leave = true;
    a.join();
    b.join();
}

// Writes that fill most of the frame interval step the quality down at once; it climbs back one rung
// per run of quick writes, and a write in between starts the run again.
TEST(QualityLadderTest, StepsDownOnSlowWritesAndUpAfterARunOfQuickOnes) {
    const std::chrono::microseconds interval = 50ms;
    const std::chrono::microseconds slow = 45ms, middle = 25ms, quick = 5ms;
    QualityLadder ladder;
    EXPECT_EQ(ladder.quality(), QualityLadder::QUALITIES[QualityLadder::START]);
    const std::size_t bottom = QualityLadder::QUALITIES.size() - 1;
    struct Step {
        std::chrono::microseconds took;
        int times;
        std::size_t rung;
    };
    const Step steps[] = {
        {slow, 1, QualityLadder::START + 1},
        {slow, 10, bottom},  // never below the last rung
        {quick, QualityLadder::QUICK_RUN - 1, bottom},
        {middle, 1, bottom},  // the run starts again
        {quick, QualityLadder::QUICK_RUN - 1, bottom},
        {quick, 1, bottom - 1},
        {quick, QualityLadder::QUICK_RUN * 10, 0},  // never above the first rung
        {middle, 5, 0},
        {slow, 1, 1},
    };
    for (const Step& step : steps) {
        for (int i = 0; i < step.times; ++i)
            ladder.note_write(step.took, interval);
        EXPECT_EQ(ladder.rung(), step.rung) << step.took.count() << " us x " << step.times;
    }
}

TEST_F(LiveStreamTest, NothingIsCapturedBeforeAPhoneWatches) {
    EXPECT_EQ(live.frames_produced(), 0u);
    EXPECT_EQ(screen.captures(), 0);
    EXPECT_EQ(live.fps(), 30);
    settings.set("remote_live_fps", "x");
    EXPECT_EQ(live.fps(), 20);
    EXPECT_EQ(packet_header(0x01020304), (std::array<std::uint8_t, 4>{1, 2, 3, 4}));
}

}  // namespace
}  // namespace vopa::remote
