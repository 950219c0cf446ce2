// The tunnel tool's release the hub trusts: one version and the SHA-256 digest of each platform's file,
// and which of those files this machine runs.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace vopa::platform {
class Environment;
}

namespace vopa::cloud {

struct ToolRelease {
    std::string version;
    // Release file name → its SHA-256, 64 lowercase hexadecimal digits. A file without a digest is never
    // downloaded.
    std::map<std::string, std::string> digests;
};

// The pinned release the hub downloads in production.
const ToolRelease& pinned_release();

enum class ToolSystem { WINDOWS, LINUX };

// The release file for a system and its processor name ("AMD64", "x86", "x86_64", "aarch64" …); "" when
// no release file fits. On Windows a processor whose name holds "86" but neither "64" nor "amd64" gets
// the 32-bit file.
std::string release_file_for(ToolSystem system, std::string_view processor);

// The release file of the machine the hub runs on ("" when none fits).
std::string release_file_for_this_machine(const platform::Environment& env);

// The tool's file name in the hub's `cloud` folder.
std::string_view tool_file_name();

// The download address: <origin>/cloudflare/cloudflared/releases/download/<version>/<file>.
std::string release_url(std::string_view origin, const ToolRelease& release, std::string_view file);

}  // namespace vopa::cloud
