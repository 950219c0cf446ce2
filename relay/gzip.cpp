// gzip compression of answer bodies through zlib's deflate with a gzip wrapper.
#include "relay/gzip.h"

#include <stdexcept>

#include <zlib.h>

namespace vopa::relay {

std::string gzip_compress(std::string_view data, int level) {
    z_stream stream{};
    // 15 window bits plus 16 asks zlib for the gzip header and trailer instead of the zlib ones.
    if (deflateInit2(&stream, level, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) != Z_OK) {
        throw std::runtime_error("gzip: cannot start deflate");
    }
    std::string out(deflateBound(&stream, static_cast<uLong>(data.size())), '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    stream.avail_in = static_cast<uInt>(data.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    const int rc = deflate(&stream, Z_FINISH);
    out.resize(stream.total_out);
    deflateEnd(&stream);
    if (rc != Z_STREAM_END) throw std::runtime_error("gzip: deflate did not finish");
    return out;
}

}  // namespace vopa::relay
