// Screen frames as PNG files: IHDR, one IDAT (a zlib stream at the fastest level, filter type 0 on
// every row) and IEND, nothing else.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "hub/platform/screen_capture.h"

namespace vopa::remote {

// Keeps its compressor and scanline buffer between frames; one encoder serves one thread at a time.
class PngEncoder {
  public:
    PngEncoder();
    ~PngEncoder();
    PngEncoder(const PngEncoder&) = delete;
    PngEncoder& operator=(const PngEncoder&) = delete;

    // The PNG file of the frame; rows are turned into RGB with their filter byte in one pass.
    std::vector<std::uint8_t> encode(const platform::ScreenFrame& frame);

  private:
    struct Deflater;
    std::unique_ptr<Deflater> deflater_;
    std::vector<std::uint8_t> scanlines_;
};

namespace png_detail {
// The compressor behind the encoder (libdeflate where the build has it, else zlib), in zlib format at
// level 1: bound of the output for `size` input bytes, and the compression itself (bytes written, 0
// when it failed).
std::size_t zlib_bound(void* state, std::size_t size);
std::size_t zlib_compress(void* state, const std::uint8_t* in, std::size_t size, std::uint8_t* out,
                          std::size_t capacity);
std::uint32_t crc32(std::uint32_t crc, const std::uint8_t* data, std::size_t size);
void* make_state();
void free_state(void* state);
}  // namespace png_detail

}  // namespace vopa::remote
