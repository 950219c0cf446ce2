// The tunnel tool's download and checks.
#include "hub/cloud/tool_download.h"

#include <algorithm>
#include <fstream>
#include <system_error>

#include "hub/cloud/cloud_texts.h"
#include "hub/foundation/file_bytes.h"
#include "hub/net/http_client.h"
#include "hub/platform/crypto.h"
#include "hub/platform/files.h"

namespace vopa::cloud {

namespace {

namespace fs = std::filesystem;

constexpr int LOADING_START = 3;
constexpr int LOADING_SPAN = 72;

// Removes the download on every way out of the function, unless it was moved into place.
struct DownloadGuard {
    fs::path path;
    ~DownloadGuard() {
        std::error_code ignored;
        fs::remove(path, ignored);
    }
};

bool has_executable_header(const std::string& bytes, std::string_view file) {
    // Windows programs begin with "MZ", Linux programs with the ELF magic.
    if (file.ends_with(".exe")) return bytes.starts_with("MZ");
    return bytes.starts_with(
        "\x7f"
        "ELF");
}

std::uintmax_t existing_size(const fs::path& path) {
    std::error_code error;
    const auto size = fs::is_regular_file(path, error) ? fs::file_size(path, error) : 0;
    return error ? 0 : size;
}

// Why a download failed, by the kind of failure; the client's own words stay in the detail.
UiText download_failure(const net::HttpError& failure) {
    switch (failure.kind()) {
        case net::HttpError::Kind::CANNOT_CONNECT:
            return texts::DOWNLOAD_UNREACHABLE;
        case net::HttpError::Kind::TIMED_OUT:
            return texts::DOWNLOAD_TIMED_OUT;
        case net::HttpError::Kind::STATUS:
            return texts::DOWNLOAD_REFUSED;
        case net::HttpError::Kind::OTHER:
            break;
    }
    return texts::DOWNLOAD_FAILED;
}

}  // namespace

fs::path ensure_tool(const ToolSource& source, const fs::path& folder, const platform::Crypto& crypto,
                     const ProgressReport& progress, std::stop_token stop, const DownloadLimits& limits) {
    const fs::path tool = folder / tool_file_name();
    const auto digest = source.release.digests.find(source.file);
    if (source.file.empty() || digest == source.release.digests.end())
        throw CloudError(texts::NO_RELEASE_FOR_MACHINE);
    // A tool already in the folder runs only when it is the checked release: a file an older hub
    // took from "latest" unchecked, or one changed since, is downloaded again.
    if (existing_size(tool) > limits.min_size) {
        const auto present = read_file_bytes(tool);
        if (present && platform::hex(crypto.sha256(*present)) == digest->second) return tool;
    }
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) throw CloudError(texts::NOT_SAVED, folder.string(), folder.string() + ": " + error.message());
    progress(-1, LOADING_START);

    const DownloadGuard guard{folder / DOWNLOAD_FILE_NAME};
    std::ofstream out(guard.path, std::ios::binary | std::ios::trunc);
    if (!out) {
        throw CloudError(texts::NOT_SAVED, guard.path.string(),
                         guard.path.string() + ": " + std::system_category().message(errno));
    }
    std::string piece;
    std::uintmax_t done = 0;
    long long total = -1;
    bool write_failed = false;
    const auto write_piece = [&] {
        out.write(piece.data(), static_cast<std::streamsize>(piece.size()));
        if (!out) write_failed = true;
        done += piece.size();
        piece.clear();
        if (total > 0) {
            const auto shown = std::min<std::uintmax_t>(done, static_cast<std::uintmax_t>(total));
            progress(static_cast<int>(shown * 100 / total),
                     LOADING_START + static_cast<int>(shown * LOADING_SPAN / total));
        }
    };

    net::HttpRequest request;
    request.url = release_url(source.origin, source.release, source.file);
    request.headers = {{"User-Agent", "VopaGameHub/3.2"}};
    request.time_limit = limits.network;
    request.max_body_bytes = limits.max_size;
    request.stop = stop;
    request.sink = [&](const net::HttpResponse& head, std::string_view chunk) {
        total = head.content_length;
        while (!chunk.empty() && !write_failed) {
            const std::size_t take = std::min(chunk.size(), limits.piece - piece.size());
            piece.append(chunk.substr(0, take));
            chunk.remove_prefix(take);
            if (piece.size() == limits.piece) write_piece();
        }
        return !write_failed;
    };
    try {
        net::http_get(request);
    } catch (const net::HttpError& failure) {
        if (stop.stop_requested()) throw CloudCancelled();
        // A body that broke off before its announced length is an incomplete download.
        if (total > 0 && done + piece.size() < static_cast<std::uintmax_t>(total))
            throw CloudError(texts::DOWNLOAD_SHORT, {}, failure.what());
        throw CloudError(download_failure(failure), std::to_string(failure.status()), failure.what());
    }
    if (stop.stop_requested()) throw CloudCancelled();
    if (!piece.empty() && !write_failed) write_piece();
    out.close();
    if (write_failed || !out) {
        throw CloudError(texts::NOT_SAVED, guard.path.string(),
                         guard.path.string() + ": " + std::system_category().message(EIO));
    }
    // The server may have ended the body early without saying so.
    if (total >= 0 && done != static_cast<std::uintmax_t>(total)) throw CloudError(texts::DOWNLOAD_SHORT);
    if (existing_size(guard.path) < limits.min_size) throw CloudError(texts::DOWNLOAD_SHORT);

    const std::string bytes = read_file_bytes(guard.path).value_or(std::string());
    if (!has_executable_header(bytes, source.file) || platform::hex(crypto.sha256(bytes)) != digest->second)
        throw CloudError(texts::DOWNLOAD_INVALID);

    platform::allow_running(guard.path, error);
    if (error)
        throw CloudError(texts::NOT_SAVED, guard.path.string(), guard.path.string() + ": " + error.message());
    try {
        platform::move_file_over(guard.path, tool);
    } catch (const std::system_error& failure) {
        throw CloudError(texts::NOT_SAVED, tool.string(), tool.string() + ": " + failure.code().message());
    }
    return tool;
}

}  // namespace vopa::cloud
