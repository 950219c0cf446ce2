// Apps of a Linux desktop: freedesktop ".desktop" entries.
#include "hub/apps/sources/linux/desktop_entries.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "common/text.h"
#include "hub/foundation/paths.h"

namespace vopa::apps {

namespace {

namespace fs = std::filesystem;

// Entries larger than this are not desktop entries.
constexpr std::uintmax_t MAX_ENTRY_BYTES = 256 * 1024;

// Turns the desktop-entry escapes \n, \t, \s and \r into their characters. Any other escaped
// character stands for itself, so "\\\\" gives one backslash. A backslash at the very end is kept
// as it is.
std::string unescape(std::string_view value) {
    std::string out;
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (value[i] != '\\' || i + 1 == value.size()) {
            out.push_back(value[i]);
            continue;
        }
        const char next = value[++i];
        out.push_back(next == 'n' ? '\n' : next == 't' ? '\t' : next == 's' ? ' ' : next == 'r' ? '\r' : next);
    }
    return out;
}

// A list value ("a;b;c;"), with "\;" kept inside an element.
std::vector<std::string> list_of(std::string_view value) {
    std::vector<std::string> items;
    std::string item;
    for (std::size_t i = 0; i < value.size(); ++i) {
        // "\;" is resolved here, before unescape sees the item, so "a\;b;c" gives "a;b" and "c".
        // Empty items, as from ";;" or a trailing ";", are dropped.
        if (value[i] == '\\' && i + 1 < value.size() && value[i + 1] == ';') {
            item.push_back(';');
            ++i;
        } else if (value[i] == ';') {
            if (!item.empty()) items.push_back(unescape(item));
            item.clear();
        } else {
            item.push_back(value[i]);
        }
    }
    if (!item.empty()) items.push_back(unescape(item));
    return items;
}

bool is_true(std::string_view value) {
    // Only the exact word "true" after trimming counts. "True" and "1" both read as false.
    return trim(value) == "true";
}

// Empty parts are dropped, so "a::b:" gives "a" and "b", and "" gives no parts at all.
std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (start <= text.size()) {
        const auto cut = text.find(separator, start);
        const std::string_view part = text.substr(start, cut == std::string_view::npos ? std::string_view::npos : cut - start);
        if (!part.empty()) parts.emplace_back(part);
        if (cut == std::string_view::npos) break;
        start = cut + 1;
    }
    return parts;
}

std::string read_small_file(const fs::path& file) {
    std::error_code error;
    const auto size = fs::file_size(file, error);
    // A file whose size cannot be read, or that is over 256 KiB, gives "". parse_desktop_entry
    // then rejects that for having no group header.
    if (error || size > MAX_ENTRY_BYTES) return {};
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Flatpak starts an app through "flatpak run … <app id>": the app's own program is named by
// --command=, else by the last part of its id.
std::string flatpak_process(const std::vector<std::string>& words) {
    for (const std::string& word : words) {
        // substr(10) skips the ten characters of "--command=". The rest is passed through
        // file_name_of.
        if (word.starts_with("--command=")) return file_name_of(word.substr(10));
    }
    // Scans from the end for the first word that is not an option and contains a dot, then takes
    // what follows its last dot. For example, "org.mozilla.firefox" gives "firefox".
    for (auto it = words.rbegin(); it != words.rend(); ++it) {
        if (it->empty() || it->front() == '-' || it->find('.') == std::string::npos) continue;
        return it->substr(it->rfind('.') + 1);
    }
    return {};
}

// Flatpak marks where file arguments go with "@@" and "@@u"; they hold nothing here.
bool is_flatpak_marker(const std::string& word) {
    return word == "@@" || word == "@@u";
}

}  // namespace

