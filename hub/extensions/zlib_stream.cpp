// zlib compression and decompression of whole buffers.
#include "hub/extensions/zlib_stream.h"

#include <algorithm>
#include <array>
#include <climits>

#include <zlib.h>

namespace vopa {

namespace {

// zlib counts in uInt; feed large buffers in slices so no length is truncated.
constexpr std::size_t SLICE = UINT_MAX / 2;

std::string zlib_message(const z_stream& zs, int code) {
    // msg may be null; the numeric code is reported in that case.
    return zs.msg != nullptr ? std::string(zs.msg) : "zlib error " + std::to_string(code);
}

}  // namespace

std::string zlib_deflate(std::string_view bytes, int level) {
    z_stream zs{};
    if (deflateInit(&zs, level) != Z_OK) throw ZlibError("zlib compressor cannot start");
    std::string out;
    std::array<unsigned char, 16384> buffer;
    std::size_t consumed = 0;
    int code = Z_OK;
    do {
        // With a 32-bit uInt, SLICE is 2147483647, so 5000000000 bytes go in as slices of
        // 2147483647, 2147483647 and 705032706 bytes. Only the last slice asks for Z_FINISH, and
        // empty input finishes at once.
        const std::size_t slice = std::min(SLICE, bytes.size() - consumed);
        zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data() + consumed));
        zs.avail_in = static_cast<uInt>(slice);
        consumed += slice;
        const int flush = consumed == bytes.size() ? Z_FINISH : Z_NO_FLUSH;
        do {
            zs.next_out = buffer.data();
            zs.avail_out = static_cast<uInt>(buffer.size());
            code = deflate(&zs, flush);
            // A completely filled buffer may mean more output is pending, so deflate is called
            // again until some room is left.
            out.append(reinterpret_cast<const char*>(buffer.data()), buffer.size() - zs.avail_out);
        } while (zs.avail_out == 0);
    } while (code != Z_STREAM_END);
    deflateEnd(&zs);
    return out;
}

std::string zlib_inflate(std::string_view stream) {
    z_stream zs{};
    if (inflateInit(&zs) != Z_OK) throw ZlibError("zlib decompressor cannot start");
    std::string out;
    std::array<unsigned char, 16384> buffer;
    std::size_t consumed = 0;
    int code = Z_OK;
    while (code != Z_STREAM_END) {
        // New input is handed over only when zlib has taken all of the current slice.
        if (zs.avail_in == 0 && consumed < stream.size()) {
            const std::size_t slice = std::min(SLICE, stream.size() - consumed);
            zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(stream.data() + consumed));
            zs.avail_in = static_cast<uInt>(slice);
            consumed += slice;
        }
        zs.next_out = buffer.data();
        zs.avail_out = static_cast<uInt>(buffer.size());
        code = inflate(&zs, Z_NO_FLUSH);
        out.append(reinterpret_cast<const char*>(buffer.data()), buffer.size() - zs.avail_out);
        // Z_BUF_ERROR alone only means no progress this round. With no input left and none to
        // come, the stream ended early, so empty input also throws here.
        if (code == Z_BUF_ERROR && zs.avail_in == 0 && consumed == stream.size()) {
            inflateEnd(&zs);
            throw ZlibError("zlib stream is truncated");
        }
        if (code != Z_OK && code != Z_STREAM_END && code != Z_BUF_ERROR) {
            // The message is taken before inflateEnd frees the stream state.
            std::string message = zlib_message(zs, code);
            inflateEnd(&zs);
            throw ZlibError("damaged zlib stream: " + message);
        }
    }
    // After Z_STREAM_END, unread bytes in the current slice or slices never fed mean extra data,
    // so a single stray byte after a valid stream throws.
    const bool trailing = zs.avail_in != 0 || consumed != stream.size();
    inflateEnd(&zs);
    if (trailing) throw ZlibError("bytes follow the end of the zlib stream");
    return out;
}

}  // namespace vopa
