// Puts the web library into the hub: the library store, the full-screen player (generic and guarded),
// pages in the default browser with their save prompt, the kiosk session's name for the current game,
// and the close step that ends a running kiosk browser.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "hub/web/web_item.h"

namespace vopa {
struct Composition;
class GameHub;
}  // namespace vopa

namespace vopa::sessions {
class ProcessWatch;
}

namespace vopa::web {

class WebFeature;
class WebPages;

// Returns the feature, which lives as long as the composition's hooks. It builds the "discover" and
// "media" pages.
std::shared_ptr<WebFeature> install_web_feature(Composition& composition, sessions::ProcessWatch& watch);

// The feature's operations for the pages and the phone companion (window thread).
class WebFeature {
  public:
    virtual ~WebFeature() = default;
    virtual void launch_fullscreen_online_game(const WebItem& item) = 0;
    virtual void launch_portal_launcher() = 0;
    virtual void open_web_game(const std::string& name, const std::string& url, bool offer_save = true) = 0;
    virtual void open_web_item(const std::string& name, const std::string& url,
                               const std::string& kind = "web", bool offer_save = true) = 0;
    // The library's online games (each address once) and all its entries; empty before the window.
    virtual std::vector<WebItem> online_games() const = 0;
    virtual std::vector<WebItem> library_items() const = 0;
    // The discover and media pages of the window, once it is built; null before and after.
    virtual WebPages* pages() = 0;
};

}  // namespace vopa::web
