// What the discover and media pages show, apart from their widgets: the portal and streaming-service
// tables, the category hints of the media form, which library entries each page lists, the cover file
// and picture key of an online game, and when a typed link is recognised on its own.
#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "common/json.h"
#include "hub/platform/crypto.h"
#include "hub/web/portal_rules.h"

namespace vopa::web {

// A browser-game portal on the discover page.
struct PortalCard {
    std::string name;
    std::string description;
    std::string url;
};
// The four portals in display order; the CrazyGames card opens `portal`'s start page (the guarded
// launcher).
std::vector<PortalCard> portal_cards(const PortalSite& portal);

// A built-in streaming service of the media page.
struct MediaService {
    std::string_view group;
    std::string_view icon;
    std::string_view name;
    std::string_view description;
    std::string_view kind;
    std::string_view url;
};
// The ten services in display order, grouped as MEDIA_GROUPS lists them.
const std::array<MediaService, 10>& media_services();
inline constexpr std::array<std::string_view, 3> MEDIA_GROUPS = {"Filme & Serien", "Videos & Streams", "Anime"};
// The services of one group, in display order.
std::vector<MediaService> media_services_of(std::string_view group);

// The media form's categories (German in every language) and the kind hint each gives.
inline constexpr std::string_view AUTOMATIC_CATEGORY = "Automatisch";
inline constexpr std::array<std::string_view, 5> MEDIA_CATEGORIES = {"Automatisch", "Filme & Serien",
                                                                     "Videos & Streams", "Anime", "Sonstiges"};
std::string media_kind_hint(std::string_view category);

// Display name of a media kind: "Filme & Serien", "Videos & Streams", "Anime", else "Medienseite".
std::string media_kind_name(std::string_view kind);
// Where a media site comes from: its `source`, else the host of its `url`, else "Webseite".
std::string media_origin(const Json& item);

// The entries the discover page lists as kept pages: kind "web" (an entry without kind counts as one).
std::vector<Json> saved_pages(const Json& library);
// The entries the media page lists: kinds "movie", "video", "anime" and "media".
std::vector<Json> saved_media_sites(const Json& library);

// A text field of an entry, or `fallback` when missing or empty.
std::string field_or(const Json& item, const char* key, std::string_view fallback = {});
// An entry's "kind" ("online_game", a media kind, a kept page's kind); empty when it has none.
std::string kind_of(const Json& item);
bool user_added(const Json& item);

// The cached cover of an online game, "web_<id>.png" in the artwork folder: the id with every run of
// characters other than ASCII letters, digits, "_" and "-" replaced by one "_" ("game" without id).
std::filesystem::path online_cover_file(const std::filesystem::path& artwork_folder, const Json& item);
// Key of the shown picture: "online:" and the id, or the SHA-1 hex digest of the url without an id.
std::string online_image_key(const Json& item, const platform::Crypto& crypto);
// The User-Agent of cover downloads.
inline constexpr std::string_view COVER_USER_AGENT =
    "Mozilla/5.0 (Windows NT 10.0; Win64; x64) AppleWebKit/537.36";

// Whether typed text looks like a web address and is recognised after a pause: an optional
// "http://" or "https://", letters, digits, dots and hyphens with a dot and at least two letters at the
// end, then optionally "/" and anything. Addresses with a port, or a query without a path, are not.
bool looks_like_web_address(std::string_view text);

// The discover page's link field: one recognition at a time, a link analysed automatically only once
// in a row, and the field checked again when a run ends.
class LinkRecognition {
  public:
    static constexpr int PAUSE_MS = 850;    // after the last change, before an automatic run
    static constexpr int RECHECK_MS = 350;  // after a run, for a link typed while it ran

    enum class Start {
        Go,       // recognise `url`
        Invalid,  // no http(s) link (a manual request warns)
        Busy,     // a run is in progress
        Repeat,   // automatic, and this link was the last one analysed
    };

    // Whether a change of the field to `text` starts the pause timer (a pending one is always cancelled).
    bool starts_timer(std::string_view text) const;
    // A request to recognise the field's text; on Go the run has begun.
    Start begin(std::string_view text, bool automatic, std::string& url);
    // The run ended; whether the field, now holding `text`, has another link to recognise after RECHECK_MS.
    bool finish(std::string_view text);
    bool working() const { return working_; }

  private:
    bool working_ = false;
    std::string last_analyzed_;
};

}  // namespace vopa::web
