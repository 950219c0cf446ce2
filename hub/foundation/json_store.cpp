// The on-disk form of every JSON store: UTF-8 without byte-order mark, two-space indentation, keys in
// map order, non-ASCII characters as they are.
#include "hub/foundation/json_store.h"

#include "hub/foundation/file_bytes.h"
#include "hub/platform/files.h"

namespace vopa {

std::string dump_store(const Json& data) {
    // Invalid UTF-8 inside a text becomes U+FFFD rather than losing the whole store.
    return data.dump(2, ' ', false, Json::error_handler_t::replace);
}

Json load_json(const std::filesystem::path& path, const Json& fallback) {
    std::optional<std::string> bytes = read_file_bytes(path);
    if (!bytes || bytes->starts_with("\xEF\xBB\xBF")) return fallback;
    Json parsed = Json::parse(*bytes, nullptr, /*allow_exceptions=*/false);
    return parsed.is_discarded() ? fallback : parsed;
}

void write_store(const std::filesystem::path& path, const Json& data) {
    const std::string content = dump_store(data);
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
    std::filesystem::path temp = path;
    temp += ".tmp";
    platform::replace_file_atomically(path, temp, content);
}

}  // namespace vopa
