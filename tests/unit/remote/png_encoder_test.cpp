// PNG frames: a standard decoder reads back exactly the captured pixels, and the file holds only the
// chunks and the compression the phone page and the format promise.
#include "hub/remote/png_encoder.h"

#include <gtest/gtest.h>

#include "hub/platform/fake/fake_screen_capture.h"
#include "tests/unit/remote/remote_test_support.h"

namespace vopa::remote {
namespace {

using platform::PixelOrder;
using platform::ScreenFrame;

// Reads four bytes starting at index at as one big-endian unsigned value, the byte order PNG uses
// for chunk lengths and for the IHDR width and height. The caller must make sure bytes at through
// at + 3 exist.
std::uint32_t read_u32(const std::vector<std::uint8_t>& bytes, std::size_t at) {
    return (std::uint32_t{bytes[at]} << 24) | (std::uint32_t{bytes[at + 1]} << 16) | (std::uint32_t{bytes[at + 2]} << 8) |
           bytes[at + 3];
}

void expect_pixels(const ScreenFrame& frame, const QImage& image) {
    ASSERT_FALSE(image.isNull());
    ASSERT_EQ(image.width(), frame.width);
    ASSERT_EQ(image.height(), frame.height);
    for (int y = 0; y < frame.height; ++y) {
        for (int x = 0; x < frame.width; ++x) {
            // Each pixel takes three bytes, and a row starts stride bytes after the previous one,
            // so any padding after width * 3 bytes in a row is never read.
            const std::uint8_t* p = frame.pixels.data() + y * frame.stride + x * 3;
            // A Bgr frame stores blue first, so its bytes are swapped before they are compared
            // with the RGB value the decoder returns.
            const QRgb expected = frame.order == PixelOrder::Bgr ? qRgb(p[2], p[1], p[0]) : qRgb(p[0], p[1], p[2]);
            ASSERT_EQ(image.pixel(x, y), expected) << "at " << x << "," << y;
        }
    }
}

TEST(PngEncoderTest, PaddedBlueGreenRedRowsDecodeToTheExactPixels) {
    platform::FakeScreenCapture screen({0, 0, 101, 37}, {0, 0, 101, 37});  // odd width: rows are padded
    const ScreenFrame frame = *screen.capture(platform::CaptureArea::Primary, 1024).frame;
    // The test only proves padded rows are dropped if the capture really padded them, so it stops
    // here when the stride equals the row width.
    ASSERT_GT(frame.stride, frame.width * 3);
    PngEncoder encoder;
    expect_pixels(frame, test::decode_png(encoder.encode(frame)));
}

TEST(PngEncoderTest, RedGreenBlueFramesAndAReusedEncoderDecodeToTheExactPixels) {
    PngEncoder encoder;
    // A single pixel and a wide, flat 300x7 frame are edge sizes. One encoder encodes all three
    // frames, so any state left from one frame would spoil the next.
    for (const auto& [width, height] : {std::pair{64, 48}, std::pair{1, 1}, std::pair{300, 7}}) {
        // The stride equals width * 3, so these rows have no padding, unlike the captured frame
        // above.
        ScreenFrame frame{width, height, 0, 0, width, height, PixelOrder::Rgb, width * 3, {}};
        frame.pixels.resize(static_cast<std::size_t>(width) * height * 3);
        for (std::size_t i = 0; i < frame.pixels.size(); ++i)
            frame.pixels[i] = static_cast<std::uint8_t>(i * 31 + i / 7);
        expect_pixels(frame, test::decode_png(encoder.encode(frame)));
    }
}

TEST(PngEncoderTest, FileHoldsHeaderOneDataChunkAndEndWithFastestZlibStream) {
    platform::FakeScreenCapture screen;
    // The test expects this capture to give a 640x360 frame, which the IHDR checks below compare
    // against.
    const ScreenFrame frame = *screen.capture(platform::CaptureArea::Primary, 640).frame;
    PngEncoder encoder;
    const std::vector<std::uint8_t> png = encoder.encode(frame);

    const std::uint8_t signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    ASSERT_TRUE(std::equal(signature, signature + 8, png.begin()));
    std::vector<std::string> chunks;
    std::size_t at = 8;
    // Each chunk is a 4-byte length, a 4-byte type, length data bytes and a 4-byte CRC, which is
    // why the walk needs 12 bytes and then moves on by 12 + length.
    while (at + 12 <= png.size()) {
        const std::uint32_t length = read_u32(png, at);
        chunks.emplace_back(png.begin() + at + 4, png.begin() + at + 8);
        if (chunks.back() == "IHDR") {
            EXPECT_EQ(length, 13u);
            EXPECT_EQ(read_u32(png, at + 8), 640u);
            EXPECT_EQ(read_u32(png, at + 12), 360u);
            // The five bytes after width and height are bit depth 8, colour type 2 (truecolour RGB
            // without alpha), and compression, filter and interlace method 0.
            EXPECT_EQ(std::vector<std::uint8_t>(png.begin() + at + 16, png.begin() + at + 21),
                      (std::vector<std::uint8_t>{8, 2, 0, 0, 0}));
        }
        if (chunks.back() == "IDAT") {
            EXPECT_EQ(png[at + 8], 0x78);             // deflate, 32 KiB window
            EXPECT_EQ(png[at + 9] >> 6, 0);           // the fastest level
            // The zlib header check bits must make CMF * 256 + FLG divisible by 31; for example
            // 0x78 followed by 0x01 gives 30721 = 31 * 991.
            EXPECT_EQ((png[at + 8] * 256 + png[at + 9]) % 31, 0);
        }
        at += 12 + length;
    }
    // The walk must land exactly on the last byte, so there is no trailing data and no truncated
    // chunk.
    EXPECT_EQ(at, png.size());
    // A single IDAT chunk means the encoder writes all compressed data at once, with no ancillary
    // chunks.
    EXPECT_EQ(chunks, (std::vector<std::string>{"IHDR", "IDAT", "IEND"}));
}

}  // namespace
}  // namespace vopa::remote
