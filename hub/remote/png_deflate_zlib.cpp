// The PNG encoder's compressor on zlib, for builds without libdeflate (the Windows cross build).
#include <zlib.h>

#include "hub/remote/png_encoder.h"

namespace vopa::remote::png_detail {

void* make_state() { return nullptr; }
void free_state(void*) {}

std::size_t zlib_bound(void*, std::size_t size) { return compressBound(static_cast<uLong>(size)); }

std::size_t zlib_compress(void*, const std::uint8_t* in, std::size_t size, std::uint8_t* out,
                          std::size_t capacity) {
    uLongf written = static_cast<uLongf>(capacity);
    if (compress2(out, &written, in, static_cast<uLong>(size), 1) != Z_OK) return 0;
    return written;
}

std::uint32_t crc32(std::uint32_t crc, const std::uint8_t* data, std::size_t size) {
    return static_cast<std::uint32_t>(::crc32(crc, data, static_cast<uInt>(size)));
}

}  // namespace vopa::remote::png_detail
