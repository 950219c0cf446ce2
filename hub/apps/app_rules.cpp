// Categories, identity, ranks, de-duplication and how records are built.
#include "hub/apps/app_rules.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <regex>
#include <utility>

#include "common/text.h"
#include "hub/foundation/paths.h"

namespace vopa::apps {

// The first eight entries line up index by index with the word lists in category_words; the last,
// "Sonstiges", has no list and is the fallback.
const std::array<Category, CATEGORY_COUNT> CATEGORIES = {{
    {"Kommunikation & Social", VOPA_TEXT("apps", "Kommunikation & Social")},
    {"Gaming & Launcher", VOPA_TEXT("apps", "Gaming & Launcher")},
    {"Streaming & Medien", VOPA_TEXT("apps", "Streaming & Medien")},
    {"Kreativ & Aufnahme", VOPA_TEXT("apps", "Kreativ & Aufnahme")},
    {"Browser", VOPA_TEXT("apps", "Browser")},
    {"Arbeit & Office", VOPA_TEXT("apps", "Arbeit & Office")},
    {"Entwickler", VOPA_TEXT("apps", "Entwickler")},
    {"System & Tools", VOPA_TEXT("apps", "System & Tools")},
    {"Sonstiges", VOPA_TEXT("apps", "Sonstiges")},
}};

namespace {

using Words = std::vector<std::string_view>;

// Index i of this array is category i. Rule order decides ties: a text containing both "spotify"
// and "chrome" gets Streaming (2), not Browser (4).
const std::array<Words, CATEGORY_COUNT - 1>& category_words() {
    static const std::array<Words, CATEGORY_COUNT - 1> words = {{
        {"whatsapp", "discord", "telegram", "signal", "teamspeak", "slack", "zoom", "skype", "microsoft teams",
         "thunderbird"},
        {"steam", "epic games", "ubisoft", "rockstar", "battle.net", "battle net", "fivem", "bluestacks", "xbox",
         "ea app", "electronic arts", "gog galaxy"},
        {"spotify", "vlc", "itunes", "plex", "kodi", "foobar", "musicbee", "media player", "netflix",
         "prime video", "disney+"},
        {"obs", "photoshop", "premiere", "after effects", "davinci", "resolve", "audacity", "gimp", "paint.net",
         "blender", "capcut"},
        {"chrome", "firefox", "microsoft edge", "opera", "brave", "vivaldi", "browser"},
        {"word", "excel", "powerpoint", "outlook", "libreoffice", "onenote", "notion", "office", "acrobat", "pdf"},
        {"visual studio", "vscode", "code.exe", "github desktop", "gitkraken", "docker", "postman", "insomnia",
         "pycharm", "intellij", "android studio", "node.js", "python"},
        {"settings", "systemsteuerung", "control panel", "terminal", "powershell", "cmd.exe", "7-zip", "7zip",
         "winrar", "rufus", "hwinfo", "cpu-z", "gpu-z", "msi afterburner", "task manager", "explorer.exe"},
    }};
    return words;
}

// Brand keys, first entry contained in the cleaned name wins.
constexpr std::pair<std::string_view, std::string_view> BRANDS[] = {
    {"whatsapp", "whatsapp"},     {"discord", "discord"},
    {"obs studio", "obs"},        {"spotify", "spotify"},
    {"teamspeak", "teamspeak"},   {"telegram", "telegram"},
    {"signal", "signal"},         {"steam", "steam"},
    {"epic games", "epic"},       {"ubisoft", "ubisoft"},
    {"rockstar", "rockstar"},     {"battle net", "battlenet"},
    {"fivem", "fivem"},           {"bluestacks", "bluestacks"},
    {"visual studio code", "vscode"}, {"github desktop", "githubdesktop"},
    {"docker desktop", "dockerdesktop"},
};

// Only lower-case letters count, so callers lower the text first. Upper-case letters that were not
// lowered, and every byte of 0x80 or above, act as separators.
bool is_alnum_ascii(char c) {
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

// Lower-cased, every run of other characters one space, trimmed.
std::string words_of(std::string_view name) {
    // A space is written only before a word that follows an earlier word. Leading and trailing
    // separators leave none, and runs collapse: " OBS-Studio (64 bit)" becomes "obs studio 64
    // bit".
    const std::string lowered = lower_text(name);
    std::string out;
    bool gap = false;
    for (char c : lowered) {
        if (is_alnum_ascii(c)) {
            if (gap && !out.empty()) out.push_back(' ');
            gap = false;
            out.push_back(c);
        } else {
            gap = true;
        }
    }
    return out;
}

// Lower-cased with everything outside a-z and 0-9 removed.
std::string squeezed(std::string_view text) {
    // "Visual Studio Code" becomes "visualstudiocode", so names compare without spacing or
    // punctuation.
    std::string out;
    for (char c : lower_text(text)) {
        if (is_alnum_ascii(c)) out.push_back(c);
    }
    return out;
}

// Each noise pattern is matched against whole tokens in its own full pass. Trace "app 64 bit
// version": the "64 bit" pass leaves "app version", the "app" pass leaves "version", and the
// "version" pass leaves "".
std::string without_noise_words(const std::string& words) {
    // Two-word noise first, so "64 bit" goes before "bit" could be left standing alone.
    static const std::vector<std::vector<std::string>> NOISE = {
        {"32", "bit"}, {"64", "bit"}, {"desktop", "app"}, {"x64"}, {"x86"}, {"desktop"}, {"app"}, {"version"}};
    std::vector<std::string> tokens;
    std::size_t start = 0;
    // Splits at single spaces. Empty input gives no tokens, and a doubled space would give an
    // empty token, which the join below skips.
    while (start < words.size()) {
        const auto space = words.find(' ', start);
        tokens.push_back(words.substr(start, space == std::string::npos ? std::string::npos : space - start));
        if (space == std::string::npos) break;
        start = space + 1;
    }
    for (const auto& noise : NOISE) {
        std::vector<std::string> kept;
        for (std::size_t i = 0; i < tokens.size();) {
            // The bound check comes first, so a two-word pattern is never compared past the last
            // token.
            if (i + noise.size() <= tokens.size() && std::equal(noise.begin(), noise.end(), tokens.begin() + i)) {
                i += noise.size();
            } else {
                kept.push_back(tokens[i++]);
            }
        }
        tokens = std::move(kept);
    }
    std::string out;
    for (const std::string& token : tokens) {
        if (token.empty()) continue;
        if (!out.empty()) out.push_back(' ');
        out += token;
    }
    return out;
}

bool empty_or_missing(const std::optional<std::string>& field) {
    return !field || field->empty();
}

// Only fills gaps: a non-empty value of the winner is never overwritten.
void fill_from(AppRecord& winner, const AppRecord& loser) {
    if (empty_or_missing(winner.icon_source) && !empty_or_missing(loser.icon_source))
        winner.icon_source = loser.icon_source;
    if (empty_or_missing(winner.launch_target) && !empty_or_missing(loser.launch_target))
        winner.launch_target = loser.launch_target;
    // The path is filled before the terminal check below, so a winner with no path adopts the
    // loser's path and then also its terminal flag.
    if (winner.exe_path.empty()) winner.exe_path = loser.exe_path;
    if (winner.process_name.empty()) winner.process_name = loser.process_name;
    // A record stored before its entry's Terminal=true was read learns it from the next scan.
    if (loser.terminal && winner.exe_path == loser.exe_path) winner.terminal = true;
}

std::string cut_chars(std::string_view text, std::size_t limit) {
    // Counts UTF-8 characters, not bytes, so a multi-byte character is never split.
    return utf8_length(text) > limit ? utf8_prefix(text, limit) : std::string(text);
}

}  // namespace

std::size_t category_index(std::string_view name, std::string_view target) {
    // The target is part of the text, so a program under a folder containing "steam" lands in
    // Gaming even if its name matches nothing. Matching is by substring.
    const std::string text = lower_text(name) + " " + lower_text(target);
    const auto& rules = category_words();
    for (std::size_t i = 0; i < rules.size(); ++i) {
        for (std::string_view word : rules[i]) {
            if (text.find(word) != std::string::npos) return i;
        }
    }
    // No word matched: "Sonstiges".
    return CATEGORY_COUNT - 1;
}

std::string_view category_of(const AppRecord& app) {
    // Uses target(), so a launch target is preferred over the program path.
    return CATEGORIES[category_index(app.name, app.target())].german;
}

std::size_t category_position(std::string_view german) {
    for (std::size_t i = 0; i < CATEGORY_COUNT; ++i) {
        // Exact comparison with the stored German name, so a translated or differently cased name
        // counts as unknown.
        if (CATEGORIES[i].german == german) return i;
    }
    return CATEGORY_COUNT - 1;
}

std::string_view effective_category(const AppRecord& app) {
    // A stored category is accepted only if it equals one of the German names. An empty or unknown
    // value falls back to the rule.
    if (app.category && !app.category->empty()) {
        for (const Category& category : CATEGORIES) {
            if (category.german == *app.category) return category.german;
        }
    }
    return category_of(app);
}

int source_rank(std::string_view source) {
    // A record added by hand outranks every detected one; an unknown label ranks lowest (1).
    if (source == SOURCE_MANUAL) return 7;
    if (source == SOURCE_START_MENU) return 6;
    if (source == SOURCE_INSTALLED) return 5;
    if (source == SOURCE_STORE) return 4;
    if (source == SOURCE_APP_PATH) return 3;
    if (source == SOURCE_KNOWN) return 2;
    return 1;
}

std::string app_identity(const AppRecord& app) {
    const std::string n = words_of(app.name);
    const std::string t = lower_text(app.target());
    // Brands are checked on the words_of form, so "Battle.net" becomes "battle net" and matches
    // its key. The first entry found in the name wins: "OBS Studio 64 bit" gives "obs".
    for (const auto& [text, key] : BRANDS) {
        if (n.find(text) != std::string::npos) return std::string(key);
    }
    // WebView runtimes keep their target in the key, so two of them at different paths are not
    // merged into one.
    if (n.find("microsoft edge webview") != std::string::npos) return "edgewebview|" + t;
    if (n == "microsoft edge" || n == "edge") return "edge";
    const std::string cleaned = without_noise_words(n);
    // A name made only of noise words, such as "App Version", falls back to the target. The
    // "target|" and "name|" prefixes keep these keys apart from the brand keys.
    if (cleaned.empty()) return "target|" + t;
    return "name|" + cleaned;
}

std::vector<AppRecord> dedupe_apps(std::vector<AppRecord> records) {
    std::vector<AppRecord> held;
    std::map<std::string, std::size_t> by_identity;
    // The first record of an identity fixes its slot in held. A later, higher-ranked record
    // replaces it in that slot, so merging keeps first-seen order until the sort.
    for (AppRecord& record : records) {
        const std::string identity = app_identity(record);
        const auto found = by_identity.find(identity);
        if (found == by_identity.end()) {
            by_identity.emplace(identity, held.size());
            held.push_back(std::move(record));
            continue;
        }
        AppRecord& kept = held[found->second];
        // Strictly greater, so on equal ranks the earlier record stays.
        if (source_rank(record.source) > source_rank(kept.source)) {
            // The new winner takes the old one's missing fields before it overwrites the slot.
            fill_from(record, kept);
            kept = std::move(record);
        } else {
            fill_from(kept, record);
        }
    }
    // Every record leaves this loop with an engaged category, which the sort below relies on when
    // it dereferences the category.
    for (AppRecord& app : held) {
        // A category the source knew (a desktop entry's Categories) stays when no rule matches.
        const std::string_view rule = category_of(app);
        // A known non-fallback stored category survives only when the rule found nothing: stored
        // "Entwickler" with no matching word stays, but stored "Browser" on a name containing
        // "steam" becomes "Gaming & Launcher".
        const bool keep = rule == CATEGORIES.back().german && app.category &&
                          category_position(*app.category) != CATEGORY_COUNT - 1;
        if (!keep) app.category = std::string(rule);
    }
    // Stable, so records whose category and lower-cased name are equal keep their merge order.
    std::stable_sort(held.begin(), held.end(), [](const AppRecord& a, const AppRecord& b) {
        const std::size_t ca = category_position(*a.category);
        const std::size_t cb = category_position(*b.category);
        if (ca != cb) return ca < cb;
        return lower_text(a.name) < lower_text(b.name);
    });
    return held;
}

std::string clean_icon_location(std::string_view value, const platform::Environment& env) {
    std::string text = expand_env_vars(value, env_lookup(env));
    // Strips any number of quotes at both ends, then trims again.
    auto unquote = [](std::string_view s) {
        s = trim(s);
        while (s.size() >= 1 && s.front() == '"')
            s.remove_prefix(1);
        while (s.size() >= 1 && s.back() == '"')
            s.remove_suffix(1);
        return std::string(trim(s));
    };
    // Unquoting runs twice because of the index: in "\"C:\App\a.exe\",0" the first pass removes
    // only the leading quote, the regex then drops ",0", and the second pass removes the quote
    // that was before it.
    text = unquote(text);
    // A comma, optional blanks, an optional minus, digits and optional blanks at the very end.
    static const std::regex ICON_INDEX(R"(,\s*-?\d+\s*$)");
    text = std::regex_replace(text, ICON_INDEX, "");
    text = unquote(text);
    if (text.empty()) return {};
    return norm_path(text, env);
}

bool is_unwanted_file(std::string_view file_name) {
    static constexpr std::string_view WORDS[] = {"unins",   "uninstall", "setup",   "installer", "update",
                                                 "updater", "crash",     "report",  "helper",    "service",
                                                 "repair",  "elevate",   "maintenancetool", "vcredist",
                                                 "redist",  "dxsetup"};
    // Matching is by substring, so "unins000.exe", and also any name merely containing "helper",
    // is excluded.
    const std::string lowered = lower_text(file_name);
    return std::any_of(std::begin(WORDS), std::end(WORDS),
                       [&](std::string_view word) { return lowered.find(word) != std::string::npos; });
}

std::string guess_app_executable(std::string_view folder_text, std::string_view app_name,
                                 const platform::Environment& env) {
    const std::string folder = norm_path(folder_text, env);
    if (folder.empty()) return {};
    std::error_code error;
    const std::filesystem::path root = path_from_utf8(folder);
    if (!std::filesystem::is_directory(root, error)) return {};
    const std::string wanted = squeezed(app_name);
    std::string best;
    long long best_score = -1;
    // The install folder first, then common sub-folders. On a file system that tells letter case
    // apart, "bin" and "Bin" are two folders and both are searched.
    const std::filesystem::path places[] = {root, root / "bin", root / "Bin", root / "x64", root / "win64",
                                            root / "Win64"};
    std::vector<std::filesystem::path> seen;
    for (const std::filesystem::path& place : places) {
        if (!std::filesystem::is_directory(place, error)) continue;
        // "bin" and "Bin" are one folder where names ignore letter case.
        const auto canonical = std::filesystem::weakly_canonical(place, error);
        if (std::find(seen.begin(), seen.end(), canonical) != seen.end()) continue;
        seen.push_back(canonical);
        std::filesystem::directory_iterator it(place, error), end;
        // Iteration stops at the first error in a folder; the error is cleared below so the next
        // place is still searched.
        for (; !error && it != end; it.increment(error)) {
            const std::string name = path_to_utf8(it->path().filename());
            const std::string lowered = to_lower_ascii(name);
            // Names are compared ASCII-lowered, so "App.EXE" is accepted.
            if (lowered.size() < 4 || !lowered.ends_with(".exe")) continue;
            if (!it->is_regular_file(error) || is_unwanted_file(name)) continue;
            const std::string got = squeezed(stem_of(name));
            long long score = 0;
            // An exact match of the squeezed stems scores 100 and a containment either way scores
            // 55. One point is added per full 5 MiB (5242880 bytes), up to 20. For the app
            // "Discord", a 12 MiB "Discord.exe" scores 102 and a 1 MiB "DiscordHook.exe" scores
            // 55.
            if (!wanted.empty() && got == wanted) {
                score = 100;
            } else if (!wanted.empty() && !got.empty() &&
                       (got.find(wanted) != std::string::npos || wanted.find(got) != std::string::npos)) {
                score = 55;
            }
            const auto size = it->file_size(error);
            if (!error) score += std::min<long long>(20, static_cast<long long>(size / 5242880));
            // A failed size query must not end the loop, whose condition tests error.
            error.clear();
            // best_score starts at -1, so any accepted .exe, even one scoring 0, can be chosen. On
            // a tie the first file seen stays.
            if (score > best_score) {
                best_score = score;
                best = norm_path(path_to_utf8(it->path()), env);
            }
        }
        error.clear();
    }
    return best;
}

// The id hashes the name as given (untrimmed, case kept), "|" and the lower-cased target. It is
// not app_uid, which also lower-cases the name.
AppRecord build_record(const RecordContext& context, std::string_view name, std::string_view target_text,
                       std::string_view source, std::vector<std::string> args, std::string_view icon,
                       std::string_view process_name) {
    const std::string_view trimmed = trim(target_text);
    const bool store = is_store_address(trimmed);
    const std::string target = store ? std::string(trimmed) : norm_path(trimmed, context.env);
    AppRecord app;
    app.id = platform::hex(context.crypto.sha1(std::string(name) + "|" + lower_text(target)));
    std::string shown(trim(name));
    // No name: "App" for a Store address, otherwise the target's file stem, e.g.
    // "C:\Tools\foo.exe" gives "foo".
    if (shown.empty()) shown = store ? "App" : stem_of(file_name_of(target));
    // Limited to 120 characters, counted in UTF-8 characters.
    app.name = cut_chars(trim(shown), 120);
    app.exe_path = target;
    app.launch_target = target;
    app.args = std::move(args);
    // A Store address has no file name to look for among processes, so its process name is "".
    app.process_name = !process_name.empty() ? std::string(process_name) : store ? "" : file_name_of(target);
    app.source = std::string(source);
    // A given icon is cleaned and may become "". Without one, a Store app gets "" and any other
    // app uses its target. The category stays unset for dedupe_apps to fill.
    app.icon_source = !icon.empty() ? clean_icon_location(icon, context.env) : store ? "" : target;
    app.added_at = context.now;
    return app;
}

AppRecord make_app_record(const RecordContext& context, std::string_view name, std::string_view exe_path,
                          std::string_view source, std::vector<std::string> args) {
    const std::string path = norm_path(exe_path, context.env);
    AppRecord app;
    // The id depends only on the lower-cased normalised path, so adding one program twice under
    // different names gives the same id.
    app.id = platform::hex(context.crypto.sha1(lower_text(path)));
    std::string shown(trim(name));
    // The name is not cut to a length here, unlike in build_record.
    app.name = shown.empty() ? stem_of(file_name_of(path)) : shown;
    app.exe_path = path;
    app.args = std::move(args);
    app.process_name = file_name_of(path);
    app.source = std::string(source);
    app.added_at = context.now;
    return app;
}

}  // namespace vopa::apps
