// Theme, interface language and the settings page in a real main window (offscreen): the save with its
// live recolouring and language rebuild, and the translator.
#include <atomic>
#include <fstream>
#include <set>
#include <sstream>
#include <thread>

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include <gtest/gtest.h>

#include "hub/foundation/base_settings.h"
#include "hub/foundation/json_store.h"
#include "hub/foundation/store_texts.h"
#include "hub/games/first_scan.h"
#include "hub/games/ui/game_card_list.h"
#include "hub/games/ui/games_module.h"
#include "hub/games/ui/startup_progress.h"
#include "hub/i18n/translator.h"
#include "hub/settings_page/settings_module.h"
#include "hub/settings_page/settings_page.h"
#include "hub/shell/setup_dialogs.h"
#include "hub/shell/shell_texts.h"
#include "hub/shell/title_bar.h"
#include "hub/theme/live_theme.h"
#include "hub/web/ui/web_module.h"
#include "tests/support/games_hub_fixture.h"
#include "tests/support/language_check.h"
#include "tests/support/qt_helpers.h"
#include "tests/support/test_paths.h"

namespace vopa {
namespace {

using test::wait_until;

const std::filesystem::path SOURCE_ROOT = vopa::test::source_dir();

// start() installs the games fixture and the settings page. It writes the settings over the
// defaults (setup done, no scan permission) and caches one game whose install folder exists. It
// then starts the hub and waits until the status line has left the ready text, meaning the
// start-up work has reported.
struct InterfaceTest : ::testing::Test {
    test::GamesHubFixture f;
    std::shared_ptr<settings_page::SettingsPage> settings_page;
    GameHub* hub = nullptr;

    // Several tests switch the active language, which is global, so the destructor resets it to
    // "de".
    ~InterfaceTest() override { i18n::set_active_language("de"); }

    void start(Json settings = Json::object()) {
        f.install();
        settings_page = settings_page::install_settings_page(f.composition);
        Json stored = {{"setup_complete", true}, {"scan_permission", false}};
        // update lets a test override either default, for example scan_permission true to make the
        // start run a scan.
        stored.update(settings);
        f.write_settings(stored);
        // The cached game's install_dir is created so the entry points at a folder that exists.
        std::filesystem::create_directories(f.temp / "portal");
        const Json cache = Json::array({Json{{"title", "Portal"},
                                             {"launcher", "Steam"},
                                             {"install_dir", (f.temp / "portal").string()},
                                             {"exe_path", ""},
                                             {"app_id", "400"},
                                             {"launch_target", ""},
                                             {"update_target", ""},
                                             {"source", "Steam"},
                                             {"size_bytes", 0}}});
        test::write_file(f.folder->path(CACHE_FILE), cache.dump());
        hub = &f.make_hub();
        ASSERT_TRUE(hub->start());
        ASSERT_TRUE(wait_until([&] { return hub->status_var().get() != hub->text(texts::READY); }));
    }

    // Shows the settings page and returns its form. gtest's ASSERT macros need a void function, so
    // a missing form can only be reported here with EXPECT_NE.
    SettingsPageForm& open_settings() {
        hub->show_page(settings_page::SETTINGS_PAGE);
        SettingsPageForm* form = settings_page->form();
        EXPECT_NE(form, nullptr);
        return *form;
    }

    // Searches the whole hub by object name. The result is the text of a button or label, and an
    // empty string for any other widget or when none is found.
    QString widget_text(const char* name) {
        auto* widget = hub->findChild<QWidget*>(name);
        if (auto* button = qobject_cast<QPushButton*>(widget)) return button->text();
        if (auto* label = qobject_cast<QLabel*>(widget)) return label->text();
        return {};
    }

    QString header_title() {
        // The page header's title is the page's first label with the large font.
        for (QLabel* label : hub->page()->findChildren<QLabel*>()) {
            // Of the labels in findChildren order, the first with a font of at least 20 points is
            // taken as the title.
            if (label->font().pointSizeF() >= 20) return label->text();
        }
        return {};
    }

