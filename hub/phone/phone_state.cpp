// The phone state built from a published snapshot.
#include "hub/phone/phone_state.h"

#include <unordered_set>

#include "hub/foundation/time_format.h"
#include "hub/phone/phone_page_texts.h"

namespace vopa::phone {

namespace {

// Returns the value at `key` as text: a missing key or null gives an empty string, a string gives
// its contents without quotes, and any other value gives its JSON dump, so the number 3 becomes
// "3" and a nested object becomes its serialized form.
std::string text_of(const Json& entry, const char* key) {
    const auto found = entry.find(key);
    if (found == entry.end() || found->is_null()) return {};
    if (found->is_string()) return found->get<std::string>();
    return found->dump();
}

// Builds an object with exactly the listed keys, each as text through text_of, so every entry the
// phone gets has all its fields as strings even when the source item lacks some or holds other
// types.
Json pick(const Json& item, std::initializer_list<const char*> keys) {
    Json entry = Json::object();
    for (const char* key : keys) entry[key] = text_of(item, key);
    return entry;
}

// The built-in sites have no cover, so cover_url is always empty for them.
Json media_site(const char* id, const char* name, const std::string& source, const char* kind,
                const char* url) {
    return Json{{"id", id}, {"name", name}, {"source", source}, {"url", url}, {"cover_url", ""}, {"kind", kind}};
}

// Only these four kinds count as media; library entries of any other kind, including a missing
// kind (empty text), stay out of the media list.
bool is_media_kind(const std::string& kind) {
    return kind == "movie" || kind == "video" || kind == "anime" || kind == "media";
}

}  // namespace

// The description is translated on each call, so it follows the current interface language.
Json builtin_online_entry() {
    return Json{{"id", "crazygames-launcher"},
                {"name", "CrazyGames"},
                {"source", "Standard Online Launcher"},
                {"url", "https://www.crazygames.com/"},
                {"cover_url", ""},
                {"description", translated(texts::PORTAL_DESCRIPTION)}};
}

std::vector<Json> builtin_media_sites() {
    // Translated once per call and shared by the sites that use them; the "Videos & Streams" and
    // "Anime" sources stay untranslated.
    const std::string movies = translated(texts::MOVIES_AND_SERIES);
    const std::string library = translated(texts::MEDIA_LIBRARY);
    return {
        media_site("netflix", "Netflix", movies, "movie", "https://www.netflix.com/"),
        media_site("primevideo", "Prime Video", movies, "movie", "https://www.primevideo.com/"),
        media_site("disney", "Disney+", movies, "movie", "https://www.disneyplus.com/"),
        media_site("ard", "ARD Mediathek", library, "movie", "https://www.ardmediathek.de/"),
        media_site("zdf", "ZDF", library, "movie", "https://www.zdf.de/"),
        media_site("youtube", "YouTube", "Videos & Streams", "video", "https://www.youtube.com/"),
        media_site("twitch", "Twitch", "Videos & Streams", "video", "https://www.twitch.tv/"),
        media_site("crunchyroll", "Crunchyroll", "Anime", "anime", "https://www.crunchyroll.com/"),
        media_site("anilist", "AniList", "Anime", "anime", "https://anilist.co/"),
    };
}

std::vector<Json> online_games_of(const PhoneSnapshot& snapshot) {
    // The built-in entry always comes first, so the list is never empty; snapshot items that are
    // not objects are skipped.
    std::vector<Json> list{builtin_online_entry()};
    for (const Json& item : snapshot.online_games) {
        if (!item.is_object()) continue;
        list.push_back(pick(item, {"id", "name", "source", "url", "cover_url", "description"}));
    }
    return list;
}

std::vector<Json> media_of(const PhoneSnapshot& snapshot, const UrlNormalizer& normalize) {
    // `seen` starts with the normalized addresses of the built-in sites, so a library entry
    // pointing at one of them is dropped rather than listed twice.
    std::vector<Json> list = builtin_media_sites();
    std::unordered_set<std::string> seen;
    for (const Json& site : list) seen.insert(normalize(text_of(site, "url")));
    // A web_library that is not an array gives just the built-in sites.
    if (!snapshot.web_library.is_array()) return list;
    for (const Json& item : snapshot.web_library) {
        if (!item.is_object() || !is_media_kind(text_of(item, "kind"))) continue;
        const std::string url = normalize(text_of(item, "url"));
        // An entry whose normalized address is empty is never treated as a duplicate, so several
        // entries without an address are all kept; a non-empty address is kept only the first time
        // it appears.
        if (!url.empty() && !seen.insert(url).second) continue;
        list.push_back(pick(item, {"id", "name", "source", "url", "cover_url", "kind"}));
    }
    return list;
}

Json phone_state(const PhoneSnapshot& snapshot, const UrlNormalizer& normalize) {
    Json games = Json::array();
    for (const PhoneGame& game : snapshot.games)
        games.push_back(
            Json{{"id", game.id}, {"title", game.title}, {"launcher", game.launcher}, {"running", game.running}});
    Json apps = Json::array();
    // Empty names and sources are sent as "App".
    for (const PhoneApp& app : snapshot.apps)
        apps.push_back(Json{{"id", app.id},
                            {"name", app.name.empty() ? "App" : app.name},
                            {"source", app.source.empty() ? "App" : app.source},
                            {"running", app.running}});
    Json history = Json::array();
    if (snapshot.history.is_array()) {
        const std::size_t count = snapshot.history.size();
        // Keeps only the last STATE_HISTORY_LIMIT records, oldest first: with 150 records and the
        // limit 120, `first` is 30 and records 30 to 149 are sent; with 80 records, `first` is 0.
        const std::size_t first = count > STATE_HISTORY_LIMIT ? count - STATE_HISTORY_LIMIT : 0;
        for (std::size_t i = first; i < count; ++i) {
            const Json& record = snapshot.history[i];
            if (!record.is_object()) continue;
            Json entry = pick(record, {"title", "launcher", "kind", "started_at", "ended_at"});
            // A missing or non-numeric duration counts as zero seconds before it is formatted.
            double seconds = 0;
            if (const auto duration = record.find("duration");
                duration != record.end() && duration->is_number())
                seconds = duration->get<double>();
            entry["duration_text"] = fmt_duration(seconds);
            history.push_back(std::move(entry));
        }
    }
    // online_games and media are built here, so they always carry the built-in entries ahead of
    // the snapshot's own.
    return Json{{"version", snapshot.version},
                {"display_name", snapshot.display_name},
                {"games", std::move(games)},
                {"apps", std::move(apps)},
                {"online_games", online_games_of(snapshot)},
                {"media", media_of(snapshot, normalize)},
                {"history", std::move(history)}};
}

}  // namespace vopa::phone
