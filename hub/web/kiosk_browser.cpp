// Kiosk browser discovery and command lines.
#include "hub/web/kiosk_browser.h"

#include "common/text.h"
#include "hub/platform/files.h"
#include "hub/platform/host_system.h"

namespace vopa::web {

namespace {

// "%NAME%" references expanded from the environment; unknown ones stay as written.
std::string expand_environment(const std::string& text, const platform::Environment& env) {
    // Each "%" is paired with the next one; an unpaired trailing "%" and everything after it are
    // copied as they are.
    std::string out;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t open = text.find('%', pos);
        const std::size_t close = open == std::string::npos ? std::string::npos : text.find('%', open + 1);
        if (close == std::string::npos) {
            out.append(text, pos);
            break;
        }
        out.append(text, pos, open - pos);
        const std::string name = text.substr(open + 1, close - open - 1);
        // "%%" holds an empty name, so it is never looked up and is copied as both signs.
        const auto value = name.empty() ? std::nullopt : env.get(name);
        if (value) {
            out += *value;
        } else {
            // An unknown name keeps both of its "%" signs, and the scan resumes after the closing
            // one. For example, "%A%B%" with A unset stays "%A%B%".
            out.append(text, open, close - open + 1);
        }
        pos = close + 1;
    }
    return out;
}

// Trims first, then removes matching outer double quotes as often as they enclose the text, so
// "\"C:\\x.exe\"" becomes C:\x.exe.
std::string unquoted(std::string text) {
    text = std::string(trim(text));
    while (text.size() >= 2 && text.front() == '"' && text.back() == '"')
        text = text.substr(1, text.size() - 2);
    return text;
}

}  // namespace

std::string find_windows_kiosk_browser(const platform::Environment& env, const platform::Registry& registry,
                                       const FileExists& exists) {
    // Folder candidates are listed per variable, with Edge before Chrome; unset or empty variables
    // add nothing.
    std::vector<std::string> candidates;
    for (const char* variable : {"PROGRAMFILES(X86)", "PROGRAMFILES", "LOCALAPPDATA"}) {
        const auto base = env.get(variable);
        if (!base || base->empty()) continue;
        candidates.push_back(*base + "\\Microsoft\\Edge\\Application\\msedge.exe");
        candidates.push_back(*base + "\\Google\\Chrome\\Application\\chrome.exe");
    }
    // Each registry path found is inserted at the front, so the last one read is tried first. The
    // order is machine Chrome, machine Edge, user Chrome, user Edge, and only then the folder
    // candidates.
    for (const auto root : {platform::RegistryRoot::CurrentUser, platform::RegistryRoot::LocalMachine}) {
        for (const char* exe : {"msedge.exe", "chrome.exe"}) {
            // Reads the key's default value, which has the empty value name.
            const auto value = registry.read(
                root, std::string("SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\") + exe, "");
            if (!value) continue;
            // Only string values count; other registry value types are skipped.
            const auto* text = std::get_if<std::string>(&*value);
            if (text != nullptr && !trim(*text).empty()) candidates.insert(candidates.begin(), *text);
        }
    }
    for (const std::string& candidate : candidates) {
        // Every candidate has its variables expanded and its quotes removed. The first one that
        // passes `exists` is returned, lexically normalised.
        const std::string path = unquoted(expand_environment(candidate, env));
        if (!path.empty() && exists(std::filesystem::path(path)))
            return std::filesystem::path(path).lexically_normal().string();
    }
    return "";
}

std::string find_path_kiosk_browser(const platform::Environment& env, const FileExists& exists) {
    const auto path = env.get("PATH");
    if (!path) return "";
    // The names are tried in this order, each across the whole search path, so chromium in a late
    // folder still beats google-chrome in an early one.
    for (const char* name : {"chromium", "google-chrome", "google-chrome-stable", "microsoft-edge"}) {
        std::size_t pos = 0;
        // The `<=` lets the empty segment after a trailing ":" be visited; empty segments are
        // skipped.
        while (pos <= path->size()) {
            const std::size_t colon = path->find(':', pos);
            const std::string folder =
                path->substr(pos, colon == std::string::npos ? std::string::npos : colon - pos);
            if (!folder.empty()) {
                const std::filesystem::path candidate = std::filesystem::path(folder) / name;
                if (exists(candidate)) return candidate.lexically_normal().string();
            }
            if (colon == std::string::npos) break;
            pos = colon + 1;
        }
    }
    return "";
}

std::string find_kiosk_browser(const platform::Environment& env, const platform::Registry& registry) {
    // "Exists" means is_program_file here, so a file that cannot be run is not chosen.
    const auto runnable = [](const std::filesystem::path& file) { return platform::is_program_file(file); };
    // The Windows build returns here; every other build searches PATH.
    if constexpr (platform::WINDOWS_HOST) return find_windows_kiosk_browser(env, registry, runnable);
    return find_path_kiosk_browser(env, runnable);
}

bool is_edge_browser(const std::string& browser) {
    // Edge is recognised by "msedge" anywhere in the lower-cased file name, whatever its folder.
    return to_lower_ascii(std::filesystem::path(browser).filename().string()).find("msedge") !=
           std::string::npos;
}

std::vector<std::string> kiosk_arguments(const KioskCommand& command) {
    std::vector<std::string> args{"--kiosk",
                                  command.start_url,
                                  "--user-data-dir=" + command.profile.string(),
                                  "--no-first-run",
                                  "--no-default-browser-check",
                                  "--disable-session-crashed-bubble",
                                  "--autoplay-policy=no-user-gesture-required"};
    // Chromium with remote-debugging-port=0 picks a free port and records it in DevToolsActivePort
    // inside the profile; the player deletes a stale copy of that file before a guarded start.
    if (command.guarded) {
        args.insert(args.end(),
                    {"--disable-notifications", "--block-new-web-contents", "--remote-debugging-port=0"});
        if (!command.resolver_rules.empty())
            args.push_back("--host-resolver-rules=" + command.resolver_rules);
    }
    // Edge gets its own full-screen kiosk type on top of the common flags.
    if (is_edge_browser(command.browser)) {
        args.push_back("--edge-kiosk-type=fullscreen");
        args.push_back("--disable-features=msEdgeSidebarV2");
    }
    return args;
}

std::string profile_key(const std::string& id, const std::string& name) {
    // The id wins when it is not empty; when both the id and the name are empty, the key becomes
    // "_".
    const std::string& basis = id.empty() ? name : id;
    std::string key;
    bool in_run = false;
    // A run of other characters collapses into one "_", so "Mr. Pac Man!" gives "Mr_Pac_Man_". A
    // multibyte UTF-8 letter also becomes a single "_".
    for (const char c : basis) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                           c == '_' || c == '-';
        if (plain) {
            key += c;
            in_run = false;
        } else if (!in_run) {
            key += '_';
            in_run = true;
        }
    }
    // A name of only "." or ".." must not climb out of the player's folder.
    if (key.empty() || key == "." || key == "..") key = "_";
    return key;
}

}  // namespace vopa::web
