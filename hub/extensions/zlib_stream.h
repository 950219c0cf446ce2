// zlib streams (RFC 1950): compression for the container writer, decompression for the reader.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace vopa {

class ZlibError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// A complete zlib stream of `bytes`; level 9 gives the header bytes 78 DA.
std::string zlib_deflate(std::string_view bytes, int level = 9);

// The bytes of one complete zlib stream. Throws ZlibError for a damaged or truncated stream and for
// bytes after its end.
std::string zlib_inflate(std::string_view stream);

}  // namespace vopa
