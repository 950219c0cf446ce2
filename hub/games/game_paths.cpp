// Path texts as the game library handles them: Windows-style relative parts joined onto host paths,
// name splitting, and shallow folder listings that never throw.
#include "hub/games/game_paths.h"

#include <algorithm>

#include "common/log.h"
#include "common/text.h"
#include "hub/foundation/paths.h"

namespace vopa::games {

namespace {

namespace fs = std::filesystem;

bool is_sep(char c) {
    // On Windows both slash kinds separate; elsewhere only "/", so a backslash is an ordinary name
    // character.
    if constexpr (platform::WINDOWS_HOST) return c == '\\' || c == '/';
    return c == '/';
}

// Length of a leading "C:" drive or "\\server\share" prefix (Windows only).
std::size_t drive_length(std::string_view path) {
    if constexpr (platform::WINDOWS_HOST) {
        // Any ':' in the second place counts, so "C:" and "C:foo" both give 2.
        if (path.size() >= 2 && path[1] == ':') return 2;
        if (path.size() >= 2 && is_sep(path[0]) && is_sep(path[1])) {
            std::size_t server_end = path.find_first_of("\\/", 2);
            if (server_end == std::string_view::npos) return path.size();
            std::size_t share_end = path.find_first_of("\\/", server_end + 1);
            // For "\\srv\games\x" the server ends at 5 and the share at 11, giving 11; with no
            // separator after the share the whole text is the prefix.
            return share_end == std::string_view::npos ? path.size() : share_end;
        }
    }
    return 0;
}

}  // namespace

std::string join_path(std::string_view base, std::string_view part) {
    std::string joined(base);
    // A separator goes in only between a non-empty base not already ending in one and a non-empty
    // part.
    if (!joined.empty() && !is_sep(joined.back()) && !part.empty()) joined.push_back(PATH_SEP);
    std::size_t start = joined.size();
    joined.append(part);
    if constexpr (!platform::WINDOWS_HOST)
        std::replace(joined.begin() + static_cast<std::ptrdiff_t>(start), joined.end(), '\\', '/');
    return joined;
}

bool is_absolute_path(std::string_view path) {
    if constexpr (platform::WINDOWS_HOST) {
        // A drive needs a following separator, so "C:" and "C:foo" are not absolute.
        if (path.size() >= 3 && path[1] == ':' && is_sep(path[2])) return true;
        return path.size() >= 2 && is_sep(path[0]) && is_sep(path[1]);
    }
    return !path.empty() && path.front() == '/';
}

std::string parent_folder(std::string_view path) {
    const std::size_t drive = drive_length(path);
    std::string_view rest = path.substr(drive);
    std::size_t cut = rest.size();
    while (cut > 0 && !is_sep(rest[cut - 1]))
        --cut;
    std::string_view head = rest.substr(0, cut);
    // Trailing separators go unless the head is nothing but the root.
    std::size_t end = head.size();
    while (end > 0 && is_sep(head[end - 1]))
        --end;
    // When only separators remain, as for "/x" or "C:\x", the root is kept: "/" and "C:\" result.
    if (end == 0) end = head.size();
    // For "C:\Games\x.exe" the head "\Games\" is trimmed to "\Games", giving "C:\Games"; text with
    // no separator gives only its drive prefix.
    return std::string(path.substr(0, drive)) + std::string(head.substr(0, end));
}

std::string last_component(std::string_view path) {
    // Both slash kinds are trimmed on every host before the drive prefix is cut, so "C:\Games\"
    // gives "Games" and "C:\" gives "".
    while (!path.empty() && (path.back() == '/' || path.back() == '\\'))
        path.remove_suffix(1);
    path.remove_prefix(std::min(drive_length(path), path.size()));
    std::size_t cut = path.size();
    while (cut > 0 && !is_sep(path[cut - 1]))
        --cut;
    return std::string(path.substr(cut));
}

std::string file_stem(std::string_view name) {
    std::size_t dot = name.rfind('.');
    // The last dot splits, so "a.tar.gz" gives "a.tar"; a name with no dot or only a leading one,
    // like ".config", stays whole.
    if (dot == std::string_view::npos || dot == 0) return std::string(name);
    return std::string(name.substr(0, dot));
}

std::filesystem::path native_path(std::string_view path) {
    try {
        return path_from_utf8(path);
    } catch (const std::exception& failure) {
        log::info("games", std::string("path text not taken: ") + failure.what());
        return {};  // text the system cannot take as a path names nothing
    }
}

bool exists_path(std::string_view path) {
    if (path.empty()) return false;
    std::error_code error;
    const fs::path native = native_path(path);
    // An unconvertible text becomes an empty path and counts as absent; here and below the
    // error_code overloads keep file-system failures from throwing.
    return !native.empty() && fs::exists(native, error);
}

bool is_folder(std::string_view path) {
    if (path.empty()) return false;
    std::error_code error;
    return fs::is_directory(native_path(path), error);
}

bool is_file(std::string_view path) {
    if (path.empty()) return false;
    std::error_code error;
    return fs::is_regular_file(native_path(path), error);
}

bool has_exe_suffix(std::string_view name) {
    return name.size() >= 4 && iequals_ascii(name.substr(name.size() - 4), ".exe");
}

bool name_matches(std::string_view name, std::string_view prefix, std::string_view suffix) {
    // The length test keeps prefix and suffix from overlapping: "ab" with prefix "ab" and suffix
    // "b" does not match.
    if (name.size() < prefix.size() + suffix.size()) return false;
    std::string_view head = name.substr(0, prefix.size());
    std::string_view tail = name.substr(name.size() - suffix.size());
    if constexpr (platform::FILE_NAMES_IGNORE_CASE)
        return iequals_ascii(head, prefix) && iequals_ascii(tail, suffix);
    return head == prefix && tail == suffix;
}

std::optional<std::string> entry_name(const std::filesystem::directory_entry& entry) {
    try {
        return path_to_utf8(entry.path().filename());
    } catch (const std::exception& failure) {
        log::info("games", std::string("folder entry name not taken: ") + failure.what());
        return std::nullopt;  // a name the UTF-8 form cannot carry
    }
}

bool list_folder(const std::filesystem::path& folder,
                 const std::function<void(const std::filesystem::directory_entry&)>& visit) {
    std::error_code error;
    fs::directory_iterator it(folder, error);
    if (error) return false;
    // increment(error) reports a failed step instead of throwing; entries already visited stay
    // visited.
    for (fs::directory_iterator end; it != end; it.increment(error)) {
        if (error) return false;
        visit(*it);
    }
    // A failed increment can also end the loop, so the error is checked once more.
    return !error;
}

}  // namespace vopa::games
