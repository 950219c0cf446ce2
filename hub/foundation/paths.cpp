// Path texts: environment expansion, normalisation (Windows rules and the native form), existence and
// tolerant reading of text files.
#include "hub/foundation/paths.h"

#include <vector>

#include "common/text.h"
#include "hub/foundation/file_bytes.h"
#include "hub/platform/host_system.h"

namespace vopa {

namespace {

// Characters allowed in the name of a bare $NAME reference; the first other character ends the
// name.
bool is_var_char(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
}

// Trims blanks, then every double quote at both ends; nothing left gives nothing.
std::string_view unwrap(std::string_view text) {
    text = trim(text);
    while (!text.empty() && text.front() == '"')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == '"')
        text.remove_suffix(1);
    return text;
}

// Always yields at least one part and keeps empty ones: "a//b" split at '/' gives "a", "", "b",
// and an empty text gives one empty part.
std::vector<std::string_view> split(std::string_view text, char sep) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        std::size_t end = text.find(sep, start);
        parts.push_back(
            text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) return parts;
        start = end + 1;
    }
}

// Folds "." and "x/.." segments; `rooted` paths drop ".." at their root.
std::vector<std::string_view> fold_segments(std::string_view rest, char sep, bool rooted) {
    std::vector<std::string_view> kept;
    for (std::string_view part : split(rest, sep)) {
        // Empty parts come from repeated or leading separators and are dropped like ".".
        if (part.empty() || part == ".") continue;
        if (part == "..") {
            // A ".." cancels the last kept segment unless that is itself "..": "a/b/../.." leaves
            // nothing, "../../x" keeps both "..".
            if (!kept.empty() && kept.back() != "..") {
                kept.pop_back();
                continue;
            }
            // Above a root there is nothing to climb, so "/../x" folds to "x" after the prefix,
            // while a relative "../x" keeps its "..".
            if (rooted) continue;
        }
        kept.push_back(part);
    }
    return kept;
}

std::string join(const std::vector<std::string_view>& parts, char sep) {
    std::string out;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) out.push_back(sep);
        out.append(parts[i]);
    }
    return out;
}

// Splits "C:" or "\\server\share" off the front of a path whose separators are already "\".
std::pair<std::string_view, std::string_view> split_drive(std::string_view p) {
    // A share prefix needs exactly two leading backslashes and a nonempty server and share:
    // "\\srv\share\dir" gives "\\srv\share" and "\dir", while "\\srv" or "\\srv\\x" stays whole as
    // the rest.
    if (p.size() >= 2 && p.substr(0, 2) == "\\\\" && (p.size() < 3 || p[2] != '\\')) {
        std::size_t server_end = p.find('\\', 2);
        if (server_end == std::string_view::npos) return {{}, p};
        std::size_t share_end = p.find('\\', server_end + 1);
        if (share_end == server_end + 1) return {{}, p};
        if (share_end == std::string_view::npos) share_end = p.size();
        return {p.substr(0, share_end), p.substr(share_end)};
    }
    // Any character before ':' counts as a drive: "C:x" gives "C:" and "x".
    if (p.size() >= 2 && p[1] == ':') return {p.substr(0, 2), p.substr(2)};
    return {{}, p};
}

}  // namespace

// The lambda keeps a reference to env, so the environment must outlive the returned lookup.
EnvLookup env_lookup(const platform::Environment& env) {
    return [&env](std::string_view name) { return env.get(name); };
}

std::string expand_env_vars(std::string_view text, const EnvLookup& lookup) {
    std::string out;
    std::size_t i = 0;
    // A reference "%NAME%" or "${NAME}" starting at i, its name at name_start: the value, or the reference
    // as written when the name is not set. False when the reference is never closed (the rest is copied).
    auto expand_bracketed = [&](std::size_t name_start, char closer) {
        const std::size_t close = text.find(closer, name_start);
        // An unclosed reference such as the "%" of "50% off" copies everything from i on, and the
        // caller stops the loop.
        if (close == std::string_view::npos) {
            out.append(text.substr(i));
            return false;
        }
        auto value = lookup(text.substr(name_start, close - name_start));
        out += value ? *value : std::string(text.substr(i, close + 1 - i));
        i = close + 1;
        return true;
    };
    while (i < text.size()) {
        const char c = text[i];
        // Doubling is tested first, so "%%PATH%%" gives the literal "%PATH%" and is never looked
        // up.
        const bool doubled = (c == '%' || c == '$') && i + 1 < text.size() && text[i + 1] == c;
        if (doubled) {
            out.push_back(c);
            i += 2;
        } else if (c == '%') {
            if (!expand_bracketed(i + 1, '%')) break;
        } else if (c == '$' && i + 1 < text.size() && text[i + 1] == '{') {
            if (!expand_bracketed(i + 2, '}')) break;
        } else if (c == '$') {
            // "$HOME/x" looks up HOME; a "$" with no name after it, as in "$/x", stays "$".
            std::size_t end = i + 1;
            while (end < text.size() && is_var_char(text[end]))
                ++end;
            std::string_view name = text.substr(i + 1, end - i - 1);
            auto value = name.empty() ? std::nullopt : lookup(name);
            out += value ? *value : "$" + std::string(name);
            i = end;
        } else {
            out.push_back(c);
            ++i;
        }
    }
    return out;
}