    // Reads the settings file from disk, giving Json() if it cannot be read, so checks see what
    // was persisted rather than what is held in memory.
    Json stored_settings() { return load_json(f.folder->path(SETTINGS_FILE), Json()); }
};

TEST_F(InterfaceTest, SavingANewAccentAndPanelRecoloursLiveWidgetsWithoutRebuildingThem) {
    start();
    // A card and a button that the save does not rebuild: they live outside the settings page.
    auto* sidebar_card = new QFrame(hub->findChild<QWidget*>("action_scan")->parentWidget());
    sidebar_card->setObjectName("test_card");
    theme::make_outlined_card(sidebar_card, hub->palette());
    // These QPointers show after the save that both widgets still exist, so they were recoloured
    // in place rather than replaced.
    const QPointer<QFrame> card(sidebar_card);
    const QPointer<QPushButton> scan_action(hub->findChild<QPushButton*>("action_scan"));
    // Precondition: the action's style starts with the default accent, so the later check can see
    // it change.
    ASSERT_TRUE(scan_action->styleSheet().contains("#8b5cf6"));

    SettingsPageForm& form = open_settings();
    // Preset buttons are named after their colour. The panel colour is written straight into the
    // form's theme values, and 40 is typed into the corner field.
    hub->page()->findChild<QPushButton*>("preset_#2563eb")->click();
    form.theme_vars[static_cast<std::size_t>(Colour::PANEL)] = "#202020";
    form.set_border_px->findChild<QLineEdit*>()->setText("40");
    hub->page()->findChild<QPushButton*>("save_settings")->click();

    ASSERT_TRUE(card && scan_action);
    // After the save the card has the new panel colour and a radius of 32, not the 40 typed in.
    // The action's style has swapped accents, and the application palette's highlight follows the
    // accent.
    EXPECT_TRUE(card->styleSheet().contains("background:#202020"));
    EXPECT_TRUE(card->styleSheet().contains("border-radius:32px"));
    EXPECT_FALSE(scan_action->styleSheet().contains("#8b5cf6"));
    EXPECT_TRUE(scan_action->styleSheet().contains("#2563eb"));
    EXPECT_EQ(QApplication::palette().color(QPalette::Highlight), QColor("#2563eb"));
    // The hover colour is set together with the chosen preset. It is both live in the palette and
    // stored under ui_theme below.
    EXPECT_EQ(hub->palette()[Colour::ACCENT_HOVER], "#1d4ed8");
    EXPECT_EQ(hub->palette().corner_radius(), 32);
    EXPECT_EQ(hub->status_var().get(), "Design & Einstellungen gespeichert");

    // The file on disk holds the same theme values as the live palette, including the limited
    // radius of 32.
    const Json theme = stored_settings()["ui_theme"];
    EXPECT_EQ(theme["accent"], "#2563eb");
    EXPECT_EQ(theme["accent_hover"], "#1d4ed8");
    EXPECT_EQ(theme["panel"], "#202020");
    EXPECT_EQ(theme["corner_radius"], 32);
}

// A user on a relay of their own (their server, the launcher's local one) sees it on the page, and a save
// through the page's own button leaves it in the stored file.
TEST_F(InterfaceTest, TheSettingsPageShowsTheUsersRelayAndSavingKeepsIt) {
    start(Json{{"relay_url", "http://127.0.0.1:9876"}});
    open_settings();
    // The relay from the stored settings is shown as it is. Saving through the page writes it back
    // unchanged, and the live settings return it too.
    EXPECT_EQ(widget_text("relay_in_use"), "http://127.0.0.1:9876");
    hub->page()->findChild<QPushButton*>("save_settings")->click();
    EXPECT_EQ(stored_settings()["relay_url"], "http://127.0.0.1:9876");
    EXPECT_EQ(hub->settings().get(RELAY_URL), "http://127.0.0.1:9876");
}

TEST_F(InterfaceTest, HoverShowsOneAccentBarAtATime) {
    start();
    hub->resize(1440, 860);
    hub->show();
    // Two cards of 300x120 at the same place plus a 150x80 one, all styled as outlined cards so
    // they can take an accent bar.
    auto make = [&](const char* name) {
        auto* card = new QFrame(hub->page());
        card->setObjectName(name);
        theme::make_outlined_card(card, hub->palette());
        card->setGeometry(10, 10, 300, 120);
        card->show();
        return card;
    };
    QFrame* first = make("first");
    QFrame* second = make("second");
    auto* small = new QFrame(hub->page());
    theme::make_outlined_card(small, hub->palette());
    small->setGeometry(0, 0, 150, 80);

    // hover_on gives the card an "accent_bar" child. For a card 120 high it sits at (1, 7), three
    // wide and 120 − 14 = 106 high.
    theme::hover_on(first);
    EXPECT_EQ(theme::hovered_card(), first);
    auto* bar = first->findChild<QWidget*>("accent_bar");
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->isVisible());
    EXPECT_EQ(bar->geometry(), QRect(1, 7, 3, 120 - 14));