std::optional<DesktopEntry> parse_desktop_entry(std::string_view text, std::string_view language) {
    if (!is_valid_utf8(text) || text.find('\0') != std::string_view::npos) return std::nullopt;
    std::string lang(language);
    // A locale such as "de_DE.UTF-8@euro" becomes "de_DE", with short form "de". Without "_" both
    // are equal, and an empty language leaves only the plain Name key to try.
    if (const auto dot = lang.find_first_of(".@"); dot != std::string::npos) lang.resize(dot);
    const std::string short_lang = lang.substr(0, lang.find('_'));

    DesktopEntry entry;
    bool in_entry = false;
    bool seen_entry = false;
    std::map<std::string, std::string> names;  // locale ("" for the plain key) -> name
    std::size_t start = 0;
    while (start < text.size()) {
        auto end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        // CRLF line ends are handled by dropping the trailing "\r".
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        line = trim(line);
        if (line.empty() || line.front() == '#') continue;
        if (line.front() == '[') {
            // Only lines between a "[Desktop Entry]" header and the next header are read. Any
            // other group switches reading off until such a header comes again.
            in_entry = line == "[Desktop Entry]";
            seen_entry = seen_entry || in_entry;
            continue;
        }
        if (!in_entry) continue;
        const auto eq = line.find('=');
        if (eq == std::string_view::npos) continue;  // a broken line is skipped, the rest still counts
        const std::string key(trim(line.substr(0, eq)));
        const std::string_view raw = trim(line.substr(eq + 1));
        if (key.starts_with("Name[") && key.back() == ']') {
            // "Name[de]" is stored under "de" by cutting "Name[" and "]". Because emplace keeps
            // the first value, a repeated Name key keeps its first value, while the other keys
            // keep their last.
            names.emplace(key.substr(5, key.size() - 6), unescape(raw));
        } else if (key == "Name") {
            names.emplace("", unescape(raw));
        } else if (key == "Type") {
            entry.type = unescape(raw);
        } else if (key == "Exec") {
            entry.exec = unescape(raw);
        } else if (key == "TryExec") {
            entry.try_exec = unescape(raw);
        } else if (key == "Icon") {
            entry.icon = unescape(raw);
        } else if (key == "Categories") {
            entry.categories = list_of(raw);
        } else if (key == "OnlyShowIn") {
            entry.only_show_in = list_of(raw);
        } else if (key == "NotShowIn") {
            entry.not_show_in = list_of(raw);
        } else if (key == "NoDisplay") {
            entry.no_display = is_true(raw);
        } else if (key == "Hidden") {
            entry.hidden = is_true(raw);
        } else if (key == "Terminal") {
            entry.terminal = is_true(raw);
        }
    }
    // Text without a "[Desktop Entry]" header, including empty text, gives nothing, whatever keys
    // it has.
    if (!seen_entry) return std::nullopt;
    // The full locale is tried, then the language alone, then the plain key. An empty value is
    // skipped, so an empty Name[de] falls through to Name. If no name is found, the name stays ""
    // and desktop_entry_apps rejects the entry.
    for (const std::string& locale : {lang, short_lang, std::string()}) {
        if (auto it = names.find(locale); it != names.end() && !it->second.empty()) {
            entry.name = it->second;
            break;
        }
    }
    return entry;
}

// Traced example: `foo --x "a b" %U` gives ["foo", "--x", "a b"]. A word made only of field codes
// is dropped, while "file%U" keeps "file" and `""` keeps an empty word.
std::optional<std::vector<std::string>> exec_arguments(std::string_view exec) {
    std::vector<std::string> words;
    std::string word;
    bool in_word = false;
    bool quoted = false;
    bool field_only = true;  // the word so far is made only of field codes
    for (std::size_t i = 0; i < exec.size(); ++i) {
        const char c = exec[i];
        if (quoted) {
            if (c == '"') {
                quoted = false;
            } else if (c == '\\' && i + 1 < exec.size() && std::string_view("\"`$\\").find(exec[i + 1]) != std::string_view::npos) {
                word.push_back(exec[++i]);
                field_only = false;
            } else {
                word.push_back(c);
                field_only = false;
            }
            continue;
        }
        // Only an unquoted space or tab ends a word, so quotes in the middle join their parts: a"b
        // c"d gives "ab cd".
        if (c == ' ' || c == '\t') {
            if (in_word && !(field_only && word.empty())) words.push_back(word);
            word.clear();
            in_word = false;
            field_only = true;
            continue;
        }
        in_word = true;
        if (c == '"') {
            quoted = true;
            field_only = false;
        } else if (c == '%' && i + 1 < exec.size()) {
            const char code = exec[++i];
            if (code == '%') {
                word.push_back('%');
                field_only = false;
            }
            // Every other code (%f %F %u %U %i %c %k and the deprecated ones) stands for nothing here.
        } else {
            word.push_back(c);
            field_only = false;
        }
    }
    // An unterminated quote makes the whole Exec value unusable.
    if (quoted) return std::nullopt;
    if (in_word && !(field_only && word.empty())) words.push_back(word);
    return words;
}

