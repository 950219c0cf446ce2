// gzip compression of answer bodies through zlib's deflate with a gzip wrapper.
#include "common/http/gzip.h"

#include <optional>
#include <stdexcept>

#include <zlib.h>

#include "common/text.h"

namespace vopa::http {

// Compresses with one deflate call using Z_FINISH into a buffer sized by deflateBound, the
// worst-case output for this input and these settings, so one call produces the whole gzip member.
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
    // total_out counts the bytes deflate wrote, so the unused tail of the worst-case buffer is cut
    // off; deflateEnd runs before the result check, so the stream is released on the failing path
    // too.
    out.resize(stream.total_out);
    deflateEnd(&stream);
    if (rc != Z_STREAM_END) throw std::runtime_error("gzip: deflate did not finish");
    return out;
}

// Reads comma-separated items of the form coding[;q=weight], and a later item for the same coding
// overrides an earlier one. An explicit gzip or x-gzip decides the answer; "*" decides only when
// neither appears, and with no header or no matching item the answer is no.
bool accepts_gzip(const std::string* accept_encoding) {
    if (accept_encoding == nullptr) return false;
    std::string_view rest = *accept_encoding;
    std::optional<bool> gzip;
    bool any = false;
    while (!rest.empty()) {
        const std::size_t comma = rest.find(',');
        std::string_view item = rest.substr(0, comma);
        rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
        const std::size_t semicolon = item.find(';');
        const std::string_view coding = trim(item.substr(0, semicolon));
        // "q=0" refuses a coding; any other weight (or none) accepts it.
        bool refused = false;
        if (semicolon != std::string_view::npos) {
            const std::string_view parameter = trim(item.substr(semicolon + 1));
            if (parameter.size() >= 2 && (parameter[0] == 'q' || parameter[0] == 'Q') &&
                parameter[1] == '=') {
                const std::string_view weight = trim(parameter.substr(2));
                // A weight made only of '0' and '.' counts as zero: "q=0" and "q=0.000" refuse,
                // while "q=0.001" accepts.
                refused = !weight.empty() && weight.find_first_not_of("0.") == std::string_view::npos;
            }
        }
        if (iequals_ascii(coding, "gzip") || iequals_ascii(coding, "x-gzip")) {
            gzip = !refused;
        } else if (coding == "*") {
            any = !refused;
        }
    }
    // Example: "gzip;q=0, *" leaves gzip false and any true, so the answer is false; "deflate,
    // *;q=0.5" leaves gzip unset and any true, so it is true.
    return gzip.value_or(any);
}

}  // namespace vopa::http