    // Hovering another card hides the first card's bar, so only one is visible at a time.
    theme::hover_on(second);
    EXPECT_EQ(theme::hovered_card(), second);
    EXPECT_FALSE(bar->isVisible());

    theme::hover_on(small);  // too small for a bar: the current card keeps it
    EXPECT_EQ(theme::hovered_card(), second);
    // hover_off on the hovered card clears the hovered card entirely.
    theme::hover_off(second);
    EXPECT_EQ(theme::hovered_card(), nullptr);
}

TEST_F(InterfaceTest, SwitchingToEnglishRebuildsTheWindowAndBackRestoresGerman) {
    start();
    const QPointer<QWidget> old_title_bar(hub->titlebar());
    ASSERT_EQ(widget_text("nav_games"), QString("🎮  Spiele"));

    SettingsPageForm& form = open_settings();
    // Selecting English and a name with spaces, then saving, rebuilds the window. The old title
    // bar is deleted, and the QPointer turning null marks that the rebuild is done.
    hub->page()->findChild<QRadioButton*>("language_en")->setChecked(true);
    form.set_name->setText("  Mia  ");
    hub->page()->findChild<QPushButton*>("save_settings")->click();
    ASSERT_TRUE(wait_until([&] { return old_title_bar.isNull(); }));
    // The status text arrives in English after the rebuild, so the test waits for it separately.
    ASSERT_TRUE(wait_until([&] { return hub->status_var().get() == "Settings saved"; }));

    // The rebuilt window stays on the settings page. Its header, the sidebar and the status line
    // are in English, and the title bar shows the trimmed name.
    EXPECT_EQ(hub->current_page(), settings_page::SETTINGS_PAGE);
    EXPECT_EQ(header_title(), "Settings");
    EXPECT_EQ(widget_text("nav_games"), QString("🎮  Games"));
    EXPECT_EQ(widget_text("nav_settings"), QString("⚙  Settings"));
    EXPECT_EQ(widget_text("status_line"), "Settings saved");
    EXPECT_EQ(hub->titlebar()->user_label()->text(), "Mia");
    EXPECT_EQ(stored_settings()["language"], "en");

    // The games page also follows the language. With the single cached game, the count uses the
    // singular form.
    hub->show_page(games::GAMES_PAGE);
    EXPECT_EQ(header_title(), "Your Games");
    auto* list = hub->page()->findChild<games::GameCardList*>("games_list");
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->texts().buttons[0], "Play");
    EXPECT_EQ(list->texts().running, "● RUNNING");
    EXPECT_EQ(hub->page()->findChild<QLabel*>("games_count")->text(), "1 game");

    // And back.
    const QPointer<QWidget> english_title_bar(hub->titlebar());
    open_settings();
    hub->page()->findChild<QRadioButton*>("language_de")->setChecked(true);
    hub->page()->findChild<QPushButton*>("save_settings")->click();
    ASSERT_TRUE(wait_until([&] { return english_title_bar.isNull(); }));
    EXPECT_EQ(header_title(), "Einstellungen");
    EXPECT_EQ(widget_text("nav_games"), QString("🎮  Spiele"));
    hub->show_page(games::GAMES_PAGE);
    EXPECT_EQ(hub->page()->findChild<games::GameCardList*>("games_list")->texts().buttons[0], "Spielen");
}

