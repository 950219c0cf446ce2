// The kiosk browser: finding a Chromium-based browser and the command line of a kiosk session.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "hub/platform/environment.h"
#include "hub/platform/registry.h"

namespace vopa::web {

using FileExists = std::function<bool(const std::filesystem::path&)>;

// Windows: Edge and Chrome below the program folders and the local application data, then their
// App Paths registrations (machine Chrome first); "" when none exists.
std::string find_windows_kiosk_browser(const platform::Environment& env, const platform::Registry& registry,
                                       const FileExists& exists);
// Linux: chromium, google-chrome, google-chrome-stable or microsoft-edge on the search path.
std::string find_path_kiosk_browser(const platform::Environment& env, const FileExists& exists);
// The finder of the system the hub was built for.
std::string find_kiosk_browser(const platform::Environment& env, const platform::Registry& registry);

bool is_edge_browser(const std::string& browser);

struct KioskCommand {
    std::string browser;
    std::string start_url;
    std::filesystem::path profile;
    bool guarded = false;
    // Guarded sessions: the host-resolver rules, "" for none.
    std::string resolver_rules;
};

// The arguments after the executable.
std::vector<std::string> kiosk_arguments(const KioskCommand& command);

// The profile folder name of a generic session: the item's id, else its name, with every run of
// characters other than ASCII letters, digits, "_" and "-" turned into one "_".
std::string profile_key(const std::string& id, const std::string& name);

inline constexpr std::string_view GUARDED_PROFILE = "crazygames_launcher";

}  // namespace vopa::web
