// Module 310: the phone companion web server for the local network, its page and sidebar entry.
#include "hub/app/hub_parts.h"
#include "hub/app/units/units.h"
#include "hub/games/ui/games_page.h"
#include "hub/phone/ui/phone_feature.h"
#include "hub/web/ui/web_feature.h"
#include "hub/web/web_link.h"

namespace vopa::units {

namespace {

phone::PhoneLinks links_of(HubParts& parts) {
    phone::PhoneLinks links;
    games::GameLibrary& library = parts.game_library;
    sessions::ProcessWatch& watch = parts.process_watch;
    const std::shared_ptr<games::GamesPage> page = parts.games_page;
    links.games = [&library, &watch] {
        std::vector<phone::PhoneGame> list;
        list.reserve(library.games().size());
        const auto& tracked = library.tracked();
        for (std::size_t i = 0; i < library.games().size(); ++i) {
            const games::Game& game = library.games()[i];
            const bool running = i < tracked.size() && watch.is_running(tracked[i]);
            list.push_back({library.uid_of(i), game.title, game.launcher, running});
        }
        return list;
    };
    if (page) {
        links.start_game = [&library, page](const std::string& uid) {
            if (const games::Game* game = library.find(uid)) page->play_game(*game);
        };
        links.stop_game = [&library, page](const std::string& uid) {
            if (const games::Game* game = library.find(uid)) page->stop_game(*game);
        };
    }
    apps::AppLibrary& apps = parts.app_library;
    links.apps = [&apps] {
        std::vector<phone::PhoneApp> list;
        list.reserve(apps.apps().size());
        for (std::size_t i = 0; i < apps.apps().size(); ++i) {
            const apps::AppRecord& app = apps.apps()[i];
            list.push_back({apps.uid_of(i), app.name, app.source, apps.is_running(i)});
        }
        return list;
    };
    links.start_app = [&apps](const std::string& uid) { apps.launch(uid); };
    links.stop_app = [&apps](const std::string& uid) { apps.stop(uid); };
    links.history = [&watch] { return watch.history().entries(); };
    if (const std::shared_ptr<web::WebFeature> web = parts.web) {
        links.online_games = [web] { return web->online_games(); };
        links.web_library = [web] { return web->library_items(); };
        links.start_online_game = [web](const Json& item) { web->launch_fullscreen_online_game(item); };
        links.start_portal = [web] { web->launch_portal_launcher(); };
    }
    links.normalize_url = [](std::string_view url) { return web::normalize_http_url(url); };
    return links;
}

}  // namespace

void apply_phone_server(Composition& hub) {
    hub.defaults.add("mobile_web_enabled", false);
    hub.defaults.add("mobile_web_port", 8767);
    hub.defaults.add("mobile_web_lan_only", true);
    if (hub.parts != nullptr) hub.parts->phone = phone::install_phone_feature(hub, links_of(*hub.parts));
}

}  // namespace vopa::units
