// gzip compression of answer bodies (zlib) and whether a client takes it.
#pragma once

#include <string>
#include <string_view>

namespace vopa::http {

// `data` as one gzip member; `level` from 1 (fastest) to 9 (smallest).
std::string gzip_compress(std::string_view data, int level = 6);
// Whether an Accept-Encoding value (nullptr: no such header) takes gzip: named or through "*", without q=0.
bool accepts_gzip(const std::string* accept_encoding);

}  // namespace vopa::http
