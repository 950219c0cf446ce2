// Starting targets through the desktop shell: files and folders, launcher URIs, web pages.
#include "hub/foundation/shell_targets.h"

#include "common/log.h"
#include "hub/foundation/paths.h"

namespace vopa {

namespace {

// ASCII ranges only, independent of the locale.
bool is_alpha(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

bool has_uri_scheme(std::string_view target) {
    if (target.empty() || !is_alpha(target.front())) return false;
    std::size_t i = 1;
    while (i < target.size() && (is_alpha(target[i]) || is_digit(target[i]) || target[i] == '+' ||
                                 target[i] == '.' || target[i] == '-')) {
        ++i;
    }
    return target.substr(i).starts_with("://");
}

bool is_opaque_launcher_uri(std::string_view target) {
    // Something must follow "lutris:", so the bare prefix is never started.
    return target.starts_with("lutris:") && target.size() > 7;
}

void open_path(platform::Shell& shell, const std::string& path) {
    // Existence is checked first, so a missing path raises FileNotFound and never reaches the
    // shell.
    if (!path_exists(path)) throw FileNotFound(path);
    shell.open(path);
}

bool start_target(platform::Shell& shell, const std::string& target) {
    if (target.empty()) return false;
    // URIs go to the shell without any existence check; only plain paths must exist.
    if (has_uri_scheme(target) || is_opaque_launcher_uri(target) || path_exists(target)) {
        shell.open(target);
        return true;
    }
    return false;
}

bool open_web_url(platform::Shell& shell, const std::string& url) {
    if (url.empty()) return false;
    // Unlike start_target, the shell's error is caught here and logged, and the caller only sees
    // false.
    try {
        shell.open_url(url);
        return true;
    } catch (...) {
        log::warning("shell", "opening a web address failed: " + log::current_exception_text());
        return false;
    }
}

}  // namespace vopa