// A damaged store's notice stays while the status line moves on, follows a language switch and goes
// when the user closes it.
TEST_F(InterfaceTest, ANoticeStaysUntilTheUserClosesIt) {
    start();
    // add_notice takes a function rather than a finished text, so the notice can be worded again
    // after a language switch. The arguments are the store, the name it was set aside under, and
    // the number of entries rescued.
    hub->add_notice(
        [] { return texts::store_set_aside("history.json", "history.json.broken-20261216-101500", 50); });
    // Setting the status line does not remove the notice, which still shows below.
    hub->status_var().set(hub->text(texts::READY));
    EXPECT_EQ(
        widget_text("notice_text"),
        "history.json war beschädigt. Gerettete Einträge: 50. Die beschädigte Datei liegt unverändert als "
        "history.json.broken-20261216-101500 im Datenordner.");

    const QPointer<QWidget> old_title_bar(hub->titlebar());
    open_settings();
    hub->page()->findChild<QRadioButton*>("language_en")->setChecked(true);
    hub->page()->findChild<QPushButton*>("save_settings")->click();
    ASSERT_TRUE(wait_until([&] { return old_title_bar.isNull(); }));
    EXPECT_EQ(widget_text("notice_text"),
              "history.json was damaged. Entries saved: 50. The damaged file is kept unchanged as "
              "history.json.broken-20261216-101500 in the data folder.");

    // Closing empties notices() at once, while the widget itself disappears only later, hence the
    // wait.
    hub->findChild<QPushButton*>("notice_close")->click();
    EXPECT_TRUE(hub->notices().empty());
    EXPECT_TRUE(wait_until([&] { return hub->findChild<QWidget*>("notice") == nullptr; }));
}

TEST_F(InterfaceTest, BadStoredThemeAndLanguageStartWithTheirDefaults) {
    // Each bad value falls back on its own. The accent is not a colour and gets the default. The
    // well-formed panel is kept with its upper case. The text radius gets 14, and the extra key is
    // ignored. A language of 7 is not text and gives "de".
    start(Json{{"ui_theme",
                {{"accent", "javascript:red"}, {"panel", "#ABCDEF"}, {"corner_radius", "abc"}, {"glow", 1}}},
               {"language", 7}});
    EXPECT_EQ(hub->palette()[Colour::ACCENT], "#8b5cf6");
    EXPECT_EQ(hub->palette()[Colour::PANEL], "#ABCDEF");
    EXPECT_EQ(hub->palette().corner_radius(), 14);
    EXPECT_EQ(i18n::active_language(), "de");
    EXPECT_EQ(header_title(), "Deine Spiele");
    // The stored file was read, not replaced by defaults.
    EXPECT_EQ(stored_settings()["ui_theme"]["accent"], "javascript:red");
}

TEST_F(InterfaceTest, HandWrittenEnglishVariantsShowEnglishPagesAndSidebar) {
    // "EN-us" in the file becomes "en" at start, so pages, sidebar and actions are built in
    // English.
    start(Json{{"language", "EN-us"}});
    EXPECT_EQ(i18n::active_language(), "en");
    EXPECT_EQ(header_title(), "Your Games");
    EXPECT_EQ(widget_text("nav_games"), QString("🎮  Games"));
    EXPECT_EQ(widget_text("action_scan"), QString("↻ Rescan"));
    // The settings page reads the stored choice the same way.
    open_settings();
    EXPECT_TRUE(hub->page()->findChild<QRadioButton*>("language_en")->isChecked());
}

TEST_F(InterfaceTest, SecretKeysAreStoredProtectedAndShownMasked) {
    start();
    SettingsPageForm& form = open_settings();
    // The key is typed with spaces. Saving stores it trimmed in the protected store (f.store),
    // while the settings file keeps an empty string for it.
    form.set_steam_key->setText("  STEAMKEY123  ");
    form.set_cg_ads->setChecked(false);
    hub->page()->findChild<QPushButton*>("save_settings")->click();

    const Json stored = stored_settings();
    EXPECT_EQ(stored["steam_api_key"], "");
    EXPECT_EQ(stored["crazygames_adblock"], false);
    EXPECT_EQ(f.store->load()["steam_api_key"], "STEAMKEY123");
    std::ifstream file(f.folder->path(SETTINGS_FILE));
    // Reading the whole file as text shows the key appears nowhere in it, not just that its own
    // field is empty.
    const std::string text((std::istreambuf_iterator<char>(file)), {});
    EXPECT_EQ(text.find("STEAMKEY123"), std::string::npos);

    // Reopening fills the field from the store, masked with password echo, and keeps the unticked
    // ad option.
    SettingsPageForm& again = open_settings();
    EXPECT_EQ(again.set_steam_key->text(), "STEAMKEY123");
    EXPECT_EQ(again.set_steam_key->echoMode(), QLineEdit::Password);
    EXPECT_FALSE(again.set_cg_ads->isChecked());
}

