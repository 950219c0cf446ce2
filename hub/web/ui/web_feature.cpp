// Puts the web library into the hub.
#include "hub/web/ui/web_feature.h"

#include <QEvent>
#include <QMessageBox>
#include <QObject>
#include <QPointer>

#include "hub/extensions/composition.h"
#include "hub/foundation/constants.h"
#include "hub/sessions/process_watch.h"
#include "hub/sessions/ui/sessions_module.h"
#include "hub/shell/game_hub.h"
#include "hub/shell/style.h"
#include "hub/web/kiosk_browser.h"
#include "hub/web/kiosk_player.h"
#include "hub/web/page_fetch.h"
#include "hub/web/portal_guard.h"
#include "hub/web/ui/save_prompt.h"
#include "hub/web/ui/web_module.h"
#include "hub/web/ui/web_pages.h"
#include "hub/web/web_library.h"
#include "hub/web/web_link.h"
#include "hub/web/web_settings.h"
#include "hub/web/web_texts.h"
#include "hub/web/web_visits.h"

namespace vopa::web {

namespace {

// The window side of the player and the visits, and the hub's focus returns.
class HubWebFeature final : public QObject, public WebFeature, public KioskWindow, public VisitWindow {
  public:
    // Members are built in declaration order, so library_ exists before player_ and visits_ take
    // it. pages_ is made in the body, after player_, because its recognizer factory copies
    // player_'s portal config.
    HubWebFeature(GameHub& hub, sessions::ProcessWatch& watch)
        : hub_(&hub),
          library_(hub.services().folder),
          player_(KioskConfig{.portal = PortalSite::from_origin(hub.services().hosts.crazygames),
                              .player_folder = hub.services().folder.path(WEBPLAYER_DIR),
                              .ad_hosts = default_ad_hosts(),
                              .find_browser =
                                  [&platform = hub.services().platform] {
                                      // The lookup is deferred: it reads the platform's
                                      // environment and registry each time the stored callable
                                      // runs, not at construction.
                                      return find_kiosk_browser(*platform.environment, *platform.registry);
                                  }},
                  *this, *hub.services().platform.launcher, watch.history(), hub.services().window,
                  sessions::system_clock()),
          visits_(*this, *hub.services().platform.shell, library_, watch.history(), hub.services().window,
                  sessions::system_clock(), [&crypto = *hub.services().platform.crypto] {
                      // Each call makes a new identifier by hex-encoding 16 random bytes from the
                      // platform's crypto service.
                      return platform::hex(crypto.random_bytes(16));
                  }) {
        // Loads the stored library before any page or visit reads it.
        library_.load();
        // The filter lets eventFilter see the hub's WindowActivate events, which tell visits_ that
        // the user has come back to the window.
        hub.installEventFilter(this);
        // A child of the window, so it goes with it; the feature ends it earlier when it closes first.
        pages_ = new WebPages(hub, library_, *this,
                              [portal = player_.config().portal,
                               &crypto = *hub.services().platform.crypto](std::stop_token stop) {
                                  // Each recognition gets its own Recognizer whose fetch carries
                                  // that worker's stop token, so stopping the worker also ends its
                                  // page download.
                                  return Recognizer(portal, crypto, [stop](const std::string& url) {
                                      return fetch_page(url, stop);
                                  });
                              });
    }
    // pages_ is also a QObject child of the hub. If the hub has already deleted it, the QPointer
    // is null and deleting null does nothing, so it is never freed twice.
    ~HubWebFeature() override { delete pages_.data(); }

    KioskPlayer& player() { return player_; }

    // WebFeature
    void launch_fullscreen_online_game(const WebItem& item) override {
        // The adblock and lock settings are read fresh on each launch.
        player_.launch_online_game(item, settings());
    }
    void launch_portal_launcher() override {
        player_.launch_portal(std::string(texts::PORTAL_NAME), player_.config().portal.root, settings());
    }
    void open_web_game(const std::string& name, const std::string& url, bool offer_save) override {
        const std::string normalized = normalize_http_url(url);
        // Only an address that normalizes and passes the portal guard goes to the kiosk player.
        // Anything else, including an address whose normalized form is empty, goes to visits_ with
        // the raw url.
        if (!normalized.empty() && is_allowed_portal_url(normalized, player_.config().portal)) {
            // An empty name falls back to the portal's display name.
            player_.launch_portal(name.empty() ? std::string(texts::PORTAL_NAME) : name, normalized,
                                  settings());
            return;
        }
        visits_.open_item(name, url, "web", offer_save);
    }
    void open_web_item(const std::string& name, const std::string& url, const std::string& kind,
                       bool offer_save) override {
        visits_.open_item(name, url, kind, offer_save);
    }
    std::vector<WebItem> online_games() const override { return library_.online_games(); }
    std::vector<WebItem> library_items() const override { return library_.items(); }

    WebPages* pages() override { return pages_; }

