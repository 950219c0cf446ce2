// What the composition root offers the modules.
#include "hub/app/hub_parts.h"

#include <memory>

#include "hub/games/games_texts.h"
#include "hub/games/launcher_names.h"
#include "hub/minigames/ui/trophies_page.h"
#include "hub/phone/phone_links.h"
#include "hub/sessions/ui/sessions_texts.h"
#include "hub/web/ui/web_feature.h"
#include "hub/web/web_link.h"

namespace vopa {

namespace {

// The phone is told what the desktop tells: a failure with the error box's text.
phone::ActionResult game_result(const games::ActionOutcome& outcome, phone::Outcome done) {
    // An error text wins. An unchanged outcome means nothing was done: for a start it becomes
    // ALREADY_RUNNING, and otherwise NOT_RUNNING.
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

// What the phone may list and start. The web feature is looked up when the phone asks: its module
// installs after this is made.
phone::PhoneLinks phone_links_of(HubParts& parts, const ModuleLinks& modules) {
    // Every function below holds references to members of `parts` and to `modules`, which
    // therefore have to outlive these links.
    phone::PhoneLinks links;
    games::GameLibrary& library = parts.game_library;
    sessions::ProcessWatch& watch = parts.process_watch;
    links.games = [&library, &watch] {
        std::vector<phone::PhoneGame> list;
        list.reserve(library.games().size());
        const auto& tracked = library.tracked();
        for (std::size_t i = 0; i < library.games().size(); ++i) {
            const games::Game& game = library.games()[i];
            // The tracked list can be shorter than the games; a game past its end is reported as
            // not running.
            const bool running = i < tracked.size() && watch.is_running(tracked[i]);
            // What GameActions::play falls back on, in its order.
            const bool startable = !game.launch_target.empty() || !game.exe_path.empty() ||
                                   !library.launchers().path(game.launcher).empty();
            // The phone gets the launcher's label from the games texts, not the stored launcher
            // value.
            list.push_back({library.uid_of(i), game.title, games::texts::launcher_label(game.launcher),
                            running, startable});
        }
        return list;
    };
    games::GamePlayer& player = parts.game_player;
    // The phone's user is told on the phone; the PC's status line still says what happened.
    links.start_game = [&library, &player](const std::string& uid) {
        const games::Game* game = library.find(uid);
        // An unknown uid fails with an empty text.
        if (game == nullptr) return phone::ActionResult{phone::Outcome::FAILED, {}};
        return game_result(player.play(*game, games::Presentation::status_line), phone::Outcome::STARTED);
    };
    links.stop_game = [&library, &player](const std::string& uid) {
        const games::Game* game = library.find(uid);
        if (game == nullptr) return phone::ActionResult{phone::Outcome::FAILED, {}};
        return game_result(player.stop(*game, games::Presentation::status_line), phone::Outcome::STOPPED);
    };
    apps::AppLibrary& apps = parts.app_library;
    links.apps = [&apps] {
        std::vector<phone::PhoneApp> list;
        list.reserve(apps.apps().size());
        for (std::size_t i = 0; i < apps.apps().size(); ++i) {
            const apps::AppRecord& app = apps.apps()[i];
            // An app counts as startable when it has a launch target.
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
        // A copy of the stored entries, so the relabelling below changes only what the phone
        // receives.
        Json entries = watch.history().entries();
        for (Json& entry : entries) {
            // Entries that are not objects are sent on untouched, and only keys already present
            // are rewritten, so no fields are added.
            if (!entry.is_object()) continue;
            if (entry.contains("launcher"))
                entry["launcher"] = sessions::texts::source_label(json_text(entry, "launcher"));
            if (entry.contains("title"))
                entry["title"] =
                    sessions::texts::title_label(json_text(entry, "title"), json_text(entry, "kind"));
        }
        return entries;
    };
    links.online_games = [&modules] {
        std::vector<Json> games;
        // Looked up on each call; without the web module the phone gets an empty list.
        if (const web::WebFeature* web = modules.find<web::WebFeature>())
            for (const web::WebItem& game : web->online_games())
                games.push_back(web::web_item_to_json(game));
        return games;
    };
    links.web_library = [&modules] {
        const web::WebFeature* web = modules.find<web::WebFeature>();
        // An empty array when the web module is absent.
        return web != nullptr ? web::web_items_to_json(web->library_items()) : Json::array();
    };
    links.start_online_game = [&modules](const Json& item) {
        // Without the web module the request is dropped with no result.
        if (web::WebFeature* web = modules.find<web::WebFeature>())
            web->launch_fullscreen_online_game(web::web_item_from_json(item));
    };
    links.start_portal = [&modules] {
        if (web::WebFeature* web = modules.find<web::WebFeature>()) web->launch_portal_launcher();
    };
    links.normalize_url = [](std::string_view url) { return web::normalize_http_url(url); };
    return links;
}

// The trophies page offers the library's Steam games that have an app id, in list order.
minigames::SteamGames steam_games_of(games::GameLibrary& library) {
    return [&library] {
        std::vector<minigames::SteamGameChoice> choices;
        const auto& games = library.games();
        for (std::size_t i = 0; i < games.size(); ++i) {
            // Skips games of other launchers and games without an app id; each choice carries the
            // library's uid with the title and id.
            if (games[i].launcher != games::STEAM || games[i].app_id.empty()) continue;
            choices.push_back({games[i].title, games[i].app_id, library.uid_of(i)});
        }
        return choices;
    };
}

}  // namespace

void offer_hub_parts(HubParts& parts, ModuleLinks& links) {
    // Each part is offered under its own type. The phone links and the game list are built here
    // and handed over in shared ownership.
    links.provide(parts.process_watch);
    links.provide(parts.process_watch.history());
    links.provide(parts.game_library);
    links.provide(parts.app_library);
    links.provide(parts.game_player);
    // `links` is passed in while it is still being filled. phone_links_of keeps only a reference
    // and looks the web module up when the phone asks.
    links.provide(std::make_shared<phone::PhoneLinks>(phone_links_of(parts, links)));
    links.provide(std::make_shared<minigames::SteamGames>(steam_games_of(parts.game_library)));
}

}  // namespace vopa
