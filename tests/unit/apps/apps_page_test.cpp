// The apps page in a main window: grouping, search and categories over a large library, the Store
// card, adding by hand, and Start, Stop and the app session with a real helper process.
#include "hub/apps/ui/apps_page.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "hub/apps/app_library.h"
#include "hub/apps/app_rules.h"
#include "hub/apps/ui/apps_feature.h"
#include "hub/apps/ui/apps_module.h"
#include "hub/i18n/translator.h"
#include "hub/platform/fake/fake_exe_icons.h"
#include "hub/platform/fake/fake_process_launcher.h"
#include "hub/platform/fake/fake_process_table.h"
#include "hub/platform/linux/posix_process_launcher.h"
#include "hub/platform/linux/proc_process_table.h"
#include "hub/sessions/process_watch.h"
#include "hub/sessions/ui/sessions_feature.h"
#include "tests/support/fake_dialogs.h"
#include "tests/support/hub_fixture.h"
#include "tests/support/language_check.h"
#include "tests/support/qt_helpers.h"

namespace vopa::apps {
namespace {

struct AppsPageTest : ::testing::Test {
    test::HubFixture f;
    std::unique_ptr<sessions::History> history;
    std::unique_ptr<sessions::ProcessWatch> watch;
    std::unique_ptr<AppLibrary> library;
    std::shared_ptr<AppsPage> page;
    test::FakeDialogs* dialogs = &f.fake_dialogs();
    GameHub* hub = nullptr;

    AppsPageTest() {
        f.platform.exe_icons = std::make_unique<platform::FakeExeIcons>();
        f.platform.processes = std::make_unique<platform::FakeProcessTable>();
        f.platform.launcher = std::make_unique<platform::FakeProcessLauncher>();
    }
    ~AppsPageTest() override {
        delete f.hub.data();
        f.window->close();
    }