    // KioskWindow and VisitWindow
    void show_info(const std::string& text) override {
        // hub_ is a QPointer, so once the window is destroyed these window callbacks do nothing.
        if (hub_) QMessageBox::information(hub_, qstr(APP_NAME), qstr(text));
    }
    void show_error(const std::string& text) override {
        if (hub_) QMessageBox::critical(hub_, qstr(APP_NAME), qstr(text));
    }
    void set_status(const std::string& text) override {
        if (hub_) hub_->status_var().set(text);
    }
    void hide_window() override {
        if (hub_) hub_->hide();
    }
    void restore_window() override {
        if (!hub_) return;
        // Setting a window flag on a visible Qt widget hides it, so showNormal must follow. raise
        // and activateWindow then bring the window to the front.
        hub_->setWindowFlag(Qt::FramelessWindowHint, true);
        hub_->showNormal();
        hub_->raise();
        hub_->activateWindow();
    }
    void history_changed() override {
        // A visit may have added a session, so the history page is rebuilt.
        if (hub_) hub_->refresh_page(sessions::HISTORY_PAGE);
    }
    void show_save_prompt(const PendingVisit& visit, std::function<void(SaveAnswer)> answer) override {
        if (!hub_) return;
        // A kept page shows on the discover or media page at once.
        web::show_save_prompt(*hub_, visit, [this, answer = std::move(answer)](SaveAnswer choice) {
            answer(choice);
            if (pages_ && choice == SaveAnswer::Yes) pages_->refresh();
        });
    }
    void remember_for_later(const Json& entry) override {
        if (!hub_) return;
        // This is a read-modify-write inside update. A missing value, or one that is not an array,
        // becomes an empty array, so the entry is always appended to an array.
        hub_->settings().update([&entry](Json& map) {
            Json later = stored_value(map, WEB_MAYBE_LATER);
            if (!later.is_array()) later = Json::array();
            later.push_back(entry);
            write_setting(map, WEB_MAYBE_LATER, std::move(later));
        });
    }

    void close() { player_.close(); }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The filter returns false, so the hub still handles every event itself.
        if (watched == hub_ && event->type() == QEvent::WindowActivate) visits_.on_focus_return();
        return false;
    }

  private:
    KioskSettings settings() const {
        // Without a hub, both guards default to on.
        return {.adblock = hub_ ? hub_->settings().get(web::CRAZYGAMES_ADBLOCK) : true,
                .lock_external = hub_ ? hub_->settings().get(web::CRAZYGAMES_LOCK_EXTERNAL) : true};
    }

    QPointer<GameHub> hub_;
    QPointer<WebPages> pages_;
    WebLibrary library_;
    KioskPlayer player_;
    WebVisits visits_;
};

// Forwards to the hub's feature once the window is built; before that the operations do nothing.
class WebFeatureSlot final : public WebFeature {
  public:
    // Empty until the window is built, and reset again by the close step.
    std::unique_ptr<HubWebFeature> feature;

    void launch_fullscreen_online_game(const WebItem& item) override {
        if (feature) feature->launch_fullscreen_online_game(item);
    }
    void launch_portal_launcher() override {
        if (feature) feature->launch_portal_launcher();
    }
    void open_web_game(const std::string& name, const std::string& url, bool offer_save) override {
        if (feature) feature->open_web_game(name, url, offer_save);
    }
    void open_web_item(const std::string& name, const std::string& url, const std::string& kind,
                       bool offer_save) override {
        if (feature) feature->open_web_item(name, url, kind, offer_save);
    }
    std::vector<WebItem> online_games() const override {
        return feature ? feature->online_games() : std::vector<WebItem>();
    }
    std::vector<WebItem> library_items() const override {
        return feature ? feature->library_items() : std::vector<WebItem>();
    }
    WebPages* pages() override { return feature ? feature->pages() : nullptr; }

    // Makes the feature once the window exists (its first page may be built before the start ends).
    HubWebFeature* ensure(GameHub& hub, sessions::ProcessWatch& watch) {
        // The start step and both page builders can call this, in either order. The first call
        // after the window exists creates the feature, and every later call returns that same
        // feature.
        if (!feature && hub.window_built()) {
            feature = std::make_unique<HubWebFeature>(hub, watch);
            // The callable captures the slot, not the feature, so it returns an empty name once
            // the feature is reset.
            watch.set_kiosk_game_name([this] { return feature ? feature->player().session_name() : ""; });
        }
        return feature.get();
    }
};

}  // namespace

std::shared_ptr<WebFeature> install_web_feature(Composition& composition, sessions::ProcessWatch& watch) {
    auto slot = std::make_shared<WebFeatureSlot>();
    // The rest of the start sequence runs first, and only then is the feature ensured, so
    // window_built can already be true here.
    composition.start_sequence.wrap("web", [slot, &watch](const auto& next, GameHub& hub) {
        next(hub);
        slot->ensure(hub, watch);
    });
    composition.add_page_builder(web::DISCOVER_PAGE, [slot, &watch](GameHub& hub) {
        // A page is built only when the feature and its pages exist. Before the window is built,
        // nothing is added.
        if (HubWebFeature* feature = slot->ensure(hub, watch); feature && feature->pages())
            feature->pages()->build_discover_page(hub);
    });
    composition.add_page_builder(web::MEDIA_PAGE, [slot, &watch](GameHub& hub) {
        if (HubWebFeature* feature = slot->ensure(hub, watch); feature && feature->pages())
            feature->pages()->build_media_page(hub);
    });
    // The feature is closed and destroyed before next runs, so the hub still exists during
    // teardown.
    composition.close_sequence.wrap("web", [slot, &watch](const auto& next, GameHub& hub) {
        // A running kiosk browser ends with the hub; its session is not recorded.
        if (slot->feature) slot->feature->close();
        // The name callable is cleared before the feature it reads is destroyed.
        watch.set_kiosk_game_name({});
        slot->feature.reset();
        next(hub);
    });
    // Callers get the slot, so any call made before the window exists has no effect and the lists
    // come back empty.
    return slot;
}

}  // namespace vopa::web