std::size_t category_from_desktop(const std::vector<std::string>& categories) {
    // Most telling first: a browser is also a network app, an IDE also a development tool.
    static const std::vector<std::pair<std::vector<std::string_view>, std::size_t>> MAP = {
        {{"WebBrowser"}, 4},
        {{"InstantMessaging", "Chat", "IRCClient", "VideoConference", "Telephony", "Email"}, 0},
        {{"Game"}, 1},
        {{"Recorder", "AudioVideoEditing", "Graphics", "2DGraphics", "3DGraphics", "Photography",
          "RasterGraphics", "VectorGraphics"},
         3},
        {{"AudioVideo", "Audio", "Video", "Player", "Music", "TV"}, 2},
        {{"Office", "WordProcessor", "Spreadsheet", "Presentation", "Calendar", "Viewer"}, 5},
        {{"Development", "IDE"}, 6},
        {{"System", "Settings", "Utility", "TerminalEmulator", "FileManager", "Monitor"}, 7},
    };
    // The first group with any match wins, so the order of MAP decides. For example, {"Network",
    // "WebBrowser"} gives 4, and {"AudioVideo", "Game"} gives 1. The index is used into
    // CATEGORIES.
    for (const auto& [names, index] : MAP) {
        for (std::string_view name : names) {
            if (std::find(categories.begin(), categories.end(), name) != categories.end()) return index;
        }
    }
    return CATEGORY_COUNT - 1;
}

bool shown_in(const DesktopEntry& entry, const std::vector<std::string>& desktops) {
    auto any_of = [&](const std::vector<std::string>& list) {
        return std::any_of(list.begin(), list.end(), [&](const std::string& name) {
            return std::find(desktops.begin(), desktops.end(), name) != desktops.end();
        });
    };
    // A non-empty OnlyShowIn needs a match, and any NotShowIn match hides the entry. With
    // XDG_CURRENT_DESKTOP unset, entries that have OnlyShowIn are hidden and NotShowIn never
    // applies. Names are compared exactly, case included.
    if (!entry.only_show_in.empty() && !any_of(entry.only_show_in)) return false;
    return !any_of(entry.not_show_in);
}

DesktopFolders desktop_folders(const platform::Environment& env, const fs::path& home, const fs::path& desktop) {
    DesktopFolders folders;
    auto data_home = env.get("XDG_DATA_HOME");
    // An unset or empty XDG_DATA_HOME falls back to ~/.local/share.
    const fs::path user_data = data_home && !data_home->empty() ? fs::path(*data_home) : home / ".local" / "share";
    folders.applications.push_back(user_data / "applications");
    folders.applications.push_back(user_data / "flatpak" / "exports" / "share" / "applications");
    auto dirs = env.get("XDG_DATA_DIRS");
    // User folders come first, then XDG_DATA_DIRS in its order, then the fixed Flatpak and Snap
    // paths. This order decides which entry id wins in desktop_entry_apps.
    for (const std::string& dir : split(dirs && !dirs->empty() ? *dirs : "/usr/local/share:/usr/share", ':'))
        folders.applications.push_back(fs::path(dir) / "applications");
    folders.applications.push_back("/var/lib/flatpak/exports/share/applications");
    folders.applications.push_back("/var/lib/snapd/desktop/applications");
    // A folder listed twice (Flatpak adds its exports to XDG_DATA_DIRS) is read once.
    std::vector<fs::path> unique;
    for (const fs::path& folder : folders.applications) {
        // Each folder keeps its first position, so removing repeats does not change the priority
        // order.
        if (std::find(unique.begin(), unique.end(), folder) == unique.end()) unique.push_back(folder);
    }
    folders.applications = std::move(unique);
    folders.desktop = desktop;
    return folders;
}

ProgramLookup path_lookup(const platform::Environment& env) {
    auto value = env.get("PATH");
    // Unlike the XDG variables, a PATH that is set but empty is not replaced by the default. It
    // yields no folders, and then only absolute programs are found.
    std::vector<std::string> dirs = split(value ? *value : "/usr/local/bin:/usr/bin:/bin", ':');
    return [dirs = std::move(dirs)](const std::string& program) -> std::string {
        if (program.empty()) return {};
        std::error_code error;
        // A name containing "/" must be absolute and a regular file; "./run" gives "". A bare name
        // is searched in PATH order and the first regular file wins. The executable bit is not
        // checked.
        if (program.find('/') != std::string::npos) {
            const fs::path path(program);
            if (!path.is_absolute()) return {};
            return fs::is_regular_file(path, error) ? program : std::string();
        }
        for (const std::string& dir : dirs) {
            const fs::path candidate = fs::path(dir) / program;
            if (fs::is_regular_file(candidate, error)) return candidate.string();
        }
        return {};
    };
}