TEST_F(InterfaceTest, PasteFillsTheFieldOrSaysTheClipboardIsEmpty) {
    start();
    SettingsPageForm& form = open_settings();
    QApplication::clipboard()->clear();
    form.set_name->setText("Mia");
    // The paste button is looked up by its German text among the buttons beside the name field.
    auto pastes = form.set_name->parentWidget()->findChildren<QPushButton*>();
    QPushButton* paste = nullptr;
    for (QPushButton* button : pastes) {
        if (button->text() == "Einfügen") paste = button;
    }
    ASSERT_NE(paste, nullptr);
    // With the clipboard empty, paste leaves the field unchanged and reports it on the status
    // line. Clipboard text with spaces and a newline is then pasted trimmed.
    paste->click();
    EXPECT_EQ(form.set_name->text(), "Mia");
    EXPECT_EQ(hub->status_var().get(), "Zwischenablage ist leer.");
    QApplication::clipboard()->setText("  Noah \n");
    paste->click();
    EXPECT_EQ(form.set_name->text(), "Noah");
}

TEST_F(InterfaceTest, ASaveWhileAScanRunsKeepsBothTheEditsAndTheScansResult) {
    std::atomic<int> scans = 0;
    std::atomic<bool> release = false;
    // The stub counts calls and blocks until release is set, so the save happens while a scan is
    // running. The variables are atomic because the stub and the test body may run on different
    // threads.
    f.scan = [&](const Json&, const games::ScanProgress&) {
        ++scans;
        while (!release)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        std::filesystem::create_directories(f.temp / "found");
        games::ScanResult result;
        result.games = Json::array({Json{{"title", "Found"},
                                         {"launcher", "Manuell"},
                                         {"install_dir", (f.temp / "found").string()},
                                         {"exe_path", ""},
                                         {"app_id", ""},
                                         {"launch_target", ""},
                                         {"update_target", ""},
                                         {"source", "Manueller Ordner"},
                                         {"size_bytes", 0}}});
        return result;
    };
    start(Json{{"scan_permission", true}});
    // scan_permission true makes start() begin a scan, which is still blocked at this point.
    ASSERT_TRUE(f.library->scanning());
    SettingsPageForm& form = open_settings();
    form.set_name->setText("Noah");
    hub->page()->findChild<QPushButton*>("preset_#ec4899")->click();
    hub->page()->findChild<QPushButton*>("save_settings")->click();
    // The scan is released only after the save, so both results have to be merged.
    release = true;
    ASSERT_TRUE(wait_until([&] { return !f.library->scanning(); }));

    // After the release there was only one scan. Its single game replaced the cached one in memory
    // and in the cache file, and the name, accent and permission from the save are stored
    // alongside.
    EXPECT_EQ(scans, 1) << "the save does not start a second scan beside the running one";
    ASSERT_EQ(f.library->games().size(), 1u);
    EXPECT_EQ(f.library->games()[0].title, "Found");
    EXPECT_EQ(load_json(f.folder->path(CACHE_FILE), nullptr).size(), 1u);
    const Json stored = stored_settings();
    EXPECT_EQ(stored["display_name"], "Noah");
    EXPECT_EQ(stored["ui_theme"]["accent"], "#ec4899");
    EXPECT_EQ(stored["scan_permission"], true);
}

