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

#include "common/ui_text.h"
#include "hub/cloud/tool_release.h"

namespace vopa::platform {
class Crypto;
}

namespace vopa::cloud {

// A failed start: why, as a text the interface shows in its language (`argument` in its %1), and the
// failure as the system reported it (what(), for the log; the reason's source when there is none).
class CloudError : public std::runtime_error {
  public:
    explicit CloudError(UiText reason, std::string argument = {}, const std::string& detail = {})
        : std::runtime_error(detail.empty() ? std::string(reason.source) : detail),
          reason_(reason),
          argument_(std::move(argument)) {}
    const UiText& reason() const { return reason_; }
    // The reason in the interface language.
    std::string shown() const { return translated(reason_, {argument_}); }

  private:
    UiText reason_;
    std::string argument_;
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

// A progress step of the download: the share loaded in percent (-1 while the size is not known yet)
// and the step's value on the whole start's bar (0 … 100).
using ProgressReport = std::function<void(int loaded_percent, int value)>;

inline constexpr std::string_view DOWNLOAD_FILE_NAME = "cloudflared.download";

// The tool's path in `folder`; downloads it first when it is missing or not larger than
// `limits.min_size`. Throws CloudError, CloudCancelled when `stop` was
// requested. Whatever happens, no `cloudflared.download` is left behind.
std::filesystem::path ensure_tool(const ToolSource& source, const std::filesystem::path& folder,
                                  const platform::Crypto& crypto, const ProgressReport& progress,
                                  std::stop_token stop, const DownloadLimits& limits = {});

}  // namespace vopa::cloud
