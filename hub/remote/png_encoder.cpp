#include "hub/remote/png_encoder.h"

#include <cstring>
#include <stdexcept>

namespace vopa::remote {

using png_detail::crc32;

struct PngEncoder::Deflater {
    void* state = png_detail::make_state();
    ~Deflater() { png_detail::free_state(state); }
};

PngEncoder::PngEncoder() : deflater_(std::make_unique<Deflater>()) {}
PngEncoder::~PngEncoder() = default;

namespace {

void put_u32(std::uint8_t* out, std::uint32_t value) {
    out[0] = static_cast<std::uint8_t>(value >> 24);
    out[1] = static_cast<std::uint8_t>(value >> 16);
    out[2] = static_cast<std::uint8_t>(value >> 8);
    out[3] = static_cast<std::uint8_t>(value);
}

// Writes the chunk's length and type at `chunk`, whose data (of `size` bytes) already follows them,
// and appends the CRC of type and data.
void close_chunk(std::uint8_t* chunk, const char* type, std::size_t size) {
    put_u32(chunk, static_cast<std::uint32_t>(size));
    std::memcpy(chunk + 4, type, 4);
    put_u32(chunk + 8 + size, crc32(0, chunk + 4, size + 4));
}

}  // namespace

std::vector<std::uint8_t> PngEncoder::encode(const platform::ScreenFrame& frame) {
    const auto width = static_cast<std::size_t>(frame.width);
    const auto height = static_cast<std::size_t>(frame.height);
    const std::size_t row_bytes = width * 3;
    const std::size_t stride = frame.stride > 0 ? static_cast<std::size_t>(frame.stride) : row_bytes;
    if (width == 0 || height == 0 || stride < row_bytes || frame.pixels.size() < stride * (height - 1) + row_bytes)
        throw std::invalid_argument("frame without pixels");

    // Filter byte 0, then the row as red, green, blue.
    scanlines_.resize((row_bytes + 1) * height);
    std::uint8_t* out = scanlines_.data();
    for (std::size_t y = 0; y < height; ++y) {
        const std::uint8_t* in = frame.pixels.data() + y * stride;
        *out++ = 0;
        if (frame.order == platform::PixelOrder::Rgb) {
            std::memcpy(out, in, row_bytes);
            out += row_bytes;
        } else {
            for (std::size_t x = 0; x < width; ++x, in += 3, out += 3) {
                out[0] = in[2];
                out[1] = in[1];
                out[2] = in[0];
            }
        }
    }

    static constexpr std::uint8_t SIGNATURE[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    const std::size_t bound = png_detail::zlib_bound(deflater_->state, scanlines_.size());
    std::vector<std::uint8_t> png(8 + (12 + 13) + (12 + bound) + 12);
    std::memcpy(png.data(), SIGNATURE, 8);

    std::uint8_t* ihdr = png.data() + 8;
    put_u32(ihdr + 8, static_cast<std::uint32_t>(width));
    put_u32(ihdr + 12, static_cast<std::uint32_t>(height));
    const std::uint8_t header_tail[5] = {8, 2, 0, 0, 0};  // depth 8, truecolour, deflate, no filter set, no interlace
    std::memcpy(ihdr + 16, header_tail, 5);
    close_chunk(ihdr, "IHDR", 13);

    std::uint8_t* idat = ihdr + 12 + 13;
    const std::size_t compressed =
        png_detail::zlib_compress(deflater_->state, scanlines_.data(), scanlines_.size(), idat + 8, bound);
    if (compressed == 0) throw std::runtime_error("compression failed");
    close_chunk(idat, "IDAT", compressed);

    std::uint8_t* iend = idat + 12 + compressed;
    close_chunk(iend, "IEND", 0);
    png.resize(static_cast<std::size_t>(iend + 12 - png.data()));
    return png;
}

}  // namespace vopa::remote
