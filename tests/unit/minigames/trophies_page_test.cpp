/*
 * Tests the trophies page inside a started hub. The page shows local trophies built from the
 * clicker and trophy stores, and loads Steam achievements from a fake HTTP server. It reports
 * problems through fake dialogs and writes the trophy cache file. Each test calls install first,
 * so the page builder is registered, then build, which writes the settings, starts the hub and
 * shows the page. Loading runs in the background, so tests poll the status line or the dialogs
 * with wait_until.
 */
#include "hub/minigames/ui/trophies_page.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include "hub/foundation/constants.h"
#include "hub/foundation/json_store.h"
#include "hub/minigames/ui/minigames_module.h"
#include "tests/support/fake_http_server.h"
#include "tests/support/hub_fixture.h"
#include "tests/support/qt_helpers.h"

namespace vopa::minigames {
namespace {

// A 40-character id used as the game choice's third field, and as the key of that game's entry in
// the trophy cache file.
const std::string UID = std::string(40, 'a');
// The '/' in the key means the request must carry it as %2F, as target() expects.
const std::string KEY = "K3Y/SECRET";

struct TrophiesFixture : test::HubFixture {
    TrophiesFixture() {
        folder->ensure_exists();
        // The Steam API host is pointed at the fake server, so the page's requests reach it.
        hosts.steam_api = server.origin();
        fake_dialogs();
        // Stand-in for the page the shell builds: an empty column to fill.
        new QVBoxLayout(&area);
    }
    // The default settings supply both a key and an id. setup_complete is always forced to true
    // before the hub starts.
    void build(Json settings = Json{{"steam_api_key", KEY}, {"steam_id64", "76561198000000000"}}) {
        settings["setup_complete"] = true;
        write_settings(settings);
        GameHub& hub = make_hub();
        ASSERT_TRUE(hub.start());
        hub.show_page(minigames::TROPHIES_PAGE);
    }
    QLabel* label(const char* name) const { return hub->page()->findChild<QLabel*>(name); }
    // The exact path and query the fake server answers. A load whose URL differs in any parameter
    // gets no prepared answer.
    std::string target() const {
        return "/ISteamUserStats/GetPlayerAchievements/v0001/?appid=620&key=K3Y%2FSECRET&steamid=76561198000000000"
               "&l=german";
    }

