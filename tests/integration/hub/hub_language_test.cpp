// The whole hub in one language: every feature unit composed as the program does, every page of the
// sidebar, every mini-game window and the phone's login and phone pages built in English and in German,
// and no text of the other language on any of them.
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <QApplication>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include "hub/app/hub_modules.h"
#include "hub/app/hub_parts.h"
#include "hub/apps/app_library.h"
#include "hub/extensions/container_writer.h"
#include "hub/extensions/icon_files.h"
#include "hub/extensions/load_chain.h"
#include "hub/games/game_library.h"
#include "hub/i18n/translator.h"
#include "hub/phone/phone_pages.h"
#include "hub/sessions/play_sessions.h"
#include "hub/sessions/process_watch.h"
#include "tests/support/hub_fixture.h"
#include "tests/support/language_check.h"
#include "tests/support/qt_helpers.h"

namespace vopa {
namespace {

const std::string IMAGE = std::string("\x89PNG\r\n\x1a\n", 8) + "image" + "IEND\xae\x42\x60\x82";

// The words of a page's markup: scripts, styles and tags taken out.
std::string markup_words(const std::string& markup) {
    QString text = QString::fromStdString(markup);
    text.remove(QRegularExpression("<(script|style)[^>]*>.*?</\\1>",
                                   QRegularExpression::DotMatchesEverythingOption));
    text.replace(QRegularExpression("<[^>]*>"), "\n");
    return text.toStdString();
}

class HubLanguage : public ::testing::TestWithParam<const char*> {
  protected:
    void SetUp() override {
        const std::string language = GetParam();
        f.write_settings(Json{{"setup_complete", true},
                              {"scan_permission", false},
                              {"display_name", "Mia"},
                              {"language", language}});
        write_store(f.folder->path("games_cache.json"), Json::array());
        std::ofstream(f.temp / ICON_PNG_FILE, std::ios::binary)
            << write_container(IMAGE, unit_segments(unit_table().container_units));
        history.load();
        // Entries whose stored names are German keys: a game of the user's own folders, a mini-game.
        history.add("Pocket Racers", "Manuell", 65.0);
        history.add("Zahlenjagd", "Mini-Game", 42.0, "minigame");
        offer_hub_parts(parts, links);
        load_extension_chain(f.temp.path(), f.composition, unit_table(), &links);
        hub = &f.make_hub();
        ASSERT_TRUE(hub->start());
        i18n::set_active_language(language);
    }

    void TearDown() override {
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window != hub) window->close();
        if (hub) hub->on_close();
        i18n::set_active_language("de");
    }

    void expect_one_language(const std::string& where, const std::vector<std::string>& shown) {
        for (const std::string& found : test::foreign_texts(shown, GetParam()))
            ADD_FAILURE() << where << ": " << found;
    }

    test::HubFixture f;
    sessions::History history{*f.folder, sessions::system_clock()};
    sessions::ProcessWatch watch{history, nullptr, f.window, sessions::system_clock()};
    games::GameLibrary games{*f.folder, f.platform, f.window, {}};
    apps::AppLibrary apps{*f.folder, f.platform, f.window, watch, {}};
    games::GamePlayer player{games, watch, f.platform};
    HubParts parts{watch, games, apps, player};
    ModuleLinks links;
    GameHub* hub = nullptr;
};

TEST_P(HubLanguage, EveryPageMiniGameWindowAndPhonePageShowsOnlyItsLanguage) {
    ASSERT_GT(f.composition.pages.size(), 8u);
    for (const PageEntry& page : f.composition.pages) {
        hub->show_page(page.key);
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);  // the page shown before
        expect_one_language("page " + std::string(page.key.name), test::shown_texts(*hub));
    }

    ASSERT_GE(f.composition.minigames.size(), 13u);
    for (const MiniGameEntry& game : f.composition.minigames) {
        if (!game.open) continue;
        const QWidgetList before = QApplication::topLevelWidgets();
        game.open(*hub);
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (before.contains(window)) continue;
            expect_one_language("mini-game window", test::shown_texts(*window));
            window->close();
        }
    }

    // The phone's pages as the phone feature publishes them: the base pages with every unit's part.
    const std::string phone_page = f.composition.phone_page_markup.run(
        [](GameHub&) { return phone::render_phone_page(phone::default_page_colours()); }, *hub);
    const std::string login_page =
        f.composition.phone_login_markup.run([](GameHub&) { return phone::render_login_page(); }, *hub);
    expect_one_language("phone page", {markup_words(phone_page)});
    expect_one_language("phone login page", {markup_words(login_page)});
}

INSTANTIATE_TEST_SUITE_P(Languages, HubLanguage, ::testing::Values("en", "de"));

}  // namespace
}  // namespace vopa
