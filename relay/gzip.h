// gzip compression of answer bodies (zlib).
#pragma once

#include <string>
#include <string_view>

namespace vopa::relay {

// `data` as one gzip member; `level` from 1 (fastest) to 9 (smallest).
std::string gzip_compress(std::string_view data, int level = 6);

}  // namespace vopa::relay
