/*
 * Shrinks a captured frame of 4-byte pixels (blue, green, red, then an unused byte) into a packed
 * RGB ScreenFrame by averaging boxes of source pixels. The requested size is clamped to between 1
 * and the source size, so nothing is enlarged. An equal size takes a plain byte-reordering copy.
 * Otherwise each output pixel averages a rectangle of whole source rows and columns, summed as
 * integers and divided with a fixed-point reciprocal.
 */
#include "hub/platform/frame_scaling.h"

#include <algorithm>
#include <vector>

namespace vopa::platform {

ScreenFrame scale_bgrx_frame(const std::uint8_t* source, int source_stride, int width, int height, int frame_width,
                             int frame_height) {
    // Needs width and height of at least 1, or the clamp has no valid range.
    frame_width = std::clamp(frame_width, 1, width);
    frame_height = std::clamp(frame_height, 1, height);
    ScreenFrame frame;
    frame.width = frame_width;
    frame.height = frame_height;
    frame.source_width = width;
    frame.source_height = height;
    frame.order = PixelOrder::Rgb;
    frame.stride = frame_width * 3;
    frame.pixels.resize(static_cast<std::size_t>(frame.stride) * frame_height);
    std::uint8_t* out = frame.pixels.data();

    if (frame_width == width && frame_height == height) {
        for (int y = 0; y < height; ++y) {
            const std::uint8_t* in = source + static_cast<std::size_t>(y) * source_stride;
            for (int x = 0; x < width; ++x, in += 4, out += 3) {
                out[0] = in[2];
                out[1] = in[1];
                out[2] = in[0];
            }
        }
        return frame;
    }

    // Column spans of the source, each with the reciprocal of its width in 16-bit fixed point
    // (rounded up, so a span of one colour keeps its exact value).
    std::vector<int> first(frame_width + 1);
    // first[x] to first[x+1] is the source column span of output column x. Width 5 into 2 gives 0,
    // 2, 5: spans of two and three columns. Each span has at least one column, since frame_width
    // is at most width.
    for (int x = 0; x <= frame_width; ++x)
        first[x] = static_cast<int>(static_cast<long long>(x) * width / frame_width);
    std::vector<std::uint32_t> sums(static_cast<std::size_t>(frame_width) * 3);
    for (int y = 0; y < frame_height; ++y) {
        const int top = static_cast<int>(static_cast<long long>(y) * height / frame_height);
        // Rows are split the same way, and the max keeps every band at least one row tall.
        const int bottom = std::max(top + 1, static_cast<int>(static_cast<long long>(y + 1) * height / frame_height));
        std::fill(sums.begin(), sums.end(), 0u);
        for (int row = top; row < bottom; ++row) {
            const std::uint8_t* in = source + static_cast<std::size_t>(row) * source_stride;
            std::uint32_t* sum = sums.data();
            for (int x = 0; x < frame_width; ++x, sum += 3) {
                std::uint32_t b = 0, g = 0, r = 0;
                for (int column = first[x]; column < first[x + 1]; ++column) {
                    const std::uint8_t* pixel = in + column * 4;
                    b += pixel[0];
                    g += pixel[1];
                    r += pixel[2];
                }
                sum[0] += r;
                sum[1] += g;
                sum[2] += b;
            }
        }
        const std::uint32_t rows = static_cast<std::uint32_t>(bottom - top);
        const std::uint32_t* sum = sums.data();
        for (int x = 0; x < frame_width; ++x, sum += 3, out += 3) {
            const std::uint32_t count = rows * static_cast<std::uint32_t>(first[x + 1] - first[x]);
            // With four pixels, 65539 / 4 = 16384, so four 255s sum to 1020 and 1020 * 16384 >> 16
            // is exactly 255. The min below caps any rounding that lands above 255.
            const std::uint32_t reciprocal = (65536u + count - 1) / count;
            out[0] = static_cast<std::uint8_t>(std::min<std::uint32_t>(255, (sum[0] * reciprocal) >> 16));
            out[1] = static_cast<std::uint8_t>(std::min<std::uint32_t>(255, (sum[1] * reciprocal) >> 16));
            out[2] = static_cast<std::uint8_t>(std::min<std::uint32_t>(255, (sum[2] * reciprocal) >> 16));
        }
    }
    return frame;
}

}  // namespace vopa::platform
