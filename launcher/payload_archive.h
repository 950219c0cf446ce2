// The hub's files carried at the end of the launcher executable, and their check before use.
//
// Layout of a packed launcher (all offsets from the start of the file, integers little-endian):
//
//   the launcher program as built
//   the bytes of each carried file, one after another
//   the index: a JSON object {"hub": name, "relay": name, "files": [{"name", "offset", "size", "sha256",
//              "executable"}, ...]}; names are relative paths with "/" between folders
//   the trailer, 64 bytes: the magic "VOPA-PAYLOAD-01\n", the index's offset (8 bytes), its size
//              (8 bytes) and its SHA-256 digest (32 bytes)
//
// Readers check the trailer, the index digest, every range and every file digest before handing
// anything out, so a truncated or altered launcher is refused as a whole.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "hub/platform/crypto.h"
#include "launcher/failure.h"

namespace vopa::launcher {

struct PayloadFile {
    std::string name;  // relative path, "/" between folders
    std::string bytes;
    std::string sha256;  // 64 lowercase hex digits
    bool executable = false;
};

struct Payload {
    std::string hub;    // name of the hub program among the files
    std::string relay;  // name of the relay program among the files
    std::vector<PayloadFile> files;
};

inline constexpr std::size_t PAYLOAD_TRAILER_SIZE = 64;

// Whether a carried file's name is a plain relative path that stays inside the payload folder.
bool is_safe_payload_name(const std::string& name);

// The bytes to append to a launcher program of `launcher_size` bytes. Digests are computed here.
std::string encode_payload(std::uint64_t launcher_size, Payload payload, const platform::Crypto& crypto);

// Reads and checks the payload at the end of `launcher`. Fails with the "no payload" text when the file
// carries none and with the "damaged" text when any check fails.
Failure read_payload(const std::filesystem::path& launcher, const platform::Crypto& crypto, Payload& out);

}  // namespace vopa::launcher