// Expansion runs before unwrapping, so quotes and blanks that come from a variable's value are
// stripped too.
std::string norm_path_windows(std::string_view p, const EnvLookup& lookup) {
    std::string expanded = expand_env_vars(p, lookup);
    std::string path(unwrap(expanded));
    if (path.empty()) return {};
    // Device paths ("\\.\", "\\?\") are taken literally.
    if (path.starts_with("\\\\.\\") || path.starts_with("\\\\?\\")) return path;
    for (char& ch : path) {
        if (ch == '/') ch = '\\';
    }
    auto [drive, rest] = split_drive(path);
    std::string prefix(drive);
    // Only one separator survives after the drive: "C:\\\a" becomes "C:\a"; "C:..\x" has none, is
    // not rooted and keeps its "..".
    if (!rest.empty() && rest.front() == '\\') {
        prefix.push_back('\\');
        while (!rest.empty() && rest.front() == '\\')
            rest.remove_prefix(1);
    }
    const bool rooted = !prefix.empty() && prefix.back() == '\\';
    std::string body = join(fold_segments(rest, '\\', rooted), '\\');
    // "a\.." folds to nothing and gives "."; a bare "C:" keeps its prefix and gives "C:".
    if (prefix.empty() && body.empty()) return ".";
    return prefix + body;
}

std::string norm_path_posix(std::string_view p, const EnvLookup& lookup) {
    std::string expanded = expand_env_vars(p, lookup);
    std::string_view path = unwrap(expanded);
    if (path.empty()) return {};
    // POSIX keeps exactly two leading slashes; one or three and more become one.
    std::string prefix;
    // "//a" keeps "//", while "///a" and "/a" both give "/a".
    if (path.starts_with("//") && !path.starts_with("///")) {
        prefix = "//";
    } else if (path.starts_with('/')) {
        prefix = "/";
    }
    // The whole path is folded; the empty first part before a leading slash is dropped there, and
    // the prefix adds the slashes back.
    std::string body = join(fold_segments(path, '/', !prefix.empty()), '/');
    if (prefix.empty() && body.empty()) return ".";
    return prefix + body;
}

std::string norm_path(std::string_view p, const platform::Environment& env) {
    // The branch is chosen at compile time by the host the hub is built for.
    if constexpr (platform::WINDOWS_HOST) return norm_path_windows(p, env_lookup(env));
    return norm_path_posix(p, env_lookup(env));
}

bool is_existing_file(std::string_view p) {
    std::error_code error;
    // The error_code overload turns missing files and access errors into false instead of an
    // exception.
    return !p.empty() && std::filesystem::is_regular_file(path_from_utf8(p), error);
}

bool path_exists(std::string_view p) {
    // AppsFolder entries are not file system paths, so they count as existing without a check.
    if (istarts_with_ascii(p, "shell:appsfolder\\")) return true;
    if (p.empty()) return false;
    std::error_code error;
    return std::filesystem::exists(path_from_utf8(p), error);
}

std::string safe_read_text(const std::filesystem::path& path) {
    std::optional<std::string> bytes = read_file_bytes(path);
    if (!bytes) return {};
    std::string_view view = *bytes;
    // The mark is removed before repair_utf8 so it never reaches the returned text.
    if (view.starts_with("\xEF\xBB\xBF")) view.remove_prefix(3);
    return repair_utf8(view);
}

std::filesystem::path path_from_utf8(std::string_view text) {
    // Copying the bytes into a u8string makes the path constructor read them as UTF-8 and not in
    // the narrow system encoding.
    return std::filesystem::path(std::u8string(text.begin(), text.end()));
}

std::string path_to_utf8(const std::filesystem::path& path) {
    // The reverse of path_from_utf8: the path's UTF-8 bytes copied into a plain string.
    std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

}  // namespace vopa
