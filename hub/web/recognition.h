// Recognition of pasted links: whether a link is a browser game (and what it is called), and the
// record of a streaming or media site. Blocking (one page fetch); runs on worker threads.
#pragma once

#include <optional>
#include <string>

#include "hub/platform/crypto.h"
#include "hub/web/page_fetch.h"
#include "hub/web/portal_rules.h"
#include "hub/web/web_item.h"

namespace vopa::web {

// The media kinds and their display names.
bool is_media_kind(std::string_view kind);

// What went wrong loading a page, in the interface language ("Seite nicht geladen: HTTP 404"); "" for a
// page that was read.
std::string page_failure_text(const FetchedPage& page);

class Recognizer {
  public:
    Recognizer(PortalSite portal, const platform::Crypto& crypto, PageFetcher fetch);

    // A web item of kind "online_game", or nothing when the link is no http(s) link or no game. When
    // the page could not be loaded and the link alone does not make it a game, `failure` (if given)
    // receives what went wrong in the interface language; otherwise it is left empty.
    std::optional<WebItem> detect_online_game(const std::string& url, std::string* failure = nullptr) const;
    // A web item of a media kind; nothing only when the link is no http(s) link.
    std::optional<WebItem> detect_media_site(const std::string& url, const std::string& kind_hint = "media",
                                             const std::string& name_hint = "") const;

    const PortalSite& portal() const { return portal_; }

  private:
    std::string id_digest(const std::string& text) const;

    PortalSite portal_;
    const platform::Crypto& crypto_;
    PageFetcher fetch_;
};

}  // namespace vopa::web
