// Whole-file reads that never throw.
#include "hub/foundation/file_bytes.h"

#include <fstream>
#include <iterator>

#include "common/log.h"

namespace vopa {

std::optional<std::string> read_file_bytes(const std::filesystem::path& path) {
    try {
        std::ifstream in(path, std::ios::binary);
        if (!in) return std::nullopt;
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (in.bad()) return std::nullopt;
        return bytes;
    } catch (...) {
        // libstdc++ reports a read error (EISDIR and others) by throwing
        log::info("stores", "file not read: " + log::current_exception_text());
        return std::nullopt;
    }
}

}  // namespace vopa
