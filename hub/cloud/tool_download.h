// Making sure the tunnel tool is in the hub's `cloud` folder: the download of the pinned release file,
// its checks (size, executable header, SHA-256 digest) and the crash-safe move into place.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <stop_token>
#include <string>

#include "hub/cloud/tool_release.h"

namespace vopa::platform {
class Crypto;
}

namespace vopa::cloud {

// A failed start; the message is the description the user sees.
class CloudError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The start was called off (the tunnel was stopped or the hub closes).
class CloudCancelled : public std::runtime_error {
  public:
    CloudCancelled() : std::runtime_error("cancelled") {}
};

struct DownloadLimits {
    // For connecting and for each wait for more data.
    std::chrono::milliseconds network{35'000};
    // A tool file larger than this is used as it is; a download smaller than this is incomplete.
    std::uintmax_t min_size = 5'000'000;
    // The download is written and its progress reported in pieces of this size.
    std::size_t piece = 256 * 1024;
    // A larger answer is cut here (and then fails the digest).
    std::size_t max_size = 256 * 1024 * 1024;
};

struct ToolSource {
    std::string origin;  // e.g. "https://github.com"
    ToolRelease release;
    std::string file;  // the release file for this machine; "" when none fits
};

// A progress step: the text and its value (0 … 100).
using ProgressReport = std::function<void(const std::string& text, int value)>;

inline constexpr std::string_view DOWNLOAD_FILE_NAME = "cloudflared.download";

// The tool's path in `folder`; downloads it first when it is missing or not larger than
// `limits.min_size`. Throws CloudError with the user's description, CloudCancelled when `stop` was
// requested. Whatever happens, no `cloudflared.download` is left behind.
std::filesystem::path ensure_tool(const ToolSource& source, const std::filesystem::path& folder,
                                  const platform::Crypto& crypto, const ProgressReport& progress,
                                  std::stop_token stop, const DownloadLimits& limits = {});

}  // namespace vopa::cloud