// The catalogues answer in the active language, plural forms included, and Qt's own texts follow; a
// title passed as an argument arrives untouched even when it is made of catalogue words.
TEST(TranslatorTest, TextsQtsOwnTextsAndPluralsFollowTheActiveLanguage) {
    // Texts are declared with a context and their German wording. The plural form uses %n and the
    // argument form uses %1.
    const UiText saved = VOPA_TEXT("settings", "Einstellungen gespeichert");
    const UiText scanned = VOPA_TEXT_N("games", "Scan fertig: %n Spiele erkannt");
    const UiText starting = VOPA_TEXT("games", "Starte %1 …");

    i18n::set_active_language("de");
    EXPECT_EQ(translated(saved), "Einstellungen gespeichert");
    // The count picks the form: 1 gives the singular "Spiel", 12 the plural.
    EXPECT_EQ(translated_n(scanned, 1), "Scan fertig: 1 Spiel erkannt");
    EXPECT_EQ(translated_n(scanned, 12), "Scan fertig: 12 Spiele erkannt");
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Abbrechen");

    // "En" is stored as "en", and both the catalogue texts and Qt's own texts switch to English.
    i18n::set_active_language("En");
    EXPECT_EQ(i18n::active_language(), "en");
    EXPECT_EQ(translated(saved), "Settings saved");
    EXPECT_EQ(translated_n(scanned, 1), "Scan done: 1 game found");
    EXPECT_EQ(translated_n(scanned, 12), "Scan done: 12 games found");
    // The argument is put in after the text is translated. Titles made of catalogue words, even a
    // whole catalogue text, therefore come through untranslated.
    for (const char* title : {"Das Spiel des Lebens", "Spieleabend", "Starte Einstellungen gespeichert"})
        EXPECT_EQ(translated(starting, {title}), "Starting " + std::string(title) + " …");
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Cancel");
    i18n::set_active_language("de");

    // Any case of an English name gives "en". Everything else, including the empty string, "fr"
    // and the too-short "e", gives "de".
    for (const auto& [value, code] : std::initializer_list<std::pair<const char*, const char*>>{
             {"EN-us", "en"}, {"english", "en"}, {"", "de"}, {"fr", "de"}, {"e", "de"}})
        EXPECT_EQ(i18n::language_code(value), code) << value;
}

// The shell's pieces in one language show nothing of the other: title bar, sidebar, footer, a notice, the
// settings page (connections open), a page without its feature, and the first-run wizard. The language
// is switched through the settings page's save, as a user does it: German, English, German again.
TEST_F(InterfaceTest, TheShellShowsOnlyTheActiveLanguageAcrossALanguageSwitch) {
    start(Json{{"display_name", "Mia"}});  // the name the wizard stores, not the default "Spieler"
    hub->add_notice(
        [] { return texts::store_set_aside("apps_library.json", "apps_library.json.broken", 3); });
    // Collects what is shown on the featureless page, in the whole hub with the settings page and
    // connections open, and in a fresh wizard. It then checks that none of it belongs to the other
    // language.
    const auto shown_in = [this](const char* language) {
        SCOPED_TRACE(language);
        EXPECT_EQ(i18n::active_language(), language);
        hub->show_page(web::DISCOVER_PAGE);  // no feature in this hub: the empty page
        std::vector<std::string> shown = test::shown_texts(*hub->page());
        open_settings();
        hub->findChild<QPushButton*>("connections_toggle")->click();
        // Pages replaced above are only deleted later; they are not on screen.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        for (const std::string& text : test::shown_texts(*hub))
            shown.push_back(text);
        // The wizard is a stack object with the hub as its parent. It is destroyed when the lambda
        // returns, so it does not pile up across calls.
        Hook<void(SetupWizard&)> finish;
        SetupWizard wizard(hub, Json{{"language", language}}, "mia", "de_DE", hub->palette(), finish);
        for (const std::string& text : test::shown_texts(wizard))
            shown.push_back(text);
        EXPECT_EQ(test::foreign_texts(shown, language), std::vector<std::string>{});
        return shown;
    };
    // Selects the language on the settings page and saves. The old title bar's deletion is the
    // sign that the window has been rebuilt.
    const auto switch_to = [this](const char* language) {
        const QPointer<QWidget> old_title_bar(hub->titlebar());
        open_settings();
        hub->page()->findChild<QRadioButton*>(QString("language_") + language)->setChecked(true);
        hub->page()->findChild<QPushButton*>("save_settings")->click();
        ASSERT_TRUE(wait_until([&] { return old_title_bar.isNull(); }));
    };

    shown_in("de");
    switch_to("en");
    const std::vector<std::string> english = shown_in("en");
    EXPECT_EQ(widget_text("status_line"), "Settings saved");
    // These texts must actually appear, which rules out the foreign-text check passing only
    // because nothing was collected.
    for (const char* text : {"⚙  Settings", "CrazyGames Fullscreen Launcher", "System language: Deutsch",
                             "Nothing here yet.", "Close", "Welcome to Vopa Game Hub", "Purple"}) {
        EXPECT_TRUE(std::any_of(english.begin(), english.end(), [text](const std::string& shown) {
            return shown.find(text) != std::string::npos;
        })) << text;
    }
    switch_to("de");
    shown_in("de");
    // Back in German, the status line gives the German wording of the save message.
    EXPECT_EQ(widget_text("status_line"), "Einstellungen gespeichert");
}

}  // namespace
}  // namespace vopa
