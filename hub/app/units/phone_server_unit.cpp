// Module 310: the phone companion web server for the local network, its page and sidebar entry.
#include "hub/app/hub_parts.h"
#include "hub/app/units/units.h"
#include "hub/games/games_texts.h"
#include "hub/games/ui/games_page.h"
#include "hub/phone/ui/phone_feature.h"
#include "hub/sessions/ui/sessions_texts.h"
#include "hub/web/ui/web_feature.h"
#include "hub/web/web_link.h"

namespace vopa::units {

namespace {

// The phone is told what the desktop tells: a failure with the error box's text.
phone::ActionResult game_result(const games::ActionOutcome& outcome, phone::Outcome done) {
    if (!outcome.error.empty()) return {phone::Outcome::FAILED, outcome.error};
    if (outcome.unchanged)
        return {
            done == phone::Outcome::STARTED ? phone::Outcome::ALREADY_RUNNING : phone::Outcome::NOT_RUNNING,
            {}};
    return {done, {}};
}

phone::ActionResult app_result(const apps::AppOutcome& outcome, phone::Outcome done) {
    if (!outcome.error.empty()) return {phone::Outcome::FAILED, outcome.error};
    return {done, {}};
}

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
            // What GameActions::play falls back on, in its order.
            const bool startable = !game.launch_target.empty() || !game.exe_path.empty() ||
                                   !library.launchers().path(game.launcher).empty();
            list.push_back({library.uid_of(i), game.title, games::texts::launcher_label(game.launcher),
                            running, startable});
        }
        return list;
    };
    if (page) {
        links.start_game = [&library, page](const std::string& uid) {
            const games::Game* game = library.find(uid);
            if (game == nullptr) return phone::ActionResult{phone::Outcome::FAILED, {}};
            return game_result(page->play_game(*game, false), phone::Outcome::STARTED);
        };
        links.stop_game = [&library, page](const std::string& uid) {
            const games::Game* game = library.find(uid);
            if (game == nullptr) return phone::ActionResult{phone::Outcome::FAILED, {}};
            return game_result(page->stop_game(*game, false), phone::Outcome::STOPPED);
        };
    }
    apps::AppLibrary& apps = parts.app_library;
    links.apps = [&apps] {
        std::vector<phone::PhoneApp> list;
        list.reserve(apps.apps().size());
        for (std::size_t i = 0; i < apps.apps().size(); ++i) {
            const apps::AppRecord& app = apps.apps()[i];
            list.push_back({apps.uid_of(i), app.name, app.source, apps.is_running(i), !app.target().empty()});
        }
        return list;
    };
    links.start_app = [&apps](const std::string& uid) {
        return app_result(apps.launch(uid), phone::Outcome::STARTED);
    };
    links.stop_app = [&apps](const std::string& uid) {
        return app_result(apps.stop(uid), phone::Outcome::STOPPED);
    };
    // The entries' stored names (the source "Manuell", a mini-game's German name) as the history page
    // shows them.
    links.history = [&watch] {
        Json entries = watch.history().entries();
        for (Json& entry : entries) {
            if (!entry.is_object()) continue;
            if (entry.contains("launcher"))
                entry["launcher"] = sessions::texts::source_label(json_text(entry, "launcher"));
            if (entry.contains("title"))
                entry["title"] =
                    sessions::texts::title_label(json_text(entry, "title"), json_text(entry, "kind"));
        }
        return entries;
    };
    if (const std::shared_ptr<web::WebFeature> web = parts.web) {
        links.online_games = [web] {
            std::vector<Json> games;
            for (const web::WebItem& game : web->online_games())
                games.push_back(web::web_item_to_json(game));
            return games;
        };
        links.web_library = [web] { return web::web_items_to_json(web->library_items()); };
        links.start_online_game = [web](const Json& item) {
            web->launch_fullscreen_online_game(web::web_item_from_json(item));
        };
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
