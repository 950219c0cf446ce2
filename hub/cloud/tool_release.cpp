// The pinned tunnel tool release and the choice of its file for this machine.
#include "hub/cloud/tool_release.h"

#include "common/text.h"
#include "hub/platform/environment.h"
#include "hub/platform/host_system.h"

namespace vopa::cloud {

const ToolRelease& pinned_release() {
    // Digests as published with the release; a new version needs all four replaced together.
    static const ToolRelease release{
        "2026.9.3",
        {
            {"cloudflared-windows-amd64.exe",
             "f096265ec2fcbe9bb6e2d64268db167ced3fcbb83d894bdb9e2fcdb26f2ea7e2"},
            {"cloudflared-windows-386.exe",
             "9b95ddc2eba67b86ed3dc4cc2a15881960563031b52ce564376af41fb91ad402"},
            {"cloudflared-linux-amd64", "77e26d8d900e0b8469f416239d14b5f296525fdf79fee6f511ef55609e3fbac2"},
            {"cloudflared-linux-arm64", "aaeb2d7d0da3614634c7e03ab13487a1522c2e79165ed2929cfe23d5e95b326d"},
        }};
    return release;
}

std::string release_file_for(ToolSystem system, std::string_view processor) {
    const std::string name = to_lower_ascii(std::string(processor));
    if (system == ToolSystem::WINDOWS) {
        const bool only_32_bit = name.find("86") != std::string::npos && name.find("64") == std::string::npos;
        return only_32_bit ? "cloudflared-windows-386.exe" : "cloudflared-windows-amd64.exe";
    }
    if (name == "x86_64" || name == "amd64") return "cloudflared-linux-amd64";
    if (name == "aarch64" || name == "arm64") return "cloudflared-linux-arm64";
    return "";
}

std::string release_file_for_this_machine(const platform::Environment& env) {
    const ToolSystem system = platform::WINDOWS_HOST ? ToolSystem::WINDOWS : ToolSystem::LINUX;
    return release_file_for(system, platform::machine_processor(env));
}

std::string_view tool_file_name() {
    return platform::WINDOWS_HOST ? "cloudflared.exe" : "cloudflared";
}

std::string release_url(std::string_view origin, const ToolRelease& release, std::string_view file) {
    return std::string(origin) + "/cloudflare/cloudflared/releases/download/" + release.version + "/" +
           std::string(file);
}

}  // namespace vopa::cloud
