// Writing the carried files into the payload folder, only where the bytes on disk differ.
#include "launcher/payload_writer.h"

#include <fstream>
#include <system_error>

#include "hub/platform/files.h"
#include "hub/platform/self_process.h"
#include "launcher/install_paths.h"

namespace vopa::launcher {

namespace fs = std::filesystem;

namespace {

// A size mismatch rejects the file before any reading; every filesystem error also counts as
// different content, which leads to a rewrite.
bool has_content(const fs::path& path, const PayloadFile& file, const platform::Crypto& crypto) {
    std::error_code error;
    if (!fs::is_regular_file(path, error) || fs::file_size(path, error) != file.bytes.size() || error)
        return false;
    std::ifstream in(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Compares against the hex digest already checked when the payload was read, so the on-disk
    // file is hashed but the carried bytes are not hashed again.
    return !in.bad() && platform::hex(crypto.sha256(bytes)) == file.sha256;
}

// Replaces the mode with rwxr-xr-x (0755) rather than only adding execute bits.
void make_executable(const fs::path& path, std::error_code& error) {
    fs::permissions(path,
                    fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                        fs::perms::others_read | fs::perms::others_exec,
                    error);
}

// Error text has the form "<path>: <system message>".
Failure failed(const fs::path& path, const std::error_code& error) {
    return utf8_of(path) + ": " + error.message();
}

}  // namespace

Failure write_file_if_changed(const fs::path& path, const PayloadFile& file, const platform::Crypto& crypto) {
    std::error_code error;
    if (has_content(path, file, crypto)) {
        // Same bytes, but a copy unpacked by hand may have lost its executable bit.
        if (file.executable &&
            (fs::status(path, error).permissions() & fs::perms::owner_exec) == fs::perms::none)
            make_executable(path, error);
        // An error from reading the status or from changing the mode is reported here, even though
        // the bytes were already correct.
        return error ? failed(path, error) : std::nullopt;
    }
    fs::create_directories(path.parent_path(), error);
    if (error) return failed(path.parent_path(), error);
    // One temporary name per process: two launchers started together never write into each other's file.
    fs::path temp = path;
    // For example, "hub" becomes "hub.4242.tmp" for process 4242.
    temp += "." + std::to_string(platform::current_process_id()) + ".tmp";
    try {
        platform::replace_file_atomically(path, temp, file.bytes);
    } catch (const std::system_error& e) {
        // The temporary file is cleaned up on a best-effort basis; the returned error is the one
        // from the failed write, not from this removal.
        fs::remove(temp, error);
        return failed(path, e.code());
    }
    // The mode is set after the rename, so the final file gets the bits, not the temporary one.
    if (file.executable) make_executable(path, error);
    return error ? failed(path, error) : std::nullopt;
}

Failure ensure_payload(const fs::path& folder, const Payload& payload, const platform::Crypto& crypto) {
    for (const PayloadFile& file : payload.files) {
        // Files written before a failure stay in place; a later run skips them because their
        // content already matches.
        if (Failure failure = write_file_if_changed(folder / path_from_utf8(file.name), file, crypto))
            return failure;
    }
    return std::nullopt;
}

}  // namespace vopa::launcher