    std::string program(const std::string& name) {
        const auto path = f.temp / "programs" / name;
        test::write_file(path, "x");
        return path.string();
    }
    Json record(const std::string& name, const std::string& target, std::string_view source = SOURCE_START_MENU,
                std::vector<std::string> args = {}) {
        RecordContext context{*f.platform.environment, *f.platform.crypto, "2026-01-01T10:00:00+01:00"};
        return to_json(build_record(context, name, target, source, std::move(args)));
    }
    void start(const Json& apps, const std::string& language = "de") {
        history = std::make_unique<sessions::History>(*f.folder, sessions::system_clock());
        watch = std::make_unique<sessions::ProcessWatch>(*history, f.platform.processes.get(), f.window,
                                                         sessions::system_clock());
        library = std::make_unique<AppLibrary>(*f.folder, f.platform, f.window, *watch, AppScanJob{});
        sessions::install_sessions_feature(f.composition, *watch);
        page = install_apps_feature(f.composition, *library, *watch);
        f.write_settings(Json{{"setup_complete", true}, {"scan_permission", false}, {"language", language}});
        test::write_file(f.folder->path(APPS_FILE), apps.dump());
        hub = &f.make_hub();
        ASSERT_TRUE(hub->start());
        hub->resize(1440, 860);
        hub->show_page(apps::APPS_PAGE);
        QApplication::processEvents();
    }
    AppCardList* list() { return page->card_list(); }
    std::size_t row_of(const std::string& name) {
        for (std::size_t row = 0; row < list()->row_count(); ++row) {
            const int index = list()->row(row).app_index;
            if (index >= 0 && library->apps()[static_cast<std::size_t>(index)].name == name) return row;
        }
        ADD_FAILURE() << "no card for " << name;
        return 0;
    }
    void click(std::size_t row, AppAction action) {
        list()->verticalScrollBar()->setValue(0);
        ASSERT_TRUE(list()->viewport()->rect().contains(list()->button_rect(row, action)));
        const QPoint at = list()->button_rect(row, action).center();
        QMouseEvent press(QEvent::MouseButtonPress, at, list()->viewport()->mapToGlobal(at), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QMouseEvent release(QEvent::MouseButtonRelease, at, list()->viewport()->mapToGlobal(at), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(list()->viewport(), &press);
        QApplication::sendEvent(list()->viewport(), &release);
    }
};

TEST_F(AppsPageTest, GroupsSearchesAndFiltersAThousandApps) {
    Json apps = Json::array();
    for (int i = 0; i < 1000; ++i)
        apps.push_back(record("Tool " + std::to_string(i), program("tool" + std::to_string(i) + ".exe")));
    apps.push_back(record("Firefox", program("firefox.exe")));
    apps.push_back(record("Rechner", "shell:AppsFolder\\Calc!App", SOURCE_STORE));
    apps.push_back(record("Grüne Straße", program("strasse.exe")));
    start(apps);
    ASSERT_NE(list(), nullptr);
    ASSERT_EQ(page->visible().size(), 1003u);
    // Headings in table order: Browser before Sonstiges, each followed by its cards.
    EXPECT_EQ(list()->row(0).heading, "Browser");
    EXPECT_EQ(library->apps()[static_cast<std::size_t>(list()->row(1).app_index)].name, "Firefox");
    EXPECT_EQ(list()->row(2).heading, "Sonstiges");

    auto* search = hub->findChild<QLineEdit*>("apps_search");
    search->setText("  TOOL 99");
    EXPECT_EQ(page->visible().size(), 11u);  // Tool 99 and Tool 990…999
    // Umlauts typed with or without their dots, or written out.
    for (const char* typed : {"grüne", "grune", "GRUENE STRASSE"}) {
        search->setText(typed);
        EXPECT_EQ(page->visible().size(), 1u) << typed;
    }
    search->setText("");
    hub->findChild<QPushButton*>("apps_category_5")->click();  // Browser
    EXPECT_EQ(page->visible().size(), 1u);
    search->setText("tool");
    EXPECT_TRUE(page->visible().empty());
    EXPECT_TRUE(hub->findChild<QLabel*>("apps_empty")->isVisibleTo(hub->page()));
    EXPECT_EQ(hub->findChild<QLabel*>("apps_empty")->text(), "Keine Apps in dieser Kategorie.");

    // The Store app never runs as far as the hub can tell, so its card offers no Stop.
    search->setText("rechner");
    hub->findChild<QPushButton*>("apps_category_0")->click();  // Alle
    ASSERT_EQ(page->visible().size(), 1u);
    const std::size_t store = row_of("Rechner");
    EXPECT_EQ(list()->card_actions(store),
              (std::vector{AppAction::Start, AppAction::Folder, AppAction::Remove}));
    EXPECT_TRUE(list()->button_rect(store, AppAction::Stop).isEmpty());
}

TEST_F(AppsPageTest, AddedAppShowsAtOnceAndTheSamePathIsNotAddedTwice) {
    start(Json::array({record("Discord", program("Discord.exe"))}));
    const std::string editor = program("Editor.exe");
    dialogs->file = editor;
    dialogs->typed = {"  "};
    page->add_manual_app();
    ASSERT_EQ(library->apps().size(), 2u);
    EXPECT_EQ(library->apps().back().name, "Editor");
    EXPECT_EQ(hub->status_var().get(), "App hinzugefügt: Editor");
    EXPECT_EQ(page->visible().back(), 1u);  // its group is Sonstiges, after Kommunikation
    page->add_manual_app();
    EXPECT_EQ(library->apps().size(), 2u);
    EXPECT_EQ(dialogs->said().back(), "Diese App ist bereits im Hub gespeichert.");

    dialogs->yes = false;
    click(row_of("Editor"), AppAction::Remove);
    EXPECT_EQ(library->apps().size(), 2u);
    dialogs->yes = true;
    click(row_of("Editor"), AppAction::Remove);
    EXPECT_EQ(library->apps().size(), 1u);
    EXPECT_EQ(hub->status_var().get(), "App aus dem Hub entfernt: Editor");
}

TEST_F(AppsPageTest, EnglishInterfaceShowsEnglishHeadingsButtonsAndEmptyLine) {
    start(Json::array({record("Discord", program("discord.exe"))}), "en");
    EXPECT_EQ(list()->row(0).heading, "Communication & Social");
    EXPECT_EQ(hub->findChild<QPushButton*>("apps_add")->text().toStdString(), "+ Add app");
    EXPECT_EQ(hub->findChild<QPushButton*>("apps_category_1")->text().toStdString(), "Communication && Social");
    hub->findChild<QLineEdit*>("apps_search")->setText("nothing");
    EXPECT_EQ(hub->findChild<QLabel*>("apps_empty")->text(), "No apps in this category.");
    // A name is the user's: catalogue words in it stay as they are.
    dialogs->file = program("tool.exe");
    dialogs->typed = {"Starte Ordner"};
    page->add_manual_app();
    EXPECT_EQ(hub->status_var().get(), "App added: Starte Ordner");
    i18n::set_active_language("de");
}

// The page, its painted headings and cards, its questions, boxes and status lines show only texts of
// the interface language, in English and in German; the category buttons still filter by the stored
// names.
struct AppsPageLanguageTest : AppsPageTest, ::testing::WithParamInterface<const char*> {};

TEST_P(AppsPageLanguageTest, PageCardsAndMessagesShowOnlyTheInterfaceLanguage) {
    const std::string language = GetParam();
    // One app per category, and every source label the hub writes.
    const std::pair<const char*, std::string_view> apps[] = {
        {"Discord", SOURCE_MANUAL},     {"Steam", SOURCE_KNOWN},      {"Spotify", SOURCE_INSTALLED},
        {"OBS", SOURCE_START_MENU},     {"Firefox", SOURCE_STORE},    {"Word", SOURCE_APP_PATH},
        {"PyCharm", SOURCE_START_MENU}, {"7-Zip", SOURCE_START_MENU}, {"Frobnicator", "Flatpak"},
    };
    Json records = Json::array();
    for (const auto& [name, source] : apps)
        records.push_back(record(name, program(std::string(name) + ".exe"), source));
    start(records, language);
    list()->set_running(row_of("Steam"), true);
    std::vector<std::string> shown = test::shown_texts(*hub->page());
    for (std::size_t row = 0; row < list()->row_count(); ++row) {
        const std::vector<std::string> painted = list()->row_texts(row);
        shown.insert(shown.end(), painted.begin(), painted.end());
    }

    dialogs->yes = false;
    hub->findChild<QPushButton*>("apps_detect")->click();  // no permission yet: the question
    const auto index_of = [&](const std::string& name) {
        return static_cast<std::size_t>(list()->row(row_of(name)).app_index);
    };
    std::filesystem::remove(library->apps()[index_of("Word")].exe_path);
    page->launch_app(index_of("Word"));  // the program is gone: the box
    dialogs->yes = true;
    page->remove_app(index_of("Frobnicator"));
    shown.push_back(hub->status_var().get());
    const std::vector<std::string> said = dialogs->said();
    shown.insert(shown.end(), said.begin(), said.end());
    EXPECT_EQ(said.size(), 3u);

    hub->findChild<QPushButton*>("apps_category_5")->click();  // Browser
    EXPECT_EQ(page->visible().size(), 1u);
    i18n::set_active_language("de");
    EXPECT_THAT(test::foreign_texts(shown, language), ::testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Languages, AppsPageLanguageTest, ::testing::Values("en", "de"));

// Started on its own, a terminal program would run unseen: without a terminal emulator nothing starts and
// the box says why, in the interface language.
TEST_F(AppsPageTest, ATerminalAppWithoutATerminalEmulatorIsNotStartedAndTheBoxSaysWhy) {
    f.environment->set("PATH", (f.temp / "no-terminals").string());
    Json top = record("Top", program("top"));
    top["terminal"] = true;
    start(Json::array({top}), "en");
    click(row_of("Top"), AppAction::Start);
    EXPECT_TRUE(static_cast<platform::FakeProcessLauncher&>(*f.platform.launcher).started.empty());
    ASSERT_EQ(dialogs->said().size(), 1u);
    EXPECT_EQ(
        dialogs->said()[0],
        "The app could not be started.\n\nThis app runs in a terminal, but no terminal program was found. "
        "Set the TERMINAL environment variable or install one (e.g. xterm).");
}

// A real helper process: Start runs it, a snapshot marks the card running, Stop ends it, and the
// next snapshot writes the app session into the history.
TEST_F(AppsPageTest, StartSeesTheHelperRunningStopEndsItAndTheHistoryHoldsTheSession) {
    f.platform.processes = std::make_unique<platform::ProcProcessTable>();
    f.platform.launcher = std::make_unique<platform::PosixProcessLauncher>();
    // Stop ends every process of this name: a name of its own spares the helpers of tests beside it.
    const auto helper = f.temp / "programs" / "vopa-page-helper-app";
    std::filesystem::create_directories(helper.parent_path());
    std::filesystem::copy_file("/bin/sleep", helper);
    start(Json::array({record("Helper App", helper.string(), SOURCE_MANUAL, {"60"})}));
    // Stop only while the app runs; without it Start moves right and is hit where it is painted.
    EXPECT_TRUE(list()->button_rect(row_of("Helper App"), AppAction::Stop).isEmpty());
    click(row_of("Helper App"), AppAction::Start);
    EXPECT_EQ(hub->status_var().get(), "Starte Helper App …")
        << (dialogs->said().empty() ? "" : dialogs->said().back());
    // Start asks for a snapshot soon, which marks the card running and gives it its Stop.
    ASSERT_TRUE(test::wait_until([&] { return list()->running(row_of("Helper App")); }, 20000));
    EXPECT_FALSE(list()->button_rect(row_of("Helper App"), AppAction::Stop).isEmpty());
    click(row_of("Helper App"), AppAction::Stop);
    EXPECT_EQ(hub->status_var().get(), "Helper App wurde gestoppt");
    ASSERT_TRUE(test::wait_until(
        [&] {
            watch->refresh();
            return !history->entries().empty();
        },
        20000));
    EXPECT_EQ(history->entries()[0]["title"], "Helper App");
    EXPECT_EQ(history->entries()[0]["kind"], "app");
    EXPECT_EQ(history->entries()[0]["launcher"], "App");
    EXPECT_FALSE(list()->running(row_of("Helper App")));
    EXPECT_TRUE(list()->button_rect(row_of("Helper App"), AppAction::Stop).isEmpty());
}

}  // namespace
}  // namespace vopa::apps
