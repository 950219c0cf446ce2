// The PNG encoder's compressor on libdeflate: several times faster than zlib at the same level and
// format.
#include <libdeflate.h>

#include "hub/remote/png_encoder.h"

namespace vopa::remote::png_detail {

void* make_state() { return libdeflate_alloc_compressor(1); }
void free_state(void* state) { libdeflate_free_compressor(static_cast<libdeflate_compressor*>(state)); }

std::size_t zlib_bound(void* state, std::size_t size) {
    return libdeflate_zlib_compress_bound(static_cast<libdeflate_compressor*>(state), size);
}

std::size_t zlib_compress(void* state, const std::uint8_t* in, std::size_t size, std::uint8_t* out,
                          std::size_t capacity) {
    if (state == nullptr) return 0;
    return libdeflate_zlib_compress(static_cast<libdeflate_compressor*>(state), in, size, out, capacity);
}

std::uint32_t crc32(std::uint32_t crc, const std::uint8_t* data, std::size_t size) {
    return libdeflate_crc32(crc, data, size);
}

}  // namespace vopa::remote::png_detail