std::vector<AppRecord> desktop_entry_apps(const RecordContext& context, const DesktopFolders& folders,
                                          const ProgramLookup& lookup) {
    std::string language;
    // The first non-empty of LC_ALL, LC_MESSAGES and LANG picks the language used for Name[...]
    // keys.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        auto value = context.env.get(name);
        if (value && !value->empty()) {
            language = *value;
            break;
        }
    }
    auto current = context.env.get("XDG_CURRENT_DESKTOP");
    // XDG_CURRENT_DESKTOP is a colon list such as "ubuntu:GNOME". Unset gives an empty list.
    const std::vector<std::string> desktops = split(current ? *current : "", ':');

    std::vector<AppRecord> apps;
    auto take = [&](const fs::path& file) {
        const std::optional<DesktopEntry> entry = parse_desktop_entry(read_small_file(file), language);
        // Entries are rejected in this order: wrong type, Hidden, NoDisplay, a blank name, not
        // shown on this desktop, a TryExec not found, unusable Exec, and a program not found.
        if (!entry || entry->type != "Application" || entry->hidden || entry->no_display) return;
        if (trim(entry->name).empty() || !shown_in(*entry, desktops)) return;
        if (!entry->try_exec.empty() && lookup(entry->try_exec).empty()) return;
        const auto words = exec_arguments(entry->exec);
        if (!words || words->empty()) return;
        // The first Exec word is resolved through lookup. A bare name is searched on PATH, and the
        // resolved path becomes the record's program.
        const std::string program = lookup(words->front());
        if (program.empty()) return;
        std::vector<std::string> args;
        for (std::size_t i = 1; i < words->size(); ++i) {
            if (!is_flatpak_marker((*words)[i])) args.push_back((*words)[i]);
        }
        std::string process;
        // A process name is set only for entries launched through flatpak. Otherwise the empty
        // string is passed to build_record.
        if (file_name_of(program) == "flatpak") process = flatpak_process(args);
        // An absolute Icon= is the picture itself; a theme name is looked up through the entry later.
        const std::string icon = !entry->icon.empty() && entry->icon.front() == '/' ? entry->icon : path_to_utf8(file);
        AppRecord app = build_record(context, entry->name, program, SOURCE_START_MENU, std::move(args), {}, process);
        app.icon_source = icon;
        // The stored category is the German label of the CATEGORIES element chosen from the
        // entry's Categories list.
        app.category = std::string(CATEGORIES[category_from_desktop(entry->categories)].german);
        app.terminal = entry->terminal;
        apps.push_back(std::move(app));
    };

    // Entry ids: the path below the applications folder with "/" made "-"; the first folder wins, and
    // a hidden entry there hides the same id further down.
    std::set<std::string> seen_ids;
    for (const fs::path& folder : folders.applications) {
        std::error_code error;
        std::vector<fs::path> files;
        fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied, error), end;
        for (; !error && it != end; it.increment(error)) {
            std::error_code type_error;
            if (it->path().extension() == ".desktop" && it->is_regular_file(type_error)) files.push_back(it->path());
        }
        // Recursive iteration has no fixed order, so sorting keeps the output and the id priority
        // repeatable between runs.
        std::sort(files.begin(), files.end());
        for (const fs::path& file : files) {
            // A file "kde/foo.desktop" below the folder gets the id "kde-foo.desktop".
            std::string id = file.lexically_relative(folder).generic_string();
            std::replace(id.begin(), id.end(), '/', '-');
            // The id is claimed before take runs, so an entry that take rejects still hides the
            // same id in later folders.
            if (!seen_ids.insert(id).second) continue;
            take(file);
        }
    }
    // The desktop folder is read without recursion and without id checks, so its entries can
    // repeat apps found in the application folders.
    if (!folders.desktop.empty()) {
        std::error_code error;
        std::vector<fs::path> files;
        fs::directory_iterator it(folders.desktop, error), end;
        for (; !error && it != end; it.increment(error)) {
            std::error_code type_error;
            if (it->path().extension() == ".desktop" && it->is_regular_file(type_error)) files.push_back(it->path());
        }
        std::sort(files.begin(), files.end());
        for (const fs::path& file : files)
            take(file);
    }
    return apps;
}

}  // namespace vopa::apps
