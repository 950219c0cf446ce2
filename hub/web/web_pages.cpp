// What the discover and media pages show, apart from their widgets.
#include "hub/web/web_pages.h"

#include <algorithm>

#include "common/text.h"
#include "hub/web/recognition.h"
#include "hub/web/web_link.h"
#include "hub/web/web_texts.h"

namespace vopa::web {

namespace {

// Plain ASCII ranges, so the answer does not depend on the locale.
bool is_ascii_letter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool is_ascii_digit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

// Only the second card takes its address from `portal`; the other three are fixed.
std::vector<PortalCard> portal_cards(const PortalSite& portal) {
    return {
        {"Poki", VOPA_TEXT("web", "Viele kostenlose Browser-Spiele"), "https://poki.com/de/"},
        {"CrazyGames", VOPA_TEXT("web", "Weitere kostenlose Browser-Spiele"), portal.root},
        {"SpielAffe", VOPA_TEXT("web", "Deutsche kostenlose Browser-Spiele"), "https://www.spielaffe.de/"},
        {"itch.io Browser Games", VOPA_TEXT("web", "Indie-Spiele direkt im Browser"),
         "https://itch.io/games/html5"},
    };
}

// One static array for the whole program; media_services_of copies entries in this order.
const std::array<MediaService, 10>& media_services() {
    static constexpr std::array<MediaService, 10> SERVICES = {{
        {"🎬", "Netflix", VOPA_TEXT("web", "Filme und Serien"), "movie", "https://www.netflix.com/"},
        {"▶", "Prime Video", VOPA_TEXT("web", "Filme, Serien und Channels"), "movie",
         "https://www.primevideo.com/"},
        {"✨", "Disney+", VOPA_TEXT("web", "Disney, Pixar, Marvel, Star Wars und mehr"), "movie",
         "https://www.disneyplus.com/"},
        {"📺", "ARD Mediathek", VOPA_TEXT("web", "Öffentlich-rechtliche Filme, Serien und Dokus"), "movie",
         "https://www.ardmediathek.de/"},
        {"📺", "ZDF", VOPA_TEXT("web", "Filme, Serien, Dokus und Live-TV"), "movie", "https://www.zdf.de/"},
        {"▶", "YouTube", VOPA_TEXT("web", "Videos, Musik, Livestreams und Creator"), "video",
         "https://www.youtube.com/"},
        {"🟣", "Twitch", VOPA_TEXT("web", "Livestreams und Gaming-Streams"), "video",
         "https://www.twitch.tv/"},
        {"🟠", "Crunchyroll", VOPA_TEXT("web", "Anime-Streaming"), "anime", "https://www.crunchyroll.com/"},
        {"🎬", "Netflix Anime", VOPA_TEXT("web", "Anime bei Netflix"), "anime",
         "https://www.netflix.com/browse/genre/7424"},
        {"🔎", "AniList", VOPA_TEXT("web", "Anime entdecken, Listen und Infos"), "anime",
         "https://anilist.co/"},
    }};
    return SERVICES;
}

// Exact comparison of kinds; an unknown kind gives an empty list.
std::vector<MediaService> media_services_of(std::string_view kind) {
    std::vector<MediaService> services;
    for (const MediaService& service : media_services())
        if (service.kind == kind) services.push_back(service);
    return services;
}

// The first group with this kind names it; with none, the translated default is used.
std::string media_kind_name(std::string_view kind) {
    for (const MediaGroup& group : MEDIA_GROUPS)
        if (group.kind == kind) return translated(group.name);
    return translated(texts::DEFAULT_MEDIA_NAME);
}

std::string media_origin(const WebItem& item) {
    std::string origin = text_or(item.source);
    if (origin.empty()) origin = link_host(normalize_http_url(text_or(item.url)));
    return origin.empty() ? translated(texts::DEFAULT_ORIGIN) : origin;
}

std::vector<WebItem> saved_pages(const std::vector<WebItem>& library) {
    std::vector<WebItem> pages;
    for (const WebItem& item : library) {
        // An element of the file that is no entry has no kind, and is no kept page either.
        if (!item.stored.is_object()) continue;
        const std::string kind = text_or(item.kind);
        // Only an empty kind or "web" counts, so games and media entries are left out.
        if (kind.empty() || kind == "web") pages.push_back(item);
    }
    return pages;
}

std::vector<WebItem> saved_media_sites(const std::vector<WebItem>& library) {
    std::vector<WebItem> sites;
    for (const WebItem& item : library)
        if (is_media_kind(text_or(item.kind))) sites.push_back(item);
    return sites;
}

// The id defaults to "game"; each run of other bytes becomes a single "_", so "user-a b/c" gives
// "web_user-a_b_c.png", and a multibyte character also becomes one "_".
std::filesystem::path online_cover_file(const std::filesystem::path& artwork_folder, const WebItem& item) {
    const std::string id = text_or(item.id, "game");
    std::string safe;
    bool in_run = false;
    for (const char c : id) {
        if (is_ascii_letter(c) || is_ascii_digit(c) || c == '_' || c == '-') {
            safe += c;
            in_run = false;
        } else if (!in_run) {
            safe += '_';
            in_run = true;
        }
    }
    return artwork_folder / ("web_" + safe + ".png");
}

// Any engaged id, even an empty one, is used; the address is hashed only when there is no id, and
// it is hashed as raw text.
std::string online_image_key(const WebItem& item, const platform::Crypto& crypto) {
    if (item.id) return "online:" + *item.id;
    return "online:" + platform::hex(crypto.sha1(text_or(item.url)));
}

namespace {

// A dotted IPv4 address: four numbers up to 255.
bool is_ipv4(std::string_view host) {
    int parts = 0;
    while (true) {
        const std::size_t dot = host.find('.');
        const std::string_view part = host.substr(0, dot);
        if (part.empty() || part.size() > 3 || !std::ranges::all_of(part, is_ascii_digit) ||
            std::stoi(std::string(part)) > 255)
            return false;
        ++parts;
        if (dot == std::string_view::npos) break;
        host.remove_prefix(dot + 1);
    }
    return parts == 4;
}

// A host name ending in a dot and at least two letters.
bool is_domain(std::string_view host) {
    // Every character must be a letter, digit, "." or "-"; then the trailing letters are counted,
    // and there must be at least two, preceded by a dot that is not the first character: "x.org"
    // passes and "org" fails.
    for (const char c : host)
        if (!is_ascii_letter(c) && !is_ascii_digit(c) && c != '.' && c != '-') return false;
    std::size_t letters = 0;
    while (letters < host.size() && is_ascii_letter(host[host.size() - 1 - letters]))
        ++letters;
    return letters >= 2 && letters < host.size() && host[host.size() - 1 - letters] == '.';
}

}  // namespace

bool looks_like_web_address(std::string_view text) {
    if (normalize_http_url(text).empty()) return false;
    const std::string lower = to_lower_ascii(text);
    std::string_view rest = lower;
    // With its scheme written out, every link the hub can open counts.
    for (const std::string_view scheme : {"http://", "https://"})
        if (rest.starts_with(scheme)) return true;
    const std::size_t slash = rest.find('/');
    std::string_view host = rest.substr(0, slash);
    // For a bracketed host, only the presence of a closing bracket is checked here.
    if (host.starts_with('[')) return host.find(']') != std::string_view::npos;  // an IPv6 literal
    // An empty port is refused here, although normalize_http_url accepts "host:".
    if (const std::size_t colon = host.find(':'); colon != std::string_view::npos) {
        const std::string_view port = host.substr(colon + 1);
        if (port.empty() || !std::ranges::all_of(port, is_ascii_digit)) return false;
        host = host.substr(0, colon);
    }
    return is_domain(host) || is_ipv4(host) || host == "localhost";
}

// No timer starts while a recognition is running.
bool LinkRecognition::starts_timer(std::string_view text) const {
    const std::string_view trimmed = trim(text);
    return !trimmed.empty() && !working_ && looks_like_web_address(trimmed);
}

// Validity is checked before busy, so invalid text reports Invalid even while work is running;
// Repeat applies only to automatic starts, so a manual start analyses the same address again.
LinkRecognition::Start LinkRecognition::begin(std::string_view text, bool automatic, std::string& url) {
    url = normalize_http_url(trim(text));
    if (url.empty()) return Start::Invalid;
    if (working_) return Start::Busy;
    if (automatic && url == last_analyzed_) return Start::Repeat;
    last_analyzed_ = url;
    working_ = true;
    return Start::Go;
}

// Clears the busy state, then reports whether the field now holds a valid address different from
// the one that was analysed.
bool LinkRecognition::finish(std::string_view text) {
    working_ = false;
    const std::string url = normalize_http_url(trim(text));
    return !url.empty() && url != last_analyzed_;
}

}  // namespace vopa::web
