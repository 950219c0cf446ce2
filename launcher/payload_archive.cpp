// The hub's files carried at the end of the launcher executable, and their check before use.
#include "launcher/payload_archive.h"

#include <fstream>
#include <set>
#include <string_view>

#include "common/json.h"
#include "launcher/launcher_texts.h"

namespace vopa::launcher {

namespace {

// The 16-byte marker that opens the 64-byte trailer; a file whose last 64 bytes do not start with
// it counts as carrying no payload.
constexpr std::string_view MAGIC = "VOPA-PAYLOAD-01\n";
static_assert(MAGIC.size() == 16);

// Writes the eight bytes least significant first, so 0x0102 becomes 02 01 00 00 00 00 00 00.
void put_u64(std::string& out, std::uint64_t value) {
    for (int i = 0; i < 8; ++i)
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
}

// Inverse of put_u64: starts at the last byte and shifts each earlier one in below it; the caller
// must pass at least eight bytes.
std::uint64_t get_u64(std::string_view in) {
    std::uint64_t value = 0;
    for (int i = 7; i >= 0; --i)
        value = (value << 8) | static_cast<unsigned char>(in[static_cast<std::size_t>(i)]);
    return value;
}

std::string digest_hex(const platform::Crypto& crypto, std::string_view bytes) {
    return platform::hex(crypto.sha256(bytes));
}

// All damage texts share one prefix, and only the short reason after it differs.
Failure damaged(const std::string& why) {
    return std::string(PAYLOAD_DAMAGED) + why;
}

}  // namespace

bool is_safe_payload_name(const std::string& name) {
    // A leading slash would make the path absolute, and a trailing one would name a folder; both
    // are rejected before the parts are split.
    if (name.empty() || name.front() == '/' || name.back() == '/') return false;
    // Backslashes and colons would be separators or drive and stream names on Windows.
    if (name.find_first_of("\\:") != std::string::npos) return false;
    // Walks the parts between slashes; the last part ends at name.size(), so start becomes size +
    // 1 and the loop stops. "a//b" yields an empty part and is refused, like "." and "..".
    std::size_t start = 0;
    while (start <= name.size()) {
        const std::size_t end = std::min(name.find('/', start), name.size());
        const std::string_view part(name.data() + start, end - start);
        if (part.empty() || part == "." || part == "..") return false;
        for (char c : part) {
            // Control characters below 0x20 are refused in every part.
            if (static_cast<unsigned char>(c) < 0x20) return false;
        }
        start = end + 1;
    }
    return true;
}

// The payload is taken by value, so filling in the digests leaves the caller's copy alone.
std::string encode_payload(std::uint64_t launcher_size, Payload payload, const platform::Crypto& crypto) {
    std::string out;
    Json files = Json::array();
    for (PayloadFile& file : payload.files) {
        file.sha256 = digest_hex(crypto, file.bytes);
        // Each offset is counted from the start of the packed file: with a 1000-byte launcher and
        // files of 10 and 20 bytes, the offsets are 1000 and 1010, and the index starts at 1030.
        files.push_back({{"name", file.name},
                         {"offset", launcher_size + out.size()},
                         {"size", file.bytes.size()},
                         {"sha256", file.sha256},
                         {"executable", file.executable}});
        out += file.bytes;
    }
    const std::string index = Json{{"hub", payload.hub}, {"relay", payload.relay}, {"files", files}}.dump();
    const std::uint64_t index_offset = launcher_size + out.size();
    out += index;
    out += MAGIC;
    put_u64(out, index_offset);
    put_u64(out, index.size());
    // The trailer holds the 32 raw digest bytes, not hex, while each file digest in the index is
    // hex text.
    for (std::uint8_t byte : crypto.sha256(index))
        out.push_back(static_cast<char>(byte));
    return out;
}

Failure read_payload(const std::filesystem::path& launcher, const platform::Crypto& crypto, Payload& out) {
    std::ifstream in(launcher, std::ios::binary);
    if (!in) return std::string(OWN_FILE_UNKNOWN);
    // The whole launcher is read into memory, and every file later gets its bytes copied from this
    // string.
    const std::string whole((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return damaged("Lesefehler");
    // Anything shorter than the trailer cannot carry a payload.
    if (whole.size() < PAYLOAD_TRAILER_SIZE) return std::string(PAYLOAD_MISSING);
    const std::string_view trailer(whole.data() + whole.size() - PAYLOAD_TRAILER_SIZE, PAYLOAD_TRAILER_SIZE);
    // No trailer: a launcher as the compiler left it, or a download cut short.
    if (trailer.substr(0, MAGIC.size()) != MAGIC) return std::string(PAYLOAD_MISSING);
    const std::uint64_t index_offset = get_u64(trailer.substr(16, 8));
    const std::uint64_t index_size = get_u64(trailer.substr(24, 8));
    const std::uint64_t data_end = whole.size() - PAYLOAD_TRAILER_SIZE;
    // The index must fill exactly the space between its offset and the trailer, so extra bytes
    // after it also count as damage.
    if (index_offset > data_end || index_size != data_end - index_offset)
        return damaged("Inhaltsverzeichnis");
    const std::string_view index(whole.data() + index_offset, index_size);
    const platform::Bytes digest = crypto.sha256(index);
    if (std::string_view(reinterpret_cast<const char*>(digest.data()), digest.size()) !=
        trailer.substr(32, 32))
        return damaged("Prüfsumme des Inhaltsverzeichnisses");

    Payload payload;
    try {
        const Json parsed = Json::parse(index);
        payload.hub = parsed.at("hub").get<std::string>();
        payload.relay = parsed.at("relay").get<std::string>();
        std::set<std::string> names;
        for (const Json& entry : parsed.at("files")) {
            PayloadFile file;
            file.name = entry.at("name").get<std::string>();
            const auto offset = entry.at("offset").get<std::uint64_t>();
            const auto size = entry.at("size").get<std::uint64_t>();
            file.sha256 = entry.at("sha256").get<std::string>();
            file.executable = entry.at("executable").get<bool>();
            // The set catches duplicate names, and it is checked again below to confirm that hub
            // and relay are among the files.
            if (!is_safe_payload_name(file.name) || !names.insert(file.name).second)
                return damaged("ungültiger Dateiname " + file.name);
            // Written as a subtraction so offset plus size cannot overflow; each file must end at
            // or before the index.
            if (offset > index_offset || size > index_offset - offset)
                return damaged("Bereich von " + file.name);
            file.bytes.assign(whole, offset, size);
            if (digest_hex(crypto, file.bytes) != file.sha256) return damaged("Prüfsumme von " + file.name);
            payload.files.push_back(std::move(file));
        }
        if (names.count(payload.hub) == 0 || names.count(payload.relay) == 0)
            return damaged("Hub oder Relay fehlt");
    } catch (const std::exception&) {
        // Missing keys, wrong types or bad JSON throw, and all of them end up here as one reason.
        return damaged("Inhaltsverzeichnis unlesbar");
    }
    // The caller's payload is replaced only after every check has passed.
    out = std::move(payload);
    return std::nullopt;
}

}  // namespace vopa::launcher
