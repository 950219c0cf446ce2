// What the discover and media pages show, apart from their widgets: the portal and streaming-service
// tables, the category hints of the media form, which library entries each page lists, the cover file
// and picture key of an online game, and when a typed link is recognised on its own.
#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "common/ui_text.h"
#include "hub/platform/crypto.h"
#include "hub/web/portal_rules.h"
#include "hub/web/web_item.h"

namespace vopa::web {

// A browser-game portal on the discover page.
struct PortalCard {
    std::string name;
    UiText description;
    std::string url;
};
// The four portals in display order; the CrazyGames card opens `portal`'s start page (the guarded
// launcher).
std::vector<PortalCard> portal_cards(const PortalSite& portal);

// A built-in streaming service of the media page.
struct MediaService {
    std::string_view icon;
    std::string_view name;
    UiText description;
    std::string_view kind;  // "movie", "video" or "anime": also the group it is shown in
    std::string_view url;
};
// The ten services in display order, grouped as MEDIA_GROUPS lists them.
const std::array<MediaService, 10>& media_services();
// The media page's groups of services: the services' kind and the group's heading.
struct MediaGroup {
    std::string_view kind;
    UiText name;
};
inline constexpr std::array<MediaGroup, 3> MEDIA_GROUPS = {{
    {"movie", VOPA_TEXT("web", "Filme & Serien")},
    {"video", VOPA_TEXT("web", "Videos & Streams")},
    {"anime", VOPA_TEXT("web", "Anime")},
}};
// The services of one kind, in display order.
std::vector<MediaService> media_services_of(std::string_view kind);

// The media form's categories, each with the kind hint it gives the recognition ("media": decided by
// the page). The first is the form's default.
struct MediaCategory {
    std::string_view kind_hint;
    UiText name;
};
inline constexpr std::array<MediaCategory, 5> MEDIA_CATEGORIES = {{
    {"media", VOPA_TEXT("web", "Automatisch")},
    {"movie", VOPA_TEXT("web", "Filme & Serien")},
    {"video", VOPA_TEXT("web", "Videos & Streams")},
    {"anime", VOPA_TEXT("web", "Anime")},
    {"media", VOPA_TEXT("web", "Sonstiges")},
}};

// Display name of a media kind in the interface language: the group's heading, else "Medienseite".
std::string media_kind_name(std::string_view kind);
// Where a media site comes from: its `source`, else the host of its `url`, else "Webseite" (in the
// interface language).
std::string media_origin(const WebItem& item);

// The entries the discover page lists as kept pages: kind "web" (an entry without kind counts as one).
std::vector<WebItem> saved_pages(const std::vector<WebItem>& library);
// The entries the media page lists: kinds "movie", "video", "anime" and "media".
std::vector<WebItem> saved_media_sites(const std::vector<WebItem>& library);

// The cached cover of an online game, "web_<id>.png" in the artwork folder: the id with every run of
// characters other than ASCII letters, digits, "_" and "-" replaced by one "_" ("game" without id).
std::filesystem::path online_cover_file(const std::filesystem::path& artwork_folder, const WebItem& item);
// Key of the shown picture: "online:" and the id, or the SHA-1 hex digest of the url without an id.
std::string online_image_key(const WebItem& item, const platform::Crypto& crypto);
// The User-Agent of cover downloads.
inline constexpr std::string_view COVER_USER_AGENT =
    "Mozilla/5.0 (Windows NT 10.0; Win64; x64) AppleWebKit/537.36";

// Whether typed text looks like a web address and is recognised after a pause: any http or https link
// written with its scheme; without one, a host (letters, digits, dots and hyphens ending in a dot and
// at least two letters, a dotted IPv4 address, "localhost" or a bracketed IPv6 address) with an
// optional port, then optionally "/" and anything. A query without a path is not.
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
