// Recognition of browser games and media sites from a link and its page.
#include "hub/web/recognition.h"

#include <algorithm>
#include <array>

#include "common/text.h"
#include "hub/foundation/time_format.h"
#include "hub/web/html_entities.h"
#include "hub/web/web_link.h"
#include "hub/web/web_text.h"
#include "hub/web/web_texts.h"

namespace vopa::web {

namespace {

// Searches `text` for each word in turn and stops at the first one found anywhere in it, so an
// empty word list gives false; callers pass lowercase words and lowercase the text first.
bool contains_any(std::string_view text, std::initializer_list<std::string_view> words) {
    for (const std::string_view word : words)
        if (text.find(word) != std::string_view::npos) return true;
    return false;
}

// Reads the keys in the order given and returns the first non-empty value, so the earlier key wins
// whenever both are set; "" when every key is empty or missing.
std::string first_of(const PageMetadata& metadata, std::initializer_list<const char*> keys) {
    for (const char* key : keys)
        if (std::string value = metadata.get(key); !value.empty()) return value;
    return "";
}

// og:image wins over twitter:image; the value is entity-decoded and then resolved against the
// fetched page's final_url rather than the pasted link, and no image tag gives "".
std::string cover_of(const PageMetadata& metadata, const std::string& final_url) {
    const std::string cover = first_of(metadata, {"og:image", "twitter:image"});
    if (cover.empty()) return "";
    return resolve_link(final_url, decode_html_references(cover, true));
}

// Trailing slashes go first, so "/games/space-waves/" gives "space-waves"; a path of "/" or ""
// gives "", and a path without any slash is returned whole.
std::string last_path_segment(std::string_view path) {
    while (path.ends_with('/'))
        path.remove_suffix(1);
    const std::size_t slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

// Everything before the first dot ("play.example.org" gives "play"); a host without a dot is
// returned whole.
std::string first_host_label(std::string_view host) {
    return std::string(host.substr(0, host.find('.')));
}

}  // namespace

// Exactly four kinds; "media" is the generic one, which detect_media_site refines from page
// keywords.
bool is_media_kind(std::string_view kind) {
    return kind == "movie" || kind == "video" || kind == "anime" || kind == "media";
}

Recognizer::Recognizer(PortalSite portal, const platform::Crypto& crypto, PageFetcher fetch)
    : portal_(std::move(portal)), crypto_(crypto), fetch_(std::move(fetch)) {}

// The first 16 hex characters of the SHA-1 of `text`, so the same text always gives the same id
// and a game added twice keeps one id.
std::string Recognizer::id_digest(const std::string& text) const {
    return platform::hex(crypto_.sha1(text)).substr(0, 16);
}

// NONE maps to "", which the callers read as no load failure; OTHER, and any value the switch does
// not list, falls through to PAGE_NOT_LOADED.
std::string page_failure_text(const FetchedPage& page) {
    switch (page.failure) {
        case PageFailure::NONE:
            return "";
        case PageFailure::STATUS:
            return texts::page_status_failure(page.status);
        case PageFailure::CANNOT_CONNECT:
            return translated(texts::PAGE_UNREACHABLE);
        case PageFailure::TIMED_OUT:
            return translated(texts::PAGE_TIMED_OUT);
        case PageFailure::OTHER:
            break;
    }
    return translated(texts::PAGE_NOT_LOADED);
}

std::optional<WebItem> Recognizer::detect_online_game(const std::string& raw_url,
                                                      std::string* failure) const {
    // Cleared first so text left over from an earlier call never survives a success or a link that
    // is not http(s).
    if (failure != nullptr) failure->clear();
    const std::string url = normalize_http_url(raw_url);
    // A link that is not http(s) ends here before any fetch, with `failure` left empty.
    if (url.empty()) return std::nullopt;
    const std::string host = link_host(url);
    const std::string path = link_path(url);

    // The portal rule looks only at host and path, so a definite portal link counts as a game even
    // when the fetch below fails.
    const std::optional<PortalMatch> portal = match_portal(host, path, portal_);
    bool definite = portal && portal->definite;
    const std::string slug = portal ? portal->slug : std::string();

    // The page is fetched even for definite links, because the title, description and cover come
    // from it; this call blocks.
    const FetchedPage page = fetch_(url);
    const PageMetadata& metadata = page.metadata;
    const std::string og_title = metadata.get("og:title");
    const std::string twitter_title = metadata.get("twitter:title");
    const std::string site_name = metadata.get("og:site_name");
    const std::string description_raw = first_of(metadata, {"og:description", "description"});

    // The portal brand wins; otherwise og:site_name cut to 40 characters, and the bare host when
    // the page names no site.
    std::string source = portal ? portal->brand : (site_name.empty() ? host : cut_chars(site_name, 40));

    // Links the portal rule did not settle need both a player on the page and one of the phrases;
    // for example a page with a player whose og:title "Space Waves - Play Game" lowercases to
    // contain "play game" counts, as does one whose path holds "/games/".
    if (!definite) {
        const std::string signal = lower_text(og_title + " " + twitter_title + " " + metadata.title + " " +
                                              description_raw + " " + path);
        definite = metadata.has_player && contains_any(signal, {" online game", " browser game", "play game",
                                                                "html5 game", "/game/", "/games/"});
        if (!definite) {
            // Only this path reports a failure; a page that loaded but is no game gets "" from
            // page_failure_text, so the caller can tell the two apart.
            if (failure != nullptr) *failure = page_failure_text(page);
            return std::nullopt;
        }
    }

    // og:title, then twitter:title, then the HTML title.
    const std::string title =
        !og_title.empty() ? og_title : (!twitter_title.empty() ? twitter_title : metadata.title);
    std::string name = clean_game_title(title, source);
    // When the page gives no usable title, the name comes from the portal slug, else the last path
    // segment, else the first host label; the guarded flag is set only when the matched brand
    // equals the guarded portal's brand constant.
    if (name.empty()) {
        std::string basis = slug;
        if (basis.empty()) basis = last_path_segment(path);
        if (basis.empty()) basis = first_host_label(host);
        name = name_from_slug(basis, portal && portal->brand == CRAZY_GAMES_BRAND);
    }

    // Entities are decoded and whitespace collapsed before the 220-character cut, so the limit
    // counts visible characters.
    std::string description = cut_chars(collapse_white_space(decode_html_references(description_raw)), 220);
    if (description.empty()) description = texts::default_game_description(source);

    // Lowercased source, "|" and the slug when there is one, else the final URL; one portal slug
    // reached through different addresses therefore gives one id, "user-" followed by 16 hex
    // characters.
    const std::string id =
        "user-" + id_digest(lower_text(source) + "|" + (slug.empty() ? page.final_url : slug));
    // Listed in the order the file has always held a detected game's fields.
    Json item = Json::object();
    item["id"] = id;
    item["name"] = name;
    item["url"] = page.final_url;
    item["play_url"] = page.final_url;
    item["description"] = description;
    item["source"] = source.empty() ? translated(texts::DEFAULT_SOURCE) : source;
    item["cover_url"] = cover_of(metadata, page.final_url);
    item["kind"] = "online_game";
    item["saved_at"] = now_iso();
    item["user_added"] = true;
    // The item is built as JSON and converted by web_item_from_json, so the keys above are the
    // names that conversion reads.
    return web_item_from_json(item);
}

std::optional<WebItem> Recognizer::detect_media_site(const std::string& raw_url, const std::string& kind_hint,
                                                     const std::string& name_hint) const {
    // There is no failure output here: a page that does not load still yields an item, built from
    // the host and the hints.
    const std::string url = normalize_http_url(raw_url);
    if (url.empty()) return std::nullopt;
    const std::string host = link_host(url);

    const FetchedPage page = fetch_(url);
    const PageMetadata& metadata = page.metadata;
    // Trimmed both before and after decoding, because entities can decode to blanks at either end.
    const auto decoded = [](const std::string& text) {
        return std::string(trim(decode_html_references(std::string(trim(text)))));
    };
    const std::string site_name = decoded(metadata.get("og:site_name"));
    std::string raw_title = decoded(first_of(metadata, {"og:title", "twitter:title"}));
    if (raw_title.empty()) raw_title = decoded(metadata.title);
    const std::string description_raw = decoded(first_of(metadata, {"og:description", "description"}));

    // A non-empty name_hint wins over the page's titles, which win over the site name.
    std::string title = !name_hint.empty() ? name_hint : (!raw_title.empty() ? raw_title : site_name);
    title = collapse_white_space(title);
    if (title.empty()) {
        std::string bare = host;
        if (bare.starts_with("www.")) bare.erase(0, 4);
        std::string label = first_host_label(bare);
        std::ranges::replace(label, '-', ' ');
        title = collapse_white_space(title_case_words(label));
        if (title.empty()) title = translated(texts::DEFAULT_MEDIA_TITLE);
    }
    // A " - SiteName" ending is cut, case-insensitively and from hinted titles as well: "Trailer -
    // MyTube" with site name "MyTube" becomes "Trailer".
    if (!site_name.empty()) {
        const std::string ending = " - " + site_name;
        if (iends_with(title, ending))
            title = std::string(trim(std::string_view(title).substr(0, title.size() - ending.size())));
    }
    title = cut_chars(title, 100);

    // A hint that is not a known kind becomes "media"; only "media" is refined by keywords, so any
    // other valid hint is kept as given.
    std::string kind = to_lower_ascii(trim(kind_hint));
    if (!is_media_kind(kind)) kind = "media";
    if (kind == "media") {
        const std::string signal = lower_text(host + " " + title + " " + description_raw + " " + site_name);
        // The order of the tests decides overlaps: "anime streaming" is tested for anime first and
        // so never reaches the movie words.
        if (contains_any(signal, {"anime", "crunchyroll", "anilist", "hidive"})) {
            kind = "anime";
        } else if (contains_any(signal,
                                {"youtube", "twitch", "vimeo", "dailymotion", "livestream", "video"})) {
            kind = "video";
        } else if (contains_any(
                       signal, {"netflix", "prime video", "disney", "film", "movie", "serie", "streaming"})) {
            kind = "movie";
        }
    }

    std::string description = cut_chars(collapse_white_space(description_raw), 220);
    if (description.empty()) description = translated(texts::DEFAULT_MEDIA_DESCRIPTION);

    std::string source = site_name;
    if (source.empty()) source = host.starts_with("www.") ? host.substr(4) : host;
    source = cut_chars(source, 60);

    // Listed in the order the file has always held a media site's fields.
    Json item = Json::object();
    // Only the lowercased final URL feeds the id, so the same page saved with different hints
    // keeps one id; the "media-" prefix keeps these ids apart from the "user-" ids of games.
    item["id"] = "media-" + id_digest(lower_text(page.final_url));
    item["name"] = title;
    item["url"] = page.final_url;
    item["kind"] = kind;
    item["source"] = source;
    item["description"] = description;
    item["cover_url"] = cover_of(metadata, page.final_url);
    item["saved_at"] = now_iso();
    item["user_added"] = true;
    return web_item_from_json(item);
}

}  // namespace vopa::web