    // The page reads this list through its callback, so a test can change it before build, as the
    // English test does when it clears it.
    std::vector<SteamGameChoice> games{{"Portal 2", "620", UID}};
    // What the boxes said, "warning: <text>" or "error: <text>" each; every one plain text.
    std::vector<std::string> said() const {
        std::vector<std::string> lines;
        for (const test::FakeDialogs::Shown& box : fake->shown) {
            // Every dialog must show its text as plain text.
            EXPECT_TRUE(box.plain_text) << box.text;
            lines.push_back((box.kind == test::DialogKind::WARNING ? "warning: " : "error: ") + box.text);
        }
        return lines;
    }
    // The lambda captures this, so the page sees games as they are when it asks, not as they were
    // at construction.
    TrophiesPage page{[this] { return games; }};
    test::FakeHttpServer server;
    QWidget area;
};

void install(TrophiesFixture& f) {
    // The builder runs each time the hub shows the page, and fills the fixture's page for that
    // hub.
    f.composition.add_page_builder(minigames::TROPHIES_PAGE, [&f](GameHub& hub) { f.page.build(hub); });
}

TEST(TrophiesPage, ShowsTheLocalTrophiesWithStateAndCappedProgress) {
    TrophiesFixture f;
    install(f);
    // With 12 manual clicks and 150 in total, the click trophies below show their progress.
    // click_50 counts as unlocked because its id appears in the store's local entry. The
    // aim_perfect entry gets its own row.
    write_store(f.folder->path(CLICKER_FILE), Json{{"manual", 12}, {"total", 150}});
    write_store(f.folder->path(TROPHY_FILE),
                Json{{"__vopa_local__", {{"click_50", {{"id", "click_50"}}}}},
                     {"_local", {{"aim_perfect", {{"title", "Aim Perfektion"}, {"score", 100}, {"points", 4321},
                                                  {"weapon", "SMG"}, {"accuracy", 100.0}}}}}});
    f.build();
    const auto state_of = [&](const char* id) {
        return f.hub->page()->findChild<QWidget*>(id)->findChild<QLabel*>("trophy_state")->text();
    };
    EXPECT_EQ(state_of("trophy_click_20"), "12 / 20");
    EXPECT_EQ(state_of("trophy_click_50"), "Freigeschaltet");
    // Progress is capped at the threshold, so 150 shows as "100 / 100" on a locked row.
    EXPECT_EQ(state_of("trophy_click_100"), "100 / 100") << "a locked trophy past its threshold shows it twice";
    // German number formatting groups thousands with dots.
    EXPECT_EQ(state_of("trophy_click_1000000"), "150 / 1.000.000");
    EXPECT_EQ(f.hub->page()->findChild<QWidget*>("trophy_click_20")->findChild<QLabel*>("trophy_icon")->text(), "🔒");
    EXPECT_EQ(f.hub->page()->findChild<QWidget*>("trophy_click_50")->findChild<QLabel*>("trophy_icon")->text(), "🥉");
    EXPECT_NE(f.hub->page()->findChild<QWidget*>("trophy_aim_perfect"), nullptr);
    // The key hint is absent because both the key and the SteamID64 are set.
    EXPECT_EQ(f.label("trophies_key_hint"), nullptr);
}

TEST(TrophiesPage, EnglishUsesCommasAndItsTexts) {
    TrophiesFixture f;
    install(f);
    // With no games detected, the page states this in the active language.
    f.games.clear();
    f.build(Json{{"language", "en"}});
    EXPECT_EQ(f.hub->page()->findChild<QWidget*>("trophy_click_1000000")->findChild<QLabel*>("trophy_state")->text(),
              "0 / 1,000,000");
    EXPECT_EQ(f.label("trophies_no_games")->text(), "No Steam games detected.");
    EXPECT_EQ(f.label("trophies_key_hint")->text(),
              "Add a Steam Web API key and SteamID64 in Settings to load Steam achievements.");
}

TEST(TrophiesPage, WithoutKeyTheHintShowsAndLoadingWarns) {
    TrophiesFixture f;
    install(f);
    // Only the id is set, so the hint shows. Clicking load only warns, and the server sees no
    // request.
    f.build(Json{{"steam_id64", "7656"}});
    ASSERT_NE(f.label("trophies_key_hint"), nullptr);
    f.hub->page()->findChild<QPushButton*>("trophies_load")->click();
    EXPECT_EQ(f.said(), (std::vector<std::string>{"warning: Steam-API-Schlüssel und SteamID64 fehlen."}));
    EXPECT_TRUE(f.server.seen().empty());
}

TEST(TrophiesPage, LoadedAchievementsBecomeRowsAndReplaceTheCachedList) {
    TrophiesFixture f;
    install(f);
    // An existing cache entry marked "old", which a successful load must replace.
    write_store(f.folder->path(TROPHY_FILE), Json{{UID, {{"fetched_at", "old"}, {"achievements", Json::array()}}}});
    f.server.answer(f.target(), {.status = 200,
                                 .content_type = "application/json",
                                 .body = R"({"playerstats": {"steamID": "1", "achievements": [
                                     {"apiname": "ACH_WAKE_UP", "achieved": 1, "unlocktime": 1},
                                     {"apiname": "ACH_LASER", "achieved": 0, "unlocktime": 0}]}})"});
    f.build();
    ASSERT_EQ(f.hub->page()->findChild<QComboBox*>("trophies_game")->currentText(), "Portal 2");
    f.hub->page()->findChild<QPushButton*>("trophies_load")->click();
    // The loading status is set as soon as the button is clicked, before the background fetch
    // finishes.
    EXPECT_EQ(f.hub->status_var().get(), "Lade Errungenschaften für Portal 2 …");
    ASSERT_TRUE(test::wait_until([&] { return f.hub->status_var().get() == "Errungenschaften geladen"; }));
    // The header counts one of the two achievements, since only ACH_WAKE_UP has achieved 1.
    EXPECT_EQ(f.label("achievements_header")->text(), "Portal 2: 1/2 freigeschaltet");
    std::vector<QString> names;
    for (QLabel* name : f.hub->page()->findChildren<QLabel*>("achievement_name"))
        names.push_back(name->text());
    EXPECT_EQ(names, (std::vector<QString>{"ACH_WAKE_UP", "ACH_LASER"}));
    const Json cache = load_json(f.folder->path(TROPHY_FILE), Json());
    // The whole entry is rewritten with a new fetched_at, and the list is kept in the order the
    // server sent it.
    EXPECT_NE(cache[UID]["fetched_at"], "old");
    EXPECT_EQ(cache[UID]["achievements"][0]["apiname"], "ACH_WAKE_UP");
    EXPECT_EQ(cache[UID]["achievements"].size(), 2u);
    EXPECT_TRUE(f.said().empty());
}

TEST(TrophiesPage, APrivateProfileShowsTheErrorWithoutTheKey) {
    TrophiesFixture f;
    install(f);
    // A refusal with an HTML body, the answer given for a private profile.
    f.server.answer(f.target(), {.status = 403, .content_type = "text/html", .body = "<h1>Forbidden</h1>"});
    f.build();
    f.hub->page()->findChild<QPushButton*>("trophies_load")->click();
    ASSERT_TRUE(test::wait_until([&] { return !f.said().empty(); }));
    ASSERT_EQ(f.said().size(), 1u);
    // The error starts with the page's own sentence, then a blank line, then the fetch's HTTP
    // status. Neither half of the key may appear anywhere in it.
    EXPECT_TRUE(f.said()[0].starts_with("error: Errungenschaften konnten nicht geladen werden.\n\nHTTP 403"))
        << f.said()[0];
    EXPECT_EQ(f.said()[0].find("SECRET"), std::string::npos) << f.said()[0];
    EXPECT_EQ(f.said()[0].find("K3Y"), std::string::npos) << f.said()[0];
    // On failure no trophy file is written, and this test had none beforehand.
    EXPECT_FALSE(std::filesystem::exists(f.folder->path(TROPHY_FILE))) << "the cache stays as it was";
}

}  // namespace
}  // namespace vopa::minigames
